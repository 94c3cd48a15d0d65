// The attack animations, followed frame by frame with a wait that counts them.
#include "simulator/displays/animaciones_ataque.h"

#include "platform/lienzo.h"

#include <gtest/gtest.h>

#include <vector>

using namespace simulador;
using namespace simulador::animaciones;

namespace {

// Holds one animation run. Each hook records what the animation reports: fin_cuadro counts frames,
// barco keeps only the x of each ship drawn, sonar counts samples, and the carga hooks log
// positions and visibility.
struct Escena {
    plataforma::Lienzo lienzo{423, 224};
    Modulo_K5193 m;
    int esperas = 0;
    int sondeos = 0;
    std::vector<float> barcos_x;
    std::vector<std::pair<int, int>> cargas;
    std::vector<bool> visible;
    Ganchos g;
    Escena() {
        m.Color_cielo = plataforma::RGB(0, 99, 157);
        m.Color_mar = plataforma::RGB(0, 0, 100);
        g.fin_cuadro = [this] { ++esperas; };
        g.barco = [this](float x, float, float, uint8_t, Color) { barcos_x.push_back(x); };
        g.sonar = [this] { ++sondeos; };
        g.mueve_carga = [this](int x, int y) { cargas.emplace_back(x, y); };
        g.carga_visible = [this](bool v) { visible.push_back(v); };
    }
};

}  // namespace

TEST(AnimacionLanzador, UnBuquePasaEnCientoUnFotogramas) {
    Escena e;
    const Recorrido r = Ver_lanzador(e.lienzo, e.m, 1, e.g);
    // 101 frames for 100 one-pixel steps: the ship goes from x 221 to 321, while the charge goes
    // from x 199 to 99 and climbs 30 rows, 0.3 per frame.
    EXPECT_EQ(e.esperas, 101);
    EXPECT_EQ(r.cuadros, 101);
    EXPECT_FLOAT_EQ(e.barcos_x.front(), 221.0f);
    EXPECT_FLOAT_EQ(e.barcos_x.back(), 321.0f);
    EXPECT_FLOAT_EQ(r.carga.front().x, 199.0f);
    EXPECT_NEAR(r.carga.front().y, 199.7f, 1e-3);
    EXPECT_FLOAT_EQ(r.carga.back().x, 99.0f);
    EXPECT_NEAR(r.carga.back().y, 169.7f, 1e-3);
}

TEST(AnimacionLanzador, UnAvionSueltaSuBombaDesdeLaFilaCuarentaHastaLaCientoCuarenta) {
    Escena e;
    const Recorrido r = Ver_lanzador(e.lienzo, e.m, 5, e.g);
    // 151 frames at 2 pixels each: x goes from 2 to 302 over 150 steps.
    EXPECT_EQ(e.esperas, 151);
    EXPECT_FLOAT_EQ(e.barcos_x.front(), 2.0f);
    EXPECT_FLOAT_EQ(e.barcos_x.back(), 302.0f);
    ASSERT_FALSE(r.carga.empty());
    EXPECT_FLOAT_EQ(r.carga.front().y, 40.0f);
    EXPECT_FLOAT_EQ(r.carga.back().y, 140.0f);
    EXPECT_FLOAT_EQ(r.carga.back().x, 100.0f);
}

TEST(AnimacionCarga, LanzarlaCaeUnPixelPorFotograma) {
    Escena e;
    // 35 positions from row -10 to row 24 on a fixed column of 248 are 34 one-pixel steps. With 1
    // the 139 frames match the same one-pixel fall ending at row 128.
    EXPECT_EQ(Tirar_cargas(4, e.g), 35);
    EXPECT_EQ(e.cargas.front(), std::make_pair(248, -10));
    EXPECT_EQ(e.cargas.back(), std::make_pair(248, 24));
    EXPECT_EQ(e.esperas, 35);
    Escena f;
    EXPECT_EQ(Tirar_cargas(1, f.g), 139);
    EXPECT_EQ(f.cargas.back(), std::make_pair(160, 128));
    Escena z;
    // With 0 nothing moves and no frame is waited, but the visibility hook still shows and hides
    // the charge once.
    EXPECT_EQ(Tirar_cargas(0, z.g), 0);
    EXPECT_EQ(z.visible, (std::vector<bool>{true, false})) << "shown and hidden only";
    EXPECT_EQ(z.esperas, 0);
}

TEST(AnimacionHundimiento, UnaBombaSeHundeMasRapidoCercaDeLaSuperficie) {
    // Pairs of depth and expected per-frame factor: at depth 30 each frame moves 6 × 0.08 = 0.48
    // rows, and at 31 it moves 5 × 0.08 = 0.40.
    for (auto [profundidad, factor] : {std::pair{0.0f, 1.0f}, std::pair{30.0f, 6.0f}, std::pair{31.0f, 5.0f}}) {
        Escena e;
        e.m.Profundidad = profundidad;
        const float paso = 0.08f;
        const Recorrido r = Sumergir_cargas(e.lienzo, e.m, paso, 5, 1, e.g);
        ASSERT_GE(r.carga.size(), 2u);
        EXPECT_NEAR(r.carga[1].y - r.carga[0].y, factor * paso, 1e-4) << profundidad;
        // The first recorded point is already one step below row 8, so row 8 is the start and the
        // first frame has moved.
        EXPECT_NEAR(r.carga[0].y, 8.0f + factor * paso, 1e-4);
        EXPECT_EQ(e.sondeos, r.cuadros) << "the sonar samples every frame";
    }
}

TEST(AnimacionHundimiento, LaCargaDeUnBuqueSobreUnSubmarinoEnSuperficie) {
    Escena e;
    const Recorrido hit = Sumergir_cargas(e.lienzo, e.m, 0.08f, 1, 1, e.g);
    // The last argument changes the target row, 14 for 1 and 20 for 2. The charge passes 14 but
    // stops before row 38.
    EXPECT_FLOAT_EQ(hit.objetivo, 14.0f);
    EXPECT_GT(hit.carga.back().y, 14.0f);
    EXPECT_LT(hit.carga.back().y, 38.0f) << "it ends while still on its arc";

    Escena f;
    const Recorrido cerca = Sumergir_cargas(f.lienzo, f.m, 0.08f, 1, 2, f.g);
    EXPECT_FLOAT_EQ(cerca.objetivo, 20.0f);
}

TEST(AnimacionHundimiento, UnaCargaCercanaMuyHondaEstallaPasadaLaFilaCientoCuarentaYUno) {
    Escena e;
    e.m.Profundidad = 200.0f;
    const Recorrido r = Sumergir_cargas(e.lienzo, e.m, 0.8f, 1, 2, e.g);
    EXPECT_FLOAT_EQ(r.objetivo, 141.0f);
    EXPECT_GT(r.carga.back().y, 141.0f);
    int pasadas = 0;
    // Counts the frames drawn below the target row 141; at least two show that the burst lasts
    // several frames.
    for (const Punto_f& p : r.carga) pasadas += p.y > 141.0f ? 1 : 0;
    EXPECT_GE(pasadas, 2) << "the ring grows over several frames";
}
