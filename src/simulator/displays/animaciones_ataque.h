#pragma once
// The attack animations on the support surface: the attacker passing over, the charge sinking towards the
// boat, and the charge falling on the system it broke. No widget here: every frame ends through the caller's
// hook (refresh and a one-tick wait), the silhouettes and the sonar sampling are the caller's too, so the
// window plays them and the tests count frames.
#include "platform/color.h"
#include "simulator/engine/estado.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace plataforma {
class Lienzo;
}

namespace simulador::animaciones {

using plataforma::Color;

constexpr Color Color_cargas = plataforma::RGB(145, 72, 0);

struct Ganchos {
    // Refresh and EsperaTicks(1): the end of every frame.
    std::function<void()> fin_cuadro;
    // Dibuja_barco broadside (heading 90, bearing 0, no damage).
    std::function<void(float x, float y, float tam, uint8_t clase, Color color)> barco;
    // Sonar_sonar: samples the sea bottom ahead of the boat again.
    std::function<void()> sonar;
    // I_carga: shown or hidden, and moved to (left, top).
    std::function<void(bool)> carga_visible;
    std::function<void(int x, int y)> mueve_carga;
};

// Where each frame left the charge (what the tests follow).
struct Recorrido {
    std::vector<Punto_f> carga;
    float objetivo = 0.0f;  // the target row t of the sinking charge
    int cuadros = 0;
};

Recorrido Ver_lanzador(plataforma::Lienzo& lienzo, const Modulo_K5193& m, uint8_t clase, const Ganchos& g);
Recorrido Sumergir_cargas(plataforma::Lienzo& lienzo, const Modulo_K5193& m, float paso_tiempo, uint8_t clase,
                          uint8_t resultado, const Ganchos& g);
// Returns the frames the charge fell (none for system 0).
int Tirar_cargas(uint8_t sistema, const Ganchos& g);
int Lanzarla(int x, int y, const Ganchos& g);

}  // namespace simulador::animaciones
