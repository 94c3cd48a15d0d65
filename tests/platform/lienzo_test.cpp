#include "platform/lienzo.h"

#include "platform/fuentes.h"

#include <QFontMetrics>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <set>
#include <string>
#include <vector>

using namespace plataforma;

namespace {

constexpr Color Rojo = RGB(255, 0, 0);
constexpr Color Gris = RGB(128, 128, 128);

// The inked pixels of a surface, those not equal to its background.
std::set<std::pair<int, int>> tinta(const Lienzo& l, Color fondo = Blanco) {
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < l.alto(); ++y)
        for (int x = 0; x < l.ancho(); ++x)
            if (l.Point(x, y) != fondo) s.emplace(x, y);
    return s;
}

// A picture of a region for failure messages ('#' ink, '.' background).
std::string mapa(const Lienzo& l, int x0, int y0, int w, int h, Color fondo = Blanco) {
    std::string s = "\n";
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) s += l.Point(x, y) == fondo ? '.' : '#';
        s += '\n';
    }
    return s;
}

}  // namespace

// ---------------------------------------------------------------- lines and boxes

TEST(LienzoLineas, IncluyenAmbosExtremosEnCualquierSentido) {
    struct Caso {
        int x1, y1, x2, y2;
    };
    for (const Caso c :
         {Caso{2, 3, 9, 7}, Caso{9, 7, 2, 3}, Caso{0, 0, 10, 0}, Caso{12, 10, 12, 0}, Caso{0, 0, 10, 10}}) {
        Lienzo l(20, 20);
        l.Line(c.x1, c.y1, c.x2, c.y2);
        const auto s = tinta(l);
        SCOPED_TRACE(mapa(l, 0, 0, 14, 12));
        EXPECT_TRUE(s.count({c.x1, c.y1}));
        EXPECT_TRUE(s.count({c.x2, c.y2}));
        EXPECT_EQ(s.size(), size_t(std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)) + 1));
        EXPECT_EQ(l.CurrentX(), c.x2);
        EXPECT_EQ(l.CurrentY(), c.y2);
    }
}

TEST(LienzoLineas, LineToSigueDesdeLaPosicionActualYRecortaSinAvisar) {
    Lienzo l(10, 10);
    l.setCurrentX(-5);
    l.setCurrentY(5);
    l.LineTo(20, 5, Rojo);  // crosses the whole surface
    for (int x = 0; x < 10; ++x) EXPECT_EQ(l.Point(x, 5), Rojo) << x;
    EXPECT_EQ(tinta(l).size(), 10u);
    l.Line(-100, -100, -50, -50);  // entirely outside: nothing, no failure
    EXPECT_EQ(tinta(l).size(), 10u);
}

TEST(LienzoLineas, UnLapizAnchoSeCentraEnLaLinea) {
    // Width 5: two rows either side; width 4: two above, one below (even widths lean to the top left).
    for (const auto& [ancho, arriba, abajo] : {std::tuple{5, 2, 2}, std::tuple{4, 2, 1}, std::tuple{1, 0, 0}}) {
        Lienzo l(40, 20);
        l.setDrawWidth(ancho);
        l.Line(10, 10, 30, 10);
        SCOPED_TRACE(mapa(l, 5, 5, 30, 10));
        for (int y = 0; y < 20; ++y)
            EXPECT_EQ(l.Point(20, y) != Blanco, y >= 10 - arriba && y <= 10 + abajo) << ancho << " " << y;
    }
}

TEST(LienzoCajas, ElContornoPorDosEsquinasEs11Por11) {
    for (const auto& [x1, y1, x2, y2] :
         {std::tuple{0, 0, 10, 10}, std::tuple{10, 10, 0, 0}, std::tuple{10, 0, 0, 10}}) {
        Lienzo l(15, 15);
        l.Box(x1, y1, x2, y2, Rojo);
        const auto s = tinta(l);
        SCOPED_TRACE(mapa(l, 0, 0, 13, 13));
        EXPECT_EQ(s.size(), 40u);  // the perimeter of an 11 x 11 square
        for (int i = 0; i <= 10; ++i) {
            EXPECT_TRUE(s.count({i, 0}) && s.count({i, 10}) && s.count({0, i}) && s.count({10, i})) << i;
        }
        EXPECT_FALSE(s.count({11, 5}));
        EXPECT_FALSE(s.count({5, 11}));
        EXPECT_EQ(l.Point(5, 5), Blanco);  // transparent fill by default
    }
}

