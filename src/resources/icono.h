#pragma once
// A button's or a window's icon: a square of side `lado`, transparent or of an opaque face, drawn by `dibujo` with
// antialiasing.
#include <QColor>
#include <QImage>
#include <QPainter>

namespace recursos {

template <class Dibujo>
QImage icono(int lado, Dibujo dibujo) {
    QImage img(lado, lado, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    dibujo(p);
    return img;
}

template <class Dibujo>
QImage icono(int lado, const QColor& fondo, Dibujo dibujo) {
    QImage img(lado, lado, QImage::Format_RGB32);
    img.fill(fondo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    dibujo(p);
    return img;
}

}  // namespace recursos
