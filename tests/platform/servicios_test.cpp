// The one-copy lock, the web address and the screen.
#include "platform/servicios.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "support/limite_archivo.h"
#include "support/utiles_prueba.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

using namespace plataforma;

namespace {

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
    auto entorno = prueba::entornoDeUnaPruebaSola();
    entorno.insert(QStringLiteral("TARVELIN_PRUEBA_CERROJO"), carpeta);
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
        EXPECT_TRUE(otra.enUsoPorOtraCopia());
        EXPECT_FALSE(mia.enUsoPorOtraCopia());
    }
    // Released at the end of the first copy: the next one takes it.
    EXPECT_EQ(intentarEnOtroProceso(dir.path()), "ADQUIRIDO");
}

// A lock that cannot be written is not taken, and says it is no other copy's: the program then runs unguarded.
TEST(CopiaUnica, UnCerrojoQueNoSePuedeEscribirNoEsDeOtraCopia) {
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("un archivo"));
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    CopiaUnica bajoUnArchivo(QStringLiteral("prueba.lock"), archivo + QStringLiteral("/cerrojos"));
    EXPECT_FALSE(bajoUnArchivo.adquirir());
    EXPECT_FALSE(bajoUnArchivo.adquirida());
    EXPECT_FALSE(bajoUnArchivo.enUsoPorOtraCopia());
}

// The lock of a copy that died is taken over; in a full folder it cannot be (that takes a few bytes written
// beside it), and then it is not another copy's either. A copy that died is one whose process is gone, or whose
// number another program has now. A lock whose process runs the program it names is another copy's. Here a
// file-size limit stands for the full folder.
TEST(CopiaUnica, ElCerrojoDeUnaCopiaMuertaNoEsDeOtraCopia) {
    const prueba::OtroProgramaEnMarcha otroPrograma;
    ASSERT_GT(otroPrograma.pid(), 0) << "sleep did not start";
    struct Caso {
        const char* nombre;
        qint64 pid;
        QByteArray programa;
        bool lleno;
        bool adquirida, otraCopia;
    } casos[] = {
        {"una copia que murió", prueba::pidDeUnProcesoTerminado(), "tarvelin", false, true, false},
        {"una copia que murió, en una carpeta llena", prueba::pidDeUnProcesoTerminado(), "tarvelin", true, false,
         false},
        {"su número lo tiene otro programa", otroPrograma.pid(), "tarvelin", false, true, false},
        {"su número lo tiene otro programa, en una carpeta llena", otroPrograma.pid(), "tarvelin", true, false, false},
        // This test program, named in the lock as the program of its number: a copy that runs.
        {"una copia en marcha, en una carpeta llena", qint64(::getpid()), prueba::programaDeEstaPrueba(), true, false,
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QTemporaryDir dir;
        {
            QFile f(dir.filePath(QStringLiteral("prueba.lock")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(prueba::contenidoDeCerrojo(c.pid, c.programa));
        }
        CopiaUnica copia(QStringLiteral("prueba.lock"), dir.path());
        {
            std::optional<prueba::LimiteDeArchivo> limite;
            if (c.lleno) {
                limite.emplace(4);
                ASSERT_TRUE(limite->activo());
            }
            EXPECT_EQ(copia.adquirir(), c.adquirida);
        }
        EXPECT_EQ(copia.adquirida(), c.adquirida);
        EXPECT_EQ(copia.enUsoPorOtraCopia(), c.otraCopia);
    }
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

}  // namespace
