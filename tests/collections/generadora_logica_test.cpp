// The generator's rules without its window: tiles, marks, the create threshold, the save proposal and the file.
#include "logic/collections/generadora.h"

#include "logic/collections/archivo_coleccion.h"
#include "logic/collections/codigos.h"
#include "logic/collections/flujo_clave.h"
#include "platform/error.h"
#include "platform/fuentes.h"
#include "platform/imagenes.h"
#include "platform/lienzo.h"
#include "support/colecciones_fixtures.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

using namespace colecciones;
using plataforma::Color;
using plataforma::Lienzo;
using plataforma::RGB;

namespace {

constexpr auto Cuños = ClaseGenerada::Cuños;
constexpr auto CromosH = ClaseGenerada::CromosHorizontales;
constexpr auto CromosV = ClaseGenerada::CromosVerticales;

QImage lisa(int ancho, int alto, Color c) {
    QImage img(ancho, alto, QImage::Format_RGB32);
    img.fill(plataforma::aQRgb(c));
    return img;
}

// A picture whose every pixel tells where it came from: red = x, green = y (both mod 256), blue 77.
QImage coordenadas(int ancho, int alto) {
    QImage img(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) img.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 77));
    return img;
}

void llenar(Lienzo& l, Color c) {
    l.setBackColor(c);
    l.Cls();
}

// The box the mark text may ink, within the tile: from its corner to the tile's right and bottom edges.
QRect cajaMarca(ClaseGenerada clase) {
    const QSize t = tamañoTeselaDeClase(clase);
    return QRect(posicionMarca(clase), QPoint(t.width() - 1, t.height() - 1));
}

int pixelesDe(const Lienzo& l, const QRect& r, Color c) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += l.Point(x, y) == c;
    return n;
}

// ---- Geometry ----------------------------------------------------------------------------------------------

TEST(GeneradoraGeometria, TamañosEsquinasYCasillasDeCadaClase) {
    EXPECT_EQ(tamañoColeccion(Cuños), QSize(480, 480));
    EXPECT_EQ(tamañoColeccion(CromosH), QSize(640, 480));
    EXPECT_EQ(tamañoColeccion(CromosV), QSize(480, 640));
    struct Caso {
        ClaseGenerada clase;
        int indice;
        QPoint esquina;
    };
    for (const Caso& c :
         {Caso{Cuños, 0, {0, 0}}, Caso{Cuños, 5, {120, 120}}, Caso{Cuños, 15, {360, 360}}, Caso{CromosH, 3, {480, 0}},
          Caso{CromosH, 13, {160, 360}}, Caso{CromosV, 6, {240, 160}}, Caso{CromosV, 15, {360, 480}}})
        EXPECT_EQ(esquinaTesela(c.clase, c.indice), c.esquina) << c.indice;
    EXPECT_FALSE(casillaUsada(Cuños, 12));
    EXPECT_TRUE(casillaUsada(Cuños, 11));
    EXPECT_TRUE(casillaUsada(CromosH, 12));
    EXPECT_EQ(casillasNecesarias(Cuños), 15);
    EXPECT_EQ(casillasNecesarias(CromosH), 16);
    EXPECT_EQ(casillasNecesarias(CromosV), 16);
    EXPECT_EQ(casillasNecesarias(ClaseGenerada::Ninguna), 0);
}

// ---- Tiles -----------------------------------------------------------------------------------------------

TEST(GeneradoraTeselas, CuñoMayorSoloAportaSusPrimeros120x120SinEscalar) {
    Lienzo l(480, 480);
    llenar(l, RGB(10, 200, 30));
    const QImage foto = coordenadas(300, 200);
    pintarCasilla(l, Cuños, 5, foto);  // tile at (120, 120)
    const QRect marca = cajaMarca(Cuños);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            if (marca.contains(x, y)) continue;
            ASSERT_EQ(l.Point(120 + x, 120 + y), RGB(x, y, 77)) << x << "," << y;
        }
    // Nothing of the picture past 120 pixels reaches the neighbours.
    EXPECT_EQ(l.Point(240, 150), RGB(10, 200, 30));
    EXPECT_EQ(l.Point(150, 240), RGB(10, 200, 30));
    EXPECT_EQ(l.Point(119, 119), RGB(10, 200, 30));
}

