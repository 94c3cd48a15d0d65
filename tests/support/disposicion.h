#pragma once
// Checks of a window's layout as the user sees it, for any window: controls that lie over one another and
// captions that do not fit their control in the font they are drawn with.
// Each returns one line per fault, naming the controls, so that a test compares the result with an empty list.
#include "support/qt_printers.h"   // a failure prints the lines as text

#include <QString>
#include <QStringList>

class QWidget;

namespace prueba {

// Every pair of visible sibling controls whose rectangles share a pixel, anywhere under `raiz`.
QStringList solapes(QWidget* raiz);

// The captions under `raiz` that do not fit their controls: on one line, the text's advance beyond the room's
// width; wrapped at spaces, the lines beyond the room's height (or a word beyond its width). Labels in "Small
// Fonts" are drawn on one line with our bitmap font. Each line starts with `ventana`.
QStringList titulosQueNoCaben(const QString& ventana, QWidget* raiz);

}  // namespace prueba
