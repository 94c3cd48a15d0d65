#pragma once
// The pictures of a depth-charge attack, drawn here once and kept: the two shown for a moment on the support
// area and the charge that falls on the side view.
//
// - Imagen_Lcargas, Imagen_Lcargas2: 423 x 224, covering the whole support area.
// - Imagen_carga: 32 x 32 (I_carga stretches it to 23 x 23).
#include <QImage>

namespace recursos::simulador {

// A destroyer's stern: the thrower hurling a charge and the rack rolling another over the rail.
const QImage& Imagen_Lcargas();
// The charges bursting astern of the destroyer, columns of water over the wake.
const QImage& Imagen_Lcargas2();
// The depth charge that falls on the side view.
const QImage& Imagen_carga();

}  // namespace recursos::simulador
