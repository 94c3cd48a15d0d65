#pragma once
// A fresh program for the game-window tests (the collection windows' fixture: no window object, the record at
// its start values, manual clock, a folder for files), with fixture tile sheets whose tiles are each one flat
// colour, and helpers that play the pairs board.
#include "collections/ventana_coleccion_fixture.h"
#include "games/logica/f_logica.h"
#include "games/parejas/f_parejas.h"
#include "platform/lienzo.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>
#include <utility>

namespace juegos {

// Colour of tile t (0..49) of fixture sheet s, every one different.
inline plataforma::Color colorFicha(int s, int t) { return plataforma::RGB(5 * t + 3, 40 + 50 * s, 200 - 3 * t); }

// A 224 x 224 sheet with tile t filled with colorFicha(s, t), and its extra tile.
inline QImage hojaFixture(int s) {
    QImage img(224, 224, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int t = 0; t < 49; ++t)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                img.setPixel(32 * (t % 7) + x, 32 * (t / 7) + y, plataforma::aQRgb(colorFicha(s, t)));
    return img;
}
inline QImage sueltoFixture(int s) {
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(plataforma::aQRgb(colorFicha(s, 49)));
    return img;
}

// Whether two pictures hold the same colour at every pixel, whatever their formats. When they do not, the failure
// says where, as text: the sizes, or the first pixel that differs (row by row), both colours and how many differ.
// A check on a few sample points would pass a picture of another sheet that happens to match there.
inline ::testing::AssertionResult mismosPixeles(const QImage& obtenida, const QImage& esperada) {
    if (obtenida.size() != esperada.size())
        return ::testing::AssertionFailure() << "sizes differ: " << obtenida.width() << " x " << obtenida.height()
                                             << " against " << esperada.width() << " x " << esperada.height();
    const QImage a = obtenida.convertToFormat(QImage::Format_RGB32);
    const QImage b = esperada.convertToFormat(QImage::Format_RGB32);
    int distintos = 0;
    QPoint primero;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && distintos++ == 0) primero = QPoint(x, y);
    if (distintos == 0) return ::testing::AssertionSuccess();
    auto nombre = [](QRgb c) { return QColor(c).name().toStdString(); };
    return ::testing::AssertionFailure() << distintos << " of " << a.width() * a.height()
                                         << " pixels differ, the first at " << primero.x() << "," << primero.y() << ": "
                                         << nombre(a.pixel(primero)) << " against " << nombre(b.pixel(primero));
}

// Puts the fixture sheets into the pairs window (loading it).
inline void ponerHojasFixture(F_parejas& p) {
    for (int s = 0; s < 4; ++s) {
        p.I_patron[s]->setPicture(hojaFixture(s));
        p.Suelto[s]->setPicture(sueltoFixture(s));
    }
}

// The two cells of tile t on the board.
inline std::pair<QPoint, QPoint> celdasDe(const F_parejas& p, int t) {
    QPoint a(-1, -1), b(-1, -1);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            if (p.Casillas[c][r] == t) (a.x() < 0 ? a : b) = QPoint(c, r);
    return {a, b};
}

// The pixel at the centre of cell (c, r) in the board's surface.
inline QPoint centro(const QPoint& celda) { return QPoint(32 * celda.x() + 16, 32 * celda.y() + 16); }

}  // namespace juegos
