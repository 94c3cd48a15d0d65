/*
 * Draws the simulator window's button faces once and keeps them in function-local statics. The
 * thirteen screen icons are all built together into one array on the first call to
 * `icono_pantalla`. Each blinking face is a separate static, and both phases of a button come from
 * one drawing function that takes a bool. Drawing goes through the `trazos` helpers `lienzo`,
 * `caja`, `disco` and `trazo`, with plain QPainter calls for rings, arcs and polygons, and
 * `aQColor` turns the platform `Color` into a QColor.
 */
#include "resources/simulador_botones.h"

#include "resources/trazos.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <array>

namespace recursos::simulador {

using plataforma::aQColor;
using plataforma::Color;
using plataforma::RGB;

namespace {

using namespace recursos::trazos;

// The screen buttons' icons.
QImage dibujarIcono(int k) {
    const Color gris = RGB(192, 192, 192), negro = RGB(0, 0, 0), mar = RGB(0, 80, 200), verde = RGB(0, 200, 0);
    QImage img = lienzo(32, 32, gris);
    QPainter p(&img);
    // Any index without a case falls to `default`; `icono_pantalla` clamps its index to 0..12, so
    // only 12 (the logbook) reaches it.
    switch (k) {
    case 0:  // map: sea, an island, the boat's dot
        caja(p, 3, 3, 28, 28, mar);
        disco(p, 12, 14, 6, RGB(200, 170, 90));
        disco(p, 22, 22, 2, RGB(255, 0, 0));
        break;
    case 1:  // sonar: a scope with rings and a sweep
        disco(p, 16, 16, 13, negro);
        // With no brush the two rings are drawn as green outlines over the black disc, so they do
        // not cover it.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(aQColor(verde), 1));
        p.drawEllipse(QPoint(16, 16), 9, 9);
        p.drawEllipse(QPoint(16, 16), 4, 4);
        trazo(p, 16, 16, 26, 8, verde);
        break;
    case 2:  // periscope over the waves
        caja(p, 14, 6, 17, 24, RGB(60, 60, 60));
        caja(p, 14, 4, 23, 8, RGB(60, 60, 60));
        caja(p, 2, 22, 29, 28, mar);
        break;
    case 3:  // battery
        caja(p, 6, 9, 25, 27, RGB(40, 40, 40));
        caja(p, 9, 5, 12, 8, negro);
        caja(p, 19, 5, 22, 8, negro);
        caja(p, 9, 15, 22, 21, verde);
        break;
    case 4: {  // alarm: a red triangle with its mark
        p.setPen(Qt::NoPen);
        p.setBrush(aQColor(RGB(255, 0, 0)));
        p.drawPolygon(QPolygon({QPoint(16, 3), QPoint(29, 27), QPoint(3, 27)}));
        // The exclamation mark is a bar and a separate dot below it, both in yellow.
        caja(p, 15, 11, 17, 20, RGB(255, 255, 0));
        caja(p, 15, 23, 17, 24, RGB(255, 255, 0));
        break;
    }
    case 5:  // water in the hull
        caja(p, 3, 8, 28, 25, RGB(80, 80, 80));
        caja(p, 5, 17, 26, 23, mar);
        break;
    case 6:  // track: a dotted course
        // Seven dots step 4 px right and 3 px up, and each odd one drops 2 px, so the course
        // zigzags: i = 0 starts at (3, 25), i = 1 at (7, 24), i = 2 at (11, 19).
        for (int i = 0; i < 7; ++i)
            caja(p, 3 + 4 * i, 25 - 3 * i + (i % 2) * 2, 4 + 4 * i, 26 - 3 * i + (i % 2) * 2, negro);
        disco(p, 28, 6, 2, RGB(255, 0, 0));
        break;
    case 7:  // depth history: a chart going down
        trazo(p, 4, 3, 4, 28, negro);
        trazo(p, 4, 28, 29, 28, negro);
        // The y axis grows downward, so these three segments, drawn 2 px wide, make the line fall
        // as it goes right.
        trazo(p, 5, 6, 14, 12, mar, 2);
        trazo(p, 14, 12, 20, 22, mar, 2);
        trazo(p, 20, 22, 28, 24, mar, 2);
        break;
    case 8:  // radio: a mast sending waves
        trazo(p, 16, 10, 16, 28, negro, 2);
        trazo(p, 10, 28, 22, 28, negro, 2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(aQColor(RGB(200, 0, 0)), 1));
        // The arc angles are in sixteenths of a degree: 30 to 150 degrees for the inner wave and
        // 40 to 140 for the outer, both above the mast top.
        p.drawArc(QRect(9, 3, 14, 14), 30 * 16, 120 * 16);
        p.drawArc(QRect(5, 0, 22, 20), 40 * 16, 100 * 16);
        break;
    case 9: {  // sunk ships: a ship going down by the bow
        caja(p, 2, 22, 29, 29, mar);
        p.setPen(Qt::NoPen);
        p.setBrush(aQColor(RGB(80, 80, 90)));
        p.drawPolygon(QPolygon({QPoint(6, 8), QPoint(26, 20), QPoint(22, 25), QPoint(3, 13)}));
        break;
    }
    case 10:  // statistics: bars
        caja(p, 5, 18, 9, 28, RGB(255, 0, 0));
        caja(p, 12, 10, 16, 28, verde);
        caja(p, 19, 14, 23, 28, mar);
        trazo(p, 3, 29, 28, 29, negro);
        break;
    case 11:  // torpedo
        caja(p, 4, 14, 24, 18, RGB(70, 70, 70));
        disco(p, 24, 16, 2, RGB(70, 70, 70));
        caja(p, 2, 12, 4, 20, RGB(70, 70, 70));
        caja(p, 22, 15, 23, 17, RGB(255, 200, 0));
        break;
    default:  // logbook: an open book with lines
        caja(p, 4, 6, 15, 26, RGB(250, 245, 225));
        caja(p, 17, 6, 28, 26, RGB(250, 245, 225));
        caja(p, 15, 6, 16, 26, RGB(120, 60, 20));
        // The lines fall at y 10, 14, 18 and 22 on both pages, either side of the brown spine.
        for (int y = 10; y < 25; y += 4) {
            trazo(p, 6, y, 13, y, negro);
            trazo(p, 19, y, 26, y, negro);
        }
        break;
    }
    return img;
}

// Button faces: `encendida` is the phase that catches the eye.
QImage dibujarRetardo(bool encendida) {
    // The background is yellow when `encendida` is set and grey when not; the clock face and its
    // hands are the same in both.
    QImage img = lienzo(25, 25, encendida ? RGB(255, 255, 0) : RGB(192, 192, 192));
    QPainter p(&img);
    disco(p, 12, 12, 9, RGB(255, 255, 255));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(aQColor(RGB(0, 0, 0)), 1));
    p.drawEllipse(QPoint(12, 12), 9, 9);
    trazo(p, 12, 12, 12, 5, RGB(0, 0, 0));
    trazo(p, 12, 12, 17, 12, RGB(0, 0, 0));
    return img;
}

QImage dibujarDisparo(bool encendida) {
    // The colours invert with the flag: true gives a dark torpedo on grey, and false gives a
    // yellow torpedo on red.
    QImage img = lienzo(25, 25, encendida ? RGB(192, 192, 192) : RGB(255, 0, 0));
    QPainter p(&img);
    const Color cuerpo = encendida ? RGB(60, 60, 60) : RGB(255, 255, 0);
    caja(p, 4, 10, 18, 14, cuerpo);
    disco(p, 18, 12, 2, cuerpo);
    caja(p, 2, 8, 4, 16, cuerpo);
    return img;
}

QImage dibujarSonar(bool encendida) {
    QImage img = lienzo(25, 25, RGB(0, 0, 0));
    QPainter p(&img);
    // The rings are bright green when lit and dim green otherwise; only the lit phase gets the
    // pale centre dot.
    const Color anillo = encendida ? RGB(0, 200, 0) : RGB(0, 90, 0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(aQColor(anillo), 1));
    for (int r : {3, 7, 11}) p.drawEllipse(QPoint(12, 12), r, r);
    if (encendida) disco(p, 12, 12, 2, RGB(180, 255, 180));
    return img;
}

}  // namespace

