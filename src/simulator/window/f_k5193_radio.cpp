// The simulator window's radio table (screen 9): the frame when the screen is chosen or a report arrives on it,
// the report's rows on every tick while it is up.
#include "simulator/window/f_k5193.h"

#include "simulator/displays/tabla_radio.h"
#include "simulator/engine/motor.h"

void F_K5193::Dibuja_radio() {
    simulador::radio::Dibuja_radio(Lienzo_pantallas());
    refrescar_pantallas();
}

void F_K5193::Ver_radio() {
    simulador::radio::Ver_radio(Lienzo_pantallas(), Estado(), Dibujo_silueta());
    refrescar_pantallas();
}
