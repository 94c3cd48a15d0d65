/*
 * Unit tests for the puzzle's pure logic: piece geometry, dealing from the random generator, how a
 * finished board is rewarded, swapping, the help arrows, the layout tables, the countdown and the
 * sample window sizes. The tests build boards with tableroCon and check them with esPermutacion.
 * Most tests walk a table of cases, so the expected numbers can be checked case by case. Some
 * tests script the generator with fijarFuentePrueba or fijarEstado, so that each draw is known in
 * advance.
 */
#include "logic/games/premios/cuenta_atras.h"
#include "logic/games/puzzle/tablero.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

using namespace puzzle;

namespace {

// The identity board of side n with the listed cells' pieces swapped pairwise.
Tablero tableroCon(int n, std::vector<std::pair<int, int>> cambios = {}) {
    Tablero t;
    t.Lado_puzzle = static_cast<int16_t>(n);
    t.Num_piezas = static_cast<int16_t>(n * n);
    // Cells past n*n stay empty, as Repartir leaves them, so the whole array can be compared.
    t.Tablero.fill(SinPieza);
    for (int k = 0; k < n * n; ++k) t.Tablero[k] = static_cast<int16_t>(k);
    for (auto [a, b] : cambios) std::swap(t.Tablero[a], t.Tablero[b]);
    // Colocados is recomputed after the swaps. For example, the ring in the swap test leaves 36 −
    // 5 = 31 pieces in place.
    Cuenta_colocados(t);
    return t;
}

// Sorts a copy of the first Num_piezas cells and requires it to be exactly 0..Num_piezas−1. Sorted
// {0,0,2} fails at i = 1, so both a duplicate and a missing piece are caught.
bool esPermutacion(const Tablero& t) {
    std::vector<int> v(t.Tablero.begin(), t.Tablero.begin() + t.Num_piezas);
    std::sort(v.begin(), v.end());
    for (int i = 0; i < t.Num_piezas; ++i)
        if (v[i] != i) return false;
    return true;
}

}  // namespace

TEST(PuzzleGeometria, PiezasPorTamañoDeLaSuperficieYLado) {
    struct Caso {
        int ancho, alto, lado, anchoPieza, altoPieza;
    };
    // Every row matches (size − 1) / side, truncated. For example, (600 − 1) / 6 = 99.8 gives 99,
    // and (405 − 1) / 11 = 36.7 gives 36.
    const Caso casos[] = {
        {800, 600, 6, 133, 99}, {800, 600, 8, 99, 74},  {800, 600, 11, 72, 54}, {450, 600, 6, 74, 99},
        {450, 600, 8, 56, 74},  {450, 600, 11, 40, 54}, {405, 305, 11, 36, 27}, {305, 405, 11, 27, 36},
    };
    for (const Caso& c : casos) {
        const TamañoPieza t = Tamaño_pieza(c.ancho, c.alto, c.lado);
        EXPECT_EQ(t.ancho, c.anchoPieza) << c.ancho << "x" << c.alto << " N=" << c.lado;
        EXPECT_EQ(t.alto, c.altoPieza) << c.ancho << "x" << c.alto << " N=" << c.lado;
    }
}

TEST(PuzzleGeometria, LaCasillaBajoElPunteroSeRecortaAlBorde) {
    struct Caso {
        double x, y;
        int casilla;
    };
    // With 133 x 99 pieces on side 6: (400, 300) gives column 3 and row 3.03, so row 3, which is
    // cell 21. (797, 597) gives row 6.03, which is clamped to row 5, so cell 35.
    const Caso casos[] = {
        {132.9, 0, 0}, {133, 0, 1}, {-5, 0, 0},     {900, 0, 5},           {0, 98.9, 0},
        {0, 99, 6},    {-5, -5, 0}, {900, 900, 35}, {400, 300, 3 * 6 + 3}, {797, 597, 35},
    };
    for (const Caso& c : casos) EXPECT_EQ(Casilla_en(c.x, c.y, 133, 99, 6), c.casilla) << c.x << ", " << c.y;
}

