// The simulator window's periscope screen: the view is drawn by periscopio on the support surface; when it
// cannot be used the engine takes the periscope's screen button away and shows the alarms. What the view keeps
// between its drawings (the ships' sight marks, the coast probe) is the window's own; the game state it only reads.
// The silhouettes of every screen are drawn here too.
#include "simulator/window/f_k5193.h"

#include "platform/aleatorio.h"
#include "platform/lienzo.h"
#include "simulator/displays/periscopio.h"
#include "simulator/displays/siluetas.h"
#include "simulator/engine/motor.h"

void F_K5193::Dibuja_periscopio() { simulador::periscopio::Dibuja_periscopio(Lienzo_pantallas(), Modulo()); }

void F_K5193::Ver_periscopio() {
    if (Motor().Da_paso_a_alarmas(simulador::Pantalla_periscopio)) return;
    simulador::periscopio::Ver_periscopio(Lienzo_pantallas(), plataforma::generador(), Modulo(), Estado(),
                                          memoria_periscopio_);
    refrescar_pantallas();
}

void F_K5193::Estado_ventana_vaciado() {
    // The sight marks belong to the ships of the state just zeroed; the coast probe lasts the whole run.
    memoria_periscopio_.Estado_periscopio = {};
}

void F_K5193::Dibuja_silueta(int16_t x, int16_t y, float s, float rumbo, float demora, uint8_t clase,
                             plataforma::Color color, float daño) {
    simulador::Dibuja_barco(Lienzo_pantallas(), plataforma::generador(), x, y, s, rumbo, demora, clase, color, daño);
}

simulador::Dibujo_barco F_K5193::Dibujo_silueta() {
    return [this](int16_t x, int16_t y, float s, float rumbo, float demora, uint8_t clase, plataforma::Color color,
                  float daño) { Dibuja_silueta(x, y, s, rumbo, demora, clase, color, daño); };
}
