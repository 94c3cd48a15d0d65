#pragma once
// The detective game's pictures, drawn once by our own code: the seven persons' photos (123 x 153; persons
// 1, 4, 5 and 6 are women, 2, 3 and 7 men), the eight rooms of the house (361 x 177, each furnished as its name
// says), the four button icons and the window icon.
#include <QIcon>
#include <QImage>

namespace recursos {

constexpr int AnchoFotoPersona = 123, AltoFotoPersona = 153;

const QImage& foto_persona(int persona);        // 1..7
const QImage& foto_habitacion(int habitacion);  // 1..8: hall, salon, library, kitchen, bedroom, bath, terrace,
                                                // sitting room
const QImage& icono_detective_izquierda();      // an arrow to the left (33 x 33 button)
const QImage& icono_detective_derecha();
const QImage& icono_detective_pregunta();  // a speech bubble with a question mark (41 x 41 button)
const QImage& icono_detective_acusa();     // a pointing hand
const QIcon& icono_ventana_detective();    // a magnifying glass

}  // namespace recursos
