#pragma once
// What a result picture is made of, shared by the destroyer's won mission and the simulator's report: a tile of the
// warship sheet, lines centred on a 160-pixel-wide picture, and the texts of a start date and of the time
// played.
#include "platform/lienzo.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace resultado {

constexpr int Ancho = 160;
constexpr int Alto = 120;

// Tile n (1..30) of the warship sheet copied unscaled to (0, 0) of `destino` (cleared first).
void Copia_cuadro(plataforma::Lienzo& destino, int n);
// Writes `texto` in the surface's font and text colour, centred across 160 pixels, at row y.
void Linea_centrada(plataforma::Lienzo& lienzo, const QString& texto, int y);
// A date as dd/MM/yyyy.
QString Texto_fecha(const QDate& fecha);
// A time played, measured in milliseconds on the tick count, as H:mm:ss (whole seconds): never negative, hours
// past 24 shown as total hours. Both reports measure on the tick count, not on the time of day, so that a clock
// set back during a game or a game past midnight still shows its real length.
QString Texto_duracion(int64_t milisegundos);

}  // namespace resultado
