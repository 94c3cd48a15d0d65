/*
 * Draws the destroyer window's pictures with QPainter and returns each as a const reference to a
 * function-local static, so each picture is painted on the first call to its accessor and then
 * kept for the rest of the program. Each drawing helper passes a side, a background colour and a
 * painting lambda to icono. The anchor helper serves four accessors that differ only in background
 * and side. The arrow helper fills one four-entry table indexed by direction.
 */
#include "resources/destructor.h"

#include "resources/icono.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace recursos {
namespace {

// An anchor drawn with sharp edges, so that every pixel is the anchor's yellow or the background.
QImage ancla(const QColor& fondo, int lado = 32) {
    return icono(lado, fondo, Bordes::Nitidos, [&](QPainter& p) {
        // The anchor is laid out on a 32-unit grid, and scaling by lado / 32 stretches it to any
        // side: at 33 pixels the factor is 1.03125, so the shank's left edge at 14 lands at about
        // 14.44.
        p.scale(lado / 32.0, lado / 32.0);
        const QColor amarillo(255, 215, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(amarillo);
        p.drawRect(14, 8, 4, 17);  // shank
        p.drawRect(9, 10, 14, 3);  // stock
        p.drawRect(13, 3, 6, 2);   // ring
        p.drawRect(13, 5, 2, 3);
        p.drawRect(17, 5, 2, 3);
        p.drawRect(6, 22, 20, 3);                                                // crown
        // The two flukes mirror each other about x = 16: 4 and 28, 9 and 23, and 6 and 26 each lie
        // the same distance from the middle.
        p.drawPolygon(QPolygon({QPoint(4, 16), QPoint(9, 22), QPoint(6, 22)}));  // flukes
        p.drawPolygon(QPolygon({QPoint(28, 16), QPoint(23, 22), QPoint(26, 22)}));
    });
}

// A submarine with sharp edges: every pixel is its dark red or the background.
QImage submarino(const QColor& fondo) {
    return icono(32, fondo, Bordes::Nitidos, [](QPainter& p) {
        const QColor granate(128, 0, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(granate);
        p.drawRect(4, 16, 24, 6);  // hull
        p.drawRect(2, 17, 2, 4);
        p.drawRect(28, 17, 2, 4);
        p.drawRect(13, 11, 6, 5);  // sail
        p.drawRect(15, 5, 2, 6);   // periscope
        p.drawRect(15, 5, 5, 2);
    });
}

QImage flecha(Flecha f) {
    return icono(33, QColor(192, 192, 192), [&](QPainter& p) {
        // Moving the origin to the middle of the 33-pixel square lets one triangle, drawn with its
        // tip straight up at (0, -11), turn about its own centre.
        p.translate(16.5, 16.5);
        // Turns in degrees, in the enum's declared order Arriba, Abajo, Izquierda, Derecha.
        // Because y grows downward, a positive turn is clockwise, so 90 points the tip right and
        // 270 points it left. Reordering the enum would mismatch the arrows.
        const int giro[] = {0, 180, 270, 90};
        p.rotate(giro[static_cast<int>(f)]);
        p.setPen(QPen(QColor(0, 0, 96), 1));
        p.setBrush(QColor(0, 0, 160));
        p.drawPolygon(QPolygonF({QPointF(0, -11), QPointF(11, 5), QPointF(-11, 5)}));
    });
}

QImage disparo() {
    return icono(33, QColor(120, 170, 230), [](QPainter& p) {
        p.fillRect(0, 24, 33, 9, QColor(0, 0, 128));  // the sea
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 90, 100));
        p.drawPolygon(QPolygonF({QPointF(3, 20), QPointF(30, 20), QPointF(26, 26), QPointF(6, 26)}));  // hull
        p.drawRect(QRectF(10, 16, 9, 4));                                                              // bridge
        // The warning sign above the ship.
        p.setBrush(QColor(255, 220, 0));
        p.setPen(QPen(Qt::black, 1));
        p.drawPolygon(QPolygonF({QPointF(23, 2), QPointF(31, 15), QPointF(15, 15)}));
        p.drawLine(QPointF(23, 6), QPointF(23, 11));
        p.drawPoint(QPointF(23, 13));
    });
}

QImage mano() {
    return icono(41, QColor(192, 192, 192), [](QPainter& p) {
        p.setPen(QPen(QColor(120, 70, 30), 1.5));
        p.setBrush(QColor(250, 205, 160));
        p.drawRoundedRect(QRectF(16, 14, 18, 16), 4, 4);    // the palm
        p.drawRoundedRect(QRectF(4, 14, 16, 5), 2.5, 2.5);  // the finger pointing back (left)
        p.drawRoundedRect(QRectF(20, 10, 8, 6), 2, 2);      // the thumb
        p.setPen(QPen(QColor(120, 70, 30), 1));
        for (int y = 20; y <= 26; y += 3) p.drawLine(QPointF(18, y), QPointF(28, y));
    });
}

QImage reloj() {
    return icono(48, QColor(192, 192, 192), [](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 3));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(24, 24), 20, 20);
        p.setPen(QPen(Qt::black, 2));
        // Each of the twelve ticks is the same short vertical stroke after a 30-degree turn about
        // the centre; save and restore undo each translate and rotate, so the turns do not add up.
        for (int h = 0; h < 12; ++h) {
            p.save();
            p.translate(24, 24);
            p.rotate(30 * h);
            p.drawLine(QPointF(0, -17), QPointF(0, -14));
            p.restore();
        }
        p.drawLine(QPointF(24, 24), QPointF(24, 11));  // twelve o'clock: the turn is over
        p.drawLine(QPointF(24, 24), QPointF(33, 24));
    });
}

}  // namespace

const QImage& destructor_barco() {
    static const QImage img = ancla(Qt::white);
    return img;
}
const QImage& destructor_barco_tocado() {
    static const QImage img = ancla(QColor(255, 0, 0));
    return img;
}
const QImage& destructor_subma() {
    static const QImage img = submarino(Qt::white);
    return img;
}
const QImage& destructor_subma_tocado() {
    static const QImage img = submarino(QColor(255, 0, 0));
    return img;
}
const QImage& destructor_flecha(Flecha f) {
    // All four arrows are drawn together on the first call, in the enum's order, so an
    // enumerator's integer value is its index.
    static const QImage imgs[4] = {flecha(Flecha::Arriba), flecha(Flecha::Abajo), flecha(Flecha::Izquierda),
                                   flecha(Flecha::Derecha)};
    return imgs[static_cast<int>(f)];
}
const QImage& destructor_ancla() {
    static const QImage img = ancla(QColor(192, 192, 192), 33);
    return img;
}
const QImage& destructor_disparo() {
    static const QImage img = disparo();
    return img;
}
const QImage& destructor_mano() {
    static const QImage img = mano();
    return img;
}
const QImage& destructor_reloj() {
    static const QImage img = reloj();
    return img;
}
const QImage& destructor_icono() {
    static const QImage img = ancla(QColor(0, 0, 128));
    return img;
}

}  // namespace recursos
