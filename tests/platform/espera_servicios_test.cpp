// The busy wait on the tick count, the one-copy lock, the web address and the screen.
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "platform/widgets/espera.h"
#include "support/qt_printers.h"
#include "support/ventanas_entorno.h"
#include "ventana_prueba.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace plataforma;
using prueba::VentanaPrueba;

namespace {

class Espera : public ::testing::Test {
protected:
    void SetUp() override {
        fijarReloj(reloj);
        // Each test moves the clock with a step of its own: a wait before the test has set one could never end,
        // so it fails the test and ends at once.
        fijarPasoEspera([this] {
            ADD_FAILURE() << "a wait on the manual clock before the test set a step that moves it";
            reloj->avanzar(int64_t{1} << 40);
        });
    }
    void TearDown() override {
        fijarPasoEspera(nullptr);
        fijarReloj(nullptr);
        Ventana::reiniciarCierre();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::shared_ptr<RelojManual> reloj = std::make_shared<RelojManual>();
};

TEST_F(Espera, DuraLoQueDiceElRelojYSirveEventosMientras) {
    int servidos = 0;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] { ++servidos; });
    t.start(0);
    fijarPasoEspera([&] { reloj->avanzar(7); });
    EXPECT_TRUE(EsperaTicks(100));
    EXPECT_EQ(reloj->ticks(), 105);  // the first turn at or past 100 ms
    EXPECT_GT(servidos, 0);
}

TEST_F(Espera, LasEsperasSeAnidan) {
    // A wait of 100 ms serves a tick whose handler waits 30 ms; the outer wait then finishes its own time.
    VentanaPrueba v;
    std::vector<std::pair<QString, int64_t>> orden;
    v.alTick = [&] {
        orden.emplace_back("interior empieza", reloj->ticks());
        EXPECT_TRUE(EsperaTicks(30, &v));
        orden.emplace_back("interior acaba", reloj->ticks());
    };
    v.Timer1.get();
    fijarPasoEspera([&] {
        reloj->avanzar(10);
        if (reloj->ticks() == 20) v.Timer1->disparar();
    });
    EXPECT_TRUE(EsperaTicks(100, &v));
    orden.emplace_back("exterior acaba", reloj->ticks());
    const std::vector<std::pair<QString, int64_t>> esperado{
        {"interior empieza", 20}, {"interior acaba", 50}, {"exterior acaba", 100}};
    EXPECT_EQ(orden, esperado);
}

TEST_F(Espera, AcabaAntesSiSuVentanaSeDescargaOSiEmpiezaElCierre) {
    VentanaPrueba v;
    v.cargar();
    fijarPasoEspera([&] {
        reloj->avanzar(10);
        if (reloj->ticks() == 30) v.descargar();
    });
    EXPECT_FALSE(EsperaTicks(1000, &v));
    EXPECT_EQ(reloj->ticks(), 30);

    // Unloaded and loaded again during the wait: it is another load, so the wait still ends.
    v.cargar();
    fijarPasoEspera([&] {
        reloj->avanzar(10);
        if (reloj->ticks() == 60) {
            v.descargar();
            v.cargar();
        }
    });
    EXPECT_FALSE(EsperaTicks(1000, &v));
    EXPECT_EQ(reloj->ticks(), 60);

    fijarPasoEspera([&] {
        reloj->avanzar(10);
        if (reloj->ticks() == 100) Ventana::empezarCierre();
    });
    EXPECT_FALSE(EsperaTicks(1000));
    EXPECT_EQ(reloj->ticks(), 100);
    EXPECT_FALSE(EsperaTicks(1000)) << "no wait starts once the program is closing";
    EXPECT_EQ(reloj->ticks(), 100);
}

TEST(EsperaReal, ConElRelojDelSistemaEsperaDeVerdad) {
    QElapsedTimer cronometro;
    cronometro.start();
    EXPECT_TRUE(EsperaTicks(40));
    EXPECT_GE(cronometro.elapsed(), 39);
}

