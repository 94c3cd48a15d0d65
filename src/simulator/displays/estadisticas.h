#pragma once
// The statistics screen (screen 11): torpedoes fired and hit, credit, time and distance on the surface and
// submerged with a pie chart of each share, and the damages per system with the hits taken. Drawn whole on every
// tick while it is up; it only reads the game's counters.
#include "platform/lienzo.h"
#include "simulator/displays/texto_impreso.h"

#include <QString>
#include <array>
#include <vector>

namespace simulador {
struct Modulo_K5193;
}

namespace simulador::estadisticas {

// The figures the screen shows, worked out from the counters.
struct Cifras {
    int P1 = 0;           // % of torpedoes that hit
    int P2 = 0;           // % of the time on the surface
    int Sumergido = 100;  // shown as "% Sumergido": 100 - P2
    long long Millas_emergidas = 0, Millas_sumergidas = 0;
    int P3 = 0;                                 // % of the distance on the surface
    QString Tiempo_emergido, Tiempo_sumergido;  // "H :MM"
};
Cifras Calcula(const Modulo_K5193& m);

// A game time in minutes as the screen prints it: "#0 :" hours then "00" minutes, the hours taken from the
// rounded minutes (119.6 reads "2 :00").
QString Texto_tiempo(double minutos);

// The names of the 12 systems (1..12) as the statistics print them: the captions of the alarm labels.
using Nombres_sistemas = std::array<QString, 13>;

// The record of what the screen printed and where (for the tests); its colours are not recorded and stay 0.
using simulador::Texto_impreso;

void Dibuja_estadisticas(plataforma::Lienzo& l, const Modulo_K5193& m, const Nombres_sistemas& nombres,
                         std::vector<Texto_impreso>* registro = nullptr);

// A slice of a pie of radius 20 with a white outline from `desde` to `hasta` per cent of the full turn (from 3
// o'clock, counter-clockwise). A slice of nothing draws nothing, one of the whole turn a full disc.
void Porcion(plataforma::Lienzo& l, double x, double y, int desde, int hasta, plataforma::Color relleno);

}  // namespace simulador::estadisticas
