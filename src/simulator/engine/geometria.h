#pragma once
// The simulator's small geometry toolkit: degrees, bearings on the map, the sea-bottom grid and its generator.
// Degrees run from north clockwise; map y grows south, so moving d along course c adds d*sin c to x and
// subtracts d*cos c from y.
#include "simulator/engine/estado.h"

#include <cstdint>

namespace plataforma {
class Generador;
}

namespace simulador {

float Grados_a_radianes(const float& grados);
float Seno_grados(float grados);
float Coseno_grados(float grados);

// Straight-line distance between two map points, worked out in double so that nearby points do not lose digits.
float Distancia(float x1, float y1, float x2, float y2);

// Brings the angle into 0..360 in place and returns it. 360 itself stays 360 (a stored course may be 360).
float Normaliza_angulo(float& angulo);

// Level 0 (land) .. 8 of the cell under a map point; points off the map read the nearest edge cell.
uint8_t Nivel_fondo(const Modulo_K5193& m, float x, float y);

// Where a target lies seen from an observer: its true bearing, its bearing relative to the boat's course
// (m.Rumbo) and its x in a periscope picture centred on column `centro` looking along `demora_vista`
// (4.7 pixels a degree, right of the view line lands right of the centre).
void Calcula_demora(const Modulo_K5193& m, int16_t centro, float tx, float ty, float ox, float oy, float demora_vista,
                    int16_t& pantalla_x, float& demora, float& demora_relativa);

// A new sea bottom: the three fixed islands, then bands of water levels grown around them pass by pass.
void Genera_fondo_marino(Modulo_K5193& m, plataforma::Generador& g);

}  // namespace simulador
