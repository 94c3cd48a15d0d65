#pragma once
// The rules of the collection generator, kept apart from its window so that they can be checked without one:
// the three kinds it builds, where each slot's tile lies in the collection picture, how a chosen picture becomes
// a tile (die stamps cut, cards stretched), the small mark text printed on every tile, when the create button
// appears, what the save dialog proposes, and the file write.
#include "logic/collections/archivo_coleccion.h"
#include "platform/color.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace plataforma {
class Lienzo;
}

namespace colecciones {

// What the generator is building: chosen from its menu; nothing until then.
enum class ClaseGenerada { Ninguna, Cuños, CromosHorizontales, CromosVerticales };

bool esDeCromos(ClaseGenerada clase);
// The kind of collection file it makes.
TipoColeccion tipoDeClase(ClaseGenerada clase);

// The whole collection picture: 480 x 480, 640 x 480 or 480 x 640 (an empty size for Ninguna).
QSize tamañoColeccion(ClaseGenerada clase);
// One tile: 120 x 120, 160 x 120 or 120 x 160.
QSize tamañoTeselaDeClase(ClaseGenerada clase);
// Top-left corner of slot `indice`'s tile (slot 0..15 is item indice + 1, four to a row from the top left).
QPoint esquinaTesela(ClaseGenerada clase, int indice);
// Die-stamp collections never use item 13 (slot 12); cards use all sixteen.
bool casillaUsada(ClaseGenerada clase, int indice);
// How many filled slots make a collection: 15 die stamps or 16 cards.
int casillasNecesarias(ClaseGenerada clase);

// The mark texts printed into every tile.
inline const QString MarcaCuño = QStringLiteral("Particular");
inline const QString MarcaCromo = QStringLiteral("FORMATO PARTICULAR");

QString textoMarca(ClaseGenerada clase);
// Where the mark's top-left corner lies within its tile: (85, 110) for die stamps, (92, 113) for horizontal cards,
// (52, 153) for vertical ones, moved left as far as needed for the whole text to end inside the tile (our
// bitmap font is wider than the one these places were chosen for).
QPoint posicionMarca(ClaseGenerada clase);

// Colour of a card's mark text, from the picture already painted under it: the 68 points of one line under the
// text, (x + 92 .. x + 159, y + 115) for horizontal cards, (x + 52 .. x + 119, y + 155) for vertical ones, each
// red, green and blue value counted light above 127 and dark otherwise. Black unless the dark values outnumber
// the light ones, then white.
plataforma::Color colorMarcaCromo(const plataforma::Lienzo& coleccion, ClaseGenerada clase, int indice);

// Paints the chosen picture into slot `indice`'s tile and prints the mark on it:
// - die stamps: the top-left 120 x 120 pixels of the picture, unscaled; a smaller picture covers only its own
//   size and leaves the rest of the tile as it was; "Particular", Small Fonts 5 pt, black;
// - cards: the whole picture stretched into the tile; "FORMATO PARTICULAR", Small Fonts 4 pt, black or white
//   by colorMarcaCromo.
// The mark is printed at posicionMarca and kept inside its own tile: a neighbour is never touched.
void pintarCasilla(plataforma::Lienzo& coleccion, ClaseGenerada clase, int indice, const QImage& imagen);

// Caption of the create button once the collection is complete.
QString textoBotonCrear(ClaseGenerada clase);

// What the save dialog "GUARDAR COLECCION" is set to.
struct AjustesGuardado {
    QString DefaultExt;  // "ppw" or "cpw"
    QString nombre;      // "Coleccion_prueba" or "Coleccion_cuños"
    QString Filter;      // "Archivos ppw |*.ppw" or "Archivos cpw |*.cpw"
};
AjustesGuardado ajustesGuardado(ClaseGenerada clase);
inline const QString TituloGuardar = QStringLiteral("GUARDAR COLECCION");

// The folder the save dialog proposes: the user's pictures folder, else the documents folder, else home.
QString carpetaPropuesta();

// The JPEG quality of card collections.
constexpr int CalidadCromos = 88;

// Writes the collection file of the kind from the collection picture, at `ruta`, through the collection-format
// writers (whole file composed in memory, then put in place at once: a failure leaves no half-written file).
// Raises plataforma::ErrorPlataforma when nothing could be written (file errors, a picture of the wrong size,
// a picture the JPEG encoder refused).
void escribirColeccionGenerada(ClaseGenerada clase, const QString& ruta, const QImage& imagen,
                               int calidad = CalidadCromos);

}  // namespace colecciones
