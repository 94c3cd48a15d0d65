#pragma once
// The two history views of the support area: the track chart (screen 7), a small map of the boat's last 90
// positions with the land, the wrecks, the supply submarine and the ships where the radio last placed them; and
// the depth chart (screen 8), the boat's depth over the same samples. Each is drawn whole from a cleared surface.
#include "platform/lienzo.h"

namespace simulador {
struct Modulo_K5193;
struct Ventana_K5193;
}  // namespace simulador

namespace simulador::graficas {

// A map point on the track chart: the 800 x 608 map shrunk by 0.361 (single precision), its left edge at x 64.
double Carta_x(float x);
double Carta_y(float y);

// Draw the charts; the window first checks their instrument (compass, depth gauge) and shows the alarms
// instead when it is broken.
void Dibuja_recorrido(plataforma::Lienzo& l, const Modulo_K5193& m, const Ventana_K5193& v);
void Dibuja_profundidades(plataforma::Lienzo& l, const Modulo_K5193& m);

}  // namespace simulador::graficas
