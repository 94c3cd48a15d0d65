/*
 * Paints the detective game's pictures: a 123 x 153 portrait for each of seven people, a 361 x 177
 * scene for each of eight rooms, and a few icons. Portraits come from a fixed table of looks, and
 * one routine turns each row into layers. Rooms are picked by number and built from shared helpers
 * for wall and floor, planks, tile grids, framed pictures and windows. The portrait and room
 * accessors keep arrays of images that start null and fill one slot on first request. The icons
 * are function-local statics built on their first call.
 */
#include "resources/detective.h"

#include "resources/icono.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <algorithm>
#include <array>

namespace recursos {
namespace {

// ---- Photos -----------------------------------------------------------------------------------------------

enum class Pelo { Corto, Largo, Calvo, Moño, Rizado };

// One person's look. Each flag adds a feature in the portrait routine, and mujer also sets the lip
// colour, the open neckline and the tie colour. The table fills these fields by position, so their
// declared order matters.
struct Retrato {
    QColor fondo, piel, pelo, ropa;
    Pelo peinado;
    bool mujer, gafas, bigote, barba, pendientes, corbata;
};

// One line per person: a look that tells each apart at a glance, even at 65 x 80.
const std::array<Retrato, 7>& retratos() {
    // Row k - 1 is person k, the way foto_persona indexes it. Each row gives, in order,
    // background, skin, hair, clothes, hairstyle, then the six flags as declared.
    static const std::array<Retrato, 7> r = {{
        // 1 MIRNA SOLDEVI: long black hair, red dress, earrings.
        {QColor(250, 220, 150), QColor(240, 200, 170), QColor(30, 25, 25), QColor(200, 30, 40), Pelo::Largo, true,
         false, false, false, true, false},
        // 2 ARMANDO QUESTIL: grey suit, short brown hair, moustache, tie.
        {QColor(170, 200, 230), QColor(225, 185, 150), QColor(100, 60, 30), QColor(90, 90, 100), Pelo::Corto, false,
         false, true, false, false, true},
        // 3 BRUNO FELTA: bald, beard, green jumper, glasses.
        {QColor(200, 230, 180), QColor(200, 150, 110), QColor(60, 50, 40), QColor(40, 120, 60), Pelo::Calvo, false,
         true, false, true, false, false},
        // 4 ELISA MORVA: blonde bun, blue blouse, glasses.
        {QColor(230, 200, 230), QColor(250, 215, 190), QColor(235, 200, 80), QColor(40, 80, 200), Pelo::Moño, true,
         true, false, false, false, false},
        // 5 FILOMENA GASTRELL: curly grey hair, purple dress, earrings.
        {QColor(190, 230, 230), QColor(235, 195, 165), QColor(180, 180, 185), QColor(120, 40, 140), Pelo::Rizado, true,
         false, false, false, true, false},
        // 6 ROSALBA QUINTE: long red hair, yellow dress.
        {QColor(160, 170, 200), QColor(250, 220, 200), QColor(190, 70, 20), QColor(240, 200, 30), Pelo::Largo, true,
         false, false, false, false, false},
        // 7 GERARDO P. LIZANDO: short black hair, black suit, white shirt, bow of a tie, dark skin.
        {QColor(240, 180, 140), QColor(140, 95, 60), QColor(20, 20, 20), QColor(25, 25, 35), Pelo::Corto, false, false,
         true, false, false, true},
    }};
    return r;
}

// Layers go back to front, so later shapes cover earlier ones: long hair, body, neck, collar or
// neckline, head and ears, hair on top, face, then glasses, moustache, beard and earrings. Every
// shape is centred on x = 61.5, the middle of the 123-pixel width.
QImage dibujarRetrato(const Retrato& r) {
    QImage img(123, 153, QImage::Format_RGB32);
    img.fill(r.fondo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);

    // Long hair falls behind the shoulders.
    if (r.peinado == Pelo::Largo) {
        p.setBrush(r.pelo);
        // Painted before the body and head, which cover its middle, so only the hair beside the
        // face and on the shoulders stays visible.
        p.drawRoundedRect(QRectF(28, 30, 67, 95), 25, 25);
    }
    // Body: shoulders and clothes.
    p.setBrush(r.ropa);
    QPainterPath cuerpo;
    // The two curves meet at the collar point (61.5, 106) and mirror each other: the shoulders
    // start at x = 8 and x = 115, each 53.5 from the centre, and closing the path runs along the
    // bottom edge.
    cuerpo.moveTo(8, 153);
    cuerpo.cubicTo(10, 118, 30, 108, 61.5, 106);
    cuerpo.cubicTo(93, 108, 113, 118, 115, 153);
    cuerpo.closeSubpath();
    p.drawPath(cuerpo);
    // Neck.
    p.setBrush(r.piel);
    p.drawRect(QRectF(52, 90, 19, 20));
    if (r.corbata) {
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(48, 108), QPointF(75, 108), QPointF(61.5, 135)}));
        // The white triangle behind gives the shirt collar. The tie takes a lighter shade of the
        // clothes for a woman and a fixed red otherwise.
        p.setBrush(r.mujer ? r.ropa.lighter() : QColor(170, 20, 30));
        p.drawPolygon(
            QPolygonF({QPointF(58, 110), QPointF(65, 110), QPointF(67, 140), QPointF(61.5, 150), QPointF(56, 140)}));
    } else if (r.mujer) {
        p.setBrush(r.piel);
        p.drawEllipse(QRectF(47, 100, 29, 18));  // neckline
    }
    // Head.
    p.setBrush(r.piel);
    p.drawEllipse(QRectF(36, 32, 51, 64));
    p.drawEllipse(QRectF(31, 58, 8, 14));  // ears
    p.drawEllipse(QRectF(84, 58, 8, 14));
    // Hair on top.
    p.setBrush(r.pelo);
    switch (r.peinado) {
    // Qt measures these angles in sixteenths of a degree from three o'clock, so 0 to 180 * 16
    // keeps the upper half of the rectangle: a cap of hair from y = 26 down to y = 49.
    case Pelo::Corto: p.drawChord(QRectF(34, 26, 55, 46), 0, 180 * 16); break;
    case Pelo::Largo:
        p.drawChord(QRectF(33, 24, 57, 50), 0, 180 * 16);
        p.drawRect(QRectF(33, 46, 8, 40));
        p.drawRect(QRectF(82, 46, 8, 40));
        break;
    case Pelo::Calvo:
        p.drawRect(QRectF(32, 52, 7, 10));
        p.drawRect(QRectF(84, 52, 7, 10));
        break;
    case Pelo::Moño:
        p.drawChord(QRectF(34, 26, 55, 44), 0, 180 * 16);
        p.drawEllipse(QRectF(48, 10, 27, 22));
        break;
    case Pelo::Rizado:
        // Seven curls sit 10 pixels apart from x = 28 to 88, alternately at y 24 and 30, with one
        // taller curl over each ear.
        for (int i = 0; i < 7; ++i) p.drawEllipse(QRectF(28 + i * 10, 24 + (i % 2) * 6, 18, 18));
        p.drawEllipse(QRectF(26, 42, 14, 24));
        p.drawEllipse(QRectF(83, 42, 14, 24));
        break;
    }
    // Eyes, brows, nose and mouth.
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(47, 56, 11, 7));
    p.drawEllipse(QRectF(65, 56, 11, 7));
    p.setBrush(QColor(50, 40, 30));
    p.drawEllipse(QRectF(50, 57, 5, 5));
    p.drawEllipse(QRectF(68, 57, 5, 5));
    // Brows use a darker shade of the hair colour; a bald head shows no hair to match, so it gets
    // a fixed brown.
    p.setPen(QPen(r.peinado == Pelo::Calvo ? QColor(60, 50, 40) : r.pelo.darker(120), 2));
    p.drawLine(QPointF(46, 51), QPointF(58, 50));
    p.drawLine(QPointF(65, 50), QPointF(77, 51));
    p.setPen(QPen(r.piel.darker(140), 2));
    p.drawLine(QPointF(61.5, 62), QPointF(59, 73));
    p.drawLine(QPointF(59, 73), QPointF(63, 74));
    p.setPen(QPen(r.mujer ? QColor(200, 30, 60) : r.piel.darker(170), r.mujer ? 3 : 2));
    // Starting at 200 degrees and sweeping 140 counter-clockwise to 340 draws the lower part of
    // the ellipse, which reads as a smile. Women's lips are red and thicker.
    p.drawArc(QRectF(52, 72, 19, 10), 200 * 16, 140 * 16);
    if (r.gafas) {
        p.setPen(QPen(QColor(20, 20, 20), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(44, 53, 16, 13));
        p.drawEllipse(QRectF(63, 53, 16, 13));
        p.drawLine(QPointF(60, 59), QPointF(63, 59));
    }
    // With the pen off, the moustache, beard and earrings fill without an outline; only the
    // glasses above needed one.
    p.setPen(Qt::NoPen);
    if (r.bigote) {
        p.setBrush(r.pelo);
        p.drawChord(QRectF(50, 72, 23, 8), 0, 180 * 16);
    }
    if (r.barba) {
        p.setBrush(r.pelo);
        QPainterPath barba;
        // The beard is a band around the mouth: an outer curve from cheek to cheek under the chin,
        // then an inner curve back, which leaves the lips clear.
        barba.moveTo(38, 66);
        barba.cubicTo(40, 100, 83, 100, 85, 66);
        barba.lineTo(80, 70);
        barba.cubicTo(76, 86, 47, 86, 43, 70);
        barba.closeSubpath();
        p.drawPath(barba);
    }
    if (r.pendientes) {
        p.setBrush(QColor(255, 210, 0));
        p.drawEllipse(QRectF(32, 72, 6, 6));
        p.drawEllipse(QRectF(85, 72, 6, 6));
    }
    return img;
}

