#pragma once
// Screen 2 of the support area, the sonar: a vertical section of the sea along the boat's course, from one
// step astern to six steps ahead, as the last ping sampled it, with the wrecks on the bottom and the boat at
// its depth. No widget here: the window calls these from Pantalla_apoyo(2) and from its per-tick view, and
// hands over the silhouette drawing for the wrecks.
#include "platform/color.h"
#include "simulator/displays/siluetas.h"
#include "simulator/engine/estado.h"

#include <cstdint>

namespace plataforma {
class Lienzo;
}

namespace simulador::sonar {

using plataforma::Color;

constexpr Color Cielo = plataforma::RGB(0, 255, 255);
constexpr Color Agua = plataforma::RGB(0, 0, 255);
constexpr Color Fondo = plataforma::RGB(0, 255, 0);
constexpr Color Escala = plataforma::RGB(255, 0, 255);
constexpr Color Restos = plataforma::RGB(255, 0, 0);
constexpr Color Casco = plataforma::RGB(0, 0, 0);

using simulador::Dibujo_barco;

// The frame drawn once on entering the screen: blue surface, the sky band, the magenta scale strip with the
// depth of each bottom level in metres, and the word SONAR down the strip.
void Dibuja_sonar(plataforma::Lienzo& lienzo);

// The sonar is out of use with 40 or more of water aboard or with the sonar system damaged: the alarms
// screen comes up in its place.
bool Sonar_utilizable(const Modulo_K5193& m, const Ventana_K5193& v);

// The row of the boat's keel on the section for a depth (nearest row, halves to even).
int Fila_quilla(float profundidad);

// The section from the samples: sky, water, the eight bottom columns with their wrecks, and the boat last
// (not drawn while the depth gauge is broken). The scale strip is left as the frame drew it.
void Pinta_sonar(plataforma::Lienzo& lienzo, const Modulo_K5193& m, const Ventana_K5193& v, const Dibujo_barco& barco);

}  // namespace simulador::sonar
