#include "games/premios/eleccion_premio.h"

#include "platform/aleatorio.h"

namespace premios {

namespace {
// A draw of an item 1..16; for die stamps drawn again while it is 13, which has no die stamp.
int16_t itemAlAzar(Coleccion coleccion, plataforma::Generador& g) {
    int16_t n;
    do {
        n = static_cast<int16_t>(plataforma::Sorteo(g, 16) + 1);
    } while (coleccion == Coleccion::Cuños && n == 13);
    return n;
}
}  // namespace

int16_t Elige_premio(Coleccion coleccion, int16_t modo, int16_t numero, const std::array<bool, 17>& poseidos,
                     plataforma::Generador& g) {
    if (modo != 3) return numero;
    const int d = plataforma::Sorteo(g, 10) + 1;
    if (d >= 3) return itemAlAzar(coleccion, g);
    // The search for an item the player owns.
    int k = 0;
    for (;;) {
        ++k;
        const int16_t n = static_cast<int16_t>(plataforma::Sorteo(g, 16) + 1);
        const bool poseido = poseidos[static_cast<size_t>(n)] && !(coleccion == Coleccion::Cuños && n == 13);
        // The 91st draw ends the search whatever it gave: a random item follows.
        if (k > 90) break;
        if (poseido) return n;
    }
    return itemAlAzar(coleccion, g);
}

}  // namespace premios
