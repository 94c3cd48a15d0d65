// The hunters' part of the enemy step: how ships and aircraft find the boat, the hunt with its depth charges
// and gun, the carrier aircraft, the debris deception and the regrouping after a hunt. Not played yet: the
// enemy step (enemigos.cpp) already calls each of them in its place, so they slot in without moving anything.
#include "simulator/engine/motor.h"

namespace simulador {

// Detection tests of a ship afloat that is not hunting.
void Motor_K5193::Pruebas_deteccion(uint8_t /*k*/) {}
// The hunt of a ship that found the boat (it takes the place of the manoeuvre and the station keeping).
void Motor_K5193::Persecucion(uint8_t /*k*/) {}
// A torpedoed ship gives the alarm as it goes down.
void Motor_K5193::Prueba_hundiendose(uint8_t /*k*/) {}
// The aircraft of ship k, right after the ship.
void Motor_K5193::Mueve_avion(uint8_t /*k*/) {}
// The debris coin, drawn once per enemy step before the ranking.
bool Motor_K5193::Moneda_restos() {
    return false;
}
// Whether released debris near ship j deceives the whole fleet.
void Motor_K5193::Engano_restos(uint8_t /*j*/, bool /*moneda*/) {}
// After a hunt has ended and nobody attacks: the fleet regroups as a convoy.
void Motor_K5193::Reagrupa_flota() {}

}  // namespace simulador