TEST(PuzzleReparto, EsUnaPermutacionConSeiscientosDetras) {
    plataforma::Generador g;
    for (int lado : {6, 8, 11}) {
        Tablero t;
        // The board starts full of 7s, so the test proves that Repartir sets Num_piezas and clears
        // every cell past the board.
        t.Tablero.fill(7);
        t.Lado_puzzle = static_cast<int16_t>(lado);
        Repartir(t, g);
        EXPECT_EQ(t.Num_piezas, lado * lado);
        EXPECT_TRUE(esPermutacion(t)) << lado;
        for (int k = lado * lado; k < MaxCasillas; ++k) EXPECT_EQ(t.Tablero[k], SinPieza) << k;
        for (int k = 0; k < lado * lado; ++k) EXPECT_TRUE(t.Pieza_usada[k]);
    }
}

TEST(PuzzleReparto, RechazaLasPiezasYaRepartidasYAceptaUnoExacto) {
    // Draws for a 6 x 6 deal: piece 35 twice (the second is drawn again), a draw of exactly 1 (a scripted
    // source can give one) stays on the board as the last piece, which is already used and so is drawn again.
    std::vector<float> tiradas = {35.5f / 36, 35.5f / 36, 1.0f, 0.5f / 36};
    // The remaining draws name pieces 1..34 in turn, so cell k from 2 onwards gets piece k − 1.
    for (int p = 1; p < 35; ++p) tiradas.push_back((p + 0.5f) / 36);
    size_t i = 0;
    plataforma::Generador g;
    g.fijarFuentePrueba([&] { return tiradas.at(i++); });
    Tablero t;
    t.Lado_puzzle = 6;
    Repartir(t, g);
    // Every scripted draw is used and none is left over, so each rejected draw costs exactly one
    // extra draw.
    EXPECT_EQ(i, tiradas.size());
    EXPECT_EQ(t.Tablero[0], 35);
    EXPECT_EQ(t.Tablero[1], 0);
    for (int k = 2; k < 36; ++k) EXPECT_EQ(t.Tablero[k], k - 1);
}

TEST(PuzzleReparto, UnRepartoOrdenadoSeCuentaComoGanado) {
    Tablero t = tableroCon(6);
    EXPECT_EQ(t.Colocados, 36);
    EXPECT_EQ(Mira_colocacion(t, 1), Victoria::Mensaje);
}

TEST(PuzzleVictoria, TablaPorLadoYClaseDePuzzle) {
    struct Caso {
        int lado, modo;
        Victoria v;
    };
    // Side 6 gives Mensaje and side 8 gives MensajeRegalo. Side 11 gives Cuño in modes 1 and 2 and
    // Cromo in modes 3 and 4. A single swapped pair always gives Ninguna.
    const Caso casos[] = {
        {6, 1, Victoria::Mensaje},       {6, 2, Victoria::Mensaje}, {8, 1, Victoria::MensajeRegalo},
        {8, 2, Victoria::MensajeRegalo}, {11, 1, Victoria::Cuño},   {11, 2, Victoria::Cuño},
        {11, 3, Victoria::Cromo},        {11, 4, Victoria::Cromo},
    };
    for (const Caso& c : casos) {
        Tablero t = tableroCon(c.lado);
        EXPECT_EQ(Mira_colocacion(t, c.modo), c.v) << c.lado << " modo " << c.modo;
        Tablero falta = tableroCon(c.lado, {{0, 1}});
        EXPECT_EQ(Mira_colocacion(falta, c.modo), Victoria::Ninguna);
    }
}

