// How the speed targets table (bench/procesos/tabla_objetivos.h) reads a run of tarvelin_bench: scripts/bench
// repeats the benchmarks, so a figure is the median of a benchmark's repetitions, and a row compares the medians
// of both sides; one repetition caught by a change of the machine's load must not decide a row.
#include "../../bench/procesos/tabla_objetivos.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

namespace {

using namespace objetivos;

// One run of `nombre` as Google Benchmark writes it, its time in µs.
QJsonObject vuelta(const char* nombre, double us, int repeticion = 0) {
    return QJsonObject{
        {"name", nombre},    {"run_name", nombre}, {"run_type", "iteration"}, {"repetition_index", repeticion},
        {"iterations", 100}, {"real_time", us},    {"time_unit", "us"}};
}

// One aggregate ("mean", "median", "stddev") of the repetitions of `nombre`, named as Google Benchmark names it.
QJsonObject agregado(const char* nombre, const char* cual, double us) {
    return QJsonObject{{"name", QString::fromUtf8(nombre) + u'_' + QString::fromUtf8(cual)},
                       {"run_name", nombre},
                       {"run_type", "aggregate"},
                       {"aggregate_name", cual},
                       {"real_time", us},
                       {"time_unit", "us"}};
}

// The runs of `nombre`, one per repetition, without the aggregates.
QJsonArray repeticiones(const char* nombre, std::initializer_list<double> us) {
    QJsonArray a;
    for (double t : us) a.append(vuelta(nombre, t, static_cast<int>(a.size())));
    return a;
}

QJsonArray unir(std::initializer_list<QJsonArray> partes) {
    QJsonArray a;
    for (const QJsonArray& p : partes)
        for (const auto& v : p) a.append(v);
    return a;
}

QJsonArray deJson(const char* texto) { return leerResultados(QByteArray(texto)).value_or(QJsonArray{}); }

TEST(TablaObjetivos, FiguraDeUnBenchmark) {
    QJsonObject fallida = vuelta("BM_A", 2, 1);
    fallida.insert("error_occurred", true);
    struct Caso {
        const char* nombre;
        QJsonArray todas;
        std::optional<double> ns;  // nullopt: not measured
    };
    const Caso casos[] = {
        {"a single run, as a benchmark registered to run once", {vuelta("BM_A", 3)}, 3000},
        {"a single run without run type or run name",
         {QJsonObject{{"name", "BM_A"}, {"real_time", 3}, {"time_unit", "ms"}}},
         3e6},
        {"the median of an odd number of repetitions, wherever the fast one falls",
         {vuelta("BM_A", 5, 0), vuelta("BM_A", 1, 1), vuelta("BM_A", 2, 2)},
         2000},
        {"an even number of repetitions: the mean of the middle two",
         {vuelta("BM_A", 1, 0), vuelta("BM_A", 10, 1), vuelta("BM_A", 3, 2), vuelta("BM_A", 2, 3)},
         2500},
        {"the median aggregate is preferred to the runs, and the mean is not it",
         {vuelta("BM_A", 1, 0), vuelta("BM_A", 2, 1), vuelta("BM_A", 3, 2), agregado("BM_A", "mean", 50),
          agregado("BM_A", "median", 7), agregado("BM_A", "stddev", 40)},
         7000},
        {"only the aggregates, as --benchmark_report_aggregates_only writes them",
         {agregado("BM_A", "mean", 4), agregado("BM_A", "median", 6)},
         6000},
        {"a benchmark whose name begins the same is not mixed in",
         unir({repeticiones("BM_AB", {100, 100, 100}), repeticiones("BM_A", {2, 2, 4})}), 2000},
        {"a failed repetition leaves the benchmark unmeasured",
         {vuelta("BM_A", 1, 0), fallida, vuelta("BM_A", 3, 2)},
         std::nullopt},
        {"a benchmark that did not run", repeticiones("BM_B", {1, 2, 3}), std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto m = buscar(c.todas, QStringLiteral("BM_A"));
        ASSERT_EQ(m.has_value(), c.ns.has_value());
        if (m) {
            EXPECT_DOUBLE_EQ(m->tiempoNs(), *c.ns);
        }
    }
}

// The names and fields of a whole-process row as tarvelin_bench writes them: its name carries the
// "/iterations:1/manual_time" suffixes, its aggregates add "_median" after them, and it has a user counter.
TEST(TablaObjetivos, FilaDeProcesoConSufijosYContador) {
    const QJsonArray todas = deJson(R"({"benchmarks": [
      {"name": "BM_Proceso/iterations:1/manual_time", "run_name": "BM_Proceso/iterations:1/manual_time",
       "run_type": "iteration", "repetitions": 3, "repetition_index": 0, "iterations": 1,
       "real_time": 30.0, "time_unit": "ms", "memoria_kB": 33000.0},
      {"name": "BM_Proceso/iterations:1/manual_time", "run_name": "BM_Proceso/iterations:1/manual_time",
       "run_type": "iteration", "repetitions": 3, "repetition_index": 1, "iterations": 1,
       "real_time": 90.0, "time_unit": "ms", "memoria_kB": 35000.0},
      {"name": "BM_Proceso/iterations:1/manual_time", "run_name": "BM_Proceso/iterations:1/manual_time",
       "run_type": "iteration", "repetitions": 3, "repetition_index": 2, "iterations": 1,
       "real_time": 28.0, "time_unit": "ms", "memoria_kB": 34000.0},
      {"name": "BM_Proceso/iterations:1/manual_time_median", "run_name": "BM_Proceso/iterations:1/manual_time",
       "run_type": "aggregate", "repetitions": 3, "aggregate_name": "median", "aggregate_unit": "time",
       "iterations": 3, "real_time": 30.0, "time_unit": "ms", "memoria_kB": 34000.0},
      {"name": "BM_Proceso/iterations:1/manual_time_cv", "run_name": "BM_Proceso/iterations:1/manual_time",
       "run_type": "aggregate", "repetitions": 3, "aggregate_name": "cv", "aggregate_unit": "percentage",
       "iterations": 3, "real_time": 0.6, "time_unit": "ms", "memoria_kB": 0.03}
    ]})");
    const auto m = buscar(todas, QStringLiteral("BM_Proceso"));
    ASSERT_TRUE(m.has_value());
    EXPECT_DOUBLE_EQ(m->tiempoNs(), 30e6);
    EXPECT_DOUBLE_EQ(m->valor(QStringLiteral("memoria_kB")), 34000);
}

