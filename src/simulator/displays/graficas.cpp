#include "simulator/displays/graficas.h"

#include "resources/simulador_pantalla.h"
#include "simulator/displays/caja_llena.h"
#include "simulator/engine/enemigos.h"
#include "simulator/engine/estado.h"

#include <algorithm>
#include <array>

namespace simulador::graficas {

using plataforma::RGB;
using recursos::simulador::AnchoPantalla;

namespace {

constexpr float Escala = 0.361f;

// A marker: a circle of 2 pixels with a black outline, filled in `relleno`.
void Marca(plataforma::Lienzo& l, float x, float y, plataforma::Color relleno) {
    l.setFillStyle(plataforma::rellenos::Solido);
    l.setFillColor(relleno);
    l.Circle(Carta_x(x), Carta_y(y), 2, RGB(0, 0, 0));
}

}  // namespace

double Carta_x(float x) { return static_cast<double>(x * Escala) + 64.0; }

double Carta_y(float y) { return static_cast<double>(y * Escala); }

void Dibuja_recorrido(plataforma::Lienzo& l, const Modulo_K5193& m, const Ventana_K5193& v) {
    l.setBackColor(RGB(180, 163, 244));
    l.Cls();

    // The three islands, the only land of the map, a little inside their cells.
    const plataforma::Color tierra = RGB(50, 155, 50);
    for (auto [x1, y1, x2, y2] : {std::array<float, 4>{170, 130, 237, 197}, std::array<float, 4>{538, 210, 605, 277},
                                  std::array<float, 4>{362, 418, 429, 485}})
        Caja_llena(l, Carta_x(x1), Carta_y(y1), Carta_x(x2), Carta_y(y2), tierra);

    // Red where the boat was submerged, black where it sailed on the surface.
    for (int k = 1; k < Tam_recorrido; ++k) {
        const plataforma::Color c = m.Recorrido_profundidad[k] != 0 ? RGB(255, 0, 0) : RGB(0, 0, 0);
        l.Line(Carta_x(m.Recorrido_x[k]), Carta_y(m.Recorrido_y[k]), Carta_x(m.Recorrido_x[k + 1]),
               Carta_y(m.Recorrido_y[k + 1]), c);
    }

    Marca(l, m.Sub_x, m.Sub_y, RGB(255, 255, 255));
    if (m.Abastecedor_presente && m.Fase_parpadeo) Marca(l, m.Abastecedor_x, m.Abastecedor_y, RGB(255, 255, 255));
    const int restos = std::min<int>(m.Indice_restos, Max_restos);
    for (int k = 1; k <= restos; ++k) Marca(l, v.Restos_hundidos[k].x, v.Restos_hundidos[k].y, RGB(0, 255, 0));
    // Ships stand where the last radio report placed them, until their sinking is over (their wreck marks it).
    const int barcos = Barcos_en_juego(v);
    for (int k = 1; k <= barcos; ++k) {
        const Unidad_enemiga& e = v.Enemigos[k];
        if (Hundido(e)) continue;
        Marca(l, e.Radio_x, e.Radio_y, k == v.Buque_principal ? RGB(255, 0, 0) : RGB(0, 0, 255));
    }
}

void Dibuja_profundidades(plataforma::Lienzo& l, const Modulo_K5193& m) {
    l.setBackColor(RGB(0, 0, 255));
    l.Cls();
    Caja_llena(l, 0, 0, AnchoPantalla, 24, RGB(0, 255, 255));
    auto y = [&m](int k) { return 25.0 + m.Recorrido_profundidad[k] * 200.0 / 290.0; };
    for (int k = 1; k < Tam_recorrido; ++k) l.Line(4.7 * (k - 1), y(k), 4.7 * k, y(k + 1), RGB(255, 255, 0));
}

}  // namespace simulador::graficas
