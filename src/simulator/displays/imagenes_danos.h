#pragma once
// The window's pictures of attacks and flooding, drawn here once and kept: the water screen's background, the two
// pictures of a depth-charge attack shown for a moment, and the charge that falls on the side view.
//
// Fixed points the water screen relies on (M_aguas, 423 x 224):
// - the pump dial is centred where the needle L_bomba turns, (273, 46); its rim shows the colour of each pump
//   level where the needle points at that level (levels 0 to 2 blue, then green, yellow, orange, pink, red);
// - the chart's value axis runs down x 4 to its base line on row 178;
// - the hull outline lies one pixel round the eighteen water lines of the flooding table, which fall inside it
//   on the plain grey.
#include "platform/color.h"
#include "simulator/displays/pantallas_danos.h"

#include <QImage>
#include <QPoint>

namespace simulador::imagenes_danos {

using pantallas::Gris_aguas;   // the screen clears to the picture's own grey
constexpr plataforma::Color Color_casco = plataforma::RGB(0, 0, 0);
constexpr QPoint Centro_bomba{273, 46};
// The rim of the dial, between these radii (the needle is 25 long and reaches its inner edge).
constexpr int Radio_interior_aro = 26;
constexpr int Radio_exterior_aro = 31;
constexpr int Eje_valores_x = 4;
constexpr int Linea_base_y = 178;

// The rim colour of a pump level 0..7.
plataforma::Color Color_nivel_bomba(int nivel);

const QImage& M_aguas();
// A destroyer's stern: the thrower hurling a charge and the rack rolling another over the rail.
const QImage& Imagen_Lcargas();
// The charges bursting astern of the destroyer, columns of water over the wake.
const QImage& Imagen_Lcargas2();
// The 32 x 32 depth charge that falls on the side view (I_carga stretches it to 23 x 23).
const QImage& Imagen_carga();

}  // namespace simulador::imagenes_danos
