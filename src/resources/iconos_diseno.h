#pragma once
// Icons of the designer's picture buttons and of the web button, drawn by our own code. Transparent around the
// drawing, so the button's face shows through. Each comes at the size its button shows it.
#include <QImage>

namespace recursos {

// 21 x 21: a stamp with a thin frame close around it (C_Marco_I).
const QImage& icono_marco_interior();
// 21 x 21: a stamp and a postmark inside one thick frame (C_Marco_E).
const QImage& icono_marco_exterior();
// 32 x 32: a stamp with a perforated edge (Command3).
const QImage& icono_borde_perforado();
// 21 x 21: a stamp with a coloured border (C_borde_B).
const QImage& icono_borde_color();
// 19 x 19: two text lines with an arrow up, and with an arrow down (C_Sube, C_baja).
const QImage& icono_subir_textos();
const QImage& icono_bajar_textos();
// 19 x 19: a curved arrow turning left (Command6, Command8) and right (Command5, Command7).
const QImage& icono_girar_izquierda();
const QImage& icono_girar_derecha();
// 19 x 19: a short arc with a minus sign, a long arc with a plus sign (C_Menos, C_Mas and their twins).
const QImage& icono_arco_menos();
const QImage& icono_arco_mas();
// 32 x 32: a globe (C_internet).
const QImage& icono_internet();

}  // namespace recursos
