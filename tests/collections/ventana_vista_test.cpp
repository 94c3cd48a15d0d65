// The checklist view on bare surfaces: boxes, crosses, numbers, the name, the item pictures and their marks.
#include "logic/collections/vista_poseidos.h"

#include "platform/lienzo.h"
#include "support/colecciones_fixtures.h"

#include <gtest/gtest.h>

using namespace colecciones;
using plataforma::Color;
using plataforma::Lienzo;
using plataforma::RGB;

namespace {

constexpr auto Cuños = TipoColeccion::Cuños;
constexpr auto Cromos = TipoColeccion::Cromos;
constexpr Color Blanco = RGB(255, 255, 255);
constexpr Color Negro = RGB(0, 0, 0);
constexpr Color Rojo = RGB(255, 0, 0);

Color px(const QImage& img, int x, int y) { return plataforma::desdeQRgb(img.pixel(x, y)); }

struct Vista {
    Lienzo Picture1{141, 149};
    Lienzo trabajo{125, 125};
    ResultadoVista r;

    ResultadoVista dibujar(TipoColeccion tipo, std::array<bool, 17> poseidos, Color tinta = Negro,
                           bool horizontales = true, const QString& ruta = QStringLiteral("/tmp/Prueba.cpw")) {
        EntradaVista e;
        e.tipo = tipo;
        e.horizontales = horizontales;
        e.coleccion = fixtures::imagenColeccion(tipo, horizontales);
        e.poseidos = poseidos;
        e.tinta = tinta;
        e.ruta = ruta;
        r = dibujarVistaPoseidos(e, Picture1, trabajo);
        return r;
    }
    Color p(int x, int y) const { return Picture1.Point(x, y); }
};

std::array<bool, 17> todos(bool v) {
    std::array<bool, 17> a{};
    for (int n = 1; n <= 16; ++n) a[n] = v;
    return a;
}

// The pixels a number in a box leaves, drawn alone on a clean surface of the same font, for comparison.
QImage numeroSolo(int numero, Color tinta, Color fondo) {
    Lienzo l(25, 25, fondo);
    l.setForeColor(tinta);
    l.Box(0, 0, 24, 24, tinta);
    l.setCurrentX(0);
    l.setCurrentY(0);
    l.PrintNumero(numero);
    return l.imagen().copy();
}

QImage recorte(const Lienzo& l, int x, int y, int w, int h) { return l.imagen().copy(x, y, w, h); }

// Pixels that differ between two pictures of the same size (all of them when the sizes differ).
int diferencias(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    int d = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) d += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return d;
}

}  // namespace

TEST(VistaPoseidos, CasillasEnSusEsquinasConSuNumeroYSinCruzCuandoNadaEsPoseido) {
    Vista v;
    v.dibujar(Cuños, todos(false));
    for (int n = 1; n <= 16; ++n) {
        if (n == 13) continue;
        const QPoint c = esquinaCasilla(n - 1);
        SCOPED_TRACE(n);
        // The four corners of the 25 x 25 outline, and the pixels just outside it.
        EXPECT_EQ(v.p(c.x(), c.y()), Negro);
        EXPECT_EQ(v.p(c.x() + 24, c.y()), Negro);
        EXPECT_EQ(v.p(c.x(), c.y() + 24), Negro);
        EXPECT_EQ(v.p(c.x() + 24, c.y() + 24), Negro);
        EXPECT_EQ(v.p(c.x() + 25, c.y() + 25), Blanco);
        EXPECT_EQ(v.p(c.x() - 1, c.y() - 1), Blanco);
        // No cross: the lower part of the diagonals is empty (the number sits at the top left).
        EXPECT_EQ(v.p(c.x() + 20, c.y() + 20), Blanco);
        EXPECT_EQ(v.p(c.x() + 4, c.y() + 20), Blanco);
        EXPECT_EQ(v.r.ayudas[n - 1], AyudaNoPoseido);
        // The number's ink inside the box, near its top left corner.
        int tinta = 0;
        for (int dy = 1; dy < 15; ++dy)
            for (int dx = 1; dx < 24; ++dx) tinta += v.p(c.x() + dx, c.y() + dy) == Negro;
        EXPECT_GT(tinta, 5);
    }
    EXPECT_EQ(diferencias(recorte(v.Picture1, 8, 8, 25, 25), numeroSolo(1, Negro, Blanco)), 0);
    if (qEnvironmentVariableIsSet("TARVELIN_VOLCAR")) {
        v.Picture1.imagen().save(QStringLiteral("/tmp/vista_cuños.png"));
        v.r.imagenes[0].save(QStringLiteral("/tmp/cuño1.png"));
    }
}