TEST(GeneradoraTeselas, CuñoMenorDejaElRestoDeSuTeselaComoEstaba) {
    Lienzo l(480, 480);
    llenar(l, RGB(10, 200, 30));
    pintarCasilla(l, Cuños, 0, lisa(50, 40, RGB(250, 0, 0)));
    EXPECT_EQ(l.Point(0, 0), RGB(250, 0, 0));
    EXPECT_EQ(l.Point(49, 39), RGB(250, 0, 0));
    EXPECT_EQ(l.Point(50, 10), RGB(10, 200, 30));
    EXPECT_EQ(l.Point(10, 40), RGB(10, 200, 30));
    EXPECT_EQ(l.Point(80, 80), RGB(10, 200, 30));
    // The mark is printed on what was there before.
    EXPECT_GT(pixelesDe(l, cajaMarca(Cuños), plataforma::Negro), 0);
}

TEST(GeneradoraTeselas, CromoDeCualquierTamañoSeEstiraASuTesela) {
    // Four quadrants of a 40 x 30 picture land in the four quadrants of the tile.
    QImage foto(40, 30, QImage::Format_RGB32);
    {
        QPainter p(&foto);
        p.fillRect(0, 0, 20, 15, QColor(255, 0, 0));
        p.fillRect(20, 0, 20, 15, QColor(0, 255, 0));
        p.fillRect(0, 15, 20, 15, QColor(0, 0, 255));
        p.fillRect(20, 15, 20, 15, QColor(255, 255, 0));
    }
    struct Caso {
        ClaseGenerada clase;
        int indice;
    };
    for (const Caso& c : {Caso{CromosH, 6}, Caso{CromosV, 9}}) {
        const QSize total = tamañoColeccion(c.clase);
        Lienzo l(total.width(), total.height());
        llenar(l, plataforma::Blanco);
        pintarCasilla(l, c.clase, c.indice, foto);
        const QPoint e = esquinaTesela(c.clase, c.indice);
        const QSize t = tamañoTeselaDeClase(c.clase);
        const int w = t.width(), h = t.height();
        EXPECT_EQ(l.Point(e.x() + 2, e.y() + 2), RGB(255, 0, 0));
        EXPECT_EQ(l.Point(e.x() + w / 2 - 2, e.y() + h / 2 - 2), RGB(255, 0, 0));
        EXPECT_EQ(l.Point(e.x() + w / 2 + 2, e.y() + 2), RGB(0, 255, 0));
        EXPECT_EQ(l.Point(e.x() + w - 1, e.y() + 2), RGB(0, 255, 0));
        EXPECT_EQ(l.Point(e.x() + 2, e.y() + h - 1), RGB(0, 0, 255));
        EXPECT_EQ(l.Point(e.x() + w / 2 + 2, e.y() + h / 2 + 2), RGB(255, 255, 0));
        // Exactly the tile: the pixels around it stay white.
        EXPECT_EQ(l.Point(e.x() - 1, e.y() + 5), plataforma::Blanco);
        EXPECT_EQ(l.Point(e.x() + w, e.y() + 5), plataforma::Blanco);
        EXPECT_EQ(l.Point(e.x() + 5, e.y() + h), plataforma::Blanco);
        EXPECT_EQ(l.Point(e.x() + 5, e.y() - 1), plataforma::Blanco);
    }
}

// ---- Marks ------------------------------------------------------------------------------------------------

