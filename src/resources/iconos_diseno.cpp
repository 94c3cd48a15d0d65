/*
 * Draws the designer's button icons and a globe on transparent, antialiased faces with the icono
 * helper, each built once by its getter and held in a function-local static. The four frame and
 * border icons start from the shared sello picture and then draw a frame, holes or a postmark over
 * it, so sello must come first. The text-arrow, turn and arc icons each come from one function
 * whose boolean picks the variant. Many coordinates end in .5, which puts 1-pixel lines on pixel
 * centres so antialiasing keeps them crisp.
 */
#include "resources/iconos_diseno.h"

#include "resources/icono.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace recursos {
namespace {

// These colours are shared by several icons, so changing one changes each icon that uses it.
const QColor Tinta(40, 40, 40);
const QColor Papel(250, 245, 225);
const QColor Azul(30, 90, 180);
const QColor Rojo(200, 40, 40);

// A small stamp: paper with a tiny picture of hills under a sun.
void sello(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Tinta, 1));
    p.setBrush(Papel);
    p.drawRect(r);
    // The picture sits 2 pixels inside the paper, and the hills and sun are placed by fractions of
    // that inner rectangle, so sello fits any size. For example, marcoInterior's 10 x 12 stamp
    // gives a 6 x 8 picture with a sun of radius 0.78.
    const QRectF dentro = r.adjusted(2, 2, -2, -2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 200, 240));
    p.drawRect(dentro);
    p.setBrush(QColor(70, 150, 70));
    // The hill runs from the bottom left to a peak at 40% of the width and half the height, then
    // down to 20% above the bottom at the right edge.
    p.drawPolygon(QPolygonF({dentro.bottomLeft(), QPointF(dentro.left() + dentro.width() * 0.4, dentro.center().y()),
                             QPointF(dentro.right(), dentro.bottom() - dentro.height() * 0.2), dentro.bottomRight()}));
    p.setBrush(QColor(240, 190, 40));
    p.drawEllipse(QPointF(dentro.right() - dentro.width() * 0.25, dentro.top() + dentro.height() * 0.28),
                  dentro.width() * 0.13, dentro.width() * 0.13);
}

QImage marcoInterior() {
    return icono(21, [](QPainter& p) {
        sello(p, QRectF(5.5, 4.5, 10, 12));
        p.setPen(QPen(Rojo, 1));
        p.setBrush(Qt::NoBrush);
        // The red frame spans 2.5 to 18.5 across and 1.5 to 19.5 down, leaving a 3-pixel gap on
        // every side of the stamp at 5.5..15.5 by 4.5..16.5.
        p.drawRect(QRectF(2.5, 1.5, 16, 18));
    });
}

