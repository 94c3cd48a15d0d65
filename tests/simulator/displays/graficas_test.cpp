// The track and depth charts drawn from the game state.
#include "platform/lienzo.h"
#include "simulator/displays/graficas.h"
#include "simulator/engine/estado.h"

#include <gtest/gtest.h>
#include <memory>

using namespace plataforma;
using namespace simulador;

namespace {

// A fresh module, window and 423x224 canvas for each test. The canvas is the chart's drawing area.
struct Cartas : ::testing::Test {
    std::unique_ptr<Modulo_K5193> m = std::make_unique<Modulo_K5193>();
    std::unique_ptr<Ventana_K5193> v = std::make_unique<Ventana_K5193>();
    Lienzo l{423, 224};

    // The game start's samples: every one at the boat's starting place on the surface.
    void SetUp() override {
        // Fills samples 0 through `Tam_recorrido` inclusive, so the track arrays hold
        // `Tam_recorrido + 1` entries. Every sample sits on the boat at depth 0.
        m->Sub_x = 640.0f;
        m->Sub_y = 240.0f;
        for (int k = 0; k <= Tam_recorrido; ++k) {
            m->Recorrido_x[k] = 640;
            m->Recorrido_y[k] = 240;
            m->Recorrido_profundidad[k] = 0;
        }
    }
    // Maps a game position through `Carta_x` and `Carta_y` to the chart pixel it is drawn on.
    Color en_carta(float x, float y) const { return l.Point(graficas::Carta_x(x), graficas::Carta_y(y)); }
    // Counts every pixel of the canvas equal to `c`. It is used to prove that a colour is absent.
    int cuenta(Color c) const {
        int n = 0;
        for (int y = 0; y < l.alto(); ++y)
            for (int x = 0; x < l.ancho(); ++x) n += l.Point(x, y) == c;
        return n;
    }
};

// The colours the charts are expected to use: background, land, and the marks for the track, ships
// and depth.
const Color Fondo = RGB(180, 163, 244), Tierra = RGB(50, 155, 50), Rojo = RGB(255, 0, 0), Azul = RGB(0, 0, 255),
            Verde = RGB(0, 255, 0), Blanco_ = RGB(255, 255, 255), Amarillo = RGB(255, 255, 0);

}  // namespace

// Each island is 67 game units wide and tall. On the chart that becomes 24.187 pixels on both axes
// (149.557 - 125.37), about 0.361 pixels per unit.
TEST_F(Cartas, LasIslasCaenEnSusCasillasDeLaCarta) {
    struct Caso {
        float x1, y1, x2, y2;
        double cx1, cy1, cx2, cy2;
    };
    for (const Caso& c : {Caso{170, 130, 237, 197, 125.37, 46.93, 149.557, 71.117},
                          Caso{538, 210, 605, 277, 258.218, 75.81, 282.405, 99.997},
                          Caso{362, 418, 429, 485, 194.682, 150.898, 218.869, 175.085}}) {
        EXPECT_NEAR(graficas::Carta_x(c.x1), c.cx1, 1e-3);
        EXPECT_NEAR(graficas::Carta_y(c.y1), c.cy1, 1e-3);
        EXPECT_NEAR(graficas::Carta_x(c.x2), c.cx2, 1e-3);
        EXPECT_NEAR(graficas::Carta_y(c.y2), c.cy2, 1e-3);
    }
    // Each probe lies inside one island's mapped box. For example, (137, 59) is within 125..149 by
    // 46..71. Point (121, 59) lies just left of that island and stays background.
    graficas::Dibuja_recorrido(l, *m, *v);
    EXPECT_EQ(l.Point(137, 59), Tierra);
    EXPECT_EQ(l.Point(270, 88), Tierra);
    EXPECT_EQ(l.Point(206, 163), Tierra);
    EXPECT_EQ(l.Point(121, 59), Fondo);
    EXPECT_EQ(l.Point(10, 10), Fondo);
}

