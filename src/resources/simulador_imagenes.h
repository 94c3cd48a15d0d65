#pragma once
// The simulator window's own pictures, drawn here once and kept: the cut-away of the boat with its crew, the
// side view of the support area and the two periscope-transition pictures.
//
// Fixed points other code relies on:
// - I_Sub_D (846 x 448): a crew member stands on each speaker place of the message call-out (lugaresHablante).
// - M_submarino (423 x 224): the silhouette's lowest row (the keel) is 134 and its highest point, the top of
//   the periscope mast, is (243, 42); the silhouette is RGB(102, 0, 0) on water RGB(0, 0, 153).
// - Imagen_Hori, Imagen_Peris: 423 x 224, covering the whole support area.
#include "platform/color.h"
#include "resources/simulador_pantalla.h"

#include <QImage>
#include <QPoint>
#include <array>

namespace recursos::simulador {

// Colours of the side view.
constexpr plataforma::Color ColorSilueta = plataforma::RGB(102, 0, 0);
constexpr plataforma::Color ColorAgua = plataforma::RGB(0, 0, 153);
constexpr int FilaQuilla = 134;
constexpr QPoint TopeMastil{243, 42};

// The colour of the crew's jerseys in I_Sub_D (each speaker place falls on one).
constexpr plataforma::Color ColorTripulante = plataforma::RGB(230, 230, 235);
// Speaker places 1..9 of the call-out, in I_Sub_D's pixels (slot 0 unused).
constexpr std::array<QPoint, 10> lugaresHablante{{{0, 0},
                                                  {212, 217},
                                                  {475, 182},
                                                  {726, 227},
                                                  {98, 217},
                                                  {347, 217},
                                                  {510, 217},
                                                  {466, 217},
                                                  {564, 231},
                                                  {609, 217}}};

const QImage& I_Sub_D();
const QImage& M_submarino();
const QImage& Imagen_Hori();
const QImage& Imagen_Peris();

}  // namespace recursos::simulador
