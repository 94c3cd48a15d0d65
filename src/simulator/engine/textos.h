#pragma once
// Fixed texts of the simulator (textos.cpp): the crew's message tables, the ship names and the tables read at
// each game start. The engine's public face includes them; a screen painter that reads one of them includes only
// this header.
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

}  // namespace simulador
