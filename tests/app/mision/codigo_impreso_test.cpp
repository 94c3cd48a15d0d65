/*
 * Checks where the mission code is printed on the stamp picture, and how it widens the box around
 * the composite image. SetUp resets Module1, sets red ink on a white background, loads the start
 * stamp and keeps a copy of Picture1. After a test prints the code with Ver_palabra_escondida,
 * tinta compares the picture with that copy, requires every changed pixel to be ink, and returns
 * their bounding box. The tests then check that box against Caja_codigo.
 */
#include "app/module1.h"
#include "logic/app/matasellos.h"
#include "logic/app/mision/codigo_impreso.h"

#include <gtest/gtest.h>

namespace {

// Pure red differs from the white background, so every printed pixel shows up as a change from the
// kept copy.
const plataforma::Color Rojo = plataforma::RGB(255, 0, 0);

class CodigoImpreso : public ::testing::Test {
protected:
    void SetUp() override {
        reiniciarModule1();
        Module1().Color_tinta = Rojo;
        Module1().Color_fondo = plataforma::Blanco;
        m.Valores_iniciales();
        m.Carga_cuño();  // the 112 x 160 start stamp at (89, 65)
        antes = m.Picture1.Image().copy();
    }
    // Module1 is shared, so the ink, colours and mission text are reset here to keep them out of
    // other tests.
    void TearDown() override { reiniciarModule1(); }

    // The box around every pixel of Picture1 that the printing changed, all of them in the ink (left, top,
    // right, bottom), or nothing.
    std::optional<std::array<int, 4>> tinta() const {
        // Stays empty when no pixel changed, so an empty result means nothing was printed.
        std::optional<std::array<int, 4>> caja;
        const QImage despues = m.Picture1.Image();
        for (int y = 0; y < despues.height(); ++y)
            for (int x = 0; x < despues.width(); ++x)
                if (despues.pixel(x, y) != antes.pixel(x, y)) {
                    EXPECT_EQ(m.Picture1.Point(x, y), Rojo) << x << "," << y;
                    if (!caja) caja = std::array<int, 4>{x, y, x, y};
                    auto& c = *caja;
                    c[0] = std::min(c[0], x), c[1] = std::min(c[1], y);
                    c[2] = std::max(c[2], x), c[3] = std::max(c[3], y);
                }
        return caja;
    }

    // Built over the shared Module1, so the colours set in SetUp are the ones it prints with.
    Matasellos m{Module1()};
    QImage antes;
};

}  // namespace

TEST_F(CodigoImpreso, DebajoDelSelloCentradoYDentroDeLaCaja) {
    ASSERT_EQ(m.X_sello, 89);
    ASSERT_EQ(m.Y_sello, 65);
    Module1().Texto_mision = QStringLiteral("@@V@K@@STI@@HBVH@OLU4782");
    mision::Ver_palabra_escondida(m, false);

    const CajaCodigo& c = m.Caja_codigo;
    // Printing below the stamp puts the box 10 rows under its bottom edge: 65 + 160 + 10 = 235.
    EXPECT_EQ(c.y, 65 + 160 + 10);
    EXPECT_GT(c.ancho, 60);  // 24 characters of a small fixed-pitch face
    EXPECT_LT(c.ancho, 200);
    EXPECT_GT(c.alto, 5);
    EXPECT_LT(c.alto, 20);
    // Centred on the stamp: both margins equal, up to the rounding of an odd remainder.
    EXPECT_LE(std::abs((c.x - 89) - (89 + 112 - (c.x + c.ancho))), 1);

    const auto t = tinta();
    ASSERT_TRUE(t);
    EXPECT_GE((*t)[0], c.x);
    EXPECT_GE((*t)[1], c.y);
    EXPECT_LT((*t)[2], c.x + c.ancho);
    EXPECT_LT((*t)[3], c.y + c.alto);
}

TEST_F(CodigoImpreso, EncimaDelSello) {
    Module1().Texto_mision = QStringLiteral("@@V@K@@STI@@HBVH@OLU4782");
    mision::Ver_palabra_escondida(m, true);
    // Printing above the stamp puts the box 22 rows over its top edge: 65 - 22 = 43, and every ink
    // pixel lies above row 65.
    EXPECT_EQ(m.Caja_codigo.y, 65 - 22);
    const auto t = tinta();
    ASSERT_TRUE(t);
    EXPECT_LT((*t)[3], 65);
}

TEST_F(CodigoImpreso, ElCodigoAgrandaLaCajaDelCompuestoSoloMientrasSeEnvia) {
    const CajaTotal antes = m.Calcula_caja_total();
    // Without a code the box ends on the stamp's last row, 65 + 160 - 1 = 224.
    EXPECT_EQ(antes.abajo, 224);

    Module1().Texto_mision = QStringLiteral("@@V@K@@STI@@HBVH@OLU4782");
    mision::Ver_palabra_escondida(m, false);
    const CajaTotal con = m.Calcula_caja_total();
    EXPECT_EQ(con.abajo, m.Caja_codigo.y + m.Caja_codigo.alto);
    // The height counts both edge rows.
    EXPECT_EQ(con.alto, con.abajo - con.arriba + 1);

    Module1().Texto_mision.clear();
    // The box follows the current mission text, not what was printed: clearing the text brings the
    // bottom back to 224 even though the ink is still in the picture.
    EXPECT_EQ(m.Calcula_caja_total().abajo, 224);
}
