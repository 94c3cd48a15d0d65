/*
 * Builds the result stamp of a won mission on a canvas. Dibuja_sello gives the canvas the stamp's
 * size, sets a small plain font, copies tile `cuadro` through resultado, then centres four white
 * lines on it: the ship count and anchoring from Linea_barcos, the start date, the time played and
 * the secret word.
 */
#include "simulator/displays/informe.h"

#include "logic/app/mision/sello_resultado.h"
#include "simulator/engine/estado.h"

namespace simulador::informe {

QString Linea_barcos(int num_enemigos, int escenario) {
    return QStringLiteral("Nº DE BARCOS: ") + QString::number(num_enemigos) + QLatin1Char(' ') +
           (escenario == 2 ? QStringLiteral("FONDEADO") : QStringLiteral("SIN FONDEAR"));
}

void Dibuja_sello(plataforma::Lienzo& sello, int cuadro, const Ventana_K5193& v, int64_t jugado_ms) {
    // The canvas is resized only when its size differs, so a stamp that already fits keeps its
    // surface.
    if (sello.ancho() != resultado::Ancho || sello.alto() != resultado::Alto)
        sello.redimensionar(resultado::Ancho, resultado::Alto);
    sello.setFontName(QStringLiteral("Small Fonts"));
    sello.setFontSize(6);
    sello.setFontBold(false);
    sello.setFontItalic(false);
    resultado::Copia_cuadro(sello, cuadro);
    // Set after the tile is copied, and in force for all four lines.
    sello.setForeColor(plataforma::RGB(255, 255, 255));
    resultado::Linea_centrada(sello, Linea_barcos(v.Num_enemigos, v.Escenario_mision), 71);
    resultado::Linea_centrada(sello, QStringLiteral("EMPEZO A JUGAR ") + resultado::Texto_fecha(v.Fecha_inicio), 83);
    resultado::Linea_centrada(sello, QStringLiteral("HA JUGADO DURANTE") + resultado::Texto_duracion(jugado_ms), 95);
    // Trailing blanks of the word count in the width: a short word stands left of the centre.
    resultado::Linea_centrada(sello, QStringLiteral("CLAVE: ") + v.Palabra_secreta, 107);
}

}  // namespace simulador::informe
