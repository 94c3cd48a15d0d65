// Loading a collection from disk, as the collection windows do after the open dialog: read the file, undo the
// head (and the tail for cards), check the picture, decode it, read marks and seeds, make the codes.
#include "logic/collections/archivo_coleccion.h"
#include "platform/imagenes.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// A picture with gradients and detail, so that its JPEG is of a realistic size.
QImage imagenDeFoto(int ancho, int alto) {
    QImage img(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            const int r = (x * 255 / ancho + static_cast<int>(40 * std::sin(y * 0.07))) & 0xFF;
            const int g = (y * 255 / alto + ((x ^ y) & 31)) & 0xFF;
            const int b = (128 + static_cast<int>(100 * std::cos((x + y) * 0.03))) & 0xFF;
            img.setPixel(x, y, qRgb(r, g, b));
        }
    return img;
}

void BM_CargaColeccionCuños(benchmark::State& state) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath("cuños.cpw");
    colecciones::escribirColeccionCuños(ruta, imagenDeFoto(480, 480));
    for (auto _ : state) {
        auto c = colecciones::leerColeccion(ruta, colecciones::TipoColeccion::Cuños);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_CargaColeccionCuños)->Unit(benchmark::kMillisecond);

void BM_CargaColeccionCromos(benchmark::State& state) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath("cromos.ppw");
    colecciones::escribirColeccionCromos(ruta, imagenDeFoto(640, 480), true);
    for (auto _ : state) {
        auto c = colecciones::leerColeccion(ruta, colecciones::TipoColeccion::Cromos);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_CargaColeccionCromos)->Unit(benchmark::kMillisecond);

// The floors of the two loads: Qt's decoder alone on the same picture, its bytes already in memory and in the
// clear (no file, no head or tail to undo, no marks, no codes).
void BM_DecodificaBmpDesnudo(benchmark::State& state) {
    const QByteArray bmp = plataforma::codificarBmp(imagenDeFoto(480, 480));
    for (auto _ : state) {
        QImage img = QImage::fromData(bmp, "BMP");
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_DecodificaBmpDesnudo)->Unit(benchmark::kMillisecond);

void BM_DecodificaJpegDesnudo(benchmark::State& state) {
    const QByteArray jpg = plataforma::codificarJpg(imagenDeFoto(640, 480), 88);
    for (auto _ : state) {
        QImage img = QImage::fromData(jpg, "JPEG");
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_DecodificaJpegDesnudo)->Unit(benchmark::kMillisecond);

}  // namespace