// ---- Rooms ------------------------------------------------------------------------------------------------

constexpr int AnchoSala = 361;
constexpr int AltoSala = 177;
constexpr int Suelo = 130;  // where the wall meets the floor

// Lays the wall and floor fills that every room but the terrace starts from, with a darker line
// along the seam at row 130.
void paredYSuelo(QPainter& p, const QColor& pared, const QColor& suelo) {
    p.fillRect(0, 0, AnchoSala, Suelo, pared);
    p.fillRect(0, Suelo, AnchoSala, AltoSala - Suelo, suelo);
    p.setPen(QPen(suelo.darker(130), 1));
    p.drawLine(0, Suelo, AnchoSala, Suelo);
}

void tablas(QPainter& p, const QColor& suelo) {
    p.setPen(QPen(suelo.darker(120), 1));
    // Plank seams every 9 rows below the wall line: at 139, 148, 157, 166 and 175.
    for (int y = Suelo + 9; y < AltoSala; y += 9) p.drawLine(0, y, AnchoSala, y);
}

// Draws grid lines lado apart between rows y0 and y1, including y1 when it falls on the step. For
// the kitchen wall, 40 to 95 by 11 gives rows 40, 51, 62, 73, 84 and 95, with columns every 11
// pixels from the left edge.
void baldosas(QPainter& p, int y0, int y1, int lado, const QColor& junta) {
    p.setPen(QPen(junta, 1));
    for (int y = y0; y <= y1; y += lado) p.drawLine(0, y, AnchoSala, y);
    for (int x = 0; x <= AnchoSala; x += lado) p.drawLine(x, y0, x, y1);
}

