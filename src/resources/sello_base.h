#pragma once
// The stamp picture the main window holds at start: 112 x 160, a coastal landscape with a lighthouse and
// the face value, inside a cream paper margin.
#include <QImage>

namespace recursos {
const QImage& sello_base();
}
