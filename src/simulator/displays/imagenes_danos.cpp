#include "simulator/displays/imagenes_danos.h"

#include "platform/lienzo.h"
#include "resources/simulador_pantalla.h"
#include "simulator/displays/pantallas_danos.h"
#include "simulator/engine/textos.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace simulador::imagenes_danos {

using plataforma::Color;
using plataforma::Lienzo;
using plataforma::RGB;

namespace {

using recursos::simulador::AltoPantalla;
using recursos::simulador::AnchoPantalla;

// ---- The water screen ------------------------------------------------------------------------------------------

// The hull seen from the side, one span of pixels per row: its bottom rows are the flooding table's eighteen rows
// (so the water the screen draws fills it exactly), above them the upper hull, the deck, the sail and the mast.
struct Tramo {
    int y, izquierda, derecha;
};

std::vector<Tramo> tramos_casco() {
    std::vector<Tramo> t;
    for (int r = 1; r <= Lineas_inundacion; ++r)
        t.push_back({178 - r, Texto_inundacion.mid(6 * r - 6, 3).toInt(), Texto_inundacion.mid(6 * r - 3, 3).toInt()});
    // Above the highest water line the stern draws in and the bow rounds off to the deck.
    static const int alto_casco[10][2] = {{237, 415}, {238, 415}, {239, 414}, {240, 414}, {241, 413},
                                          {242, 412}, {243, 411}, {244, 409}, {245, 407}, {246, 404}};
    for (int k = 0; k < 10; ++k) t.push_back({159 - k, alto_casco[k][0], alto_casco[k][1]});
    for (int y = 134; y <= 149; ++y) t.push_back({y, 298 + (149 - y) / 4, 336});  // the sail, its back sloping
    for (int y = 120; y <= 133; ++y) t.push_back({y, 318, 319});                  // the periscope mast
    return t;
}

// The outline: every pixel outside the hull that touches it on a side.
void dibuja_casco(Lienzo& l) {
    const std::vector<Tramo> tramos = tramos_casco();
    std::vector<std::vector<bool>> dentro(AltoPantalla, std::vector<bool>(AnchoPantalla, false));
    for (const Tramo& t : tramos)
        for (int x = t.izquierda; x <= t.derecha; ++x) dentro[t.y][x] = true;
    auto en = [&](int x, int y) { return x >= 0 && x < AnchoPantalla && y >= 0 && y < AltoPantalla && dentro[y][x]; };
    for (int y = 0; y < AltoPantalla; ++y)
        for (int x = 0; x < AnchoPantalla; ++x)
            if (!dentro[y][x] && (en(x - 1, y) || en(x + 1, y) || en(x, y - 1) || en(x, y + 1)))
                l.PSet(x, y, Color_casco);
}

// The pump gauge: a white face, the rim coloured by level where the needle points at it, a mark for each level
// and the pivot.
void dibuja_bomba(Lienzo& l) {
    const int cx = Centro_bomba.x(), cy = Centro_bomba.y();
    const double grado = std::numbers::pi / 180.0;
    for (int y = cy - Radio_exterior_aro - 1; y <= cy + Radio_exterior_aro + 1; ++y) {
        for (int x = cx - Radio_exterior_aro - 1; x <= cx + Radio_exterior_aro + 1; ++x) {
            const double dx = x - cx, dy = y - cy;
            const double r = std::hypot(dx, dy);
            if (r < Radio_interior_aro) {
                l.PSet(x, y, RGB(255, 255, 255));
            } else if (r <= Radio_exterior_aro) {
                // The needle's angle: clockwise from straight up, level n at 158 + 45 n degrees.
                const double a = std::atan2(dx, -dy) / grado;
                const double desde_cero = std::fmod(a - 158.0 + 22.5 + 720.0, 360.0);
                l.PSet(x, y, Color_nivel_bomba(static_cast<int>(desde_cero / 45.0)));
            } else if (r <= Radio_exterior_aro + 1) {
                l.PSet(x, y, RGB(0, 0, 0));
            }
        }
    }
    for (int n = 0; n <= 7; ++n) {
        const double a = (158.0 + 45.0 * n) * grado;
        l.Line(cx + 20 * std::sin(a), cy - 20 * std::cos(a), cx + 24 * std::sin(a), cy - 24 * std::cos(a),
               RGB(0, 0, 0));
    }
    l.setFillStyle(plataforma::rellenos::Solido);
    l.setFillColor(RGB(0, 0, 0));
    l.Circle(cx, cy, 2, RGB(0, 0, 0));
}

// The chart's axes with a mark every 25 percent (a value v stands v pixels above row 176).
void dibuja_ejes(Lienzo& l) {
    const Color negro = RGB(0, 0, 0);
    l.Line(Eje_valores_x, 70, Eje_valores_x, Linea_base_y, negro);
    l.Line(Eje_valores_x, Linea_base_y, 182, Linea_base_y, negro);
    for (int v = 0; v <= 100; v += 25) l.Line(1, 176 - v, Eje_valores_x, 176 - v, negro);
    for (int i = 1; i <= Tam_historia; ++i) l.PSet(7 * i - 2, Linea_base_y + 1, negro);
}

// The legend in the chart's colours.
void dibuja_leyenda(Lienzo& l) {
    struct Entrada {
        Color color;
        const char* texto;
    };
    static const Entrada entradas[3] = {
        {RGB(0, 0, 255), "AGUA A BORDO"}, {RGB(255, 0, 0), "ENTRADA DE AGUA"}, {RGB(255, 255, 0), "ACHIQUE"}};
    l.setFontName(QStringLiteral("MS Sans Serif"));
    l.setFontSize(8.25);
    l.setFontBold(true);
    for (int k = 0; k < 3; ++k) {
        const int y = 8 + 16 * k;
        l.BoxF(10, y, 20, y + 10, entradas[k].color);
        l.Box(10, y, 20, y + 10, RGB(0, 0, 0));
        l.setForeColor(entradas[k].color);
        l.setCurrentX(26);
        l.setCurrentY(y - 1);
        l.Print(QString::fromLatin1(entradas[k].texto));
    }
}

QImage dibuja_aguas() {
    Lienzo l(AnchoPantalla, AltoPantalla, Gris_aguas);
    dibuja_ejes(l);
    dibuja_leyenda(l);
    dibuja_bomba(l);
    dibuja_casco(l);
    return l.Image();
}

}  // namespace

Color Color_nivel_bomba(int nivel) {
    // From level 3 up, the colours of the water screen's warning lamp for the same level.
    return nivel <= 2 ? RGB(0, 0, 255) : pantallas::Color_banda(nivel);
}

const QImage& M_aguas() {
    static const QImage i = dibuja_aguas();
    return i;
}

}  // namespace simulador::imagenes_danos
