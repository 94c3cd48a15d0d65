#include "platform/widgets/aplicacion.h"
#include "support/dialogos_guion.h"
#include "support/vigilante.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Test discovery runs this program at build time without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(prueba::oyenteDeGuiones());
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tarvelin-tests"));
    plataforma::prepararAplicacion(app);
    prueba::Vigilante vigilante;
    return RUN_ALL_TESTS();
}
