#include "logic/games/premios/eleccion_premio.h"

#include "logic/games/azar/sorteo_acotado.h"
#include "platform/aleatorio.h"

namespace premios {

using colecciones::TipoColeccion;

namespace {
// Int(Rnd * 16) + 1: an item 1..16. A scripted draw of exactly 1 would give 17, past the owned flags; it
// counts as 16, the item the highest draws give.
int16_t sacaItem(plataforma::Generador& g) { return static_cast<int16_t>(plataforma::SorteoEnTabla(g, 16) + 1); }

bool esCuño13(TipoColeccion coleccion, int n) { return coleccion == TipoColeccion::Cuños && n == 13; }

// A random item; for die stamps drawn again while it is 13, which has no die stamp (with the games' bound on
// such loops: a source stuck on 13 gets die stamp 14).
int16_t itemAlAzar(TipoColeccion coleccion, plataforma::Generador& g) {
    const int i = azar::Sorteo_acotado(
        16, [&] { return sacaItem(g) - 1; }, [&](int v) { return !esCuño13(coleccion, v + 1); });
    return static_cast<int16_t>(i + 1);
}
}  // namespace

int16_t Elige_premio(TipoColeccion coleccion, int16_t modo, int16_t numero, const std::array<bool, 17>& poseidos,
                     plataforma::Generador& g) {
    if (modo != 3) return numero;
    const int d = plataforma::Sorteo(g, 10) + 1;
    if (d >= 3) return itemAlAzar(coleccion, g);
    // The search for an item the player owns.
    int k = 0;
    for (;;) {
        ++k;
        const int16_t n = sacaItem(g);
        const bool poseido = poseidos[static_cast<size_t>(n)] && !esCuño13(coleccion, n);
        // The 91st draw ends the search whatever it gave: a random item follows.
        if (k > 90) break;
        if (poseido) return n;
    }
    return itemAlAzar(coleccion, g);
}

}  // namespace premios