struct CasoColor {
    const char* nombre;
    Color izquierda;  // the first 34 of the 68 sampled points (and everything left of them)
    Color derecha;    // the last 34 (and everything right of them)
    Color texto;
};

void PrintTo(const CasoColor& c, std::ostream* os) { *os << c.nombre; }

// Paints a card whose columns up to the 34th sampled point are `izquierda` and the rest `derecha`, with
// `retoque` painted at one point of the sampled line, and checks that the mark came out in `texto`: it shows
// where the card has the other colour, and the other mark colour appears nowhere it was not already.
void comprobarMarca(ClaseGenerada clase, Color izquierda, Color derecha, Color texto, const char* nombre,
                    std::optional<std::pair<int, Color>> retoque = std::nullopt) {
    const QSize t = tamañoTeselaDeClase(clase);
    const int x0 = clase == CromosH ? 92 : 52;  // first sampled column within the tile
    const int y0 = clase == CromosH ? 115 : 155;
    QImage foto(t, QImage::Format_RGB32);
    for (int x = 0; x < t.width(); ++x)
        for (int y = 0; y < t.height(); ++y) foto.setPixel(x, y, plataforma::aQRgb(x < x0 + 34 ? izquierda : derecha));
    if (retoque) foto.setPixel(x0 + retoque->first, y0, plataforma::aQRgb(retoque->second));
    const QSize total = tamañoColeccion(clase);
    Lienzo l(total.width(), total.height());
    pintarCasilla(l, clase, 5, foto);
    const QPoint e = esquinaTesela(clase, 5);
    const QRect caja = cajaMarca(clase).translated(e);
    const QRect izq(caja.topLeft(), QPoint(e.x() + x0 + 33, caja.bottom()));
    const QRect der(QPoint(e.x() + x0 + 34, caja.top()), caja.bottomRight());
    const Color otro = texto == plataforma::Negro ? plataforma::Blanco : plataforma::Negro;
    for (const auto& [zona, fondo] : {std::pair{izq, izquierda}, std::pair{der, derecha}}) {
        if (fondo != otro) {
            EXPECT_EQ(pixelesDe(l, zona, otro) - (retoque && retoque->second == otro), 0) << nombre;
        }
    }
    const int visibles =
        (izquierda != texto ? pixelesDe(l, izq, texto) : 0) + (derecha != texto ? pixelesDe(l, der, texto) : 0);
    EXPECT_GT(visibles, 10) << nombre;
}

class GeneradoraColorMarca : public ::testing::TestWithParam<CasoColor> {};

TEST_P(GeneradoraColorMarca, SigueALosPuntosBajoElTexto) {
    const CasoColor c = GetParam();
    for (const ClaseGenerada clase : {CromosH, CromosV})
        comprobarMarca(clase, c.izquierda, c.derecha, c.texto, c.nombre);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GeneradoraColorMarca,
    ::testing::Values(CasoColor{"blanco", plataforma::Blanco, plataforma::Blanco, plataforma::Negro},
                      CasoColor{"negro", plataforma::Negro, plataforma::Negro, plataforma::Blanco},
                      CasoColor{"mitad y mitad", plataforma::Blanco, plataforma::Negro, plataforma::Negro},
                      CasoColor{"mitad y mitad al reves", plataforma::Negro, plataforma::Blanco, plataforma::Negro},
                      CasoColor{"gris 128 es claro", RGB(128, 128, 128), RGB(128, 128, 128), plataforma::Negro},
                      CasoColor{"gris 127 es oscuro", RGB(127, 127, 127), RGB(127, 127, 127), plataforma::Blanco},
                      CasoColor{"rojo: uno claro, dos oscuros", RGB(255, 0, 0), RGB(255, 0, 0), plataforma::Blanco},
                      CasoColor{"amarillo: dos claros", RGB(255, 255, 0), RGB(255, 255, 0), plataforma::Negro}),
    [](const auto& info) {
        std::string s;
        for (const char* p = info.param.nombre; *p; ++p) s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return s;
    });

