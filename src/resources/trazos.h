#pragma once
// Small drawing steps shared by the simulator's side-view and supply pictures, which are drawn without
// antialiasing: the support area's own drawing is two-colour, and the tests look at single pixels.
#include "platform/color.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>

namespace recursos::trazos {

inline QImage lienzo(int ancho, int alto, plataforma::Color fondo) {
    QImage img(ancho, alto, QImage::Format_RGB32);
    img.fill(plataforma::aQColor(fondo));
    return img;
}

inline void caja(QPainter& p, int x1, int y1, int x2, int y2, plataforma::Color c) {  // both corners included
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), plataforma::aQColor(c));
}

inline void disco(QPainter& p, int cx, int cy, int r, plataforma::Color c) {
    p.setPen(Qt::NoPen);
    p.setBrush(plataforma::aQColor(c));
    p.drawEllipse(QPoint(cx, cy), r, r);
}

inline void trazo(QPainter& p, int x1, int y1, int x2, int y2, plataforma::Color c, int grosor = 1) {
    p.setPen(QPen(plataforma::aQColor(c), grosor));
    p.drawLine(x1, y1, x2, y2);
}

}  // namespace recursos::trazos