// A repeated run's output holds bare NaN and Infinity (the coefficient of variation of a counter that stays 0 is
// 0 / 0), which JSON does not allow; the run must still be read, and text that is not a run must not.
TEST(TablaObjetivos, LeeLaSalidaConFigurasQueNoSonNumeros) {
    struct Caso {
        const char* nombre;
        const char* texto;
        std::optional<double> ns;  // BM_A's time; nullopt: the text is refused
    };
    const Caso casos[] = {
        {"NaN counters in the cv aggregate, as a repeated run writes them",
         R"({"benchmarks": [{"name": "BM_A", "run_name": "BM_A", "run_type": "iteration", "real_time": 2,
              "time_unit": "us", "hechos_pixmap": 0},
             {"name": "BM_A_cv", "run_name": "BM_A", "run_type": "aggregate", "aggregate_name": "cv",
              "real_time": 0.1, "time_unit": "us", "hechos_pixmap": NaN, "hechos_icono" :-NaN}]})",
         2000},
        {"Infinity of either sign",
         R"({"benchmarks": [{"name": "BM_A", "real_time": 2, "time_unit": "us", "x": Infinity,
              "y": -Infinity}]})",
         2000},
        {"a run cut short", R"({"benchmarks": [{"name": "BM_A", "real_time": 2)", std::nullopt},
        {"not an object", R"([{"name": "BM_A", "real_time": 2, "time_unit": "us"}])", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto todas = leerResultados(QByteArray(c.texto));
        ASSERT_EQ(todas.has_value(), c.ns.has_value());
        if (!todas) continue;
        const auto m = buscar(*todas, QStringLiteral("BM_A"));
        ASSERT_TRUE(m.has_value());
        EXPECT_DOUBLE_EQ(m->tiempoNs(), *c.ns);
    }
}

