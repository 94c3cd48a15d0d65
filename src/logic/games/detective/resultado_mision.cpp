/*
 * Builds the picture a won mission returns. The photo becomes the surface's picture, a blue box
 * covers its bottom rows, and three white lines are each centred by measuring their width in the
 * surface's font.
 */
#include "logic/games/detective/resultado_mision.h"

#include "platform/color.h"

namespace detective {

QString Primera_linea_resultado(int hora_en_punto) {
    return QStringLiteral("A LAS ") + QString::number(hora_en_punto) + QStringLiteral(":PM ") +
           QStringLiteral("ASESINO A");
}

void Dibuja_resultado(plataforma::Lienzo& l, const QImage& foto_asesino, int hora_en_punto, const QString& victima,
                      const QString& palabra_secreta) {
    l.setPicture(foto_asesino);
    l.BoxF(0, 122, Ancho_foto - 1, Alto_foto - 1, plataforma::RGB(0, 0, 255));
    l.setForeColor(plataforma::Blanco);
    const QString lineas[3] = {Primera_linea_resultado(hora_en_punto), victima, palabra_secreta};
    const int alturas[3] = {122, 129, 136};
    for (int i = 0; i < 3; ++i) {
        const double w = l.TextWidth(lineas[i]);
        // Centring uses the measured width, so x = (123 - w) / 2 may be fractional.
        l.setCurrentX((Ancho_foto - w) / 2);
        l.setCurrentY(alturas[i]);
        l.Print(lineas[i]);
    }
}

}  // namespace detective
