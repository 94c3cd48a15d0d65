#pragma once
// Checks of a window's layout as the user sees it, for any window: controls that lie over one another, controls
// that stick out of their container, and captions that do not fit their control in the font they are drawn with.
// Each returns one line per fault, naming the controls, so that a test compares the result with an empty list.
#include <QString>
#include <QStringList>

class QWidget;

namespace prueba {

// Every pair of visible sibling controls whose rectangles share a pixel, anywhere under `raiz`. A pair whose
// common part is at most `borde` pixels wide or high (edges the design lets touch) is not reported.
QStringList solapes(QWidget* raiz, int borde = 0);

// Every visible control under `raiz` that does not lie wholly inside its container.
QStringList fueraDeSuContenedor(QWidget* raiz);

// The captions under `raiz` that do not fit their controls: on one line, the text's advance beyond the room's
// width; wrapped at spaces, the lines beyond the room's height (or a word beyond its width). Labels in "Small
// Fonts" are drawn on one line with our bitmap font. Each line starts with `ventana`.
QStringList titulosQueNoCaben(const QString& ventana, QWidget* raiz);

}  // namespace prueba
