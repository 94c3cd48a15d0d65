// What a result picture is made of: the warship sheet and its tiles, the centred lines in our bitmap font, and the
// texts of the start date and of the time played.
#include "logic/app/mision/sello_resultado.h"
#include "platform/fuentes.h"
#include "resources/destructor_hoja.h"

#include <gtest/gtest.h>

using namespace plataforma;

namespace {
const QRgb Banda = qRgb(53, 0, 153);
}

TEST(HojaBuques, TreintaCuadrosConFotoArribaYBandaLisaDebajo) {
    const QImage& hoja = recursos::hoja_buques();
    ASSERT_EQ(hoja.size(), QSize(800, 720));
    for (int n = 1; n <= 30; ++n) {
        const int x0 = 160 * ((n - 1) % 5), y0 = 120 * ((n - 1) / 5);
        int distintos = 0;
        for (int y = 0; y < 68; ++y)
            for (int x = 0; x < 160; ++x) distintos += hoja.pixel(x0 + x, y0 + y) != Banda;
        EXPECT_GT(distintos, 160 * 60) << "the photograph of tile " << n;
        for (int y = 68; y < 120; ++y)
            for (int x = 0; x < 160; x += 7) ASSERT_EQ(hoja.pixel(x0 + x, y0 + y), Banda) << n << ": " << x << "," << y;
    }
    // The tiles are not all the same picture.
    EXPECT_NE(hoja.copy(0, 0, 160, 68), hoja.copy(160, 0, 160, 68));
}

TEST(HojaBuques, ElCuadroSeCopiaSinEscalarEnElOrigen) {
    Lienzo sello(160, 120);
    resultado::Copia_cuadro(sello, 17);  // column 1, row 3
    EXPECT_EQ(sello.Image(), recursos::hoja_buques().copy(160, 360, 160, 120));
}

TEST(SelloResultado, LineasCentradasEnLaFuentePequeña) {
    Lienzo sello(160, 120, RGB(53, 0, 153));
    sello.setFontName(QStringLiteral("Small Fonts"));
    sello.setFontSize(6);
    sello.setForeColor(Blanco);
    const QString linea = QStringLiteral("MODO: M.DIFICIL SIN RD CON RS");
    const int ancho = static_cast<int>(sello.TextWidth(linea));
    EXPECT_LE(ancho, 160) << "the longest mode line fits the picture";
    EXPECT_EQ(ancho, fuente_pequeña::anchoTexto(linea, 6));
    resultado::Linea_centrada(sello, linea, 71);
    int izquierda = 160, derecha = -1, arriba = 120, abajo = -1;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            if (sello.Point(x, y) == Blanco) {
                izquierda = std::min(izquierda, x);
                derecha = std::max(derecha, x);
                arriba = std::min(arriba, y);
                abajo = std::max(abajo, y);
            }
    ASSERT_GE(derecha, 0);
    EXPECT_GE(arriba, 71);
    EXPECT_LE(abajo, 71 + fuente_pequeña::altoLinea(6));
    // Centred: the inked span sits in the middle within the rounding of (160 - w) / 2 and the glyphs' own margins.
    EXPECT_LE(std::abs((izquierda + derecha + 1) - 160), 3) << izquierda << ".." << derecha;
}

TEST(SelloResultado, TextoDeLaFecha) {
    EXPECT_EQ(resultado::Texto_fecha(QDate(2026, 3, 4)), QStringLiteral("04/03/2026"));
    EXPECT_EQ(resultado::Texto_fecha(QDate(1999, 12, 31)), QStringLiteral("31/12/1999"));
}

TEST(SelloResultado, TiempoJugadoEnMilisegundos) {
    struct Caso {
        int64_t ms;
        const char* texto;
    };
    const Caso casos[] = {
        {0, "0:00:00"},       {999, "0:00:00"},     {1000, "0:00:01"},      {59999, "0:00:59"}, {60000, "0:01:00"},
        {3599999, "0:59:59"}, {3600000, "1:00:00"}, {90000000, "25:00:00"}, {-1, "0:00:00"},
    };
    for (const Caso& c : casos) EXPECT_EQ(resultado::Texto_duracion(c.ms), QString::fromLatin1(c.texto)) << c.ms;
}