// The frame is 4 pixels wide because the canvas is inset 4 on every side. The pen stays off
// afterwards, and the salon's landscape triangle relies on that to draw without an outline.
void cuadro(QPainter& p, const QRectF& r, const QColor& marco, const QColor& lienzo) {
    p.setPen(Qt::NoPen);
    p.setBrush(marco);
    p.drawRect(r);
    p.setBrush(lienzo);
    p.drawRect(r.adjusted(4, 4, -4, -4));
}

void ventana(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(240, 240, 240), 4));
    p.setBrush(QColor(150, 200, 245));
    p.drawRect(r);
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
}

void hall(QPainter& p) {
    paredYSuelo(p, QColor(200, 170, 120), QColor(120, 80, 50));
    // Black and white floor tiles.
    for (int y = Suelo; y < AltoSala; y += 12)
        for (int x = ((y - Suelo) / 12 % 2) * 12; x < AnchoSala; x += 24) p.fillRect(x, y, 12, 12, Qt::black);
    // The front door with its fanlight.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 50, 25));
    p.drawRect(150, 35, 60, 95);
    p.setBrush(QColor(150, 200, 245));
    p.drawChord(QRectF(150, 15, 60, 40), 0, 180 * 16);
    p.setBrush(QColor(255, 210, 0));
    p.drawEllipse(QRectF(198, 85, 6, 6));
    // Staircase on the right.
    p.setBrush(QColor(150, 100, 60));
    // Step i starts 12 pixels further right and 12 higher than the one before. Its width, 101 - 12
    // i, keeps each right edge at x = 361, the image's edge; the top step, i = 7, is 17 wide at y
    // = 34.
    for (int i = 0; i < 8; ++i) p.drawRect(260 + i * 12, Suelo - 12 * (i + 1), 101 - i * 12, 12);
    // Coat stand on the left.
    p.setPen(QPen(QColor(60, 35, 20), 4));
    p.drawLine(60, 40, 60, 128);
    p.drawLine(45, 128, 75, 128);
    p.drawLine(48, 48, 72, 48);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 60));
    p.drawEllipse(QRectF(40, 40, 16, 30));  // a hat and a coat hanging
}

