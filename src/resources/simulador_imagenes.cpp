#include "resources/simulador_imagenes.h"

#include "resources/trazos.h"

#include <QPainter>
#include <cmath>

namespace recursos::simulador {

using plataforma::aQColor;
using plataforma::Color;
using plataforma::RGB;

namespace {

using namespace recursos::trazos;

// A blue tone of the photographs: v (0..255) as a dark-to-pale blue.
Color azulado(int v) {
    v = std::clamp(v, 0, 255);
    return RGB(v * 45 / 100, v * 65 / 100, 40 + v * 84 / 100);
}

// ---- Side view ---------------------------------------------------------------------------------------------------

QImage dibujarSubmarino() {
    QImage img = lienzo(AnchoPantalla, AltoPantalla, ColorAgua);
    QPainter p(&img);
    // Hull, span by span so that its last row is exactly the keel: a long body whose lower half rounds into the
    // keel line and whose ends taper to the stern (left) and the bow (right).
    const int cubierta = 108;
    for (int y = cubierta; y <= FilaQuilla; ++y) {
        const double t = double(y - cubierta) / (FilaQuilla - cubierta);  // 0 deck .. 1 keel
        const double recorte = 28.0 * t * t;                              // the bilge rounds off below
        const int popa = static_cast<int>(std::lround(38 + 10 * std::abs(t - 0.4) + recorte));
        const int proa = static_cast<int>(std::lround(404 - 14 * std::abs(t - 0.35) - recorte * 1.4));
        caja(p, popa, y, proa, y, ColorSilueta);
    }
    // Rudder and propeller guard at the stern.
    caja(p, 26, 112, 38, 130, ColorSilueta);
    // The sail, its front sloping back, with the bridge on top.
    for (int y = 80; y < cubierta; ++y) caja(p, 214 - (y - 80) / 4, y, 268 + (y - 80) / 3, y, ColorSilueta);
    caja(p, 220, 76, 262, 79, ColorSilueta);
    // Periscope mast: three pixels wide, tapering to a single pixel at its top (the view's fixed point), and the
    // shorter snorkel behind it.
    caja(p, TopeMastil.x() - 1, TopeMastil.y() + 2, TopeMastil.x() + 1, 75, ColorSilueta);
    caja(p, TopeMastil.x(), TopeMastil.y(), TopeMastil.x(), TopeMastil.y() + 1, ColorSilueta);
    caja(p, 229, 58, 231, 75, ColorSilueta);
    caja(p, 227, 56, 233, 58, ColorSilueta);
    // Deck gun forward of the sail.
    caja(p, 300, 101, 306, 107, ColorSilueta);
    trazo(p, 306, 102, 322, 98, ColorSilueta, 2);
    return img;
}

// ---- Cut-away with the crew --------------------------------------------------------------------------------------

void tripulante(QPainter& p, int x, int y) {
    const Color piel = RGB(235, 190, 150), azulMarino = RGB(20, 30, 80), gorra = RGB(15, 20, 50);
    // Deck plate of the station, legs, jersey (the speaker place lies on it), arms, head and cap.
    caja(p, x - 16, y + 25, x + 16, y + 27, RGB(90, 90, 90));
    caja(p, x - 6, y + 12, x - 2, y + 24, azulMarino);
    caja(p, x + 2, y + 12, x + 6, y + 24, azulMarino);
    caja(p, x - 8, y - 9, x + 8, y + 11, ColorTripulante);
    caja(p, x - 11, y - 7, x - 9, y + 6, ColorTripulante);
    caja(p, x + 9, y - 7, x + 11, y + 6, ColorTripulante);
    disco(p, x, y - 17, 7, piel);
    caja(p, x - 7, y - 25, x + 7, y - 21, gorra);
}

QImage dibujarCorte() {
    QImage img = lienzo(846, 448, RGB(0, 40, 90));
    QPainter p(&img);
    // The sea surface above the boat.
    caja(p, 0, 0, 845, 70, RGB(110, 170, 220));
    for (int x = 0; x < 846; x += 24) trazo(p, x, 71, x + 12, 68, RGB(200, 225, 245));
    // Hull wall and its inside, stern at the left, bow at the right.
    p.setPen(Qt::NoPen);
    p.setBrush(aQColor(RGB(70, 70, 80)));
    p.drawEllipse(QRect(12, 122, 822, 192));
    p.setBrush(aQColor(RGB(205, 195, 165)));
    p.drawEllipse(QRect(22, 132, 802, 172));
    // Conning tower with the bridge platform, and the periscope through it.
    caja(p, 424, 84, 548, 150, RGB(70, 70, 80));
    caja(p, 432, 92, 540, 150, RGB(205, 195, 165));
    trazo(p, 500, 20, 500, 150, RGB(60, 60, 60), 4);
    // Bulkheads between the compartments (none crosses a station).
    for (int x : {152, 282, 408, 586, 668}) caja(p, x, 150, x + 3, 290, RGB(120, 110, 95));
    // Lower deck and bilge.
    caja(p, 40, 262, 806, 265, RGB(90, 90, 90));
    // Machinery: diesels at the stern, battery racks under the deck, torpedoes forward and aft.
    for (int x = 230; x < 280; x += 16) caja(p, x, 226, x + 11, 258, RGB(110, 120, 110));
    for (int x = 60; x < 800; x += 22) caja(p, x, 270, x + 16, 286, RGB(150, 140, 60));
    for (int y = 190; y < 250; y += 18) {
        caja(p, 748, y, 812, y + 8, RGB(120, 130, 140));
        caja(p, 40, y + 4, 80, y + 10, RGB(120, 130, 140));
    }
    // Instrument panels along the walls.
    for (int x : {300, 420, 625, 690}) caja(p, x, 170, x + 20, 200, RGB(60, 90, 70));
    // The crew, one at each speaker place.
    for (size_t c = 1; c < lugaresHablante.size(); ++c) tripulante(p, lugaresHablante[c].x(), lugaresHablante[c].y());
    return img;
}

// ---- Periscope transition ------------------------------------------------------------------------------------------

QImage dibujarHorizonte() {
    QImage img = lienzo(AnchoPantalla, AltoPantalla, azulado(0));
    QPainter p(&img);
    // Sky paling towards the horizon, then the sea.
    for (int y = 0; y < 110; ++y) caja(p, 0, y, AnchoPantalla - 1, y, azulado(120 + y));
    for (int y = 110; y < AltoPantalla; ++y) caja(p, 0, y, AnchoPantalla - 1, y, azulado(90 - (y - 110) / 3));
    for (int y = 118; y < 180; y += 9)
        for (int x = (y * 7) % 30; x < AnchoPantalla; x += 30) trazo(p, x, y, x + 10, y, azulado(140));
    // The bridge's rail across the bottom.
    caja(p, 0, 186, AnchoPantalla - 1, AltoPantalla - 1, azulado(25));
    caja(p, 0, 180, AnchoPantalla - 1, 185, azulado(60));
    // The lookout: shoulders, head with cap, both arms raised to the binoculars.
    const Color sombra = azulado(15);
    p.setPen(Qt::NoPen);
    p.setBrush(aQColor(sombra));
    p.drawEllipse(QRect(228, 130, 110, 90));
    disco(p, 283, 112, 19, sombra);
    caja(p, 262, 90, 304, 98, azulado(5));
    caja(p, 250, 104, 272, 112, azulado(35));
    caja(p, 294, 104, 316, 112, azulado(35));
    caja(p, 246, 106, 252, 110, azulado(200));
    caja(p, 314, 106, 320, 110, azulado(200));
    trazo(p, 250, 150, 258, 112, sombra, 9);
    trazo(p, 318, 150, 310, 112, sombra, 9);
    return img;
}

QImage dibujarPeriscopio() {
    QImage img = lienzo(AnchoPantalla, AltoPantalla, azulado(30));
    QPainter p(&img);
    // Pipes along the control room's ceiling and a lamp.
    for (int y = 8; y < 40; y += 10) caja(p, 0, y, AnchoPantalla - 1, y + 3, azulado(55));
    disco(p, 80, 50, 10, azulado(230));
    // The periscope column with its eyepiece and training handles.
    caja(p, 196, 0, 226, AltoPantalla - 1, azulado(70));
    caja(p, 200, 0, 204, AltoPantalla - 1, azulado(110));
    caja(p, 180, 96, 242, 132, azulado(90));
    caja(p, 166, 104, 182, 122, azulado(120));
    caja(p, 140, 140, 196, 148, azulado(80));
    caja(p, 226, 140, 282, 148, azulado(80));
    // The officer: body, arms on the handles, head pressed to the eyepiece, cap.
    const Color sombra = azulado(12);
    p.setPen(Qt::NoPen);
    p.setBrush(aQColor(sombra));
    p.drawEllipse(QRect(70, 120, 110, 130));
    disco(p, 150, 112, 20, sombra);
    caja(p, 128, 88, 170, 96, azulado(5));
    trazo(p, 110, 160, 150, 144, sombra, 10);
    trazo(p, 165, 175, 232, 146, sombra, 8);
    // Lit dials on the far wall.
    for (int x : {300, 340, 380}) {
        disco(p, x, 70, 12, azulado(170));
        trazo(p, x, 70, x + 7, 63, sombra, 2);
    }
    return img;
}

}  // namespace

const QImage& I_Sub_D() {
    static const QImage img = dibujarCorte();
    return img;
}

const QImage& M_submarino() {
    static const QImage img = dibujarSubmarino();
    return img;
}

const QImage& Imagen_Hori() {
    static const QImage img = dibujarHorizonte();
    return img;
}

const QImage& Imagen_Peris() {
    static const QImage img = dibujarPeriscopio();
    return img;
}

}  // namespace recursos::simulador
