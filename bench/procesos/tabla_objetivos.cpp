// Reads the JSON output of one run of tarvelin_bench and prints, for each row of the speed targets, its figure,
// its target and the floor measured in the same run, and whether it misses. A row whose benchmark did not run
// is printed as "sin medir"; a reference row shows a figure against another measure and has no target. The exit
// code is 0 either way: speed is reported, not judged, by CI.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

struct Medida {
    double tiempoNs = 0;
    QJsonObject datos;  // the whole entry, with its user counters
};

double aNanosegundos(double t, const QString& unidad) {
    if (unidad == QLatin1String("us")) return t * 1e3;
    if (unidad == QLatin1String("ms")) return t * 1e6;
    if (unidad == QLatin1String("s")) return t * 1e9;
    return t;
}

// The benchmark's entry by its name without the "/manual_time"-like suffixes.
std::optional<Medida> buscar(const QJsonArray& todas, const QString& nombre) {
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

QString tiempo(double ns) {
    if (ns >= 1e6) return QString::number(ns / 1e6, 'f', 2) + QStringLiteral(" ms");
    if (ns >= 1e3) return QString::number(ns / 1e3, 'f', 1) + QStringLiteral(" µs");
    return QString::number(ns, 'f', 0) + QStringLiteral(" ns");
}

struct Fila {
    QString que, medida, objetivo, suelo;
    std::optional<bool> cumple;  // none: not measured
    bool referencia = false;     // no target: only what the figure is against
};

// A figure against a floor: at most `veces` times the floor's time (or, with `contador`, its counter).
Fila razon(const QJsonArray& todas, const QString& que, const QString& nombre, const QString& nombreSuelo,
           double veces, const QString& contador = {}) {
    Fila f{que, {}, QStringLiteral("≤ %1 x %2").arg(veces).arg(nombreSuelo), {}, std::nullopt};
    const auto m = buscar(todas, nombre), s = buscar(todas, nombreSuelo);
    const auto figura = [&](const Medida& x) {
        return contador.isEmpty() ? x.tiempoNs : x.datos.value(contador).toDouble();
    };
    const auto texto = [&](double v) { return contador.isEmpty() ? tiempo(v) : QStringLiteral("%1 kB").arg(v, 0, 'f', 0); };
    // A figure without its floor is shown, but says nothing about the target.
    if (m) f.medida = texto(figura(*m));
    if (s) f.suelo = texto(figura(*s));
    if (!m || !s) return f;
    const double a = figura(*m), b = figura(*s);
    if (b <= 0) return f;
    f.medida += QStringLiteral(" (%1 x)").arg(a / b, 0, 'f', 2);
    f.cumple = a <= veces * b;
    return f;
}

// The same figure against a reference measure, with no target.
Fila referencia(const QJsonArray& todas, const QString& que, const QString& nombre, const QString& nombreReferencia,
                const QString& contador = {}) {
    Fila f = razon(todas, que, nombre, nombreReferencia, 1, contador);
    f.objetivo = QStringLiteral("referencia: x %1").arg(nombreReferencia);
    f.referencia = true;
    return f;
}

Fila tope(const QJsonArray& todas, const QString& que, const QString& nombre, double topeNs) {
    Fila f{que, {}, QStringLiteral("≤ %1").arg(tiempo(topeNs)), QStringLiteral("—"), std::nullopt};
    if (const auto m = buscar(todas, nombre)) {
        f.medida = tiempo(m->tiempoNs);
        f.cumple = m->tiempoNs <= topeNs;
    }
    return f;
}

// Every user counter whose name starts with `prefijo` must be 0.
Fila ceros(const QJsonArray& todas, const QString& que, const QString& nombre, const QString& prefijo) {
    Fila f{que, {}, QStringLiteral("contadores %1* a 0").arg(prefijo), QStringLiteral("—"), std::nullopt};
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
    f.cumple = distintos.isEmpty();
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s resultados.json\n", argv[0]);
        return 2;
    }
    QFile archivo(QString::fromLocal8Bit(argv[1]));
    if (!archivo.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no se puede leer %s\n", argv[1]);
        return 2;
    }
    const QJsonArray todas = QJsonDocument::fromJson(archivo.readAll()).object().value(QLatin1String("benchmarks")).toArray();

    const std::vector<Fila> filas = {
        tope(todas, QStringLiteral("Arranque en el proceso hasta la ventana principal"),
             QStringLiteral("BM_ArranqueHastaVentanaPrincipal"), 30e6),
        // The floor is a window with a menu bar and labelled controls: like the program, it pays for its first text.
        razon(todas, QStringLiteral("Proceso entero hasta la ventana principal visible"),
              QStringLiteral("BM_ProcesoHastaVentanaPrincipal"), QStringLiteral("BM_ProcesoVentanaConControles"), 2.0),
        razon(todas, QStringLiteral("Memoria residente tras arrancar"), QStringLiteral("BM_ProcesoHastaVentanaPrincipal"),
              QStringLiteral("BM_ProcesoVentanaConControles"), 1.4, QStringLiteral("memoria_kB")),
        referencia(todas, QStringLiteral("Proceso entero, frente a una ventana sin texto"),
                   QStringLiteral("BM_ProcesoHastaVentanaPrincipal"), QStringLiteral("BM_ProcesoVentanaDesnuda")),
        referencia(todas, QStringLiteral("Memoria residente, frente a una ventana sin texto"),
                   QStringLiteral("BM_ProcesoHastaVentanaPrincipal"), QStringLiteral("BM_ProcesoVentanaDesnuda"),
                   QStringLiteral("memoria_kB")),
        razon(todas, QStringLiteral("Carga de una colección de cuños"), QStringLiteral("BM_CargaColeccionCuños"),
              QStringLiteral("BM_DecodificaBmpDesnudo"), 1.3),
        razon(todas, QStringLiteral("Carga de una colección de cromos"), QStringLiteral("BM_CargaColeccionCromos"),
              QStringLiteral("BM_DecodificaJpegDesnudo"), 1.3),
        razon(todas, QStringLiteral("Redibujo completo del matasellos"), QStringLiteral("BM_Carga_cuño_completo"),
              QStringLiteral("BM_Solapar"), 2.5),
        razon(todas, QStringLiteral("Redibujo tras cambiar un texto"), QStringLiteral("BM_Carga_cuño_un_texto"),
              QStringLiteral("BM_Solapar"), 1.5),
        ceros(todas, QStringLiteral("Tic del simulador, baterías y una aguja en marcha"),
              QStringLiteral("BM_TickSimuladorBaterias"), QStringLiteral("hechos_")),
    };

    QStringList fallan, sinMedir;
    std::printf("%-52s | %-34s | %-40s | %-16s | %s\n", "Fila", "Medida", "Objetivo", "Frente a", "Resultado");
    std::printf("%s\n", QString(164, QLatin1Char('-')).toUtf8().constData());
    for (const Fila& f : filas) {
        const QString resultado = !f.cumple     ? QStringLiteral("sin medir")
                                  : f.referencia ? QStringLiteral("sin objetivo")
                                  : *f.cumple    ? QStringLiteral("cumple")
                                                 : QStringLiteral("NO CUMPLE");
        if (!f.cumple) sinMedir << f.que;
        else if (!f.referencia && !*f.cumple) fallan << f.que;
        // Padding by characters, not bytes: the texts have accents.
        std::printf("%s | %s | %s | %s | %s\n", f.que.leftJustified(52).toUtf8().constData(),
                    f.medida.leftJustified(34).toUtf8().constData(), f.objetivo.leftJustified(40).toUtf8().constData(),
                    f.suelo.leftJustified(16).toUtf8().constData(), resultado.toUtf8().constData());
    }
    std::printf("\n");
    if (fallan.isEmpty())
        std::printf("Todas las filas medidas cumplen su objetivo.\n");
    else
        std::printf("No cumplen (%lld): %s\n", static_cast<long long>(fallan.size()),
                    fallan.join(QLatin1String("; ")).toUtf8().constData());
    if (!sinMedir.isEmpty())
        std::printf("Sin medir (%lld): %s\n", static_cast<long long>(sinMedir.size()),
                    sinMedir.join(QLatin1String("; ")).toUtf8().constData());
    return 0;
}