TEST(LienzoCajas, UnaCajaRellenaIncluyeAmbasEsquinas) {
    Lienzo l(10, 10);
    l.BoxF(2, 2, 5, 4, Rojo);
    const auto s = tinta(l);
    EXPECT_EQ(s.size(), 12u);
    EXPECT_TRUE(s.count({2, 2}) && s.count({5, 4}));
}

TEST(LienzoCajas, LaCajaConContornoSeRellenaConElColorYElEstiloDeRelleno) {
    Lienzo l(12, 12);
    l.setFillStyle(rellenos::Solido);
    l.setFillColor(Gris);
    l.Box(1, 1, 9, 9, Rojo);
    EXPECT_EQ(l.Point(1, 1), Rojo);
    EXPECT_EQ(l.Point(9, 5), Rojo);
    EXPECT_EQ(l.Point(5, 5), Gris);
    EXPECT_EQ(l.Point(2, 2), Gris);
    EXPECT_EQ(l.Point(10, 10), Blanco);
}

TEST(LienzoCajas, UnBordeAnchoCubreLosPixelesExterioresDelSello) {
    // A 112 x 160 stamp at (89, 65) with a 10-pixel pen on the box (94, 70)-(196, 220): the band is x 89..98
    // and 191..200, y 65..74 and 215..224, square at the corners.
    Lienzo l(290, 290);
    l.setDrawWidth(10);
    l.Box(94, 70, 196, 220, Rojo);
    for (int x = 89; x <= 200; ++x) {
        EXPECT_EQ(l.Point(x, 65), Rojo) << x;
        EXPECT_EQ(l.Point(x, 224), Rojo) << x;
        EXPECT_EQ(l.Point(x, 64), Blanco) << x;
        EXPECT_EQ(l.Point(x, 225), Blanco) << x;
    }
    for (int y = 65; y <= 224; ++y) {
        EXPECT_EQ(l.Point(89, y), Rojo) << y;
        EXPECT_EQ(l.Point(98, y), Rojo) << y;
        EXPECT_EQ(l.Point(200, y), Rojo) << y;
        EXPECT_EQ(l.Point(88, y), Blanco) << y;
        EXPECT_EQ(l.Point(201, y), Blanco) << y;
    }
    EXPECT_EQ(l.Point(99, 100), Blanco);
    EXPECT_EQ(l.Point(190, 100), Blanco);
}

TEST(LienzoCajas, ElRellenoRayadoDejaElFondoEntreSusLineas) {
    Lienzo l(40, 40);
    l.BoxF(0, 0, 39, 39, Gris);  // something to show between the hatch lines
    l.setFillStyle(rellenos::DiagonalAscendente);
    l.setFillColor(Rojo);
    l.Box(4, 4, 35, 35, Rojo);
    int rojos = 0;
    for (int y = 5; y <= 34; ++y)
        for (int x = 5; x <= 34; ++x) {
            const Color c = l.Point(x, y);
            ASSERT_TRUE(c == Rojo || c == Gris) << x << "," << y;
            if (c == Rojo) {
                ++rojos;
                // Upward diagonal: the pixel up and to the right is on the same line.
                if (x < 34 && y > 5) {
                    EXPECT_EQ(l.Point(x + 1, y - 1), Rojo) << x << "," << y;
                }
                if (x < 34) {
                    EXPECT_EQ(l.Point(x + 1, y), Gris);
                }
            }
        }
    // One pixel in eight is on a hatch line.
    EXPECT_NEAR(rojos, 30 * 30 / 8, 8);
    // Every style is a regular 8 x 8 pattern.
    for (int estilo = rellenos::Horizontal; estilo <= rellenos::CruzDiagonal; ++estilo)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) EXPECT_EQ(tramaActiva(estilo, x, y), tramaActiva(estilo, x + 8, y + 8));
    EXPECT_TRUE(tramaActiva(rellenos::Horizontal, 3, 0) && !tramaActiva(rellenos::Horizontal, 3, 1));
    EXPECT_TRUE(tramaActiva(rellenos::Vertical, 0, 3) && !tramaActiva(rellenos::Vertical, 1, 3));
}

