// The README's run command, as a newcomer types it: scripts/run builds the program and starts it, and on a
// machine without a display it prints a command that starts it under a virtual one.
//
// scripts/run configures and builds in the folder it is given. These tests give it the very build folder they
// were built in, configured the same way (Ninja, RelWithDebInfo): the test command has built everything before
// running the tests, so the script's build finds nothing to do and relinks nothing other tests are running.
#include "support/otra_copia.h"
#include "support/vigilante.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <sys/types.h>

namespace {

struct Construccion {
    QString carpeta;  // the build folder
    QString fuentes;  // the source folder it was configured from
};

// The build folder this test program was built in (the first folder above it holding a CMake cache), when it
// was configured as scripts/run configures.
std::optional<Construccion> construccion(QString& motivo) {
    QDir d(QCoreApplication::applicationDirPath());
    do {
        QFile cache(d.filePath(QStringLiteral("CMakeCache.txt")));
        if (!cache.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        Construccion c{d.absolutePath(), {}};
        QString generador, tipo;
        while (!cache.atEnd()) {
            const QString linea = QString::fromUtf8(cache.readLine()).trimmed();
            const auto valor = [&linea] { return linea.section(QLatin1Char('='), 1); };
            if (linea.startsWith(QLatin1String("CMAKE_HOME_DIRECTORY:"))) c.fuentes = valor();
            if (linea.startsWith(QLatin1String("CMAKE_GENERATOR:"))) generador = valor();
            if (linea.startsWith(QLatin1String("CMAKE_BUILD_TYPE:"))) tipo = valor();
        }
        if (generador != QLatin1String("Ninja") || tipo != QLatin1String("RelWithDebInfo")) {
            motivo = QStringLiteral("the build folder is not configured as scripts/run configures it");
            return std::nullopt;
        }
        if (!QFileInfo(QDir(c.fuentes).filePath(QStringLiteral("scripts/run"))).isExecutable()) {
            motivo = QStringLiteral("no scripts/run in ") + c.fuentes;
            return std::nullopt;
        }
        return c;
    } while (d.cdUp());
    motivo = QStringLiteral("no build folder above the test program");
    return std::nullopt;
}

// The program as the build made it: CTest names it; by hand, the build folder's note says where it is.
QString programaConstruido(const Construccion& c) {
    QString exe = qEnvironmentVariable("TARVELIN_EXE");
    if (exe.isEmpty()) {
        QFile nota(QDir(c.carpeta).filePath(QStringLiteral("ruta_tarvelin")));
        if (nota.open(QIODevice::ReadOnly)) exe = QString::fromUtf8(nota.readAll()).trimmed();
    }
    return QFileInfo(exe).canonicalFilePath();
}

// A folder only this user can enter, for the program's lock against a second copy.
void soloDelUsuario(const QTemporaryDir& carpeta) {
    QFile::setPermissions(carpeta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString rutaCerrojo(const QTemporaryDir& carpeta) {
    return QDir(carpeta.path()).filePath(QStringLiteral("tarvelin.lock"));
}

QString ejecutableDelProceso(qint64 pid) {
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath();
}

// Waits until the program has taken its lock (its start-up has run), as long as the starter runs.
bool esperaCerrojo(const QString& ruta, QProcess& arrancador, int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (prueba::dueñoDelCerrojo(ruta) > 0) return true;
        // Also what keeps the process's state and output up to date.
        if (arrancador.waitForFinished(20) || arrancador.state() != QProcess::Running)
            return prueba::dueñoDelCerrojo(ruta) > 0;
    }
    return false;
}

// Ends the program started by a test, by its process id, however the test ends.
struct Terminador {
    qint64 pid = 0;
    ~Terminador() {
        if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
};

class ScriptsRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The script configures and builds, and may wait for the other test's turn: far longer than a usual test.
        prueba::ampliarLimiteDePrueba(std::chrono::minutes(4));
        QString motivo;
        auto c = construccion(motivo);
        if (!c) GTEST_SKIP() << motivo.toStdString();
        c_ = *c;
        exe_ = programaConstruido(c_);
        if (exe_.isEmpty()) GTEST_SKIP() << "the program is not built";
        ASSERT_TRUE(runtime_.isValid());
        soloDelUsuario(runtime_);
        // The two tests may run side by side in separate test processes: one configure of the folder at a time.
        turno_ = std::make_unique<QLockFile>(QDir(c_.carpeta).filePath(QStringLiteral("prueba_scripts_run.lock")));
        turno_->setStaleLockTime(0);
        ASSERT_TRUE(turno_->tryLock(300000));
    }
    void TearDown() override {
        if (turno_) turno_->unlock();
    }

    // The environment of a user's shell with the install step satisfied, the lock in the test's own folder and
    // the script's build folder the one this test was built in.
    QProcessEnvironment entorno() const {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        e.insert(QStringLiteral("BUILD_DIR"), c_.carpeta);
        return e;
    }

    // scripts/run as the README shows it: from the project's folder.
    void arrancarScript(QProcess& p, const QProcessEnvironment& e) const {
        p.setProcessEnvironment(e);
        p.setWorkingDirectory(c_.fuentes);
        p.start(QStringLiteral("scripts/run"), {});
    }

    static std::string salida(QProcess& p) {
        return (p.readAllStandardOutput() + p.readAllStandardError()).toStdString();
    }

    Construccion c_;
    QString exe_;
    QTemporaryDir runtime_;
    std::unique_ptr<QLockFile> turno_;
};

}  // namespace

TEST_F(ScriptsRun, ArrancaElProgramaQueAcabaDeConstruirYMuestraSuVentana) {
    QProcessEnvironment e = entorno();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess script;
    arrancarScript(script, e);
    ASSERT_TRUE(script.waitForStarted(10000));
    Terminador fin{script.processId()};

    // The main window's load takes the lock against a second copy, just before the window shows.
    const QString cerrojo = rutaCerrojo(runtime_);
    ASSERT_TRUE(esperaCerrojo(cerrojo, script, 120000)) << "the program never started: " << salida(script);
    // The script has become the program: the process it started is the one holding the lock.
    EXPECT_EQ(prueba::dueñoDelCerrojo(cerrojo), script.processId());
    EXPECT_EQ(ejecutableDelProceso(script.processId()), exe_);

    // Still running a while later, showing its window; a second copy ends at once as it finds this one running.
    EXPECT_FALSE(script.waitForFinished(2000)) << salida(script);
    QProcess segunda;
    segunda.setProcessEnvironment(e);
    segunda.start(exe_, {});
    ASSERT_TRUE(segunda.waitForFinished(20000));
    EXPECT_EQ(segunda.exitCode(), 0);
    EXPECT_EQ(script.state(), QProcess::Running);

    script.terminate();
    EXPECT_TRUE(script.waitForFinished(10000));
    fin.pid = 0;
}

TEST_F(ScriptsRun, SinPantallaDaUnaOrdenQueArrancaElProgramaDesdeCualquierCarpeta) {
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed";
    QProcessEnvironment e = entorno();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) e.remove(QString::fromLatin1(v));
    QProcess script;
    arrancarScript(script, e);
    ASSERT_TRUE(script.waitForFinished(120000));
    const QString texto = QString::fromUtf8(script.readAllStandardOutput());
    EXPECT_EQ(script.exitCode(), 1) << texto.toStdString();
    QString orden;
    for (const QString& linea : texto.split(QLatin1Char('\n')))
        if (linea.trimmed().startsWith(QLatin1String("xvfb-run "))) orden = linea.trimmed();
    ASSERT_FALSE(orden.isEmpty()) << texto.toStdString() << script.readAllStandardError().toStdString();

    // Pasted into a shell somewhere else.
    QTemporaryDir otraCarpeta;
    ASSERT_TRUE(otraCarpeta.isValid());
    QProcess pegada;
    pegada.setProcessEnvironment(e);
    pegada.setWorkingDirectory(otraCarpeta.path());
    pegada.start(QStringLiteral("bash"), {QStringLiteral("-c"), orden});
    ASSERT_TRUE(pegada.waitForStarted(10000));
    const QString cerrojo = rutaCerrojo(runtime_);
    const bool arrancado = esperaCerrojo(cerrojo, pegada, 60000);
    Terminador fin{prueba::dueñoDelCerrojo(cerrojo)};
    ASSERT_TRUE(arrancado) << orden.toStdString() << ": " << salida(pegada);
    EXPECT_EQ(ejecutableDelProceso(fin.pid), exe_) << orden.toStdString();

    // The program ends by its id; the virtual display goes with it.
    ::kill(static_cast<pid_t>(fin.pid), SIGTERM);
    fin.pid = 0;
    EXPECT_TRUE(pegada.waitForFinished(20000));
}
