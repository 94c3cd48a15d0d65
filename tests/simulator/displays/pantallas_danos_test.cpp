// The battery, alarm and water screens drawn on a surface of the support area's size.
#include "simulator/displays/pantallas_danos.h"

#include "platform/lienzo.h"
#include "simulator/engine/motor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace simulador;
using namespace simulador::pantallas;
using plataforma::RGB;

namespace {

// Water rows are detected by this pure blue at the middle of each water line.
constexpr Color Azul = RGB(0, 0, 255);

// Each case builds a fresh 423 by 224 surface with a new game's water table, blink phase on and
// Distancia_minima at 100, and draws the fixed water picture first so that Pinta_aguas paints over
// it.
struct Aguas {
    plataforma::Lienzo lienzo{423, 224};
    Modulo_K5193 m;
    Ventana_K5193 v;
    Aguas() {
        // The water lines of a new game.
        for (int r = 1; r <= Lineas_inundacion; ++r) {
            m.Tabla_inundacion[r][1] = static_cast<int16_t>(Texto_inundacion.mid(6 * r - 6, 3).toInt());
            m.Tabla_inundacion[r][3] = static_cast<int16_t>(Texto_inundacion.mid(6 * r - 3, 3).toInt());
            m.Tabla_inundacion[r][2] = static_cast<int16_t>(178 - r);
        }
        m.Fase_parpadeo = true;
        v.Distancia_minima = 100.0f;
        Dibuja_aguas(lienzo);
    }
    // A line counts as filled when the pixel at its integer midpoint column, on its own row, is
    // blue.
    int Filas_de_agua() const {
        int n = 0;
        for (int r = 1; r <= Lineas_inundacion; ++r) {
            const int medio = (m.Tabla_inundacion[r][1] + m.Tabla_inundacion[r][3]) / 2;
            n += lienzo.Point(medio, m.Tabla_inundacion[r][2]) == Azul ? 1 : 0;
        }
        return n;
    }
    // Looks for pure red text in columns 320 to 422 over the half-open row range [fila_desde,
    // fila_hasta).
    bool Hay_texto(int fila_desde, int fila_hasta) const {
        for (int y = fila_desde; y < fila_hasta; ++y)
            for (int x = 320; x < 423; ++x)
                if (lienzo.Point(x, y) == RGB(255, 0, 0)) return true;
        return false;
    }
};

}  // namespace

// The four cases fit rows = floor(agua * 18 / 100). For example 5.56 * 0.18 = 1.0008 gives 1 row,
// 5.5 gives 0.99 and so 0 rows, and 52 gives 9.36 and so 9 rows.
TEST(PantallaAguas, ElCascoSeLlenaUnaFilaPorCadaCincoYMedioPorCiento) {
    for (auto [agua, filas] : {std::pair{5.5f, 0}, std::pair{5.56f, 1}, std::pair{52.0f, 9}, std::pair{100.0f, 18}}) {
        Aguas a;
        a.m.Agua_a_bordo = agua;
        Pinta_aguas(a.lienzo, a.m, a.v);
        EXPECT_EQ(a.Filas_de_agua(), filas) << agua;
    }
}

// Texts stack one text height apart from row 20, and nothing shows below the last one. At 79 the
// water still fills floor(79 * 0.18) = 14 lines, and those lines survive the off phase that erases
// the texts.
TEST(PantallaAguas, LosTextosDeInundacionParpadeanUnoBajoOtro) {
    Aguas a;
    a.m.Agua_a_bordo = 52.0f;
    Pinta_aguas(a.lienzo, a.m, a.v);
    const double alto = a.lienzo.TextHeight();
    EXPECT_TRUE(a.Hay_texto(20, 20 + static_cast<int>(2 * alto)));
    EXPECT_FALSE(a.Hay_texto(20 + static_cast<int>(2 * alto) + 1, 100)) << "two texts at 52";

    Aguas b;
    b.m.Agua_a_bordo = 79.0f;
    Pinta_aguas(b.lienzo, b.m, b.v);
    EXPECT_TRUE(b.Hay_texto(20 + static_cast<int>(4 * alto), 20 + static_cast<int>(5 * alto))) << "five at 79";
    b.m.Fase_parpadeo = false;
    Pinta_aguas(b.lienzo, b.m, b.v);
    EXPECT_FALSE(b.Hay_texto(20, 100)) << "erased on the off phase";
    EXPECT_EQ(b.Filas_de_agua(), 14) << "the water lines stay";
}

