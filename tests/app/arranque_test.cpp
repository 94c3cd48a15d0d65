// A failure while the main window is built at start-up: a message box and a non-zero exit code, not a
// terminated process.
#include "app/arranque.h"
#include "shell_fixture.h"
#include "support/dialogos_guion.h"

#include <QApplication>
#include <stdexcept>

using namespace plataforma;

TEST_F(Programa, UnFalloAlConstruirLaVentanaPrincipalDaUnAvisoYUnCodigoDeSalidaDistintoDeCero) {
    prueba::GuionDialogos guion;
    guion.msgBox(QString::fromUtf8(arranque::Texto_fallo_arranque), vbCritical, QStringLiteral("AVISO"));
    bool abierta = false;
    const int codigo = arranque::ejecutarPrograma(*qApp, [&] {
        Ventanas::Form1().mostrar();  // a real start-up, then a failure of the kind construir() can raise
        abierta = Ventanas::Form1().estaCargada();
        throw std::runtime_error("sin memoria para las imagenes");
    });
    EXPECT_TRUE(abierta);
    EXPECT_NE(codigo, 0);
    EXPECT_EQ(codigo, 1);
    EXPECT_FALSE(Ventanas::creada(QStringLiteral("Form1"))) << "every window let go";
}

TEST_F(Programa, UnaSegundaCopiaTerminaConElCodigoQuePideSinEntrarEnElBucle) {
    prueba::GuionDialogos guion;  // no box expected
    const int codigo = arranque::ejecutarPrograma(*qApp, [] { Ventanas::terminarPrograma(0); });
    EXPECT_EQ(codigo, 0);
}
