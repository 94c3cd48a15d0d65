// The periscope view: what the picture shows and which ship is the target, worked out from the game state on
// every tick.
#include "simulator/displays/periscopio.h"

#include "platform/lienzo.h"
#include "platform/numeros.h"
#include "resources/simulador_pantalla.h"
#include "simulator/displays/siluetas.h"
#include "simulator/engine/enemigos.h"
#include "simulator/engine/geometria.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace simulador::periscopio {

using plataforma::Int;
using plataforma::Str;

namespace {

using recursos::simulador::AnchoPantalla;
// Index of the torpedo data computer in the window's damage table, checked by Solucion_de_tiro.
constexpr uint8_t Sistema_calculador = 10;

// The nearest land step (1..6) along one ray, 0 when the ray meets none within 48 units.
uint8_t Sondeo(const Modulo_K5193& m, float demora) {
    uint8_t entrada = 0;
    // Probes run from the farthest step to the nearest, and a bottom level of 0 counts as land, so
    // the last hit wins: land at 16 and 40 units gives 2.
    for (int n = 6; n >= 1; --n) {
        const float paso = 8.0f * static_cast<float>(n);
        if (Nivel_fondo(m, m.Sub_x + paso * Seno_grados(demora), m.Sub_y - paso * Coseno_grados(demora)) == 0)
            entrada = static_cast<uint8_t>(n);
    }
    return entrada;
}

// The wake of a running torpedo: a V opening towards the viewer, its apex w rows above its row.
void Estela(plataforma::Lienzo& p, const Tubo_torpedo& t, int h) {
    // Only tubes in state 3 carrying torpedo type 0 leave a wake.
    if (t.Estado_tubo != 3 || t.Tipo_torpedo != 0) return;
    const float w = t.Estela;
    const float x = t.Pantalla_x;
    // The wake's row lies 5.5 rows below the horizon per unit of wake, rounded with redondeoPar.
    // The apex is w rows above that row, and the arms run 0.2 w out and down on each side.
    const float y = static_cast<int16_t>(plataforma::redondeoPar(w * 5.5f + static_cast<float>(h)));
    p.Line(x, y - w, x + 0.2f * w, y + 0.2f * w, Color_estela);
    p.Line(x, y - w, x - 0.2f * w, y + 0.2f * w, Color_estela);
}

void Escala(plataforma::Lienzo& p, plataforma::Color c) {
    // A horizontal rule at row 160 from x 141 to 282 and a vertical rule at x 141. A long centre
    // tick at x 211, eleven short ticks at x 161..261, and five side ticks at rows 140..100.
    p.Line(141, 160, 282, 160, c);
    p.Line(141, 94, 141, 160, c);
    p.Line(Centro_escala, 150, Centro_escala, 170, c);
    for (int j = 1; j <= 11; ++j) p.Line(151 + 10 * j, 155, 151 + 10 * j, 165, c);
    for (int j = 1; j <= 5; ++j) p.Line(136, 150 - 10 * j, 146, 150 - 10 * j, c);
}

void Datos_blanco(plataforma::Lienzo& p, const Unidad_enemiga& u, uint8_t ajuste, bool fase_parpadeo) {
    p.setForeColor(Color_con_blanco);
    p.setFontSize(6);
    p.setCurrentX(10);
    p.setCurrentY(180);
    p.Print(Texto_nombre(u));
    p.setCurrentX(10);
    p.setCurrentY(200);
    p.Print(Texto_toneladas(u), true);
    // The tonnage and the hits text share the row-200 line; while a blinking X is off, nothing
    // follows the tonnage.
    const QString impactos = Texto_impactos(Impactos_necesarios(u.Clase, ajuste, u.Puntos), fase_parpadeo);
    if (!impactos.isEmpty()) p.Print(impactos);
    p.setCurrentX(270);
    p.setCurrentY(180);
    p.Print(Texto_distancia(u));
    p.setCurrentX(265);
    p.setCurrentY(200);
    p.Print(Texto_marcha(u));
}

}  // namespace

bool Vista_inutil(const Modulo_K5193& m, const Ventana_K5193& v) {
    return !Pantalla_utilizable(m, v, Pantalla_periscopio);
}

int Horizonte(int16_t horizonte_periscopio) {
    // Example: height 100 gives 93, and -40 gives -37.2, which becomes -37.
    return static_cast<int>(plataforma::redondeoPar(static_cast<double>(horizonte_periscopio) * 93.0 / 100.0));
}

