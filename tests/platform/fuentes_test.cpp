#include "platform/fuente_pequena.h"
#include "platform/fuentes.h"
#include "platform/lienzo.h"

#include <QFontInfo>
#include <QPainter>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

using namespace plataforma;

TEST(Fuentes, PuntosAPixelesA96DpiRedondeados) {
    const std::map<double, int> tabla{{4, 5},  {5.25, 7},  {6, 8},   {6.75, 9}, {7, 9},
                                      {8, 11}, {8.25, 11}, {10, 13}, {12, 16}};
    for (const auto& [pt, px] : tabla) EXPECT_EQ(pixelesDePuntos(pt), px) << pt;
}

TEST(Fuentes, LasCarasQueNombranLosDiseñosSeCorrespondenConFuentesInstaladas) {
    struct Caso {
        const char* cara;
        const char* familia;
    };
    for (const Caso c : {Caso{"Arial", "Liberation Sans"}, Caso{"Arial Black", "DejaVu Sans"},
                         Caso{"Courier", "Liberation Mono"}, Caso{"Courier New", "Liberation Mono"},
                         Caso{"MS Sans Serif", "Liberation Sans"}, Caso{"Times New Roman", "Liberation Serif"}}) {
        const QFont f = fuenteQt(QString::fromLatin1(c.cara), 8);
        EXPECT_EQ(QFontInfo(f).family(), QString::fromLatin1(c.familia)) << c.cara;
        EXPECT_EQ(f.pixelSize(), 11);
    }
    // The heavy face is drawn in the heaviest weight of its stand-in.
    EXPECT_GE(QFontInfo(fuenteQt(QStringLiteral("Arial Black"), 8)).weight(), int(QFont::Bold));
    EXPECT_EQ(QFontInfo(fuenteQt(QStringLiteral("Arial"), 8)).weight(), int(QFont::Normal));
    // The program-wide table lets any QFont made with a design's face name find its substitute.
    instalarSustitucionesFuentes();
    EXPECT_EQ(QFont::substitute(QStringLiteral("Arial")).toLower(), QStringLiteral("liberation sans"));
    QFont suelta(QStringLiteral("Times New Roman"));
    EXPECT_EQ(QFontInfo(suelta).family(), QStringLiteral("Liberation Serif"));
}

TEST(Fuentes, ElTextoQtEsDeDosColoresConAvancesDePixelesEnteros) {
    const QFont f = fuenteQt(QStringLiteral("Arial"), 8);
    const QFontMetrics fm(f);
    EXPECT_EQ(fm.horizontalAdvance(QStringLiteral("a")), 6);
    EXPECT_EQ(fm.horizontalAdvance(QStringLiteral("aaaa")), 24);  // no fractions, no kerning
    QImage img(200, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(2, 15, QStringLiteral("Hola Mundo ÁÉÍÓÚÑ 0123456789 Wavy"));
    }
    int negros = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y) & 0xFFFFFF;
            ASSERT_TRUE(c == 0 || c == 0xFFFFFF) << x << "," << y;
            negros += c == 0;
        }
    EXPECT_GT(negros, 100);
}

// ---------------------------------------------------------------- our Small Fonts

TEST(FuentePequeña, CubreAsciiYEspañolYCadaGlifoEsDistinto) {
    QString todos;
    for (char16_t c = 0x20; c < 0x7F; ++c) todos += QChar(c);
    todos += QStringLiteral("ÁÉÍÓÚÜÑáéíóúüñ¿¡º");
    for (const bool diminuto : {false, true}) {
        const int filas = diminuto ? fuente_pequeña::AltoCeldaDiminuta : fuente_pequeña::AltoCelda;
        std::set<std::string> vistos;
        for (const QChar ch : todos) {
            const int codigo = ch.unicode();
            ASSERT_TRUE(fuente_pequeña::tieneGlifo(ch.unicode())) << codigo;
            const auto& g = fuente_pequeña::glifo(ch.unicode(), diminuto);
            EXPECT_GE(g.ancho, 1);
            EXPECT_LE(g.ancho, 5);
            int tinta = 0;
            std::string firma(1, char('0' + g.ancho));
            for (int f = 0; f < fuente_pequeña::AltoCelda; ++f) {
                const uint8_t fila = g.filas[f];
                firma += char(fila);
                for (int b = 0; b < 8; ++b) tinta += (fila >> b) & 1;
                EXPECT_EQ(fila & (0xFF >> g.ancho), 0) << "ink beyond the width of " << codigo;
                if (f >= filas) {
                    EXPECT_EQ(fila, 0) << "ink below the cell of " << codigo;
                }
            }
            if (ch != QLatin1Char(' ')) {
                EXPECT_GT(tinta, 0) << codigo;
            }
            // Two characters that look alike cannot be told apart on a picture. (The tiny design has no room to
            // tell l from I.)
            if (diminuto && ch == QLatin1Char('l')) continue;
            EXPECT_TRUE(vistos.insert(firma).second) << "glyph of " << codigo << " repeats another, tiny " << diminuto;
        }
    }
    // A character we lack gets a visible box, never nothing.
    EXPECT_FALSE(fuente_pequeña::tieneGlifo(u'€'));
    EXPECT_EQ(fuente_pequeña::anchoTexto(QStringLiteral("€"), 6), 4);
}

