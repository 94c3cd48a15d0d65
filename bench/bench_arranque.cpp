// Start-up of the program up to the main window on screen: the main window's load with the twelve windows it
// loads hidden, then the first show (offscreen).
#include "app/form1.h"
#include "app/ventanas.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_ArranqueHastaVentanaPrincipal(benchmark::State& state) {
    QTemporaryDir carpeta;
    Form1::fijarCarpetaCopiaUnica(carpeta.path());
    Ventanas::fijarTerminador([](int) {});
    for (auto _ : state) {
        state.PauseTiming();
        Ventanas::reiniciar();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        Form1& f = Ventanas::Form1();
        f.mostrar();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(f.esVisible());
    }
    Ventanas::reiniciar();
    QCoreApplication::processEvents();
    Ventanas::fijarTerminador(nullptr);
    Form1::fijarCarpetaCopiaUnica({});
}
BENCHMARK(BM_ArranqueHastaVentanaPrincipal)->Unit(benchmark::kMillisecond);
