#pragma once
// The two icons of the collection windows, drawn by our own code once and shared (no picture files ship with
// the program).
#include <QImage>

namespace recursos {

// 32 x 32 icon of the earn-codes button: a submarine on the sea under three code boxes.
const QImage& icono_codigos();

// 32 x 32 window icon of the die-stamp collection window: a round postmark die with its wavy cancel lines.
const QImage& icono_coleccion_cuños();

}  // namespace recursos
