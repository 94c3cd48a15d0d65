#pragma once
// Fixed texts and tables of the simulator: the crew's message tables, the ship names and the tables read at each
// game start (textos.cpp), the torpedo rooms' messages (torpedos.cpp) and the damage, repair and flooding tables
// (danos_textos.cpp). The engine's public face includes them, for the window captions its alarm labels from
// Tabla_sistemas; a screen painter that reads one of them includes only this header.
#include "simulator/engine/estado.h"  // Num_sistemas, Num_instrumentos

#include <QString>
#include <cstdint>

namespace simulador {

// Message tables: sentences ended by ".", numbered from 1.
extern const QString Frases_generales;
extern const QString Frases_instrumento_roto;
// The 48 ship names, each ended by a period.
extern const QString Texto_nombres_barcos;
// Water lines of the flooding picture and the systems repairable submerged.
extern const QString Texto_inundacion;
extern const QString Texto_reparables;
// Where each speaker (1..9) sits in the cut-away picture I_Sub_D (846 x 448).
struct Lugar_hablante {
    int16_t x, y;
};
extern const Lugar_hablante Lugares_hablantes[10];

// ---- Torpedoes ------------------------------------------------------------------------------------------------
// Crew messages of the torpedo rooms: sentence k (1..10) torpedo k loaded, 10 + k torpedo k fired.
extern const QString Frases_torpedos;
// Sentence k (1..10) torpedo k hit, 10 + k torpedo k missed.
extern const QString Frases_impactos;

// ---- Damage, repair and flooding --------------------------------------------------------------------------------
extern const QString Frases_sistema_roto;
extern const QString Frases_instrumento_reparado;
extern const QString Frases_sistema_reparado;
extern const QString Frases_entra_agua;
extern const QString Frases_sin_agua;
// System n (1..12): alarm label, repair time Int(Rnd * A + 1) + B, speaker, logbook texts.
struct Datos_sistema {
    const char* Alarma;
    int16_t A, B;
    int16_t Hablante;
    const char* Libro_averia;
    const char* Libro_reparacion;
};
extern const Datos_sistema Tabla_sistemas[Num_sistemas + 1];
// Instrument n (1..6): speaker and logbook texts.
struct Datos_instrumento {
    int16_t Hablante;
    const char* Libro_averia;
    const char* Libro_reparacion;
};
extern const Datos_instrumento Tabla_instrumentos[Num_instrumentos + 1];
// Compartment k (1..5): the water above which it floods, speaker and logbook texts.
struct Datos_compartimento {
    float Umbral;
    int16_t Hablante;
    const char* Libro_inundado;
    const char* Libro_seco;
};
extern const Datos_compartimento Tabla_compartimentos[6];

}  // namespace simulador
