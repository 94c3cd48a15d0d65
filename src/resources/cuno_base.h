#pragma once
// The die template the main window holds at start: 120 x 120, pure white background, marks in solid black
// with no pale fringe (every pixel that is not exactly white becomes ink when the postmark is recoloured).
#include <QImage>

namespace recursos {
const QImage& cuno_base();
}
