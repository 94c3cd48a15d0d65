// The attack animations, frame by frame.
#include "simulator/displays/animaciones_ataque.h"

#include "platform/lienzo.h"
#include "platform/numeros.h"
#include "resources/simulador_pantalla.h"

#include <cmath>
#include <numbers>

namespace simulador::animaciones {

using plataforma::RGB;
using recursos::simulador::AltoPantalla;
using recursos::simulador::AnchoPantalla;
// A single's nearest whole number is a single again: redondeoPar's results go back into singles exactly.
using plataforma::redondeoPar;

namespace {

void Punto(plataforma::Lienzo& l, double x, double y) { l.Circle(x, y, 1, Color_cargas); }

// Ships are drawn only through the optional barco hook; without it, frames still run and are
// counted.
void Barco(const Ganchos& g, float x, float y, float tam, uint8_t clase, Color c) {
    if (g.barco) g.barco(x, y, tam, clase, c);
}

double Rad(double grados) { return grados * std::numbers::pi / 180.0; }

}  // namespace

Recorrido Ver_lanzador(plataforma::Lienzo& lienzo, const Modulo_K5193& m, uint8_t clase, const Ganchos& g) {
    Recorrido r;
    lienzo.setFillStyle(plataforma::rellenos::Solido);
    // Classes other than 5 repaint sky and sea each frame while k drops by 1 and h by 0.3 from
    // 200. The loop stops after the frame with k = 99, giving 101 frames, with the ship moving
    // right from x 221 to 321.
    if (clase != 5) {
        float k = 200.0f, h = 200.0f;
        do {
            k = k - 1.0f;
            h = h - 0.3f;
            lienzo.BoxF(0, 0, AnchoPantalla, 200, m.Color_cielo);
            lienzo.BoxF(0, 201, AnchoPantalla, AltoPantalla, m.Color_mar);
            Barco(g, 420.0f - k, 125.0f, 15.0f, clase, Color_cargas);
            Punto(lienzo, k, h);
            r.carga.push_back({k, h});
            ++r.cuadros;
            if (g.fin_cuadro) g.fin_cuadro();
        } while (!(k < 100.0f));
    } else {
        // For class 5, k is kept whole and falls by about 1.5 per frame, moving the ship right.
        // Once k passes -100 the dot appears at x 100 and drops a row per frame until k is below
        // -300.
        float k = 0.0f, h = 40.0f;
        do {
            k = static_cast<float>(redondeoPar(k - 1.5f));
            lienzo.setBackColor(m.Color_cielo);
            Barco(g, -k, 5.0f, 8.0f, clase, Color_cargas);
            if (k < -100.0f) {
                Punto(lienzo, 100, h);
                r.carga.push_back({100.0f, h});
                h = h + 1.0f;
            }
            ++r.cuadros;
            if (g.fin_cuadro) g.fin_cuadro();
        } while (!(k < -300.0f));
    }
    return r;
}

Recorrido Sumergir_cargas(plataforma::Lienzo& lienzo, const Modulo_K5193& m, float paso_tiempo, uint8_t clase,
                          uint8_t resultado, const Ganchos& g) {
    Recorrido rec;
    float x = clase == 5 ? 70.0f : 0.0f;
    float y = 8.0f;
    float a = 360.0f, t = 0.0f, radio = 0.0f;
    bool hecho = false;
    for (;;) {
        // The fill is reset every frame because the burst ring below switches it to transparent.
        lienzo.setFillStyle(plataforma::rellenos::Solido);
        lienzo.BoxF(0, 0, AnchoPantalla, 24, m.Color_cielo);
        lienzo.BoxF(0, 25, AnchoPantalla, AltoPantalla, m.Color_mar);
        if (g.sonar) g.sonar();
        for (int i = 0; i <= 7; ++i) {
            // Column i's seabed starts at row 25 + 27 * Sonar_fondo[i], e.g. row 106 for a value
            // of 3.
            lienzo.BoxF(62 * i, 25 + 27 * m.Sonar_fondo[i], 62 * (i + 1), AltoPantalla, m.Color_fondo_marino);
            if (m.Sonar_restos[i] != 0)
                Barco(g, static_cast<float>(62 * i + 23), static_cast<float>(27 * m.Sonar_fondo[i] + 13), 2.3f,
                      m.Sonar_restos[i], RGB(255, 0, 0));
        }
        // Profundidad 38 maps to 38 * 27 / 38 + 24 = 51, and 0 maps to 24, the sea's top row.
        const auto d = static_cast<float>(redondeoPar(m.Profundidad * 27.0f / 38.0f + 24.0f));
        lienzo.BoxF(62, d, 80, d - 3, Color_cargas);
        lienzo.BoxF(70, d - 6, 72, d - 3, Color_cargas);

        if (clase != 5) {
            // The charge first swings along a radius-30 circle about (100, 38), from (100, 8) at a
            // = 360 to (70, 38) at a = 270, and then falls straight.
            if (a > 270.0f) {
                a = a - paso_tiempo * 15.0f;
                x = 100.0f + 30.0f * static_cast<float>(std::sin(Rad(a)));
                y = 38.0f - 30.0f * static_cast<float>(std::cos(Rad(a)));
            } else {
                y = y + paso_tiempo * 10.0f;
            }
            Barco(g, static_cast<float>(redondeoPar(y / 3.0f + 130.0f)), 4.0f, 4.0f, clase, Color_cargas);
        } else {
            // Sinking speed follows depth up to 30: Profundidad 12 gives 3 * paso_tiempo per
            // frame.
            if (m.Profundidad <= 30.0f)
                y = y + (m.Profundidad / 6.0f + 1.0f) * paso_tiempo;
            else
                y = y + paso_tiempo * 5.0f;
            Barco(g, static_cast<float>(redondeoPar(y * 3.0f + 130.0f)), 2.0f, 1.0f, clase, Color_cargas);
        }
        // This compares with the previous frame's t, which is 0 at first, so no dot is drawn on
        // the first frame.
        if (y <= t) Punto(lienzo, x, y);
        // A hit bursts 10 rows above the boat and sets hecho at once, ending on the first frame
        // past t. A miss bursts 25 rows above, no higher than row 20, and ends when the ring
        // passes radius 5. With d = 51, a hit gives t = 41 and a miss t = 26.
        if (resultado == 1) {
            t = d - 10.0f;
            hecho = true;
        } else {
            t = d - 25.0f;
            if (t < 20.0f) t = 20.0f;
        }
        if (y > t) {
            lienzo.setFillStyle(plataforma::rellenos::Transparente);
            radio = radio + paso_tiempo * 3.5f;
            lienzo.Circle(x, y, radio, Color_cargas);
            if (radio > 5.0f) hecho = true;
        }
        rec.carga.push_back({x, y});
        rec.objetivo = t;
        ++rec.cuadros;
        if (g.fin_cuadro) g.fin_cuadro();
        if (hecho && y > t) break;
    }
    return rec;
}

int Lanzarla(int x, int y, const Ganchos& g) {
    int cuadros = 0;
    // There is one frame per row from -10 to y inclusive, so y + 11 frames in all: y = 128 gives
    // 139. A y below -10 gives none.
    for (int j = -10; j <= y; ++j) {
        if (g.mueve_carga) g.mueve_carga(x, j);
        ++cuadros;
        if (g.fin_cuadro) g.fin_cuadro();
    }
    return cuadros;
}

int Tirar_cargas(uint8_t sistema, const Ganchos& g) {
    // These are the launch points for sistema 1..12, with row 0 unused. Any other value returns 0
    // frames, though the charge is still shown and then hidden.
    static const int lugares[13][2] = {{0, 0},     {160, 128}, {312, 88},  {208, 48},  {248, 24},
                                       {368, 104}, {248, 128}, {312, 128}, {120, 104}, {16, 128},
                                       {208, 104}, {272, 104}, {16, 104}};
    if (g.carga_visible) g.carga_visible(true);
    int cuadros = 0;
    if (sistema >= 1 && sistema <= 12) cuadros = Lanzarla(lugares[sistema][0], lugares[sistema][1], g);
    if (g.carga_visible) g.carga_visible(false);
    return cuadros;
}

}  // namespace simulador::animaciones