// ---------------------------------------------------------------- circles

TEST(LienzoCirculos, UnCirculoFinoLlegaASuRadioEnCadaEje) {
    Lienzo l(41, 41);
    l.Circle(20, 20, 10, Rojo);
    SCOPED_TRACE(mapa(l, 8, 8, 25, 25));
    for (const auto& [x, y] : {std::pair{30, 20}, {10, 20}, {20, 10}, {20, 30}}) EXPECT_EQ(l.Point(x, y), Rojo);
    for (const auto& [x, y] : {std::pair{31, 20}, {29, 20}, {20, 20}, {9, 20}, {20, 31}})
        EXPECT_EQ(l.Point(x, y), Blanco);
    // Every inked pixel lies about 10 from the centre, and the ring has no gap: each pixel has two
    // neighbours on it.
    for (const auto& [x, y] : tinta(l)) {
        const double d = std::hypot(x - 20, y - 20);
        EXPECT_NEAR(d, 10.0, 0.75) << x << "," << y;
        int vecinos = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy) && l.Point(x + dx, y + dy) == Rojo) ++vecinos;
        EXPECT_GE(vecinos, 2);
    }
    EXPECT_EQ(l.CurrentX(), 20);
}

TEST(LienzoCirculos, UnLapizAnchoSeCentraEnElRadio) {
    // The postmark's ring zone: radius 55 with a 20-pixel pen whitens radii 45 to 65.
    Lienzo l(201, 201);
    l.setDrawWidth(20);
    l.Circle(100, 100, 55, Rojo);
    for (int d = 40; d <= 70; ++d) {
        const bool dentro = d >= 45 && d <= 65;
        EXPECT_EQ(l.Point(100 + d, 100) == Rojo, dentro) << d;
        EXPECT_EQ(l.Point(100, 100 - d) == Rojo, dentro) << d;
        EXPECT_EQ(l.Point(100 - d, 100) == Rojo, dentro) << d;
    }
    // On a diagonal too: the band is round.
    EXPECT_EQ(l.Point(100 + 39, 100 + 39), Rojo);    // 55.2 from the centre
    EXPECT_EQ(l.Point(100 + 30, 100 + 30), Blanco);  // 42.4
    EXPECT_EQ(l.Point(100 + 47, 100 + 47), Blanco);  // 66.5
    // The thick ring: radius 53, width 12 covers radii 47 to 59.
    Lienzo m(201, 201);
    m.setDrawWidth(12);
    m.Circle(100, 100, 53, Rojo);
    for (int d = 44; d <= 62; ++d) EXPECT_EQ(m.Point(100 + d, 100) == Rojo, d >= 47 && d <= 59) << d;
}

TEST(LienzoCirculos, ElArcoVaEnSentidoAntihorarioDelInicioAlFin) {
    const double pi = std::numbers::pi;
    Lienzo l(41, 41);
    l.Circle(20, 20, 10, Rojo, 0.0, pi);  // the upper half
    EXPECT_EQ(l.Point(20, 10), Rojo);
    EXPECT_EQ(l.Point(30, 20), Rojo);
    EXPECT_EQ(l.Point(10, 20), Rojo);
    EXPECT_EQ(l.Point(20, 30), Blanco);
    for (const auto& [x, y] : tinta(l)) EXPECT_LE(y, 20);
    // From 342° to 198° through 12 o'clock: the upper arc of the postmark's banner, ending on y = 75.
    Lienzo m(121, 121);
    m.Circle(60, 60, 48, Rojo, 5.96902594, 3.45575186);
    EXPECT_EQ(m.Point(60, 12), Rojo);
    EXPECT_EQ(m.Point(60, 108), Blanco);
    int maxY = 0;
    for (const auto& p : tinta(m)) maxY = std::max(maxY, p.second);
    EXPECT_EQ(maxY, 75);
}

