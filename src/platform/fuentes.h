#pragma once
// Fonts: the faces the designs name mapped to the fonts installed here, sizes in points turned into pixels at
// 96 dpi (pt x 96 / 72, rounded), and "Small Fonts", which is our own bitmap font (fuente_pequena.h) so
// that the small texts on pictures are the same pixels on every machine.
#include <QFont>
#include <QString>
#include <functional>

namespace plataforma {

// Arial -> Liberation Sans, Arial Black -> DejaVu Sans (drawn black/bold), Courier and Courier New ->
// Liberation Mono, MS Sans Serif -> Liberation Sans, Times New Roman -> Liberation Serif, and, for widgets
// that cannot use our bitmap font, Small Fonts -> DejaVu Sans Condensed. Called once at start-up.
void instalarSustitucionesFuentes();

// Points to pixels at 96 dpi: pt x 96 / 72 rounded to the nearest (8 -> 11, 6 -> 8, 5.25 -> 7, 8.25 -> 11).
int pixelesDePuntos(double puntos);

// A Qt font for a face as a design names it, at a pixel size: full hinting (whole-pixel advances), and with
// `sinSuavizado` no antialiasing at all (pure two-colour glyphs).
// "Arial Black" is made with the black weight, as its face is.
QFont fuentePixeles(const QString& nombre, int pixeles, bool negrita = false, bool cursiva = false,
                    bool sinSuavizado = true);
// The same at a size in points.
QFont fuenteQt(const QString& nombre, double puntos, bool negrita = false, bool cursiva = false,
               bool sinSuavizado = true);

// True for "Small Fonts" (any letter case), which surfaces draw with our bitmap font.
bool esFuentePequeña(const QString& nombre);

// Our bitmap "Small Fonts": a tiny design below 5.25 points, the normal one from 5.25 to 7 points, the normal
// one at whole multiples above; whole-pixel advances.
namespace fuente_pequeña {
// Width of a text in pixels (sum of the advances; bold adds one pixel per glyph).
int anchoTexto(const QString& texto, double puntos, bool negrita = false);
// Height of a line (the cell height) in pixels.
int altoLinea(double puntos);
// Draws `texto` with its cell's top left corner at (x, y), calling `pintar(px, py)` for each inked pixel.
// Returns the advance (the text's width).
int dibujar(const QString& texto, int x, int y, double puntos, bool negrita,
            const std::function<void(int, int)>& pintar);
}  // namespace fuente_pequeña

}  // namespace plataforma
