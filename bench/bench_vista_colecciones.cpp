// The checklist view of a collection window: every item cut from the collection picture and marked, the boxes,
// crosses, numbers and the name. It runs at every load, every validated code and every activation.
#include "logic/collections/vista_poseidos.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

QImage imagenDeCuadros(int ancho, int alto) {
    QImage img(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) img.setPixel(x, y, qRgb((x * 3) & 0xFF, (y * 5) & 0xFF, (x ^ y) & 0xFF));
    return img;
}

void vista(benchmark::State& state, colecciones::TipoColeccion tipo, bool horizontales) {
    colecciones::EntradaVista e;
    e.tipo = tipo;
    e.horizontales = horizontales;
    const bool cuños = tipo == colecciones::TipoColeccion::Cuños;
    e.coleccion = imagenDeCuadros(cuños || !horizontales ? 480 : 640, cuños || horizontales ? 480 : 640);
    for (int n = 1; n <= 16; ++n) e.poseidos[n] = (n % 3) == 0;
    e.ruta = QStringLiteral("/home/ana/Mis sellos/Primavera.cpw");
    plataforma::Lienzo picture1(141, 149);
    plataforma::Lienzo trabajo(125, 125);
    for (auto _ : state) {
        auto r = colecciones::dibujarVistaPoseidos(e, picture1, trabajo);
        benchmark::DoNotOptimize(r);
    }
}

void BM_VistaCuñosPoseidos(benchmark::State& state) { vista(state, colecciones::TipoColeccion::Cuños, true); }
void BM_VistaCromosPoseidos(benchmark::State& state) { vista(state, colecciones::TipoColeccion::Cromos, true); }
BENCHMARK(BM_VistaCuñosPoseidos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VistaCromosPoseidos)->Unit(benchmark::kMillisecond);

}  // namespace
