// Angles, bearings and the sea bottom.
#include "simulator/engine/geometria.h"

#include "platform/aleatorio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace simulador;

// The cases show 360 kept as 360 while -720 and 0 both give 0, and 725 and 721 lose two whole
// turns to become 5 and 1.
TEST(MotorNormalizaAngulo, LlevaAlRangoYConserva360) {
    struct Caso {
        float entrada, salida;
    };
    for (Caso c : {Caso{-720.0f, 0.0f}, Caso{725.0f, 5.0f}, Caso{360.0f, 360.0f}, Caso{-10.0f, 350.0f},
                   Caso{0.0f, 0.0f}, Caso{721.0f, 1.0f}}) {
        float a = c.entrada;
        EXPECT_FLOAT_EQ(Normaliza_angulo(a), c.salida) << c.entrada;
        // Normaliza_angulo writes its result back into the variable it was given, as well as
        // returning it.
        EXPECT_FLOAT_EQ(a, c.salida) << "changed in place";
    }
}

TEST(MotorSenoCoseno, GradosDesdeElNorte) {
    EXPECT_NEAR(Seno_grados(90.0f), 1.0f, 1e-6);
    EXPECT_NEAR(Coseno_grados(180.0f), -1.0f, 1e-6);
    float g = 180.0f;
    EXPECT_NEAR(Grados_a_radianes(g), 3.141592654f, 1e-6);
    // Grados_a_radianes leaves its argument unchanged, unlike Normaliza_angulo.
    EXPECT_EQ(g, 180.0f);
}

class MotorCalculaDemora : public ::testing::Test {
protected:
    Modulo_K5193 m;
    int16_t x = 0;
    float demora = 0, relativa = 0;
    // A target 100 pixels away from (400, 300) at a true bearing.
    void Mira(float rumbo_objetivo, float vista) {
        // Bearings run clockwise from north and screen y grows downward, so north is y minus 100;
        // bearing 90 puts the target at (500, 300).
        const double r = rumbo_objetivo * 3.141592654 / 180.0;
        const float tx = static_cast<float>(400.0 + 100.0 * std::sin(r));
        const float ty = static_cast<float>(300.0 - 100.0 * std::cos(r));
        Calcula_demora(m, 212, tx, ty, 400.0f, 300.0f, vista, x, demora, relativa);
    }
};

TEST_F(MotorCalculaDemora, DemorasVerdaderasEsteOesteYSobreElObservador) {
    Calcula_demora(m, 212, 450.0f, 300.0f, 400.0f, 300.0f, 90.0f, x, demora, relativa);
    EXPECT_NEAR(demora, 90.0f, 1e-3);
    Calcula_demora(m, 212, 350.0f, 300.0f, 400.0f, 300.0f, 90.0f, x, demora, relativa);
    EXPECT_NEAR(demora, 270.0f, 1e-3);
    Calcula_demora(m, 212, 400.0f, 300.0f, 400.0f, 300.0f, 90.0f, x, demora, relativa);
    // A target exactly on the observer gets bearing 0, not an undefined angle.
    EXPECT_FLOAT_EQ(demora, 0.0f);
    // Due south takes the half turn.
    Calcula_demora(m, 212, 400.0f, 350.0f, 400.0f, 300.0f, 90.0f, x, demora, relativa);
    EXPECT_NEAR(demora, 180.0f, 1e-3);
}

TEST_F(MotorCalculaDemora, XDePantallaAlCruzarElNorte) {
    // Target at 10 with the view at 350 is 20 degrees right across north and lands 94 pixels right
    // of 212; the reverse lands 94 left, so the gap is taken the short way, not as 340 degrees.
    Mira(10.0f, 350.0f);
    EXPECT_EQ(x, 212 + 94);
    Mira(350.0f, 10.0f);
    EXPECT_EQ(x, 212 - 94);
    // The true bearing stays in 0..360 and is not turned negative.
    EXPECT_NEAR(demora, 350.0f, 1e-3);
    Mira(90.0f, 90.0f);
    // A target on the view bearing sits at x 212.
    EXPECT_EQ(x, 212);
}

TEST_F(MotorCalculaDemora, DemoraRelativaDesdeElRumbo) {
    m.Rumbo = 300.0f;
    // Heading 300 and target 30 give 30 - 300 = -270, which wraps to a relative bearing of 90.
    Mira(30.0f, 0.0f);
    EXPECT_NEAR(relativa, 90.0f, 1e-3);
}