TEST_F(Cartas, JustoTrasComenzarSoloLaMarcaDelSubmarinoYUnaLineaDeProfundidadPlana) {
    graficas::Dibuja_recorrido(l, *m, *v);
    // With every sample on the boat at the surface and no enemies, the only mark is the boat's
    // white one. No red, blue or green appears.
    EXPECT_EQ(en_carta(640, 240), Blanco_);
    EXPECT_EQ(cuenta(Rojo), 0);
    EXPECT_EQ(cuenta(Azul), 0);
    EXPECT_EQ(cuenta(Verde), 0);

    // Depth 0 draws the yellow line on row 25 from x 0 to 417. The row below is blue, and the band
    // above is cyan. The count allows 418 or 419 pixels, depending on how the last sample's x of
    // 418.3 falls.
    graficas::Dibuja_profundidades(l, *m);
    EXPECT_EQ(l.Point(0, 25), Amarillo);
    EXPECT_EQ(l.Point(209, 25), Amarillo);
    EXPECT_EQ(l.Point(417, 25), Amarillo);
    EXPECT_EQ(l.Point(420, 25), Azul) << "the newest sample is at x 418.3";
    EXPECT_EQ(l.Point(209, 26), Azul);
    EXPECT_EQ(l.Point(209, 12), RGB(0, 255, 255)) << "the surface band";
    EXPECT_GE(cuenta(Amarillo), 418);
    EXPECT_LE(cuenta(Amarillo), 419);
}

// Samples move 4 units east each. Sample 15 (x 160) is still at depth 20, drawn red. Sample 75 (x
// 400) is on the surface, drawn black.
TEST_F(Cartas, LosTramosSumergidosSonRojosYLosDeSuperficieNegros) {
    for (int k = 1; k <= Tam_recorrido; ++k) {
        m->Recorrido_x[k] = static_cast<int16_t>(100 + 4 * k);
        m->Recorrido_y[k] = 300;
        m->Recorrido_profundidad[k] = k <= 45 ? 20 : 0;
    }
    graficas::Dibuja_recorrido(l, *m, *v);
    EXPECT_EQ(en_carta(160, 300), Rojo);
    EXPECT_EQ(en_carta(400, 300), RGB(0, 0, 0));

    graficas::Dibuja_profundidades(l, *m);
    // Samples are 4.7 pixels apart and depth is scaled by 200/290. Sample 10 at depth 20 lands at
    // x 47, y 25 + 13.8 = 38.8. Sample 60 at x 282 is back on row 25.
    EXPECT_EQ(l.Point(4.7 * 10, 25 + 20 * 200.0 / 290), Amarillo);
    EXPECT_EQ(l.Point(4.7 * 60, 25), Amarillo);
}

// Ship 1 is afloat and drawn blue at its radio position. Ship 2 is the main ship: it has no points
// left but is still sinking, so it is drawn red. A wreck is recorded at the same place.
TEST_F(Cartas, LosBuquesEstanEnSuSitioDeRadioHastaAcabarSuHundimientoYLuegoElPecio) {
    v->Num_enemigos = 2;
    v->Buque_principal = 2;
    v->Enemigos[1].Puntos = 6;
    v->Enemigos[1].Radio_x = 300;
    v->Enemigos[1].Radio_y = 100;
    v->Enemigos[2].Puntos = 0;
    v->Enemigos[2].Tiempo_hundimiento = 3.0f;  // still going down
    v->Enemigos[2].Radio_x = 500;
    v->Enemigos[2].Radio_y = 520;
    m->Indice_restos = 1;
    v->Restos_hundidos[1] = Punto_i{500, 520};

    graficas::Dibuja_recorrido(l, *m, *v);
    EXPECT_EQ(en_carta(300, 100), Azul);
    EXPECT_EQ(en_carta(500, 520), Rojo) << "the main ship while it sinks";

    // Once the sinking time reaches 0, the wreck's green mark takes the ship's place, and red is
    // gone from the whole chart.
    v->Enemigos[2].Tiempo_hundimiento = 0.0f;
    graficas::Dibuja_recorrido(l, *m, *v);
    EXPECT_EQ(en_carta(500, 520), Verde) << "its wreck stands for it";
    EXPECT_EQ(cuenta(Rojo), 0);
}

// The supply boat is drawn white only when it is present and the blink phase is on. Otherwise its
// place shows background.
TEST_F(Cartas, ElSubmarinoDeAbastecimientoParpadea) {
    m->Abastecedor_presente = true;
    m->Abastecedor_x = 100.0f;
    m->Abastecedor_y = 500.0f;
    m->Fase_parpadeo = true;
    graficas::Dibuja_recorrido(l, *m, *v);
    EXPECT_EQ(en_carta(100, 500), Blanco_);
    m->Fase_parpadeo = false;
    graficas::Dibuja_recorrido(l, *m, *v);
    EXPECT_EQ(en_carta(100, 500), Fondo);
    m->Fase_parpadeo = true;
    m->Abastecedor_presente = false;
    graficas::Dibuja_recorrido(l, *m, *v);
    EXPECT_EQ(en_carta(100, 500), Fondo);
}
