// The result picture of a won detective mission, drawn on a surface without any window.
#include "logic/games/detective/resultado_mision.h"
#include "platform/fuentes.h"
#include "resources/detective.h"

#include <gtest/gtest.h>

using namespace plataforma;

TEST(ResultadoMision, BandaYLineasCentradas) {
    Lienzo l(123, 153);
    l.setFontName(QStringLiteral("Small Fonts"));
    l.setFontSize(5.25);
    const QImage foto = recursos::foto_persona(3);
    const QString palabra = QStringLiteral("SECRETO          ");
    detective::Dibuja_resultado(l, foto, 9, QStringLiteral("ELISA MORVA"), palabra);
    EXPECT_EQ(detective::Primera_linea_resultado(9), "A LAS 9:PM ASESINO A");
    EXPECT_EQ(detective::Primera_linea_resultado(11), "A LAS 11:PM ASESINO A");

    const QImage img = l.imagen();
    ASSERT_EQ(img.size(), QSize(123, 153));
    // Above the band, the photo untouched.
    for (int y : {0, 60, 121})
        for (int x : {0, 61, 122}) EXPECT_EQ(img.pixel(x, y), foto.pixel(x, y)) << x << "," << y;
    // The band fills rows 122 to 152 where no letter is.
    EXPECT_EQ(desdeQRgb(img.pixel(0, 152)), RGB(0, 0, 255));
    EXPECT_EQ(desdeQRgb(img.pixel(122, 122)), RGB(0, 0, 255));
    EXPECT_EQ(desdeQRgb(img.pixel(0, 122)), RGB(0, 0, 255));

    // Each line is white, starts at (123 - w) / 2 and lies in its own rows.
    const QString lineas[] = {QStringLiteral("A LAS 9:PM ASESINO A"), QStringLiteral("ELISA MORVA"), palabra};
    const int arriba[] = {122, 129, 136};
    for (int i = 0; i < 3; ++i) {
        const int w = fuente_pequeña::anchoTexto(lineas[i], 5.25);
        int izquierda = 200, derecha = -1;
        for (int y = arriba[i]; y < arriba[i] + 6; ++y)
            for (int x = 0; x < 123; ++x)
                if (desdeQRgb(img.pixel(x, y)) == Blanco) {
                    izquierda = std::min(izquierda, x);
                    derecha = std::max(derecha, x);
                }
        SCOPED_TRACE(lineas[i].toStdString());
        EXPECT_NEAR(izquierda, (123 - w) / 2.0, 1.0);
        if (i < 2) {
            EXPECT_NEAR(derecha, (123 - w) / 2.0 + w - 1, 2.0);
        }
        // The secret word's trailing blanks count in its width: its ink stops well before the line's end.
        if (i == 2) {
            EXPECT_LT(derecha, (123 - w) / 2.0 + w - 10);
        }
    }
    int blancos = 0;
    for (int y = 143; y < 153; ++y)
        for (int x = 0; x < 123; ++x) blancos += desdeQRgb(img.pixel(x, y)) == Blanco;
    EXPECT_EQ(blancos, 0);
}

TEST(RecursosDetective, FotosYHabitacionesTienenSusTamañosYSonDistintas) {
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(recursos::foto_persona(p).size(), QSize(123, 153));
        for (int q = 1; q < p; ++q) EXPECT_NE(recursos::foto_persona(p), recursos::foto_persona(q)) << p << q;
    }
    for (int h = 1; h <= 8; ++h) {
        EXPECT_EQ(recursos::foto_habitacion(h).size(), QSize(361, 177));
        for (int k = 1; k < h; ++k) EXPECT_NE(recursos::foto_habitacion(h), recursos::foto_habitacion(k));
    }
}