TEST(VistaPoseidos, CuñosTodosPoseidosCruzanQuinceCasillasYDejanVaciaLaDel13) {
    Vista v;
    v.dibujar(Cuños, todos(true));
    for (int n = 1; n <= 16; ++n) {
        const QPoint c = esquinaCasilla(n - 1);
        SCOPED_TRACE(n);
        if (n == 13) {
            // The slot of item 13 (first column, last row) stays empty: no outline, no cross, no number.
            for (int dy = 0; dy <= 24; ++dy)
                for (int dx = 0; dx <= 24; ++dx) ASSERT_EQ(v.p(c.x() + dx, c.y() + dy), Blanco) << dx << "," << dy;
            EXPECT_TRUE(v.r.imagenes[12].isNull());
            continue;
        }
        EXPECT_EQ(v.p(c.x() + 20, c.y() + 20), Negro);   // on the falling diagonal
        EXPECT_EQ(v.p(c.x() + 4, c.y() + 20), Negro);    // on the rising diagonal
        EXPECT_EQ(v.p(c.x() + 20, c.y() + 12), Blanco);  // between them
        EXPECT_TRUE(v.r.ayudas[n - 1].isEmpty());
    }
    // The last three boxes read 13, 14 and 15: the same pixels as those numbers printed alone, with the cross.
    for (int n = 14; n <= 16; ++n) {
        Lienzo l(25, 25, Blanco);
        l.Box(0, 0, 24, 24, Negro);
        l.Line(0, 0, 24, 24, Negro);
        l.Line(24, 0, 0, 24, Negro);
        l.setCurrentX(0);
        l.setCurrentY(0);
        l.PrintNumero(n - 1);
        const QPoint c = esquinaCasilla(n - 1);
        EXPECT_EQ(diferencias(recorte(v.Picture1, c.x(), c.y(), 25, 25), l.imagen()), 0) << n;
    }
}

TEST(VistaPoseidos, CromosNumeranDieciseisCasillas) {
    Vista v;
    v.dibujar(Cromos, todos(false));
    for (int n = 1; n <= 16; ++n) {
        const QPoint c = esquinaCasilla(n - 1);
        EXPECT_EQ(v.p(c.x(), c.y()), Negro) << n;
        EXPECT_EQ(diferencias(recorte(v.Picture1, c.x(), c.y(), 25, 25), numeroSolo(n, Negro, Blanco)), 0) << n;
        EXPECT_EQ(v.r.ayudas[n - 1], AyudaNoPoseido);
    }
}

