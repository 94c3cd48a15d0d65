#pragma once
// The water screen's background, drawn here once and kept. It stays beside the screens rather than with the
// stored pictures in the resources because it is drawn from the engine's tables and the screen's colours: its
// hull is the flooding table's water lines, its chart has a mark per sample of the water history and its pump
// dial the colours of the screen's warning lamp.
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

using pantallas::Gris_aguas;  // the screen clears to the picture's own grey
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

}  // namespace simulador::imagenes_danos
