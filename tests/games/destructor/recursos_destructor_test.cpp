// The destroyer's pictures of ships and submarines, afloat and hit: their size, background and sharp edges.
#include "resources/destructor.h"

#include <gtest/gtest.h>

#include <set>

// Each of the four ship and submarine pictures must be 32 by 32, and two opposite corners must
// show its background: white while afloat, red once hit.
TEST(RecursosDestructor, BarcosDeTreintaYDosConSuFondo) {
    struct Caso {
        const QImage& img;
        QRgb fondo;
    };
    const Caso casos[] = {{recursos::destructor_barco(), qRgb(255, 255, 255)},
                          {recursos::destructor_barco_tocado(), qRgb(255, 0, 0)},
                          {recursos::destructor_subma(), qRgb(255, 255, 255)},
                          {recursos::destructor_subma_tocado(), qRgb(255, 0, 0)}};
    for (const Caso& c : casos) {
        // ASSERT_EQ returns from the whole test, so a picture of the wrong size stops it before
        // pixel(31, 31) could be read outside the image.
        ASSERT_EQ(c.img.size(), QSize(32, 32));
        EXPECT_EQ(c.img.pixel(0, 0), c.fondo);
        EXPECT_EQ(c.img.pixel(31, 31), c.fondo);
    }
    // Centre pixels are checked against the colour of the figure itself, which the corner checks
    // never reach.
    EXPECT_EQ(recursos::destructor_barco().pixel(15, 15), qRgb(255, 215, 0)) << "a yellow anchor";
    EXPECT_EQ(recursos::destructor_subma().pixel(15, 18), qRgb(128, 0, 0)) << "a dark red submarine";
}

TEST(RecursosDestructor, LosBarcosTienenBordesNitidos) {
    // No smoothing: every pixel is the ship's colour or the background, never a blend of the two.
    struct Caso {
        const QImage& img;
        std::set<QRgb> colores;
    };
    const Caso casos[] = {
        {recursos::destructor_barco(), {qRgb(255, 255, 255), qRgb(255, 215, 0)}},
        {recursos::destructor_barco_tocado(), {qRgb(255, 0, 0), qRgb(255, 215, 0)}},
        {recursos::destructor_subma(), {qRgb(255, 255, 255), qRgb(128, 0, 0)}},
        {recursos::destructor_subma_tocado(), {qRgb(255, 0, 0), qRgb(128, 0, 0)}},
        {recursos::destructor_ancla(), {qRgb(192, 192, 192), qRgb(255, 215, 0)}},
    };
    // Collects the distinct colours of every pixel; comparing the set for equality also requires
    // both colours to appear, so a blank picture of only its background fails too.
    for (const Caso& c : casos) {
        std::set<QRgb> colores;
        for (int y = 0; y < c.img.height(); ++y)
            for (int x = 0; x < c.img.width(); ++x) colores.insert(c.img.pixel(x, y));
        EXPECT_EQ(colores, c.colores);
    }
}
