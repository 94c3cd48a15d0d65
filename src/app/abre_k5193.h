#pragma once
// The one way into the submarine simulator from outside it (the main menu's free game, a collection's
// earn-codes button): both must leave the program in the same state, so they share these steps.
#include <cstdint>

namespace Ventanas {

// The mode flags first (the simulator reads them when it starts), then a fresh start with its clocks running,
// shown. tipo_codigos 0: a free game, whatever earn-codes flag a collection window left behind; 1 (cards) or
// 2 (stamps): a game that earns codes for a collection of that type.
void Abre_K5193(uint8_t tipo_codigos);

}  // namespace Ventanas