TEST(PuzzleIntercambio, CuentaLasPiezasQueLleganASuSitio) {
    // Cells 0 and 1 swapped, 2 -> 3 -> 4 -> 2 in a ring.
    Tablero t = tableroCon(6, {{0, 1}, {2, 3}, {2, 4}});
    ASSERT_EQ(t.Colocados, 31);
    // Holding the piece of cell 0 (piece 1), dropped on cell 1 (piece 0): both land in place.
    t.Casilla_cogida = 0;
    t.Pieza_cogida = t.Tablero[0];
    EXPECT_EQ(Intercambiar(t, 1), 0);
    EXPECT_EQ(t.Colocados, 33);
    EXPECT_EQ(t.Tablero[0], 0);
    EXPECT_EQ(t.Tablero[1], 1);
    // Holding cell 2's piece (4), dropped on cell 3 (piece 2): only the piece sent back to cell 2 fits.
    t.Casilla_cogida = 2;
    t.Pieza_cogida = t.Tablero[2];
    ASSERT_EQ(t.Pieza_cogida, 4);
    // After this drop, cell 2 holds piece 2 and cell 3 holds piece 4. Only one more piece is in
    // place, so the count goes from 33 to 34.
    EXPECT_EQ(Intercambiar(t, 3), 2);
    EXPECT_EQ(t.Colocados, 34);
    // Dropped back on its own pick-up cell: nothing changes.
    t.Casilla_cogida = 3;
    t.Pieza_cogida = t.Tablero[3];
    const auto antes = t.Tablero;
    Intercambiar(t, 3);
    EXPECT_EQ(t.Tablero, antes);
    EXPECT_EQ(t.Colocados, 34);
    EXPECT_TRUE(esPermutacion(t));
}

TEST(PuzzleAyuda, DistanciaYFlechasHaciaLaCasillaPropia) {
    struct Caso {
        int columna, fila, pieza, distancia;
        Flecha h, v;
    };
    // Each distance is Int(sqrt(dx² + dy²)) from the cell to the piece's own cell. For example,
    // piece 6 at (5, 1) belongs at (0, 1): dx = −5, which gives 5, Izquierda and Igual.
    const Caso casos[] = {
        {3, 3, 0 * 6 + 1, 3, Flecha::Izquierda, Flecha::Arriba},  // Int(sqrt(13))
        {0, 0, 5 * 6 + 5, 7, Flecha::Derecha, Flecha::Abajo},     // Int(sqrt(50))
        {2, 4, 4 * 6 + 2, 0, Flecha::Igual, Flecha::Igual},       // in place
        {2, 4, 0 * 6 + 2, 4, Flecha::Igual, Flecha::Arriba},     {5, 1, 1 * 6 + 0, 5, Flecha::Izquierda, Flecha::Igual},
    };
    for (const Caso& c : casos) {
        Tablero t = tableroCon(6);
        const int casilla = c.fila * 6 + c.columna;
        // The piece is swapped in from its own cell so that the board stays a permutation.
        std::swap(t.Tablero[casilla], t.Tablero[c.pieza]);
        const Ayuda a = Ayuda_distancia(t, c.columna, c.fila);
        EXPECT_EQ(a.distancia, c.distancia) << c.columna << "," << c.fila;
        EXPECT_EQ(a.horizontal, c.h) << c.columna << "," << c.fila;
        EXPECT_EQ(a.vertical, c.v) << c.columna << "," << c.fila;
    }
}

TEST(PuzzleAyuda, RaizDeTreceConLaPiezaArribaALaIzquierda) {
    Tablero t = tableroCon(6);
    // Dropped at (3, 3) the piece of (1, 0): dx = -2, dy = -3.
    std::swap(t.Tablero[3 * 6 + 3], t.Tablero[0 * 6 + 1]);
    const Ayuda a = Ayuda_distancia(t, 3, 3);
    EXPECT_EQ(a.distancia, 3);
    EXPECT_EQ(a.horizontal, Flecha::Izquierda);
    EXPECT_EQ(a.vertical, Flecha::Arriba);
}

