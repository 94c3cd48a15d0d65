#pragma once
// What the simulator's engine and the program around it hand each other, apart from the view: the program-wide
// values the window gives the engine when it makes it, and what a closing window sends up through the window's
// own drawings that wait (an attack's frames).
#include <array>
#include <cstdint>

namespace simulador {

// Thrown by a wait or a box that ended because the window closed; caught by the entry points.
struct Abandono {};

// The program-wide values the simulator reads and writes (kept by the main window's record).
struct Valores_programa {
    bool* Modo_codigos = nullptr;       // opened from an earn-codes button
    uint8_t* Tipo_codigos = nullptr;    // 1 trading cards, 2 die stamps

    // ---- Missions and code awards
    // The owned flags of the loaded collections (items 1..16), marked at once as the award draws its prizes.
    std::array<bool, 17>* Cuños_poseidos = nullptr;
    std::array<bool, 17>* Cromos_poseidos = nullptr;
    // The main window prints a simulator mission code of its own while set; a win clears it.
    bool* Mision_submarino = nullptr;
};

}  // namespace simulador
