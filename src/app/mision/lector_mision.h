#pragma once
// The part every game's mission reader shares: the code box, the check and decoding, and the bad-code message.
// What a reader does around it stays in its window: the simulator first gives up an earn-codes game, the
// detective and the destroyer decode in Texto_mision and empty it, each switches its own mission mode.
#include "logic/app/mision/codigo_mision.h"

namespace mision {

// Asks "INTRODUCE EL CODIGO DE LA MISION" (title "INTRODUCIR DATOS DE LA MISION", empty default), checks and
// decodes the answer for `juego`, and on a refusal (a cancelled box included) shows "EL CODIGO INTRODUCIDO NO ES
// CORRECTO" titled "CODIGO INCORREPTO" with the critical icon before returning.
Codigo_leido Pide_codigo_mision(Juego juego);

// The bad-code message alone.
void Avisa_codigo_incorrecto();

}  // namespace mision
