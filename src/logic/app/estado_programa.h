#pragma once
// The parts of the program-wide record, one per subsystem. Logic that needs one of them (the postmark drawing,
// a collection's owned flags, a game's selectors) is handed that part by its caller; only the windows reach the
// whole record, through Module1() (app/module1.h).
#include "platform/color.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

// The designer and the mission code it prints.
struct EstadoDiseño {
    bool Arco_personalizado = false;
    plataforma::Color Color_fondo = 0;
    plataforma::Color Color_tinta = 0;
    bool Cuño_no_poseido = false;

    // Missions. At most one of the three flags is on: use activarMision() to switch one on.
    QString Texto_mision;
    bool Mision_detective = false;
    bool Mision_destructor = false;
    bool Mision_submarino = false;
    QString Texto_mision_D;

    enum class Mision { Ninguna, Detective, Destructor, Submarino };
    // Switches one mission flag on and the other two off (Ninguna: all off).
    void activarMision(Mision m) {
        Mision_detective = m == Mision::Detective;
        Mision_destructor = m == Mision::Destructor;
        Mision_submarino = m == Mision::Submarino;
    }
};

// The loaded collections; elements 1..16 belong to items 1..16, element 0 stays at its start value.
struct EstadoColecciones {
    std::array<bool, 17> Cuños_poseidos{};
    std::array<bool, 17> Cromos_poseidos{};
    std::array<QString, 17> Codigos_cuños{};
    std::array<QString, 17> Codigos_cromos{};
    std::array<int32_t, 17> Numeros_cuños{};
    std::array<int32_t, 17> Numeros_cromos{};
    QString Codigo_tecleado;
    QString Archivo_coleccion;
    bool Cuños_cargados = false;
    bool Cromos_cargados = false;
    QString Nombre_coleccion_cuños;
    QString Nombre_coleccion_cromos;

    // The loaded collections' whole pictures (I_coleccion of each window), kept here so that a collection
    // window closed with its close box and opened again still shows its collection.
    QImage Imagen_coleccion_cuños;
    QImage Imagen_coleccion_cromos;
};

// The games' selectors, set by the window that starts a game and read by the game.
struct EstadoJuegos {
    int16_t Modo_puzzle = 0;
    int16_t Modo_cromo = 0;
    int16_t Numero_cromo = 0;
    bool Muestra_visible = false;
    int16_t Modo_parejas = 0;
    int16_t Numero_cuño = 0;
    int16_t Nivel_destructor = 0;
};

// The simulator's earn-codes mode, set by a collection window.
struct EstadoSimulador {
    bool Modo_codigos = false;
    uint8_t Tipo_codigos = 0;
};
