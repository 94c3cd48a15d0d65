/*
 * Paints the depth-charge pictures: two full-area scenes drawn with QPainter and a small charge
 * icon drawn through the platform's `Lienzo`. Each is built on the first call to its getter and
 * then kept in a function-local static. Both scenes start from `cielo_y_mar`, a gradient sky over
 * a flat sea with staggered light dashes. On that, `bidon` (a drum) and `marinero` (a sailor) are
 * placed in pixel coordinates, and the drawing order decides which shapes cover which.
 */
#include "resources/simulador_danos.h"

#include "platform/lienzo.h"
#include "resources/simulador_pantalla.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace recursos::simulador {

using plataforma::Lienzo;
using plataforma::RGB;

namespace {

// The image is not filled first: for a horizon inside the image, the two fillRects together cover
// every pixel.
QImage cielo_y_mar(int horizonte, const QColor& cielo_alto, const QColor& cielo_bajo, const QColor& mar) {
    QImage i(AnchoPantalla, AltoPantalla, QImage::Format_RGB32);
    QPainter p(&i);
    // The gradient runs from row 0 to the horizon, so the top row takes `cielo_alto` and the sky
    // turns into `cielo_bajo` at the sea line.
    QLinearGradient g(0, 0, 0, horizonte);
    g.setColorAt(0, cielo_alto);
    g.setColorAt(1, cielo_bajo);
    p.fillRect(0, 0, AnchoPantalla, horizonte, g);
    p.fillRect(0, horizonte, AnchoPantalla, AltoPantalla - horizonte, mar);
    p.setPen(QPen(mar.lighter(140), 1));
    // Dash rows are 9 px apart and start at x = (y * 13) % 40, so each row shifts (y 124 starts at
    // 12, y 133 at 9); every dash is 14 px long and repeats every 40 px.
    for (int y = horizonte + 6; y < AltoPantalla; y += 9)
        for (int x = (y * 13) % 40; x < AnchoPantalla; x += 40) p.drawLine(x, y, x + 14, y);
    p.end();
    return i;
}

// A depth charge as a drum: its body, two hoops and its lit rim.
void bidon(QPainter& p, const QPointF& c, double r, double giro) {
    p.save();
    p.translate(c);
    // `giro` is in Qt's clockwise degrees about the drum's centre; 90 lays the drum on its side.
    p.rotate(giro);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(45, 45, 50));
    // Before rotation the body is 2r wide and 2.6r tall; with r = 8 that is a 16 x 20.8 rect
    // centred on the origin.
    p.drawRoundedRect(QRectF(-r, -r * 1.3, 2 * r, 2.6 * r), 2, 2);
    p.setPen(QPen(QColor(145, 72, 0), 2));
    p.drawLine(QPointF(-r, -r * 0.6), QPointF(r, -r * 0.6));
    p.drawLine(QPointF(-r, r * 0.6), QPointF(r, r * 0.6));
    p.restore();
}

// `x` is the figure's centre and `suelo` the row its feet stand on: the legs are 22 px, the body
// rises to suelo - 46, the head is centred at suelo - 52 and the cap reaches suelo - 60.
void marinero(QPainter& p, double x, double suelo) {
    const QColor azul(25, 30, 70), piel(225, 180, 140);
    p.setPen(Qt::NoPen);
    p.setBrush(azul);
    p.drawRect(QRectF(x - 6, suelo - 22, 4, 22));
    p.drawRect(QRectF(x + 2, suelo - 22, 4, 22));
    p.drawRoundedRect(QRectF(x - 8, suelo - 46, 16, 26), 3, 3);
    p.setBrush(piel);
    p.drawEllipse(QPointF(x, suelo - 52), 6, 6);
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(QRectF(x - 7, suelo - 60, 14, 4));
}

QImage lanzador() {
    QImage i = cielo_y_mar(118, QColor(95, 140, 190), QColor(185, 205, 220), QColor(20, 55, 95));
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor gris(95, 100, 105), oscuro(55, 58, 62);
    // The destroyer's after deck, its stern at the right, the wake boiling behind it.
    QPolygonF casco;
    casco << QPointF(0, 150) << QPointF(350, 150) << QPointF(372, 158) << QPointF(352, 196) << QPointF(0, 196);
    p.setPen(Qt::NoPen);
    p.setBrush(gris);
    p.drawPolygon(casco);
    p.setBrush(oscuro);
    p.drawRect(QRectF(0, 146, 352, 5));
    p.setBrush(QColor(230, 238, 245));
    // The wake blobs trail past the stern notch, shrinking from 12 to 5 px across.
    for (int k = 0; k < 8; ++k) p.drawEllipse(QPointF(372 + 7 * k, 192 - 3 * (k % 3)), 12 - k, 5);
    // The stern rail and its stanchions.
    p.setPen(QPen(oscuro, 2));
    p.drawLine(QPointF(40, 128), QPointF(352, 128));
    // Stanchions stand every 26 px from x 40, and the last one lands exactly on 352, the rail's
    // end, so there are 13 of them.
    for (int x = 40; x <= 352; x += 26) p.drawLine(QPointF(x, 128), QPointF(x, 146));
    // The after gun house at the left.
    p.setPen(Qt::NoPen);
    p.setBrush(gris.darker(115));
    p.drawRect(QRectF(8, 96, 70, 50));
    p.drawRect(QRectF(74, 112, 46, 8));
    // The stern rack: rails sloping to the stern with its drums waiting, the last one rolling off.
    p.setPen(QPen(oscuro, 4));
    p.drawLine(QPointF(262, 112), QPointF(350, 140));
    p.drawLine(QPointF(262, 120), QPointF(350, 148));
    // The drums step 20 px right and 6.4 down, close to the rails' slope of 28/88 (about 0.32), so
    // they sit along the rack.
    for (int k = 0; k < 4; ++k) bidon(p, QPointF(272 + 20 * k, 104 + 6.4 * k), 8, 90);
    // The last drum lies past the rails' end at x 350 and is turned 120 degrees, so it looks to be
    // rolling off.
    bidon(p, QPointF(368, 154), 8, 120);
    // The thrower: its barrel pointing up and out over the side, smoke at its mouth, its charge in flight.
    p.setPen(Qt::NoPen);
    p.setBrush(oscuro);
    p.drawRect(QRectF(166, 132, 30, 14));
    p.save();
    // The barrel turns about its base at (181, 134); its rect extends upward from there, so -35
    // degrees leans the mouth up and to the left, towards the smoke.
    p.translate(181, 134);
    p.rotate(-35);
    p.drawRect(QRectF(-6, -34, 12, 36));
    p.restore();
    p.setBrush(QColor(215, 215, 210));
    for (int k = 0; k < 5; ++k) p.drawEllipse(QPointF(160 - 6 * k, 98 - 5 * k), 8 + k, 6 + k);
    p.setPen(QPen(QColor(250, 250, 250), 1, Qt::DotLine));
    QPainterPath arco(QPointF(160, 100));
    arco.quadTo(QPointF(120, 20), QPointF(70, 40));
    // The brush must be cleared here, or the open curve would be filled with the smoke's colour.
    p.setBrush(Qt::NoBrush);
    p.drawPath(arco);
    // The charge sits at the arc's end point, (70, 40), the point the quadTo curve was drawn to.
    bidon(p, QPointF(70, 40), 7, -40);
    // The crew of the thrower.
    marinero(p, 214, 146);
    marinero(p, 236, 146);
    p.end();
    return i;
}

