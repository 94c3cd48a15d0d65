/*
 * Draws two 32 x 32 icons with the helper from icono.h. Each getter builds its icon on the first
 * call and keeps it in a function-local static, so later calls return that same image. The codes
 * icon is painted on an opaque light grey face and the die icon on a transparent one. Both ask for
 * sharp edges, so no antialiasing blends a shape's colour into its neighbours.
 */
#include "resources/iconos_coleccion.h"

#include "resources/icono.h"

#include <QPainter>

namespace recursos {

namespace {

QImage dibujarCodigos() {
    return icono(32, QColor(192, 192, 192), Bordes::Nitidos, [](QPainter& p) {
        // Sea in the lower half.
        p.fillRect(0, 18, 32, 14, QColor(0, 64, 160));
        // Light dashes 3 pixels long, every 6 pixels along the waterline, mark the sea's surface.
        p.setPen(QColor(96, 160, 255));
        for (int x = 0; x < 32; x += 6) p.drawLine(x, 18, x + 3, 18);
        // Hull, conning tower and periscope.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QRect(3, 19, 26, 7));
        p.fillRect(13, 15, 7, 5, QColor(40, 40, 40));
        p.fillRect(16, 11, 1, 4, QColor(40, 40, 40));
        p.fillRect(16, 11, 3, 1, QColor(40, 40, 40));
        // Three code boxes with a letter-like mark each, in the sky.
        for (int i = 0; i < 3; ++i) {
            // The boxes start at x = 2, 12 and 22 and are 8 wide, leaving 2-pixel gaps; the last
            // one ends at column 29. Without antialiasing, the 1-pixel outline of drawRect(x, 2,
            // 7, 7) covers pixels x to x + 7, the same 8 x 8 area as the fill.
            const int x = 2 + 10 * i;
            p.fillRect(x, 2, 8, 8, QColor(255, 255, 0));
            p.setPen(QColor(0, 0, 0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(x, 2, 7, 7);
            p.drawLine(x + 2, 5, x + 5, 5);
            p.drawLine(x + 3, 4, x + 3, 7);
            p.setPen(Qt::NoPen);
        }
        // Bubbles.
        p.fillRect(28, 28, 2, 2, QColor(200, 230, 255));
        p.fillRect(25, 30, 1, 1, QColor(200, 230, 255));
    });
}

QImage dibujarColeccionCuños() {
    return icono(32, Bordes::Nitidos, [](QPainter& p) {
        const QColor tinta(0, 0, 128);
        p.setBrush(Qt::white);
        p.setPen(QPen(tinta, 2));
        p.drawEllipse(QRect(2, 2, 27, 27));
        p.setPen(QPen(tinta, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(7, 7, 17, 17));
        // Wavy cancel lines across the die.
        for (int fila = 0; fila < 3; ++fila) {
            const int y = 12 + 4 * fila;
            // x runs 0, 4, ..., 28, and each step draws a rise and a fall 4 pixels wide. The last
            // wave reaches x = 32, one column past the icon, and the image clips it.
            for (int x = 0; x < 31; x += 4) {
                p.drawLine(x, y, x + 2, y - 1);
                p.drawLine(x + 2, y - 1, x + 4, y);
            }
        }
    });
}

}  // namespace

const QImage& icono_codigos() {
    static const QImage imagen = dibujarCodigos();
    return imagen;
}

const QImage& icono_coleccion_cuños() {
    static const QImage imagen = dibujarColeccionCuños();
    return imagen;
}

}  // namespace recursos
