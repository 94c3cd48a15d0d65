#pragma once
// The picture a won detective mission sends back: the murderer's photo with a blue band at the bottom and,
// centred on it in white, the time of the crime, the victim's name and the secret word.
#include "platform/lienzo.h"

#include <QImage>
#include <QString>

namespace detective {

constexpr int Ancho_foto = 123;
constexpr int Alto_foto = 153;

// The three lines of the band: "A LAS 9:PM ASESINO A", the victim, the secret word (trailing blanks kept).
QString Primera_linea_resultado(int hora_en_punto);

// Draws the result on `l` (a 123 x 153 surface in its design font, Small Fonts 5.25): the photo as its
// picture, the band over rows 122 to 152, then each line measured and centred at y 122, 129 and 136.
void Dibuja_resultado(plataforma::Lienzo& l, const QImage& foto_asesino, int hora_en_punto, const QString& victima,
                      const QString& palabra_secreta);

}  // namespace detective
