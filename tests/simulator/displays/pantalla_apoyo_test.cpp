// The support area: which controls each screen shows, its backgrounds, the side view's seabed band and the
// periscope screen's horizon.
#include "simulator/displays/pantalla_apoyo.h"
#include "simulator/displays/pantalla_apoyo_visibles.h"

#include "platform/lienzo.h"

#include <gtest/gtest.h>
#include <vector>

namespace ap = simulador::pantallas;
using namespace prueba_simulador;

TEST(PantallaApoyoReglas, TablaDeVisibilidadDeCadaPantalla) {
    for (const CasoVisibles& c : tablaVisibles())
        EXPECT_EQ(ap::Controles_de_pantalla(c.pantalla, c.vista_al_rumbo), conjunto(c.visibles))
            << "screen " << c.pantalla << " follow " << c.vista_al_rumbo;
    EXPECT_TRUE(ap::Controles_de_pantalla(20, false).none());
}

TEST(PantallaApoyoReglas, PantallasDefinidasYFondos) {
    for (int n = -1; n <= 60; ++n) EXPECT_EQ(ap::Pantalla_definida(n), (n >= 0 && n <= 13) || n == 50) << n;
    EXPECT_EQ(ap::Fondo_de(0), ap::Fondo_pantalla::M_submarino);
    EXPECT_EQ(ap::Fondo_de(5), ap::Fondo_pantalla::M_submarino);
    EXPECT_EQ(ap::Fondo_de(6), ap::Fondo_pantalla::M_aguas);
    for (int n : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 50})
        EXPECT_EQ(ap::Fondo_de(n), ap::Fondo_pantalla::Ninguno) << n;
}

TEST(PantallaApoyoReglas, LaBandaDelFondoEmpiezaBajoLaQuillaSegunElResguardo) {
    struct Caso {
        int nivel;
        float profundidad;
        std::optional<double> fila;
    };
    // Level 1 lies at 19 metres (38 depth units); c = 19 * level - depth / 2.
    const Caso casos[] = {{1, 38.0f, 135.0},            // resting on the bottom: c = 0
                          {1, 2.0f, 135.0 + 4.6 * 18},  // c = 18: a thin strip from 217.8
                          {1, 0.0f, std::nullopt},      // c = 19: open water
                          {8, 0.0f, std::nullopt},
                          {2, 37.0f, std::nullopt}};  // 38 - 18.5 rounds down to 19
    EXPECT_EQ(ap::Holgura_quilla(1, 38.0f), 0);
    EXPECT_EQ(ap::Holgura_quilla(1, 2.0f), 18);
    EXPECT_EQ(ap::Holgura_quilla(1, 0.0f), 19);
    EXPECT_EQ(ap::Holgura_quilla(2, 37.0f), 19);  // 38 - 18.5 rounds down
    EXPECT_EQ(ap::Holgura_quilla(1, 39.0f), -1);  // below the bottom's level: the band rises over the keel
    for (const Caso& c : casos) {
        const auto f = ap::Fila_banda(c.nivel, c.profundidad);
        ASSERT_EQ(f.has_value(), c.fila.has_value()) << c.nivel << " " << c.profundidad;
        if (f) {
            EXPECT_DOUBLE_EQ(*f, *c.fila);
        }
    }
}

TEST(PantallaApoyoReglas, InicioDelHorizonteDelPeriscopio) {
    EXPECT_EQ(ap::Horizonte_inicial(0.0f, false), 101);
    EXPECT_EQ(ap::Horizonte_inicial(6.0f, false), 101);
    EXPECT_EQ(ap::Horizonte_inicial(6.5f, false), -40);
    EXPECT_EQ(ap::Horizonte_inicial(22.0f, false), -40);
    EXPECT_EQ(ap::Horizonte_inicial(22.0f, true), 101);
}
