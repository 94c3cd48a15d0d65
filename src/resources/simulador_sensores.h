#pragma once
// The pictures of the simulator's sensors, drawn here once and kept: the scope I_radar behind P_radar and the
// three faces of B_radar.
//
// Fixed points other code relies on:
// - I_radar (81 x 81): a blue disc (RGB 0, 0, 255) with a black rim centred on (40, 40), where a white dot
//   marks the boat; the disc covers radius 39 around it, the scope's usable radius. Outside the rim the
//   picture has the window's grey (ColorFueraRadar).
// - M_radar, M_serviola, M_hidrofon: 24 x 22.
#include "platform/color.h"

#include <QImage>

namespace recursos::simulador {

constexpr plataforma::Color ColorDiscoRadar = plataforma::RGB(0, 0, 255);
constexpr plataforma::Color ColorFueraRadar = plataforma::RGB(212, 208, 200);

const QImage& I_radar();
// B_radar: the radar on, the lookouts (radar off on the surface), the hydrophones (radar off submerged).
const QImage& M_radar();
const QImage& M_serviola();
const QImage& M_hidrofon();

}  // namespace recursos::simulador
