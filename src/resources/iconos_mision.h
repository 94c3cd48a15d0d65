#pragma once
// The 32 x 32 icons of the main window's three mission buttons: a magnifying glass over a letter (the
// detective), a destroyer on the waves (the admiral) and a submarine with its periscope (the K5193).
// Transparent around the drawing, so the button's face shows through.
#include <QImage>

namespace recursos {
const QImage& icono_mision_detective();
const QImage& icono_mision_destructor();
const QImage& icono_mision_k5193();
}  // namespace recursos