TEST(LienzoCirculos, LosAngulosNegativosDibujanRadiosDeSectorYRelleno) {
    const double pi = std::numbers::pi;
    Lienzo l(41, 41);
    l.setFillStyle(rellenos::Solido);
    l.setFillColor(Gris);
    l.Circle(20, 20, 10, Rojo, -0.0001, -pi / 2);  // a quarter pie, top right
    EXPECT_EQ(l.Point(20, 20), Rojo);              // the radii meet in the centre
    EXPECT_EQ(l.Point(25, 20), Rojo);              // radius towards 3 o'clock
    EXPECT_EQ(l.Point(20, 15), Rojo);              // radius towards 12 o'clock
    EXPECT_EQ(l.Point(24, 16), Gris);              // inside the pie
    EXPECT_EQ(l.Point(16, 24), Blanco);            // outside it
    // A full circle is filled with the fill style as well.
    Lienzo m(41, 41);
    m.setFillStyle(rellenos::Solido);
    m.setFillColor(Gris);
    m.Circle(20, 20, 1, Rojo);  // a "dot": radius 1
    EXPECT_EQ(m.Point(20, 20), Gris);
    EXPECT_EQ(m.Point(21, 20), Rojo);
}

TEST(LienzoCirculos, ElAspectoAplanaOEstira) {
    Lienzo l(41, 41);
    l.Circle(20, 20, 10, Rojo, std::nullopt, std::nullopt, 0.5);  // 10 wide, 5 high
    EXPECT_EQ(l.Point(30, 20), Rojo);
    EXPECT_EQ(l.Point(20, 15), Rojo);
    EXPECT_EQ(l.Point(20, 10), Blanco);
    Lienzo m(41, 41);
    m.Circle(20, 20, 10, Rojo, std::nullopt, std::nullopt, 2.0);  // 5 wide, 10 high
    EXPECT_EQ(m.Point(25, 20), Rojo);
    EXPECT_EQ(m.Point(20, 10), Rojo);
    EXPECT_EQ(m.Point(30, 20), Blanco);
}

// ---------------------------------------------------------------- points and draw modes

TEST(LienzoPuntos, PointFueraEsMenosUnoYPSetFueraSeIgnora) {
    Lienzo l(5, 4);
    l.PSet(4, 3, Rojo);
    EXPECT_EQ(l.Point(4, 3), Rojo);
    EXPECT_EQ(l.Point(5, 3), -1);
    EXPECT_EQ(l.Point(-1, 0), -1);
    EXPECT_EQ(l.Point(0, 4), -1);
    l.PSet(-3, 100, Rojo);
    EXPECT_EQ(tinta(l).size(), 1u);
    // Coordinates are rounded to the nearest pixel, halves to the even one.
    l.PSet(1.5, 0.4, Gris);
    EXPECT_EQ(l.Point(2, 0), Gris);
    l.PSet(2.5, 1.6, Gris);
    EXPECT_EQ(l.Point(2, 2), Gris);
}

TEST(LienzoModos, MergePenEsUnOBitABit) {
    Lienzo l(3, 1, Gris);
    l.setDrawMode(modos::MergePen);
    l.PSet(0, 0, Rojo);   // red ink over grey 0x808080
    l.PSet(1, 0, Negro);  // black ink leaves the pixel as it was
    EXPECT_EQ(l.Point(0, 0), 0x8080FF);
    EXPECT_EQ(l.Point(1, 0), Gris);
    l.setDrawMode(modos::MaskPen);
    l.PSet(2, 0, RGB(255, 0, 255));
    EXPECT_EQ(l.Point(2, 0), RGB(128, 0, 128));
    l.setDrawMode(modos::CopyPen);
    l.PSet(2, 0, Rojo);
    EXPECT_EQ(l.Point(2, 0), Rojo);
}

TEST(LienzoModos, XorConLapizAnchoTocaCadaPixelUnaVez) {
    Lienzo l(30, 30);
    l.setDrawMode(modos::XorPen);
    l.setDrawWidth(5);
    l.Line(5, 15, 25, 15, RGB(255, 255, 255));  // white XOR white = black, twice would be white again
    EXPECT_EQ(l.Point(15, 15), Negro);
    EXPECT_EQ(l.Point(15, 13), Negro);
    EXPECT_EQ(combinarModo(modos::XorPen, 0x00FF00, 0x0F0F0F), 0x0FF00Fu);
    EXPECT_EQ(combinarModo(modos::Invert, 0, 0x123456), 0xEDCBA9u);
}

// ---------------------------------------------------------------- block copies

