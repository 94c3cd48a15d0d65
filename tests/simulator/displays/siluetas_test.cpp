// The unit silhouettes: the view chosen from course and bearing, the outline tables, the pixels they give, the
// fire of a burning ship with its draws counted on the shared generator.
#include "simulator/displays/siluetas.h"

#include "platform/aleatorio.h"
#include "platform/lienzo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using namespace simulador;
using plataforma::Color;
using plataforma::RGB;

namespace {

constexpr Color Fondo = RGB(0, 0, 100);
constexpr Color Tinta = RGB(239, 31, 0);

// A generator whose draws are counted; every draw gives `valor`.
struct Contador {
    plataforma::Generador g;
    int draws = 0;
    explicit Contador(float valor = 0.5f) {
        g.fijarFuentePrueba([this, valor] {
            ++draws;
            return valor;
        });
    }
};

// The rows y1..y2 of columns x1..x2: '#' where the surface holds `c`, '.' elsewhere.
std::vector<std::string> Dibujo(const plataforma::Lienzo& p, int x1, int y1, int x2, int y2, Color c) {
    std::vector<std::string> filas;
    for (int y = y1; y <= y2; ++y) {
        std::string f;
        for (int x = x1; x <= x2; ++x) f += p.Point(x, y) == c ? '#' : '.';
        filas.push_back(f);
    }
    return filas;
}

int Pixeles_distintos(const plataforma::Lienzo& p, Color fondo) {
    int n = 0;
    for (int y = 0; y < p.alto(); ++y)
        for (int x = 0; x < p.ancho(); ++x) n += p.Point(x, y) != fondo ? 1 : 0;
    return n;
}

// One outline step with its two points in a fixed order, so that tables can be compared as sets.
using Paso = std::tuple<char, int, int, int, int>;

std::vector<Paso> Normalizados(std::span<const Primitiva_silueta> pasos, bool espejo) {
    std::vector<Paso> r;
    for (const Primitiva_silueta& q : pasos) {
        int a = q.a, c = q.c;
        if (espejo) {
            a = -a;
            c = -c;
        }
        if (q.tipo == 'B') {
            r.emplace_back('B', std::min(a, c), std::min<int>(q.b, q.d), std::max(a, c), std::max<int>(q.b, q.d));
        } else {
            const std::pair<int, int> p1{a, q.b}, p2{c, q.d};
            const auto [lo, hi] = std::minmax(p1, p2);
            r.emplace_back(q.tipo, lo.first, lo.second, hi.first, hi.second);
        }
    }
    std::sort(r.begin(), r.end());
    return r;
}

}  // namespace

// ---- The view -----------------------------------------------------------------------------------------------------

TEST(SiluetaVista, ElAnguloEntreRumboYDemoraEligeLaVista) {
    struct Caso {
        float rumbo, demora;
        int vista;
    };
    // clang-format off
    const Caso casos[] = {
        {0, 0, 1},           {123, 123, 1},     // sailing away
        {100, 10, 5},        {10, 100, 10},     // broadside, to the right and to the left
        {190, 10, 6},        {10, 190, 6},      // coming on
        {350, 10, 7},        {10, 350, 2},      // d = 340, sector 16
        {11.25f, 0, 2},      {0, 11.25f, 7},    // 11.25 is already sector 2
        {11.24f, 0, 1},      {348.75f, 0, 1},   {0, 348.75f, 1}, {360, 0, 1}, {348.7f, 0, 7},
        {45, 0, 3},          {67.5f, 0, 4},     {135, 0, 3},     {157.5f, 0, 2},
        {202.5f, 0, 7},      {225, 0, 8},       {270, 0, 10},    {315, 0, 8},
        {0, 45, 8},          {0, 270, 5},       {0, 202.5f, 2},
        {90, 0, 5},          // what the radio table and the sonar pass
    };
    // clang-format on
    for (const Caso& c : casos) EXPECT_EQ(Vista_silueta(c.rumbo, c.demora), c.vista) << c.rumbo << " " << c.demora;
}

// ---- The outline tables -------------------------------------------------------------------------------------------

TEST(SiluetaTablas, LasVistasIzquierdasDeDestructorAcorazadoYSubmarinoReflejanLasDerechas) {
    for (uint8_t clase : {Clase_destructor, Clase_acorazado, Clase_submarino})
        for (uint8_t v = 2; v <= 5; ++v)
            EXPECT_EQ(Normalizados(Primitivas_silueta(clase, v + 5), false),
                      Normalizados(Primitivas_silueta(clase, v), true))
                << int(clase) << " " << int(v);
}

