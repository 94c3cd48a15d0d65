#pragma once
// Printing the mission code on the composite, centred on the stamp, above or below it.
class Matasellos;

namespace mision {

// Prints the designer's Texto_mision on Picture1 in the ink, in Courier 7, and stores where it went in Caja_codigo
// (which the composite's bounding box reads while a code is being sent). `arriba`: 22 pixels above the
// stamp's top ("CODIGO ARRIBA"); otherwise 10 pixels below its bottom ("CODIGO ABAJO").
void Ver_palabra_escondida(Matasellos& m, bool arriba);

}  // namespace mision
