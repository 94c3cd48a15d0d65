// Headquarters' radio reports: every few game hours the position, speed, course and distance of every enemy
// ship is frozen into its record, as long as the boat is shallow enough to hear it. The radio table shows these
// frozen values until the next report.
#include "simulator/engine/motor.h"

#include "simulator/engine/entero.h"

#include "platform/aleatorio.h"

#include <algorithm>
#include <cmath>

namespace simulador {

void Nucleo_K5193::Paso_radio() {
    v.Tiempo_radio -= v.Paso_tiempo;
    if (v.Tiempo_radio >= 0.0f) return;
    // The next report is due whether or not this one is heard: a report missed deep is not repeated.
    v.Tiempo_radio = static_cast<float>(Sorteo(120) + 180);
    if (m.Profundidad >= 30.0f) return;

    v.Hora_radio = static_cast<int16_t>(Entero(m.Reloj));
    // Sunk ships are reported too, where they went down.
    for (int i = 1; i <= Barcos_en_juego(v); ++i) {
        Unidad_enemiga& e = v.Enemigos[i];
        e.Radio_x = static_cast<int16_t>(Entero(e.Pos_x));
        e.Radio_y = static_cast<int16_t>(Entero(e.Pos_y));
        e.Radio_nudos = static_cast<int16_t>(Entero(e.Nudos * 24.0 / 20.0));
        e.Radio_rumbo = static_cast<int16_t>(Entero(e.Rumbo_actual));
        e.Radio_distancia = static_cast<int16_t>(Entero(e.Distancia_sub));
    }
    // A table on show gets a clean frame; its rows come with the next redraw.
    if (m.Pantalla_actual == Pantalla_radio) vista.Dibuja_radio();

    Introduce_mensaje(Frases_generales, 12, 6);
    Añade_libro(QStringLiteral(" Se reciben informes por radio"));
    const Unidad_enemiga& principal = v.Enemigos[Indice_principal(v)];
    if (principal.Puntos > 0) {
        Introduce_mensaje(Frases_generales, 13, 6);
        Añade_libro(QStringLiteral(" Hay que destruir al buque ") + principal.Nombre);
    }
    if (m.Compresion_tiempo > 1) {
        m.Compresion_tiempo = 1;
        vista.Pon_texto(Etiqueta::L_retardo, QStringLiteral("1"));
    }
}

}  // namespace simulador