void salon(QPainter& p) {
    paredYSuelo(p, QColor(170, 40, 50), QColor(130, 90, 60));
    tablas(p, QColor(130, 90, 60));
    // Fireplace with its fire.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 215, 200));
    p.drawRect(140, 55, 90, 75);
    p.drawRect(132, 50, 106, 8);
    p.setBrush(Qt::black);
    p.drawRect(158, 75, 54, 55);
    p.setBrush(QColor(255, 140, 0));
    p.drawPolygon(
        QPolygonF({QPointF(165, 130), QPointF(175, 95), QPointF(185, 115), QPointF(193, 88), QPointF(205, 130)}));
    // The big sofa.
    p.setBrush(QColor(40, 90, 60));
    p.drawRoundedRect(QRectF(250, 85, 100, 50), 8, 8);
    p.setBrush(QColor(55, 120, 80));
    p.drawRect(258, 108, 84, 22);
    // A painting.
    cuadro(p, QRectF(30, 25, 70, 50), QColor(200, 160, 40), QColor(90, 140, 200));
    p.setBrush(QColor(40, 120, 40));
    p.drawPolygon(QPolygonF({QPointF(34, 71), QPointF(60, 40), QPointF(96, 71)}));
}

void biblioteca(QPainter& p) {
    paredYSuelo(p, QColor(110, 70, 40), QColor(90, 55, 30));
    tablas(p, QColor(90, 55, 30));
    // Shelves full of books, wall to wall.
    const QColor lomos[] = {QColor(160, 30, 30),  QColor(30, 60, 140),  QColor(30, 110, 50),
                            QColor(190, 150, 40), QColor(100, 40, 110), QColor(200, 200, 190)};
    p.setPen(Qt::NoPen);
    for (int balda = 0; balda < 4; ++balda) {
        const int y = 10 + balda * 30;
        p.fillRect(0, y + 26, AnchoSala, 4, QColor(60, 35, 15));
        int x = 4;
        // Books are packed left to right with a 1-pixel gap until x reaches 353. Widths cycle
        // through 6 to 11 and heights through 18 to 25, and each book stands on the board at y +
        // 26. On the first shelf the first two books are 6 x 18 and 7 x 23.
        for (int i = 0; x < AnchoSala - 8; ++i) {
            const int ancho = 6 + (i * 7 + balda * 3) % 6;
            const int alto = 18 + (i * 5 + balda) % 8;
            p.fillRect(x, y + 26 - alto, ancho, alto, lomos[(i + balda) % 6]);
            x += ancho + 1;
        }
    }
    // A reading armchair and a globe.
    p.setBrush(QColor(120, 20, 20));
    p.drawRoundedRect(QRectF(40, 105, 60, 45), 10, 10);
    p.setBrush(QColor(70, 140, 200));
    p.drawEllipse(QRectF(280, 100, 36, 36));
    p.setBrush(QColor(60, 35, 15));
    p.drawRect(295, 136, 6, 20);
}