TEST(SiluetaTablas, CruceroYAvionTienenVistasIzquierdasPropias) {
    for (uint8_t clase : {Clase_crucero, Clase_avion}) {
        bool alguna_distinta = false;
        for (uint8_t v = 2; v <= 5; ++v)
            alguna_distinta |= Normalizados(Primitivas_silueta(clase, v + 5), false) !=
                               Normalizados(Primitivas_silueta(clase, v), true);
        EXPECT_TRUE(alguna_distinta) << int(clase);
    }
}

TEST(SiluetaTablas, PorPopa_Y_PorProaSoloDifierenParaLosBuques) {
    for (uint8_t clase : {Clase_destructor, Clase_crucero, Clase_acorazado})
        EXPECT_NE(Normalizados(Primitivas_silueta(clase, 1), false), Normalizados(Primitivas_silueta(clase, 6), false));
    for (uint8_t clase : {Clase_submarino, Clase_avion})
        EXPECT_EQ(Normalizados(Primitivas_silueta(clase, 1), false), Normalizados(Primitivas_silueta(clase, 6), false));
}

TEST(SiluetaTablas, CadaVistaTieneComoMuchoOncePasos_YNadaFueraDeLasClases) {
    for (uint8_t clase = 1; clase <= 5; ++clase)
        for (uint8_t v = 1; v <= 10; ++v) {
            const auto pasos = Primitivas_silueta(clase, v);
            EXPECT_GE(pasos.size(), 1u);
            EXPECT_LE(pasos.size(), 11u);
            EXPECT_EQ(pasos.front().tipo, 'B') << "an outline starts with its hull";
        }
    EXPECT_TRUE(Primitivas_silueta(0, 5).empty());
    EXPECT_TRUE(Primitivas_silueta(6, 5).empty());
    EXPECT_TRUE(Primitivas_silueta(1, 0).empty());
    EXPECT_TRUE(Primitivas_silueta(1, 11).empty());
}

// ---- Pixels ------------------------------------------------------------------------------------------------------

struct CasoDibujo {
    uint8_t clase;
    float rumbo, demora;
    int x1, y1, x2, y2;
    std::vector<std::string> filas;
};

TEST(SiluetaPixeles, UnaVistaDeCadaClaseATamañoUno) {
    // Centre column 20, y 20: the base line is row 25. Each picture was read off the class table by hand.
    // clang-format off
    const CasoDibujo casos[] = {
        {Clase_destructor, 90, 0, 15, 21, 25, 25,   // view 5
         {"......#....", "...##.#....", ".#.##.####.", "###########", "###########"}},
        {Clase_crucero, 0, 0, 17, 19, 23, 25,   // view 1
         {"...#...", "...#...", "..###..", ".#####.", "#######", "#######", "#######"}},
        {Clase_acorazado, 180, 0, 16, 18, 24, 25,   // view 6
         {"....#....", "....#....", "...###...", "..#####..", ".#######.", "#########", "#########",
          "..#####.."}},
        {Clase_submarino, 0, 67.5f, 16, 22, 23, 25,   // view 9
         {"....#...", "...##...", "########", "########"}},
        {Clase_avion, 67.5f, 0, 18, 23, 22, 25,   // view 4: the wings end where the last step left off
         {"#....", "####.", "#####"}},
    };
    // clang-format on
    for (const CasoDibujo& c : casos) {
        plataforma::Lienzo p(60, 40, Fondo);
        Contador g;
        Dibuja_barco(p, g.g, 20, 20, 1.0f, c.rumbo, c.demora, c.clase, Tinta, 0.0f);
        EXPECT_EQ(Dibujo(p, c.x1, c.y1, c.x2, c.y2, Tinta), c.filas) << int(c.clase);
        // Nothing outside the frame of the picture.
        int dentro = 0;
        for (const std::string& f : c.filas) dentro += int(std::count(f.begin(), f.end(), '#'));
        EXPECT_EQ(Pixeles_distintos(p, Fondo), dentro) << int(c.clase);
        EXPECT_EQ(g.draws, 0);
    }
}

