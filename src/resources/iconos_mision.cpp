/*
 * Draws the three mission icons, each 32 x 32 on a transparent, antialiased face, built once by
 * its getter into a function-local static. The detective icon is a letter under a magnifying
 * glass. The destroyer and K5193 icons share the olas wave line: the destroyer's waves run below
 * its hull, while the submarine's run above its hull as the surface. Where shapes overlap, later
 * drawing covers earlier drawing.
 */
#include "resources/iconos_mision.h"

#include "resources/icono.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace recursos {
namespace {

// Starting at x = 0, each 8-pixel step adds a crest and a trough, and four steps span the full
// width. The control points sit 3 pixels off y, so a quadratic curve peaks only 1.5 pixels above
// or below it.
void olas(QPainter& p, int y, const QColor& color) {
    p.setPen(QPen(color, 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath ola;
    ola.moveTo(0, y);
    for (int x = 0; x < 32; x += 8) {
        ola.quadTo(x + 2, y - 3, x + 4, y);
        ola.quadTo(x + 6, y + 3, x + 8, y);
    }
    p.drawPath(ola);
}

QImage dibujarDetective() {
    return icono(32, [](QPainter& p) {
        // The letter that carries the mission.
        p.setPen(QPen(QColor(90, 70, 40), 1));
        p.setBrush(QColor(250, 240, 210));
        p.drawRect(QRectF(2.5, 5.5, 22, 15));
        p.drawLine(QPointF(2.5, 5.5), QPointF(13.5, 14));
        p.drawLine(QPointF(24.5, 5.5), QPointF(13.5, 14));
        // The magnifying glass over it.
        p.setPen(QPen(QColor(60, 40, 20), 4, Qt::SolidLine, Qt::RoundCap));
        // The handle is drawn before the lens. It starts about 7.07 pixels from the lens centre,
        // just at the 7-pixel ring, so the ring covers its inner end.
        p.drawLine(QPointF(22, 22), QPointF(29, 29));
        p.setPen(QPen(QColor(40, 40, 40), 2.5));
        // Alpha 200 of 255 lets the letter's lines show faintly through the lens.
        p.setBrush(QColor(170, 210, 240, 200));
        p.drawEllipse(QPointF(17, 17), 7, 7);
        p.setPen(QPen(Qt::white, 1.5));
        // A white highlight from 100° to 170° lights the lens's upper left.
        p.drawArc(QRectF(12.5, 12.5, 9, 9), 100 * 16, 70 * 16);
    });
}

QImage dibujarDestructor() {
    return icono(32, [](QPainter& p) {
        const QColor gris(95, 105, 115);
        p.setPen(Qt::NoPen);
        p.setBrush(gris);
        // Hull with a raked bow on the right.
        p.drawPolygon(QPolygonF({QPointF(2, 19), QPointF(31, 17), QPointF(27, 24), QPointF(5, 24)}));
        // Superstructure, funnel and mast.
        p.drawRect(QRectF(11, 13, 9, 6));
        p.drawRect(QRectF(14, 9, 3, 4));
        p.setBrush(QColor(40, 40, 40));
        // The dark cap overlaps the funnel's top row at y = 9.
        p.drawRect(QRectF(14, 8, 3, 2));
        p.setPen(QPen(gris, 1.2));
        p.drawLine(QPointF(21.5, 17), QPointF(21.5, 6));
        p.drawLine(QPointF(19.5, 8), QPointF(23.5, 8));
        // Gun turrets fore and aft.
        p.drawLine(QPointF(24, 16), QPointF(28, 15));
        p.drawLine(QPointF(8, 17), QPointF(4, 16));
        olas(p, 26, QColor(30, 90, 180));
    });
}

QImage dibujarK5193() {
    return icono(32, [](QPainter& p) {
        olas(p, 14, QColor(30, 90, 180));
        const QColor casco(45, 55, 65);
        p.setPen(Qt::NoPen);
        p.setBrush(casco);
        // Hull under the surface, conning tower and periscope above it.
        p.drawRoundedRect(QRectF(2, 17, 28, 8), 4, 4);
        p.drawPolygon(QPolygonF({QPointF(11, 17), QPointF(13, 10), QPointF(20, 10), QPointF(21, 17)}));
        p.setPen(QPen(casco, 1.5));
        p.drawLine(QPointF(17, 10), QPointF(17, 4));
        p.drawLine(QPointF(17, 4.5), QPointF(20, 4.5));
        // Portholes and the rudder.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 200, 60));
        for (int x : {7, 13, 19, 25}) p.drawEllipse(QPointF(x, 21), 1.2, 1.2);
        p.setBrush(casco);
        // The rudder triangle at x = 0..2 overlaps the hull's rounded left end.
        p.drawPolygon(QPolygonF({QPointF(2, 21), QPointF(0, 17), QPointF(0, 25)}));
    });
}

}  // namespace

const QImage& icono_mision_detective() {
    static const QImage img = dibujarDetective();
    return img;
}

const QImage& icono_mision_destructor() {
    static const QImage img = dibujarDestructor();
    return img;
}

const QImage& icono_mision_k5193() {
    static const QImage img = dibujarK5193();
    return img;
}

}  // namespace recursos
