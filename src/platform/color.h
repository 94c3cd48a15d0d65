#pragma once
// A colour as the program holds it: a 32-bit value with red in the low byte, green in the middle and blue in
// the high byte (0x00BBGGRR). Converted to Qt's QRgb only where a pixel meets Qt.
#include <QColor>
#include <QRgb>
#include <cstdint>

namespace plataforma {

using Color = int32_t;

constexpr Color RGB(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int rojo(Color c) { return c & 0xFF; }
constexpr int verde(Color c) { return (c >> 8) & 0xFF; }
constexpr int azul(Color c) { return (c >> 16) & 0xFF; }

constexpr Color Blanco = RGB(255, 255, 255);
constexpr Color Negro = RGB(0, 0, 0);

// The other plain colours the windows and pictures name. A file takes the ones it uses by name, so that a file
// with a colour of its own under one of these names keeps it.
namespace colores {
constexpr Color Rojo = RGB(255, 0, 0);
constexpr Color Verde = RGB(0, 255, 0);
constexpr Color Azul = RGB(0, 0, 255);
constexpr Color Amarillo = RGB(255, 255, 0);
constexpr Color Magenta = RGB(255, 0, 255);
constexpr Color Cian = RGB(0, 255, 255);
constexpr Color Gris = RGB(128, 128, 128);
}  // namespace colores

inline QRgb aQRgb(Color c) { return qRgb(rojo(c), verde(c), azul(c)); }
inline Color desdeQRgb(QRgb p) { return RGB(qRed(p), qGreen(p), qBlue(p)); }
inline QColor aQColor(Color c) { return QColor(rojo(c), verde(c), azul(c)); }
inline Color desdeQColor(const QColor& q) { return RGB(q.red(), q.green(), q.blue()); }

}  // namespace plataforma
