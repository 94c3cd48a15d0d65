/*
 * Checks the countdown colour for remaining and total seconds: green down to two thirds of the
 * total, blue down to one third, then red, switching between red and white under 80 seconds,
 * whatever the current colour was in the upper bands.
 */
#include "logic/games/premios/cuenta_atras.h"

#include <gtest/gtest.h>

using plataforma::Color;
using plataforma::RGB;
using premios::colorCuentaAtras;

namespace {
const Color Verde = RGB(0, 255, 0);
const Color Azul = RGB(0, 0, 255);
const Color Rojo = RGB(255, 0, 0);
const Color Blanco = RGB(255, 255, 255);
}  // namespace

TEST(CuentaAtras, ColorPorTerciosConLimitesQueNoCambian) {
    struct Caso {
        int r, t;
        bool parpadeo;
        Color actual, esperado;
    };
    // With 600 seconds the bands break at 400 and 200: 400 stays green, 399 is blue and 199 red;
    // at 79 and below the colour flips from the one given.
    const Caso casos[] = {
        {401, 600, true, Verde, Verde}, {400, 600, true, Verde, Verde}, {399, 600, true, Verde, Azul},
        {200, 600, true, Azul, Azul},   {199, 600, true, Azul, Rojo},   {320, 480, true, Verde, Verde},
        {160, 480, true, Azul, Azul},   {600, 900, true, Verde, Verde}, {300, 900, true, Azul, Azul},
        {79, 600, false, Rojo, Blanco}, {79, 600, true, Blanco, Rojo},  {80, 600, false, Rojo, Rojo},
        {-1, 480, false, Rojo, Blanco},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(colorCuentaAtras(c.r, c.t, c.parpadeo, c.actual), c.esperado) << c.r << " de " << c.t;
}
