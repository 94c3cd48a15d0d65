// The simulator window's radio table (screen 9): the frame when the screen is chosen or a report arrives on it,
// the report's rows on every tick while it is up.
#include "simulator/displays/f_k5193.h"

#include "simulator/displays/tabla_radio.h"
#include "simulator/engine/motor.h"

void F_K5193::Dibuja_radio() {
    simulador::radio::Dibuja_radio(Lienzo_pantallas());
    refrescar_pantallas();
}

void F_K5193::Ver_radio() {
    const auto silueta = [this](int16_t x, int16_t y, float tam, float rumbo, float demora, uint8_t clase,
                                plataforma::Color color, float daño) {
        Dibuja_silueta(x, y, tam, rumbo, demora, clase, color, daño);
    };
    simulador::radio::Ver_radio(Lienzo_pantallas(), Estado(), silueta);
    refrescar_pantallas();
}
