#pragma once
// What the simulator's engine and the program around it hand each other, apart from the view: the program-wide
// values the window gives the engine when it makes it, and what a closing window sends up through the window's
// own drawings that wait (an attack's frames).
#include "platform/tipo_coleccion.h"

#include <array>
#include <cstdint>

namespace simulador {

// Thrown by a wait or a box that ended because the window closed; caught by the entry points.
struct Abandono {};

// The program-wide values the simulator reads and writes (kept by the main window's record).
struct Valores_programa {
    bool* Modo_codigos = nullptr;     // opened from an earn-codes button
    uint8_t* Tipo_codigos = nullptr;  // the collection they are for, as tipoCodigosDe keeps it

    // ---- Missions and code awards
    // The owned flags of the loaded collections (items 1..16), marked at once as the award draws its prizes.
    std::array<bool, 17>* Cuños_poseidos = nullptr;
    std::array<bool, 17>* Cromos_poseidos = nullptr;
    // The main window prints a simulator mission code of its own while set; a win clears it.
    bool* Mision_submarino = nullptr;
};

// Tipo_codigos, the collection earned codes are for, as the program-wide record keeps it: 1 trading cards,
// 2 die stamps. Read back, any value but 1 is die stamps (the record's start value 0 among them).
constexpr uint8_t tipoCodigosDe(colecciones::TipoColeccion tipo) {
    return tipo == colecciones::TipoColeccion::Cromos ? 1 : 2;
}
constexpr colecciones::TipoColeccion coleccionDeTipoCodigos(uint8_t tipo_codigos) {
    return tipo_codigos == 1 ? colecciones::TipoColeccion::Cromos : colecciones::TipoColeccion::Cuños;
}

}  // namespace simulador
