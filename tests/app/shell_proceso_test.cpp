// The real program: while a copy runs, whatever became of its program file, a second one ends at once with exit
// code 0 and leaves it running; the lock a dead copy left keeps none out.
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

// A runtime folder only this user can enter.
void soloDelUsuario(const QTemporaryDir& carpeta) {
    QFile::setPermissions(carpeta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Waits until `copia` holds the lock, its start-up run: the lock file's first line is then its process number.
bool esperarQueLoTenga(const QString& cerrojo, QProcess& copia) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000 && copia.state() == QProcess::Running) {
        QFile f(cerrojo);
        if (f.open(QIODevice::ReadOnly) && f.readLine().trimmed().toLongLong() == copia.processId()) return true;
        QThread::msleep(10);
    }
    return false;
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

}  // namespace

TEST(ProgramaProceso, UnaSegundaCopiaAcabaEnSeguidaConCodigo0YLaPrimeraSigue) {
    const QString exe = programa();
    if (!QFileInfo(exe).isExecutable()) GTEST_SKIP() << "the program is not built: " << exe.toStdString();
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    soloDelUsuario(carpeta);
    const QString lock = QDir(carpeta.path()).filePath("tarvelin.lock");

    QProcess primera;
    primera.setProcessEnvironment(entorno(carpeta.path()));
    primera.start(exe, {});
    ASSERT_TRUE(primera.waitForStarted(10000));
    ASSERT_TRUE(esperarQueLoTenga(lock, primera)) << primera.readAllStandardError().toStdString();
    comprobarQueOtraAcaba(exe, carpeta.path(), primera);
    EXPECT_TRUE(QFileInfo::exists(lock));
    primera.kill();
    primera.waitForFinished(5000);
}

// A copy whose program file was renamed while it runs (a new build copied over it with a backup, say) still keeps a
// second start out.
TEST(ProgramaProceso, UnaCopiaCuyoProgramaSeRenombroSigueImpidiendoOtra) {
    const QString exe = programa();
    if (!QFileInfo(exe).isExecutable()) GTEST_SKIP() << "the program is not built: " << exe.toStdString();
    QTemporaryDir carpeta, programas;
    ASSERT_TRUE(carpeta.isValid() && programas.isValid());
    soloDelUsuario(carpeta);
    // A second name for the program, made in no time where both are on one disk.
    const QString copia = programas.filePath("tarvelin");
    if (::link(QFile::encodeName(exe).constData(), QFile::encodeName(copia).constData()) != 0) {
        ASSERT_TRUE(QFile::copy(exe, copia));
    }

    QProcess primera;
    primera.setProcessEnvironment(entorno(carpeta.path()));
    primera.start(copia, {});
    ASSERT_TRUE(primera.waitForStarted(10000));
    ASSERT_TRUE(esperarQueLoTenga(QDir(carpeta.path()).filePath("tarvelin.lock"), primera))
        << primera.readAllStandardError().toStdString();
    ASSERT_TRUE(QFile::rename(copia, copia + ".~1~"));
    comprobarQueOtraAcaba(exe, carpeta.path(), primera);
    primera.kill();
    primera.waitForFinished(5000);
}

// The lock file a copy left when it was killed, or an empty one, keeps no start out: the new copy runs and holds it.
TEST(ProgramaProceso, ElCerrojoQueDejoUnaCopiaMuertaNoImpideArrancar) {
    const QString exe = programa();
    if (!QFileInfo(exe).isExecutable()) GTEST_SKIP() << "the program is not built: " << exe.toStdString();
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    soloDelUsuario(carpeta);
    const QString lock = QDir(carpeta.path()).filePath("tarvelin.lock");
    {
        QFile vacio(lock);
        ASSERT_TRUE(vacio.open(QIODevice::WriteOnly));
    }
    for (const char* antes : {"un cerrojo vacío", "el cerrojo de una copia que se mató"}) {
        SCOPED_TRACE(antes);
        QProcess copia;
        copia.setProcessEnvironment(entorno(carpeta.path()));
        copia.start(exe, {});
        ASSERT_TRUE(copia.waitForStarted(10000));
        EXPECT_TRUE(esperarQueLoTenga(lock, copia)) << copia.readAllStandardError().toStdString();
        EXPECT_EQ(copia.state(), QProcess::Running);
        copia.kill();
        copia.waitForFinished(5000);
    }
}
