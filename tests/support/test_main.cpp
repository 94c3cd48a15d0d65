#include "platform/widgets/aplicacion.h"
#include "support/dialogos_guion.h"
#include "support/hogar_de_prueba.h"
#include "support/vigilante.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // A limit the watch cannot read ends the program, named, before any test runs.
    const auto limite = prueba::limiteDelEntorno();
    if (!limite) return EXIT_FAILURE;
    // Before anything reads HOME: a run leaves the settings of the person running it as they were.
    prueba::HogarDePrueba hogar;
    if (!hogar.hecho()) return EXIT_FAILURE;
    // The tests need no display: a run by hand outside CTest (which sets it) gets the same platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(prueba::oyenteDeGuiones());
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tarvelin-tests"));
    plataforma::prepararAplicacion(app);
    prueba::Vigilante vigilante(*limite);
    return RUN_ALL_TESTS();
}
