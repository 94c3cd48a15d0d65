#pragma once
// What the simulator window has made while the program ran: button faces turned into a pixmap and an icon, and
// dial pictures painted with a QPainter. Each should be made once for the run, never on a tick; the tests and the
// benchmarks read the counts before and after a stretch of ticks to see that the stretch made none. It also
// counts the faces handed to buttons, which happens only when a button is to show another one.
#include <cstdint>

namespace simulador {

struct Hechos_ventana {
    int64_t pixmap = 0;
    int64_t icono = 0;
    int64_t pintor_dial = 0;
    int64_t caras_dadas = 0;
};

inline Hechos_ventana& Hechos() {
    static Hechos_ventana hechos;
    return hechos;
}

}  // namespace simulador