// ---- One running copy ------------------------------------------------------------------------------------------

// The helper half of the two-process test: run by the test below in a child process.
TEST(CopiaUnicaAyudante, IntentaTomarElCerrojo) {
    const QString carpeta = qEnvironmentVariable("TARVELIN_PRUEBA_CERROJO");
    if (carpeta.isEmpty()) GTEST_SKIP() << "only run as the child of CopiaUnica.OtroProcesoNoPuedeTomarlo";
    CopiaUnica c(QStringLiteral("prueba.lock"), carpeta);
    std::printf(c.adquirir() ? "ADQUIRIDO\n" : "RECHAZADO\n");
    std::fflush(stdout);
}

QString intentarEnOtroProceso(const QString& carpeta) {
    QProcess p;
    auto entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("TARVELIN_PRUEBA_CERROJO"), carpeta);
    // This program may run as one shard of several: the helper test must run whatever shard that was.
    entorno.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    entorno.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    p.setProcessEnvironment(entorno);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=CopiaUnicaAyudante.IntentaTomarElCerrojo")});
    if (!p.waitForFinished(30000)) return QStringLiteral("sin terminar");
    const QString salida = QString::fromLocal8Bit(p.readAllStandardOutput());
    if (salida.contains(QLatin1String("ADQUIRIDO"))) return QStringLiteral("ADQUIRIDO");
    if (salida.contains(QLatin1String("RECHAZADO"))) return QStringLiteral("RECHAZADO");
    return salida;
}

TEST(CopiaUnica, OtroProcesoNoPuedeTomarloMientrasSeTiene) {
    QTemporaryDir dir;
    {
        CopiaUnica mia(QStringLiteral("prueba.lock"), dir.path());
        ASSERT_TRUE(mia.adquirir());
        EXPECT_TRUE(mia.adquirir()) << "asking again keeps it";
        EXPECT_EQ(intentarEnOtroProceso(dir.path()), "RECHAZADO");
        CopiaUnica otra(QStringLiteral("prueba.lock"), dir.path());
        EXPECT_FALSE(otra.adquirir()) << "a second holder in the same process is refused too";
    }
    // Released at the end of the first copy: the next one takes it.
    EXPECT_EQ(intentarEnOtroProceso(dir.path()), "ADQUIRIDO");
}

TEST(CopiaUnica, ElCerrojoVaALaCarpetaPrivadaDelUsuario) {
    CopiaUnica c;
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    ASSERT_FALSE(carpeta.isEmpty());
    EXPECT_TRUE(c.ruta().startsWith(carpeta));
    EXPECT_FALSE(c.ruta().startsWith(QStringLiteral("/tmp/tarvelin")));
}

// ---- Web address and screen --------------------------------------------------------------------------------------

TEST(Servicios, SoloSeAbrenDireccionesHttpYHttps) {
    for (const char* d : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "mailto:a@b.c",
                          "/usr/bin/xterm", "", "http://", "smb://servidor/carpeta"})
        EXPECT_FALSE(abrirDireccionWeb(QString::fromUtf8(d))) << d;
}

TEST(Servicios, TamañoDePantalla) {
    EXPECT_GT(anchoPantalla(), 0);
    EXPECT_GT(altoPantalla(), 0);
}

TEST(RelojDePrueba, LasEsperasAvanzanElRelojYLasCitasSeCumplen) {
    prueba::RelojDePrueba reloj(25);
    VentanaPrueba v;
    v.cargar();
    reloj.alLlegarA(100, [&] { v.descargar(); });
    EXPECT_TRUE(EsperaTicks(50, &v));
    EXPECT_EQ(reloj.ticks(), 50);
    EXPECT_FALSE(EsperaTicks(1000, &v));
    EXPECT_EQ(reloj.ticks(), 100);
}

}  // namespace