TEST(GeneradoraMarcas, UnValorOscuroPasadaLaMitadDaTextoBlanco) {
    // Half white, half black, then one white point turned yellow: 101 light values against 103 dark.
    for (const ClaseGenerada clase : {CromosH, CromosV}) {
        comprobarMarca(clase, plataforma::Blanco, plataforma::Negro, plataforma::Blanco, "un punto amarillo",
                       std::pair{33, RGB(255, 255, 0)});
        // And one black point turned blue the other way: 103 light against 101 dark.
        comprobarMarca(clase, plataforma::Blanco, plataforma::Negro, plataforma::Negro, "un punto azul",
                       std::pair{40, RGB(0, 0, 255)});
    }
}

TEST(GeneradoraMarcas, ElColorSeLeeDeLaTeselaAntesDelTexto) {
    Lienzo l(640, 480);
    l.PaintPicture(lisa(160, 120, RGB(127, 127, 127)), 160, 0);
    EXPECT_EQ(colorMarcaCromo(l, CromosH, 1), plataforma::Blanco);
    l.PaintPicture(lisa(160, 120, RGB(128, 127, 128)), 160, 0);
    EXPECT_EQ(colorMarcaCromo(l, CromosH, 1), plataforma::Negro);
}

TEST(GeneradoraMarcas, CuñoLlevaParticularEnNegroDentroDeSuTesela) {
    Lienzo l(480, 480);
    pintarCasilla(l, Cuños, 3, lisa(120, 120, plataforma::Negro));  // black under black text: nothing shows
    pintarCasilla(l, Cuños, 2, lisa(120, 120, plataforma::Blanco));
    const QRect caja = cajaMarca(Cuños).translated(esquinaTesela(Cuños, 2));
    EXPECT_GT(pixelesDe(l, caja, plataforma::Negro), 20);
    // Every black pixel of tile 2 lies in the mark's box.
    for (int y = 0; y < 120; ++y)
        for (int x = 240; x < 360; ++x)
            if (!caja.contains(x, y)) {
                ASSERT_EQ(l.Point(x, y), plataforma::Blanco) << x << "," << y;
            }
    // The text starts where it should: nothing inked left of its corner or above it.
    EXPECT_EQ(pixelesDe(l, QRect(240, 100, posicionMarca(Cuños).x(), 20), plataforma::Negro), 0);
    EXPECT_EQ(pixelesDe(l, QRect(240, 100, 120, 10), plataforma::Negro), 0);
    // The neighbour on the right (already black) is untouched and the one below is still white.
    EXPECT_EQ(pixelesDe(l, QRect(360, 0, 120, 120), plataforma::Negro), 120 * 120);
}

TEST(GeneradoraMarcas, LaMarcaNuncaPasaALaTeselaVecina) {
    // A neighbour painted first keeps every pixel when the tile on its left gets its mark.
    for (const ClaseGenerada clase : {Cuños, CromosH, CromosV}) {
        const QSize total = tamañoColeccion(clase);
        const QSize t = tamañoTeselaDeClase(clase);
        Lienzo l(total.width(), total.height());
        pintarCasilla(l, clase, 1, lisa(t.width(), t.height(), RGB(0, 0, 200)));
        pintarCasilla(l, clase, 4, lisa(t.width(), t.height(), RGB(0, 0, 200)));
        const QImage antes = l.Image().copy(QRect(QPoint(t.width(), 0), t));
        const QImage abajo = l.Image().copy(QRect(QPoint(0, t.height()), t));
        pintarCasilla(l, clase, 0, lisa(t.width(), t.height(), plataforma::Blanco));
        EXPECT_EQ(l.Image().copy(QRect(QPoint(t.width(), 0), t)), antes);
        EXPECT_EQ(l.Image().copy(QRect(QPoint(0, t.height()), t)), abajo);
    }
}