void cocina(QPainter& p) {
    paredYSuelo(p, QColor(240, 240, 230), QColor(200, 60, 50));
    baldosas(p, 40, 95, 11, QColor(120, 170, 200));
    // The 16-pixel floor grid gets lines at 130, 146 and 162; the next one, 178, is past the
    // bottom.
    baldosas(p, Suelo, AltoSala, 16, QColor(150, 40, 30));
    p.setPen(Qt::NoPen);
    // Counter with the cooker and its pots.
    p.setBrush(QColor(230, 230, 235));
    p.drawRect(20, 95, 220, 35);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(100, 90, 60, 6);
    p.setBrush(QColor(120, 120, 130));
    p.drawRect(108, 74, 22, 16);
    p.drawRect(135, 80, 18, 10);
    p.setBrush(Qt::black);
    p.drawRect(105, 102, 50, 24);  // oven door
    // Fridge.
    p.setBrush(QColor(250, 250, 250));
    // This pen stays set, so the cupboards drawn next are outlined as well.
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawRect(270, 20, 55, 110);
    p.drawLine(270, 60, 325, 60);
    // Cupboards above.
    p.setBrush(QColor(200, 150, 90));
    p.drawRect(20, 10, 100, 28);
    p.drawRect(140, 10, 100, 28);
}

void dormitorio(QPainter& p) {
    paredYSuelo(p, QColor(180, 200, 240), QColor(150, 110, 80));
    tablas(p, QColor(150, 110, 80));
    ventana(p, QRectF(30, 20, 70, 60));
    p.setPen(Qt::NoPen);
    // The bed: headboard, mattress, pillow and a striped blanket.
    p.setBrush(QColor(110, 60, 30));
    p.drawRect(140, 55, 12, 95);
    p.drawRect(320, 95, 10, 55);
    p.setBrush(Qt::white);
    p.drawRect(152, 95, 168, 30);
    p.drawRoundedRect(QRectF(156, 80, 40, 18), 6, 6);
    p.setBrush(QColor(200, 60, 120));
    p.drawRect(200, 92, 120, 36);
    p.setBrush(QColor(240, 150, 190));
    for (int x = 210; x < 320; x += 20) p.drawRect(x, 92, 8, 36);
    // Bedside lamp.
    p.setBrush(QColor(255, 230, 120));
    p.drawPolygon(QPolygonF({QPointF(108, 70), QPointF(128, 70), QPointF(133, 88), QPointF(103, 88)}));
    p.setBrush(QColor(110, 60, 30));
    p.drawRect(100, 100, 36, 30);
    p.drawRect(116, 88, 4, 12);
}

void bano(QPainter& p) {
    paredYSuelo(p, QColor(200, 235, 240), QColor(220, 220, 220));
    baldosas(p, 0, Suelo, 15, QColor(140, 190, 200));
    baldosas(p, Suelo, AltoSala, 12, QColor(170, 170, 170));
    p.setPen(Qt::NoPen);
    // Bathtub with its tap and the shower.
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(20, 90, 150, 45), 12, 12);
    p.setBrush(QColor(170, 170, 180));
    p.drawRect(40, 70, 5, 22);
    p.drawEllipse(QRectF(34, 60, 18, 12));
    // Toilet.
    p.setBrush(Qt::white);
    p.drawRect(215, 70, 35, 30);
    p.drawEllipse(QRectF(205, 100, 50, 18));
    p.drawRect(220, 110, 25, 22);
    // Wash basin and mirror.
    p.drawRoundedRect(QRectF(280, 88, 60, 14), 6, 6);
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(305, 102, 10, 30);
    cuadro(p, QRectF(285, 20, 50, 60), QColor(170, 170, 180), QColor(225, 245, 255));
}

