#include "resources/foto_puzzle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace recursos {
namespace {

constexpr int Ancho = 1024;
constexpr int Alto = 768;
constexpr int Horizonte = 430;

// Sky from a dawn pink on the left to a deep blue on the right, lighter towards the horizon: no two pieces of
// open sky share a colour.
void cielo(QPainter& p) {
    for (int y = 0; y < Horizonte; ++y) {
        QLinearGradient g(0, y, Ancho, y);
        const double t = static_cast<double>(y) / Horizonte;
        g.setColorAt(0.0, QColor::fromRgbF(0.95, 0.55 + 0.3 * t, 0.60 + 0.2 * t));
        g.setColorAt(1.0, QColor::fromRgbF(0.10 + 0.4 * t, 0.25 + 0.45 * t, 0.65 + 0.3 * t));
        p.fillRect(0, y, Ancho, 1, g);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 90));
    p.drawEllipse(QPointF(820, 110), 55, 55);
    p.setBrush(QColor(255, 255, 255, 200));
    const QPointF nubes[] = {{150, 90}, {420, 60}, {600, 150}, {300, 200}};
    for (const QPointF& c : nubes)
        for (int k = 0; k < 4; ++k) p.drawEllipse(c + QPointF(k * 28 - 42, (k % 2) * 10), 34, 20);
}

// Two ranges of hills, the far one bluish, the near one green with a path of lighter dots.
void montes(QPainter& p) {
    QPolygonF lejos, cerca;
    lejos << QPointF(0, Horizonte);
    cerca << QPointF(0, Horizonte);
    for (int x = 0; x <= Ancho; x += 16) {
        lejos << QPointF(x, 300 - 60 * std::sin(x / 130.0) - 30 * std::sin(x / 47.0));
        cerca << QPointF(x, 370 - 35 * std::sin(x / 90.0 + 1.0) - 12 * std::cos(x / 23.0));
    }
    lejos << QPointF(Ancho, Horizonte);
    cerca << QPointF(Ancho, Horizonte);
    p.setPen(Qt::NoPen);
    QLinearGradient azulado(0, 220, Ancho, Horizonte);
    azulado.setColorAt(0, QColor(150, 120, 190));
    azulado.setColorAt(1, QColor(70, 120, 150));
    p.setBrush(azulado);
    p.drawPolygon(lejos);
    // Snow on the far tops.
    p.setBrush(QColor(245, 245, 250));
    for (int x = 40; x < Ancho; x += 130)
        p.drawEllipse(QPointF(x, 300 - 60 * std::sin(x / 130.0) - 30 * std::sin(x / 47.0) + 6), 14, 6);
    QLinearGradient g(0, 0, Ancho, 0);
    g.setColorAt(0, QColor(60, 140, 60));
    g.setColorAt(1, QColor(140, 150, 50));
    p.setBrush(g);
    p.drawPolygon(cerca);
}

// The sea, darker and greener to the right, with short waves whose length changes with depth.
void mar(QPainter& p) {
    QLinearGradient g(0, Horizonte, Ancho, Alto);
    g.setColorAt(0, QColor(40, 110, 170));
    g.setColorAt(1, QColor(10, 70, 90));
    p.fillRect(0, Horizonte, Ancho, Alto - Horizonte, g);
    p.setPen(QPen(QColor(200, 230, 255), 2));
    for (int y = Horizonte + 12; y < 640; y += 14)
        for (int x = (y * 7) % 60; x < Ancho; x += 60 + (y - Horizonte) / 4)
            p.drawLine(x, y, x + 10 + (y - Horizonte) / 10, y);
}

// A lighthouse in red and white bands on a rock.
void faro(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 80, 70));
    p.drawEllipse(QPointF(110, 470), 90, 40);
    for (int b = 0; b < 8; ++b) {
        p.setBrush(b % 2 ? QColor(255, 255, 255) : QColor(200, 30, 30));
        const double y = 440 - b * 30, ancho = 50 - b * 3;
        p.drawRect(QRectF(110 - ancho / 2, y - 30, ancho, 30));
    }
    p.setBrush(QColor(255, 240, 120));
    p.drawRect(QRectF(92, 170, 36, 22));
    p.setBrush(QColor(40, 40, 40));
    p.drawPolygon(QPolygonF{QPointF(86, 170), QPointF(134, 170), QPointF(110, 145)});
}

