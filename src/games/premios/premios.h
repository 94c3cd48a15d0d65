#pragma once
// What a won game hands the player, shared by the game windows:
// - the award of one item of a loaded collection through its item code (the pairs game awards a die stamp,
//   the card puzzle a trading card): F_parejas.Dile_codigo and F_puzzle.Dile_codigo are twins that differ only
//   in the collection they serve;
// - the opening of a gift file chosen by the player (F_puzzle.Coge_regalo for gift die stamps,
//   F_Logica.Coge_cromo_regalo for gift trading cards), over the gift-file rules of logic/games/regalos.
#include "platform/tipo_coleccion.h"

namespace premios {

// The award after a won game started by a collection window for one of its items: chooses the item, frames it
// in the collection window, announces it and, unless it is owned already, types its code into the collection
// window and presses VALIDAR; then hides the game window (F_parejas or F_puzzle).
void Dile_codigo(colecciones::TipoColeccion coleccion);

// Asks for a gift file of the kind and opens it as a plain picture next to it.
void Coge_regalo(colecciones::TipoColeccion tipo);

}  // namespace premios
