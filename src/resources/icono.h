#pragma once
// A button's or a window's icon: a square of side `lado`, transparent or of an opaque face, drawn by `dibujo`.
// Its edges are smoothed (antialiased) unless the icon asks for sharp ones, where every pixel is the face or a
// colour the drawing names.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <utility>

namespace recursos {

enum class Bordes { Suaves, Nitidos };

namespace detalle {
template <class Dibujo>
QImage pintarIcono(QImage img, Bordes bordes, Dibujo& dibujo) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, bordes == Bordes::Suaves);
    dibujo(p);
    p.end();
    return img;
}
}  // namespace detalle

template <class Dibujo>
QImage icono(int lado, Bordes bordes, Dibujo dibujo) {
    QImage img(lado, lado, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return detalle::pintarIcono(std::move(img), bordes, dibujo);
}

template <class Dibujo>
QImage icono(int lado, const QColor& fondo, Bordes bordes, Dibujo dibujo) {
    QImage img(lado, lado, QImage::Format_RGB32);
    img.fill(fondo);
    return detalle::pintarIcono(std::move(img), bordes, dibujo);
}

template <class Dibujo>
QImage icono(int lado, Dibujo dibujo) {
    return icono(lado, Bordes::Suaves, std::move(dibujo));
}

template <class Dibujo>
QImage icono(int lado, const QColor& fondo, Dibujo dibujo) {
    return icono(lado, fondo, Bordes::Suaves, std::move(dibujo));
}

}  // namespace recursos
