#include "resources/sello_base.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace recursos {
namespace {

// One digit in seven bars, so that the face value needs no installed font.
void digito(QPainter& p, int d, int x, int y, int ancho, int alto, int grueso) {
    static const unsigned char segmentos[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const unsigned char s = segmentos[d];
    const int medio = y + alto / 2 - grueso / 2;
    if (s & 0x01) p.drawRect(x, y, ancho, grueso);                                 // top
    if (s & 0x02) p.drawRect(x + ancho - grueso, y, grueso, alto / 2);             // upper right
    if (s & 0x04) p.drawRect(x + ancho - grueso, y + alto / 2, grueso, alto / 2);  // lower right
    if (s & 0x08) p.drawRect(x, y + alto - grueso, ancho, grueso);                 // bottom
    if (s & 0x10) p.drawRect(x, y + alto / 2, grueso, alto / 2);                   // lower left
    if (s & 0x20) p.drawRect(x, y, grueso, alto / 2);                              // upper left
    if (s & 0x40) p.drawRect(x, medio, ancho, grueso);                             // middle
}

QImage dibujarSello() {
    QImage img(112, 160, QImage::Format_RGB32);
    // A cream paper margin, so that the perforation's notches show on it.
    img.fill(qRgb(246, 240, 222));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);

    const QRectF cuadro(6, 6, 100, 148);
    p.setClipRect(cuadro);

    // Sky, darker at the top.
    QLinearGradient cielo(0, 6, 0, 100);
    cielo.setColorAt(0.0, QColor(40, 110, 190));
    cielo.setColorAt(1.0, QColor(190, 220, 240));
    p.fillRect(cuadro, cielo);

    // Sun.
    p.setBrush(QColor(250, 200, 60));
    p.drawEllipse(QPointF(30, 52), 12, 12);

    // Far and near hills.
    p.setBrush(QColor(90, 130, 90));
    p.drawPolygon(QPolygonF({QPointF(6, 100), QPointF(30, 76), QPointF(52, 92), QPointF(76, 70), QPointF(106, 94),
                             QPointF(106, 110), QPointF(6, 110)}));
    p.setBrush(QColor(50, 110, 50));
    p.drawPolygon(QPolygonF(
        {QPointF(6, 112), QPointF(40, 96), QPointF(70, 108), QPointF(106, 100), QPointF(106, 120), QPointF(6, 120)}));

    // Sea with a few wave crests.
    QLinearGradient mar(0, 112, 0, 154);
    mar.setColorAt(0.0, QColor(30, 90, 150));
    mar.setColorAt(1.0, QColor(10, 40, 90));
    p.fillRect(QRectF(6, 114, 100, 40), mar);
    p.setBrush(QColor(220, 235, 250));
    for (int fila = 0; fila < 4; ++fila)
        for (int k = 0; k < 5; ++k) p.drawRect(QRectF(10 + k * 20 + (fila % 2) * 10, 120 + fila * 9, 8, 1.5));

    // Lighthouse on its rock, in red and white bands.
    p.setBrush(QColor(70, 60, 50));
    p.drawPolygon(QPolygonF({QPointF(64, 122), QPointF(72, 110), QPointF(96, 110), QPointF(104, 122)}));
    const QPolygonF torre({QPointF(78, 110), QPointF(81, 62), QPointF(87, 62), QPointF(90, 110)});
    p.setBrush(QColor(245, 245, 245));
    p.drawPolygon(torre);
    p.save();
    QPainterPath recorte;
    recorte.addPolygon(torre);
    p.setClipPath(recorte, Qt::IntersectClip);
    p.setBrush(QColor(200, 30, 30));
    for (int banda = 0; banda < 3; ++banda) p.drawRect(QRectF(70, 70 + banda * 14, 30, 7));
    p.restore();
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(79, 54, 10, 8));
    p.setBrush(QColor(255, 240, 120));
    p.drawRect(QRectF(81, 56, 6, 5));
    p.setBrush(QColor(200, 30, 30));
    p.drawPolygon(QPolygonF({QPointF(77, 54), QPointF(84, 46), QPointF(91, 54)}));

    // Face value in the top right corner, on a pale plate.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(QColor(250, 245, 225));
    p.drawRect(72, 10, 30, 22);
    p.setBrush(QColor(20, 40, 110));
    digito(p, 2, 75, 13, 11, 16, 3);
    digito(p, 0, 88, 13, 11, 16, 3);

    p.end();
    return img;
}

}  // namespace

const QImage& sello_base() {
    static const QImage imagen = dibujarSello();
    return imagen;
}

}  // namespace recursos
