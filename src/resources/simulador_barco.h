#pragma once
// The moments of the boat shown on the support area, drawn here once and kept (423 x 224, the area's whole
// size): surfacing (two pictures, one drawn at random), diving, the change of engines and the survivor of a lost
// boat.
#include <QImage>

namespace recursos::simulador {

const QImage& Imagen_Emerge();   // the boat breaking the surface, bow up
const QImage& Imagen_Tiger1();   // the boat surfaced, seen from the bridge's side
const QImage& Imagen_Sumerge();  // the boat going down, spray over the deck
const QImage& Imagen_Cambia();   // the engine room: the switch between diesel and electric
const QImage& Imagen_Socorro();  // a survivor in the water with a life ring, in shades of blue

}  // namespace recursos::simulador
