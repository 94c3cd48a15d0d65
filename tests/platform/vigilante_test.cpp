// The watch over each test's time (support/vigilante.h), which every test program runs: a test that hangs is
// named and its program ends with a failure, long before the test runner's timeout.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>
#include <chrono>
#include <thread>

namespace {

// The helper half of the test below, run in a child process: a test that never ends.
TEST(VigilanteAyudante, NoAcabaNunca) {
    if (qEnvironmentVariable("TARVELIN_PRUEBA_COLGADA").isEmpty())
        GTEST_SKIP() << "only run as the child of Vigilante.UnaPruebaColgadaSeNombraYAcabaSuProgramaConFallo";
    for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

TEST(Vigilante, UnaPruebaColgadaSeNombraYAcabaSuProgramaConFallo) {
    QProcess p;
    auto entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("TARVELIN_PRUEBA_COLGADA"), QStringLiteral("1"));
    entorno.insert(QStringLiteral("TARVELIN_LIMITE_PRUEBA"), QStringLiteral("0.25"));
    // This program may run as one shard of several: the helper test must run whatever shard that was.
    entorno.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    entorno.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    p.setProcessEnvironment(entorno);
    QElapsedTimer cronometro;
    cronometro.start();
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=VigilanteAyudante.NoAcabaNunca"), QStringLiteral("--gtest_brief=1")});
    ASSERT_TRUE(p.waitForFinished(30000)) << "the hung test was not stopped";
    EXPECT_LT(cronometro.elapsed(), 20000);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(p.exitCode(), 0);
    const QString errores = QString::fromUtf8(p.readAllStandardError());
    const QString aviso = QStringLiteral("[  FAILED  ] VigilanteAyudante.NoAcabaNunca is still running after 0.25 s");
    EXPECT_TRUE(errores.contains(aviso)) << errores.toStdString();
}

}  // namespace
