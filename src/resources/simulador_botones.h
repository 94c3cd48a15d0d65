#pragma once
// The faces of the simulator window's buttons, drawn here once and kept: the thirteen screen-button icons and the
// blinking faces of the time compression, the firing and the sonar.
#include <QImage>

namespace recursos::simulador {

// Pictures of the screen buttons C_botones(0..12), 32 x 32: map, sonar, periscope, batteries, alarms, water,
// track, depth history, radio, sunk ships, statistics, torpedoes, logbook.
const QImage& icono_pantalla(int indice);
// Faces of B_retardar, B_disparo and B_sonar (25 x 25); the "2" pictures are the other phase of their blink.
const QImage& M_retardo();
const QImage& M_retardo2();
const QImage& M_disparo();
const QImage& M_disparo2();
const QImage& M_sonar();
const QImage& M_sonar2();

}  // namespace recursos::simulador