Costa Sondea_costa(const Modulo_K5193& m, Memoria_periscopio& s) {
    Costa c;
    // Starts 5 degrees past the view bearing, so the first left ray, after stepping back 5, looks
    // straight along it. Left rays 1..10 then cover 0..45 degrees to the left.
    s.Demora_sondeo = m.Demora_vista + 5.0f;
    s.Indice_sondeo = 0;
    while (s.Indice_sondeo < 10) {
        s.Demora_sondeo = s.Demora_sondeo - 5.0f;
        Normaliza_angulo(s.Demora_sondeo);
        s.Indice_sondeo = static_cast<int16_t>(s.Indice_sondeo + 1);
        c.izquierda[static_cast<size_t>(s.Indice_sondeo)] = Sondeo(m, s.Demora_sondeo);
    }
    // The right rays restart from the view bearing and step up by 5 degrees: ray 1 is 5 right and
    // ray 9 is 45 right. Index 0 of each array stays 0.
    s.Demora_sondeo = m.Demora_vista;
    s.Indice_sondeo = 0;
    while (s.Indice_sondeo < 9) {
        s.Demora_sondeo = s.Demora_sondeo + 5.0f;
        Normaliza_angulo(s.Demora_sondeo);
        s.Indice_sondeo = static_cast<int16_t>(s.Indice_sondeo + 1);
        c.derecha[static_cast<size_t>(s.Indice_sondeo)] = Sondeo(m, s.Demora_sondeo);
    }
    return c;
}

bool Tierra_en_medio(const Modulo_K5193& m, const Unidad_enemiga& u) {
    // Probes run from the boat itself (j = 0) out to pasos * 8 units. A ship under 8 units away
    // gives no steps and never counts as hidden.
    const int pasos = static_cast<int>(Int(u.Distancia_sub / 8.0f));
    if (pasos <= 0) return false;
    const float seno = Seno_grados(u.Demora), coseno = Coseno_grados(u.Demora);
    for (int j = 0; j <= pasos; ++j) {
        const float d = 8.0f * static_cast<float>(j);
        if (Nivel_fondo(m, m.Sub_x + d * seno, m.Sub_y - d * coseno) == 0) return true;
    }
    return false;
}

Blanco Elige_blanco(const Ventana_K5193& v) {
    Blanco b;
    // Walks from the farthest ship to the nearest. Because the comparison is strict, a nearer ship
    // with the same offset does not displace the earlier one. Entries of Orden_distancia outside
    // 1..Max_enemigos are skipped.
    for (int k = Barcos_en_juego(v); k >= 1; --k) {
        const int i = v.Orden_distancia[static_cast<size_t>(k)];
        if (i < 1 || i > Max_enemigos) continue;
        const Unidad_enemiga& u = v.Enemigos[static_cast<size_t>(i)];
        if (Hundido(u)) continue;
        const int desvio = std::abs(Centro_escala - u.Pantalla_x);
        if (u.Distancia_sub < Alcance_blanco && desvio < b.desvio) {
            b.desvio = desvio;
            b.indice = i;
        }
    }
    return b;
}

int Impactos_necesarios(uint8_t clase, uint8_t ajuste, int16_t puntos) {
    const auto formula = [&] {
        // Example: a cruiser at setting 2 with 7 points needs Int(9 / 3) = 3 hits. A destroyer is
        // hit only at setting 1, and any other class gives 0.
        return static_cast<int>(Int(static_cast<double>(puntos + ajuste) / static_cast<double>(ajuste + 1)));
    };
    switch (clase) {
    case Clase_destructor: return ajuste == 1 ? 1 : Pasa_por_debajo;
    case Clase_crucero: return ajuste > 2 ? Pasa_por_debajo : formula();
    case Clase_acorazado: return formula();
    default: return 0;
    }
}

