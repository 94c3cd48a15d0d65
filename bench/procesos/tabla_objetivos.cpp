// Reads the JSON output of one run of tarvelin_bench and prints, for each row of the speed targets, its figure,
// its target and the floor measured in the same run, and whether it misses. A benchmark repeated in the run counts
// by the median of its repetitions (tabla_objetivos.h). A row whose benchmark did not run is printed as "sin
// medir"; a reference row shows a figure against another measure and has no target. The exit code is 0 either
// way: speed is reported, not judged, by CI.
#include "tabla_objetivos.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <vector>

using namespace objetivos;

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
    const std::optional<QJsonArray> leidas = leerResultados(archivo.readAll());
    if (!leidas) {
        std::fprintf(stderr, "%s no es una salida JSON de tarvelin_bench\n", argv[1]);
        return 2;
    }
    const QJsonArray& todas = *leidas;

    const std::vector<Fila> filas = {
        tope(todas, QStringLiteral("Arranque en el proceso hasta la ventana principal"),
             QStringLiteral("BM_ArranqueHastaVentanaPrincipal"), 30e6),
        // The floor is a window with a menu bar and labelled controls: like the program, it pays for its first text.
        razon(todas, QStringLiteral("Proceso entero hasta la ventana principal visible"),
              QStringLiteral("BM_ProcesoHastaVentanaPrincipal"), QStringLiteral("BM_ProcesoVentanaConControles"), 2.0),
        razon(todas, QStringLiteral("Memoria residente tras arrancar"),
              QStringLiteral("BM_ProcesoHastaVentanaPrincipal"), QStringLiteral("BM_ProcesoVentanaConControles"), 1.4,
              QStringLiteral("memoria_kB")),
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
        const QString resultado = !f.medido      ? QStringLiteral("sin medir")
                                  : f.referencia ? QStringLiteral("sin objetivo")
                                  : f.cumple     ? QStringLiteral("cumple")
                                                 : QStringLiteral("NO CUMPLE");
        if (!f.medido)
            sinMedir << f.que;
        else if (!f.referencia && !f.cumple)
            fallan << f.que;
        // Padding by characters, not bytes: the texts have accents.
        std::printf("%s | %s | %s | %s | %s\n", f.que.leftJustified(52).toUtf8().constData(),
                    f.medida.leftJustified(34).toUtf8().constData(), f.objetivo.leftJustified(40).toUtf8().constData(),
                    f.frente.leftJustified(16).toUtf8().constData(), resultado.toUtf8().constData());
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
