#pragma once
// What a result picture is made of, shared by the destroyer's won mission and the simulator's report: a tile of the
// warship sheet, lines centred on a 160-pixel-wide picture, and the texts of a start date and of the time
// played.
#include "platform/lienzo.h"

#include <QDate>
#include <QString>
#include <QTime>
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
// The time from the start to the end as H:mm:ss: never negative, hours past 24 shown as total hours.
QString Texto_duracion(const QDate& fecha_inicio, const QTime& hora_inicio, const QDate& fecha_fin,
                       const QTime& hora_fin);
// The same for a time measured in milliseconds (whole seconds shown).
QString Texto_duracion(int64_t milisegundos);

}  // namespace resultado
