// The postmark redraw: every designer action and every mouse move while the postmark is dragged pays it.
#include "app/module1.h"
#include "logic/app/matasellos.h"

#include <benchmark/benchmark.h>

namespace {
// The heaviest redraw: personalised arcs with style 9's thick ring and boxes, both arc texts, brightness on.
void prepararCompleto(Matasellos& m) {
    reiniciarModule1();
    Module1().Color_tinta = plataforma::RGB(160, 0, 0);
    Module1().Color_fondo = plataforma::Blanco;
    Module1().Arco_personalizado = true;
    m.Valores_iniciales();
    m.Estilo_cuño = 9;
    m.controlesEnMemoria().brillo = true;
    m.Calcula_relacion();
    m.Carga_cuño();
}
}  // namespace

// A full redraw: every layer drawn again, as after a new die or stamp and a change of every setting at once.
static void BM_Carga_cuño_completo(benchmark::State& state) {
    Matasellos m{Module1()};
    prepararCompleto(m);
    for (auto _ : state) {
        m.olvidarCapas();
        m.Carga_cuño();
        benchmark::DoNotOptimize(m.Picture1.imagen().constBits());
    }
    reiniciarModule1();
}
BENCHMARK(BM_Carga_cuño_completo)->Unit(benchmark::kMicrosecond);

// The redraw after one text changed (a centre line typed, then "APLICAR"): the other layers are kept.
static void BM_Carga_cuño_un_texto(benchmark::State& state) {
    Matasellos m{Module1()};
    prepararCompleto(m);
    const QString textos[] = {QStringLiteral("NOMBRE o CORREO"), QStringLiteral("MARIA LOPEZ")};
    int i = 0;
    for (auto _ : state) {
        m.controlesEnMemoria().texto1 = textos[i ^= 1];
        m.Carga_cuño();
        benchmark::DoNotOptimize(m.Picture1.imagen().constBits());
    }
    reiniciarModule1();
}
BENCHMARK(BM_Carga_cuño_un_texto)->Unit(benchmark::kMicrosecond);

static void BM_Carga_cuño_inicio(benchmark::State& state) {
    Matasellos m{Module1()};
    reiniciarModule1();
    Module1().Color_fondo = plataforma::Blanco;
    m.Valores_iniciales();
    m.Calcula_relacion();
    for (auto _ : state) {
        m.Carga_cuño();
        benchmark::DoNotOptimize(m.Picture1.imagen().constBits());
    }
    reiniciarModule1();
}
BENCHMARK(BM_Carga_cuño_inicio)->Unit(benchmark::kMicrosecond);

static void BM_Solapar(benchmark::State& state) {
    Matasellos m{Module1()};
    prepararCompleto(m);
    m.Borde_color = true;
    m.Borde_perforado = true;
    for (auto _ : state) {
        m.Solapar();
        benchmark::DoNotOptimize(m.Picture1.imagen().constBits());
    }
    reiniciarModule1();
}
BENCHMARK(BM_Solapar)->Unit(benchmark::kMicrosecond);

// The same redraw with the two canvases shown on screen in their picture boxes, as on the main window: every
// change of a canvas asks its box to repaint.
#include "platform/widgets/cuadro_imagen.h"

#include <QCoreApplication>

static void BM_Carga_cuño_en_pantalla(benchmark::State& state) {
    Matasellos m{Module1()};
    prepararCompleto(m);
    QWidget ventana;
    ventana.resize(516, 440);
    auto* p1 = new plataforma::CuadroImagen(m.Picture1, &ventana);
    auto* p2 = new plataforma::CuadroImagen(m.Picture2, &ventana);
    p2->move(352, 16);
    (void)p1;
    ventana.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        m.Carga_cuño();
        QCoreApplication::processEvents();
    }
    reiniciarModule1();
}
BENCHMARK(BM_Carga_cuño_en_pantalla)->Unit(benchmark::kMicrosecond);
