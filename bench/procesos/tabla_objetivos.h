#pragma once
// The rows of the speed targets table (tarvelin_bench_tabla), read from the JSON output of one run of
// tarvelin_bench: a figure against its floor measured in the same run, a figure against a reference, a time
// against a fixed limit, counters that must stay at 0.
#include "mediana.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace objetivos {

// The entries of a run's JSON output ("benchmarks"); nullopt when the text is not JSON. Google Benchmark writes a
// figure that is not a number as a bare NaN or Infinity, which JSON has no word for, and a repeated run has some:
// the coefficient of variation of a counter that is 0 in every repetition is 0 / 0. Such a figure is read as
// null, so that one of them does not make the whole run unreadable.
inline std::optional<QJsonArray> leerResultados(const QByteArray& texto) {
    static const QRegularExpression noNumero(QStringLiteral("(\"\\s*:\\s*)-?(NaN|Infinity)\\b"));
    const QByteArray limpio = QString::fromUtf8(texto).replace(noNumero, QStringLiteral("\\1null")).toUtf8();
    QJsonParseError error;
    const QJsonDocument documento = QJsonDocument::fromJson(limpio, &error);
    if (error.error != QJsonParseError::NoError || !documento.isObject()) return std::nullopt;
    return documento.object().value(QLatin1String("benchmarks")).toArray();
}

inline double aNanosegundos(double t, const QString& unidad) {
    if (unidad == QLatin1String("us")) return t * 1e3;
    if (unidad == QLatin1String("ms")) return t * 1e6;
    if (unidad == QLatin1String("s")) return t * 1e9;
    return t;
}

// The figure of one entry: its time in ns, or, with `contador`, that user counter.
inline double figura(const QJsonObject& o, const QString& contador) {
    if (!contador.isEmpty()) return o.value(contador).toDouble();
    return aNanosegundos(o.value(QLatin1String("real_time")).toDouble(),
                         o.value(QLatin1String("time_unit")).toString());
}

// One benchmark in a run. scripts/bench repeats the benchmarks, their repetitions shuffled together, so that a row
// and its floor meet the same changes of the machine's load; a figure is then the median of the repetitions, which
// one slow or fast repetition does not move. A benchmark run once has a single run and no aggregate.
struct Medida {
    std::vector<QJsonObject> vueltas;     // one run per repetition
    std::optional<QJsonObject> agregado;  // the "_median" aggregate Google Benchmark adds to repeated runs

    // The median of the time (in ns) or of the counter `contador`: the aggregate's when there is one, so the
    // table and the benchmark's own summary agree, else the runs'.
    double valor(const QString& contador = {}) const {
        if (agregado) return figura(*agregado, contador);
        std::vector<double> v;
        for (const QJsonObject& o : vueltas) v.push_back(figura(o, contador));
        return mediana(std::move(v));
    }
    double tiempoNs() const { return valor(); }
};

// The benchmark's runs and median by its name without the "/manual_time"-like suffixes; nullopt when it did not
// run, or when any repetition failed.
inline std::optional<Medida> buscar(const QJsonArray& todas, const QString& nombre) {
    Medida m;
    for (const auto& v : todas) {
        const QJsonObject o = v.toObject();
        // An aggregate is named after its runs plus "_median" and the like; run_name holds the runs' own name.
        const QString nombreCompleto =
            o.value(QLatin1String("run_name")).toString(o.value(QLatin1String("name")).toString());
        if (nombreCompleto.section(QLatin1Char('/'), 0, 0) != nombre) continue;
        const QString tipo = o.value(QLatin1String("run_type")).toString(QStringLiteral("iteration"));
        if (tipo == QLatin1String("aggregate")) {
            if (o.value(QLatin1String("aggregate_name")).toString() == QLatin1String("median")) m.agregado = o;
            continue;
        }
        if (tipo != QLatin1String("iteration")) continue;
        if (o.value(QLatin1String("error_occurred")).toBool()) return std::nullopt;
        m.vueltas.push_back(o);
    }
    if (m.vueltas.empty() && !m.agregado) return std::nullopt;
    return m;
}

inline QString tiempo(double ns) {
    if (ns >= 1e6) return QString::number(ns / 1e6, 'f', 2) + QStringLiteral(" ms");
    if (ns >= 1e3) return QString::number(ns / 1e3, 'f', 1) + QStringLiteral(" µs");
    return QString::number(ns, 'f', 0) + QStringLiteral(" ns");
}

