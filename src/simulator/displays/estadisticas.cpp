/*
 * Works out the statistics screen's figures from the game's counters and paints them. Calcula
 * turns the counters into whole per cents, miles and "H :MM" times. Porcion draws one pie slice.
 * Dibuja_estadisticas clears the surface, prints each caption and value at fixed places and draws
 * three pies from the same figures. When a record vector is passed in, every printed text is also
 * appended to it with the pen position it started at, so a caller can check what was shown without
 * reading pixels.
 */
#include "simulator/displays/estadisticas.h"

#include "platform/numeros.h"
#include "simulator/engine/estado.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace simulador::estadisticas {

using plataforma::RGB;

QString Texto_tiempo(double minutos) {
    // The hours come from the rounded minutes and the remainder from the unrounded ones. For
    // example, 75.2 rounds to 75, which gives 1 hour, and the remainder 15.2 rounds to 15, so the
    // result is "1 :15".
    const double redondeado = plataforma::redondeoPar(minutos);
    const long long horas = static_cast<long long>(std::floor(redondeado / 60.0));
    long long resto = static_cast<long long>(plataforma::redondeoPar(minutos - 60.0 * static_cast<double>(horas)));
    if (resto < 0) resto = 0;  // -0.4 rounds to a nought, never to a minus sign
    // Only the minutes are padded to two digits with a '0'; the hours are printed at their natural
    // width.
    return QString::number(horas) + QStringLiteral(" :") + QStringLiteral("%1").arg(resto, 2, 10, QLatin1Char('0'));
}

Cifras Calcula(const Modulo_K5193& m) {
    Cifras c;
    // Integer division truncates, so 2 hits from 3 shots gives 200 / 3 = 66. The product is taken
    // in long long. With no shots fired, P1 stays 0.
    if (m.Torpedos_disparados > 0)
        c.P1 = static_cast<int>(static_cast<long long>(m.Torpedos_acertados) * 100 / m.Torpedos_disparados);
    const double total = m.Tiempo_sumergido + m.Tiempo_emergido;
    // When no time has passed, P2 stays 0, and Sumergido then reads 100.
    if (total > 0.0) c.P2 = static_cast<int>(std::floor(m.Tiempo_emergido * 100.0 / total));
    c.Sumergido = 100 - c.P2;
    // The distance counters are divided by 6 and floored into miles, so 17 gives 2 miles.
    c.Millas_emergidas = static_cast<long long>(std::floor(m.Distancia_emergida / 6.0));
    c.Millas_sumergidas = static_cast<long long>(std::floor(m.Distancia_sumergida / 6.0));
    // The guard also keeps the divisor at least 1. For example, 2 surface miles and 6 submerged
    // miles give 200 / 8 = 25 per cent.
    if (c.Millas_emergidas > 0)
        c.P3 = static_cast<int>(c.Millas_emergidas * 100 / (c.Millas_emergidas + c.Millas_sumergidas));
    c.Tiempo_emergido = Texto_tiempo(m.Tiempo_emergido);
    c.Tiempo_sumergido = Texto_tiempo(m.Tiempo_sumergido);
    return c;
}

void Porcion(plataforma::Lienzo& l, double x, double y, int desde, int hasta, plataforma::Color relleno) {
    // Clamping first means an empty or reversed range (hasta at or below desde) draws nothing at
    // all.
    desde = std::clamp(desde, 0, 100);
    hasta = std::clamp(hasta, 0, 100);
    if (hasta <= desde) return;
    l.setFillColor(relleno);
    const plataforma::Color borde = RGB(255, 255, 255);
    // A whole turn is drawn as a plain circle with no angles, because a slice from 0 to the full
    // turn would have no area between its edges.
    if (hasta - desde >= 100) {
        l.Circle(x, y, 20, borde);
        return;
    }
    constexpr double vuelta = 2.0 * std::numbers::pi;
    // Negative angles draw both edges as radii, which fills the slice; a start at 3 o'clock needs a hair past 0.
    const double a0 = std::max(vuelta * desde / 100.0, 1e-9), a1 = vuelta * hasta / 100.0;
    // Per cents become fractions of 2π: a slice from 25 to 50 spans π/2 to π, and those angles are
    // passed negated.
    l.Circle(x, y, 20, borde, -a0, -a1);
}

