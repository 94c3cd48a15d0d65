// The watch over each test's time (support/vigilante.h), which every test program runs: a test that hangs is
// named and its program ends with a failure, long before the test runner's timeout, and no program it started
// is left running; a limit that is not a number of seconds stops the test program before any test.
#include "support/utiles_prueba.h"
#include "support/vigilante.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

using std::chrono::milliseconds;

// The helper halves of the tests below, run in a child process of this program.

// A test that never ends. With TARVELIN_PRUEBA_PROGRAMAS naming a file, it first starts programs and writes
// their process ids there: a shell and the program it runs, and a program whose shell has ended; then it hangs
// holding the lock of the standard output, as a test stuck inside a print would.
TEST(VigilanteAyudante, NoAcabaNunca) {
    if (qEnvironmentVariable("TARVELIN_PRUEBA_COLGADA").isEmpty())
        GTEST_SKIP() << "only run as the child of the Vigilante tests";
    std::printf("impreso antes de colgarse\n");  // to a pipe: kept in the stream's buffer
    const QString programas = qEnvironmentVariable("TARVELIN_PRUEBA_PROGRAMAS");
    if (!programas.isEmpty()) {
        QStringList pids;
        auto* conHijo = new QProcess;  // left running on purpose, as a hung test leaves it
        conHijo->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 600 & echo $!; wait")});
        ASSERT_TRUE(conHijo->waitForReadyRead(10000));
        pids << QString::number(conHijo->processId()) << QString::fromLatin1(conHijo->readLine()).trimmed();
        QProcess huerfano;
        huerfano.start(QStringLiteral("sh"),
                       {QStringLiteral("-c"), QStringLiteral("sleep 600 </dev/null >/dev/null 2>&1 & echo $!")});
        ASSERT_TRUE(huerfano.waitForFinished(10000));
        pids << QString::fromLatin1(huerfano.readAllStandardOutput()).trimmed();
        QFile f(programas);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pids.join(QLatin1Char('\n')).toLatin1());
        f.close();
        ::flockfile(stdout);
    }
    for (;;) std::this_thread::sleep_for(milliseconds(50));
}

// A short test that passes.
TEST(VigilanteAyudante, TardaUnPoco) {
    if (qEnvironmentVariable("TARVELIN_PRUEBA_BREVE").isEmpty())
        GTEST_SKIP() << "only run as the child of Vigilante.UnLimiteQueNoEsUnNumeroDeSegundosNoDejaEmpezarNinguna";
    std::this_thread::sleep_for(milliseconds(100));
}

// Starts this program running the helper test `ayudante`, with the given variables set.
std::unique_ptr<QProcess> lanzarAyudante(const QString& ayudante, const QList<QPair<QString, QString>>& variables) {
    auto p = std::make_unique<QProcess>();
    auto entorno = prueba::entornoDeUnaPruebaSola();
    for (const auto& [nombre, valor] : variables) entorno.insert(nombre, valor);
    p->setProcessEnvironment(entorno);
    p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=VigilanteAyudante.") + ayudante});
    return p;
}

// A process that runs (not ended, nor ended and waiting for its parent to collect it).
bool vivo(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray linea = f.readAll();
    const int cierre = linea.lastIndexOf(')');
    if (cierre < 0 || cierre + 2 >= linea.size()) return false;
    const char estado = linea[cierre + 2];
    return estado != 'Z' && estado != 'X';
}

TEST(Vigilante, UnaPruebaColgadaSeNombraYAcabaSuProgramaConFallo) {
    QElapsedTimer cronometro;
    cronometro.start();
    // In Spanish, whose decimal point is a comma, wherever that locale is installed: the limit is written the same
    // way in every locale.
    auto p = lanzarAyudante(QStringLiteral("NoAcabaNunca"), {{QStringLiteral("TARVELIN_PRUEBA_COLGADA"), "1"},
                                                             {QStringLiteral("TARVELIN_LIMITE_PRUEBA"), "0.25"},
                                                             {QStringLiteral("LC_ALL"), "es_ES.UTF-8"}});
    ASSERT_TRUE(p->waitForFinished(30000)) << "the hung test was not stopped";
    EXPECT_LT(cronometro.elapsed(), 20000);
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_NE(p->exitCode(), 0);
    const QString errores = QString::fromUtf8(p->readAllStandardError());
    const QString aviso = QStringLiteral("[  FAILED  ] VigilanteAyudante.NoAcabaNunca is still running after 0.25 s");
    EXPECT_TRUE(errores.contains(aviso)) << errores.toStdString();
    const QString salida = QString::fromUtf8(p->readAllStandardOutput());
    // What the test printed before it hung goes out.
    EXPECT_TRUE(salida.contains(QStringLiteral("impreso antes de colgarse"))) << salida.toStdString();
}