TEST(GeneradoraMarcas, ElTextoEmpiezaDondeSeIndicaYCabeEnSuTesela) {
    struct Caso {
        ClaseGenerada clase;
        QPoint lugar;
    };
    for (const Caso& c : {Caso{Cuños, {85, 110}}, Caso{CromosH, {92, 113}}, Caso{CromosV, {52, 153}}}) {
        const QSize t = tamañoTeselaDeClase(c.clase);
        const QPoint p = posicionMarca(c.clase);
        EXPECT_EQ(p.y(), c.lugar.y());
        EXPECT_LE(p.x(), c.lugar.x());
        // Printed alone on a white tile: the ink starts at the corner and stays inside the tile.
        Lienzo l(t.width() + 40, t.height() + 20);
        pintarCasilla(l, c.clase, 0, lisa(t.width(), t.height(), plataforma::Blanco));
        int izquierda = 1000, derecha = -1;
        for (int y = 0; y < l.alto(); ++y)
            for (int x = 0; x < l.ancho(); ++x)
                if (l.Point(x, y) == plataforma::Negro) {
                    izquierda = std::min(izquierda, x);
                    derecha = std::max(derecha, x);
                    ASSERT_LT(y, t.height());
                }
        EXPECT_GE(izquierda, p.x());
        EXPECT_LE(izquierda, p.x() + 1);
        EXPECT_LT(derecha, t.width());
    }
    // With our bitmap font both marks fit where they are placed.
    EXPECT_EQ(posicionMarca(Cuños), QPoint(85, 110));
    EXPECT_EQ(posicionMarca(CromosH), QPoint(92, 113));
    EXPECT_EQ(posicionMarca(CromosV), QPoint(52, 153));
    EXPECT_EQ(textoMarca(Cuños), "Particular");
    EXPECT_EQ(textoMarca(CromosV), "FORMATO PARTICULAR");
}

// ---- Create button and save proposal -----------------------------------------------------------------

TEST(GeneradoraGuardado, TextosDelBotonYNombresPropuestos) {
    EXPECT_EQ(textoBotonCrear(Cuños), "CREA COLECCION CUÑOS COLECCION EN CPW");
    EXPECT_EQ(textoBotonCrear(CromosH), "CREA COLECCION CROMOS EN PPW");
    EXPECT_EQ(textoBotonCrear(CromosV), "CREA COLECCION CROMOS EN PPW");
    const AjustesGuardado c = ajustesGuardado(Cuños);
    EXPECT_EQ(c.DefaultExt, "cpw");
    EXPECT_EQ(c.nombre, "Coleccion_cuños");
    EXPECT_EQ(c.Filter, "Archivos cpw |*.cpw");
    const AjustesGuardado p = ajustesGuardado(CromosV);
    EXPECT_EQ(p.DefaultExt, "ppw");
    EXPECT_EQ(p.nombre, "Coleccion_prueba");
    EXPECT_EQ(p.Filter, "Archivos ppw |*.ppw");
    EXPECT_TRUE(QDir(carpetaPropuesta()).exists());
    EXPECT_TRUE(QDir(carpetaPropuesta()).isAbsolute());
}

// ---- Writing ----------------------------------------------------------------------------------------------

// Checks what the collection windows' loader reads back from a new file: nothing owned, every code valid.
void comprobarCargaNueva(const ColeccionLeida& c) {
    for (int n = 1; n <= 16; ++n) {
        EXPECT_FALSE(c.poseidos[size_t(n)]) << n;
        EXPECT_GE(c.semillas[size_t(n)], 1) << n;
        EXPECT_LE(c.semillas[size_t(n)], 254) << n;
        EXPECT_TRUE(codigoBienFormado(c.codigos[size_t(n)])) << c.codigos[size_t(n)].toStdString();
        EXPECT_EQ(itemDelCodigo(c.codigos[size_t(n)]), n);
        EXPECT_EQ(itemValidado(c.codigos[size_t(n)], c.codigos), n);
    }
    EXPECT_EQ(c.clave, ClaveCabecera::Personal);
}