TEST(PuzzleDisposicion, OrientacionDeLaFotoPropia) {
    // Wider than tall gives 1. Anything else, including a square, gives 2, so 161 x 160 is 1 and
    // 500 x 500 is 2.
    EXPECT_EQ(Modo_propio(1024, 768), 1);
    EXPECT_EQ(Modo_propio(600, 800), 2);
    EXPECT_EQ(Modo_propio(500, 500), 2);
    EXPECT_EQ(Modo_propio(161, 160), 1);
}

TEST(PuzzleDisposicion, TablaDeLosCuatroModos) {
    struct Caso {
        int modo;
        Disposicion d;
    };
    // Modes 3 and 4 have their image size 5 pixels under their load size (405 → 400). Modes 1 and
    // 2 expect −1 in the last two fields.
    const Caso casos[] = {
        {1, {800, 600, 800, 600, 12060, 10500, 624, 624, 624, -1, -1}},
        {2, {450, 600, 450, 600, 6784, 10500, 624, 616, 624, -1, -1}},
        {3, {405, 305, 400, 300, 6115, 6150, 322, 322, 317, 305, 320}},
        {4, {305, 405, 300, 400, 4650, 7700, 428, 428, 418, 403, 416}},
    };
    for (const Caso& c : casos) {
        const Disposicion& d = Disposicion_de(c.modo);
        EXPECT_EQ(std::tie(d.anchoCarga, d.altoCarga, d.anchoImagen, d.altoImagen),
                  std::tie(c.d.anchoCarga, c.d.altoCarga, c.d.anchoImagen, c.d.altoImagen))
            << c.modo;
        EXPECT_EQ(std::tie(d.anchoVentana, d.altoVentana), std::tie(c.d.anchoVentana, c.d.altoVentana)) << c.modo;
        EXPECT_EQ(std::tie(d.arribaValores, d.arribaEtiquetas, d.arribaAyudas, d.arribaBarra, d.arribaCopia),
                  std::tie(c.d.arribaValores, c.d.arribaEtiquetas, c.d.arribaAyudas, c.d.arribaBarra, c.d.arribaCopia))
            << c.modo;
    }
}

TEST(PuzzleCuentaAtras, ElComienzoFijaLaCuentaSoloEnLosModosDeCromo) {
    CuentaAtras c;
    EXPECT_EQ(Empezar_cuenta(c, 2), 600);
    EXPECT_EQ(c.Segundos_restantes, 600);
    EXPECT_EQ(c.Segundos_totales, 600);
    // Modes 2 and 3 both reset the remaining and total seconds. Mode 0 leaves the remaining
    // seconds (77) alone and copies them into the total.
    EXPECT_EQ(Empezar_cuenta(c, 3), 1200);
    EXPECT_EQ(c.Segundos_totales, 1200);
    c.Segundos_restantes = 77;
    EXPECT_EQ(Empezar_cuenta(c, 0), 0);
    EXPECT_EQ(c.Segundos_restantes, 77);
    EXPECT_EQ(c.Segundos_totales, 77);
}

TEST(PuzzleCuentaAtras, SeAgotaBajoCeroYSeDetieneEnElMinimo) {
    CuentaAtras c;
    c.Segundos_restantes = 1;
    // The step that reaches 0 reports false. Only going below zero reports true.
    EXPECT_FALSE(Paso_cuenta(c, true));
    EXPECT_EQ(c.Segundos_restantes, 0);
    EXPECT_TRUE(Paso_cuenta(c, true));
    EXPECT_EQ(c.Segundos_restantes, -1);
    c.Segundos_restantes = std::numeric_limits<int16_t>::min() + 1;
    // The countdown saturates: from min + 1 it steps to min, then stays there, and both steps
    // report true.
    EXPECT_TRUE(Paso_cuenta(c, true));
    EXPECT_TRUE(Paso_cuenta(c, true));
    EXPECT_EQ(c.Segundos_restantes, std::numeric_limits<int16_t>::min());
    // Own pictures: only the blink phase turns.
    const bool fase = c.Parpadeo;
    c.Segundos_restantes = 50;
    EXPECT_FALSE(Paso_cuenta(c, false));
    EXPECT_EQ(c.Segundos_restantes, 50);
    EXPECT_NE(c.Parpadeo, fase);
}

