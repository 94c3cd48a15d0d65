// The simulator's support area: switching to a screen redraws its background, its controls and its frame, and
// the step's redraw must stay well inside one tick of the fastest speed (37 ms).
#include "app/ventanas.h"
#include "simulator/displays/f_k5193.h"
#include "simulator/engine/motor.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

F_K5193& simuladorPreparado() {
    F_K5193& k = Ventanas::F_K5193();
    k.Inicializa_programa();
    k.Simulacion->fijarEnabled(false);
    k.Intermitencia->fijarEnabled(false);
    simulador::Modulo_K5193& m = k.Motor().m;
    m.Inicio_pendiente = false;
    m.Sub_x = 640;
    m.Sub_y = 240;
    for (auto& columna : m.Fondo_marino) columna.fill(1);
    m.Profundidad = 20;   // a wide seabed band under the keel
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

}  // namespace
