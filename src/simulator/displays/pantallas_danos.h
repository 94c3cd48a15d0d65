#pragma once
// The battery, alarm and water screens of the support area, drawn on its surface from the engine's state.
// No widget here: the window calls them from its views and sets its own controls (battery buttons, alarm
// labels, the pump button and needle) from the values these give.
#include "platform/color.h"
#include "simulator/engine/estado.h"

#include <cstdint>

namespace plataforma {
class Lienzo;
}

namespace simulador::pantallas {

using plataforma::Color;

constexpr Color Gris_aguas = plataforma::RGB(153, 153, 153);

// Screen 4: the terminals over the nine battery buttons.
void Dibuja_baterias(plataforma::Lienzo& lienzo);
// Colour of a battery button for its state (0 good, 1 fair, 2 low, 3 recharging).
Color Color_estado_bateria(uint8_t estado);
// The colour legend under the buttons.
void Leyenda_baterias(plataforma::Lienzo& lienzo);

// Screen 5: the text colour of alarm label n, blinking in its colour while damaged.
Color Color_texto_alarma(const Averia_sistema& sistema, bool fase_parpadeo);

// Screen 6.
void Dibuja_aguas(plataforma::Lienzo& lienzo);
// Everything Ver_aguas draws on the surface (the pump button's state and the needle are the window's).
void Pinta_aguas(plataforma::Lienzo& lienzo, const Modulo_K5193& m, const Ventana_K5193& v);
// The warning lamp's band for the nearest ship (the lowest pump level it hears), 0 for no lamp.
int Banda_aviso(float distancia_minima, float agua_a_bordo);
Color Color_banda(int banda);
// The far end of the pump needle from the dial's centre (273, 46).
struct Extremo {
    double x, y;
};
Extremo Aguja_bomba(uint8_t nivel_bomba);

}  // namespace simulador::pantallas
