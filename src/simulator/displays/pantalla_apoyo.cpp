/*
 * Maps a screen number to the support area's visible controls and its background picture, gives
 * the screen buttons' tooltips, and draws the side view's seabed band and the periscope button's
 * two transition pictures. The mapping functions depend only on their arguments. The drawing
 * functions fill boxes on the given canvas with Caja_llena across the full screen width.
 */
#include "simulator/displays/pantalla_apoyo.h"

#include "platform/lienzo.h"
#include "resources/simulador_pantalla.h"
#include "simulator/displays/caja_llena.h"

#include <array>
#include <cmath>

namespace simulador::pantallas {

using recursos::simulador::AltoPantalla;
using recursos::simulador::AnchoPantalla;

// The set starts empty, so any screen number without a case, including one out of range, shows no
// support control.
Controles_visibles Controles_de_pantalla(int n, bool vista_al_rumbo) {
    Controles_visibles v;
    switch (n) {
    case 2: v.set(B_sonar); break;
    case 3:
        v.set(B_seguimientos);
        // Here the left and right buttons are added only while the view does not follow the
        // course.
        if (!vista_al_rumbo) v.set(B_dch).set(B_izq);
        break;
    case 4: v.set(B_bateria).set(P_amperimetro); break;
    case 5: v.set(B_prioridad).set(L_prioridad).set(L_alarma); break;
    case 6: v.set(B_bomba_agua).set(B_Bomba_M).set(L_bomba); break;
    case 10: v.set(List1); break;
    case 12:
        // The torpedo room always offers both bearing buttons, whatever the view follows.
        v.set(B_seguimientos).set(B_dch).set(B_izq).set(B_Torpr).set(B_Torpo).set(B_TDest).set(B_TCruce).set(B_TAcora);
        break;
    case 13: v.set(Texto_impresora); break;
    default: break;
    }
    return v;
}

Fondo_pantalla Fondo_de(int n) {
    if (n == 0 || n == 5) return Fondo_pantalla::M_submarino;
    if (n == 6) return Fondo_pantalla::M_aguas;
    return Fondo_pantalla::Ninguno;
}

QString Ayuda_boton(int k) {
    static const std::array<const char*, 13> ayudas = {
        "Mapa",          "Sonar", "Periscopio", "Baterias",     "Alarmas",  "Aguas", "Recorrido",
        "Profundidades", "Radio", "Hundidos",   "Estadísticas", "Torpedos", "Libro"};
    // Anything outside 0..12 gets an empty tooltip instead of reading past the table.
    if (k < 0 || k > 12) return {};
    return QString::fromUtf8(ayudas[static_cast<size_t>(k)]);
}

int Holgura_quilla(int nivel, float profundidad) {
    // Example: nivel 2 at depth 30 gives floor(38 - 15) = 23, which means no band; nivel 1 at
    // depth 30 gives floor(19 - 15) = 4.
    return static_cast<int>(std::floor(static_cast<double>(nivel * 19) - static_cast<double>(profundidad) / 2.0));
}

std::optional<double> Fila_banda(int nivel, float profundidad) {
    const int c = Holgura_quilla(nivel, profundidad);
    if (c >= 19) return std::nullopt;
    // With c = 4 the band starts at row 135 + 18.4 = 153.4; a negative clearance starts it above
    // row 135.
    return 135.0 + 4.6 * c;
}

void Dibuja_banda_fondo(plataforma::Lienzo& p, int nivel, float profundidad, plataforma::Color color) {
    const auto fila = Fila_banda(nivel, profundidad);
    if (!fila) return;
    Caja_llena(p, 0, *fila, AnchoPantalla, AltoPantalla, color);
}

void Dibuja_puente(plataforma::Lienzo& p, plataforma::Color cielo, plataforma::Color mar) {
    p.setBackColor(mar);
    // Only the top 100 rows are painted; the sea colour is set as the background, not filled in.
    Caja_llena(p, 0, 0, AnchoPantalla, 100, cielo);
}

void Dibuja_periscopio_alzandose(plataforma::Lienzo& p, plataforma::Color cielo) {
    Caja_llena(p, 0, 0, AnchoPantalla, 23, cielo);
    // The periscope is a single line at column 243, from row 42 up to the sky's lower edge at row
    // 23.
    p.Line(243, 42, 243, 23, Color_periscopio);
}

}  // namespace simulador::pantallas
