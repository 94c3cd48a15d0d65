// Start-up of the program up to the main window on screen: the main window's load with the twelve windows it
// loads hidden, then the first show (offscreen).
#include "app/form1.h"
#include "app/ventanas.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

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

// ---- Whole processes: the program's own start up to its main window on screen, against a plain Qt window of the
// same size with a menu bar and labelled controls started the same way, the floor, and a bare Qt window with no
// text, a reference (bench/procesos). Each process reports its resident memory when visible.

#include <QProcess>
#include <QSize>
#include <QStringList>
#include <chrono>

namespace {

struct Visible {
    double segundos = 0;
    long memoriaKB = 0;
    QSize tamaño;
};

// Starts `programa` and waits for its "visible <kB> <width> <height>" line; nullopt when it fails.
std::optional<Visible> hastaVisible(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto inicio = std::chrono::steady_clock::now();
    p.start(programa, argumentos);
    if (!p.waitForStarted(10000)) return std::nullopt;
    while (!p.canReadLine())
        if (!p.waitForReadyRead(30000)) return std::nullopt;
    const auto fin = std::chrono::steady_clock::now();
    const QList<QByteArray> partes = p.readLine().trimmed().split(' ');
    p.waitForFinished(10000);
    if (partes.size() != 4 || partes[0] != "visible") return std::nullopt;
    return Visible{std::chrono::duration<double>(fin - inicio).count(), partes[1].toLong(),
                   QSize(partes[2].toInt(), partes[3].toInt())};
}

void medirProceso(benchmark::State& state, const QString& programa, const QStringList& argumentos) {
    double memoria = 0;
    int veces = 0;
    for (auto _ : state) {
        const auto v = hastaVisible(programa, argumentos);
        if (!v) {
            state.SkipWithError("el programa no llegó a mostrar su ventana");
            return;
        }
        state.SetIterationTime(v->segundos);
        memoria += static_cast<double>(v->memoriaKB);
        ++veces;
    }
    if (veces > 0) state.counters["memoria_kB"] = memoria / veces;
}

// The main window's size, from one start of the program (the other windows are made the same size).
QSize tamañoVentanaPrincipal(const QString& carpeta) {
    static const QSize tamaño = [&] {
        const auto v = hastaVisible(QStringLiteral(TARVELIN_ARRANQUE_MEDIDO), {carpeta});
        return v ? v->tamaño : QSize();
    }();
    return tamaño;
}

}  // namespace

static void BM_ProcesoHastaVentanaPrincipal(benchmark::State& state) {
    QTemporaryDir carpeta;
    medirProceso(state, QStringLiteral(TARVELIN_ARRANQUE_MEDIDO), {carpeta.path()});
}
BENCHMARK(BM_ProcesoHastaVentanaPrincipal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

namespace {

// `programa` made the size of the main window.
void medirVentanaDelTamañoPrincipal(benchmark::State& state, const QString& programa) {
    QTemporaryDir carpeta;
    const QSize tamaño = tamañoVentanaPrincipal(carpeta.path());
    if (tamaño.isEmpty()) {
        state.SkipWithError("no se pudo medir la ventana principal");
        for (auto _ : state) {
        }
        return;
    }
    medirProceso(state, programa, {QString::number(tamaño.width()), QString::number(tamaño.height())});
}

}  // namespace

static void BM_ProcesoVentanaConControles(benchmark::State& state) {
    medirVentanaDelTamañoPrincipal(state, QStringLiteral(TARVELIN_VENTANA_CON_CONTROLES));
}
BENCHMARK(BM_ProcesoVentanaConControles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_ProcesoVentanaDesnuda(benchmark::State& state) {
    medirVentanaDelTamañoPrincipal(state, QStringLiteral(TARVELIN_VENTANA_DESNUDA));
}
BENCHMARK(BM_ProcesoVentanaDesnuda)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
