#pragma once
// The map screen: the sea around the boat at one pixel per map pixel, the boat always in the middle at
// (211, 112), the three islands, and only the contacts the boat's own sensors give at this moment: the radar's
// within 90, or the hydrophones' / lookouts' within 45 (moving ships, aircraft and the boat's own running
// torpedoes), and the waiting supply submarine blinking wherever it is. Widget-free: it draws on the support
// area's surface from the engine's state.
#include "platform/color.h"

namespace plataforma {
class Lienzo;
}

namespace simulador {
struct Modulo_K5193;
struct Ventana_K5193;
}  // namespace simulador

namespace simulador::mapa {

constexpr int Centro_x = 211;  // where the boat is drawn
constexpr int Centro_y = 112;

constexpr plataforma::Color Color_mar = plataforma::RGB(0, 0, 255);
constexpr plataforma::Color Color_isla = plataforma::RGB(50, 155, 50);
constexpr plataforma::Color Color_submarino = plataforma::RGB(255, 255, 0);
constexpr plataforma::Color Relleno_submarino = plataforma::RGB(192, 192, 0);
constexpr plataforma::Color Color_barco = plataforma::RGB(255, 0, 0);
constexpr plataforma::Color Color_avion = plataforma::RGB(255, 255, 0);
constexpr plataforma::Color Color_torpedo = plataforma::RGB(255, 255, 255);
constexpr plataforma::Color Color_abastecedor = plataforma::RGB(0, 255, 255);

// Draws the whole map screen anew on `p`. Without a compass there is no map: nothing is drawn and the result
// is false, and the caller shows the alarms screen instead.
bool Dibuja_mapa(plataforma::Lienzo& p, const Modulo_K5193& m, const Ventana_K5193& v);

// The enemy-sonar bar La_barra inside Pbarra: a red bar from the left edge, `ancho` pixels wide (rounded), over
// the picture's whole height; hidden, the picture is plain white.
void Dibuja_barra_sonar(plataforma::Lienzo& p, bool visible, float ancho);

}  // namespace simulador::mapa
