// The simulator window's periscope screen: the view is drawn by periscopio on the support surface; when it
// cannot be used the window takes the periscope's screen button away and shows the alarms.
#include "simulator/displays/f_k5193.h"

#include "platform/lienzo.h"
#include "simulator/displays/periscopio.h"
#include "simulator/engine/motor.h"

void F_K5193::Dibuja_periscopio() {
    simulador::periscopio::Dibuja_periscopio(Lienzo_pantallas(), Modulo());
}

void F_K5193::Ver_periscopio() {
    const simulador::periscopio::Resultado r =
        simulador::periscopio::Ver_periscopio(Lienzo_pantallas(), Motor().gen, Modulo(), Estado());
    if (!r.dibujada) {
        Habilita_pantalla(2, false);
        Pantalla_apoyo(simulador::Pantalla_alarmas);
        return;
    }
    refrescar_pantallas();
}
