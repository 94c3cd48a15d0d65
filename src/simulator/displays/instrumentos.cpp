/*
 * Draws the main panel's instruments: needle geometry, dial pictures and whole instruments. The
 * Aguja_* functions turn a game value into a line in dial pixels, and the dial painters place
 * their scale marks with the same functions, so each mark falls where the needle points at that
 * value. Each dial face is painted once per run through `guardada` and counted in
 * Hechos().pintor_dial. The Pinta_* functions copy that picture onto a canvas and draw the needles
 * over it, so a tick only copies.
 */
#include "simulator/displays/instrumentos.h"

#include "platform/numeros.h"
#include "simulator/displays/hechos_ventana.h"
#include "simulator/engine/geometria.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace simulador::instrumentos {

namespace {

const QColor AzulEsfera(0, 64, 160);
const QColor RojoBorde(255, 0, 0);
const QColor Blanco(255, 255, 255);

// A 32-bit RGB image filled with `fondo`, the base of every picture here.
QImage lienzo_nuevo(int ancho, int alto, const QColor& fondo) {
    QImage i(ancho, alto, QImage::Format_RGB32);
    i.fill(fondo);
    return i;
}

// The cracks of a broken dial: a few dark lines across the glass.
void grietas(QPainter& p, int ancho, int alto) {
    // The crack points are fractions of the picture's size, so the same pattern fits every dial.
    p.setPen(QPen(QColor(20, 20, 20), 1));
    const float w = static_cast<float>(ancho), h = static_cast<float>(alto);
    p.drawLine(QPointF(w * 0.15, h * 0.2), QPointF(w * 0.5, h * 0.55));
    p.drawLine(QPointF(w * 0.5, h * 0.55), QPointF(w * 0.85, h * 0.4));
    p.drawLine(QPointF(w * 0.5, h * 0.55), QPointF(w * 0.45, h * 0.9));
    p.drawLine(QPointF(w * 0.3, h * 0.38), QPointF(w * 0.2, h * 0.7));
}

// A round dial: white rim, blue face, an optional red rim.
void esfera(QPainter& p, int lado, const QColor& borde) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(borde, 2));
    p.setBrush(AzulEsfera);
    // Inset by one pixel so the 2-pixel rim stays inside a `lado` x `lado` picture.
    p.drawEllipse(QRectF(1, 1, lado - 2, lado - 2));
}

void texto_centrado(QPainter& p, const QPointF& centro, const QString& t, int puntos) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(puntos);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Blanco);
    // A box 20 wide and twice the pixel size tall, centred on `centro`; the text is centred in it.
    const QRectF r(centro.x() - 10, centro.y() - puntos, 20, 2 * puntos);
    p.drawText(r, Qt::AlignCenter, t);
}

void linea(plataforma::Lienzo& l, const Segmento& s, plataforma::Color c) { l.Line(s.x1, s.y1, s.x2, s.y2, c); }

}  // namespace

Segmento Aguja_esfera(float l, float t, float w, float h, float angulo, float k) {
    // Centre rounded by redondeoPar: for the 63-pixel compass 31.5 becomes 32, and the needle is
    // 63 / 2.4 = 26.25 long.
    const float cx = static_cast<float>(plataforma::redondeoPar(l + w / 2.0f));
    const float cy = static_cast<float>(plataforma::redondeoPar(t + h / 2.0f));
    return {cx, cy, cx + Seno_grados(angulo) * w / k, cy - Coseno_grados(angulo) * h / k};
}

Segmento Aguja_rumbo(float rumbo) { return Aguja_esfera(0, 0, 63, 63, rumbo, 2.4f); }
Segmento Aguja_vista(float demora_vista) { return Aguja_esfera(0, 0, 63, 63, demora_vista, 2.5f); }

// Scale of 315 degrees over 280 depth units: 0 gives -157.5, 140 gives 0, 280 gives +157.5.
float Angulo_manometro(float profundidad) { return profundidad * 315.0f / 280.0f - 157.5f; }

