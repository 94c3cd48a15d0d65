// The attacker of the attack animation on the window: the ship that passes broadside in the colour of the charges,
// drawing no sparkles.
#include "simulator/window/simulador_fixture.h"

#include "platform/aleatorio.h"
#include "platform/lienzo.h"

#include <gtest/gtest.h>

using namespace simulador;
using plataforma::Color;
using plataforma::RGB;

class SiluetaVentana : public PantallasSimulador {};

TEST_F(SiluetaVentana, ElBuqueAtacantePasaDeCostadoEnElColorDeLaCarga) {
    F_K5193& k = simulador();
    simulador::Modulo_K5193& m = Interno(k).m;
    m.Color_cielo = RGB(0, 99, 157);
    m.Color_mar = RGB(0, 0, 100);
    const uint32_t antes = plataforma::generador().estado();
    k.Ver_lanzador(Clase_destructor);
    // The last frame puts the destroyer's centre at column 321, size 15, standing on row 200: its hull runs from
    // column 246 to 396 on rows 185 to 200, its mast up to row 140 on column 336.
    const plataforma::Lienzo& p = k.Lienzo_pantallas();
    const Color cargas = RGB(145, 72, 0);
    EXPECT_EQ(p.Point(246, 185), cargas);
    EXPECT_EQ(p.Point(396, 200), cargas);
    EXPECT_EQ(p.Point(245, 190), m.Color_cielo);
    EXPECT_EQ(p.Point(336, 140), cargas);
    EXPECT_EQ(p.Point(336, 139), m.Color_cielo);
    EXPECT_EQ(plataforma::generador().estado(), antes) << "no damage, no sparkles";
}
