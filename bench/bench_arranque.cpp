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
//
// The three programs are started in turns, round after round, and each row reports the median of its rounds: a
// machine that slows down or speeds up during the run then weighs on the program and on its floor alike, so
// their ratio holds still. The rounds are taken once for the three rows, so each row runs once even when the run
// repeats the other benchmarks (scripts/bench): a repetition would only copy the same figures.

#include "procesos/mediana.h"

#include <QProcess>
#include <QSize>
#include <QStringList>
#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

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

enum Proceso { Programa, ConControles, Desnuda, NumProcesos };

struct Medianas {
    double segundos = 0;
    double memoriaKB = 0;
};

// The medians of each program's rounds, measured once for the three rows; nullopt when a program failed to show
// its window. The first round warms the disk cache and is not counted.
const std::optional<std::array<Medianas, NumProcesos>>& medidas() {
    static const std::optional<std::array<Medianas, NumProcesos>> resultado =
        []() -> std::optional<std::array<Medianas, NumProcesos>> {
        constexpr int Rondas = 61;
        QTemporaryDir carpeta;
        const auto principal = hastaVisible(QStringLiteral(TARVELIN_ARRANQUE_MEDIDO), {carpeta.path()});
        if (!principal || principal->tamaño.isEmpty()) return std::nullopt;
        const QStringList tamaño = {QString::number(principal->tamaño.width()),
                                    QString::number(principal->tamaño.height())};
        const std::array<std::pair<QString, QStringList>, NumProcesos> programas = {{
            {QStringLiteral(TARVELIN_ARRANQUE_MEDIDO), {carpeta.path()}},
            {QStringLiteral(TARVELIN_VENTANA_CON_CONTROLES), tamaño},
            {QStringLiteral(TARVELIN_VENTANA_DESNUDA), tamaño},
        }};
        for (const auto& [programa, argumentos] : programas)
            if (!hastaVisible(programa, argumentos)) return std::nullopt;
        std::array<std::vector<double>, NumProcesos> tiempos, memorias;
        for (int ronda = 0; ronda < Rondas; ++ronda)
            for (int k = 0; k < NumProcesos; ++k) {
                const auto v = hastaVisible(programas[k].first, programas[k].second);
                if (!v) return std::nullopt;
                tiempos[k].push_back(v->segundos);
                memorias[k].push_back(static_cast<double>(v->memoriaKB));
            }
        std::array<Medianas, NumProcesos> m;
        for (int k = 0; k < NumProcesos; ++k) m[k] = {mediana(tiempos[k]), mediana(memorias[k])};
        return m;
    }();
    return resultado;
}

void informar(benchmark::State& state, Proceso proceso) {
    const auto& m = medidas();
    if (!m) {
        state.SkipWithError("un programa no llegó a mostrar su ventana");
        for (auto _ : state) {
        }
        return;
    }
    for (auto _ : state) state.SetIterationTime((*m)[proceso].segundos);
    state.counters["memoria_kB"] = (*m)[proceso].memoriaKB;
}

// A row's time is the rounds' median, given by hand in its one iteration; it is not repeated.
void unaVez(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
}

}  // namespace

static void BM_ProcesoHastaVentanaPrincipal(benchmark::State& state) { informar(state, Programa); }
BENCHMARK(BM_ProcesoHastaVentanaPrincipal)->Apply(unaVez);

static void BM_ProcesoVentanaConControles(benchmark::State& state) { informar(state, ConControles); }
BENCHMARK(BM_ProcesoVentanaConControles)->Apply(unaVez);

static void BM_ProcesoVentanaDesnuda(benchmark::State& state) { informar(state, Desnuda); }
BENCHMARK(BM_ProcesoVentanaDesnuda)->Apply(unaVez);