TEST(LienzoCopias, SrcAndDejaElDestinoBajoElBlanco) {
    Lienzo destino(4, 1);
    for (int x = 0; x < 4; ++x) destino.PSet(x, 0, RGB(10 * x + 50, 100, 200));
    QImage sello(4, 1, QImage::Format_RGB32);
    sello.setPixel(0, 0, qRgb(255, 255, 255));
    sello.setPixel(1, 0, qRgb(0, 0, 0));
    sello.setPixel(2, 0, qRgb(255, 255, 255));
    sello.setPixel(3, 0, qRgb(255, 0, 0));  // red ink
    destino.PaintPicture(sello, 0, 0, -1, -1, 0, 0, -1, -1, rop::SRCAND);
    EXPECT_EQ(destino.Point(0, 0), RGB(50, 100, 200));
    EXPECT_EQ(destino.Point(1, 0), Negro);
    EXPECT_EQ(destino.Point(2, 0), RGB(70, 100, 200));
    EXPECT_EQ(destino.Point(3, 0), RGB(80, 0, 0));
    EXPECT_EQ(combinarRop(rop::SRCPAINT, 0x0000F0, 0x00000F), 0x0000FFu);
    EXPECT_EQ(combinarRop(0x00440328 /* SRCERASE: S & ~D */, 0xFF00FF, 0x00FF0F), 0xFF00F0u);
}

TEST(LienzoCopias, UnaCopiaEstiradaRellenaExactamenteElRectanguloDestino) {
    QImage src(4, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) src.setPixel(x, y, qRgb(x * 60, y * 100, 7));
    Lienzo l(20, 20);
    l.PaintPicture(src, 3, 5, 8, 4);  // 4 x 2 stretched to 8 x 4
    const auto s = tinta(l);
    EXPECT_EQ(s.size(), 32u);
    EXPECT_TRUE(s.count({3, 5}) && s.count({10, 8}));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(l.Point(3 + x, 5 + y), RGB((x / 2) * 60, (y / 2) * 100, 7)) << x << "," << y;
    // A part of the source, shrunk: columns 1..3 of row 1 into 3 x 1 at (0, 0).
    Lienzo m(5, 5);
    m.PaintPicture(src, 0, 0, 3, 1, 1, 1, 3, 1);
    EXPECT_EQ(m.Point(0, 0), RGB(60, 100, 7));
    EXPECT_EQ(m.Point(2, 0), RGB(180, 100, 7));
    EXPECT_EQ(m.Point(3, 0), Blanco);
    // Copying past the edges clips silently.
    m.PaintPicture(src, 3, 4);
    EXPECT_EQ(m.Point(4, 4), RGB(60, 0, 7));
}

TEST(LienzoCopias, BitBltCopiaBloquesEntreSuperficiesYDentroDeUna) {
    Lienzo a(10, 10), b(10, 10);
    a.BoxF(0, 0, 2, 2, Rojo);
    b.BitBlt(5, 5, 3, 3, a, 0, 0);
    EXPECT_EQ(b.Point(5, 5), Rojo);
    EXPECT_EQ(b.Point(7, 7), Rojo);
    EXPECT_EQ(b.Point(8, 8), Blanco);
    a.BitBlt(1, 1, 3, 3, a, 0, 0);  // overlapping copy on itself reads the picture as it was
    EXPECT_EQ(a.Point(3, 3), Rojo);
    EXPECT_EQ(a.Point(3, 0), Blanco);
}

// ---------------------------------------------------------------- clearing, pictures