struct Fila {
    QString que;
    QString medida = {};  // the figure, with its ratio to the other measure's where there is one
    QString objetivo = {};
    QString frente = {};      // the figure of the measure this row's figure is against (its floor or a reference)
    bool medido = false;      // every figure the row needs was measured
    bool cumple = false;      // measured and within its target
    bool referencia = false;  // no target: only what the figure is against
};

// A figure against another measure of the same run, by time (or, with `contador`, by that counter): the row shows
// both and their ratio, and is measured when both are; a figure without the other is shown, but says nothing.
// Gives both figures when both were measured.
inline std::optional<std::pair<double, double>> comparar(Fila& f, const QJsonArray& todas, const QString& nombre,
                                                         const QString& nombreOtro, const QString& contador) {
    const auto m = buscar(todas, nombre), o = buscar(todas, nombreOtro);
    const auto texto = [&](double v) {
        return contador.isEmpty() ? tiempo(v) : QStringLiteral("%1 kB").arg(v, 0, 'f', 0);
    };
    if (m) f.medida = texto(m->valor(contador));
    if (o) f.frente = texto(o->valor(contador));
    if (!m || !o) return std::nullopt;
    const double a = m->valor(contador), b = o->valor(contador);
    if (b <= 0) return std::nullopt;
    f.medida += QStringLiteral(" (%1 x)").arg(a / b, 0, 'f', 2);
    f.medido = true;
    return std::pair{a, b};
}

// A figure against a floor: at most `veces` times the floor's time (or, with `contador`, its counter).
inline Fila razon(const QJsonArray& todas, const QString& que, const QString& nombre, const QString& nombreSuelo,
                  double veces, const QString& contador = {}) {
    Fila f{.que = que, .objetivo = QStringLiteral("≤ %1 x %2").arg(veces).arg(nombreSuelo)};
    if (const auto ab = comparar(f, todas, nombre, nombreSuelo, contador)) f.cumple = ab->first <= veces * ab->second;
    return f;
}

// The same figure against a reference measure, with no target.
inline Fila referencia(const QJsonArray& todas, const QString& que, const QString& nombre,
                       const QString& nombreReferencia, const QString& contador = {}) {
    Fila f{.que = que, .objetivo = QStringLiteral("referencia: x %1").arg(nombreReferencia), .referencia = true};
    comparar(f, todas, nombre, nombreReferencia, contador);
    return f;
}

inline Fila tope(const QJsonArray& todas, const QString& que, const QString& nombre, double topeNs) {
    Fila f{.que = que, .objetivo = QStringLiteral("≤ %1").arg(tiempo(topeNs)), .frente = QStringLiteral("—")};
    if (const auto m = buscar(todas, nombre)) {
        f.medida = tiempo(m->tiempoNs());
        f.medido = true;
        f.cumple = m->tiempoNs() <= topeNs;
    }
    return f;
}

// Every user counter whose name starts with `prefijo` must be 0, in every repetition: a count of things made is
// not a timing, and one repetition that made something is a fault however many made nothing. A counter that is
// not 0 is shown with its largest value.
inline Fila ceros(const QJsonArray& todas, const QString& que, const QString& nombre, const QString& prefijo) {
    Fila f{.que = que, .objetivo = QStringLiteral("contadores %1* a 0").arg(prefijo), .frente = QStringLiteral("—")};
    const auto m = buscar(todas, nombre);
    if (!m) return f;
    const std::vector<QJsonObject> entradas = m->vueltas.empty() ? std::vector{*m->agregado} : m->vueltas;
    QMap<QString, double> mayores;  // by name, sorted
    for (const QJsonObject& o : entradas)
        for (auto it = o.begin(); it != o.end(); ++it)
            if (it.key().startsWith(prefijo))
                mayores[it.key()] = std::max(mayores.value(it.key()), it.value().toDouble());
    if (mayores.isEmpty()) return f;  // without its counters the row says nothing
    QStringList distintos;
    for (auto it = mayores.begin(); it != mayores.end(); ++it)
        if (it.value() != 0) distintos << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    f.medida =
        tiempo(m->tiempoNs()) + (distintos.isEmpty() ? QStringLiteral(", contadores a 0")
                                                     : QStringLiteral(", ") + distintos.join(QLatin1String(", ")));
    f.medido = true;
    f.cumple = distintos.isEmpty();
    return f;
}

}  // namespace objetivos
