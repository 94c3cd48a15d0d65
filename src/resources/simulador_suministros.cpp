#include "resources/simulador_suministros.h"

#include "resources/simulador_pantalla.h"
#include "resources/trazos.h"

#include "platform/color.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace recursos::simulador {

using plataforma::aQColor;
using plataforma::Color;
using plataforma::RGB;

namespace {

using namespace recursos::trazos;

void poligono(QPainter& p, const QPolygon& puntos, Color c) {
    p.setPen(Qt::NoPen);
    p.setBrush(aQColor(c));
    p.drawPolygon(puntos);
}

// A grey-green tone of the photographs: v (0..255) dark to pale.
Color tono(int v) {
    v = std::clamp(v, 0, 255);
    return RGB(20 + v * 80 / 100, 25 + v * 82 / 100, 20 + v * 72 / 100);
}

// A sailor seen from the side at deck level: feet at (x, y), arms reaching forward by `brazo` pixels.
void marinero(QPainter& p, int x, int y, int brazo, Color ropa) {
    const Color piel = RGB(220, 180, 140), gorra = RGB(25, 25, 45);
    caja(p, x - 4, y - 18, x - 1, y, ropa);
    caja(p, x + 1, y - 18, x + 4, y, ropa);
    caja(p, x - 6, y - 38, x + 6, y - 18, ropa);
    trazo(p, x, y - 34, x + brazo, y - 28, ropa, 3);
    disco(p, x, y - 44, 6, piel);
    caja(p, x - 6, y - 51, x + 6, y - 48, gorra);
}

// A submarine's hull in profile, bow towards `derecha`, waterline at `agua`, with its sail centred on `vela`.
void casco(QPainter& p, int x1, int x2, int agua, bool derecha, int vela, Color c) {
    const int proa = derecha ? x2 : x1, popa = derecha ? x1 : x2, s = derecha ? 1 : -1;
    poligono(p,
             QPolygon({QPoint(popa, agua - 6), QPoint(proa - s * 20, agua - 12), QPoint(proa, agua - 4),
                       QPoint(proa - s * 8, agua + 6), QPoint(popa + s * 10, agua + 6)}),
             c);
    caja(p, vela - 20, agua - 38, vela + 16, agua - 10, c);
    caja(p, vela - 16, agua - 42, vela + 10, agua - 38, c);
    caja(p, vela - 2, agua - 64, vela, agua - 42, c);
    caja(p, vela + 6, agua - 54, vela + 7, agua - 42, c);
}

QImage dibujarAbastece() {
    QImage img = lienzo(AnchoPantalla, AltoPantalla, tono(180));
    QPainter p(&img);
    // An overcast sky and a grey sea with short swells.
    for (int y = 0; y < 120; ++y) caja(p, 0, y, AnchoPantalla - 1, y, tono(200 - y / 3));
    for (int y = 120; y < AltoPantalla; ++y) caja(p, 0, y, AnchoPantalla - 1, y, tono(110 - (y - 120) / 2));
    for (int y = 130; y < AltoPantalla; y += 11)
        for (int x = (y * 13) % 40; x < AnchoPantalla; x += 40) trazo(p, x, y, x + 14, y - 2, tono(150));
    // The supply submarine behind, the boat in front, side by side.
    casco(p, 40, 300, 132, false, 90, tono(35));
    casco(p, 120, 400, 168, true, 360, tono(15));
    // A plank between the two decks, a crate going over it and the crews handing over the load.
    trazo(p, 190, 126, 226, 158, tono(140), 3);
    caja(p, 202, 124, 216, 136, RGB(150, 110, 60));
    trazo(p, 202, 130, 216, 130, RGB(90, 60, 30));
    marinero(p, 176, 126, 14, tono(70));
    marinero(p, 150, 126, 12, tono(70));
    marinero(p, 240, 162, -14, RGB(40, 50, 90));
    marinero(p, 268, 162, -12, RGB(40, 50, 90));
    // Crates and drums already on the boat's deck.
    caja(p, 286, 150, 302, 162, RGB(150, 110, 60));
    caja(p, 304, 152, 318, 162, RGB(150, 110, 60));
    for (int x : {140, 152}) caja(p, x, 150, x + 9, 162, RGB(60, 80, 60));
    // A fuel hose from the tender's deck down to the boat's.
    trazo(p, 120, 124, 150, 150, RGB(20, 20, 20), 2);
    trazo(p, 150, 150, 172, 160, RGB(20, 20, 20), 2);
    return img;
}

QImage dibujarTorp() {
    QImage img = lienzo(AnchoPantalla, AltoPantalla, tono(60));
    QPainter p(&img);
    // The torpedo room: curved hull plates, pipes along the ceiling, a lamp.
    for (int y = 0; y < 30; y += 8) caja(p, 0, y, AnchoPantalla - 1, y + 3, tono(85));
    caja(p, 0, 190, AnchoPantalla - 1, AltoPantalla - 1, tono(40));
    for (int x = 0; x < AnchoPantalla; x += 36) trazo(p, x, 190, x + 18, AltoPantalla - 1, tono(55));
    disco(p, 60, 40, 9, RGB(240, 230, 170));
    // The bow wall with two tube doors, the lower one open.
    caja(p, 330, 30, AnchoPantalla - 1, 190, tono(95));
    disco(p, 376, 80, 30, tono(130));
    disco(p, 376, 80, 24, tono(75));
    disco(p, 376, 150, 30, tono(130));
    disco(p, 376, 150, 24, RGB(10, 10, 10));
    caja(p, 300, 142, 330, 158, tono(120));  // the open door swung aside
    // Debris going into the open tube: a bundle of planks, oil drums and clothing.
    caja(p, 250, 144, 300, 156, RGB(150, 110, 60));
    trazo(p, 250, 150, 300, 150, RGB(90, 60, 30));
    caja(p, 226, 140, 246, 160, RGB(60, 80, 60));
    poligono(p, QPolygon({QPoint(200, 160), QPoint(214, 142), QPoint(226, 156), QPoint(218, 164)}), RGB(200, 200, 190));
    // The crewman pushing the load in, bent forward.
    const Color ropa = RGB(40, 50, 90), piel = RGB(220, 180, 140);
    caja(p, 150, 150, 156, 190, ropa);
    caja(p, 166, 150, 172, 190, ropa);
    poligono(p, QPolygon({QPoint(146, 152), QPoint(176, 152), QPoint(196, 116), QPoint(172, 108)}), ropa);
    trazo(p, 190, 120, 224, 146, ropa, 6);
    trazo(p, 184, 130, 222, 156, ropa, 6);
    disco(p, 196, 104, 10, piel);
    caja(p, 186, 92, 206, 97, RGB(25, 25, 45));
    return img;
}

// The supply request: a crate with a cross of ropes.
QImage dibujarBotonAbastece() {
    QImage img = lienzo(25, 25, RGB(192, 192, 192));
    QPainter p(&img);
    caja(p, 4, 7, 20, 19, RGB(150, 110, 60));
    caja(p, 4, 7, 20, 8, RGB(90, 60, 30));
    trazo(p, 12, 7, 12, 19, RGB(90, 60, 30));
    trazo(p, 4, 13, 20, 13, RGB(90, 60, 30));
    return img;
}

// The debris release: scattered pieces on red, the emergency colour.
QImage dibujarBotonRestos() {
    QImage img = lienzo(25, 25, RGB(255, 0, 0));
    QPainter p(&img);
    caja(p, 3, 14, 11, 16, RGB(150, 110, 60));
    caja(p, 14, 6, 16, 13, RGB(150, 110, 60));
    disco(p, 18, 18, 3, RGB(40, 40, 40));
    caja(p, 6, 5, 9, 8, RGB(255, 255, 255));
    return img;
}

}  // namespace

const QImage& Imagen_Abastece() {
    static const QImage img = dibujarAbastece();
    return img;
}

const QImage& Imagen_Torp() {
    static const QImage img = dibujarTorp();
    return img;
}

const QImage& B_abastece() {
    static const QImage img = dibujarBotonAbastece();
    return img;
}

const QImage& B_restos() {
    static const QImage img = dibujarBotonRestos();
    return img;
}

}  // namespace recursos::simulador
