#pragma once
// The rows of the speed targets table (tarvelin_bench_tabla), read from the JSON output of one run of
// tarvelin_bench: a figure against its floor measured in the same run, a figure against a reference, a time
// against a fixed limit, counters that must stay at 0.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace objetivos {

struct Medida {
    double tiempoNs = 0;
    QJsonObject datos;  // the whole entry, with its user counters
};

inline double aNanosegundos(double t, const QString& unidad) {
    if (unidad == QLatin1String("us")) return t * 1e3;
    if (unidad == QLatin1String("ms")) return t * 1e6;
    if (unidad == QLatin1String("s")) return t * 1e9;
    return t;
}

// The benchmark's entry by its name without the "/manual_time"-like suffixes.
inline std::optional<Medida> buscar(const QJsonArray& todas, const QString& nombre) {
    for (const auto& v : todas) {
        const QJsonObject o = v.toObject();
        if (o.value(QLatin1String("run_type")).toString(QStringLiteral("iteration")) != QLatin1String("iteration"))
            continue;
        if (o.value(QLatin1String("name")).toString().section(QLatin1Char('/'), 0, 0) != nombre) continue;
        if (o.contains(QLatin1String("error_occurred")) && o.value(QLatin1String("error_occurred")).toBool())
            return std::nullopt;
        return Medida{aNanosegundos(o.value(QLatin1String("real_time")).toDouble(),
                                    o.value(QLatin1String("time_unit")).toString()),
                      o};
    }
    return std::nullopt;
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
    const auto figura = [&](const Medida& x) {
        return contador.isEmpty() ? x.tiempoNs : x.datos.value(contador).toDouble();
    };
    const auto texto = [&](double v) {
        return contador.isEmpty() ? tiempo(v) : QStringLiteral("%1 kB").arg(v, 0, 'f', 0);
    };
    if (m) f.medida = texto(figura(*m));
    if (o) f.frente = texto(figura(*o));
    if (!m || !o) return std::nullopt;
    const double a = figura(*m), b = figura(*o);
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
        f.medida = tiempo(m->tiempoNs);
        f.medido = true;
        f.cumple = m->tiempoNs <= topeNs;
    }
    return f;
}

// Every user counter whose name starts with `prefijo` must be 0.
inline Fila ceros(const QJsonArray& todas, const QString& que, const QString& nombre, const QString& prefijo) {
    Fila f{.que = que, .objetivo = QStringLiteral("contadores %1* a 0").arg(prefijo), .frente = QStringLiteral("—")};
    const auto m = buscar(todas, nombre);
    if (!m) return f;
    QStringList distintos;
    int vistos = 0;
    for (auto it = m->datos.begin(); it != m->datos.end(); ++it) {
        if (!it.key().startsWith(prefijo)) continue;
        ++vistos;
        if (it.value().toDouble() != 0) distintos << QStringLiteral("%1=%2").arg(it.key()).arg(it.value().toDouble());
    }
    if (vistos == 0) return f;  // without its counters the row says nothing
    f.medida = tiempo(m->tiempoNs) + (distintos.isEmpty() ? QStringLiteral(", contadores a 0")
                                                          : QStringLiteral(", ") + distintos.join(QLatin1String(", ")));
    f.medido = true;
    f.cumple = distintos.isEmpty();
    return f;
}

}  // namespace objetivos
