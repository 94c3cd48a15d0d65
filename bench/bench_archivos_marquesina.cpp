// Start-up builds the marquee from the 41 stored texts (one keyed stream per text); a save cuts the composite
// and encodes it as a JPEG, then decodes it again for the preview.
#include "app/module1.h"
#include "logic/app/archivos_imagen.h"
#include "logic/app/marquesina.h"
#include "logic/app/matasellos.h"
#include "platform/imagenes.h"

#include <benchmark/benchmark.h>

static void BM_Construye_marquesina(benchmark::State& state) {
    const auto& listas = marquesina::Listas_guardadas();
    for (auto _ : state) benchmark::DoNotOptimize(marquesina::Construye(listas));
}
BENCHMARK(BM_Construye_marquesina)->Unit(benchmark::kMicrosecond);

static void BM_Guardar_compuesto_jpg(benchmark::State& state) {
    reiniciarModule1();
    Module1().Color_fondo = plataforma::Blanco;
    Matasellos m{Module1()};
    m.Valores_iniciales();
    m.Calcula_relacion();
    m.Carga_cuño();
    for (auto _ : state) {
        const QRect r = archivos_imagen::Rectangulo_recorte(m.Calcula_caja_total(), true, 9);
        archivos_imagen::Recorta(m.Picture1, r, m.Picture4);
        const QByteArray jpg = plataforma::codificarJpg(m.Picture4.Image(), archivos_imagen::Calidad_jpg);
        benchmark::DoNotOptimize(plataforma::leerImagenDeDatos(jpg).constBits());
    }
    reiniciarModule1();
}
BENCHMARK(BM_Guardar_compuesto_jpg)->Unit(benchmark::kMicrosecond);
