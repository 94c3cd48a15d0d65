/*
 * Places, paints and marks the sixteen tiles of a generated collection picture, then writes the
 * finished picture to a collection file. Each function first maps the generator's class onto a
 * collection kind and a horizontal flag, then relies on the collection-format helpers for tile
 * sizes and corners. pintarCasilla combines the tile corner, posicionMarca and, for cards,
 * colorMarcaCromo. escribirColeccionGenerada checks the class and the picture size before choosing
 * the die-stamp writer or the card writer.
 */
#include "logic/collections/generadora.h"

#include "platform/error.h"
#include "platform/fuentes.h"
#include "platform/lienzo.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>

namespace colecciones {

namespace {
using plataforma::Color;
using plataforma::Lienzo;

const QString FuenteMarcas = QStringLiteral("Small Fonts");

struct Marca {
    QPoint desplazamiento;  // of the text's top-left corner within the tile
    double puntos;
};

// Gives the text corner and point size of the mark for each class; Ninguna falls through to a zero
// corner at 4 points.
Marca marcaDe(ClaseGenerada clase) {
    switch (clase) {
    case ClaseGenerada::Cuños: return {QPoint(85, 110), 5};
    case ClaseGenerada::CromosHorizontales: return {QPoint(92, 113), 4};
    case ClaseGenerada::CromosVerticales: return {QPoint(52, 153), 4};
    case ClaseGenerada::Ninguna: break;
    }
    return {QPoint(0, 0), 4};
}

// Slot indices are 0-based, 0..15; a bad slot or no class raises before any pixel is touched.
void comprobarCasilla(ClaseGenerada clase, int indice) {
    if (clase == ClaseGenerada::Ninguna || indice < 0 || indice > 15)
        throw plataforma::ErrorPlataforma(plataforma::errores::ProcedimientoInvalido);
}
}  // namespace

bool esDeCromos(ClaseGenerada clase) {
    return clase == ClaseGenerada::CromosHorizontales || clase == ClaseGenerada::CromosVerticales;
}

TipoColeccion tipoDeClase(ClaseGenerada clase) {
    return esDeCromos(clase) ? TipoColeccion::Cromos : TipoColeccion::Cuños;
}

// The tiles are those the collection windows cut the picture into.
QSize tamañoTeselaDeClase(ClaseGenerada clase) {
    if (clase == ClaseGenerada::Ninguna) return {};
    // Only the horizontal-card class asks for a wide tile; vertical cards and die stamps pass
    // false.
    return tamañoTeselaDeTipo(tipoDeClase(clase), clase == ClaseGenerada::CromosHorizontales);
}

// The picture holds four tiles each way, so a 160 x 120 tile gives 640 x 480.
QSize tamañoColeccion(ClaseGenerada clase) { return tamañoTeselaDeClase(clase) * 4; }

QPoint esquinaTesela(ClaseGenerada clase, int indice) {
    if (clase == ClaseGenerada::Ninguna) return {};
    // The formats number items from 1, hence indice + 1.
    return origenTesela(tipoDeClase(clase), clase == ClaseGenerada::CromosHorizontales, indice + 1);
}

bool casillaUsada(ClaseGenerada clase, int indice) {
    if (indice < 0 || indice > 15 || clase == ClaseGenerada::Ninguna) return false;
    return itemDibujado(tipoDeClase(clase), indice + 1);
}

int casillasNecesarias(ClaseGenerada clase) {
    if (clase == ClaseGenerada::Ninguna) return 0;
    // Die stamps need one fewer because one slot is never used (see casillaUsada).
    return esDeCromos(clase) ? 16 : 15;
}

QString textoMarca(ClaseGenerada clase) { return esDeCromos(clase) ? MarcaCromo : MarcaCuño; }

QPoint posicionMarca(ClaseGenerada clase) {
    const Marca m = marcaDe(clase);
    // The inked width (the advance of the last glyph ends in a blank column, which may pass the edge).
    int ancho = 0;
    // The text is laid out at the origin only to learn its width: the callback receives each inked
    // pixel, and the largest x + 1 is kept.
    plataforma::fuente_pequeña::dibujar(textoMarca(clase), 0, 0, m.puntos, false,
                                        [&](int x, int) { ancho = std::max(ancho, x + 1); });
    const int derecha = tamañoTeselaDeClase(clase).width();
    // The corner moves left just enough for the text to end at the tile edge, but never past 0.
    // With a tile 160 wide and an inked width of 80, x becomes min(92, 80) = 80.
    return {std::max(0, std::min(m.desplazamiento.x(), derecha - ancho)), m.desplazamiento.y()};
}

Color colorMarcaCromo(const Lienzo& coleccion, ClaseGenerada clase, int indice) {
    comprobarCasilla(clase, indice);
    const QPoint e = esquinaTesela(clase, indice);
    // The sampled row lies two pixels below the mark corner of each card class.
    const QPoint linea = clase == ClaseGenerada::CromosHorizontales ? QPoint(92, 115) : QPoint(52, 155);
    int claros = 0, oscuros = 0;
    for (int i = 0; i < 68; ++i) {
        const Color c = coleccion.Point(e.x() + linea.x() + i, e.y() + linea.y());
        for (const int v : {plataforma::rojo(c), plataforma::verde(c), plataforma::azul(c)}) {
            if (v > 127)
                ++claros;
            else
                ++oscuros;
        }
    }
    // Three values per point give 204 votes, and a tie stays black.
    return oscuros > claros ? plataforma::Blanco : plataforma::Negro;
}

void pintarCasilla(Lienzo& coleccion, ClaseGenerada clase, int indice, const QImage& imagen) {
    comprobarCasilla(clase, indice);
    const QPoint e = esquinaTesela(clase, indice);
    const QSize t = tamañoTeselaDeClase(clase);
    if (esDeCromos(clase)) {
        coleccion.PaintPicture(imagen, e.x(), e.y(), t.width(), t.height());
    } else {
        // Unscaled: what lies past the picture's own edges is left as it was.
        coleccion.PaintPicture(imagen, e.x(), e.y(), t.width(), t.height(), 0, 0, t.width(), t.height());
    }
    // The colour is read only after the picture is painted, so the sample comes from the new
    // picture, not from what the slot held before.
    const Color tinta = esDeCromos(clase) ? colorMarcaCromo(coleccion, clase, indice) : plataforma::Negro;

    // The mark is printed on a copy of the tile and the tile put back, so that nothing of it ever reaches the
    // neighbouring tile, which may hold another picture already.
    Lienzo tesela(t.width(), t.height());
    // The copy starts as the tile's current pixels, so putting it back changes nothing but the
    // printed mark.
    tesela.BitBlt(0, 0, t.width(), t.height(), coleccion, e.x(), e.y());
    const Marca m = marcaDe(clase);
    tesela.setFontName(FuenteMarcas);
    tesela.setFontSize(m.puntos);
    tesela.setFontBold(false);
    tesela.setForeColor(tinta);
    const QPoint p = posicionMarca(clase);
    tesela.setCurrentX(p.x());
    tesela.setCurrentY(p.y());
    tesela.Print(textoMarca(clase));
    coleccion.BitBlt(e.x(), e.y(), t.width(), t.height(), tesela, 0, 0);
}

QString textoBotonCrear(ClaseGenerada clase) {
    return esDeCromos(clase) ? QStringLiteral("CREA COLECCION CROMOS EN PPW")
                             : QStringLiteral("CREA COLECCION CUÑOS COLECCION EN CPW");
}

AjustesGuardado ajustesGuardado(ClaseGenerada clase) {
    if (esDeCromos(clase))
        return {QStringLiteral("ppw"), QStringLiteral("Coleccion_prueba"), QStringLiteral("Archivos ppw |*.ppw")};
    return {QStringLiteral("cpw"), QStringLiteral("Coleccion_cuños"), QStringLiteral("Archivos cpw |*.cpw")};
}

QString carpetaPropuesta() {
    // Each location is used only when Qt reports a non-empty path that exists on disk.
    for (const auto lugar : {QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation}) {
        const QString carpeta = QStandardPaths::writableLocation(lugar);
        if (!carpeta.isEmpty() && QDir(carpeta).exists()) return carpeta;
    }
    return QDir::homePath();
}

void escribirColeccionGenerada(ClaseGenerada clase, const QString& ruta, const QImage& imagen, int calidad) {
    // The picture must be exactly tamañoColeccion, so a 480 x 480 picture is refused for
    // horizontal cards.
    if (clase == ClaseGenerada::Ninguna || imagen.size() != tamañoColeccion(clase))
        throw plataforma::ErrorPlataforma(plataforma::errores::ProcedimientoInvalido, ruta);
    if (!esDeCromos(clase)) {
        escribirColeccionCuños(ruta, imagen);
        return;
    }
    // The card writer reports its outcome by value; anything but Escrita is raised as an I/O error
    // carrying the path.
    if (escribirColeccionCromos(ruta, imagen, clase == ClaseGenerada::CromosHorizontales, calidad) !=
        ResultadoEscritura::Escrita)
        throw plataforma::ErrorPlataforma(plataforma::errores::ErrorEntradaSalida, ruta);
}

}  // namespace colecciones