void terraza(QPainter& p) {
    // Evening sky over the garden, with the moon.
    QLinearGradient cielo(0, 0, 0, Suelo);
    cielo.setColorAt(0, QColor(30, 30, 90));
    cielo.setColorAt(1, QColor(240, 140, 80));
    p.fillRect(0, 0, AnchoSala, Suelo, cielo);
    p.fillRect(0, Suelo, AnchoSala, AltoSala - Suelo, QColor(190, 120, 90));
    baldosas(p, Suelo, AltoSala, 20, QColor(160, 95, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 210));
    p.drawEllipse(QRectF(290, 15, 30, 30));
    p.setBrush(QColor(30, 60, 30));
    p.drawEllipse(QRectF(-20, 70, 140, 80));
    p.drawEllipse(QRectF(90, 80, 120, 70));
    // The railing.
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(0, 95, AnchoSala, 6);
    for (int x = 6; x < AnchoSala; x += 16) p.drawRect(x, 100, 5, 30);
    // A potted plant and a garden chair.
    p.setBrush(QColor(180, 80, 40));
    p.drawPolygon(QPolygonF({QPointF(40, 130), QPointF(70, 130), QPointF(65, 155), QPointF(45, 155)}));
    p.setBrush(QColor(40, 150, 40));
    p.drawEllipse(QRectF(30, 100, 50, 35));
    p.setPen(QPen(QColor(250, 250, 250), 4));
    p.drawLine(250, 120, 250, 160);
    p.drawLine(250, 140, 290, 140);
    p.drawLine(290, 140, 290, 160);
}

void salita(QPainter& p) {
    paredYSuelo(p, QColor(230, 210, 160), QColor(110, 130, 90));
    // A round rug.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 50, 50));
    p.drawEllipse(QRectF(110, 135, 150, 36));
    // Two armchairs around a small table with a teapot.
    p.setBrush(QColor(70, 90, 150));
    p.drawRoundedRect(QRectF(40, 90, 60, 50), 10, 10);
    p.drawRoundedRect(QRectF(270, 90, 60, 50), 10, 10);
    p.setBrush(QColor(100, 60, 30));
    p.drawRect(150, 110, 70, 8);
    p.drawRect(160, 118, 5, 25);
    p.drawRect(205, 118, 5, 25);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(172, 94, 24, 16));
    // A clock on the wall and a standing lamp.
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(100, 60, 30), 3));
    p.drawEllipse(QRectF(165, 20, 40, 40));
    p.drawLine(185, 40, 185, 27);
    p.drawLine(185, 40, 195, 40);
    p.drawLine(125, 45, 125, 130);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 120));
    p.drawPolygon(QPolygonF({QPointF(112, 30), QPointF(138, 30), QPointF(145, 48), QPointF(105, 48)}));
}

// Starts from white and picks the room by number; any number other than 1 to 7 falls to the last
// room, which is how room 8 gets drawn.
QImage dibujarSala(int n) {
    QImage img(AnchoSala, AltoSala, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (n) {
    case 1: hall(p); break;
    case 2: salon(p); break;
    case 3: biblioteca(p); break;
    case 4: cocina(p); break;
    case 5: dormitorio(p); break;
    case 6: bano(p); break;
    case 7: terraza(p); break;
    default: salita(p); break;
    }
    return img;
}

// ---- Icons ------------------------------------------------------------------------------------------------

QImage flecha(bool izquierda) {
    return icono(28, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 90, 170));
        // The arrow is drawn pointing left, tip at (2, 14). The right-hand one mirrors each point
        // by x → 28 - x, which puts the tip at (26, 14).
        QPolygonF f({QPointF(24, 10), QPointF(12, 10), QPointF(12, 4), QPointF(2, 14), QPointF(12, 24), QPointF(12, 18),
                     QPointF(24, 18)});
        if (!izquierda)
            for (QPointF& q : f) q.setX(28 - q.x());
        p.drawPolygon(f);
    });
}