// A row against its floor, each side by the median of its runs: a repetition of either side caught by a busy or an
// idle moment does not decide the row; a program slower in most repetitions misses.
TEST(TablaObjetivos, RazonEntreMedianas) {
    struct Caso {
        const char* nombre;
        QJsonArray fila, suelo;
        bool cumple;
        const char* medida;
    };
    const Caso casos[] = {
        {"the floor's first repetition ran on an idle machine", repeticiones("BM_Fila", {120, 120, 125}),
         repeticiones("BM_Suelo", {50, 100, 100}), true, "120.0 µs (1.20 x)"},
        {"the row's first repetition ran on a busy machine", repeticiones("BM_Fila", {300, 110, 100}),
         repeticiones("BM_Suelo", {100, 100, 100}), true, "110.0 µs (1.10 x)"},
        {"the program is slower in most repetitions", repeticiones("BM_Fila", {150, 140, 90}),
         repeticiones("BM_Suelo", {100, 100, 110}), false, "140.0 µs (1.40 x)"},
        {"both sides run once", {vuelta("BM_Fila", 1.5)}, {vuelta("BM_Suelo", 1.2)}, true, "1.5 µs (1.25 x)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Fila f = razon(unir({c.fila, c.suelo}), QStringLiteral("Fila"), QStringLiteral("BM_Fila"),
                             QStringLiteral("BM_Suelo"), 1.3);
        EXPECT_TRUE(f.medido);
        EXPECT_EQ(f.cumple, c.cumple);
        EXPECT_EQ(f.medida, QString::fromUtf8(c.medida));
    }
    // Without its floor the row shows its figure but is not measured.
    const Fila sola = razon(repeticiones("BM_Fila", {1, 2, 3}), QStringLiteral("Fila"), QStringLiteral("BM_Fila"),
                            QStringLiteral("BM_Suelo"), 1.3);
    EXPECT_FALSE(sola.medido);
    EXPECT_EQ(sola.medida, QStringLiteral("2.0 µs"));
}

// Counters of things made must be 0 in every repetition: a median of 0 does not hide one repetition that made
// something.
TEST(TablaObjetivos, ContadoresACeroEnCadaRepeticion) {
    // Three repetitions and their median aggregate, whose counters are the repetitions' medians.
    const auto conContadores = [](std::initializer_list<double> pixmaps) {
        QJsonArray a = repeticiones("BM_Tic", {140, 150, 145});
        auto p = pixmaps.begin();
        for (int i = 0; i < a.size(); ++i, ++p) {
            QJsonObject o = a[i].toObject();
            o.insert("hechos_pixmap", *p);
            o.insert("hechos_icono", 0);
            a[i] = o;
        }
        QJsonObject m = agregado("BM_Tic", "median", 145);
        m.insert("hechos_pixmap", 0);
        m.insert("hechos_icono", 0);
        a.append(m);
        return a;
    };
    struct Caso {
        const char* nombre;
        QJsonArray todas;
        bool medido, cumple;
        const char* medida;
    };
    const Caso casos[] = {
        {"every repetition made nothing", conContadores({0, 0, 0}), true, true, "145.0 µs, contadores a 0"},
        {"one repetition made two pixmaps", conContadores({0, 2, 0}), true, false, "145.0 µs, hechos_pixmap=2"},
        {"a run without its counters says nothing", repeticiones("BM_Tic", {140, 150, 145}), false, false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Fila f = ceros(c.todas, QStringLiteral("Tic"), QStringLiteral("BM_Tic"), QStringLiteral("hechos_"));
        EXPECT_EQ(f.medido, c.medido);
        EXPECT_EQ(f.cumple, c.cumple);
        EXPECT_EQ(f.medida, QString::fromUtf8(c.medida));
    }
}

}  // namespace