bool Solucion_de_tiro(const Modulo_K5193& m, const Ventana_K5193& v, int i) {
    if (i < 1 || i > Max_enemigos) return false;
    const Unidad_enemiga& u = v.Enemigos[static_cast<size_t>(i)];
    if (v.Averias[Sistema_calculador].Averiado) return false;
    // A torpedo fired now along the view bearing, seen from the ship: it meets the ship when it closes the
    // east-west and the north-south gap in the same tick or so.
    const float pt = v.Paso_torpedos;
    // The ship's step per tick scales its knots by Paso_barcos / 20. vx and vy are the torpedo's
    // velocity minus the ship's on each axis, with y growing as the cosine falls.
    const float ps = static_cast<float>(u.Nudos) * v.Paso_barcos / 20.0f;
    float vx = pt * Seno_grados(m.Demora_vista) - ps * Seno_grados(u.Rumbo_actual);
    float vy = ps * Coseno_grados(u.Rumbo_actual) - pt * Coseno_grados(m.Demora_vista);
    // A zero closing speed is nudged to a tiny value so the division stays finite; the resulting
    // huge time then fails the match.
    if (vx == 0.0f) vx = 0.000001f;
    if (vy == 0.0f) vy = 0.000001f;
    const float tx = (u.Pos_x - m.Sub_x) / vx;
    const float ty = (u.Pos_y - m.Sub_y) / vy;
    // The two axis times must agree within half a tick (0.5 / Paso_tiempo), and the ship must be
    // in range and its picture on the screen.
    const bool encuentro = u.Distancia_sub < Alcance_blanco && std::fabs(tx - ty) < 0.5f / v.Paso_tiempo &&
                           u.Pantalla_x > 0 && u.Pantalla_x < AnchoPantalla;
    // A stopped ship within 40 units whose picture lies at x 210..214 counts whatever the times
    // say.
    const bool parado_al_centro = u.Distancia_sub < 40.0f && u.Nudos == 0 && u.Pantalla_x > 209 && u.Pantalla_x < 215;
    return encuentro || parado_al_centro;
}

QString Texto_nombre(const Unidad_enemiga& u) {
    switch (u.Clase) {
    case Clase_destructor: return QStringLiteral("DESTRUCTOR   ") + u.Nombre;
    case Clase_crucero: return QStringLiteral("CRUCERO   ") + u.Nombre;
    case Clase_acorazado: return QStringLiteral("ACORAZADO   ") + u.Nombre;
    default: return u.Nombre;
    }
}

QString Texto_toneladas(const Unidad_enemiga& u) {
    return Str(static_cast<int>(u.Toneladas)) + QStringLiteral("  TONS.   ");
}

QString Texto_impactos(int impactos, bool fase_parpadeo) {
    // Below Pasa_por_debajo the count is shown; otherwise an X blinks and is empty on the off
    // phase.
    if (impactos < Pasa_por_debajo) return Str(impactos) + QStringLiteral(" IMP.");
    return fase_parpadeo ? QStringLiteral("X") : QString();
}

QString Texto_distancia(const Unidad_enemiga& u) {
    return Str(static_cast<int>(Int(u.Distancia_sub))) + QStringLiteral("  PUNTOS");
}

QString Texto_marcha(const Unidad_enemiga& u) {
    // The speed shown is the knots scaled by 24/20: 10 becomes 12.
    const int nudos = static_cast<int>(Int(static_cast<double>(u.Nudos) * 24.0 / 20.0));
    const int rumbo = static_cast<int>(Int(u.Rumbo_actual));
    return Str(nudos) + QStringLiteral("  NUDOS  ") + Str(rumbo) + QStringLiteral(" G.");
}

void Dibuja_periscopio(plataforma::Lienzo& p, const Modulo_K5193& m) {
    p.setBackColor(m.Color_mar);
    p.Cls();
}

