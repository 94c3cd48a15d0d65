// The canvas on the work of one postmark redraw: a die recoloured pixel by pixel, the ring zone cleared with a
// wide pen, a ring style, two arc texts glyph by glyph, two centre texts, then the composite with a stretched
// stamp, the postmark combined by AND and the brightness pass.
#include "platform/lienzo.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace plataforma;

namespace {

// A 120×120 white die whose dark pixels lie inside the circle of radius 30 about (60, 60) (squared
// distance under 900), on every fifth diagonal where (x + y) % 5 == 0.
QImage dado() {
    QImage img(120, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            if ((x - 60) * (x - 60) + (y - 60) * (y - 60) < 900 && (x + y) % 5 == 0)
                img.setPixel(x, y, qRgb(20, 20, 20));
    return img;
}

// A 112×160 gradient; red is x * 2 and green is y, so they peak at 222 and 159 and stay within
// 0..255.
QImage sello() {
    QImage img(112, 160, QImage::Format_RGB32);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 112; ++x) img.setPixel(x, y, qRgb(x * 2, y, 128));
    return img;
}

// Spreads the n glyphs over 170 degrees centred on `inicio`, with an integer step of 170 / n. For
// the 19-letter texts the step is 8, so with `inicio` 360 the first glyph sits at 279 degrees.
// Each glyph is shifted back by half its width, placed on the circle of radius `r` about (60, 61),
// and turned by (360 − a + extra) tenths of a degree.
void arco(Lienzo& p, const QString& texto, double inicio, double r, int extra) {
    const int n = texto.size();
    const int paso = 170 / n;
    double pos = inicio - 170 / 2.0 + paso / 2.0 - paso;
    for (int i = 0; i < n; ++i) {
        pos += paso;
        if (pos >= 360) pos -= 360;
        const QString c = texto.mid(i, 1);
        const double a = pos - p.TextWidth(c) / 2;
        const double rad = a * 3.1415926 / 180;
        p.glifoGirado(60 + std::sin(rad) * r, 61 - std::cos(rad) * r, c, QStringLiteral("Arial Black"), -11,
                      static_cast<int>(std::nearbyint((360 - a + extra) * 10)));
    }
}

void BM_RedibujoMatasellos(benchmark::State& state) {
    const QImage plantilla = dado(), foto = sello();
    Lienzo cuño(121, 121), compuesto(290, 290);
    cuño.setFontName(QStringLiteral("Small Fonts"));
    cuño.setFontSize(6);
    for (auto _ : state) {
        // Restores the template on every iteration, so each recolouring starts again from the grey
        // die.
        cuño.setPicture(plantilla);
        for (int y = 0; y <= 120; ++y)
            for (int x = 0; x <= 120; ++x)
                if (cuño.Point(x, y) != Blanco) cuño.PSet(x, y, Negro);
        // A 20-pixel pen drawn at radius 55 whites out the ring zone before the outer ring is
        // drawn with a 1-pixel pen.
        cuño.setDrawWidth(20);
        cuño.Circle(60, 60, 55, Blanco);
        cuño.setDrawWidth(1);
        cuño.Circle(60, 60, 60, Negro);
        cuño.Circle(60, 60, 48, Negro, 5.96902594, 3.45575186);
        cuño.Line(15, 75, 105, 75);
        cuño.Circle(60, 60, 48, Negro, 3.989822602, 5.49778705);
        cuño.Line(28, 95, 92, 95);
        arco(cuño, QStringLiteral("Texto arco superior"), 360, 62, 0);
        arco(cuño, QStringLiteral("Texto arco inferior"), 180, 45, 180);
        // Centres each line on x = 60.5 by subtracting half its measured width.
        cuño.setCurrentX(60.5 - cuño.TextWidth(QStringLiteral("NOMBRE o CORREO")) / 2);
        cuño.setCurrentY(76);
        cuño.Print(QStringLiteral("NOMBRE o CORREO"));
        cuño.setCurrentX(60.5 - cuño.TextWidth(QStringLiteral("CIUDAD o FECHA")) / 2);
        cuño.setCurrentY(86);
        cuño.Print(QStringLiteral("CIUDAD o FECHA"));

        // The composite is cleared so no iteration draws over the last one.
        compuesto.Cls();
        compuesto.PaintPicture(foto, 89, 65, 112, 160);
        compuesto.PaintPicture(cuño.imagen(), 30, 30, -1, -1, 0, 0, -1, -1, rop::SRCAND);
        // Every black pixel of the die is set again on the composite at the same offset (30, 30)
        // used by the AND pass.
        for (int y = 0; y <= 120; ++y)
            for (int x = 0; x <= 120; ++x)
                if (cuño.Point(x, y) == Negro) compuesto.PSet(30 + x, 30 + y, Negro);
        benchmark::DoNotOptimize(compuesto.imagen().constBits());
    }
}
BENCHMARK(BM_RedibujoMatasellos)->Unit(benchmark::kMillisecond);

void BM_CirculoAncho(benchmark::State& state) {
    Lienzo l(121, 121);
    l.setDrawWidth(20);
    for (auto _ : state) l.Circle(60, 60, 55, Blanco);
}
BENCHMARK(BM_CirculoAncho)->Unit(benchmark::kMicrosecond);

// The angle steps by 70 tenths and wraps at 3600, so it cycles through 360 different rotations.
void BM_GlifoGirado(benchmark::State& state) {
    Lienzo l(121, 121);
    int esc = 0;
    for (auto _ : state) {
        l.glifoGirado(40, 40, QStringLiteral("W"), QStringLiteral("Arial Black"), -11, esc);
        esc = (esc + 70) % 3600;
    }
}
BENCHMARK(BM_GlifoGirado)->Unit(benchmark::kMicrosecond);

void BM_TextoPequeño(benchmark::State& state) {
    Lienzo l(160, 120);
    l.setFontName(QStringLiteral("Small Fonts"));
    l.setFontSize(6);
    for (auto _ : state) {
        // The position is reset on each pass, so every Print starts at (5, 5).
        l.setCurrentX(5);
        l.setCurrentY(5);
        l.Print(QStringLiteral("A LAS 9:PM ASESINO A"));
    }
}
BENCHMARK(BM_TextoPequeño)->Unit(benchmark::kMicrosecond);

}  // namespace
