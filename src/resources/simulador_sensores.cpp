#include "resources/simulador_sensores.h"

#include <QPainter>
#include <cmath>
#include <utility>

namespace recursos::simulador {

using plataforma::aQColor;
using plataforma::Color;
using plataforma::RGB;

namespace {

QImage dibujarRadar() {
    QImage img(81, 81, QImage::Format_RGB32);
    // Pixel by pixel, so that the disc is symmetric about the centre and nothing is blended.
    for (int y = 0; y < 81; ++y)
        for (int x = 0; x < 81; ++x) {
            const double r = std::hypot(x - 40, y - 40);
            const Color c = r <= 39.5 ? ColorDiscoRadar : r <= 40.5 ? RGB(0, 0, 0) : ColorFueraRadar;
            img.setPixel(x, y, aQColor(c).rgb());
        }
    const QRgb blanco = qRgb(255, 255, 255);
    for (auto [dx, dy] : {std::pair{0, 0}, std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
        img.setPixel(40 + dx, 40 + dy, blanco);
    return img;
}

// Button faces: a light figure on dark green, like the panel's other sensor buttons.
QImage cara() {
    QImage img(24, 22, QImage::Format_RGB32);
    img.fill(aQColor(RGB(0, 40, 0)));
    return img;
}

QPen pluma(Color c, int grosor = 1) { return QPen(aQColor(c), grosor, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin); }

QImage dibujarAntena() {
    QImage img = cara();
    QPainter p(&img);
    const Color verde = RGB(0, 230, 0);
    p.setPen(pluma(verde));
    p.setBrush(Qt::NoBrush);
    // A dish on its mast, and the waves it sends.
    p.drawArc(QRect(2, 3, 12, 12), 45 * 16, 180 * 16);
    p.drawLine(8, 9, 8, 19);
    p.drawLine(4, 19, 12, 19);
    p.drawArc(QRect(10, 2, 8, 8), -30 * 16, 120 * 16);
    p.drawArc(QRect(9, 0, 13, 13), -30 * 16, 120 * 16);
    return img;
}

QImage dibujarPrismaticos() {
    QImage img = cara();
    QPainter p(&img);
    const Color claro = RGB(220, 220, 160);
    p.setPen(pluma(claro));
    p.setBrush(aQColor(RGB(90, 90, 60)));
    // Two barrels joined by a bridge.
    p.drawEllipse(QRect(2, 9, 8, 8));
    p.drawEllipse(QRect(14, 9, 8, 8));
    p.drawRect(QRect(4, 4, 4, 6));
    p.drawRect(QRect(16, 4, 4, 6));
    p.drawLine(8, 7, 16, 7);
    return img;
}

QImage dibujarHidrofono() {
    QImage img = cara();
    QPainter p(&img);
    const Color claro = RGB(160, 220, 255);
    p.setPen(pluma(claro));
    p.setBrush(Qt::NoBrush);
    // Headphones: the band and the two cups.
    p.drawArc(QRect(4, 2, 16, 16), 0, 180 * 16);
    p.setBrush(aQColor(claro));
    p.drawRect(QRect(2, 10, 4, 7));
    p.drawRect(QRect(18, 10, 4, 7));
    return img;
}

}  // namespace

const QImage& I_radar() {
    static const QImage img = dibujarRadar();
    return img;
}
const QImage& M_radar() {
    static const QImage img = dibujarAntena();
    return img;
}
const QImage& M_serviola() {
    static const QImage img = dibujarPrismaticos();
    return img;
}
const QImage& M_hidrofon() {
    static const QImage img = dibujarHidrofono();
    return img;
}

}  // namespace recursos::simulador
