// The unit silhouettes: the outline tables, the view by angle and the fire of a burning ship.
#include "simulator/displays/siluetas.h"

#include "platform/aleatorio.h"
#include "platform/lienzo.h"
#include "platform/numeros.h"

#include <algorithm>
#include <array>

namespace simulador {

namespace {

// One view's outline: only the first n entries of p are steps and the rest stay zero. Eleven is
// the most any view uses (the battleship's views 4, 5, 9 and 10), and Primitivas_silueta hands out
// exactly those n.
struct Tabla_vista {
    uint8_t n;
    std::array<Primitiva_silueta, 11> p;
};

// Builders that narrow each grid coordinate to int8_t; every value in these tables lies between
// -10 and 10.
constexpr Primitiva_silueta B(int a, int b, int c, int d) { return {'B', int8_t(a), int8_t(b), int8_t(c), int8_t(d)}; }
constexpr Primitiva_silueta L(int a, int b, int c, int d) { return {'L', int8_t(a), int8_t(b), int8_t(c), int8_t(d)}; }
// A 'C' step keeps only its end point: a and b are zero and never read, since Dibuja_vista draws
// it on from where the previous step ended.
constexpr Primitiva_silueta C(int c, int d) { return {'C', 0, 0, int8_t(c), int8_t(d)}; }

// clang-format off
// The outlines, view by view (index 0 unused), each in the order its steps are drawn.
constexpr Tabla_vista Vistas_destructor[11] = {
    {},
    {3, {B(-2, -1, 2, 0), B(-1, -2, 1, -1), L(0, -4, 0, -2)}},   // 1
    {7, {B(-2, -1, 2, 0), B(-1, -2, 1, -1), B(-1, -3, 0, -2), L(0, -4, 0, -2), L(-2, -2, -1, -1),
        L(0, -3, 1, -2), L(1, -2, 2, -2)}},   // 2
    {8, {B(-3, -1, 3, 0), B(-2, -3, -1, -1), B(0, -2, 2, -1), L(0, -4, 0, -2), L(-3, -2, -2, -1),
        L(0, -3, 1, -2), L(2, -2, 3, -2), L(-1, -1, 0, -2)}},   // 3
    {8, {B(-4, -1, 4, 0), B(-2, -3, -1, -1), B(0, -2, 2, -1), L(0, -4, 0, -2), L(-3, -2, -2, -1),
        L(0, -3, 1, -2), L(2, -2, 3, -2), L(-1, -1, 0, -2)}},   // 4
    {8, {B(-5, -1, 5, 0), B(-2, -3, -1, -1), B(1, -2, 3, -1), L(1, -4, 1, -2), L(-4, -2, -3, -1),
        L(1, -3, 2, -2), L(3, -2, 4, -2), L(0, -1, 1, -2)}},   // 5
    {5, {B(-2, -1, 2, 0), B(-1, -2, 1, -1), L(0, -4, 0, -2), L(-1, -2, 0, -3), L(1, -2, 0, -3)}},   // 6
    {7, {B(-2, -1, 2, 0), B(-1, -2, 1, -1), B(0, -3, 1, -2), L(0, -4, 0, -2), L(2, -2, 1, -1),
        L(0, -3, -1, -2), L(-1, -2, -2, -2)}},   // 7
    {8, {B(-3, -1, 3, 0), B(1, -3, 2, -1), B(-2, -2, 0, -1), L(0, -4, 0, -2), L(3, -2, 2, -1),
        L(0, -3, -1, -2), L(-3, -2, -2, -2), L(0, -2, 1, -1)}},   // 8
    {8, {B(-4, -1, 4, 0), B(1, -3, 2, -1), B(-2, -2, 0, -1), L(0, -4, 0, -2), L(3, -2, 2, -1),
        L(0, -3, -1, -2), L(-3, -2, -2, -2), L(1, -1, 0, -2)}},   // 9
    {8, {B(-5, -1, 5, 0), B(1, -3, 2, -1), B(-3, -2, -1, -1), L(-1, -4, -1, -2), L(4, -2, 3, -1),
        L(-1, -3, -2, -2), L(-4, -2, -3, -2), L(0, -1, -1, -2)}},   // 10
};

// Cruiser views stand taller than the destroyer's: the mast reaches row -6 against -4.
constexpr Tabla_vista Vistas_crucero[11] = {
    {},
    {5, {B(-3, -2, 3, 0), B(-1, -4, 1, -2), L(0, -6, 0, -4), L(-2, -3, -1, -2), L(2, -3, 1, -2)}},   // 1
    {6, {B(-3, -1, 3, 0), B(-2, -2, 2, -1), B(-1, -3, 1, -2), B(0, -4, 1, -3), L(0, -6, 0, -4),
        L(2, -2, 3, -2)}},   // 2
    {7, {B(-4, -1, 4, 0), B(-3, -2, 2, -1), B(-2, -3, 1, -2), B(-1, -4, 1, -3), L(0, -6, 0, -4),
        L(2, -2, 3, -2), L(-4, -2, -3, -2)}},   // 3
    {9, {B(-6, -1, 6, 0), B(-5, -2, 3, -1), B(-4, -3, -3, -2), B(-2, -4, -1, -2), B(0, -4, 1, -2),
        B(1, -3, 2, -2), L(0, -6, 0, -4), L(3, -2, 5, -2), L(-6, -2, -5, -2)}},   // 4
    {9, {B(-7, -1, 7, 0), B(-4, -2, 4, -1), B(-3, -3, -2, -2), B(-1, -4, 0, -2), B(1, -4, 2, -2),
        B(2, -3, 3, -2), L(1, -6, 1, -4), L(4, -2, 6, -2), L(-5, -2, -4, -2)}},   // 5
    {8, {B(-3, -1, 3, 0), B(-2, -2, 2, -1), B(-1, -4, 1, -2), L(0, -6, 0, -4), L(-2, -3, -1, -2),
        L(2, -3, 1, -2), L(-3, -2, -2, -1), L(3, -2, 2, -1)}},   // 6
    {6, {B(-3, -1, 3, 0), B(-2, -2, 2, -1), B(-1, -4, 0, -2), B(0, -3, 1, -2), L(0, -6, 0, -4),
        L(-3, -2, -2, -2)}},   // 7
    {7, {B(-4, -1, 4, 0), B(-2, -2, 3, -1), B(-1, -3, 2, -2), B(-1, -4, 1, -3), L(0, -6, 0, -4),
        L(-3, -2, -2, -2), L(3, -2, 4, -2)}},   // 8
    {9, {B(-6, -1, 6, 0), B(-3, -2, 5, -1), B(3, -3, 4, -2), B(1, -4, 2, -2), B(-1, -4, 0, -2),
        B(-1, -3, -1, -2), L(0, -6, 0, -4), L(5, -2, 6, -2), L(-5, -2, -3, -2)}},   // 9
    {9, {B(-7, -1, 7, 0), B(-4, -2, 4, -1), B(2, -3, 3, -2), B(0, -4, 1, -2), B(-2, -4, -1, -2),
        B(-3, -3, -2, -2), L(-1, -6, -1, -4), L(4, -2, 5, -2), L(-6, -2, -4, -2)}},   // 10
};

// Battleship views reach row -7, and the four broadside-leaning views fill all 11 slots of
// Tabla_vista.
constexpr Tabla_vista Vistas_acorazado[11] = {
    {},
    {7, {B(-3, -1, 3, 0), B(-4, -2, 4, -1), B(-2, -4, 2, -2), B(-1, -5, 1, -4), L(0, -7, 0, -5),
        L(-3, -3, -2, -2), L(3, -3, 2, -2)}},   // 1
    {8, {B(-3, -1, 3, 0), B(-2, -2, 4, -1), B(-1, -4, 1, -2), B(1, -3, 2, -2), B(0, -5, 1, -4),
        L(0, -7, 0, -5), L(-3, -2, -2, -2), L(2, -3, 3, -3)}},   // 2
    {8, {B(-5, -1, 4, 0), B(-4, -2, 5, -1), B(-3, -3, 2, -2), B(-2, -4, 1, -3), B(-1, -5, 0, -4),
        L(-1, -7, -1, -5), L(-5, -2, -4, -2), L(2, -3, 3, -3)}},   // 3
    {11, {B(-8, -1, 7, 0), B(-5, -2, 8, -1), B(-4, -3, 3, -2), B(-4, -4, -2, -3), B(-1, -4, 1, -3),
        B(-3, -5, -2, -4), B(-1, -5, 0, -4), L(-1, -7, -1, -5), L(-6, -2, -5, -2),
        L(-7, -2, -6, -1), L(3, -3, 5, -3)}},   // 4
    {11, {B(-10, -1, 9, 0), B(-5, -2, 10, -1), B(-3, -3, 4, -2), B(-3, -4, -1, -3), B(0, -4, 2, -3),
        B(-2, -5, -1, -4), B(0, -5, 1, -4), L(0, -7, 0, -5), L(-6, -2, -5, -2), L(-8, -2, -7, -1),
        L(4, -3, 6, -3)}},   // 5
    {8, {B(-2, -1, 2, 0), B(-4, -2, 4, -1), B(-1, -3, 1, -2), B(-2, -4, 2, -3), B(-1, -5, 1, -4),
        L(0, -7, 0, -5), L(-3, -3, -2, -2), L(2, -2, 3, -3)}},   // 6
    {8, {B(-3, -1, 3, 0), B(-4, -2, 2, -1), B(-1, -4, 1, -2), B(-2, -3, -1, -2), B(-1, -5, 0, -4),
        L(0, -7, 0, -5), L(-3, -3, -2, -3), L(2, -2, 3, -2)}},   // 7
    {8, {B(-4, -1, 5, 0), B(-5, -2, 4, -1), B(-2, -3, 3, -2), B(-1, -4, 2, -3), B(0, -5, 1, -4),
        L(1, -7, 1, -5), L(-3, -3, -2, -3), L(4, -2, 5, -2)}},   // 8
    {11, {B(-7, -1, 8, 0), B(-8, -2, 5, -1), B(-3, -3, 4, -2), B(-1, -4, 1, -3), B(2, -4, 4, -3),
        B(0, -5, 1, -4), B(2, -5, 3, -4), L(1, -7, 1, -5), L(-5, -3, -3, -3), L(5, -2, 6, -2),
        L(6, -1, 7, -2)}},   // 9
    {11, {B(-9, -1, 10, 0), B(-10, -2, 5, -1), B(-4, -3, 3, -2), B(-2, -4, 0, -3), B(1, -4, 3, -3),
        B(-1, -5, 0, -4), B(1, -5, 2, -4), L(0, -7, 0, -5), L(-6, -3, -4, -3), L(5, -2, 6, -2),
        L(7, -1, 8, -2)}},   // 10
};

// Submarine views 1 and 6 are a single box one unit wide and two tall. In 2..5 and 7..10 the hull
// box widens by two units a view, from 3 to 9.
constexpr Tabla_vista Vistas_submarino[11] = {
    {},
    {1, {B(0, -2, 1, 0)}},   // 1
    {4, {B(-1, -1, 2, 0), B(0, -2, 1, -1), L(-1, -1, 0, -2), L(0, -3, 0, -2)}},   // 2
    {4, {B(-2, -1, 3, 0), B(0, -2, 1, -1), L(-1, -1, 0, -2), L(0, -3, 0, -2)}},   // 3
    {4, {B(-3, -1, 4, 0), B(0, -2, 1, -1), L(-1, -1, 0, -2), L(0, -3, 0, -2)}},   // 4
    {4, {B(-4, -1, 5, 0), B(0, -2, 1, -1), L(-1, -1, 0, -2), L(0, -3, 0, -2)}},   // 5
    {1, {B(0, -2, 1, 0)}},   // 6
    {4, {B(-2, -1, 1, 0), B(-1, -2, 0, -1), L(0, -3, 0, -2), L(0, -2, 1, -1)}},   // 7
    {4, {B(-3, -1, 2, 0), B(-1, -2, 0, -1), L(0, -3, 0, -2), L(0, -2, 1, -1)}},   // 8
    {4, {B(-4, -1, 3, 0), B(-1, -2, 0, -1), L(0, -3, 0, -2), L(0, -2, 1, -1)}},   // 9
    {4, {B(-5, -1, 4, 0), B(-1, -2, 0, -1), L(0, -3, 0, -2), L(0, -2, 1, -1)}},   // 10
};

// Aircraft rows mix in 'C' steps that continue from the step before: in view 1, L(0, 0, -1, 0)
// then C(0, -1) draws a line from (-1, 0) up to (0, -1). Moving a step within a row changes the
// shape.
constexpr Tabla_vista Vistas_avion[11] = {
    {},
    {5, {B(0, -1, 1, 0), L(0, 0, -1, 0), C(0, -1), L(1, 0, 2, 0), C(1, -1)}},   // 1
    {4, {B(-1, -1, 0, 0), L(-1, -1, -1, -2), C(1, 0), C(0, 0)}},   // 2
    {5, {B(-1, -1, 1, 0), L(-1, -1, -1, -2), C(0, -1), L(1, -1, 2, 0), C(1, 0)}},   // 3
    {5, {B(-2, -1, 1, 0), L(-2, -1, -2, -2), C(-1, -1), L(1, -1, 2, 0), C(1, 0)}},   // 4
    {5, {B(-2, -1, 2, 0), L(-2, -1, -2, -2), C(-1, -1), L(2, -1, 3, 0), C(2, 0)}},   // 5
    {5, {B(0, -1, 1, 0), L(0, 0, -1, 0), C(0, -1), L(1, 0, 2, 0), C(1, -1)}},   // 6
    {4, {B(0, -1, 1, 0), L(0, 0, -1, 0), C(1, -2), C(1, -1)}},   // 7
    {5, {B(-1, -1, 1, 0), L(-1, 0, -2, 0), C(-1, -1), L(0, -1, 1, -2), C(1, -1)}},   // 8
    {5, {B(-1, -1, 2, 0), L(-1, 0, -2, 0), C(-1, -1), L(1, -1, 2, -2), C(2, -1)}},   // 9
    {5, {B(-2, -1, 2, 0), L(-2, 0, -3, 0), C(-2, -1), L(1, -1, 2, -2), C(2, -1)}},   // 10
};

// The view of each 22.5-degree sector of the angle between course and bearing: [sector][0] when the course is
// the larger angle, [sector][1] otherwise.
constexpr uint8_t Vistas_por_sector[17][2] = {
    {0, 0}, {1, 1}, {2, 7}, {3, 8}, {4, 9}, {5, 10}, {4, 9}, {3, 8}, {2, 7},
    {6, 6}, {7, 2}, {8, 3}, {9, 4}, {10, 5}, {9, 4}, {8, 3}, {7, 2},
};
// clang-format on

void Dibuja_vista(plataforma::Lienzo& p, std::span<const Primitiva_silueta> pasos, int16_t x, int16_t y0, float s,
                  Color color) {
    // Set before the loop so every 'B' step comes out as a solid box in the unit's colour.
    p.setFillStyle(plataforma::rellenos::Solido);
    p.setFillColor(color);
    // Grid to surface, scaled in float and only then widened: x 35, a -2 and s 3 give 29.0. The
    // surface does the rounding to pixels.
    const auto px = [&](int a) { return static_cast<double>(static_cast<float>(x) + static_cast<float>(a) * s); };
    const auto py = [&](int b) { return static_cast<double>(static_cast<float>(y0) + static_cast<float>(b) * s); };
    // Steps go in table order, which the 'C' steps depend on.
    for (const Primitiva_silueta& q : pasos) {
        switch (q.tipo) {
        case 'B': p.Box(px(q.a), py(q.b), px(q.c), py(q.d), color); break;
        case 'L': p.Line(px(q.a), py(q.b), px(q.c), py(q.d), color); break;
        // Any tag other than 'B' or 'L' is treated as 'C': a line from where the previous step
        // left off to (c, d), with a and b ignored.
        default: p.LineTo(px(q.c), py(q.d), color); break;
        }
    }
}

// Sparkles of random colour on both sides of a burning ship, six draws each.
void Dibuja_fuego(plataforma::Lienzo& p, plataforma::Generador& g, uint8_t clase, int16_t x, int16_t y0, float s,
                  float daño) {
    // Written as a negated comparison so that zero, negative and NaN damage all return without
    // drawing or taking a draw from the generator.
    if (!(daño > 0.0f)) return;
    // For a class that does not burn every field is zero, so the loop runs no times.
    const Chispas_fuego f = Chispas_de(clase, s);
    // Each sparkle takes six draws in this fixed order. Changing the order or the count shifts the
    // shared random sequence for everything drawn afterwards.
    for (int n = 0; n < f.cuantas; ++n) {
        // A result of 0 puts the sparkle left of x; any other result puts it right.
        const int lado = plataforma::Sorteo(g, 2);
        const int dx = plataforma::Sorteo(g, f.ancho);
        const int dy = plataforma::Sorteo(g, f.alto);
        const int rojo = plataforma::Sorteo(g, 255);
        const int verde = plataforma::Sorteo(g, 255);
        const int azul = plataforma::Sorteo(g, 255);
        // Both sides sit one column to the right: with x 35 and dx 4 the sparkle lands on column
        // 32 on the left or 40 on the right.
        const int columna = lado == 0 ? x - dx + 1 : x + dx + 1;
        // Rows count up from one below the base line: y0 100 and dy 3 give row 98.
        p.PSet(columna, y0 - dy + 1, plataforma::RGB(rojo, verde, azul));
    }
}

}  // namespace

std::span<const Primitiva_silueta> Primitivas_silueta(uint8_t clase, uint8_t vista) {
    // View 0 is the unused first row of each table, so it is refused together with anything above
    // 10.
    if (vista < 1 || vista > 10) return {};
    const Tabla_vista* tabla = nullptr;
    switch (clase) {
    case Clase_destructor: tabla = Vistas_destructor; break;
    case Clase_crucero: tabla = Vistas_crucero; break;
    case Clase_acorazado: tabla = Vistas_acorazado; break;
    case Clase_submarino: tabla = Vistas_submarino; break;
    case Clase_avion: tabla = Vistas_avion; break;
    default: return {};
    }
    // The view indexes the table directly, and the span covers just the n steps in use. It points
    // into the constant tables, so it stays valid for the whole run.
    return {tabla[vista].p.data(), tabla[vista].n};
}

uint8_t Vista_silueta(float rumbo, float demora) {
    // The larger angle picks the column of Vistas_por_sector, that is, which way the unit crosses.
    // Equal angles count as not larger.
    const bool mayor = rumbo > demora;
    const double d = mayor ? static_cast<double>(rumbo) - demora : static_cast<double>(demora) - rumbo;
    // Half sectors of 11.25 degrees, counted from 1: rumbo 90 and demora 0 give d 90, and 90 /
    // 11.25 = 8, so k is 9.
    const int k = static_cast<int>(plataforma::Int(d / 11.25)) + 1;
    // Pairs of halves make sectors centred on multiples of 22.5 degrees. k 9 gives sector 5 and
    // view 5, the broadside; d 180 gives k 17, sector 9 and view 6. From d 348.75 up, k is 32 or
    // more and wraps to sector 1, view 1.
    const int sector = k < 32 ? k / 2 + 1 : 1;
    return Vistas_por_sector[sector][mayor ? 0 : 1];
}

// The box grows with the scale and with the ship: 3 by 4 units for a destroyer, 6 by 5 for a
// cruiser and 7 by 6 for a battleship.
Chispas_fuego Chispas_de(uint8_t clase, float s) {
    float ancho = 0.0f, alto = 0.0f;
    switch (clase) {
    case Clase_destructor:
        ancho = 3.0f * s;
        alto = 4.0f * s;
        break;
    case Clase_crucero:
        ancho = 6.0f * s;
        alto = 5.0f * s;
        break;
    case Clase_acorazado:
        ancho = 7.0f * s;
        alto = 6.0f * s;
        break;
    // Submarines, aircraft and any other code get the all-zero value, so they never burn.
    default: return {};
    }
    Chispas_fuego f;
    // Rounded with halves to even, then held at 2 or more: a destroyer at s 3 gets 9 columns and
    // 12 rows, and at s 0.5 its 1.5 rounds to 2.
    f.ancho = std::max(2, static_cast<int>(plataforma::redondeoPar(ancho)));
    f.alto = std::max(2, static_cast<int>(plataforma::redondeoPar(alto)));
    // Ten sparkles per unit of scale, but never fewer than 20: s 3 gives 30 and s 1 gives 20.
    f.cuantas = std::max(20, static_cast<int>(plataforma::redondeoPar(10.0f * s)));
    return f;
}

void Dibuja_barco(plataforma::Lienzo& p, plataforma::Generador& g, const int16_t& x, int16_t y, float s, float rumbo,
                  float demora, uint8_t clase, Color color, float daño) {
    // The base line sits 5 * s below y, rounded with halves to even: y 40 with s 2.3 gives 51.5,
    // which becomes 52; y 50 with s 3 gives 65.
    const auto y0 = static_cast<int16_t>(plataforma::redondeoPar(static_cast<float>(y) + 5.0f * s));
    // The view is worked out before the class is checked, so an unknown class costs only this
    // calculation.
    const uint8_t vista = Vista_silueta(rumbo, demora);
    // Only the three ships are handed the generator, so submarines and aircraft take no draws, and
    // an unknown class draws nothing.
    switch (clase) {
    case Clase_destructor: Dibuja_destructor(p, g, vista, x, y0, s, color, daño); break;
    case Clase_crucero: Dibuja_crucero(p, g, vista, x, y0, s, color, daño); break;
    case Clase_acorazado: Dibuja_acorazado(p, g, vista, x, y0, s, color, daño); break;
    case Clase_submarino: Dibuja_submarino(p, vista, x, y0, s, color, daño); break;
    case Clase_avion: Dibuja_avion(p, vista, x, y0, s, color); break;
    default: break;
    }
}

void Dibuja_destructor(plataforma::Lienzo& p, plataforma::Generador& g, uint8_t vista, int16_t x, int16_t y0, float s,
                       Color color, float daño) {
    // Outline first and fire after, so the sparkles land over the hull.
    Dibuja_vista(p, Primitivas_silueta(Clase_destructor, vista), x, y0, s, color);
    Dibuja_fuego(p, g, Clase_destructor, x, y0, s, daño);
}

void Dibuja_crucero(plataforma::Lienzo& p, plataforma::Generador& g, uint8_t vista, int16_t x, int16_t y0, float s,
                    Color color, float daño) {
    Dibuja_vista(p, Primitivas_silueta(Clase_crucero, vista), x, y0, s, color);
    Dibuja_fuego(p, g, Clase_crucero, x, y0, s, daño);
}

void Dibuja_acorazado(plataforma::Lienzo& p, plataforma::Generador& g, uint8_t vista, int16_t x, int16_t y0, float s,
                      Color color, float daño) {
    // Same order as the other ships: sparkles over the outline.
    Dibuja_vista(p, Primitivas_silueta(Clase_acorazado, vista), x, y0, s, color);
    Dibuja_fuego(p, g, Clase_acorazado, x, y0, s, daño);
}

void Dibuja_submarino(plataforma::Lienzo& p, uint8_t vista, int16_t x, int16_t y0, float s, Color color,
                      float /*daño*/) {
    // The damage is not passed on, so a submarine looks the same whatever its state.
    Dibuja_vista(p, Primitivas_silueta(Clase_submarino, vista), x, y0, s, color);
}

void Dibuja_avion(plataforma::Lienzo& p, uint8_t vista, int16_t x, int16_t y0, float s, Color color) {
    // No damage argument at all: an aircraft has no fire step.
    Dibuja_vista(p, Primitivas_silueta(Clase_avion, vista), x, y0, s, color);
}

}  // namespace simulador