QImage pregunta() {
    return icono(36, [](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.setBrush(QColor(255, 255, 210));
        p.drawEllipse(QRectF(3, 3, 30, 24));
        p.drawPolygon(QPolygonF({QPointF(10, 24), QPointF(8, 33), QPointF(17, 26)}));
        p.setPen(QPen(QColor(180, 20, 20), 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The hook starts at -90 degrees, the arc's bottom point (18, 16), and sweeps 270
        // counter-clockwise, leaving the lower-left quarter open. The stem continues down from
        // that bottom point.
        p.drawArc(QRectF(13, 7, 10, 9), -90 * 16, 270 * 16);
        p.drawLine(QPointF(18, 16), QPointF(18, 19));
        p.drawPoint(QPointF(18, 23));
    });
}

QImage acusa() {
    return icono(36, [](QPainter& p) {
        p.setPen(QPen(QColor(90, 50, 20), 1.5));
        p.setBrush(QColor(240, 195, 160));
        p.drawRoundedRect(QRectF(4, 14, 16, 16), 4, 4);      // fist
        p.drawRoundedRect(QRectF(16, 15, 17, 5), 2.5, 2.5);  // pointing finger
        p.drawRoundedRect(QRectF(14, 8, 5, 9), 2, 2);        // thumb
        p.setBrush(QColor(40, 60, 140));
        p.drawRect(QRectF(0, 16, 5, 12));  // cuff
    });
}

QImage lupa() {
    return icono(32, [](QPainter& p) {
        p.setPen(QPen(QColor(60, 40, 20), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20, 20), QPointF(29, 29));
        p.setPen(QPen(QColor(40, 40, 40), 3));
        p.setBrush(QColor(170, 210, 240));
        p.drawEllipse(QPointF(13, 13), 9, 9);
    });
}

}  // namespace

// Each picture is drawn the first time it is asked for: a game shows one room and a few faces at a time.
const QImage& foto_persona(int persona) {
    // Default-constructed images are null, which marks a slot not yet drawn. The first request
    // paints the slot and later requests return the same image.
    static std::array<QImage, 7> fotos;
    // Numbers outside 1 to 7 are clamped, so 0 gives person 1 and 9 gives person 7; person 3 lands
    // in slot 2.
    const size_t i = static_cast<size_t>(std::clamp(persona, 1, 7) - 1);
    if (fotos[i].isNull()) fotos[i] = dibujarRetrato(retratos()[i]);
    return fotos[i];
}

const QImage& foto_habitacion(int habitacion) {
    static std::array<QImage, 8> salas;
    // Same scheme for rooms, clamped to 1 to 8: slot i holds room i + 1.
    const size_t i = static_cast<size_t>(std::clamp(habitacion, 1, 8) - 1);
    if (salas[i].isNull()) salas[i] = dibujarSala(static_cast<int>(i) + 1);
    return salas[i];
}

const QImage& icono_detective_izquierda() {
    static const QImage i = flecha(true);
    return i;
}
const QImage& icono_detective_derecha() {
    static const QImage i = flecha(false);
    return i;
}
const QImage& icono_detective_pregunta() {
    static const QImage i = pregunta();
    return i;
}
const QImage& icono_detective_acusa() {
    static const QImage i = acusa();
    return i;
}
const QIcon& icono_ventana_detective() {
    // Built on the first call. QPixmap needs the GUI application to exist already, so this must
    // not be called before that.
    static const QIcon i(QPixmap::fromImage(lupa()));
    return i;
}

}  // namespace recursos
