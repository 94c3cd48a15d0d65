/*
 * Paints the boat pictures for the support area with QPainter, each built on the first call to its
 * getter and then kept in a function-local static, so later calls return the same image by
 * reference. The seascapes start from `nueva`, which fills the sky and paints the sea below a
 * horizon row. `casco` and `espuma` then add the hull and the foam in the image's pixel
 * coordinates, and the later shapes cover the earlier ones. The engine room paints its own
 * background, since it has no horizon.
 */
#include "resources/simulador_barco.h"

#include "resources/simulador_pantalla.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace recursos::simulador {

namespace {

// `horizonte` is the first row of sea: with 120, rows 0 to 119 stay sky and the sea runs from row
// 120 to the bottom.
QImage nueva(const QColor& cielo, const QColor& mar, int horizonte) {
    QImage i(AnchoPantalla, AltoPantalla, QImage::Format_RGB32);
    i.fill(cielo);
    QPainter p(&i);
    p.fillRect(0, horizonte, AnchoPantalla, AltoPantalla - horizonte, mar);
    // Ends painting explicitly, so the painter is finished with the image before it is returned.
    p.end();
    return i;
}

// The hull seen from the side, its bow at (x + largo, y), tilted by `inclinacion` degrees (bow up positive).
void casco(QPainter& p, double x, double y, double largo, double inclinacion) {
    // Saving and restoring the painter's state keeps the translation, the rotation, the pen and
    // the brush from leaking into the caller's later drawing.
    p.save();
    p.translate(x, y);
    // Qt turns clockwise on a y-down image, so the sign is flipped: a positive `inclinacion`
    // swings the bow end (x = largo) upwards.
    p.rotate(-inclinacion);
    const QColor gris(70, 75, 80);
    p.setPen(Qt::NoPen);
    p.setBrush(gris);
    QPolygonF cuerpo;
    // In local coordinates the origin is the stern tip, the deck is at y = -12, the keel is at 8
    // and the bow point is at (largo, -4); with largo 230 the deck runs from x 23 to about 212.
    cuerpo << QPointF(0, 0) << QPointF(largo * 0.1, -12) << QPointF(largo * 0.92, -12) << QPointF(largo, -4)
           << QPointF(largo * 0.9, 8) << QPointF(largo * 0.08, 8);
    p.drawPolygon(cuerpo);
    // It spans 42% to 56% of the length and ends at y = -12, so it sits on the deck line; with
    // largo 230 it is about 32 px wide.
    p.drawRect(QRectF(largo * 0.42, -30, largo * 0.14, 18));  // the tower
    p.setPen(QPen(gris.darker(130), 2));
    p.drawLine(QPointF(largo * 0.5, -30), QPointF(largo * 0.5, -46));  // the mast
    p.restore();
}

void espuma(QPainter& p, double x, double y, double ancho) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 240, 250));
    // The nine blobs are spaced ancho/8 apart, so the first is centred at x and the last at x +
    // ancho; `k % 3` staggers them 0, 2 or 4 px down.
    for (int k = 0; k < 9; ++k) p.drawEllipse(QPointF(x + ancho * k / 8.0, y + (k % 3) * 2), 9 - k % 4, 4 + k % 3);
}

QImage emerge() {
    QImage i = nueva(QColor(150, 200, 240), QColor(0, 60, 140), 120);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The stern sits below the horizon, while 12 degrees lifts the bow point to about (315, 92),
    // above the sea line at 120.
    casco(p, 90, 140, 230, 12);
    espuma(p, 80, 128, 260);
    p.end();
    return i;
}

QImage tiger1() {
    QImage i = nueva(QColor(120, 170, 220), QColor(0, 50, 120), 110);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    casco(p, 60, 125, 300, 0);
    espuma(p, 40, 130, 340);
    p.end();
    return i;
}

QImage sumerge() {
    QImage i = nueva(QColor(140, 190, 230), QColor(0, 55, 130), 120);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    // At -10 degrees the bow dips to about (337, 160), well below row 126.
    casco(p, 110, 120, 230, -10);
    // This repaints the sea in the same colour `nueva` used and must come after `casco`: it hides
    // the lower part of the hull, so the bow looks already under.
    p.fillRect(0, 126, AnchoPantalla, AltoPantalla - 126, QColor(0, 55, 130));  // the bow already under
    espuma(p, 120, 118, 200);
    p.end();
    return i;
}

QImage cambia() {
    QImage i(AnchoPantalla, AltoPantalla, QImage::Format_RGB32);
    i.fill(QColor(60, 60, 55));
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Two engine blocks, the switch panel between them.
    p.setBrush(QColor(110, 115, 100));
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.drawRect(30, 90, 140, 90);
    p.drawRect(253, 90, 140, 90);
    p.setBrush(QColor(180, 170, 120));
    p.drawRect(186, 60, 52, 110);
    p.setPen(QPen(QColor(200, 0, 0), 5));
    p.drawLine(212, 140, 228, 80);  // the lever
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 220, 0));
    p.drawEllipse(QPointF(200, 75), 6, 6);
    p.setBrush(QColor(255, 220, 0));
    p.drawEllipse(QPointF(224, 75), 6, 6);
    p.end();
    return i;
}

QImage socorro() {
    QImage i = nueva(QColor(90, 130, 190), QColor(0, 40, 110), 70);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Waves.
    p.setPen(QPen(QColor(60, 110, 180), 2));
    // The wave rows are 18 px apart, and `(y / 18) % 2` shifts every other row by 20 px (y 85
    // starts at 0, y 103 at 20); the arc angles are in sixteenths of a degree, so 180 * 16 is a
    // half-ellipse.
    for (int y = 85; y < AltoPantalla; y += 18)
        for (int x = (y / 18) % 2 * 20; x < AnchoPantalla; x += 40) p.drawArc(x, y, 30, 10, 0, 180 * 16);
    // The life ring, the survivor's head and arm.
    const QPointF c(211, 140);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 200, 240));
    p.drawEllipse(c, 46, 18);
    p.setBrush(QColor(0, 40, 110));
    // The inner ellipse uses the sea colour given to `nueva`, so the ring shows a hole of water.
    p.drawEllipse(c, 26, 9);
    p.setBrush(QColor(200, 220, 250));
    p.drawEllipse(QPointF(211, 116), 13, 15);
    p.setPen(QPen(QColor(200, 220, 250), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(222, 126), QPointF(250, 86));
    p.end();
    return i;
}

}  // namespace

// Each getter draws its picture on the first call only; C++ makes that static initialisation
// thread-safe, and the reference stays valid for the rest of the program.
const QImage& Imagen_Emerge() {
    static const QImage i = emerge();
    return i;
}
const QImage& Imagen_Tiger1() {
    static const QImage i = tiger1();
    return i;
}
const QImage& Imagen_Sumerge() {
    static const QImage i = sumerge();
    return i;
}
const QImage& Imagen_Cambia() {
    static const QImage i = cambia();
    return i;
}
const QImage& Imagen_Socorro() {
    static const QImage i = socorro();
    return i;
}

}  // namespace recursos::simulador
