#pragma once
// The pictures of the torpedo rooms, drawn here once and kept: the torpedoes on the racks of the torpedo room
// screen, the silhouettes of its target-setting buttons, the torpedo icons of a launch, the crew computing a shot
// and cheering a hit, and the faces of the bearing buttons and of the "view along the course" button (which the
// periscope screen shows too).
//
// Fixed points other code relies on:
// - Imagen_TipoPr, Imagen_TipoPo (32 x 8) stand on Verde_sala, the rooms' floor, the colour the screen clears to.
// - M_dest .. M_acor2 (60 x 21): each button's first picture is on green, its second (the blink) on red, the
//   ship in blue over the middle.
// - Imagen_Calcula, Imagen_Acierto: 423 x 224, covering the whole support area.
#include "platform/color.h"

#include <QImage>

namespace recursos::simulador {

constexpr plataforma::Color Verde_sala = plataforma::RGB(0, 191, 0);

// Torpedoes by kind 0..3; bow ones point right, stern ones left.
const QImage& Imagen_TipoPr(int tipo);
const QImage& Imagen_TipoPo(int tipo);
// The destroyer, cruiser and battleship of B_TDest, B_TCruce and B_TAcora; the "2" pictures are the other phase
// of their blink.
const QImage& M_dest();
const QImage& M_dest2();
const QImage& M_cruce();
const QImage& M_cruce2();
const QImage& M_acor();
const QImage& M_acor2();
// 32 x 32 torpedo icons of the launch animation (shown 23 x 23), bow and stern.
const QImage& Imagen_torpr();
const QImage& Imagen_torpo();
// The crew computing the shot, and the crew cheering a hit at the periscope.
const QImage& Imagen_Calcula();
const QImage& Imagen_Acierto();
// 25 x 25 faces of the bearing buttons and of the "view along the course" button.
const QImage& Cara_dch();
const QImage& Cara_izq();
const QImage& Cara_seguimientos();

}  // namespace recursos::simulador
