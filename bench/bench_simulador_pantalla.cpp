// The simulator's support area: switching to a screen redraws its background, its controls and its frame, and
// the step's redraw must stay well inside one tick of the fastest speed (37 ms).
#include "app/ventanas.h"
#include "simulator/engine/geometria.h"
#include "simulator/engine/motor.h"
#include "simulator/window/f_k5193.h"
#include "support/acceso_motor.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

F_K5193& simuladorPreparado() {
    F_K5193& k = Ventanas::F_K5193();
    k.Inicializa_programa();
    k.Simulacion->fijarEnabled(false);
    k.Intermitencia->fijarEnabled(false);
    simulador::Modulo_K5193& m = Interno(k).m;
    m.Inicio_pendiente = false;
    m.Sub_x = 640;
    m.Sub_y = 240;
    for (auto& columna : m.Fondo_marino) columna.fill(1);
    m.Profundidad = 20;  // a wide seabed band under the keel
    m.Color_fondo_marino = plataforma::RGB(85, 128, 11);
    return k;
}

// The side view, the heaviest switch: the boat's picture, every support control hidden and the seabed band.
void BM_Pantalla_apoyo_lateral(benchmark::State& estado) {
    F_K5193& k = simuladorPreparado();
    for (auto _ : estado) {
        k.Pantalla_apoyo(0);
        benchmark::DoNotOptimize(k.Lienzo_pantallas().imagen().constBits());
    }
    Ventanas::liberar();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Pantalla_apoyo_lateral)->Unit(benchmark::kMicrosecond);

// A switch between two screens with controls of their own (the batteries and the alarms).
void BM_Pantalla_apoyo_controles(benchmark::State& estado) {
    F_K5193& k = simuladorPreparado();
    uint8_t n = 4;
    for (auto _ : estado) {
        k.Pantalla_apoyo(n);
        n = n == 4 ? 5 : 4;
    }
    Ventanas::liberar();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Pantalla_apoyo_controles)->Unit(benchmark::kMicrosecond);

// The periscope view with a full fleet in sight: eight ships, one of them burning, and their eight aircraft in
// the air, redrawn as the step does on every tick while the screen is up.
void BM_Ver_periscopio(benchmark::State& estado) {
    F_K5193& k = simuladorPreparado();
    simulador::Modulo_K5193& m = Interno(k).m;
    simulador::Ventana_K5193& v = Interno(k).v;
    for (auto& columna : m.Fondo_marino) columna.fill(8);
    m.Profundidad = 0;
    m.Demora_vista = 0;
    m.Color_cielo = plataforma::RGB(0, 99, 157);
    m.Color_mar = plataforma::RGB(0, 0, 100);
    v.Paso_tiempo = 0.08f;
    v.Paso_barcos = 0.192f;
    v.Paso_torpedos = 0.208f;
    v.Ajuste_blanco = 1;
    v.Num_enemigos = 8;
    for (int i = 1; i <= 8; ++i) {
        simulador::Unidad_enemiga& u = v.Enemigos[i];
        const float distancia = 5.0f * static_cast<float>(i);
        const float demora = -35.0f + 10.0f * static_cast<float>(i - 1);
        u.Clase = static_cast<uint8_t>(1 + (i - 1) % 3);
        u.Puntos = 6;
        u.Tiempo_averia = i == 1 ? 10.0f : 0.0f;
        u.Pos_x = m.Sub_x + distancia * simulador::Seno_grados(demora);
        u.Pos_y = m.Sub_y - distancia * simulador::Coseno_grados(demora);
        u.Distancia_sub = distancia;
        u.Tamaño = 15.0f - distancia / 3.0f;
        u.Demora = demora;
        u.Pantalla_x = static_cast<int16_t>(212 + demora * 4.7f);
        u.Rumbo_actual = 30.0f * static_cast<float>(i);
        u.Nudos = 10;
        u.Color_unidad = plataforma::RGB(255 - 16 * i, 32 * i - 1, 0);
        v.Orden_distancia[i] = static_cast<uint8_t>(i);
        simulador::Unidad_enemiga& a = v.Aviones_enemigos[i];
        a.Avion_activo = true;
        a.Estado_avion = 1;
        a.Tamaño = 5.0f - distancia / 9.0f;
        a.Altura_avion = 10.0f + 2.0f * static_cast<float>(i);
        a.Pantalla_x = static_cast<int16_t>(60 + 40 * i);
        a.Rumbo_actual = 45.0f * static_cast<float>(i);
        a.Demora = demora;
    }
    k.Pantalla_apoyo(3);
    for (auto _ : estado) {
        k.Ver_periscopio();
        benchmark::DoNotOptimize(k.Lienzo_pantallas().imagen().constBits());
    }
    Ventanas::liberar();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Ver_periscopio)->Unit(benchmark::kMicrosecond);

}  // namespace