TEST(FuentePequeña, LosAvancesSonEnterosYDeterministas) {
    // H 4 + 1, o 4 + 1, l 1 + 1, a 3 + 1.
    EXPECT_EQ(fuente_pequeña::anchoTexto(QStringLiteral("Hola"), 6), 16);
    EXPECT_EQ(fuente_pequeña::anchoTexto(QStringLiteral("Hola"), 5.25), 16);
    EXPECT_EQ(fuente_pequeña::anchoTexto(QStringLiteral("Hola"), 5), 15);  // tiny design: H 3+1, o 4+1, l 1+1, a 3+1
    EXPECT_EQ(fuente_pequeña::anchoTexto(QStringLiteral("Hola"), 6, true), 20);  // bold: one more each
    EXPECT_EQ(fuente_pequeña::anchoTexto(QString(), 6), 0);
    EXPECT_EQ(fuente_pequeña::altoLinea(6), 8);
    EXPECT_EQ(fuente_pequeña::altoLinea(5.25), 8);
    EXPECT_EQ(fuente_pequeña::altoLinea(5), 7);
    EXPECT_EQ(fuente_pequeña::altoLinea(4), 7);
    EXPECT_EQ(fuente_pequeña::altoLinea(6.75), 9);
    // Width of a text is the sum of its characters' widths.
    const QString t = QStringLiteral("NOMBRE o CORREO ñ");
    int suma = 0;
    for (const QChar c : t) suma += fuente_pequeña::anchoTexto(QString(c), 6);
    EXPECT_EQ(fuente_pequeña::anchoTexto(t, 6), suma);
    // The surface measures and draws with it when its font is "Small Fonts".
    Lienzo l(100, 20);
    l.setFontName(QStringLiteral("Small Fonts"));
    l.setFontSize(6);
    EXPECT_EQ(l.TextWidth(t), suma);
    EXPECT_EQ(l.TextHeight(), 8);
}

TEST(FuentePequeña, DibujaLosGlifosPixelAPixel) {
    Lienzo l(20, 10);
    l.setFontName(QStringLiteral("small fonts"));
    l.setFontSize(6);
    l.setCurrentX(1);
    l.setCurrentY(1);
    l.Print(QStringLiteral("Añ"), true);
    const char* esperado[] = {
        // cell rows 0..7, drawn from (1, 1)
        "..........",
        "......###.",  // tilde of ñ (row 0)
        "..##......", ".#..#.##..", ".####.#.#.", ".#..#.#.#.", ".#..#.#.#.", "..........",
    };
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_EQ(l.Point(x, y) == Negro, esperado[y][x] == '#') << x << "," << y;
    EXPECT_EQ(l.CurrentX(), 1 + 5 + 4);
    // Bold thickens strokes to the right but keeps one-pixel gaps open: row "#.#" of "n" becomes "#.##".
    Lienzo b(10, 10);
    b.setFontName(QStringLiteral("Small Fonts"));
    b.setFontSize(6);
    b.setFontBold(true);
    b.Print(QStringLiteral("n"));
    for (int x = 0; x < 5; ++x) EXPECT_EQ(b.Point(x, 3) == Negro, x != 1 && x != 4) << x;
    for (int x = 0; x < 5; ++x) EXPECT_EQ(b.Point(x, 2) == Negro, x <= 2) << x;  // "##." -> "###"
    EXPECT_EQ(b.CurrentY(), 8);
}

TEST(FuentePequeña, LasMarcasDiminutasCabenEnSusTeselas) {
    // The generator writes "FORMATO PARTICULAR" at 4 points from x + 92 of a 160-pixel card tile and reads
    // the colour under x + 92 .. x + 159; "Particular" at 5 points goes at x + 85 of a 120-pixel die tile.
    Lienzo l(200, 20);
    l.setFontName(QStringLiteral("Small Fonts"));
    l.setFontSize(4);
    l.setCurrentX(92);
    l.Print(QStringLiteral("FORMATO PARTICULAR"));
    int derecha = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 200; ++x)
            if (l.Point(x, y) == Negro) derecha = std::max(derecha, x);
    EXPECT_LE(derecha, 159);
    EXPECT_GE(derecha, 150);
    l.setFontSize(5);
    EXPECT_LE(85 + l.TextWidth(QStringLiteral("Particular")) - 1, 120);
}

TEST(FuentePequeña, LosTamañosMayoresEscalanElMismoDiseño) {
    EXPECT_EQ(fuente_pequeña::anchoTexto(QStringLiteral("Hola"), 12), 32);
    EXPECT_EQ(fuente_pequeña::altoLinea(12), 16);
}