Segmento Aguja_manometro(float profundidad) { return Aguja_esfera(0, 0, 64, 64, Angulo_manometro(profundidad), 2.4f); }

// Floored, so 12.9 shows as 12 and -0.5 as -1.
QString Texto_rumbo(float rumbo) { return QString::number(static_cast<int>(std::floor(rumbo))); }

QString Texto_profundidad(float profundidad) {
    // Depth units halved, then floored: 25 shows as 12.
    return QString::number(static_cast<int>(std::floor(profundidad / 2.0f)));
}

Segmento Aguja_indicador(float valor) {
    // 0 maps to -135, 499.5 to 0 and 999 to +135 degrees.
    const float a = valor * 270.0f / 999.0f - 135.0f;
    return {24.0f, 24.0f, 24.0f + 23.0f * Seno_grados(a), 24.0f - 23.0f * Coseno_grados(a)};
}

Segmento Aguja_amperimetro(float valor) {
    // 0 maps to 270 (left), 499.5 to 360 (up) and 999 to 450, that is right.
    const float a = valor * 180.0f / 999.0f + 270.0f;
    return {38.0f, 37.0f, 38.0f + 35.0f * Seno_grados(a), 37.0f - 35.0f * Coseno_grados(a)};
}

// ---- Pictures ----------------------------------------------------------------------------------------------

