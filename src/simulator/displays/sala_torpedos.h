#pragma once
// The torpedo rooms as the player sees them: the tube lamps of the main panel, the torpedo room screen (12) of
// the support area and the pictures both use. Drawn from the engine's state on a Lienzo, with no widget: the
// window puts the results on its controls.
#include "platform/color.h"
#include "simulator/engine/estado.h"

#include <QImage>
#include <QPoint>
#include <array>
#include <cstdint>

namespace plataforma {
class Lienzo;
}

namespace simulador::sala_torpedos {

constexpr plataforma::Color Verde_sala = plataforma::RGB(0, 191, 0);   // the rooms' floor on screen 12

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

// ---- Pictures
// 32 x 8 torpedoes by kind 0..3 on the rooms' green; bow ones point right, stern ones left.
const QImage& Imagen_TipoPr(int tipo);
const QImage& Imagen_TipoPo(int tipo);
// 60 x 21 silhouettes of the target-setting buttons.
const QImage& Imagen_de(Cara_blanco cara);
// 32 x 32 torpedo icons of the launch animation (shown 23 x 23), bow and stern.
const QImage& Imagen_torpr();
const QImage& Imagen_torpo();
// 423 x 224: the crew computing the shot, and the crew cheering a hit at the periscope.
const QImage& Imagen_Calcula();
const QImage& Imagen_Acierto();
// 25 x 25 faces of the bearing buttons and of the "view along the course" button.
const QImage& Cara_dch();
const QImage& Cara_izq();
const QImage& Cara_seguimientos();

}  // namespace simulador::sala_torpedos
