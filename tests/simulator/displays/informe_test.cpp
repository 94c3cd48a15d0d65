// The result stamp of a won mission, drawn from the game state.
#include "logic/app/mision/sello_resultado.h"
#include "platform/lienzo.h"
#include "resources/destructor_hoja.h"
#include "simulator/displays/informe.h"
#include "simulator/engine/estado.h"

#include <gtest/gtest.h>
#include <memory>

using namespace plataforma;
using namespace simulador;

namespace {

// The stamp's rows that carry no text: above the first line and between nothing else.
bool Fila_sin_texto(int y) { return y < 71; }

}  // namespace

TEST(Informe, CadaTeselaPuedeSalirDeSuSitioEnLaHoja) {
    struct Caso {
        int k, x, y;
    };
    auto v = std::make_unique<Ventana_K5193>();
    // The word is padded with blanks to 17 characters, the same length the later test uses.
    v->Palabra_secreta = QStringLiteral("BARCO            ");
    // The sheet's tiles are 160x120, five to a row. The cases fit x = 160 * ((k - 1) % 5) and y =
    // 120 * ((k - 1) / 5); for tile 30 that is (640, 600). `Cuadro_de` at the middle of a tile's
    // thirtieth, (k - 0.5) / 30, gives k.
    for (const Caso& c : {Caso{1, 0, 0}, Caso{5, 640, 0}, Caso{6, 0, 120}, Caso{30, 640, 600}}) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(informe::Cuadro_de((c.k - 1 + 0.5f) / 30.0f), c.k);
        Lienzo sello(160, 120);
        informe::Dibuja_sello(sello, c.k, *v, 0);
        // Both images are converted to RGB32, so the pixel comparison does not depend on their
        // stored formats.
        const QImage hoja = recursos::hoja_buques().convertToFormat(QImage::Format_RGB32);
        const QImage img = sello.Image().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(img.size(), QSize(160, 120));
        for (int y = 0; y < 120; ++y) {
            // Only rows above 71 are compared, because the text lines start at row 71.
            if (!Fila_sin_texto(y)) continue;
            for (int x = 0; x < 160; ++x) ASSERT_EQ(img.pixel(x, y), hoja.pixel(c.x + x, c.y + y)) << x << "," << y;
        }
    }
    // The ends of the range: 0 gives tile 1, and a value just under 1 gives tile 30.
    EXPECT_EQ(informe::Cuadro_de(0.0f), 1);
    EXPECT_EQ(informe::Cuadro_de(0.99999f), 30);
}

// Scenario 2 reads FONDEADO and 3 reads SIN FONDEAR. The ship count is printed as given.
TEST(Informe, LaLineaDeLosBuquesDiceElEscenario) {
    EXPECT_EQ(informe::Linea_barcos(5, 2), QStringLiteral("Nº DE BARCOS: 5 FONDEADO"));
    EXPECT_EQ(informe::Linea_barcos(5, 3), QStringLiteral("Nº DE BARCOS: 5 SIN FONDEAR"));
    EXPECT_EQ(informe::Linea_barcos(8, 3), QStringLiteral("Nº DE BARCOS: 8 SIN FONDEAR"));
}

TEST(Informe, LasCuatroLineasVanCentradasEnFuentePequeñaConLosBlancosDeLasPalabras) {
    auto v = std::make_unique<Ventana_K5193>();
    v->Num_enemigos = 5;
    v->Escenario_mision = 2;
    v->Palabra_secreta = QStringLiteral("ABC") + QString(14, u' ');
    v->Fecha_inicio = QDate(2026, 3, 9);
    Lienzo sello(160, 120);
    // An hour, a quarter and ten seconds and a half played: whole seconds shown.
    informe::Dibuja_sello(sello, 12, *v, (3600 + 15 * 60 + 10) * 1000 + 500);

    // The expected stamp is built by hand with the same helpers: tile 12, then white lines in
    // Small Fonts 6 at rows 71, 83, 95 and 107, 12 apart. It is compared to the real one pixel for
    // pixel.
    Lienzo esperado(160, 120);
    esperado.setFontName(QStringLiteral("Small Fonts"));
    esperado.setFontSize(6);
    resultado::Copia_cuadro(esperado, 12);
    esperado.setForeColor(RGB(255, 255, 255));
    resultado::Linea_centrada(esperado, QStringLiteral("Nº DE BARCOS: 5 FONDEADO"), 71);
    resultado::Linea_centrada(esperado, QStringLiteral("EMPEZO A JUGAR 09/03/2026"), 83);
    resultado::Linea_centrada(esperado, QStringLiteral("HA JUGADO DURANTE1:15:10"), 95);
    resultado::Linea_centrada(esperado, QStringLiteral("CLAVE: ABC              "), 107);
    EXPECT_EQ(sello.Image(), esperado.Image());

    // The short word stands left of the centre by half the width of its 14 blanks.
    const double con = esperado.TextWidth(QStringLiteral("CLAVE: ABC              "));
    // Centring uses the whole string's width, trailing blanks included. So the 14 blanks should
    // move the visible text left by half their width.
    const double sin = esperado.TextWidth(QStringLiteral("CLAVE: ABC"));
    // Two black canvases with the same font, one per form of the key line.
    Lienzo a(160, 120, RGB(0, 0, 0)), b(160, 120, RGB(0, 0, 0));
    for (Lienzo* p : {&a, &b}) {
        p->setFontName(QStringLiteral("Small Fonts"));
        p->setFontSize(6);
        p->setForeColor(RGB(255, 255, 255));
    }
    resultado::Linea_centrada(a, QStringLiteral("CLAVE: ABC              "), 107);
    resultado::Linea_centrada(b, QStringLiteral("CLAVE: ABC"), 107);
    // Scans columns left to right for the first white pixel from row 107 down. Returns -1 when the
    // line drew nothing.
    auto izquierda = [](const Lienzo& l) {
        for (int x = 0; x < 160; ++x)
            for (int y = 107; y < 120; ++y)
                if (l.Point(x, y) == RGB(255, 255, 255)) return x;
        return -1;
    };
    // The shift between the two left edges matches half the blanks' width to within a pixel. The
    // next check requires the blanks to be wider than 14 pixels, so the shift is at least 7 and
    // can be seen.
    EXPECT_NEAR(izquierda(b) - izquierda(a), (con - sin) / 2, 1.0);
    EXPECT_GT(con - sin, 14);
}
