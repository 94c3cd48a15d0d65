#pragma once
// The glyph table of our bitmap "Small Fonts": a cell 8 pixels high (row 0 holds the capitals' accents,
// rows 1 to 5 the capitals, baseline under row 5, rows 6 and 7 the descenders; lower case x-height rows 2-5).
#include <cstdint>

namespace plataforma::fuente_pequena {

constexpr int AltoCelda = 8;
constexpr int LineaBase = 6;  // first row under the baseline

struct Glifo {
    char16_t codigo;   // Unicode code point
    uint8_t ancho;     // inked columns; the advance is ancho + 1
    uint8_t filas[AltoCelda];  // bit 7 = leftmost column
};

// The glyph for a character, or the replacement glyph (a small box) for one the table lacks.
const Glifo& glifo(char16_t codigo);
// True when the table has the character.
bool tieneGlifo(char16_t codigo);

}  // namespace plataforma::fuente_pequena
