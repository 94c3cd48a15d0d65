#pragma once
// The silhouettes of every unit the simulator shows as a picture: the enemy ships and their aircraft, the
// supply submarine and the wrecks. One entry, Dibuja_barco, picks the outline by class and the view by the
// angle between the unit's course and the line of sight, and draws it at once on the support surface in filled
// boxes and lines; nothing is kept between calls. A burning ship scatters sparkles drawn from the shared
// generator, so every call of a burning ship moves the game's random sequence on.
//
// Coordinates: a point (a, b) of an outline lands on (x + a * s, y0 + b * s), s pixels a unit; the surface
// turns those real coordinates into pixels by its own rounding, the same for every primitive.
#include "platform/color.h"

#include <cstdint>
#include <functional>
#include <span>

namespace plataforma {
class Generador;
class Lienzo;
}  // namespace plataforma

namespace simulador {

using plataforma::Color;

// Unit classes of the silhouettes: the ships' own codes, and the two the callers give.
constexpr uint8_t Clase_destructor = 1;
constexpr uint8_t Clase_crucero = 2;
constexpr uint8_t Clase_acorazado = 3;
constexpr uint8_t Clase_submarino = 4;
constexpr uint8_t Clase_avion = 5;

// A silhouette as a screen asks for it, with Dibuja_barco's arguments after the surface and the generator: x, y
// (its base line lies 5 * tamaño lower), the size factor, the heading and bearing that choose the view, the class,
// the colour and the damage that sets it burning. The window supplies it, and the tests record its calls.
using Dibujo_barco = std::function<void(int16_t x, int16_t y, float tamaño, float rumbo, float demora, uint8_t clase,
                                        Color color, float daño)>;

// One drawing step of an outline, on the unit grid: 'B' a filled box from (a, b) to (c, d); 'L' a line from
// (a, b) to (c, d); 'C' a line from where the last step ended to (c, d).
struct Primitiva_silueta {
    char tipo;
    int8_t a, b, c, d;
};

// The outline of class `clase` (1..5) seen in view `vista` (1..10), in drawing order; empty for anything else.
std::span<const Primitiva_silueta> Primitivas_silueta(uint8_t clase, uint8_t vista);

// The view (1..10) of a unit sailing `rumbo` seen along the true bearing `demora`: 1 sailing away, 6 coming
// on, 2..5 crossing to the right (5 broadside), 7..10 to the left (10 broadside).
uint8_t Vista_silueta(float rumbo, float demora);

// The box the sparkles of a burning ship fall in (W columns each side, H rows) and how many there are.
struct Chispas_fuego {
    int ancho = 0;
    int alto = 0;
    int cuantas = 0;
};
// Nothing (all zero) for a class that does not burn.
Chispas_fuego Chispas_de(uint8_t clase, float s);

// The silhouette of a unit whose picture is centred on column x and stands 5 * s rows below y. heading 90 with
// bearing 0 gives the broadside view. A ship (class 1..3) with damage above 0 burns. Any other class draws
// nothing and takes no draws.
void Dibuja_barco(plataforma::Lienzo& p, plataforma::Generador& g, const int16_t& x, int16_t y, float s, float rumbo,
                  float demora, uint8_t clase, Color color, float daño);

// The outline of one class in one view, its base line at row y0. The three ships burn while damage is above 0.
void Dibuja_destructor(plataforma::Lienzo& p, plataforma::Generador& g, uint8_t vista, int16_t x, int16_t y0, float s,
                       Color color, float daño);
void Dibuja_crucero(plataforma::Lienzo& p, plataforma::Generador& g, uint8_t vista, int16_t x, int16_t y0, float s,
                    Color color, float daño);
void Dibuja_acorazado(plataforma::Lienzo& p, plataforma::Generador& g, uint8_t vista, int16_t x, int16_t y0, float s,
                      Color color, float daño);
// A submarine never burns: the damage is taken and not read.
void Dibuja_submarino(plataforma::Lienzo& p, uint8_t vista, int16_t x, int16_t y0, float s, Color color, float daño);
void Dibuja_avion(plataforma::Lienzo& p, uint8_t vista, int16_t x, int16_t y0, float s, Color color);

}  // namespace simulador