TEST(VistaPoseidos, ImagenDeCuñoEsLaTeselaConMargenBlancoYMarcasSiNoSePosee) {
    Vista v;
    auto poseidos = todos(false);
    poseidos[5] = true;
    v.dibujar(Cuños, poseidos);
    // Owned item 5: its tile, clean, at the top left of a 125 x 125 picture with a white margin.
    const QImage& i5 = v.r.imagenes[4];
    ASSERT_EQ(i5.size(), QSize(125, 125));
    EXPECT_EQ(px(i5, 0, 0), fixtures::colorDeItem(5));
    EXPECT_EQ(px(i5, 60, 60), fixtures::colorDeItem(5));
    EXPECT_EQ(px(i5, 119, 119), fixtures::colorDeItem(5));
    EXPECT_EQ(px(i5, 122, 10), Blanco);
    EXPECT_EQ(px(i5, 10, 122), Blanco);
    // Not owned item 6: the cross of black 5-pixel lines, the black band with white text.
    const QImage& i6 = v.r.imagenes[5];
    EXPECT_EQ(px(i6, 5, 5), fixtures::colorDeItem(6));
    EXPECT_EQ(px(i6, 30, 30), Negro);  // falling diagonal
    EXPECT_EQ(px(i6, 32, 30), Negro);  // still within the 5-pixel pen
    EXPECT_EQ(px(i6, 90, 29), Negro);  // rising diagonal
    EXPECT_EQ(px(i6, 60, 40), fixtures::colorDeItem(6));
    EXPECT_EQ(px(i6, 1, 51), Negro);  // the band (0,50)-(119,75)
    EXPECT_EQ(px(i6, 118, 74), Negro);
    EXPECT_EQ(px(i6, 1, 76), fixtures::colorDeItem(6));
    int blancos = 0;
    for (int y = 55; y < 75; ++y)
        for (int x = 3; x < 119; ++x) blancos += px(i6, x, y) == Blanco;
    EXPECT_GT(blancos, 40) << "the words SIN OBTENER in white on the band";
}

TEST(VistaPoseidos, CromosHorizontalesYVerticalesTienenSuTamañoYLaTramaRoja) {
    for (bool horizontales : {true, false}) {
        SCOPED_TRACE(horizontales);
        Vista v;
        auto poseidos = todos(false);
        poseidos[2] = true;
        v.dibujar(Cromos, poseidos, Negro, horizontales);
        const QSize tam = horizontales ? QSize(160, 120) : QSize(120, 160);
        for (int n = 1; n <= 16; ++n) EXPECT_EQ(v.r.imagenes[n - 1].size(), tam) << n;
        // Owned card 2: exactly its tile.
        const QImage& i2 = v.r.imagenes[1];
        EXPECT_EQ(px(i2, 0, 0), fixtures::colorDeItem(2));
        EXPECT_EQ(px(i2, tam.width() - 1, tam.height() - 1), fixtures::colorDeItem(2));
        // Not owned card 7: red border of the 5-pixel pen, a red hatch with the card showing between its lines,
        // and the red band where the words go.
        const QImage& i7 = v.r.imagenes[6];
        if (qEnvironmentVariableIsSet("TARVELIN_VOLCAR"))
            i7.save(QStringLiteral("/tmp/cromo7_%1.png").arg(horizontales ? "h" : "v"));
        EXPECT_EQ(px(i7, 0, 0), Rojo);
        EXPECT_EQ(px(i7, 2, 30), Rojo);
        int rojos = 0, carta = 0;
        for (int y = 10; y < 40; ++y)
            for (int x = 10; x < 100; ++x) {
                rojos += px(i7, x, y) == Rojo;
                carta += px(i7, x, y) == fixtures::colorDeItem(7);
            }
        EXPECT_GT(rojos, 100);
        EXPECT_GT(carta, 1000);
        const int banda = horizontales ? 57 : 77;
        EXPECT_EQ(px(i7, 1, banda), Rojo);
        EXPECT_EQ(px(i7, tam.width() - 2, banda), Rojo);
        int blancos = 0;
        for (int y = banda - 7; y < banda + 12; ++y)
            for (int x = 0; x < tam.width(); ++x) blancos += px(i7, x, y) == Blanco;
        EXPECT_GT(blancos, 40);
    }
}

