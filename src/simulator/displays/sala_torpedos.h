#pragma once
// The torpedo rooms as the player sees them: the tube lamps of the main panel and the torpedo room screen (12) of
// the support area. Drawn from the engine's state on a Lienzo, with no widget: the window puts the results on its
// controls. The pictures they show are stored in the resources (resources/simulador_torpedos.h).
#include "platform/color.h"
#include "resources/simulador_torpedos.h"
#include "simulator/engine/estado.h"

#include <QImage>
#include <QPoint>
#include <array>
#include <cstdint>

namespace plataforma {
class Lienzo;
}

namespace simulador::sala_torpedos {

using recursos::simulador::Verde_sala;  // the rooms' floor on screen 12, under the torpedo pictures

// ---- Lamps of the main panel (Frame_pr, Frame_po), 17 x 17 circles
// Empty and running black, reloading green, loaded red.
plataforma::Color Color_lampara(uint8_t estado);
// Top-left corner of lamp n inside its frame: bow 1..6, stern 1..4.
QPoint Lugar_lampara_proa(int n);
QPoint Lugar_lampara_popa(int n);
constexpr int Lado_lampara = 17;

// ---- Screen 12
// The pictures of the three target-setting buttons.
enum class Cara_blanco : uint8_t { M_dest, M_dest2, M_cruce, M_cruce2, M_acor, M_acor2 };
struct Caras_blanco {
    Cara_blanco B_TDest, B_TCruce, B_TAcora;
};
// Each button shows its first picture; the one of the current setting shows its second while the blink phase
// is off.
Caras_blanco Caras_de_ajuste(uint8_t ajuste_blanco, bool fase_parpadeo);
// Where the blinking lamp of the room that would fire sits: (290, 60) bow, (130, 60) stern.
QPoint Lampara_lado(float demora_vista, float rumbo);

// Draws the whole screen on the support surface (it clears it first) and gives the target buttons' pictures.
Caras_blanco Ver_Ptorpedos(plataforma::Lienzo& p, const Modulo_K5193& m, const Ventana_K5193& v);

// The picture of a target-setting button's face.
const QImage& Imagen_de(Cara_blanco cara);

}  // namespace simulador::sala_torpedos