// The lamp at (310, 20) shows the band colour on the blink phase and Gris_aguas on the off phase.
// A second argument of 0, or a first argument past the bands (21 here), gives band 0.
TEST(PantallaAguas, LaLamparaDeAvisoMuestraLaBandaQueOyeElBuqueMasCercano) {
    EXPECT_EQ(Banda_aviso(20.0f, 10.0f), 7);
    EXPECT_EQ(Color_banda(7), RGB(255, 0, 0));
    EXPECT_EQ(Banda_aviso(8.9f, 10.0f), 3);
    EXPECT_EQ(Color_banda(3), RGB(0, 153, 0));
    EXPECT_EQ(Banda_aviso(21.0f, 10.0f), 0);
    EXPECT_EQ(Banda_aviso(5.0f, 0.0f), 0);

    Aguas a;
    a.m.Agua_a_bordo = 10.0f;
    a.v.Distancia_minima = 20.0f;
    Pinta_aguas(a.lienzo, a.m, a.v);
    EXPECT_EQ(a.lienzo.Point(310, 20), RGB(255, 0, 0));
    a.m.Fase_parpadeo = false;
    Pinta_aguas(a.lienzo, a.m, a.v);
    EXPECT_EQ(a.lienzo.Point(310, 20), Gris_aguas);
}

// The needle pivots at (273, 46) with length 25. Its angle is 158 + 45 * level degrees, so level 7
// gives 473. y grows downward, which is why cos is subtracted.
TEST(PantallaAguas, LaAgujaDeLaBombaGiraCuarentaYCincoGradosPorNivel) {
    const double r = std::numbers::pi / 180.0;
    const Extremo cero = Aguja_bomba(0);
    EXPECT_NEAR(cero.x, 273 + 25 * std::sin(158 * r), 1e-9);
    EXPECT_NEAR(cero.y, 46 - 25 * std::cos(158 * r), 1e-9);
    const Extremo siete = Aguja_bomba(7);
    EXPECT_NEAR(siete.x, 273 + 25 * std::sin(473 * r), 1e-9);
    EXPECT_NEAR(siete.y, 46 - 25 * std::cos(473 * r), 1e-9);
}

// One legend swatch is drawn per state 0 to 3, every 80 columns from 33, and is sampled 5 pixels
// in on row 75. Each swatch must match Color_estado_bateria for the same state.
TEST(PantallaBaterias, LeyendaEnLaFilaSetentaEnLosColoresDelEstado) {
    plataforma::Lienzo l{423, 224};
    Dibuja_baterias(l);
    EXPECT_EQ(l.Point(40 * 3 - 5, 21), RGB(0, 0, 0)) << "a terminal";
    Leyenda_baterias(l);
    const int xs[4] = {33, 113, 193, 273};
    const Color colores[4] = {RGB(0, 255, 0), RGB(255, 255, 0), RGB(255, 0, 0), RGB(255, 255, 255)};
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(l.Point(xs[e] + 5, 75), colores[e]) << e;
        EXPECT_EQ(Color_estado_bateria(static_cast<uint8_t>(e)), colores[e]);
    }
}

// A damaged system's text takes its own colour on the blink phase and black on the off phase. An
// undamaged one is black even on the blink phase.
TEST(PantallaAlarmas, LosSistemasAveriadosParpadeanEnSuColor) {
    const Averia_sistema oxigeno{true, 2, 0, 10.0f, true, RGB(255, 255, 0)};
    const Averia_sistema radar{true, 3, 0, 10.0f, false, RGB(255, 0, 0)};
    const Averia_sistema sano{false, 4, 0, 0.0f, false, RGB(255, 0, 0)};
    EXPECT_EQ(Color_texto_alarma(oxigeno, true), RGB(255, 255, 0));
    EXPECT_EQ(Color_texto_alarma(radar, true), RGB(255, 0, 0));
    EXPECT_EQ(Color_texto_alarma(radar, false), RGB(0, 0, 0));
    EXPECT_EQ(Color_texto_alarma(sano, true), RGB(0, 0, 0));
}
