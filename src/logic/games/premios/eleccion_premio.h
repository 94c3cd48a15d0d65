#pragma once
// The choice of the prize of a won game (die stamp or trading card), without any window.
#include "platform/tipo_coleccion.h"

#include <array>
#include <cstdint>

namespace plataforma {
class Generador;
}

namespace premios {

// Hard mode (any mode but 3): the item held in `numero` (the item pressed last in the collection window).
// Easy mode (3): a random item; two times in ten first a search of up to 91 draws for an item owned. Die stamp 13
// is never the prize. `poseidos[n]` is item n's owned flag (1..16).
int16_t Elige_premio(colecciones::TipoColeccion coleccion, int16_t modo, int16_t numero,
                     const std::array<bool, 17>& poseidos, plataforma::Generador& g);

}  // namespace premios