TEST(MotorNivelFondo, FueraDelMapaLeeLasCasillasDelBorde) {
    Modulo_K5193 m;
    m.Fondo_marino[1][1] = 3;
    m.Fondo_marino[100][76] = 7;
    m.Fondo_marino[100][1] = 5;
    m.Fondo_marino[2][3] = 4;
    // Cells are 8 pixels square and indexed from 1, and coordinates outside the map clamp to the
    // nearest edge cell: here both go to cell (1, 1).
    EXPECT_EQ(Nivel_fondo(m, -5.0f, -9.0f), 3);
    EXPECT_EQ(Nivel_fondo(m, 900.0f, 700.0f), 7);
    // 799.9 / 8 = 99.99 gives cell 100, and y -1 clamps to row 1.
    EXPECT_EQ(Nivel_fondo(m, 799.9f, -1.0f), 5);
    EXPECT_EQ(Nivel_fondo(m, 8.0f, 16.0f), 4);  // cell (2, 3) starts at (8, 16)
    m.Fondo_marino[1][2] = 6;
    EXPECT_EQ(Nivel_fondo(m, 7.99f, 15.99f), 6);  // still cell (1, 2)
}

namespace {

// Three 9 by 9 blocks, 3 * 81 = 243 land cells in all.
bool Es_isla(int i, int j) {
    return (i >= 22 && i <= 30 && j >= 17 && j <= 25) || (i >= 68 && i <= 76 && j >= 27 && j <= 35) ||
           (i >= 46 && i <= 54 && j >= 53 && j <= 61);
}

// Level of the ring at Chebyshev distance d from land when every extent is 1: up 1..8, down to 2, then the
// pass "2 around 1" finds nothing to grow and the climb goes on from 3.
int Nivel_anillo(int d) {
    std::vector<int> niveles = {0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2};
    // Past d = 14 the levels repeat every 12 rings, 3..8 then 7..2; for example d = 15 gives 3, d
    // = 20 gives 8 and d = 26 gives 2.
    while (static_cast<int>(niveles.size()) <= d) {
        for (int n = 3; n <= 8; ++n) niveles.push_back(n);
        for (int n = 7; n >= 2; --n) niveles.push_back(n);
    }
    return niveles[d];
}

}  // namespace

TEST(MotorGeneraFondoMarino, SoloLasIslasSonTierraYCadaCasillaTieneNivel) {
    Modulo_K5193 m;
    plataforma::Generador g;
    // Each seed must yield the same land, since only the depths depend on the draws.
    for (uint32_t semilla : {0x050000u, 0x123456u, 0xABCDEFu}) {
        g.fijarEstado(semilla);
        Genera_fondo_marino(m, g);
        int tierra = 0;
        for (int i = 1; i <= 100; ++i)
            for (int j = 1; j <= 76; ++j) {
                const uint8_t n = m.Fondo_marino[i][j];
                ASSERT_LE(n, 8);
                if (n == 0) {
                    ++tierra;
                    EXPECT_TRUE(Es_isla(i, j)) << i << "," << j;
                }
            }
        EXPECT_EQ(tierra, 243);
        // The grid is indexed from 1, so index 0 is never written.
        EXPECT_EQ(m.Fondo_marino[0][0], 0) << "column and row 0 stay unused";
    }
}

TEST(MotorGeneraFondoMarino, ConGeneradorConstanteCreceUnAnilloPorPasadaEnOrdenDeBanda) {
    Modulo_K5193 m;
    plataforma::Generador g;
    g.fijarFuentePrueba([] { return 0.5f; });  // Int(0.5 * 12 + 1) = 7: every extent is 1
    Genera_fondo_marino(m, g);
    for (int i = 1; i <= 100; ++i)
        for (int j = 1; j <= 76; ++j) {
            // Starts above any Chebyshev distance on a 100 by 76 grid; island cells end at d 0 and
            // level 0.
            int d = 1000;
            for (int a = 1; a <= 100; ++a)
                for (int b = 1; b <= 76; ++b)
                    if (Es_isla(a, b)) d = std::min(d, std::max(std::abs(a - i), std::abs(b - j)));
            ASSERT_EQ(m.Fondo_marino[i][j], Nivel_anillo(d)) << "cell " << i << "," << j << " ring " << d;
        }
}

TEST(MotorGeneraFondoMarino, UnaExtensionDeDosSaltaUnAnillo) {
    Modulo_K5193 m;
    plataforma::Generador g;
    g.fijarFuentePrueba([] { return 0.0f; });  // Int(0 * 12 + 1) = 1: every extent is 2
    Genera_fondo_marino(m, g);
    // The first pass already reaches two cells out from the first island's corner.
    EXPECT_EQ(m.Fondo_marino[20][15], 1);
    EXPECT_EQ(m.Fondo_marino[21][16], 1);
    EXPECT_EQ(m.Fondo_marino[19][14], 2);
}