TEST(GeneradoraEscritura, ColeccionDeCuñosSeCargaConTodoNoPoseido) {
    QTemporaryDir dir;
    Lienzo l(480, 480);
    for (int i = 0; i < 16; ++i)
        if (casillaUsada(Cuños, i)) pintarCasilla(l, Cuños, i, lisa(120, 120, fixtures::colorDeItem(i + 1)));
    const QString ruta = dir.filePath("Coleccion_cuños.cpw");
    escribirColeccionGenerada(Cuños, ruta, l.Image());
    const ColeccionLeida c = leerColeccion(ruta, TipoColeccion::Cuños);
    comprobarCargaNueva(c);
    ASSERT_EQ(c.imagen.size(), QSize(480, 480));
    // A bitmap keeps the picture exactly; only the bytes over the marks and seeds differ (inside tile 13).
    EXPECT_EQ(c.imagen.pixel(60 + 120, 60), l.Image().pixel(60 + 120, 60));
    EXPECT_EQ(c.imagen.copy(0, 0, 480, 360), l.Image().copy(0, 0, 480, 360));
}

TEST(GeneradoraEscritura, ColeccionDeCromosEsJpgCalidad88MasElBloqueDe33) {
    for (const ClaseGenerada clase : {CromosH, CromosV}) {
        QTemporaryDir dir;
        const QSize total = tamañoColeccion(clase);
        const QSize t = tamañoTeselaDeClase(clase);
        Lienzo l(total.width(), total.height());
        for (int i = 0; i < 16; ++i)
            pintarCasilla(l, clase, i, lisa(t.width(), t.height(), fixtures::colorDeItem(i + 1)));
        const QString ruta = dir.filePath("Coleccion_prueba.ppw");
        escribirColeccionGenerada(clase, ruta, l.Image());

        QByteArray datos = fixtures::leer(ruta);
        Cifra_final_datos(datos);
        Cifra_principio_datos(datos, claves::Cromos_personal);
        const QByteArray jpg = plataforma::codificarJpg(l.Image(), 88);
        ASSERT_EQ(datos.size(), jpg.size() + 33);
        EXPECT_EQ(datos.left(jpg.size()), jpg);
        EXPECT_EQ(uint8_t(datos.at(jpg.size())), clase == CromosH ? 253 : 252);
        for (int n = 1; n <= 16; ++n) EXPECT_EQ(uint8_t(datos.at(jpg.size() + n)), 255) << n;

        const ColeccionLeida c = leerColeccion(ruta, TipoColeccion::Cromos);
        comprobarCargaNueva(c);
        EXPECT_EQ(c.Cromos_horizontales, clase == CromosH);
        EXPECT_EQ(c.imagen.size(), total);
    }
}

TEST(GeneradoraEscritura, UnaEscrituraFallidaNoDejaNadaAMedias) {
    QTemporaryDir dir;
    // The chosen name is taken by a folder: the file cannot be put there.
    ASSERT_TRUE(QDir(dir.path()).mkdir("ocupado.cpw"));
    Lienzo l(480, 480);
    EXPECT_THROW(escribirColeccionGenerada(Cuños, dir.filePath("ocupado.cpw"), l.Image()), plataforma::ErrorPlataforma);
    // A folder that does not exist.
    Lienzo c(640, 480);
    EXPECT_THROW(escribirColeccionGenerada(CromosH, dir.filePath("no_existe/x.ppw"), c.Image()),
                 plataforma::ErrorPlataforma);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"ocupado.cpw"});
    // A picture of the other kind's size is refused before anything is written.
    EXPECT_THROW(escribirColeccionGenerada(CromosV, dir.filePath("y.ppw"), c.Image()), plataforma::ErrorPlataforma);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("y.ppw")));
}

}  // namespace
