// The real program: while a copy runs, whatever became of its program file, a second one ends at once with exit
// code 0 and leaves it running; the lock a dead copy left keeps none out.
#include "support/otra_copia.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QProcessEnvironment entorno(const QString& carpeta) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("XDG_RUNTIME_DIR", carpeta);
    e.insert("QT_QPA_PLATFORM", "offscreen");
    return e;
}

// The program's path comes in TARVELIN_EXE, which CTest sets; run by hand, the file the build writes at the top of
// the build folder names it.
QString programa() {
    QString exe = qEnvironmentVariable("TARVELIN_EXE");
    if (exe.isEmpty()) {
        QFile ruta(QDir(QCoreApplication::applicationDirPath()).filePath("../ruta_tarvelin"));
        if (ruta.open(QIODevice::ReadOnly)) exe = QString::fromUtf8(ruta.readAll()).trimmed();
    }
    return exe;
}

// A second start while `primera` runs: it ends at once with code 0, printing nothing, and `primera` runs on.
void comprobarQueOtraAcaba(const QString& exe, const QString& carpeta, QProcess& primera) {
    QProcess segunda;
    segunda.setProcessEnvironment(entorno(carpeta));
    segunda.start(exe, {});
    ASSERT_TRUE(segunda.waitForFinished(10000)) << "the second copy runs too";
    EXPECT_EQ(segunda.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(segunda.exitCode(), 0);
    EXPECT_TRUE(segunda.readAllStandardOutput().isEmpty());
    QThread::msleep(100);
    EXPECT_EQ(primera.state(), QProcess::Running) << "the first one is not affected";
}

// The built program, a runtime folder only this user can enter, and the copies a test starts there, killed at its
// end.
class ProgramaProceso : public ::testing::Test {
protected:
    void SetUp() override {
        exe = programa();
        if (!QFileInfo(exe).isExecutable()) GTEST_SKIP() << "the program is not built: " << exe.toStdString();
        ASSERT_TRUE(carpeta.isValid());
        QFile::setPermissions(carpeta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        cerrojo = QDir(carpeta.path()).filePath("tarvelin.lock");
    }

    // Starts `programa` (the built one when empty) as `copia`, and waits until it holds the lock, its start-up run:
    // the lock file's first line is then its process number.
    ::testing::AssertionResult arrancar(QProcess& copia, const QString& programa = {}) {
        copia.setProcessEnvironment(entorno(carpeta.path()));
        copia.start(programa.isEmpty() ? exe : programa, {});
        if (!copia.waitForStarted(10000)) return ::testing::AssertionFailure() << "it did not start";
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000 && copia.state() == QProcess::Running) {
            if (prueba::dueñoDelCerrojo(cerrojo) == copia.processId()) return ::testing::AssertionSuccess();
            QThread::msleep(10);
        }
        return ::testing::AssertionFailure()
               << "it never held the lock: " << copia.readAllStandardError().toStdString();
    }

    static void matar(QProcess& copia) {
        copia.kill();
        copia.waitForFinished(5000);
    }

    QString exe;
    QTemporaryDir carpeta;
    QString cerrojo;
};

}  // namespace

TEST_F(ProgramaProceso, UnaSegundaCopiaAcabaEnSeguidaConCodigo0YLaPrimeraSigue) {
    QProcess primera;
    ASSERT_TRUE(arrancar(primera));
    comprobarQueOtraAcaba(exe, carpeta.path(), primera);
    EXPECT_TRUE(QFileInfo::exists(cerrojo));
    matar(primera);
}

// A copy whose program file was renamed while it runs (a new build copied over it with a backup, say) still keeps a
// second start out.
TEST_F(ProgramaProceso, UnaCopiaCuyoProgramaSeRenombroSigueImpidiendoOtra) {
    QTemporaryDir programas;
    ASSERT_TRUE(programas.isValid());
    // A second name for the program, made in no time where both are on one disk.
    const QString copia = programas.filePath("tarvelin");
    if (::link(QFile::encodeName(exe).constData(), QFile::encodeName(copia).constData()) != 0) {
        ASSERT_TRUE(QFile::copy(exe, copia));
    }
    QProcess primera;
    ASSERT_TRUE(arrancar(primera, copia));
    ASSERT_TRUE(QFile::rename(copia, copia + ".~1~"));
    comprobarQueOtraAcaba(exe, carpeta.path(), primera);
    matar(primera);
}

// The lock file a copy left when it was killed, or an empty one, keeps no start out: the new copy runs and holds it.
TEST_F(ProgramaProceso, ElCerrojoQueDejoUnaCopiaMuertaNoImpideArrancar) {
    {
        QFile vacio(cerrojo);
        ASSERT_TRUE(vacio.open(QIODevice::WriteOnly));
    }
    for (const char* antes : {"un cerrojo vacío", "el cerrojo de una copia que se mató"}) {
        SCOPED_TRACE(antes);
        QProcess copia;
        EXPECT_TRUE(arrancar(copia));
        EXPECT_EQ(copia.state(), QProcess::Running);
        matar(copia);
    }
}
