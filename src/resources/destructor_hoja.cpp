#include "resources/destructor_hoja.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace recursos {
namespace {

// One warship at sea, its look chosen by the tile number: hull length, superstructure, guns, masts, the colours
// of sky and sea, and the emblem in the corner.
void dibujarBuque(QPainter& p, int n) {
    const int variante = n - 1;
    const double largo = 100 + (variante * 7) % 40;  // hull length
    const double x0 = (160 - largo) / 2;
    const double linea = 50;  // waterline

    QLinearGradient cielo(0, 0, 0, linea);
    cielo.setColorAt(0, QColor::fromHsv((200 + variante * 5) % 360, 90, 230));
    cielo.setColorAt(1, QColor::fromHsv((200 + variante * 5) % 360, 40, 250));
    p.fillRect(QRectF(0, 0, 160, linea), cielo);
    p.fillRect(QRectF(0, linea, 160, Hoja_filas_foto - linea), QColor(20, 50 + (variante % 5) * 10, 110));

    const QColor gris = QColor::fromHsv(210, 20, 90 + (variante % 6) * 15);
    p.setPen(Qt::NoPen);
    p.setBrush(gris);
    p.drawPolygon(QPolygonF({QPointF(x0, linea - 9), QPointF(x0 + largo, linea - 11),
                             QPointF(x0 + largo - 8, linea + 3), QPointF(x0 + 6, linea + 3)}));
    // Superstructure: one to three blocks, a funnel and the masts.
    const int bloques = 1 + variante % 3;
    for (int b = 0; b < bloques; ++b) {
        const double bx = x0 + largo * (0.3 + 0.15 * b);
        p.drawRect(QRectF(bx, linea - 18 + b * 3, largo * 0.13, 10 - b * 3));
    }
    p.setBrush(gris.darker(140));
    p.drawRect(QRectF(x0 + largo * 0.55, linea - 24, 6, 14));
    p.setPen(QPen(gris.darker(160), 1.5));
    p.drawLine(QPointF(x0 + largo * 0.38, linea - 18), QPointF(x0 + largo * 0.38, linea - 34 - variante % 8));
    if (variante % 2 == 0) p.drawLine(QPointF(x0 + largo * 0.7, linea - 12), QPointF(x0 + largo * 0.7, linea - 28));
    // Guns fore and aft.
    p.drawLine(QPointF(x0 + largo * 0.82, linea - 12), QPointF(x0 + largo * 0.95, linea - 15));
    p.drawLine(QPointF(x0 + largo * 0.18, linea - 11), QPointF(x0 + largo * 0.05, linea - 14));
    // A wake.
    p.setPen(QPen(QColor(230, 240, 255), 1));
    p.drawLine(QPointF(x0 + 4, linea + 4), QPointF(x0 - 20, linea + 8));

    // The emblem: a roundel with a star, in the ship's own colours.
    const QPointF centro(14, 13);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor::fromHsv((variante * 47) % 360, 200, 200));
    p.drawEllipse(centro, 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPolygonF estrella;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 6 : 2.5;
        const double a = -M_PI / 2 + i * M_PI / 5;
        estrella << centro + QPointF(r * std::cos(a), r * std::sin(a));
    }
    p.drawPolygon(estrella);
}

QImage dibujarHoja() {
    QImage hoja(Hoja_ancho, Hoja_alto, QImage::Format_RGB32);
    hoja.fill(QColor(Hoja_banda_rgb[0], Hoja_banda_rgb[1], Hoja_banda_rgb[2]));
    QPainter p(&hoja);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int n = 1; n <= 30; ++n) {
        p.save();
        p.translate(160 * ((n - 1) % 5), 120 * ((n - 1) / 5));
        p.setClipRect(0, 0, 160, Hoja_filas_foto);
        dibujarBuque(p, n);
        p.restore();
    }
    return hoja;
}

}  // namespace

const QImage& hoja_buques() {
    static const QImage hoja = dibujarHoja();
    return hoja;
}

}  // namespace recursos
