// The radio screen on the window: the button draws the frame, and each tick the rows with their silhouettes.
#include "simulator/displays/tabla_radio.h"
#include "simulator/window/simulador_fixture.h"

#include "platform/lienzo.h"

namespace rd = simulador::radio;
using plataforma::Color;
using plataforma::Lienzo;
using simulador::Ventana_K5193;

TEST_F(PantallasSimulador, PantallaRadioDibujaElMarcoYCadaTickLasFilas) {
    F_K5193& k = simulador();
    simulador::Modulo_K5193& m = Interno(k).m;
    Ventana_K5193& v = Interno(k).v;
    aFlote(k, 40);  // deep: no report comes to redraw the frame meanwhile
    // Two named ships of class 1, each of 2000 tons, for the table's two rows.
    v.Tiempo_radio = 100;
    v.Num_enemigos = 2;
    for (int i = 1; i <= 2; ++i) {
        v.Enemigos[i].Clase = 1;
        v.Enemigos[i].Nombre = QStringLiteral("NAVE%1").arg(i);
        v.Enemigos[i].Puntos = 2;
        v.Enemigos[i].Toneladas = 2000;
    }
    v.Hora_radio = 545;

    // Button 8 draws only the frame: the yellow title and green header. The red report time and
    // the cyan rows wait for a step.
    k.C_botones[8]->pulsar();
    EXPECT_EQ(m.Pantalla_actual, simulador::Pantalla_radio);
    Lienzo& l = k.Lienzo_pantallas();
    // Scans the inclusive rectangle for any pixel of colour c.
    auto hay = [&l](Color c, int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (l.Point(x, y) == c) return true;
        return false;
    };
    EXPECT_TRUE(hay(rd::Amarillo, 60, 0, 200, 12));
    EXPECT_TRUE(hay(rd::Verde, 90, 30, 130, 42));
    EXPECT_FALSE(hay(rd::Rojo, 370, 0, 422, 12)) << "the report time comes with the first tick";
    EXPECT_FALSE(hay(rd::Cian, 80, 55, 140, 80));

    // One step draws the report time and a cyan row per ship, 20 rows apart, each with a blue
    // silhouette at its left.
    tick(k);
    EXPECT_TRUE(hay(rd::Rojo, 370, 0, 422, 12));
    EXPECT_TRUE(hay(rd::Cian, 80, 55, 140, 68));
    EXPECT_TRUE(hay(rd::Cian, 80, 75, 140, 88));
    EXPECT_TRUE(hay(rd::Amarillo, 220, 55, 240, 68));
    EXPECT_TRUE(hay(rd::Azul, 15, 50, 55, 65)) << "ship 1's silhouette left of its row";
    EXPECT_TRUE(hay(rd::Azul, 15, 70, 55, 85)) << "ship 2's silhouette";
}
