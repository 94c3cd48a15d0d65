#include "resources/fichas_parejas.h"

#include <QPainter>
#include <QPolygon>
#include <array>

namespace recursos {

namespace {

// Ten colours a player tells apart at a glance, even on the darker sheets.
const std::array<QColor, 10> Colores = {
    QColor(220, 0, 0),  QColor(255, 140, 0), QColor(245, 225, 0),   QColor(0, 170, 0),   QColor(0, 205, 225),
    QColor(0, 60, 230), QColor(135, 0, 205), QColor(255, 110, 185), QColor(135, 75, 20), QColor(20, 20, 20),
};

// The sheets' backgrounds.
const std::array<QColor, HojasParejas> Fondos = {QColor(255, 255, 255), QColor(255, 248, 200), QColor(205, 230, 255),
                                                 QColor(120, 120, 120)};

QPolygon forma(int f) {
    switch (f) {
    case 2: return QPolygon({QPoint(16, 4), QPoint(28, 27), QPoint(4, 27)});                  // triangle
    case 3: return QPolygon({QPoint(16, 3), QPoint(29, 16), QPoint(16, 29), QPoint(3, 16)});  // diamond
    case 4:                                                                                   // cross
        return QPolygon({QPoint(12, 4), QPoint(20, 4), QPoint(20, 12), QPoint(28, 12), QPoint(28, 20), QPoint(20, 20),
                         QPoint(20, 28), QPoint(12, 28), QPoint(12, 20), QPoint(4, 20), QPoint(4, 12), QPoint(12, 12)});
    default: return {};
    }
}

// Tile t of sheet s drawn at (x, y) of `img`.
void dibujarFicha(QImage& img, int s, int t, int x, int y) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(x, y);
    // The stripes run past the tile's edges: nothing may fall on a neighbour already drawn.
    p.setClipRect(0, 0, LadoFicha, LadoFicha);
    p.fillRect(0, 0, LadoFicha, LadoFicha, Fondos[s]);
    if (s == 2) {
        // Thin diagonal stripes behind the shape.
        p.setPen(QColor(175, 205, 240));
        for (int k = -LadoFicha; k < LadoFicha; k += 6) p.drawLine(k, 0, k + LadoFicha, LadoFicha);
    }
    const QColor color = Colores[t % 10];
    const int f = t / 10;
    const bool hueca = s == 3;
    p.setPen(QPen(hueca ? color : QColor(0, 0, 0), hueca ? 4 : 1));
    p.setBrush(hueca ? QBrush(Qt::NoBrush) : QBrush(color));
    if (f == 0)
        p.drawEllipse(QRect(4, 4, 23, 23));
    else if (f == 1)
        p.drawRect(QRect(5, 5, 21, 21));
    else
        p.drawPolygon(forma(f));
    // The sheet's symbol on the shape.
    p.setPen(Qt::NoPen);
    const QColor marca = (t % 10 == 9 || hueca) ? QColor(255, 255, 255) : QColor(0, 0, 0);
    p.setBrush(marca);
    if (s == 1) p.drawRect(QRect(14, 15, 4, 4));
    if (s == 2) p.drawRect(QRect(11, 16, 10, 2));
    if (s == 3) p.drawRect(QRect(15, 15, 2, 2));
    p.setPen(QColor(0, 0, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, LadoFicha - 1, LadoFicha - 1));
}

struct Hoja {
    QImage hoja;
    QImage suelto;
};

// Each sheet is drawn the first time it is asked for: a game uses one.
const Hoja& hoja(int s) {
    static std::array<Hoja, HojasParejas> hojas;
    Hoja& h = hojas[static_cast<size_t>(s < 0 ? 0 : s >= HojasParejas ? HojasParejas - 1 : s)];
    if (h.hoja.isNull()) {
        const int n = static_cast<int>(&h - hojas.data());
        h.hoja = QImage(LadoHoja, LadoHoja, QImage::Format_RGB32);
        h.hoja.fill(Qt::white);
        for (int t = 0; t < 49; ++t) dibujarFicha(h.hoja, n, t, LadoFicha * (t % 7), LadoFicha * (t / 7));
        h.suelto = QImage(LadoFicha, LadoFicha, QImage::Format_RGB32);
        dibujarFicha(h.suelto, n, 49, 0, 0);
    }
    return h;
}

}  // namespace

const QImage& hoja_parejas(int s) { return hoja(s).hoja; }
const QImage& suelto_parejas(int s) { return hoja(s).suelto; }

}  // namespace recursos