const QImage& icono_pantalla(int indice) {
    // The lambda runs once, on the first call, and fills all 13 slots before the array is stored.
    static const std::array<QImage, 13> iconos = [] {
        std::array<QImage, 13> a;
        for (int k = 0; k < 13; ++k) a[k] = dibujarIcono(k);
        return a;
    }();
    // Clamping maps any out-of-range index to an end icon (-3 gives the map, 20 the logbook), so
    // `at` never throws.
    return iconos.at(static_cast<size_t>(std::clamp(indice, 0, 12)));
}

// M_retardo is the grey phase and M_retardo2 the yellow one.
const QImage& M_retardo() {
    static const QImage img = dibujarRetardo(false);
    return img;
}
const QImage& M_retardo2() {
    static const QImage img = dibujarRetardo(true);
    return img;
}
// M_disparo passes true, so it is the grey face; M_disparo2 is the red one.
const QImage& M_disparo() {
    static const QImage img = dibujarDisparo(true);
    return img;
}
const QImage& M_disparo2() {
    static const QImage img = dibujarDisparo(false);
    return img;
}
// M_sonar is the bright phase and M_sonar2 the dim one.
const QImage& M_sonar() {
    static const QImage img = dibujarSonar(true);
    return img;
}
const QImage& M_sonar2() {
    static const QImage img = dibujarSonar(false);
    return img;
}

}  // namespace recursos::simulador