namespace {

// A dial's picture, ancho x alto on `fondo`: the face `cara` paints, then the cracks of a broken instrument over
// it. Each counts as one dial painted.
template <typename Cara>
QImage pinta_esfera(int ancho, int alto, const QColor& fondo, bool rota, Cara cara) {
    QImage i = lienzo_nuevo(ancho, alto, fondo);
    QPainter p(&i);
    // Counted once per picture, whatever the face draws.
    ++Hechos().pintor_dial;
    cara(p);
    if (rota) grietas(p, ancho, alto);
    // The painter is closed before the image is returned.
    p.end();
    return i;
}

const QColor Gris_esfera(192, 192, 192);

// The dials as painted; each is painted once for the run (see the accessors below).

QImage dibuja_brujula(bool rota) {
    return pinta_esfera(33, 33, Gris_esfera, rota, [](QPainter& p) {
        esfera(p, 33, RojoBorde);
        const QPointF c(16.5, 16.5);
        texto_centrado(p, {c.x(), 7}, QStringLiteral("N"), 7);
        texto_centrado(p, {c.x() + 10, c.y()}, QStringLiteral("E"), 7);
        texto_centrado(p, {c.x(), 26}, QStringLiteral("S"), 7);
        texto_centrado(p, {c.x() - 10, c.y()}, QStringLiteral("O"), 7);
    });
}

QImage dibuja_manometro(bool rota) {
    return pinta_esfera(64, 64, Gris_esfera, rota, [](QPainter& p) {
        esfera(p, 64, Blanco);
        // Marks 10 to 130 metres by 20, each placed where the needle points at that depth (metres x 2); crisp,
        // so that each falls on the pixels the needle reaches.
        p.setRenderHint(QPainter::Antialiasing, false);
        // Seven marks, 10, 30 up to 130 metres; 70 metres is 140 units, straight up. Each tick
        // runs from 0.95 to 1.1 of the needle's length and its number sits at 0.7.
        for (int metros = 10; metros <= 130; metros += 20) {
            const Segmento fuera = Aguja_manometro(static_cast<float>(metros * 2));
            const float dx = fuera.x2 - fuera.x1, dy = fuera.y2 - fuera.y1;
            const QPointF marca(fuera.x1 + dx * 0.95f, fuera.y1 + dy * 0.95f);
            const QPointF cifra(fuera.x1 + dx * 0.7f, fuera.y1 + dy * 0.7f);
            p.setPen(QPen(Blanco, 1));
            p.drawLine(QPointF(fuera.x1 + dx * 1.1f, fuera.y1 + dy * 1.1f), marca);
            texto_centrado(p, cifra, QString::number(metros), 7);
        }
        texto_centrado(p, {32, 22}, QStringLiteral("PRF"), 6);
        texto_centrado(p, {32, 44}, QStringLiteral("M"), 6);
        // The "P" label sits 0.45 along the needle for 22 units, 11 metres.
        const Segmento p11 = Aguja_manometro(22.0f);
        texto_centrado(p, {p11.x1 + (p11.x2 - p11.x1) * 0.45f, p11.y1 + (p11.y2 - p11.y1) * 0.45f}, QStringLiteral("P"),
                       6);
        // The red mark near the end of the scale: the hull gives way just beyond.
        const Segmento fin = Aguja_manometro(284.0f);
        p.setPen(QPen(RojoBorde, 3));
        p.drawLine(QPointF(fin.x1 + (fin.x2 - fin.x1) * 0.95f, fin.y1 + (fin.y2 - fin.y1) * 0.95f),
                   QPointF(fin.x1 + (fin.x2 - fin.x1) * 1.15f, fin.y1 + (fin.y2 - fin.y1) * 1.15f));
    });
}

QImage dibuja_indicador(int instrumento, bool rota) {
    return pinta_esfera(53, 53, Gris_esfera, rota, [instrumento](QPainter& p) {
        esfera(p, 49, Blanco);
        // The 270-degree scale: empty at lower left in red, full at lower right.
        for (int k = 0; k <= 10; ++k) {
            // Eleven ticks at 0, 99.9 up to 999, each from 0.8 of the needle's length to its tip.
            const Segmento s = Aguja_indicador(999.0f * static_cast<float>(k) / 10.0f);
            const float dx = s.x2 - s.x1, dy = s.y2 - s.y1;
            p.setPen(QPen(k == 0 ? RojoBorde : Blanco, 1));
            p.drawLine(QPointF(s.x1 + dx * 0.8f, s.y1 + dy * 0.8f), QPointF(s.x2, s.y2));
        }
        // Instrument 5 reads BAT, 4 O2, and any other FUEL.
        const QString letra = instrumento == 5   ? QStringLiteral("BAT")
                              : instrumento == 4 ? QStringLiteral("O2")
                                                 : QStringLiteral("FUEL");
        texto_centrado(p, {24, 36}, letra, 7);
    });
}

QImage dibuja_amperimetro(bool rota) {
    return pinta_esfera(45, 35, QColor(230, 230, 210), rota, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, true);
        // A half dial from left over the top to right, centred where the needles turn (38, 37 on the 77 x 59 face).
        p.setPen(QPen(QColor(0, 0, 0), 1));
        // Qt angles are in sixteenths of a degree: this arc is the upper half, from 0 to 180
        // degrees.
        p.drawArc(QRectF(3, 3, 39, 40), 0, 180 * 16);
        for (int k = 0; k <= 6; ++k) {
            // Seven ticks, one each 30 degrees from left over the top to right.
            const double a = M_PI * k / 6.0;
            p.drawLine(QPointF(22.5 - 19.5 * std::cos(a), 23 - 20 * std::sin(a)),
                       QPointF(22.5 - 16 * std::cos(a), 23 - 16.5 * std::sin(a)));
        }
        texto_centrado(p, {22.5, 29}, QStringLiteral("A"), 7);
    });
}

// A dial picture kept for the run: painted the first time it is asked for.
template <size_t N, typename Dibujo>
const QImage& guardada(std::array<QImage, N>& guardadas, size_t i, Dibujo dibujar) {
    QImage& imagen = guardadas[i];
    // A default QImage is null, so the first call paints; a painting that came back null would be
    // repeated on the next call.
    if (imagen.isNull()) imagen = dibujar();
    return imagen;
}

}  // namespace

const QImage& M_brujula(bool rota) {
    static std::array<QImage, 2> dial;
    // `rota` indexes the array: 0 sound, 1 cracked.
    return guardada(dial, rota, [rota] { return dibuja_brujula(rota); });
}

const QImage& M_manometro(bool rota) {
    static std::array<QImage, 2> dial;
    return guardada(dial, rota, [rota] { return dibuja_manometro(rota); });
}

