#pragma once
// The glyph table of our bitmap "Small Fonts", in two designs. The normal one (from 5.25 points up) has a
// cell 8 pixels high: row 0 holds the capitals' accents, rows 1 to 5 the capitals, the baseline is under
// row 5, rows 6 and 7 hold the descenders, lower case stands on rows 2-5. The tiny one (below 5.25 points,
// where the program writes small marks into tiles) has a 7-pixel cell with 3-pixel-wide capitals on rows
// 0-4 and lower case on rows 1-4.
#include <cstdint>

namespace plataforma::fuente_pequeña {

constexpr int AltoCelda = 8;
constexpr int AltoCeldaDiminuta = 7;
constexpr double PuntosNormal = 5.25;  // smaller sizes use the tiny design

struct Glifo {
    char16_t codigo;           // Unicode code point
    uint8_t ancho;             // inked columns; the advance is ancho + 1
    uint8_t filas[AltoCelda];  // bit 7 = leftmost column
};

// The glyph for a character, or the replacement glyph (a small box) for one the table lacks.
const Glifo& glifo(char16_t codigo, bool diminuto = false);
// True when the table has the character.
bool tieneGlifo(char16_t codigo);

}  // namespace plataforma::fuente_pequeña
