#pragma once
// A button's or a window's icon: a transparent square of side `lado`, drawn by `dibujo` with antialiasing.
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

}  // namespace recursos
