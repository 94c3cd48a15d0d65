#pragma once
// The countdown of the timed photo games (pairs and card puzzle), without any window: the colour of the bar's
// line after a tick.
#include "platform/color.h"

#include <cstdint>

namespace premios {

// Green while more than two thirds of the time is left, blue between one and two thirds, red below one third,
// and below 80 seconds red on the blinking phase and white off it. Exactly at a third or two thirds the colour
// stays `actual`, so the change shows on the tick after the boundary.
plataforma::Color colorCuentaAtras(int restantes, int totales, bool parpadeo, plataforma::Color actual);

// One second less on a 16-bit seconds counter. A timed-out game keeps counting below zero while its window stays
// hidden; at the counter's lowest value it stays there (every later tick still finds the time up).
int16_t restaSegundo(int16_t restantes);

}  // namespace premios