// Houses along the quay, each with its own colour, windows, a door and a roof.
void casas(QPainter& p) {
    const QColor fachadas[] = {QColor(230, 180, 80),  QColor(200, 90, 70),   QColor(120, 170, 200),
                               QColor(240, 230, 200), QColor(160, 110, 170), QColor(110, 180, 120),
                               QColor(220, 140, 160), QColor(180, 160, 120)};
    int x = 250;
    for (int i = 0; i < 8; ++i) {
        const int ancho = 70 + (i * 23) % 40, alto = 110 + (i * 37) % 80;
        const int base = 600;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(fachadas[i]);
        p.drawRect(x, base - alto, ancho, alto);
        p.setBrush(QColor(150, 50, 30));
        p.drawPolygon(QPolygonF{QPointF(x - 6, base - alto), QPointF(x + ancho + 6, base - alto),
                                QPointF(x + ancho / 2.0, base - alto - 35 - i * 3)});
        p.setBrush(QColor(60, 90, 140));
        for (int fy = base - alto + 14; fy < base - 45; fy += 32)
            for (int fx = x + 10; fx < x + ancho - 18; fx += 24) p.drawRect(fx, fy, 12, 18);
        p.setBrush(QColor(90, 50, 20));
        p.drawRect(x + ancho / 2 - 9, base - 36, 18, 36);
        x += ancho + 12;
    }
}

// Boats on the water, hulls and sails of different colours.
void barcos(QPainter& p) {
    const QColor cascos[] = {QColor(180, 40, 40), QColor(240, 240, 240), QColor(40, 60, 120), QColor(220, 170, 40)};
    for (int i = 0; i < 4; ++i) {
        const double x = 200 + i * 210, y = 660 + (i % 2) * 40;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(cascos[i]);
        p.drawPolygon(
            QPolygonF{QPointF(x - 50, y), QPointF(x + 50, y), QPointF(x + 35, y + 22), QPointF(x - 35, y + 22)});
        p.drawLine(QPointF(x, y), QPointF(x, y - 90));
        p.setBrush(cascos[(i + 1) % 4].lighter(120));
        p.drawPolygon(QPolygonF{QPointF(x + 2, y - 88), QPointF(x + 2, y - 6), QPointF(x + 55 - i * 5, y - 10)});
    }
}

// The quay: a band of cobbles between the houses and the water.
void muelle(QPainter& p) {
    p.fillRect(0, 600, Ancho, 30, QColor(150, 140, 125));
    p.setPen(QPen(QColor(110, 100, 90), 1));
    for (int y = 600; y < 630; y += 10)
        for (int x = (y / 10 % 2) * 10; x < Ancho; x += 20) p.drawRect(x, y, 20, 10);
}

QImage dibujarFoto() {
    QImage img(Ancho, Alto, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    cielo(p);
    montes(p);
    mar(p);
    muelle(p);
    casas(p);
    faro(p);
    barcos(p);
    return img;
}

// The help pictures: yellow on black, like the help row's labels; stretched to 25 x 25 where shown.
constexpr int Lado = 32;
const QColor Amarillo(255, 255, 0);

// An arrow pointing to the right, turned by `grados` clockwise.
QImage dibujarFlecha(int grados) {
    QImage img(Lado, Lado, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.translate(Lado / 2.0, Lado / 2.0);
    p.rotate(grados);
    p.setPen(Qt::NoPen);
    p.setBrush(Amarillo);
    p.drawPolygon(QPolygonF{QPointF(-13, -4), QPointF(2, -4), QPointF(2, -11), QPointF(14, 0), QPointF(2, 11),
                            QPointF(2, 4), QPointF(-13, 4)});
    return img;
}

QImage dibujarIgual() {
    QImage img(Lado, Lado, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.fillRect(5, 9, 22, 5, Amarillo);
    p.fillRect(5, 18, 22, 5, Amarillo);
    return img;
}

}  // namespace

const QImage& foto_puzzle() {
    static const QImage imagen = dibujarFoto();
    return imagen;
}

const QImage& flecha_derecha() {
    static const QImage imagen = dibujarFlecha(0);
    return imagen;
}
const QImage& flecha_abajo() {
    static const QImage imagen = dibujarFlecha(90);
    return imagen;
}
const QImage& flecha_izquierda() {
    static const QImage imagen = dibujarFlecha(180);
    return imagen;
}
const QImage& flecha_arriba() {
    static const QImage imagen = dibujarFlecha(270);
    return imagen;
}
const QImage& signo_igual() {
    static const QImage imagen = dibujarIgual();
    return imagen;
}

}  // namespace recursos