TEST(LienzoFondo, ClsColorDeFondoEImagen) {
    Lienzo l(6, 6);
    l.PSet(3, 3, Rojo);
    l.setCurrentX(4);
    l.setCurrentY(5);
    l.setBackColor(Gris);  // setting the background colour clears
    EXPECT_EQ(tinta(l, Gris).size(), 0u);
    EXPECT_EQ(l.CurrentX(), 0);
    EXPECT_EQ(l.CurrentY(), 0);
    QImage pic(3, 2, QImage::Format_RGB32);
    pic.fill(qRgb(0, 0, 255));
    l.setPicture(pic);
    EXPECT_EQ(l.Point(2, 1), RGB(0, 0, 255));
    EXPECT_EQ(l.Point(3, 1), Gris);  // the rest shows the background colour
    l.BoxF(0, 0, 5, 5, Rojo);
    l.Cls();  // back to the background picture
    EXPECT_EQ(l.Point(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(l.Point(5, 5), Gris);
    const QImage snap = l.Image();
    l.PSet(0, 0, Rojo);
    EXPECT_EQ(snap.pixel(0, 0), qRgb(0, 0, 255));  // a snapshot does not follow later drawing
    l.redimensionar(8, 3);
    EXPECT_EQ(l.ancho(), 8);
    EXPECT_EQ(l.alto(), 3);
    EXPECT_EQ(l.Point(7, 2), Gris);
}

TEST(LienzoFondo, SeInformaDeLosCambios) {
    Lienzo l(4, 4);
    int avisos = 0;
    l.alCambiar([&] { ++avisos; });
    l.PSet(1, 1);
    l.Line(0, 0, 3, 3);
    l.Cls();
    EXPECT_EQ(avisos, 3);
}

// ---------------------------------------------------------------- text

TEST(LienzoTexto, PrintPasaALaLineaSiguienteOSigue) {
    Lienzo l(100, 40);
    l.setFontName(QStringLiteral("Small Fonts"));
    l.setFontSize(6);
    l.setCurrentX(10);
    l.setCurrentY(4);
    const double w = l.TextWidth(QStringLiteral("Hola "));
    l.Print(QStringLiteral("Hola "), true);
    EXPECT_EQ(l.CurrentX(), 10 + w);
    EXPECT_EQ(l.CurrentY(), 4);
    l.PrintNumero(5, true);  // " 5 "
    EXPECT_EQ(l.CurrentX(), 10 + w + l.TextWidth(QStringLiteral(" 5 ")));
    l.Print(QStringLiteral("x"));
    EXPECT_EQ(l.CurrentX(), 0);
    EXPECT_EQ(l.CurrentY(), 4 + l.TextHeight());
    // The text's top left corner is at the position: no ink above or left of it.
    for (const auto& [x, y] : tinta(l)) {
        EXPECT_GE(x, 10);
        EXPECT_GE(y, 4);
    }
}

TEST(LienzoTexto, ElTextoNoTieneFondoYUsaElColorDePrimerPlano) {
    for (const QString& cara : {QStringLiteral("Small Fonts"), QStringLiteral("Arial")}) {
        Lienzo l(80, 30, Gris);
        l.setFontName(cara);
        l.setFontSize(8);
        l.setForeColor(Rojo);
        l.setCurrentX(2);
        l.setCurrentY(2);
        l.Print(QStringLiteral("HOLA ñ"));
        int rojos = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 80; ++x) {
                const Color c = l.Point(x, y);
                ASSERT_TRUE(c == Rojo || c == Gris) << cara.toStdString() << " " << x << "," << y;
                rojos += c == Rojo;
            }
        EXPECT_GT(rojos, 20) << cara.toStdString();
    }
}

TEST(LienzoTexto, ElTextoIgnoraElModoDeDibujo) {
    Lienzo l(30, 12, Gris);
    l.setFontName(QStringLiteral("Small Fonts"));
    l.setFontSize(6);
    l.setForeColor(Rojo);
    l.setDrawMode(modos::MergePen);
    l.Print(QStringLiteral("H"));
    l.glifoGirado(10, 0, QStringLiteral("H"), QStringLiteral("Arial"), -11, 0);
    EXPECT_EQ(l.Point(0, 2), Rojo);  // not red OR grey
    int rojos = 0;
    for (int x = 10; x < 30; ++x)
        for (int y = 0; y < 12; ++y) rojos += l.Point(x, y) == Rojo;
    EXPECT_GT(rojos, 10);
}

TEST(LienzoTexto, LosAnchosDeFuenteQtSonPixelesEnterosDelSustituto) {
    Lienzo l(10, 10);
    l.setFontName(QStringLiteral("Arial"));
    l.setFontSize(8);
    const double w = l.TextWidth(QStringLiteral("Hola Mundo"));
    EXPECT_EQ(w, std::floor(w));
    EXPECT_EQ(w,
              QFontMetrics(fuentePixeles(QStringLiteral("Arial"), 11)).horizontalAdvance(QStringLiteral("Hola Mundo")));
    EXPECT_GT(w, 40);
    EXPECT_LT(w, 70);
    l.setFontBold(true);
    EXPECT_GE(l.TextWidth(QStringLiteral("Hola Mundo")), w);
}

// ---------------------------------------------------------------- rotated glyphs

TEST(LienzoGlifos, LaTintaDeUnGlifoGiradoQuedaEnSuLadoDeLaLineaBase) {
    const QFont f = fuentePixeles(QStringLiteral("Arial Black"), 11);
    const QFontMetrics fm(f);
    const int ascent = fm.ascent(), avance = fm.horizontalAdvance(QStringLiteral("H"));
    for (const int esc : {0, 300, 900, 1350, 1800, 2700, 3150, -450, 4500}) {
        Lienzo l(81, 81);
        l.setForeColor(Rojo);
        l.glifoGirado(40, 40, QStringLiteral("H"), QStringLiteral("Arial Black"), -11, esc);
        const double t = esc / 10.0 * std::numbers::pi / 180.0;
        int n = 0;
        double vMin = 1e9, vMax = -1e9;
        for (int y = 0; y < 81; ++y)
            for (int x = 0; x < 81; ++x) {
                const Color c = l.Point(x, y);
                ASSERT_TRUE(c == Rojo || c == Blanco) << "grey pixel at " << x << "," << y << " esc " << esc;
                if (c != Rojo) continue;
                ++n;
                // Back into the glyph's own frame: u along the text, v down from the cell's top.
                const double dx = x + 0.5 - 40, dy = y + 0.5 - 40;
                const double u = dx * std::cos(t) - dy * std::sin(t);
                const double v = dx * std::sin(t) + dy * std::cos(t);
                EXPECT_GE(u, -2.0) << esc;
                EXPECT_LE(u, avance + 2.0) << esc;
                vMin = std::min(vMin, v);
                vMax = std::max(vMax, v);
            }
        EXPECT_GT(n, 15) << esc;
        // A capital stands between the cell's top and the baseline (ascent below the top).
        EXPECT_GE(vMin, -1.0) << esc;
        EXPECT_LE(vMax, ascent + 1.5) << esc;
        EXPECT_GT(vMax - vMin, ascent / 2.0) << esc;
    }
}

TEST(LienzoGlifos, EscapementGiraEnSentidoAntihorario) {
    // At 90° the text runs upwards and the glyph hangs to the right of the anchor.
    Lienzo l(61, 61);
    l.glifoGirado(30, 30, QStringLiteral("W"), QStringLiteral("Arial"), -11, 900);
    int derecha = 0, izquierda = 0, arriba = 0, abajo = 0;
    for (const auto& [x, y] : tinta(l)) {
        (x >= 30 ? derecha : izquierda)++;
        (y < 30 ? arriba : abajo)++;
    }
    EXPECT_GT(derecha, 0);
    EXPECT_EQ(izquierda, 0);
    EXPECT_GT(arriba, 0);
    EXPECT_LE(abajo, 1);
}

// ---- A surface makes its image only when first drawn on, read or shown, with the same picture.

namespace {

// Surfaces made while it lives make their images at once, as they all did before they were made lazy.
struct CreacionInmediata {
    CreacionInmediata() { Lienzo::fijarCreacionInmediata(true); }
    ~CreacionInmediata() { Lienzo::fijarCreacionInmediata(false); }
};

QImage fondoDePrueba() {
    QImage img(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(10 * x, 20 * y, 200));
    return img;
}

struct Secuencia {
    const char* nombre;
    std::function<void(Lienzo&)> antes;  // what a window's load does: no pixel drawn or read
    std::function<void(Lienzo&)> primerUso;
};

}  // namespace

TEST(LienzoDiferido, NoTieneImagenHastaElPrimerUsoYLuegoDibujaLoMismoQueAntes) {
    const std::vector<Secuencia> casos = {
        {"fondo de color y una linea", [](Lienzo& l) { l.setBackColor(Rojo); },
         [](Lienzo& l) { l.Line(0, 0, 19, 9, Negro); }},
        {"imagen de fondo y un punto", [](Lienzo& l) { l.setPicture(fondoDePrueba()); },
         [](Lienzo& l) { l.PSet(15, 8, Negro); }},
        {"color tras la imagen y una caja",
         [](Lienzo& l) {
             l.setPicture(fondoDePrueba());
             l.setBackColor(Gris);
         },
         [](Lienzo& l) { l.BoxF(3, 3, 6, 6, Negro); }},
        {"redimensionado y leido",
         [](Lienzo& l) {
             l.setBackColor(Gris);
             l.redimensionar(12, 30);
         },
         [](Lienzo& l) { (void)l.Point(1, 1); }},
        {"copia desde otra superficie sin usar", [](Lienzo& l) { l.setPicture(fondoDePrueba()); },
         [](Lienzo& l) {
             Lienzo otra(10, 10, Rojo);
             l.BitBlt(2, 2, 10, 10, otra, 0, 0, rop::SRCAND);
         }},
        {"imagen puesta", [](Lienzo& l) { l.setBackColor(Gris); }, [](Lienzo& l) { l.ponerImagen(fondoDePrueba()); }},
        {"texto", [](Lienzo& l) { l.setPicture(fondoDePrueba()); },
         [](Lienzo& l) {
             l.setFontName(QStringLiteral("Small Fonts"));
             l.Print(QStringLiteral("AB"));
         }},
        // A drawing put off comes out as if drawn at once: under what the first use draws, with the settings of
        // the moment it was put off, and what it sets stays set. Here the second line is red and three wide, and
        // starts where the first one ended.
        {"dibujo aplazado y la linea que sigue",
         [](Lienzo& l) {
             l.setBackColor(Gris);
             l.dibujarAlCrear([](Lienzo& d) {
                 d.setDrawWidth(3);
                 d.setForeColor(Rojo);
                 d.Line(0, 0, 19, 9);
             });
         },
         [](Lienzo& l) { l.LineTo(0, 9); }},
        // Settings changed after it was put off do not reach it: the first line is black, one wide, copied; the
        // second is red, three wide, merged.
        {"dibujo aplazado y ajustes cambiados despues",
         [](Lienzo& l) {
             l.setBackColor(Gris);
             l.dibujarAlCrear([](Lienzo& d) { d.Line(0, 0, 19, 9); });
         },
         [](Lienzo& l) {
             l.setForeColor(Rojo);
             l.setDrawWidth(3);
             l.setDrawMode(modos::MergePen);
             l.Line(0, 9, 19, 0);
         }},
        {"dibujo aplazado y texto donde se dejo la pluma",
         [](Lienzo& l) {
             l.dibujarAlCrear([](Lienzo& d) {
                 d.setFontName(QStringLiteral("Small Fonts"));
                 d.Line(0, 0, 3, 2, Rojo);
             });
         },
         [](Lienzo& l) { l.Print(QStringLiteral("AB")); }},
        {"dibujo aplazado y leido",
         [](Lienzo& l) {
             l.setPicture(fondoDePrueba());
             l.dibujarAlCrear([](Lienzo& d) { d.BoxF(4, 2, 9, 7, Negro); });
         },
         [](Lienzo& l) { (void)l.Point(0, 0); }},
        {"dibujo aplazado y borrado antes de usarse",
         [](Lienzo& l) {
             l.dibujarAlCrear([](Lienzo& d) { d.BoxF(4, 2, 9, 7, Negro); });
             l.setBackColor(colores::Verde);
         },
         [](Lienzo& l) { (void)l.Point(0, 0); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QImage antes;
        {
            CreacionInmediata inmediata;
            Lienzo l(20, 10, Blanco);
            c.antes(l);
            EXPECT_TRUE(l.imagenCreada());
            c.primerUso(l);
            antes = l.Image();
        }
        Lienzo l(20, 10, Blanco);
        c.antes(l);
        EXPECT_FALSE(l.imagenCreada());
        EXPECT_EQ(l.ancho(), antes.width());
        EXPECT_EQ(l.alto(), antes.height());
        c.primerUso(l);
        EXPECT_TRUE(l.imagenCreada());
        EXPECT_EQ(l.Image(), antes);
    }
}

TEST(LienzoDiferido, UnClsTrasDibujarBorraEnSeguidaYRedimensionarSueltaLaImagen) {
    Lienzo l(8, 8, Blanco);
    l.PSet(2, 2, Negro);
    l.setBackColor(Rojo);
    EXPECT_TRUE(l.imagenCreada());
    EXPECT_EQ(l.Point(2, 2), Rojo);
    l.redimensionar(300, 200);
    EXPECT_FALSE(l.imagenCreada()) << "a resized surface holds nothing until used again";
    EXPECT_EQ(l.Image().size(), QSize(300, 200));
    EXPECT_EQ(l.Point(299, 199), Rojo);
}
