/*
 * Gives the countdown bar's colour from the fraction of time left, and takes one second off a
 * 16-bit counter without wrapping.
 */
#include "logic/games/premios/cuenta_atras.h"

namespace premios {

plataforma::Color colorCuentaAtras(int restantes, int totales, bool parpadeo, plataforma::Color actual) {
    const double r = restantes;
    const double dosTercios = totales / 1.5;
    const double tercio = totales / 3.0;
    if (r > dosTercios) return plataforma::RGB(0, 255, 0);
    // With totales = 900 the bounds are 600 and 300; restantes = 600 fails both tests and falls to
    // `actual`.
    if (r > tercio && r < dosTercios) return plataforma::RGB(0, 0, 255);
    if (r < tercio) {
        if (restantes < 80 && !parpadeo) return plataforma::RGB(255, 255, 255);
        return plataforma::RGB(255, 0, 0);
    }
    return actual;
}

int16_t restaSegundo(int16_t restantes) {
    // Held at the lowest value, because subtracting there would wrap to a large positive count.
    return restantes == INT16_MIN ? restantes : static_cast<int16_t>(restantes - 1);
}

}  // namespace premios
