// One simulation step of a game in progress with eight enemy ships, on a window that draws nothing: the
// engine's own share of the 37 ms of the fastest speed.
#include "platform/aleatorio.h"
#include "platform/reloj.h"
#include "simulator/engine/motor.h"

#include <benchmark/benchmark.h>

namespace {

class VistaMuda : public simulador::Vista_K5193 {
public:
    QString InputBox(const QString&, const QString&, const QString&) override { return QStringLiteral("8"); }
};

}  // namespace

static void BM_Simulador_paso_8_barcos(benchmark::State& state) {
    VistaMuda vista;
    plataforma::Generador gen;
    plataforma::RelojManual reloj;
    bool modo_codigos = true;   // eight ships, no question
    uint8_t tipo_codigos = 2;
    simulador::Motor_K5193 motor(vista, gen, reloj, {&modo_codigos, &tipo_codigos});
    motor.Inicializa_programa();
    motor.Enciende_temporizadores();
    motor.Simulacion_Timer();   // the game start
    // Mid-game: evening light, a flash, messages waiting, a full logbook, the map on show.
    motor.m.Reloj = 1150.0f;
    motor.m.Aviso_impacto = 1e9f;
    for (int i = 0; i < 500; ++i) motor.Anade_libro(QStringLiteral(" Se avería el rádar"));
    motor.m.Compresion_tiempo = 3;
    for (auto _ : state) {
        motor.Introduce_mensaje(simulador::Frases_generales, 9, 6);
        motor.Simulacion_Timer();
        motor.Intermitencia_Timer();
        benchmark::DoNotOptimize(motor.m.Reloj);
    }
}
BENCHMARK(BM_Simulador_paso_8_barcos);