TEST(SiluetaPixeles, ATamañoTresLasEsquinasDeCadaClase) {
    // x 100, y 100, s 3: base line 115; a unit is three pixels.
    struct Punto {
        int x, y;
        bool pintado;
    };
    struct Caso {
        uint8_t clase;
        float rumbo;
        std::vector<Punto> puntos;
    };
    // clang-format off
    const Caso casos[] = {
        // Destroyer broadside: hull 85..115 on rows 112..115, mast on column 103 from row 103.
        {Clase_destructor, 90, {{85, 112, true}, {84, 112, false}, {115, 115, true}, {116, 115, false},
                                {85, 111, false}, {103, 103, true}, {103, 102, false}, {100, 116, false}}},
        // Cruiser broadside: hull 79..121, mast on column 103 from row 97.
        {Clase_crucero, 90, {{79, 112, true}, {78, 112, false}, {121, 115, true}, {122, 115, false},
                             {103, 97, true}, {103, 96, false}}},
        // Battleship broadside: hull 70..127 with its upper deck out to 130, mast on column 100 from row 94.
        {Clase_acorazado, 90, {{70, 112, true}, {69, 112, false}, {127, 115, true}, {128, 115, false},
                               {100, 94, true}, {100, 93, false}, {130, 109, true}, {131, 109, false}}},
        // Submarine broadside: hull 88..115, tower 100..103 from row 109, its mast from row 106.
        {Clase_submarino, 90, {{88, 112, true}, {87, 112, false}, {115, 115, true}, {116, 115, false},
                               {100, 106, true}, {100, 105, false}}},
        // Aircraft broadside: fuselage 94..106 on rows 112..115, one wing's tip at (94, 109), the other wing
        // running down to (109, 115) and back along the base line.
        {Clase_avion, 90, {{94, 112, true}, {93, 112, false}, {94, 109, true}, {94, 108, false}, {108, 114, true},
                           {109, 112, false}, {109, 115, true}, {107, 115, true}, {110, 115, false}}},
    };
    // clang-format on
    for (const Caso& c : casos) {
        plataforma::Lienzo p(200, 150, Fondo);
        Contador g;
        Dibuja_barco(p, g.g, 100, 100, 3.0f, c.rumbo, 0, c.clase, Tinta, 0.0f);
        for (const Punto& q : c.puntos)
            EXPECT_EQ(p.Point(q.x, q.y) == Tinta, q.pintado) << int(c.clase) << " (" << q.x << ", " << q.y << ")";
    }
}

TEST(SiluetaPixeles, LasCoordenadasRealesRedondeanLasMitadesAParComoLaSuperficie) {
    // s = 1.5 from y 100: the base line 107.5 goes to 108; the hull's corners -7.5 and +7.5 around column 100
    // go to 92 and 108, its top 106.5 to 106.
    plataforma::Lienzo p(200, 150, Fondo);
    Contador g;
    Dibuja_barco(p, g.g, 100, 100, 1.5f, 90, 0, Clase_destructor, Tinta, 0.0f);
    EXPECT_EQ(p.Point(92, 106), Tinta);
    EXPECT_EQ(p.Point(91, 106), Fondo);
    EXPECT_EQ(p.Point(108, 108), Tinta);
    EXPECT_EQ(p.Point(109, 108), Fondo);
    EXPECT_EQ(p.Point(100, 109), Fondo);
    EXPECT_EQ(p.Point(92, 105), Fondo);
}

TEST(SiluetaPixeles, TamañoCeroEsUnPixelEnLaFilaDada) {
    for (uint8_t clase = 1; clase <= 5; ++clase) {
        plataforma::Lienzo p(60, 40, Fondo);
        Contador g;
        Dibuja_barco(p, g.g, 30, 20, 0.0f, 45, 0, clase, Tinta, 0.0f);
        EXPECT_EQ(Pixeles_distintos(p, Fondo), 1) << int(clase);
        EXPECT_EQ(p.Point(30, 20), Tinta) << int(clase);
    }
}

TEST(SiluetaPixeles, LaSuperficieConservaUnRellenoSolidoEnElColorDeLaUnidad) {
    plataforma::Lienzo p(60, 40, Fondo);
    Contador g;
    Dibuja_barco(p, g.g, 30, 10, 1.0f, 90, 0, Clase_submarino, Tinta, 0.0f);
    EXPECT_EQ(p.FillStyle(), plataforma::rellenos::Solido);
    EXPECT_EQ(p.FillColor(), Tinta);
}

TEST(SiluetaPixeles, UnaClaseDesconocidaNoDibujaNada) {
    for (uint8_t clase : {0, 6, 255}) {
        plataforma::Lienzo p(60, 40, Fondo);
        Contador g;
        Dibuja_barco(p, g.g, 30, 10, 2.0f, 90, 0, clase, Tinta, 5.0f);
        EXPECT_EQ(Pixeles_distintos(p, Fondo), 0) << int(clase);
        EXPECT_EQ(g.draws, 0) << int(clase);
    }
}

// ---- Fire --------------------------------------------------------------------------------------------------------

