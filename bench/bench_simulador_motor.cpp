// One simulation step of a game in progress with eight enemy ships, on a window that draws nothing: the
// engine's own share of the 37 ms of the fastest speed.
#include "platform/aleatorio.h"
#include "platform/lienzo.h"
#include "platform/reloj.h"
#include "simulator/displays/mapa_tactico.h"
#include "simulator/engine/motor_interno.h"
#include "support/vista_nula.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

namespace {

class VistaMuda : public prueba::VistaNula {
public:
    QString InputBox(const QString&, const QString&, const QString&) override { return QStringLiteral("8"); }
};

}  // namespace

static void BM_Simulador_paso_8_barcos(benchmark::State& state) {
    VistaMuda vista;
    plataforma::Generador gen;
    plataforma::RelojManual reloj;
    bool modo_codigos = true;  // eight ships, no question
    uint8_t tipo_codigos = 2;
    simulador::Motor_K5193 motor_ventana(vista, gen, reloj, {&modo_codigos, &tipo_codigos});
    simulador::Nucleo_K5193& motor = Interno(motor_ventana);  // its state and inner steps
    motor.Inicializa_programa();
    motor.Enciende_temporizadores();
    motor.Simulacion_Timer();  // the game start
    // Mid-game: evening light, a flash, messages waiting, a full logbook, the map on show.
    motor.m.Reloj = 1150.0f;
    motor.m.Aviso_impacto = 1e9f;
    for (int i = 0; i < 500; ++i) motor.Añade_libro(QStringLiteral(" Se avería el rádar"));
    motor.m.Compresion_tiempo = 3;
    for (auto _ : state) {
        motor.Introduce_mensaje(simulador::Frases_generales, 9, 6);
        motor.Simulacion_Timer();
        motor.Intermitencia_Timer();
        // Read-only: the overload for a writable value may write a stale stack slot back into it (GCC 12 did,
        // into the game clock).
        benchmark::DoNotOptimize(std::as_const(motor.m.Reloj));
    }
}
BENCHMARK(BM_Simulador_paso_8_barcos);

// The enemy step alone: eight ships of a convoy under way, night flares, ranking and warnings.
static void BM_Simulador_enemigos_8_barcos(benchmark::State& state) {
    VistaMuda vista;
    plataforma::Generador gen;
    plataforma::RelojManual reloj;
    bool modo_codigos = true;
    uint8_t tipo_codigos = 2;
    simulador::Motor_K5193 motor_ventana(vista, gen, reloj, {&modo_codigos, &tipo_codigos});
    simulador::Nucleo_K5193& motor = Interno(motor_ventana);
    motor.Inicializa_programa();
    motor.Enciende_temporizadores();
    motor.Simulacion_Timer();  // the game start
    motor.v.Tipo_escenario = 3;
    motor.v.Enemigos[8].Nudos = 10;
    motor.m.Reloj = 100.0f;  // night: the flares count down
    motor.m.Compresion_tiempo = 3;
    motor.Paso_reloj();
    for (auto _ : state) {
        motor.Motoriza_enemigos();
        benchmark::DoNotOptimize(std::as_const(motor.v.Distancia_minima));
    }
}
BENCHMARK(BM_Simulador_enemigos_8_barcos);

// The map screen with eight ships and their aircraft on the radar, the islands in view.
static void BM_Ver_mapa(benchmark::State& state) {
    auto m = std::make_unique<simulador::Modulo_K5193>();
    auto v = std::make_unique<simulador::Ventana_K5193>();
    plataforma::Lienzo lienzo(423, 224);
    m->Sub_x = 240;
    m->Sub_y = 200;
    m->Radar_activo = true;
    v->Num_enemigos = 8;
    for (int k = 1; k <= 8; ++k) {
        auto& e = v->Enemigos[k];
        e.Puntos = 2;
        e.Pos_x = 200.0f + 10.0f * k;
        e.Pos_y = 180.0f + 5.0f * k;
        e.Distancia_sub = 40.0f;
        e.Rumbo_actual = 45.0f * k;
        auto& a = v->Aviones_enemigos[k];
        a.Avion_activo = true;
        a.Estado_avion = 1;
        a.Pos_x = 250.0f + 3.0f * k;
        a.Pos_y = 220.0f - 4.0f * k;
        a.Distancia_sub = 30.0f;
    }
    for (auto _ : state) {
        simulador::mapa::Dibuja_mapa(lienzo, *m, *v);
        benchmark::DoNotOptimize(lienzo.imagen().constBits());
    }
}
BENCHMARK(BM_Ver_mapa)->Unit(benchmark::kMicrosecond);
