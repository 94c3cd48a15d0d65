#pragma once
// The support area's rules that need no widget: which of its controls each screen shows, which stored picture
// is its background, the side view's seabed band and where the periscope's horizon starts. The window applies
// them to its controls; the tests read them directly.
#include "platform/color.h"
#include "simulator/engine/estado.h"  // Pantalla_definida, Horizonte_inicial: the engine applies them on entry

#include <QString>
#include <bitset>
#include <cstdint>
#include <optional>

namespace plataforma {
class Lienzo;
}

namespace simulador::pantallas {

// The controls that live on the support area (I_carga apart: every switch hides it, no screen shows it).
enum Control_apoyo : uint8_t {
    B_TDest,
    B_TCruce,
    B_TAcora,
    B_Torpr,
    B_Torpo,
    B_seguimientos,
    B_izq,
    B_dch,
    B_sonar,
    B_bateria,  // the nine battery buttons together
    P_amperimetro,
    B_prioridad,
    L_prioridad,  // the twelve priority labels together
    L_alarma,     // the twelve alarm labels together
    B_bomba_agua,
    B_Bomba_M,
    L_bomba,
    List1,
    Texto_impresora,
    Num_controles_apoyo
};
using Controles_visibles = std::bitset<Num_controles_apoyo>;

// The background picture of a screen.
enum class Fondo_pantalla { Ninguno, M_submarino, M_aguas };

// The controls screen n shows (none for an undefined screen). On the periscope screen the bearing buttons
// show only while the view does not follow the course.
Controles_visibles Controles_de_pantalla(int n, bool vista_al_rumbo);
Fondo_pantalla Fondo_de(int n);
// Tooltip of screen button k (0..12), which selects screen k + 1.
QString Ayuda_boton(int k);

// The side view's seabed band: the clearance under the keel in metres is c = Int(nivel * 19 - profundidad / 2);
// below 19 the band starts at row 135 + 4.6 c, at 19 or more there is none.
int Holgura_quilla(int nivel, float profundidad);
std::optional<double> Fila_banda(int nivel, float profundidad);
// Draws the band in `color` (solid fill) on the side view.
void Dibuja_banda_fondo(plataforma::Lienzo& p, int nivel, float profundidad, plataforma::Color color);

// The transition of the periscope button.
// Surfaced: the sky over the top 100 rows on the sea colour (covered at once by the bridge picture).
void Dibuja_puente(plataforma::Lienzo& p, plataforma::Color cielo, plataforma::Color mar);
// Submerged, over the side view: the sky above the surface line and the periscope rising from the mast's top.
constexpr plataforma::Color Color_periscopio = plataforma::RGB(102, 0, 0);
void Dibuja_periscopio_alzandose(plataforma::Lienzo& p, plataforma::Color cielo);

}  // namespace simulador::pantallas
