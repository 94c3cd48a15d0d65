#pragma once
// Small rules of the torpedo rooms that need no engine: which room a shot goes from, a ship's hit box for a
// torpedo crossing it and the damage of a hit. The engine's torpedo procedures (torpedos.cpp) use them.
#include <cstdint>

namespace simulador {

// The shot goes astern when the view bearing lies more than 90 and less than 270 degrees from the course.
bool Disparo_a_popa(float demora_vista, float rumbo);
// Whether a torpedo runs nearly along a ship's line (within 23 degrees either way) at a = |ship's course -
// torpedo's course|: its hit box is then narrowest, and a faulty torpedo fails on it.
bool Cruce_paralelo(float a);
// Half-width of a ship's hit box for a torpedo crossing it at a = |ship's course - torpedo's course|.
float Tolerancia_cruce(uint8_t clase, float a);
// Points a hit takes off a ship of a class at a target setting; 0 when the ship is passed unharmed.
int Dano_impacto(uint8_t clase, uint8_t ajuste);

}  // namespace simulador
