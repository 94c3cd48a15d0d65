#include "logic/games/logica/juego_logica.h"

#include "games/juegos_fixture.h"
#include "platform/aleatorio.h"
#include "platform/lienzo.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace logica;
using plataforma::RGB;

namespace {

// A game with palette tiles 10..15 and the given hidden row (palette indexes).
EstadoLogica juego(std::vector<int> oculta) {
    EstadoLogica e;
    plataforma::Generador g;
    Prepara_juego(e, g);
    for (int i = 0; i < Huecos; ++i) {
        e.Paleta[i] = static_cast<int16_t>(10 + i);
        e.Combinacion_oculta[i] = static_cast<int16_t>(oculta[static_cast<size_t>(i)]);
    }
    return e;
}

// Places a row of palette indexes; returns the result of its last tile.
ResultadoJugada jugarFila(EstadoLogica& e, const std::vector<int>& fila) {
    ResultadoJugada r;
    for (int i : fila) r = Coloca_ficha(e, i);
    return r;
}

}  // namespace

TEST(JuegoLogica, PuntuacionConRojosYAzules) {
    struct Caso {
        std::vector<int> oculta, intento;
        int rojos, azules;
    };
    // clang-format off
    const Caso casos[] = {
        {{0, 0, 1, 2, 3, 4}, {0, 1, 0, 0, 5, 5}, 1, 2},   // the worked example
        {{0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 0}, 0, 6},   // all six misplaced
        {{0, 0, 0, 1, 1, 1}, {1, 1, 1, 0, 0, 0}, 0, 6},   // repeats, all misplaced
        {{2, 2, 2, 2, 2, 2}, {2, 0, 0, 0, 0, 0}, 1, 0},   // one hidden tile, counted once
        {{0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}, 1, 0},
        {{0, 1, 2, 3, 4, 5}, {5, 5, 5, 5, 5, 5}, 1, 0},
        {{0, 0, 1, 1, 2, 2}, {1, 1, 0, 0, 3, 3}, 0, 4},
        {{3, 1, 4, 1, 5, 2}, {3, 1, 4, 1, 5, 2}, 6, 0},   // six reds
    };
    // clang-format on
    for (const Caso& c : casos) {
        EstadoLogica e = juego(c.oculta);
        const ResultadoJugada r = jugarFila(e, c.intento);
        EXPECT_TRUE(r.filaLlena);
        EXPECT_EQ(e.Aciertos[0], c.rojos) << ::testing::PrintToString(c.intento);
        EXPECT_EQ(e.Semiaciertos[0], c.azules) << ::testing::PrintToString(c.intento);
        EXPECT_TRUE(e.Evaluada[0]);
        EXPECT_EQ(r.fin, c.rojos == 6 ? Jugada::Ganada : Jugada::Sigue);
    }
}

TEST(JuegoLogica, VeinticincoFilasGanandoOPerdiendoEnLaUltima) {
    for (const bool acierta : {true, false}) {
        EstadoLogica e = juego({0, 1, 2, 3, 4, 5});
        for (int f = 0; f < 24; ++f) {
            const ResultadoJugada r = jugarFila(e, {5, 4, 3, 2, 1, 0});
            ASSERT_EQ(r.fin, Jugada::Sigue) << f;
            Siguiente_fila(e);
        }
        ASSERT_EQ(e.Fila_actual, 24);
        const ResultadoJugada r =
            jugarFila(e, acierta ? std::vector<int>{0, 1, 2, 3, 4, 5} : std::vector<int>{1, 1, 1, 1, 1, 1});
        EXPECT_EQ(r.fin, acierta ? Jugada::Ganada : Jugada::Perdida);
    }
}

