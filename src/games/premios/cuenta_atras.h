#pragma once
// The countdown of the timed photo games (pairs and card puzzle), without any window: the colour of the bar's
// line after a tick.
#include "platform/color.h"

namespace premios {

// Green while more than two thirds of the time is left, blue between one and two thirds, red below one third,
// and below 80 seconds red on the blinking phase and white off it. Exactly at a third or two thirds the colour
// stays `actual`, so the change shows on the tick after the boundary.
plataforma::Color colorCuentaAtras(int restantes, int totales, bool parpadeo, plataforma::Color actual);

}  // namespace premios
