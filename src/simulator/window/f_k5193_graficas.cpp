// The simulator window's history and statistics screens of the support area: the track, the depth history and the
// statistics board, each redrawn on the tick while it is up.
#include "simulator/displays/estadisticas.h"
#include "simulator/displays/graficas.h"
#include "simulator/engine/motor.h"
#include "simulator/window/f_k5193.h"

// ---- Track, depth and statistics screens ----------------------------------------------------------------------------

void F_K5193::Ver_recorrido() {
    if (Motor().Da_paso_a_alarmas(simulador::Pantalla_recorrido)) return;
    simulador::graficas::Dibuja_recorrido(Lienzo_pantallas(), Modulo(), Estado());
    refrescar_pantallas();
}

void F_K5193::Ver_profundidades() {
    if (Motor().Da_paso_a_alarmas(simulador::Pantalla_profundidades)) return;
    simulador::graficas::Dibuja_profundidades(Lienzo_pantallas(), Modulo());
    refrescar_pantallas();
}

void F_K5193::Ver_estadisticas() {
    // The systems are named as their alarm labels read.
    simulador::estadisticas::Nombres_sistemas nombres;
    for (int k = 1; k <= simulador::Num_sistemas; ++k)
        if (plataforma::Etiqueta* e = L_alarma.siCargada(k)) nombres[static_cast<size_t>(k)] = e->Caption();
    simulador::estadisticas::Dibuja_estadisticas(Lienzo_pantallas(), Modulo(), nombres);
    refrescar_pantallas();
}