void Dibuja_estadisticas(plataforma::Lienzo& l, const Modulo_K5193& m, const Nombres_sistemas& nombres,
                         std::vector<Texto_impreso>* registro) {
    const plataforma::Color negro = RGB(0, 0, 0), rojo = RGB(255, 0, 0), azul = RGB(0, 0, 255);
    auto pon = [&](double x, double y) {
        l.setCurrentX(x);
        l.setCurrentY(y);
    };
    auto x_a = [&](double x) { l.setCurrentX(x); };
    auto texto = [&](const QString& t) {
        // The entry records the pen position before printing, which is where the text starts.
        if (registro) registro->push_back({l.CurrentX(), l.CurrentY(), t});
        l.Print(t, true);
    };
    // A number as the surface prints one (a blank for the sign), then the next line.
    auto numero = [&](double n) {
        if (registro) registro->push_back({l.CurrentX(), l.CurrentY(), plataforma::Str(n) + QLatin1Char(' ')});
        l.PrintNumero(n);
    };
    auto linea = [&](const QString& t) {
        if (registro) registro->push_back({l.CurrentX(), l.CurrentY(), t});
        l.Print(t);
    };
    // A figure's name, then its value in the column at x 100.
    auto dato = [&](const QString& nombre, double valor) {
        // dato relies on texto leaving the pen on the same line, so the value lands in the x 100
        // column beside its name.
        texto(nombre);
        x_a(100);
        numero(valor);
    };
    // A pie at (175, y): the share `parte` (per cent) in `color_parte` and the rest in `color_resto`.
    auto tarta = [&](double y, int parte, plataforma::Color color_resto, plataforma::Color color_parte) {
        // The rest of the pie is drawn first and the share second. With parte 0 only the rest
        // draws, as a full disc; with parte 100 only the share draws.
        Porcion(l, 175, y, parte, 100, color_resto);
        Porcion(l, 175, y, 0, parte, color_parte);
    };

    const Cifras c = Calcula(m);
    // Porcion sets only the fill colour, so the fill style set here is the one every slice uses.
    l.setFillStyle(0);
    l.setBackColor(RGB(190, 209, 190));
    l.Cls();
    l.setForeColor(negro);
    l.setFontSize(8);

    pon(160, 0);
    linea(QStringLiteral("ESTADISTICAS"));

    pon(0, 15);
    dato(QStringLiteral("Torpedos disparados "), m.Torpedos_disparados);
    l.setForeColor(rojo);
    dato(QStringLiteral("Torpedos acertados "), m.Torpedos_acertados);
    texto(QStringLiteral("% Aciertos "));
    numero(c.P1);
    tarta(38, c.P1, RGB(12, 129, 31), rojo);

    l.setForeColor(negro);
    pon(0, 60);
    texto(QStringLiteral("Divisas"));
    numero(m.Divisas);

    l.setForeColor(rojo);
    pon(0, 90);
    texto(QStringLiteral("Tiempo emergido"));
    x_a(100);
    linea(c.Tiempo_emergido);
    l.setForeColor(azul);
    texto(QStringLiteral("Tiempo sumergido"));
    x_a(100);
    linea(c.Tiempo_sumergido);
    texto(QStringLiteral("% Sumergido"));
    numero(c.Sumergido);
    // The pie shows P2, the surface share, in red, while the number printed beside it is the
    // submerged share, which is its complement.
    tarta(110, c.P2, azul, rojo);

    l.setForeColor(rojo);
    pon(0, 160);
    dato(QStringLiteral("Millas emergidas"), static_cast<double>(c.Millas_emergidas));
    l.setForeColor(azul);
    dato(QStringLiteral("Millas sumergidas"), static_cast<double>(c.Millas_sumergidas));
    l.setForeColor(negro);
    dato(QStringLiteral("Millas total"), static_cast<double>(c.Millas_emergidas + c.Millas_sumergidas));
    tarta(180, c.P3, azul, rojo);

    // Each system gets its own row, 15 px further down at x 230, with its count of damages at x
    // 370. Entry 0 of the names is never read, and the hits taken are printed below the last row,
    // at y 195.
    for (int k = 1; k <= Num_sistemas; ++k) {
        l.setForeColor(negro);
        pon(230, 15 * k);
        texto(nombres[static_cast<size_t>(k)]);
        l.setForeColor(azul);
        x_a(370);
        numero(m.Averias_por_sistema[static_cast<size_t>(k)]);
    }
    l.setForeColor(azul);
    pon(230, 195);
    texto(QStringLiteral("Impactos recibidos "));
    x_a(370);
    numero(m.Impactos_recibidos);
}

}  // namespace simulador::estadisticas
