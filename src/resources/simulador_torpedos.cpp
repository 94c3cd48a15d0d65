/*
 * Paints each picture of the torpedo-room screens on first use and hands out const references to
 * it. Helpers in the anonymous namespace fill a fresh RGB32 image with its background and paint on
 * it with a QPainter. Each exported getter keeps the result in a function-local static, so the
 * drawing runs on the first call and later calls return that same image. Stern pictures are the
 * bow ones mirrored left to right. A target button's two blink phases differ only in the
 * background passed to Silueta.
 */
#include "resources/simulador_torpedos.h"

#include "resources/simulador_pantalla.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <array>

namespace recursos::simulador {

using plataforma::Color;
using plataforma::aQColor;
using plataforma::RGB;

namespace {

using plataforma::colores::Azul;
using plataforma::colores::Cian;
using plataforma::colores::Gris;
using plataforma::colores::Magenta;
using plataforma::Negro;
using plataforma::colores::Rojo;
using plataforma::colores::Verde;

// A torpedo of kind `tipo` on the rooms' green, head to the right; mirrored for the stern.
QImage Torpedo_tipo(int tipo, bool popa) {
    // Kinds 0 and 2 get a cyan body and kinds 1 and 3 a grey one. Kinds 2 and 3 also get a magenta
    // head and nose, so tipo 3 is a grey torpedo with a magenta tip. Any other tipo is drawn all
    // grey.
    QImage i(32, 8, QImage::Format_RGB32);
    i.fill(aQColor(Verde_sala));
    QPainter p(&i);
    const Color cuerpo = (tipo == 0 || tipo == 2) ? Cian : Gris;
    const bool cabeza_guiada = tipo == 2 || tipo == 3;
    p.fillRect(4, 2, 22, 4, aQColor(cuerpo));                            // body
    p.fillRect(26, 2, 3, 4, aQColor(cabeza_guiada ? Magenta : cuerpo));  // head
    p.fillRect(29, 3, 2, 2, aQColor(cabeza_guiada ? Magenta : cuerpo));  // nose
    p.fillRect(1, 1, 3, 6, aQColor(Negro));                              // tail fins
    p.fillRect(4, 3, 1, 2, aQColor(Negro));                              // propeller
    p.end();
    // The flip is horizontal only, so stern torpedoes point left with their fins at x 28..30.
    return popa ? i.mirrored(true, false) : i;
}

// A warship seen from the side in blue, bigger and more armed by class, on the button's colour.
QImage Silueta(int clase, Color fondo) {
    QImage i(60, 21, QImage::Format_RGB32);
    i.fill(aQColor(fondo));
    QPainter p(&i);
    p.setPen(Qt::NoPen);
    p.setBrush(aQColor(Azul));
    // Class 1 is 44 pixels long, class 2 is 50 and any other class 56. x0 centres the hull in the
    // 60-pixel width, giving 8, 5 and 2.
    const int largo = clase == 1 ? 44 : clase == 2 ? 50 : 56;
    const int x0 = (60 - largo) / 2;
    // Hull: a sheer bow on the right, a rounded stern on the left.
    p.drawPolygon(QPolygon({QPoint(x0, 13), QPoint(x0 + largo, 11), QPoint(x0 + largo - 4, 17), QPoint(x0 + 3, 17)}));
    // Superstructure, funnels and turrets.
    const int centro = x0 + largo / 2;
    p.drawRect(centro - 6, 8, 12, 5);
    p.drawRect(centro - 2, 4, 4, 4);   // bridge and mast
    p.drawRect(centro - 10, 6, 3, 3);  // funnel
    const int torres = clase;          // 1, 2 or 3 turrets
    // Each pass adds a block stepping 6 pixels aft from x0 + largo - 12, and every pass after the
    // first adds one more stepping forward from x0 + 6. Class 2 (x0 5, largo 50) gets blocks at x
    // 43, 37 and 11; class 3 gets five.
    for (int k = 0; k < torres; ++k) {
        p.drawRect(x0 + largo - 12 - 6 * k, 10, 4, 3);
        if (k > 0) p.drawRect(x0 + 6 + 6 * (k - 1), 10, 4, 3);
    }
    p.end();
    return i;
}

// A torpedo icon on the sea, pointing right.
QImage Icono_torpedo(bool popa) {
    QImage i(32, 32, QImage::Format_RGB32);
    // The sea is the side view's water colour RGB(0, 0, 153). The icon is built pointing right:
    // tail at x 2..4, cone tip at x 30, and wake bubbles in the two leftmost columns.
    i.fill(aQColor(RGB(0, 0, 153)));
    QPainter p(&i);
    p.setPen(Qt::NoPen);
    p.setBrush(aQColor(RGB(192, 192, 192)));
    p.drawRect(5, 13, 20, 6);
    p.drawPolygon(QPolygon({QPoint(25, 13), QPoint(30, 16), QPoint(25, 19)}));
    p.setBrush(aQColor(Negro));
    p.drawRect(2, 11, 3, 10);
    // Bubbles of the wake.
    p.setBrush(aQColor(RGB(255, 255, 255)));
    p.drawRect(0, 15, 1, 1);
    p.drawRect(1, 8, 1, 1);
    p.drawRect(1, 24, 1, 1);
    p.end();
    return popa ? i.mirrored(true, false) : i;
}

// A crewman seen from the front: head, body and arms either down or raised.
void Tripulante(QPainter& p, int x, int y, bool brazos_arriba) {
    // Leaves the painter with no pen and the jersey brush. The figure spans rows y..y+58 with arms
    // down; raised arms start at y - 6, above the head.
    p.setPen(Qt::NoPen);
    p.setBrush(aQColor(RGB(230, 190, 150)));
    p.drawEllipse(x - 6, y, 12, 12);
    p.setBrush(aQColor(RGB(30, 40, 90)));
    p.drawRect(x - 8, y + 13, 16, 26);
    if (brazos_arriba) {
        p.drawRect(x - 13, y - 6, 4, 22);
        p.drawRect(x + 9, y - 6, 4, 22);
    } else {
        p.drawRect(x - 12, y + 14, 4, 20);
        p.drawRect(x + 8, y + 14, 4, 20);
    }
    p.drawRect(x - 7, y + 39, 6, 20);
    p.drawRect(x + 1, y + 39, 6, 20);
}

QImage Escena_calcula() {
    // Layers go back to front, with the floor band last over rows 170..223. The two crewmen at y
    // 110 end their legs on row 168, just above it.
    QImage i(AnchoPantalla, AltoPantalla, QImage::Format_RGB32);
    i.fill(aQColor(RGB(60, 60, 60)));
    QPainter p(&i);
    // Pipes on the ceiling and the attack computer's cabinet with its dials.
    p.fillRect(0, 10, AnchoPantalla, 6, aQColor(RGB(120, 110, 90)));
    p.fillRect(0, 24, AnchoPantalla, 4, aQColor(RGB(120, 110, 90)));
    p.fillRect(120, 60, 190, 110, aQColor(RGB(90, 100, 90)));
    // Five dials sit 35 pixels apart from x 135. Each needle runs from the dial's centre (147 +
    // 35k, 87) up and to the right.
    for (int k = 0; k < 5; ++k) {
        p.setPen(aQColor(Negro));
        p.setBrush(aQColor(RGB(230, 230, 200)));
        p.drawEllipse(135 + 35 * k, 75, 24, 24);
        p.drawLine(147 + 35 * k, 87, 147 + 35 * k + 8, 80);
    }
    p.fillRect(135, 115, 160, 8, aQColor(RGB(200, 160, 0)));
    p.fillRect(135, 130, 40, 25, aQColor(Rojo));
    p.fillRect(185, 130, 40, 25, aQColor(Verde));
    Tripulante(p, 70, 110, false);
    Tripulante(p, 360, 110, false);
    p.fillRect(0, 170, AnchoPantalla, 54, aQColor(RGB(40, 40, 40)));
    p.end();
    return i;
}

QImage Escena_acierto() {
    // The red ellipse lies inside the yellow one and is painted after it, so it stays on top. The
    // floor band covers the last 24 rows from row 200.
    QImage i(AnchoPantalla, AltoPantalla, QImage::Format_RGB32);
    i.fill(aQColor(RGB(60, 60, 60)));
    QPainter p(&i);
    p.fillRect(0, 10, AnchoPantalla, 6, aQColor(RGB(120, 110, 90)));
    // The periscope column and its eyepiece.
    p.fillRect(200, 0, 22, 150, aQColor(RGB(150, 150, 150)));
    p.fillRect(186, 100, 50, 16, aQColor(RGB(110, 110, 110)));
    // A burst of yellow and red: the ship hit, as seen through the eyepiece.
    p.setPen(Qt::NoPen);
    p.setBrush(aQColor(RGB(255, 255, 0)));
    p.drawEllipse(330, 30, 60, 40);
    p.setBrush(aQColor(Rojo));
    p.drawEllipse(345, 38, 30, 24);
    Tripulante(p, 170, 140, false);  // the captain at the eyepiece
    Tripulante(p, 80, 120, true);
    Tripulante(p, 130, 125, true);
    Tripulante(p, 290, 120, true);
    Tripulante(p, 340, 125, true);
    p.fillRect(0, 200, AnchoPantalla, 24, aQColor(RGB(40, 40, 40)));
    p.end();
    return i;
}

QImage Cara_flecha(int sentido) {
    // Any positive sentido draws the right-pointing triangle, and zero or negative the left one.
    // Both sit on the same grey as ColorFueraRadar.
    QImage i(25, 25, QImage::Format_RGB32);
    i.fill(aQColor(RGB(212, 208, 200)));
    QPainter p(&i);
    p.setPen(Qt::NoPen);
    p.setBrush(aQColor(Negro));
    if (sentido > 0)
        p.drawPolygon(QPolygon({QPoint(6, 5), QPoint(19, 12), QPoint(6, 19)}));
    else
        p.drawPolygon(QPolygon({QPoint(18, 5), QPoint(5, 12), QPoint(18, 19)}));
    p.end();
    return i;
}

QImage Cara_rumbo() {
    QImage i(25, 25, QImage::Format_RGB32);
    i.fill(aQColor(RGB(212, 208, 200)));
    QPainter p(&i);
    p.setPen(aQColor(Negro));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(3, 3, 18, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(aQColor(Rojo));
    p.drawPolygon(QPolygon({QPoint(12, 4), QPoint(16, 13), QPoint(8, 13)}));
    p.setBrush(aQColor(Negro));
    p.drawRect(11, 13, 2, 7);
    p.end();
    return i;
}

}  // namespace

const QImage& Imagen_TipoPr(int tipo) {
    static const std::array<QImage, 4> imagenes{Torpedo_tipo(0, false), Torpedo_tipo(1, false), Torpedo_tipo(2, false),
                                                Torpedo_tipo(3, false)};
    // All four kinds are drawn on the first call. clamp maps -1 to kind 0 and 7 to kind 3.
    return imagenes[static_cast<size_t>(std::clamp(tipo, 0, 3))];
}

const QImage& Imagen_TipoPo(int tipo) {
    static const std::array<QImage, 4> imagenes{Torpedo_tipo(0, true), Torpedo_tipo(1, true), Torpedo_tipo(2, true),
                                                Torpedo_tipo(3, true)};
    return imagenes[static_cast<size_t>(std::clamp(tipo, 0, 3))];
}

// M_dest, M_cruce and M_acor use classes 1, 2 and 3. Each green picture and its red partner come
// from the same class, so only the background differs.
const QImage& M_dest() {
    static const QImage i = Silueta(1, Verde);
    return i;
}

const QImage& M_dest2() {
    static const QImage i = Silueta(1, Rojo);
    return i;
}

const QImage& M_cruce() {
    static const QImage i = Silueta(2, Verde);
    return i;
}

const QImage& M_cruce2() {
    static const QImage i = Silueta(2, Rojo);
    return i;
}

const QImage& M_acor() {
    static const QImage i = Silueta(3, Verde);
    return i;
}

const QImage& M_acor2() {
    static const QImage i = Silueta(3, Rojo);
    return i;
}

const QImage& Imagen_torpr() {
    static const QImage i = Icono_torpedo(false);
    return i;
}

const QImage& Imagen_torpo() {
    static const QImage i = Icono_torpedo(true);
    return i;
}

const QImage& Imagen_Calcula() {
    static const QImage i = Escena_calcula();
    return i;
}

const QImage& Imagen_Acierto() {
    static const QImage i = Escena_acierto();
    return i;
}

const QImage& Cara_dch() {
    static const QImage i = Cara_flecha(1);
    return i;
}

const QImage& Cara_izq() {
    static const QImage i = Cara_flecha(-1);
    return i;
}

const QImage& Cara_seguimientos() {
    static const QImage i = Cara_rumbo();
    return i;
}

}  // namespace recursos::simulador
