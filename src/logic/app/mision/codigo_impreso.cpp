/*
 * Prints the mission code on the composite in the ink, centred on the stamp, and records the
 * printed box in Caja_codigo so the bounding-box computation can read it.
 */
#include "logic/app/mision/codigo_impreso.h"

#include "logic/app/matasellos.h"
#include "platform/numeros.h"

namespace mision {

void Ver_palabra_escondida(Matasellos& m, bool arriba) {
    using plataforma::redondeoPar;
    const QString& texto = m.estado().Texto_mision;
    plataforma::Lienzo& p = m.Picture1;

    p.setForeColor(m.estado().Color_tinta);
    p.setFontName(QStringLiteral("Courier"));
    p.setFontSize(7);
    p.setFontBold(false);

    const double w = redondeoPar(p.TextWidth(texto));
    // Centres the rounded text width on the stamp: a 70-pixel text on a 100-wide stamp at X 40
    // starts at 55.
    const double x = redondeoPar(m.X_sello + (m.Ancho_sello - w) / 2);
    const double y = arriba ? m.Y_sello - 22 : m.Y_sello + m.Alto_sello + 10;
    const double h = redondeoPar(p.TextHeight(texto));
    m.Caja_codigo =
        CajaCodigo{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w), static_cast<int16_t>(h)};

    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(texto);
}

}  // namespace mision
