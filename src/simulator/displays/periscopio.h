#pragma once
// The view through the periscope (from the bridge on the surface): sky and sea in the colours of the hour, the
// coast probed from the sea-bottom grid, the wakes of the boat's running torpedoes, every ship in the line of
// sight as its silhouette with flares and aircraft, the supply submarine, the target's data, the aiming scale
// and the firing-solution lamp. Redrawn whole on every tick from the game state; no widget here, the window
// hands in its support surface and does the screen switch when the view cannot be used.
#include "platform/color.h"
#include "simulator/engine/estado.h"

#include <array>
#include <cstdint>

namespace plataforma {
class Generador;
class Lienzo;
}  // namespace plataforma

namespace simulador::periscopio {

// The scale's centre mark, one column left of the picture's centre 212; the target is the ship nearest it.
constexpr int Centro_escala = 211;
// Only ships nearer than this (map units) can be the target; the best offset starts at 40 pixels.
constexpr float Alcance_blanco = 45.0f;
constexpr int Desvio_maximo = 40;
// The hits needed when a torpedo at the current setting passes under the ship.
constexpr int Pasa_por_debajo = 100;

constexpr plataforma::Color Color_estela = plataforma::RGB(0, 255, 255);
constexpr plataforma::Color Color_bengala = plataforma::RGB(255, 0, 0);
constexpr plataforma::Color Color_avion = plataforma::RGB(255, 0, 0);
constexpr plataforma::Color Color_con_blanco = plataforma::RGB(255, 255, 0);
constexpr plataforma::Color Color_sin_blanco = plataforma::RGB(0, 255, 0);
constexpr plataforma::Color Color_piloto = plataforma::RGB(255, 0, 0);

// Below periscope depth (30 and more), or with the periscope damaged anywhere but on the surface (where the view
// is the bridge's), there is nothing to see.
bool Vista_inutil(const Modulo_K5193& m, const Ventana_K5193& v);

// The horizon row for the periscope's height (-40 .. 101): -37 .. 94.
int Horizonte(int16_t horizonte_periscopio);

// What the view keeps between its drawings. No rule of the game reads it; the window owns one for the run.
struct Memoria_periscopio {
    // The sight mark of ship i (1..8): 1 hidden by land, 2 seen and drawn. A ship too small to be seen keeps the
    // mark of its last sighting. The marks go whenever the window's game state is zeroed, with the ships.
    std::array<uint8_t, Max_enemigos + 1> Estado_periscopio{};
    // The coast probe's last ray, kept for the whole run.
    float Demora_sondeo = 0.0f;
    int16_t Indice_sondeo = 0;
};

// The coast: for each ray the nearest land step n (1..6, land at 8 * n map units), 0 when none. Left rays 1..10
// look along the view bearing and 5 .. 45 degrees left of it, right rays 1..9 5 .. 45 degrees right. Leaves the
// last ray in the memory's Demora_sondeo and Indice_sondeo.
struct Costa {
    std::array<uint8_t, 11> izquierda{};
    std::array<uint8_t, 10> derecha{};
};
Costa Sondea_costa(const Modulo_K5193& m, Memoria_periscopio& s);

// Whether the line from the boat to ship i crosses land (one probe every 8 map units up to its distance).
bool Tierra_en_medio(const Modulo_K5193& m, const Unidad_enemiga& u);

// The target: of the ships within range, the one whose picture lies nearest the scale's centre mark (less than
// 40 pixels from it); of two at the same offset the farther keeps it. Land in the way does not matter.
struct Blanco {
    int indice = 0;              // 0: no target
    int desvio = Desvio_maximo;  // |211 - its screen x|
};
Blanco Elige_blanco(const Ventana_K5193& v);

// Torpedo hits the target still needs at target setting `ajuste` (1..3) with `puntos` hit points left;
// Pasa_por_debajo when a torpedo at that setting passes under it.
int Impactos_necesarios(uint8_t clase, uint8_t ajuste, int16_t puntos);

// Whether a torpedo fired now along the view bearing would meet ship i, or ship i lies stopped in the centre
// within 40 units; never with the torpedo data computer damaged.
bool Solucion_de_tiro(const Modulo_K5193& m, const Ventana_K5193& v, int i);

// The data lines of the target.
QString Texto_nombre(const Unidad_enemiga& u);
// The tonnage part and the hits part of the second line ("" while a blinking X is off).
QString Texto_toneladas(const Unidad_enemiga& u);
QString Texto_impactos(int impactos, bool fase_parpadeo);
QString Texto_distancia(const Unidad_enemiga& u);
QString Texto_marcha(const Unidad_enemiga& u);

// What one drawing found.
struct Resultado {
    bool dibujada = false;  // false: the view cannot be used, nothing drawn
    int horizonte = 0;
    Blanco blanco;
    bool piloto = false;  // the lamp: some ship afloat or sinking has a firing solution
};

// The frame: the surface cleared to the sea's colour.
void Dibuja_periscopio(plataforma::Lienzo& p, const Modulo_K5193& m);
// The whole view, in the order its parts overlap. Writes the ships' sight marks and the coast probe into the
// view's memory; the game state is only read.
Resultado Ver_periscopio(plataforma::Lienzo& p, plataforma::Generador& g, const Modulo_K5193& m, const Ventana_K5193& v,
                         Memoria_periscopio& s);

}  // namespace simulador::periscopio
