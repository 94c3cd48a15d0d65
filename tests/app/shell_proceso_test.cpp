// The real program, twice: the second copy ends at once with exit code 0 and leaves the first running.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QProcessEnvironment entorno(const QString& carpeta) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("XDG_RUNTIME_DIR", carpeta);
    e.insert("QT_QPA_PLATFORM", "offscreen");
    return e;
}

}  // namespace

TEST(ProgramaProceso, UnaSegundaCopiaAcabaEnSeguidaConCodigo0YLaPrimeraSigue) {
    // The program's path comes in TARVELIN_EXE, which CTest sets; run by hand, the file the build writes at the
    // top of the build folder names it.
    QString exe = qEnvironmentVariable("TARVELIN_EXE");
    if (exe.isEmpty()) {
        QFile ruta(QDir(QCoreApplication::applicationDirPath()).filePath("../ruta_tarvelin"));
        if (ruta.open(QIODevice::ReadOnly)) exe = QString::fromUtf8(ruta.readAll()).trimmed();
    }
    if (!QFileInfo(exe).isExecutable()) GTEST_SKIP() << "the program is not built: " << exe.toStdString();
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    QFile::setPermissions(carpeta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString lock = QDir(carpeta.path()).filePath("tarvelin.lock");

    QProcess primera;
    primera.setProcessEnvironment(entorno(carpeta.path()));
    primera.start(exe, {});
    ASSERT_TRUE(primera.waitForStarted(10000));
    // The first copy holds the lock once its start-up has run.
    QElapsedTimer t;
    t.start();
    while (!QFileInfo::exists(lock) && t.elapsed() < 10000 && primera.state() == QProcess::Running) QThread::msleep(10);
    ASSERT_TRUE(QFileInfo::exists(lock)) << primera.readAllStandardError().toStdString();
    ASSERT_EQ(primera.state(), QProcess::Running);

    QProcess segunda;
    segunda.setProcessEnvironment(entorno(carpeta.path()));
    segunda.start(exe, {});
    ASSERT_TRUE(segunda.waitForFinished(10000));
    EXPECT_EQ(segunda.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(segunda.exitCode(), 0);
    EXPECT_TRUE(segunda.readAllStandardOutput().isEmpty());

    // The first one is not affected.
    QThread::msleep(100);
    EXPECT_EQ(primera.state(), QProcess::Running);
    EXPECT_TRUE(QFileInfo::exists(lock));
    primera.kill();
    primera.waitForFinished(5000);
}
