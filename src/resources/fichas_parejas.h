#pragma once
// The four tile sheets of the pairs game (the logic game borrows them). Each sheet is 224 x 224 pixels, seven
// rows of seven 32 x 32 tiles (tiles 0 to 48, row by row from the top left), with a separate 32 x 32 picture as
// tile 49. A tile is a shape (circle, square, triangle, diamond, cross: t / 10) in one of ten colours (t mod 10),
// so no two tiles of a sheet look alike; the sheets differ in their background and the symbol on the shape.
#include <QImage>

namespace recursos {

constexpr int HojasParejas = 4;
constexpr int LadoFicha = 32;
constexpr int LadoHoja = 224;

// Sheet s (0..3): tiles 0..48.
const QImage& hoja_parejas(int s);
// Tile 49 of sheet s.
const QImage& suelto_parejas(int s);

}  // namespace recursos