Resultado Ver_periscopio(plataforma::Lienzo& p, plataforma::Generador& g, const Modulo_K5193& m, const Ventana_K5193& v,
                         Memoria_periscopio& s) {
    Resultado r;
    // An unusable view returns with dibujada false and leaves the surface untouched.
    if (Vista_inutil(m, v)) return r;
    r.dibujada = true;

    p.setBackColor(m.Color_mar);
    const int h = Horizonte(m.Horizonte_periscopio);
    r.horizonte = h;
    p.setFillStyle(plataforma::rellenos::Solido);
    p.setFillColor(m.Color_cielo);
    // The sky is boxed down to row h - 1 only while the periscope's height is positive.
    if (m.Horizonte_periscopio > 0) p.Box(0, 0, AnchoPantalla, h - 1, m.Color_cielo);

    const Costa costa = Sondea_costa(m, s);

    // Wakes come before the land and the ships, so both cover them.
    for (int t = 1; t <= 6; ++t) Estela(p, v.Tubos_proa[static_cast<size_t>(t)], h);
    for (int t = 1; t <= 4; ++t) Estela(p, v.Tubos_popa[static_cast<size_t>(t)], h);

    // Land blocks of 22 pixels on a 23-pixel pitch (5 degrees at 4.7 pixels a degree), standing on the last sky
    // row; the nearer the land, the taller.
    p.setFillColor(m.Color_fondo_marino);
    for (int k = 1; k <= 10; ++k) {
        const int n = costa.izquierda[static_cast<size_t>(k)];
        // Left block k spans x 199 - 23(k - 1) .. 221 - 23(k - 1), and right block k starts at 199
        // + 23k. A step of 1 stands 18 rows tall and a step of 6 stands three rows tall.
        if (n > 0) p.Box(222 - 23 * k, h - 1 - 3 * (7 - n), 244 - 23 * k, h - 1, m.Color_fondo_marino);
    }
    for (int k = 1; k <= 9; ++k) {
        const int n = costa.derecha[static_cast<size_t>(k)];
        if (n > 0) p.Box(199 + 23 * k, h - 1 - 3 * (7 - n), 221 + 23 * k, h - 1, m.Color_fondo_marino);
    }

    // The farthest first, so that nearer units cover farther ones.
    r.blanco = Elige_blanco(v);
    const int16_t fila_horizonte = static_cast<int16_t>(h);
    for (int k = Barcos_en_juego(v); k >= 1; --k) {
        const int i = v.Orden_distancia[static_cast<size_t>(k)];
        if (i >= 1 && i <= Max_enemigos && !Hundido(v.Enemigos[static_cast<size_t>(i)])) {
            const Unidad_enemiga& u = v.Enemigos[static_cast<size_t>(i)];
            uint8_t& marca = s.Estado_periscopio[static_cast<size_t>(i)];
            // The mark is refreshed only while the ship is big enough to see; a smaller ship keeps
            // its old mark and is not drawn.
            if (u.Tamaño > 0.1f) marca = Tierra_en_medio(m, u) ? 1 : 2;
            if (marca == 2 && u.Tamaño > 0.1f) {
                Dibuja_barco(p, g, u.Pantalla_x, fila_horizonte, u.Tamaño, u.Rumbo_actual, u.Demora, u.Clase,
                             u.Color_unidad, u.Tiempo_averia);
                // The flare goes with its ship's picture: a ship out of sight shows none.
                if (u.Bengala_en_aire)
                    p.PSet(u.Pantalla_x, static_cast<float>(h) - 2.5f * u.Altura_bengala, Color_bengala);
            }
            // The solution is checked for every ship afloat, drawn or not, so a ship hidden by
            // land can still light the lamp.
            if (Solucion_de_tiro(m, v, i)) r.piloto = true;
        }
        // Aircraft share the loop index k, so aircraft 1..Barcos_en_juego are drawn in the same
        // far-to-near pass, 2.5 rows above the horizon per unit of height.
        const Unidad_enemiga& a = v.Aviones_enemigos[static_cast<size_t>(k)];
        if (a.Tamaño > 0.1f && a.Avion_activo && a.Estado_avion != 0) {
            const auto y = static_cast<int16_t>(plataforma::redondeoPar(static_cast<float>(h) - 2.5f * a.Altura_avion));
            Dibuja_barco(p, g, a.Pantalla_x, y, a.Tamaño, a.Rumbo_actual, a.Demora, Clase_avion, Color_avion, 0.0f);
        }
    }

    // The supply submarine shows only within 20 units. It is drawn after every other unit, in ship
    // 1's colour.
    if (m.Abastecedor_presente && m.Abastecedor_tamaño > 0.1f && m.Abastecedor_distancia < 20.0f)
        Dibuja_barco(p, g, m.Abastecedor_pantalla_x, fila_horizonte, m.Abastecedor_tamaño, m.Abastecedor_rumbo,
                     m.Abastecedor_demora, Clase_submarino, v.Enemigos[1].Color_unidad, 0.0f);

    plataforma::Color mira = Color_sin_blanco;
    // The scale turns yellow and the target's data are printed only when Elige_blanco found a
    // target; otherwise the scale stays green.
    if (r.blanco.indice != 0) {
        mira = Color_con_blanco;
        Datos_blanco(p, v.Enemigos[static_cast<size_t>(r.blanco.indice)], v.Ajuste_blanco, m.Fase_parpadeo);
    }
    Escala(p, mira);

    if (r.piloto) {
        p.setFillColor(Color_piloto);
        p.Circle(15, 12, 8, Color_piloto);
    }
    return r;
}

}  // namespace simulador::periscopio