QImage explosiones() {
    QImage i = cielo_y_mar(104, QColor(110, 150, 190), QColor(200, 210, 215), QColor(25, 60, 100));
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The destroyer far off at the left, heading away, its wake running back to the bursts.
    const QColor gris(80, 85, 92);
    QPolygonF casco;
    casco << QPointF(18, 104) << QPointF(146, 104) << QPointF(134, 114) << QPointF(28, 114);
    p.setPen(Qt::NoPen);
    p.setBrush(gris);
    p.drawPolygon(casco);
    p.drawRect(QRectF(60, 92, 26, 12));
    p.drawRect(QRectF(90, 96, 12, 8));
    p.drawRect(QRectF(70, 80, 4, 12));
    p.drawRect(QRectF(108, 86, 6, 10));
    p.setBrush(QColor(220, 230, 238));
    QPolygonF estela;
    // The wake widens from the stern at x 140 to the right edge, where it runs to the bursts.
    estela << QPointF(140, 110) << QPointF(AnchoPantalla, 120) << QPointF(AnchoPantalla, 146) << QPointF(140, 114);
    p.drawPolygon(estela);
    // Three columns of water thrown up by the charges, the nearest the tallest, spray falling round them.
    struct Columna {
        double x, base, alto, ancho;
    };
    // Columns further right sit lower and grow taller and wider (heights 46, 84 and 128), so the
    // nearest burst is the largest.
    for (const Columna& c : {Columna{212, 116, 46, 22}, Columna{292, 124, 84, 34}, Columna{372, 136, 128, 48}}) {
        // The outline goes from the left foot to the apex and back down to the right foot; the
        // control points at ±ancho push the top wider than the base. With x 292, alto 84 and ancho
        // 34, it runs from (275, 124) up to (292, 40) and down to (309, 124).
        QPainterPath path(QPointF(c.x - c.ancho / 2, c.base));
        path.cubicTo(QPointF(c.x - c.ancho * 0.3, c.base - c.alto * 0.6), QPointF(c.x - c.ancho, c.base - c.alto),
                     QPointF(c.x, c.base - c.alto));
        path.cubicTo(QPointF(c.x + c.ancho, c.base - c.alto), QPointF(c.x + c.ancho * 0.3, c.base - c.alto * 0.6),
                     QPointF(c.x + c.ancho / 2, c.base));
        path.closeSubpath();
        p.setBrush(QColor(245, 248, 250));
        p.drawPath(path);
        p.setBrush(QColor(205, 220, 232));
        p.drawEllipse(QPointF(c.x, c.base), c.ancho * 0.9, c.ancho * 0.18);
        p.setBrush(QColor(235, 240, 245));
        for (int k = 0; k < 6; ++k)
            p.drawEllipse(QPointF(c.x + (k - 2.5) * c.ancho * 0.4, c.base - c.alto * (0.55 + 0.07 * (k % 3))), 3, 3);
    }
    p.end();
    return i;
}

QImage carga() {
    // The drum's hoops use the same brown as `bidon`'s hoops, (145, 72, 0), so the small charge
    // matches the drums in the scenes.
    Lienzo l(32, 32, RGB(0, 0, 255));
    l.setFillStyle(plataforma::rellenos::Solido);
    l.BoxF(8, 4, 24, 28, RGB(40, 40, 40));
    l.BoxF(8, 9, 24, 10, RGB(145, 72, 0));
    l.BoxF(8, 22, 24, 23, RGB(145, 72, 0));
    return l.Image();
}

}  // namespace

// Like the other getters, this one builds the scene on the first call only and returns the same
// image afterwards.
const QImage& Imagen_Lcargas() {
    static const QImage i = lanzador();
    return i;
}

const QImage& Imagen_Lcargas2() {
    static const QImage i = explosiones();
    return i;
}

const QImage& Imagen_carga() {
    static const QImage i = carga();
    return i;
}

}  // namespace recursos::simulador
