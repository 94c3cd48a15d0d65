// A die stamp won against the clock, as a player gets it: a right click on a die stamp of the loaded
// collection, the hard-mode question, the whole board won by clicks, the prize in memory, checklist and file.
#include "games/juegos_fixture.h"

#include "logic/collections/vista_poseidos.h"
#include "support/ventanas_entorno.h"

#include <QTest>

using namespace plataforma;

class FlujoParejas : public VentanaDeColeccion {};

TEST_F(FlujoParejas, UnCuñoGanadoEnModoDificilDesdeLaVentanaDeColecciones) {
    prueba::ErroresDeManejadorFallan errores;
    const QString archivo = escribirCuños(QStringLiteral("Primavera.cpw"));
    cargar(Cuños, archivo);
    F_Coleccion& coleccion = Ventanas::F_Coleccion();
    coleccion.mostrar();
    ASSERT_EQ(coleccion.Imagen_cuño_C[6]->toolTip(), colecciones::AyudaNoPoseido);

    // The right click on die stamp 7 and "Yes" to the hard mode.
    {
        prueba::GuionDialogos guion;
        guion.msgBox(prueba::cualquiera, vbYesNo + vbQuestion, QStringLiteral("JUGAR EN MODO DIFICIL"), vbYes);
        pulsarItem(coleccion, 6, Qt::RightButton);
    }
    F_parejas& parejas = Ventanas::F_parejas();
    ASSERT_TRUE(parejas.esVisible());
    EXPECT_EQ(Module1().Modo_parejas, 2);
    EXPECT_EQ(Module1().Numero_cuño, 7);
    EXPECT_EQ(parejas.Segundos_restantes, 480);
    EXPECT_TRUE(parejas.P_barra.widget()->isVisible());

    // A few seconds go by, one wrong turn is covered again, then every pair is found by mouse clicks.
    for (int i = 0; i < 5; ++i) parejas.Temporizador->disparar();
    auto clic = [&](const QPoint& celda) {
        QTest::mouseClick(parejas.P_Casillero.get(), Qt::LeftButton, Qt::NoModifier,
                          juegos::centro(celda) + QPoint(2, 2));
    };
    clic(juegos::celdasDe(parejas, 0).first);
    clic(juegos::celdasDe(parejas, 1).first);
    parejas.Temporizador_espera->disparar();
    for (int t = 0; t < 49; ++t) {
        const auto [a, b] = juegos::celdasDe(parejas, t);
        clic(a);
        clic(b);
    }
    ASSERT_EQ(parejas.Parejas_halladas, 49);

    prueba::GuionDialogos guion;
    guion.msgBox(QStringLiteral("MUY BIEN, ACABASTE EL JUEGO, PREPARATE PARA EL REGALO"), vbInformation,
                 QStringLiteral("ENHORABUENA"));
    const auto [a, b] = juegos::celdasDe(parejas, 49);
    clic(a);
    clic(b);
    guion.comprobarTerminado();

    EXPECT_EQ(parejas.Parejas_halladas, 50);
    EXPECT_FALSE(parejas.Temporizador->Enabled()) << "the countdown stops before the award";
    EXPECT_FALSE(parejas.esVisible());
    EXPECT_TRUE(Module1().Cuños_poseidos[7]);
    EXPECT_EQ(cajas(coleccion), codigo(7));
    EXPECT_TRUE(coleccion.Imagen_cuño_C[6]->toolTip().isEmpty()) << "the checklist shows it owned";
    EXPECT_TRUE(colecciones::leerColeccion(archivo, Cuños).poseidos[7]) << "the file carries the mark";
    EXPECT_FALSE(coleccion.Marca_elegido->isVisibleTo(coleccion.Frame1.get()));
    EXPECT_TRUE(coleccion.esVisible());
}