TEST(JuegoLogica, UnaFilaSeLlenaHuecoAHueco) {
    EstadoLogica e = juego({0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(Coloca_ficha(e, 3).filaLlena);
    EXPECT_EQ(e.Intentos[0][0], 13);
    EXPECT_EQ(e.Intentos[1][0], Vacio);
    EXPECT_EQ(e.Hueco_actual, 1);
    EXPECT_FALSE(e.Evaluada[0]);
}

TEST(JuegoLogica, LaPaletaNoRepiteNiUsaLaFicha49) {
    // Sheet, then palette draws with repeats (tile 0 twice, tile 48 twice), then the hidden row.
    const std::vector<float> v{0.6f, 0.0f,  0.0f,  0.999f, 0.999f, 0.5f,  0.3f, 0.7f,
                               0.1f, 0.05f, 0.25f, 0.45f,  0.65f,  0.85f, 0.99f};
    size_t i = 0;
    plataforma::Generador g;
    g.fijarFuentePrueba([&] { return v[i++]; });
    EstadoLogica e;
    Prepara_juego(e, g);
    EXPECT_EQ(e.Juego_dibujos, 2);
    const std::vector<int> paleta(e.Paleta, e.Paleta + Huecos);
    EXPECT_EQ(paleta, (std::vector<int>{0, 48, 24, 14, 34, 4}));
    EXPECT_EQ(std::vector<int>(e.Combinacion_oculta, e.Combinacion_oculta + Huecos),
              (std::vector<int>{0, 1, 2, 3, 5, 5}));
    EXPECT_EQ(i, v.size());

    // The real generator: always six different tiles below 49.
    plataforma::Generador real;
    for (int k = 0; k < 300; ++k) {
        Prepara_juego(e, real);
        const std::set<int> s(e.Paleta, e.Paleta + Huecos);
        EXPECT_EQ(s.size(), 6u);
        EXPECT_LE(*s.rbegin(), 48);
    }
}

TEST(JuegoLogica, LaPrimeraFilaNoPasaDe17) {
    EXPECT_EQ(primeraFilaPara(0), 0);
    EXPECT_EQ(primeraFilaPara(12), 12);
    EXPECT_EQ(primeraFilaPara(17), 17);
    for (int f = 18; f <= 25; ++f) EXPECT_EQ(primeraFilaPara(f), 17) << f;
}

TEST(JuegoLogicaDibujo, FichasCajasNumerosYClavijas) {
    EstadoLogica e = juego({0, 1, 2, 3, 4, 5});
    jugarFila(e, {0, 1, 3, 2, 5, 0});  // 2 red (slots 0, 1), 3 blue (3, 2 and 5 elsewhere)
    ASSERT_EQ(e.Aciertos[0], 2);
    ASSERT_EQ(e.Semiaciertos[0], 3);
    Siguiente_fila(e);
    Coloca_ficha(e, 4);  // row 1: one tile, not scored
    plataforma::Lienzo l(293, 369);
    const QImage hoja = juegos::hojaFixture(1);
    Visualiza_pantalla(e, l, [&hoja]() -> const QImage& { return hoja; });

    // Row 0 (y 0): tile 10 + i in slot h at (40h + 8, 8), in a black box from (40h + 6, 6) to (40h + 42, 42).
    const int fichas[] = {10, 11, 13, 12, 15, 10};
    for (int h = 0; h < 6; ++h) {
        EXPECT_EQ(l.Point(40 * h + 8, 8), juegos::colorFicha(1, fichas[h])) << h;
        EXPECT_EQ(l.Point(40 * h + 39, 39), juegos::colorFicha(1, fichas[h])) << h;
        EXPECT_EQ(l.Point(40 * h + 6, 20), plataforma::Negro);
        EXPECT_EQ(l.Point(40 * h + 42, 42), plataforma::Negro);
        EXPECT_EQ(l.Point(40 * h + 7, 20), plataforma::Blanco);
    }
    // Pegs: red squares at (245 + 8k, 20)-(249 + 8k, 24), blue at y 28..32.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(l.Point(245 + 8 * k, 20), RGB(255, 0, 0));
        EXPECT_EQ(l.Point(249 + 8 * k, 24), RGB(255, 0, 0));
    }
    EXPECT_EQ(l.Point(250, 22), plataforma::Blanco);
    EXPECT_EQ(l.Point(261, 20), plataforma::Blanco) << "only two red pegs";
    for (int k = 0; k < 3; ++k) EXPECT_EQ(l.Point(247 + 8 * k, 30), RGB(0, 0, 255));
    EXPECT_EQ(l.Point(271, 30), plataforma::Blanco);
    // The row number " 1 " printed from (245, 6): ink between there and the pegs.
    bool tinta = false;
    for (int y = 6; y < 20; ++y)
        for (int x = 245; x < 275; ++x) tinta = tinta || l.Point(x, y) != plataforma::Blanco;
    EXPECT_TRUE(tinta);

    // Row 1 (y 40): its tile and box, no number, no pegs.
    EXPECT_EQ(l.Point(8, 48), juegos::colorFicha(1, 14));
    EXPECT_EQ(l.Point(48, 48), plataforma::Blanco);
    for (int y = 40; y < 80; ++y)
        for (int x = 245; x < 290; ++x) ASSERT_EQ(l.Point(x, y), plataforma::Blanco) << x << "," << y;
}

TEST(JuegoLogicaDibujo, NuncaDibujaMasAllaDeLaFila25) {
    EstadoLogica e = juego({0, 1, 2, 3, 4, 5});
    for (auto& slot : e.Intentos)
        for (int16_t& t : slot) t = 3;
    e.Primera_fila = 22;  // past the bar's range: only rows 22..25 exist
    plataforma::Lienzo l(293, 369);
    const QImage hoja = juegos::hojaFixture(0);
    Visualiza_pantalla(e, l, [&hoja]() -> const QImage& { return hoja; });
    EXPECT_EQ(l.Point(8, 3 * 40 + 8), juegos::colorFicha(0, 3));
    EXPECT_EQ(l.Point(8, 4 * 40 + 8), plataforma::Blanco);
}

TEST(JuegoLogica, UnaFuenteQueSeRepiteNoCuelgaLaPaleta) {
    plataforma::Generador g;
    g.fijarFuentePrueba([] { return 0.05f; });
    EstadoLogica e;
    Prepara_juego(e, g);
    const std::set<int> s(e.Paleta, e.Paleta + Huecos);
    EXPECT_EQ(s.size(), 6u);
    EXPECT_EQ(e.Paleta[0], 2);
}

TEST(JuegoLogica, UnaTiradaDeExactamenteUnoSeQuedaEnLaTabla) {
    // Only a scripted source draws exactly 1. For the sheet it would give 4 of 0..3, for the palette 49 of 0..48,
    // for a hidden slot 6 of the palette's 0..5: each counts as the table's last entry.
    const std::vector<float> v{1.0f,                                  // sheet 3
                               1.0f, 0.1f, 0.3f, 0.5f, 0.7f,  0.9f,   // palette 48, 4, 14, 24, 34, 44
                               1.0f, 0.0f, 1.0f, 0.5f, 0.99f, 1.0f};  // hidden row 5, 0, 5, 3, 5, 5
    size_t i = 0;
    plataforma::Generador g;
    g.fijarFuentePrueba([&] { return v.at(i++); });
    EstadoLogica e;
    Prepara_juego(e, g);
    EXPECT_EQ(i, v.size());
    EXPECT_EQ(e.Juego_dibujos, 3);
    EXPECT_EQ(std::vector<int>(e.Paleta, e.Paleta + Huecos), (std::vector<int>{48, 4, 14, 24, 34, 44}));
    EXPECT_EQ(std::vector<int>(e.Combinacion_oculta, e.Combinacion_oculta + Huecos),
              (std::vector<int>{5, 0, 5, 3, 5, 5}));
    // A row of the last palette tile scores against the hidden row: red in the four slots that hide it.
    jugarFila(e, {5, 5, 5, 5, 5, 5});
    EXPECT_EQ(e.Aciertos[0], 4);
    EXPECT_EQ(e.Semiaciertos[0], 0);
}