TEST(Vigilante, UnaPruebaColgadaNoDejaNingunProgramaQueEmpezoNiSeDetieneAnteElCerrojoDeLaSalida) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString fichero = carpeta.filePath(QStringLiteral("pids"));
    // The programs still running when the test ends, however it ends, are ended here.
    std::vector<qint64> pids;
    struct Limpieza {
        std::vector<qint64>& pids;
        ~Limpieza() {
            for (qint64 pid : pids)
                if (vivo(pid)) ::kill(static_cast<pid_t>(pid), SIGKILL);
        }
    } limpieza{pids};
    auto leerPids = [&] {
        QFile f(fichero);
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& l : f.readAll().split('\n'))
                if (const qint64 pid = l.toLongLong(); pid > 0) pids.push_back(pid);
    };

    // A limit that leaves the helper the time to start its programs on a loaded machine.
    auto p = lanzarAyudante(QStringLiteral("NoAcabaNunca"), {{QStringLiteral("TARVELIN_PRUEBA_COLGADA"), "1"},
                                                             {QStringLiteral("TARVELIN_PRUEBA_PROGRAMAS"), fichero},
                                                             {QStringLiteral("TARVELIN_LIMITE_PRUEBA"), "2"}});
    const bool acabado = p->waitForFinished(15000);
    if (!acabado) p.reset();  // ends the helper
    leerPids();
    ASSERT_TRUE(acabado) << "the hung test was not stopped while its thread holds the lock of the standard output";
    const QString errores = QString::fromUtf8(p->readAllStandardError());
    EXPECT_TRUE(
        errores.contains(QStringLiteral("[  FAILED  ] VigilanteAyudante.NoAcabaNunca is still running after 2 s")))
        << errores.toStdString();
    EXPECT_NE(p->exitCode(), 0);

    ASSERT_EQ(pids.size(), 3u) << "the helper did not write the ids of its programs before the limit: "
                               << errores.toStdString();
    const char* que[] = {"the shell the test started", "the program that shell started",
                         "the program whose shell had ended"};
    // Killed, a process may take a moment to go.
    QElapsedTimer t;
    t.start();
    for (size_t i = 0; i < pids.size(); ++i) {
        while (vivo(pids[i]) && t.elapsed() < 3000) QThread::msleep(10);
        EXPECT_FALSE(vivo(pids[i])) << que[i] << " (process " << pids[i] << ") still runs";
    }
}

TEST(Vigilante, ElLimiteSeLeeEnSegundos) {
    // clang-format off
    const struct {
        const char* valor;
        std::optional<milliseconds> limite;  // nothing: refused
    } casos[] = {
        {"", std::chrono::seconds(60)},   // empty is unset: the usual limit
        {"0", milliseconds(0)},           // no limit
        {"0.0", milliseconds(0)},
        {"0.5", milliseconds(500)},
        {"90", milliseconds(90000)},
        {".25", milliseconds(250)},
        {"7.", milliseconds(7000)},
        {"0.0001", milliseconds(1)},      // rounded up: still a limit
        {"1.0005", milliseconds(1001)},
        {"99999999999999999999999", milliseconds(1'000'000'000'000)},  // decades at the most
        {"abc", std::nullopt},
        {"-5", std::nullopt},
        {"1m", std::nullopt},
        {"5s", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"1e3", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,5", std::nullopt},
    };
    // clang-format on
    for (const auto& c : casos) {
        const auto limite = prueba::limiteDeTexto(c.valor);
        auto texto = [](const std::optional<milliseconds>& l) {
            return l ? std::to_string(l->count()) + " ms" : std::string("refused");
        };
        EXPECT_EQ(texto(limite), texto(c.limite)) << "TARVELIN_LIMITE_PRUEBA=\"" << c.valor << "\"";
    }
}

TEST(Vigilante, UnLimiteQueNoEsUnNumeroDeSegundosNoDejaEmpezarNinguna) {
    const struct {
        QString valor;
        bool aceptado;
    } casos[] = {{"abc", false}, {"-5", false}, {"1m", false}, {"", true}, {"0", true}, {"0.5", true}, {"90", true}};
    // Side by side: each is a start of this program.
    std::vector<std::unique_ptr<QProcess>> procesos;
    for (const auto& c : casos)
        procesos.push_back(lanzarAyudante(
            QStringLiteral("TardaUnPoco"),
            {{QStringLiteral("TARVELIN_PRUEBA_BREVE"), "1"}, {QStringLiteral("TARVELIN_LIMITE_PRUEBA"), c.valor}}));
    for (size_t i = 0; i < procesos.size(); ++i) {
        const auto& c = casos[i];
        QProcess& p = *procesos[i];
        SCOPED_TRACE("TARVELIN_LIMITE_PRUEBA=\"" + c.valor.toStdString() + "\"");
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString errores = QString::fromUtf8(p.readAllStandardError());
        const QString salida = QString::fromUtf8(p.readAllStandardOutput());
        if (c.aceptado) {
            EXPECT_EQ(p.exitCode(), 0) << errores.toStdString() << salida.toStdString();
            EXPECT_TRUE(salida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << salida.toStdString();
            EXPECT_FALSE(errores.contains(QStringLiteral("TARVELIN_LIMITE_PRUEBA"))) << errores.toStdString();
        } else {
            EXPECT_NE(p.exitCode(), 0);
            const QString aviso =
                QStringLiteral("TARVELIN_LIMITE_PRUEBA=\"%1\" is not a number of seconds").arg(c.valor);
            EXPECT_TRUE(errores.contains(aviso)) << errores.toStdString();
            EXPECT_FALSE(salida.contains(QStringLiteral("Running"))) << "no test ran:\n" << salida.toStdString();
        }
    }
}

}  // namespace
