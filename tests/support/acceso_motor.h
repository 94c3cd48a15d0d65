#pragma once
// The way into the engine a simulator window owns, for the tests and the benchmarks that set a situation up
// through its state or its inner steps (the engine befriends Acceso_prueba; the window itself reaches none of
// them and reads the state through its const accessors).
#include "simulator/displays/f_k5193.h"
#include "simulator/engine/motor.h"

namespace simulador {
struct Acceso_prueba {
    Motor_K5193& k;
    // The state, writable.
    Modulo_K5193& m = k.m;
    Ventana_K5193& v = k.v;
    void Avisos_enemigos() { k.Avisos_enemigos(); }
    void Introduce_mensaje(const QString& texto, uint8_t n, int16_t codigo) { k.Introduce_mensaje(texto, n, codigo); }
    void Carga_completa_tubos(bool reabastecimiento) { k.Carga_completa_tubos(reabastecimiento); }
    void Atacar_al_submarino(uint8_t clase, uint8_t resultado) { k.Atacar_al_submarino(clase, resultado); }
    void Paso_sensores() { k.Paso_sensores(); }
    void Paso_vista() { k.Paso_vista(); }
    void Sigue_barco(uint8_t n) { k.Sigue_barco(n); }
    void Añade_libro(const QString& texto) { k.Añade_libro(texto); }
};
}  // namespace simulador

inline simulador::Acceso_prueba Interno(F_K5193& k) { return {k.Motor()}; }