TEST(VistaPoseidos, NombreDeLaColeccion) {
    struct Caso {
        QString ruta;
        QString nombre;
        bool impreso;
    };
    const Caso casos[] = {
        {QStringLiteral("/home/ana/Mis sellos/Primavera.cpw"), QStringLiteral("Primavera"), true},
        {QStringLiteral("C:\\Mis sellos\\Primavera.cpw"), QStringLiteral("Primavera"), true},
        {QStringLiteral("Otoño.ppw"), QStringLiteral("Otoño"), true},
        {QStringLiteral("/tmp/.cpw"), QString(), true},
        {QStringLiteral("/tmp/abc"), QStringLiteral("abc"), false},
    };
    for (const Caso& c : casos) {
        bool completo = false;
        EXPECT_EQ(nombreColeccion(c.ruta, &completo), c.nombre) << c.ruta.toStdString();
        EXPECT_EQ(completo, c.impreso) << c.ruta.toStdString();
    }
}

TEST(VistaPoseidos, ElNombreSeImprimeEn8_136) {
    Vista v;
    v.dibujar(Cuños, todos(false), Negro, true, QStringLiteral("/home/ana/Mis sellos/Primavera.cpw"));
    EXPECT_EQ(v.r.nombre, QStringLiteral("Primavera"));
    EXPECT_TRUE(v.r.nombreImpreso);
    Lienzo solo(141, 149, Blanco);
    solo.setCurrentX(8);
    solo.setCurrentY(136);
    solo.Print(QStringLiteral("Primavera"));
    EXPECT_EQ(diferencias(recorte(v.Picture1, 0, 134, 141, 15), recorte(solo, 0, 134, 141, 15)), 0);
    // Some ink really is there, starting near x 8.
    int tinta = 0;
    for (int x = 0; x < 141; ++x)
        for (int y = 136; y < 149; ++y) tinta += v.p(x, y) == Negro;
    EXPECT_GT(tinta, 20);
    for (int y = 134; y < 149; ++y) EXPECT_EQ(v.p(7, y), Blanco);

    // A file name too short to lose its extension: nothing printed, the whole name kept.
    Vista corto;
    corto.dibujar(Cuños, todos(false), Negro, true, QStringLiteral("/tmp/abc"));
    EXPECT_EQ(corto.r.nombre, QStringLiteral("abc"));
    EXPECT_FALSE(corto.r.nombreImpreso);
    for (int x = 0; x < 141; ++x)
        for (int y = 136; y < 149; ++y) ASSERT_EQ(corto.p(x, y), Blanco);
}

TEST(VistaPoseidos, TintaRojaEnCasillasCruzNumeroYNombreMarcasConSusColores) {
    Vista v;
    auto poseidos = todos(false);
    poseidos[1] = true;
    v.dibujar(Cuños, poseidos, Rojo);
    EXPECT_EQ(v.p(8, 8), Rojo);
    EXPECT_EQ(v.p(8 + 20, 8 + 20), Rojo);
    EXPECT_EQ(diferencias(recorte(v.Picture1, 40, 8, 25, 25), numeroSolo(2, Rojo, Blanco)), 0);
    bool nombreRojo = false;
    for (int x = 8; x < 60; ++x)
        for (int y = 136; y < 149; ++y) nombreRojo |= v.p(x, y) == Rojo;
    EXPECT_TRUE(nombreRojo);
    for (int x = 0; x < 141; ++x)
        for (int y = 0; y < 149; ++y) {
            const Color c = v.p(x, y);
            ASSERT_TRUE(c == Rojo || c == Blanco) << x << "," << y;
        }
    // The marks on the item pictures keep their own colours.
    EXPECT_EQ(px(v.r.imagenes[1], 30, 30), Negro);
}

TEST(VistaPoseidos, UnFondoNuevoLimpiaLaListaAEseColor) {
    Vista v;
    v.dibujar(Cuños, todos(true));
    const Color fondo = RGB(200, 220, 100);
    v.Picture1.setBackColor(fondo);
    v.dibujar(Cuños, todos(false));
    EXPECT_EQ(v.p(0, 0), fondo);
    EXPECT_EQ(v.p(140, 148), fondo);
    EXPECT_EQ(v.p(8 + 20, 8 + 20), fondo);  // the old cross is gone
    EXPECT_EQ(v.p(8, 8), Negro);
}
