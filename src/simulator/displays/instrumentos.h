#pragma once
// The instruments of the simulator's main panel: the compass, the depth gauge, the three small gauges of
// energy, oxygen and fuel, the ammeter of the battery screen and the engine-order picture.
//
// Each needle is a line over a dial picture: its end points come from the game state, and a needle is moved
// only when the step asks (a broken instrument keeps its needle where it was). The surfaces drawn here are
// plain canvases, so everything can be checked without a window.
#include "platform/lienzo.h"
#include "simulator/engine/estado.h"

#include <QImage>
#include <QString>

namespace simulador::instrumentos {

struct Segmento {
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
};

// A needle over a dial image at (l, t) of w x h: from the rounded centre, angle in degrees (0 up, clockwise),
// the length being w / k across and h / k down.
Segmento Aguja_esfera(float l, float t, float w, float h, float angulo, float k);

// Compass (63 x 63 dial): course needle and the view-bearing needle, a little shorter.
Segmento Aguja_rumbo(float rumbo);
Segmento Aguja_vista(float demora_vista);
// Depth gauge (64 x 64 dial): -157.5 degrees at the surface, straight up at 140, +157.5 at 280.
float Angulo_manometro(float profundidad);
Segmento Aguja_manometro(float profundidad);
// Readouts: whole degrees, whole metres (two depth units to the metre), no leading blank.
QString Texto_rumbo(float rumbo);
QString Texto_profundidad(float profundidad);

// The small gauges (53 x 53): from (24, 24), 23 long, 0 at lower left (-135) to 999 at lower right (+135).
Segmento Aguja_indicador(float valor);
// The ammeter: from (38, 37), 35 long, 0 to the left, 499.5 straight up, 999 to the right.
Segmento Aguja_amperimetro(float valor);

// Dial pictures, sound or cracked, each painted once for the run: a needle moved on a tick only copies its dial.
const QImage& M_brujula(bool rota = false);    // 33 x 33
const QImage& M_manometro(bool rota = false);  // 64 x 64
// 53 x 53 faces of the gauges of instrument 5 (M_baterias), 4 (M_oxigeno) and 6 (M_fuel).
const QImage& M_indicador(int instrumento, bool rota = false);
const QImage& I_amperimetro(bool rota = false);  // 45 x 35, shown stretched over 77 x 59
// The engine order picture M_velo(k), 70 x 13: k 0..5 ahead, 6 for -1, 7 for -2.
QImage M_velo(int k);
// The periscope-depth button's face.
QImage B_Perisco_cara();

// Whole instruments on their surfaces: the dial, then the needles (2 pixels wide).
void Pinta_brujula(plataforma::Lienzo& lienzo, bool rota, const Segmento& rumbo, const Segmento& vista);
void Pinta_manometro(plataforma::Lienzo& lienzo, bool rota, const Segmento& aguja);
void Pinta_indicador(plataforma::Lienzo& lienzo, int instrumento, bool rota, const Segmento& aguja);
void Pinta_amperimetro(plataforma::Lienzo& lienzo, bool rota, const Segmento& rojo, const Segmento& amarillo);

}  // namespace simulador::instrumentos