TEST(SiluetaFuego, LaCajaYElNumeroDeChispasSegunClaseYTamaño) {
    struct Caso {
        uint8_t clase;
        float s;
        int ancho, alto, cuantas;
    };
    // clang-format off
    const Caso casos[] = {
        {Clase_destructor, 3, 9, 12, 30}, {Clase_destructor, 0, 2, 2, 20}, {Clase_crucero, 3, 18, 15, 30},
        {Clase_acorazado, 3, 21, 18, 30}, {Clase_acorazado, 15, 105, 90, 150},
        {Clase_destructor, 2.5f, 8, 10, 25},   // 7.5 goes to 8 (halves to even)
        {Clase_destructor, 0.5f, 2, 2, 20},    // 1.5 and 2 raised to 2, 5 to 20
        {Clase_submarino, 3, 0, 0, 0},         {Clase_avion, 3, 0, 0, 0},
    };
    // clang-format on
    for (const Caso& c : casos) {
        const Chispas_fuego f = Chispas_de(c.clase, c.s);
        EXPECT_EQ(f.ancho, c.ancho) << int(c.clase) << " " << c.s;
        EXPECT_EQ(f.alto, c.alto) << int(c.clase) << " " << c.s;
        EXPECT_EQ(f.cuantas, c.cuantas) << int(c.clase) << " " << c.s;
    }
}

TEST(SiluetaFuego, CadaChispaTomaSeisSorteos) {
    struct Caso {
        uint8_t clase;
        float s, daño;
        int draws;
    };
    const Caso casos[] = {
        {Clase_destructor, 3, 1, 180},
        {Clase_destructor, 0, 0.01f, 120},
        {Clase_crucero, 1, 2, 120},
        {Clase_acorazado, 4, 2, 240},
        {Clase_destructor, 3, 0, 0},
        {Clase_acorazado, 3, -1, 0},
        {Clase_submarino, 3, 5, 0},
        {Clase_avion, 3, 5, 0},
        {0, 3, 5, 0},
        {7, 3, 5, 0},
    };
    for (const Caso& c : casos) {
        plataforma::Lienzo p(200, 150, Fondo);
        Contador g;
        Dibuja_barco(p, g.g, 100, 100, c.s, 90, 0, c.clase, Tinta, c.daño);
        EXPECT_EQ(g.draws, c.draws) << int(c.clase) << " " << c.s << " " << c.daño;
    }
}

TEST(SiluetaFuego, LosSorteosSituanYColoreanCadaChispaEnSuOrden) {
    // r0 picks the side, r1 the column, r2 the row, r3..r5 the colour; every sparkle gets the same six values
    // here, so all thirty fall on one pixel.
    struct Caso {
        float r0;
        int columna;
    };
    // A destroyer at s = 3 from y 100: base line 115, W 9, H 12. Int(9 * 0.99) = 8, Int(12 * 0.99) = 11.
    for (const Caso& c : {Caso{0.0f, 100 - 8 + 1}, Caso{0.49f, 100 - 8 + 1}, Caso{0.5f, 100 + 8 + 1}}) {
        plataforma::Lienzo p(200, 150, Fondo);
        plataforma::Generador g;
        const float guion[6] = {c.r0, 0.99f, 0.99f, 0.2f, 0.4f, 0.6f};
        int n = 0;
        g.fijarFuentePrueba([&] { return guion[n++ % 6]; });
        Dibuja_barco(p, g, 100, 100, 3.0f, 90, 0, Clase_destructor, Tinta, 1.0f);
        EXPECT_EQ(n, 180);
        EXPECT_EQ(p.Point(c.columna, 115 - 11 + 1), RGB(51, 102, 153)) << c.r0;
    }
}

TEST(SiluetaFuego, LasChispasQuedanDentroDeSuCajaAlrededorDelBuque) {
    // Real draws: every sparkle lies within W columns of the centre line (plus one) and from H - 2 rows above
    // the base line to one row below it.
    plataforma::Lienzo p(200, 150, RGB(0, 0, 0));
    plataforma::Generador g;
    g.fijarEstado(0x123456);
    const Color negro = RGB(0, 0, 0);
    Dibuja_barco(p, g, 100, 100, 3.0f, 0, 0, Clase_destructor, negro, 1.0f);  // the outline in the background
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            if (p.Point(x, y) != negro) {
                EXPECT_GE(x, 100 - 9 + 2);
                EXPECT_LE(x, 100 + 9);
                EXPECT_GE(y, 115 - 12 + 2);
                EXPECT_LE(y, 116);
            }
}