TEST(PuzzleMuestra, TamañosSobreUnaPantallaDada) {
    struct Caso {
        int modo;
        bool grande;
        TamañoMuestra t;
    };
    const Caso casos[] = {
        {1, false, {256, 192, 252, 164}}, {1, true, {512, 384, 504, 356}},  {2, false, {192, 256, 189, 219}},
        {2, true, {384, 512, 378, 474}},  {3, false, {192, 256, 189, 219}},
    };
    for (const Caso& c : casos) {
        // On a 1024 x 768 screen, the small sample for mode 1 is a quarter of the screen (256 x
        // 192). The large sample doubles it. Mode 3 uses the same sizes as mode 2.
        const TamañoMuestra t = Tamaño_muestra(1024, 768, c.modo, c.grande);
        EXPECT_EQ(std::tie(t.anchoVentana, t.altoVentana, t.anchoImagen, t.altoImagen),
                  std::tie(c.t.anchoVentana, c.t.altoVentana, c.t.anchoImagen, c.t.altoImagen))
            << c.modo << (c.grande ? " grande" : " pequeña");
    }
}

TEST(PuzzleReparto, UnaFuenteQueSeRepiteNoCuelgaElReparto) {
    // Always the middle piece: the first cell gets it, every later cell the next piece not dealt yet.
    plataforma::Generador g;
    g.fijarFuentePrueba([] { return 0.5f; });
    puzzle::Tablero t;
    t.Lado_puzzle = 11;
    puzzle::Repartir(t, g);
    EXPECT_EQ(t.Num_piezas, 121);
    // With 0.5, cell 0 gets piece 60 (121 x 0.5). Later cells get 61, 62 and so on. Cell 61 wraps
    // to piece 0 after 120.
    for (int k = 0; k < 121; ++k) EXPECT_EQ(t.Tablero[static_cast<size_t>(k)], (60 + k) % 121) << k;
}

TEST(PuzzleReparto, ElSorteoMasAltoDelGeneradorEnOchoPorOchoEsLaUltimaPieza) {
    // The generator's state before the draw that leaves it at 0xFFFFFF, its highest draw (1 - 2^-24). The step
    // is state x 0x43FD43FD + 0xC39EC3 (mod 2^24); the multiplier is odd, so it has an inverse.
    uint32_t inverso = 0x43FD43FDu;
    // Newton's iteration x ← x(2 − a·x) mod 2^32. For an odd a, x = a is already right in its low
    // 3 bits, each step doubles the correct bits, and five steps pass 32.
    for (int i = 0; i < 5; ++i) inverso *= 2u - 0x43FD43FDu * inverso;
    // This undoes one step: (target − increment) × inverse, kept to 24 bits. Unsigned wraparound
    // makes the subtraction valid modulo 2^24.
    const uint32_t antes = ((0xFFFFFFu - 0xC39EC3u) * inverso) & 0xFFFFFFu;
    plataforma::Generador g;
    g.fijarEstado(antes);
    {
        // The probe draws from a copy, so g still holds the earlier state when Repartir runs.
        plataforma::Generador copia = g;
        // In single precision 64 x Rnd + 1 rounds up to 65: the draw by itself names piece 64, past the board.
        ASSERT_EQ(plataforma::Sorteo(copia, 64, 1) - 1, 64);
        ASSERT_EQ(copia.estado(), 0xFFFFFFu);
    }
    Tablero t;
    t.Lado_puzzle = 8;
    Repartir(t, g);
    // Even though the single-precision draw names 64, the deal puts the last real piece, 63, in
    // cell 0 and keeps the board a permutation.
    EXPECT_EQ(t.Tablero[0], 63) << "the last piece, as exact arithmetic gives";
    EXPECT_TRUE(esPermutacion(t));
    EXPECT_EQ(t.Tablero[64], SinPieza);
}
