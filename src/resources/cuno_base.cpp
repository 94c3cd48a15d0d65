#include "resources/cuno_base.h"

#include <cmath>

namespace recursos {
namespace {

// Every mark is decided per pixel by its distance from the centre or by a polygon test, and painted pure
// black: a smoothed edge would leave pale pixels that the recolouring turns into ink anyway.
QImage dibujarCuño() {
    QImage img(120, 120, QImage::Format_RGB32);
    img.fill(qRgb(255, 255, 255));
    const QRgb tinta = qRgb(0, 0, 0);
    const double cx = 60.0, cy = 60.0;

    // A five-pointed star above the centre, the usual mark of a town's post office.
    const double sx = 60.0, sy = 42.0, rExt = 15.0, rInt = 6.0;
    double px[10], py[10];
    for (int k = 0; k < 10; ++k) {
        const double ang = -M_PI / 2 + k * M_PI / 5;
        const double r = (k % 2 == 0) ? rExt : rInt;
        px[k] = sx + r * std::cos(ang);
        py[k] = sy + r * std::sin(ang);
    }
    auto dentroEstrella = [&](double x, double y) {
        // Outside the star's square no edge can be crossed: the even-odd count stays at "outside".
        if (std::abs(x - sx) > rExt || std::abs(y - sy) > rExt) return false;
        bool dentro = false;
        for (int i = 0, j = 9; i < 10; j = i++) {
            if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i])
                dentro = !dentro;
        }
        return dentro;
    };

    for (int y = 0; y < 120; ++y) {
        QRgb* fila = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < 120; ++x) {
            const double dx = x - cx, dy = y - cy;
            const double d = std::sqrt(dx * dx + dy * dy);  // whole numbers: the sum is exact
            const bool anilloExterior = d >= 56.5 && d <= 59.4;
            const bool anilloMedio = d >= 49.5 && d <= 51.0;
            // Short ticks between the two outer rings, every 10 degrees.
            bool marca = false;
            if (d > 51.0 && d < 56.5) {
                const double grados = std::atan2(dy, dx) * 180.0 / M_PI + 360.0;
                const double resto = std::fmod(grados + 0.0, 10.0);
                marca = resto < 1.6 || resto > 8.4;
            }
            const bool anilloInterior = d >= 39.5 && d <= 40.6;
            // Two short bars under the star, where a die carries its office number.
            const bool barras = (y == 62 || y == 63 || y == 66 || y == 67) && x >= 44 && x <= 76;
            if (anilloExterior || anilloMedio || marca || anilloInterior || barras || dentroEstrella(x + 0.5, y + 0.5))
                fila[x] = tinta;
        }
    }
    return img;
}

}  // namespace

const QImage& cuno_base() {
    static const QImage imagen = dibujarCuño();
    return imagen;
}

}  // namespace recursos