QImage marcoExterior() {
    return icono(21, [](QPainter& p) {
        sello(p, QRectF(7.5, 6.5, 8, 10));
        p.setPen(QPen(Tinta, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(7.5, 7.5), 4, 4);
        p.setPen(QPen(Rojo, 2));
        // A 2-pixel pen centred on whole coordinates covers 0 to 2 and 19 to 21, so the frame
        // reaches the icon's outer edge.
        p.drawRect(QRectF(1, 1, 19, 19));
    });
}

QImage bordePerforado() {
    return icono(32, [](QPainter& p) {
        sello(p, QRectF(5.5, 3.5, 21, 25));
        // Holes along the edges.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 230, 230));
        // Holes are centred on the stamp's edges: five per row at x = 7.5 to 23.5, and six per
        // side at y = 5.5 to 25.5. Half of each hole lies outside the paper, over the transparent
        // face.
        for (double x = 7.5; x < 26; x += 4) {
            p.drawEllipse(QPointF(x, 3.5), 1.4, 1.4);
            p.drawEllipse(QPointF(x, 28.5), 1.4, 1.4);
        }
        for (double y = 5.5; y < 28; y += 4) {
            p.drawEllipse(QPointF(5.5, y), 1.4, 1.4);
            p.drawEllipse(QPointF(26.5, y), 1.4, 1.4);
        }
    });
}

QImage bordeColor() {
    return icono(21, [](QPainter& p) {
        sello(p, QRectF(3.5, 2.5, 14, 16));
        p.setPen(QPen(QColor(220, 120, 20), 2.5));
        p.setBrush(Qt::NoBrush);
        // The 2.5-wide pen spans 3.5 to 6.0 on the left and 15.0 to 17.5 on the right, and the
        // same way vertically. The band covers the stamp's black outline and its paper margin, and
        // half a pixel of the picture's edge.
        p.drawRect(QRectF(4.75, 3.75, 11.5, 13.5));
    });
}

// Two short text lines and an arrow.
QImage textosFlecha(bool subir) {
    // The lambda captures `subir` by reference. icono calls it before returning, while `subir`
    // still exists.
    return icono(19, [&](QPainter& p) {
        p.setPen(QPen(Tinta, 2));
        p.drawLine(QPointF(2, 8), QPointF(10, 8));
        p.drawLine(QPointF(2, 12), QPointF(10, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(Azul);
        if (subir)
            p.drawPolygon(QPolygonF({QPointF(14.5, 2), QPointF(18.5, 8), QPointF(16, 8), QPointF(16, 17),
                                     QPointF(13, 17), QPointF(13, 8), QPointF(10.5, 8)}));
        else
            p.drawPolygon(QPolygonF({QPointF(14.5, 17), QPointF(18.5, 11), QPointF(16, 11), QPointF(16, 2),
                                     QPointF(13, 2), QPointF(13, 11), QPointF(10.5, 11)}));
    });
}

// A curved arrow over the top of a circle, its head on the left or on the right.
QImage giro(bool aDerecha) {
    return icono(19, [&](QPainter& p) {
        p.setPen(QPen(Azul, 2));
        p.setBrush(Qt::NoBrush);
        // Qt measures angles in sixteenths of a degree, counter-clockwise from three o'clock. The
        // arc starts at 20° and sweeps 140° to 160°, over the circle's top. The arrowhead sits at
        // the right or left end of the arc.
        p.drawArc(QRectF(3, 4, 13, 13), 20 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Azul);
        if (aDerecha)
            p.drawPolygon(QPolygonF({QPointF(18, 7), QPointF(12, 9), QPointF(17, 13)}));
        else
            p.drawPolygon(QPolygonF({QPointF(1, 7), QPointF(7, 9), QPointF(2, 13)}));
    });
}

// An arc with a sign under it.
QImage arco(bool mas) {
    return icono(19, [&](QPainter& p) {
        p.setPen(QPen(Tinta, 2));
        p.setBrush(Qt::NoBrush);
        // The arc is centred on the top at 90°: the plus sign's arc runs from 10° to 170°, the
        // minus sign's from 55° to 125°.
        const int grados = mas ? 160 : 70;
        p.drawArc(QRectF(2, 2, 15, 15), (90 - grados / 2) * 16, grados * 16);
        p.setPen(QPen(mas ? QColor(20, 140, 40) : Rojo, 2));
        p.drawLine(QPointF(6, 13), QPointF(13, 13));
        // The vertical stroke runs from 9.5 to 16.5, so it crosses the horizontal line at its
        // midpoint (9.5, 13).
        if (mas) p.drawLine(QPointF(9.5, 9.5), QPointF(9.5, 16.5));
    });
}

QImage internet() {
    return icono(32, [](QPainter& p) {
        const QPointF centro(16, 16);
        p.setPen(QPen(QColor(20, 60, 120), 1.5));
        p.setBrush(QColor(120, 180, 235));
        p.drawEllipse(centro, 13, 13);
        p.setBrush(Qt::NoBrush);
        // A 6 x 13 ellipse and the two straight lines draw the meridians and the equator. The two
        // curves' control points lie toward the centre, so both parallels bow toward the equator.
        p.drawEllipse(centro, 6, 13);
        p.drawLine(QPointF(16, 3), QPointF(16, 29));
        p.drawLine(QPointF(3, 16), QPointF(29, 16));
        QPainterPath paralelos;
        paralelos.moveTo(5, 9.5);
        paralelos.quadTo(16, 12, 27, 9.5);
        paralelos.moveTo(5, 22.5);
        paralelos.quadTo(16, 20, 27, 22.5);
        p.drawPath(paralelos);
    });
}

}  // namespace

// clang-format off
const QImage& icono_marco_interior() { static const QImage i = marcoInterior(); return i; }
const QImage& icono_marco_exterior() { static const QImage i = marcoExterior(); return i; }
const QImage& icono_borde_perforado() { static const QImage i = bordePerforado(); return i; }
const QImage& icono_borde_color() { static const QImage i = bordeColor(); return i; }
const QImage& icono_subir_textos() { static const QImage i = textosFlecha(true); return i; }
const QImage& icono_bajar_textos() { static const QImage i = textosFlecha(false); return i; }
const QImage& icono_girar_izquierda() { static const QImage i = giro(false); return i; }
const QImage& icono_girar_derecha() { static const QImage i = giro(true); return i; }
const QImage& icono_arco_menos() { static const QImage i = arco(false); return i; }
const QImage& icono_arco_mas() { static const QImage i = arco(true); return i; }
const QImage& icono_internet() { static const QImage i = internet(); return i; }
// clang-format on

}  // namespace recursos
