// The simulator's tick with the battery screen shown and needles moving: the faces of the blinking buttons, the
// dials and the ammeter are made once for the run, so the tick itself makes no pixmap, icon or dial picture.
#include "app/ventanas.h"
#include "simulator/displays/hechos_ventana.h"
#include "simulator/engine/motor.h"
#include "simulator/window/f_k5193.h"
#include "support/acceso_motor.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_TickSimuladorBaterias(benchmark::State& estado) {
    F_K5193& k = Ventanas::F_K5193();
    k.Inicializa_programa();
    k.Simulacion->fijarEnabled(false);
    k.Intermitencia->fijarEnabled(false);
    simulador::Modulo_K5193& m = Interno(k).m;
    simulador::Ventana_K5193& v = Interno(k).v;
    m.Inicio_pendiente = false;
    // A boat afloat on the surface in deep water, at noon, full of everything, with no enemy about.
    m.Sub_x = 640;
    m.Sub_y = 240;
    for (auto& columna : m.Fondo_marino) columna.fill(8);
    m.Reloj = 720;
    m.Compresion_tiempo = 1;
    m.Profundidad = 0;
    m.En_superficie = true;
    m.En_inmersion = false;
    m.Tipo_maquinas = 1;
    m.Oxigeno = m.Combustible = m.Carga_disponible = 999;
    m.Compartimento_seco.fill(true);
    m.Sin_contacto_radar = m.Sin_contacto_hidrofono = true;
    v.Torpedos_a_bordo = 20;
    for (int n = 1; n <= simulador::Num_baterias; ++n) v.Baterias[n].Carga = 111;
    k.Pantalla_apoyo(simulador::Pantalla_baterias);

    // Every tick the fuel gauge and the compass move a whole unit; every third the blink phase turns.
    int n = 0;
    auto paso = [&] {
        m.Combustible = n % 2 ? 700.0f : 701.0f;
        m.Rumbo = n % 2 ? 90.0f : 91.0f;
        k.Simulacion->disparar();
        if (n % 3 == 2) k.Intermitencia->disparar();
        ++n;
    };
    // The first ticks may make what the run has not shown yet (the second face of a blinking button).
    for (int i = 0; i < 6; ++i) paso();

    const simulador::Hechos_ventana antes = simulador::Hechos();
    for (auto _ : estado) paso();
    const simulador::Hechos_ventana& despues = simulador::Hechos();
    estado.counters["hechos_pixmap"] = static_cast<double>(despues.pixmap - antes.pixmap);
    estado.counters["hechos_icono"] = static_cast<double>(despues.icono - antes.icono);
    estado.counters["hechos_pintor_dial"] = static_cast<double>(despues.pintor_dial - antes.pintor_dial);
    Ventanas::liberar();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_TickSimuladorBaterias)->Unit(benchmark::kMicrosecond);

}  // namespace