const QImage& M_indicador(int instrumento, bool rota) {
    // Oxygen, energy and fuel, sound and cracked.
    static std::array<QImage, 6> dial;
    // Slot 2 x cual + rota: instrument 6 cracked uses slot 5. Any instrument other than 4 or 5
    // shares the fuel slots, whose face is also labelled FUEL.
    const size_t cual = instrumento == 4 ? 0 : instrumento == 5 ? 1 : 2;
    return guardada(dial, 2 * cual + rota, [instrumento, rota] { return dibuja_indicador(instrumento, rota); });
}

const QImage& I_amperimetro(bool rota) {
    static std::array<QImage, 2> dial;
    return guardada(dial, rota, [rota] { return dibuja_amperimetro(rota); });
}

// Painted anew on each call and not counted in Hechos.
QImage M_velo(int k) {
    QImage i = lienzo_nuevo(70, 13, QColor(0, 0, 0));
    QPainter p(&i);
    // Ahead: one green bar per step; astern: red bars from the left.
    const int pasos = k <= 5 ? k : k - 5;
    const QColor color = k <= 5 ? QColor(0, 220, 0) : QColor(230, 0, 0);
    // Bars 11 wide every 13 pixels from x 2: five bars end at x 64, inside the 70-pixel picture.
    for (int n = 0; n < pasos; ++n) p.fillRect(2 + n * 13, 2, 11, 9, color);
    if (k == 0) {
        p.setPen(QColor(255, 255, 0));
        p.drawRect(1, 1, 67, 10);
    }
    p.end();
    return i;
}

QImage B_Perisco_cara() {
    QImage i = lienzo_nuevo(21, 21, QColor(192, 192, 192));
    QPainter p(&i);
    // A blue band over the bottom seven rows under a black mast with a short arm to the right.
    p.fillRect(0, 14, 21, 7, QColor(0, 0, 160));
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.drawLine(10, 19, 10, 4);
    p.drawLine(10, 4, 15, 4);
    p.end();
    return i;
}

// ---- Whole instruments --------------------------------------------------------------------------------------

void Pinta_brujula(plataforma::Lienzo& lienzo, bool rota, const Segmento& rumbo, const Segmento& vista) {
    // The 33 x 33 dial is stretched to 63 x 63, the size the needle geometry assumes.
    lienzo.PaintPicture(M_brujula(rota), 0, 0, 63, 63);
    lienzo.setDrawWidth(2);
    linea(lienzo, rumbo, plataforma::RGB(0, 0, 0));
    linea(lienzo, vista, plataforma::RGB(192, 64, 0));
    // Reset so that later drawing on this canvas is one pixel wide again.
    lienzo.setDrawWidth(1);
}

void Pinta_manometro(plataforma::Lienzo& lienzo, bool rota, const Segmento& aguja) {
    // Copied at its own 64 x 64 size, the size Aguja_manometro assumes.
    lienzo.PaintPicture(M_manometro(rota), 0, 0);
    lienzo.setDrawWidth(2);
    linea(lienzo, aguja, plataforma::RGB(0, 0, 0));
    lienzo.setDrawWidth(1);
}

void Pinta_indicador(plataforma::Lienzo& lienzo, int instrumento, bool rota, const Segmento& aguja) {
    lienzo.PaintPicture(M_indicador(instrumento, rota), 0, 0);
    // Drawn at the canvas's current line width, which is not set here.
    linea(lienzo, aguja, plataforma::RGB(255, 0, 0));
}

void Pinta_amperimetro(plataforma::Lienzo& lienzo, bool rota, const Segmento& rojo, const Segmento& amarillo) {
    // The 45 x 35 face is stretched to 77 x 59; the yellow needle is drawn last, so it covers the
    // red one where they cross.
    lienzo.PaintPicture(I_amperimetro(rota), 0, 0, 77, 59);
    linea(lienzo, rojo, plataforma::RGB(255, 0, 0));
    linea(lienzo, amarillo, plataforma::RGB(255, 255, 0));
}

}  // namespace simulador::instrumentos
