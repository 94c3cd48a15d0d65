#pragma once
// Pictures of the main window's own: the window icon and the about box's picture, drawn by our code once, on
// first use, and shared.
#include <QIcon>
#include <QImage>

namespace recursos {
// 32 x 32 stamp with a perforated edge and a round postmark over it.
const QImage& imagen_icono_tarvelin();
// The same picture as the windows' icon.
const QIcon& icono_tarvelin();
// 120 x 160 picture for the about box: an envelope corner with a stamp and a postmark.
const QImage& dibujo_acerca();
}  // namespace recursos
