#pragma once
// How the support screens paint a plain area: a box outlined and filled in one colour. The surface's fill is left
// solid in that colour; a filled shape drawn afterwards (a dot, a circle) sets its own fill style and colour
// rather than count on the last box.
#include "platform/lienzo.h"

namespace simulador {

inline void Caja_llena(plataforma::Lienzo& l, double x1, double y1, double x2, double y2, plataforma::Color c) {
    l.setFillStyle(plataforma::rellenos::Solido);
    l.setFillColor(c);
    l.Box(x1, y1, x2, y2, c);
}

}  // namespace simulador
