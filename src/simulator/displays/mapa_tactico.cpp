#include "simulator/displays/mapa_tactico.h"

#include "platform/lienzo.h"
#include "platform/numeros.h"
#include "simulator/displays/caja_llena.h"
#include "simulator/engine/enemigos.h"
#include "simulator/engine/estado.h"
#include "simulator/engine/geometria.h"

#include <algorithm>

namespace simulador::mapa {

using plataforma::Color;
using plataforma::Lienzo;

namespace {

// Systems 3 and 11 of the boat.
constexpr int Radar = 3;
constexpr int Hidrofonos = 11;

// The islands' map boxes, corner to corner (the land squares of the sea bottom).
struct Isla {
    float x0, y0, x1, y1;
};
constexpr Isla Islas[] = {{168, 128, 239, 199}, {536, 208, 607, 279}, {360, 416, 431, 487}};

class Plano {
public:
    Plano(Lienzo& p, const Modulo_K5193& m) : p_(p), ox_(Centro_x - m.Sub_x), oy_(Centro_y - m.Sub_y) {}

    double x(float mapa_x) const { return ox_ + mapa_x; }
    double y(float mapa_y) const { return oy_ + mapa_y; }

    // A dot of radius r filled in its own colour.
    void punto(float mx, float my, double r, Color c) {
        p_.setFillStyle(plataforma::rellenos::Solido);
        p_.setFillColor(c);
        p_.Circle(x(mx), y(my), r, c);
    }
    // A ship: its dot at the bow and a 6-pixel wake behind it.
    void barco(const Unidad_enemiga& e) {
        punto(e.Pos_x, e.Pos_y, 2, Color_barco);
        const double sx = x(e.Pos_x), sy = y(e.Pos_y);
        p_.Line(sx, sy, sx - 6.0 * Seno_grados(e.Rumbo_actual), sy + 6.0 * Coseno_grados(e.Rumbo_actual), Color_barco);
    }
    void avion(const Unidad_enemiga& a, float alcance) {
        if (a.Estado_avion != 0 && a.Avion_activo && a.Distancia_sub < alcance) punto(a.Pos_x, a.Pos_y, 1, Color_avion);
    }

private:
    Lienzo& p_;
    double ox_, oy_;
};

}  // namespace

bool Dibuja_mapa(Lienzo& p, const Modulo_K5193& m, const Ventana_K5193& v) {
    if (!Pantalla_utilizable(m, v, Pantalla_mapa)) return false;

    p.setBackColor(Color_mar);
    Plano plano(p, m);

    for (const Isla& c : Islas) Caja_llena(p, plano.x(c.x0), plano.y(c.y0), plano.x(c.x1), plano.y(c.y1), Color_isla);

    p.setFillStyle(plataforma::rellenos::Solido);
    p.setFillColor(Relleno_submarino);
    p.Circle(Centro_x, Centro_y, 2, Color_submarino);
    p.Line(Centro_x, Centro_y, Centro_x - 6.0 * Seno_grados(m.Rumbo), Centro_y + 6.0 * Coseno_grados(m.Rumbo),
           Color_submarino);

    const int n = Barcos_en_juego(v);

    // The radar sees stopped ships and sinking ones alike, but only while its mast is above the water.
    if (m.Profundidad < 6.0f && !v.Averias[Radar].Averiado && m.Radar_activo) {
        for (int i = 1; i <= n; ++i) {
            const Unidad_enemiga& e = v.Enemigos[i];
            if (e.Distancia_sub < 90.0f && !Hundido(e)) plano.barco(e);
            plano.avion(v.Aviones_enemigos[i], 90.0f);
        }
    }

    // Listening (or the lookouts on the surface) hears only what moves, and nothing with the radar on, with a
    // hunter right overhead, or submerged with the hydrophones drowned or broken.
    const bool sordo = m.Radar_activo || (v.Distancia_minima <= 20.0f && m.Enemigo_atacando) ||
                       (m.Profundidad != 0.0f && (m.Agua_a_bordo >= 60.0f || v.Averias[Hidrofonos].Averiado));
    if (!sordo) {
        auto torpedo = [&](const Tubo_torpedo& t) {
            if (t.Estado_tubo == 3 && t.Distancia_sub < 45.0f) plano.punto(t.Pos_x, t.Pos_y, 2, Color_torpedo);
        };
        for (int t = 1; t <= 6; ++t) torpedo(v.Tubos_proa[t]);
        for (int t = 1; t <= 4; ++t) torpedo(v.Tubos_popa[t]);
        for (int i = 1; i <= n; ++i) {
            const Unidad_enemiga& e = v.Enemigos[i];
            if (e.Distancia_sub < 45.0f && e.Nudos > 0) plano.barco(e);
            plano.avion(v.Aviones_enemigos[i], 45.0f);
        }
    }

    if (m.Fase_parpadeo && m.Abastecedor_presente) plano.punto(m.Abastecedor_x, m.Abastecedor_y, 2, Color_abastecedor);
    return true;
}

void Dibuja_barra_sonar(Lienzo& p, bool visible, float ancho) {
    p.setBackColor(plataforma::Blanco);
    const int pixeles = static_cast<int>(plataforma::redondeoPar(ancho));
    if (visible && pixeles > 0) p.BoxF(0, 0, pixeles - 1, p.alto() - 1, Color_barco);
}

}  // namespace simulador::mapa
