/*
 * Tests the pairs-game logic without a window: dealing 50 tiles twice each onto a 10 x 10 board,
 * the two-press turn with its cover wait, the countdown's colours and hiding, and the grid
 * drawing. Each test builds an EstadoParejas by hand. It then drives the functions with either the
 * real generator or a scripted source set by fijarFuentePrueba, and reads the fields back.
 * Scripted sources pin down the order of draws: the first draw of Prepara_juego chooses the sheet,
 * and each dealing attempt draws a column and then a row.
 */
#include "logic/games/parejas/tablero_parejas.h"

#include "logic/games/premios/cuenta_atras.h"
#include "platform/aleatorio.h"
#include "platform/lienzo.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

using namespace parejas;
using plataforma::Color;
using plataforma::Generador;
using plataforma::RGB;

namespace {

// Tile t sits on cells t and t + 50 (cell index c + 10 r).
EstadoParejas tableroConocido() {
    // Cell (c, r) gets tile (c + 10r) mod 50. For example, (3, 5) is cell 53, which holds tile 3,
    // the same tile as (3, 0). Puede_pulsar is set by hand because Prepara_juego is not called
    // here.
    EstadoParejas e;
    for (int c = 0; c < Lado; ++c)
        for (int r = 0; r < Lado; ++r) e.Casillas[c][r] = static_cast<int16_t>((c + 10 * r) % Fichas);
    e.Puede_pulsar = true;
    return e;
}

// A correct deal gives 50 keys, each counted twice.
std::map<int, int> cuentaFichas(const EstadoParejas& e) {
    std::map<int, int> n;
    for (int c = 0; c < Lado; ++c)
        for (int r = 0; r < Lado; ++r) ++n[e.Casillas[c][r]];
    return n;
}

}  // namespace

TEST(TableroParejas, LaCasillaBajoElPunteroRedondeaAlParYSeLimita) {
    // The expectations are not a plain division by 32. 31 gives 0 and 63 gives 2, and 95 gives 2
    // while 127 gives 4: halfway steps go to the even cell. Values outside the board are clamped
    // to 0..9, for example -1000 gives 0 and 1e9 gives 9.
    const std::pair<double, int> casos[] = {{31, 0},  {32, 1},    {63, 2},  {95, 2}, {127, 4},
                                            {-16, 0}, {330, 9},   {0, 0},   {47, 1}, {319, 9},
                                            {290, 9}, {-1000, 0}, {1e9, 9}, {15, 0}, {270.9, 8}};
    for (const auto& [p, celda] : casos) EXPECT_EQ(celdaDePixel(p), celda) << p;
}

TEST(TableroParejas, ElRepartoPoneCadaFichaEnDosCasillasConElGeneradorReal) {
    for (const uint32_t estado : {0x050000u, 0x123456u, 0xFFFFFFu}) {
        Generador g;
        g.fijarEstado(estado);
        EstadoParejas e;
        // Mode 2 here; the deal itself does not depend on the mode, only the clock does.
        Prepara_juego(e, 2, g);
        const std::map<int, int> n = cuentaFichas(e);
        ASSERT_EQ(n.size(), 50u) << estado;
        for (const auto& [ficha, veces] : n) {
            EXPECT_GE(ficha, 0);
            EXPECT_LE(ficha, 49);
            EXPECT_EQ(veces, 2) << "ficha " << ficha;
        }
        EXPECT_GE(e.Juego_dibujos, 0);
        EXPECT_LE(e.Juego_dibujos, 3);
    }
}

// The source alternates between column draws and row draws. A value (v + 0.5) / 10 sits in the
// middle of the tenth that stands for v.
TEST(TableroParejas, ElRepartoSacaColumnaYFilaYRepiteEnCasillaOcupada) {
    // Every other attempt aims at cell (9, 0), the rest walk the board in a fixed order: every attempt at an
    // occupied cell must be thrown away and drawn again.
    int intento = 0;
    bool columna = true;
    int celda = 0;
    Generador g;
    g.fijarFuentePrueba([&]() -> float {
        // Odd attempts step by 37 modulo 100. Since 37 and 100 share no factor, those attempts
        // reach all 100 cells: 0, 37, 74, 11, and so on. Even attempts after the first find (9, 0)
        // taken.
        if (columna) celda = intento % 2 == 0 ? 9 : (intento / 2 * 37) % 100;
        const int v = columna ? (celda % 10) : (celda / 10);
        if (!columna) ++intento;
        columna = !columna;
        return (static_cast<float>(v) + 0.5f) / 10.0f;
    });
    EstadoParejas e;
    // Reparte is called without Prepara_juego, so the board is first marked empty with Nada.
    for (auto& col : e.Casillas)
        for (int16_t& c : col) c = Nada;
    Reparte(e, g);
    EXPECT_EQ(e.Casillas[9][0], 0) << "the first draw is the column, the second the row";
    const std::map<int, int> n = cuentaFichas(e);
    ASSERT_EQ(n.size(), 50u);
    for (const auto& [ficha, veces] : n) EXPECT_EQ(veces, 2) << ficha;
}

TEST(TableroParejas, PrepararUnJuegoFijaElRelojDelModo) {
    struct Caso {
        int16_t modo;
        int16_t antes, restantes;
    };
    // Mode 1 keeps the seconds it had (7). Every mode resets the pairs found and the selection and
    // accepts presses again.
    for (const Caso c : {Caso{2, 7, 480}, Caso{3, 7, 900}, Caso{1, 7, 7}}) {
        Generador g;
        EstadoParejas e;
        e.Segundos_restantes = c.antes;
        e.Parejas_halladas = 12;
        e.Primer_dibujo = 4;
        Prepara_juego(e, c.modo, g);
        EXPECT_EQ(e.Segundos_restantes, c.restantes);
        EXPECT_EQ(e.Segundos_totales, c.restantes);
        EXPECT_EQ(e.Parejas_halladas, 0);
        EXPECT_EQ(e.Primer_dibujo, Nada);
        EXPECT_EQ(e.Segundo_dibujo, Nada);
        EXPECT_TRUE(e.Puede_pulsar);
    }
}

TEST(TableroParejas, UnTurnoDeDosCasillas) {
    EstadoParejas e = tableroConocido();
    // First cell, then the same cell again: ignored.
    EXPECT_EQ(Pulsa(e, 3, 0), Pulsacion::Primera);
    EXPECT_EQ(e.Primer_dibujo, 3);
    EXPECT_EQ(Pulsa(e, 3, 0), Pulsacion::Ignorada);
    EXPECT_EQ(e.Primer_dibujo, 3);
    // Its pair (cell 53 = (3, 5)): found, both cells marked, presses taken again.
    EXPECT_EQ(Pulsa(e, 3, 5), Pulsacion::Pareja);
    EXPECT_EQ(e.Parejas_halladas, 1);
    EXPECT_TRUE(e.Emparejadas[3][0]);
    EXPECT_TRUE(e.Emparejadas[3][5]);
    EXPECT_TRUE(e.Puede_pulsar);
    EXPECT_EQ(e.Primer_dibujo, Nada);
    EXPECT_EQ(e.Segundo_dibujo, Nada);
    // A found pair takes no press.
    EXPECT_EQ(Pulsa(e, 3, 5), Pulsacion::Ignorada);
    // Two different tiles: presses wait for the cover.
    EXPECT_EQ(Pulsa(e, 1, 0), Pulsacion::Primera);
    EXPECT_EQ(Pulsa(e, 2, 0), Pulsacion::Distintas);
    EXPECT_FALSE(e.Puede_pulsar);
    EXPECT_EQ(e.Espera_borrado, 1);
    EXPECT_EQ(e.X_primera, 1);
    EXPECT_EQ(e.X_segunda, 2);
    EXPECT_EQ(e.Primer_dibujo, Nada);
    EXPECT_EQ(Pulsa(e, 4, 0), Pulsacion::Ignorada);
    // The cover tick gives the presses back (the window covers the two cells).
    EXPECT_TRUE(Tick_espera(e));
    EXPECT_EQ(e.Espera_borrado, 0);
    EXPECT_FALSE(Tick_espera(e)) << "nothing pending: a stray tick covers nothing";
}

TEST(TableroParejas, LaPareja50GanaYLuegoTodoSeIgnora) {
    EstadoParejas e = tableroConocido();
    for (int t = 0; t < Fichas; ++t) {
        // On the known board, tile t is at (t % 10, t / 10) and its pair five rows below. The 50th
        // pair wins, and then every cell is matched and ignores presses.
        ASSERT_EQ(Pulsa(e, t % 10, t / 10), Pulsacion::Primera);
        const Pulsacion p = Pulsa(e, t % 10, t / 10 + 5);
        EXPECT_EQ(p, t == Fichas - 1 ? Pulsacion::Ganada : Pulsacion::Pareja) << t;
    }
    EXPECT_EQ(e.Parejas_halladas, 50);
    for (int c = 0; c < Lado; ++c)
        for (int r = 0; r < Lado; ++r) EXPECT_EQ(Pulsa(e, c, r), Pulsacion::Ignorada);
}

// ---- Countdown --------------------------------------------------------------------------------------------------

namespace {

struct Cambios {
    int azul = 0, rojo = 0, primerBlanco = 0;
    // 99999 means the countdown never hid the window.
    int ocultaEn = 99999;
};

// Plays a whole countdown of `total` seconds tick by tick and records where the colour changes.
Cambios jugarCuenta(int16_t total) {
    EstadoParejas e;
    e.Segundos_restantes = total;
    e.Segundos_totales = total;
    Color color = RGB(0, 255, 0);
    Cambios c;
    // total + 2 ticks take the count from total through 0 to -1, where hiding begins. Each tick
    // uses mode 2, and fin must equal the remaining seconds after the tick.
    for (int tick = 0; tick <= total + 1; ++tick) {
        const TickCuenta t = Tick_cuenta(e, 2, color);
        EXPECT_TRUE(t.cuenta);
        EXPECT_EQ(t.fin, e.Segundos_restantes);
        if (t.color == RGB(0, 0, 255) && color == RGB(0, 255, 0)) c.azul = t.fin;
        if (t.color == RGB(255, 0, 0) && color == RGB(0, 0, 255)) c.rojo = t.fin;
        if (t.color == RGB(255, 255, 255) && c.primerBlanco == 0) c.primerBlanco = t.fin;
        if (t.ocultar && c.ocultaEn == 99999) c.ocultaEn = t.fin;
        color = t.color;
    }
    return c;
}

}  // namespace

TEST(CuentaAtrasParejas, ColoresDeCuatroDuraciones) {
    struct Caso {
        int16_t total;
        int azul, rojo;
    };
    // Blue starts one second below two thirds and red one second below one third: 480 gives 319
    // and 159, 900 gives 599 and 299. Blinking starts from 79 whatever the total.
    for (const Caso c : {Caso{480, 319, 159}, Caso{600, 399, 199}, Caso{900, 599, 299}, Caso{1200, 799, 399}}) {
        const Cambios r = jugarCuenta(c.total);
        EXPECT_EQ(r.azul, c.azul) << c.total;
        EXPECT_EQ(r.rojo, c.rojo) << c.total;
        EXPECT_EQ(r.primerBlanco, 78) << c.total << ": blinking from 79, white on every other tick";
        EXPECT_EQ(r.ocultaEn, -1) << c.total;
    }
}

TEST(CuentaAtrasParejas, ElParpadeoAlternaRojoYBlancoPorDebajoDe80) {
    EstadoParejas e;
    e.Segundos_restantes = 81;
    e.Segundos_totales = 480;
    // Parpadeo starts false, so the first tick at 80 turns the phase on and shows red.
    e.Parpadeo = false;
    std::vector<Color> colores;
    Color c = RGB(255, 0, 0);
    for (int i = 0; i < 4; ++i) colores.push_back(c = Tick_cuenta(e, 3, c).color);
    // 80 (phase on), 79 (off), 78 (on), 77 (off).
    EXPECT_EQ(colores, (std::vector<Color>{RGB(255, 0, 0), RGB(255, 255, 255), RGB(255, 0, 0), RGB(255, 255, 255)}));
}

TEST(CuentaAtrasParejas, ElModoMenuSoloCambiaElParpadeo) {
    EstadoParejas e;
    e.Segundos_restantes = 10;
    e.Segundos_totales = 480;
    // Mode 1 does not count down: seconds stay at 10, nothing is hidden, and only Parpadeo
    // changes, ending true.
    const TickCuenta t = Tick_cuenta(e, 1, RGB(0, 255, 0));
    EXPECT_FALSE(t.cuenta);
    EXPECT_FALSE(t.ocultar);
    EXPECT_TRUE(e.Parpadeo);
    EXPECT_EQ(e.Segundos_restantes, 10);
}

TEST(CuentaAtrasParejas, ElContadorSeQuedaEnSuMinimoYSigueOcultando) {
    EstadoParejas e;
    // At -32767 one tick reaches -32768, the int16 minimum. Later ticks leave it there and keep
    // asking to hide.
    e.Segundos_restantes = -32767;
    e.Segundos_totales = 900;
    for (int i = 0; i < 3; ++i) {
        const TickCuenta t = Tick_cuenta(e, 3, RGB(255, 0, 0));
        EXPECT_TRUE(t.ocultar);
        EXPECT_EQ(e.Segundos_restantes, -32768);
    }
    EXPECT_EQ(premios::restaSegundo(0), -1);
    EXPECT_EQ(premios::restaSegundo(480), 479);
}

// ---- Drawing --------------------------------------------------------------------------------------------------------

TEST(TableroParejasDibujo, LaRejillaNoTieneLineaEn320) {
    plataforma::Lienzo l(320, 320);
    // Lines are at 0, 32, ..., 288. Nothing is drawn in the last column or row (319), and cell
    // interiors such as (33, 33) stay white.
    Dibuja_rejilla(l);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(l.Point(32 * i, 100), plataforma::Negro) << i;
        EXPECT_EQ(l.Point(100, 32 * i), plataforma::Negro) << i;
    }
    EXPECT_EQ(l.Point(319, 101), plataforma::Blanco);
    EXPECT_EQ(l.Point(101, 319), plataforma::Blanco);
    EXPECT_EQ(l.Point(33, 33), plataforma::Blanco);
}

TEST(TableroParejas, UnaFuenteQueSeRepiteNoCuelgaElReparto) {
    Generador g;
    // With a constant source, every attempt after the first aims at the same occupied cell; the
    // deal must still end with each tile twice.
    g.fijarFuentePrueba([] { return 0.05f; });
    EstadoParejas e;
    Prepara_juego(e, 3, g);
    const std::map<int, int> n = cuentaFichas(e);
    ASSERT_EQ(n.size(), 50u);
    for (const auto& [ficha, veces] : n) EXPECT_EQ(veces, 2) << ficha;
}

TEST(TableroParejas, UnaTiradaDeExactamenteUnoEligeLaUltimaHoja) {
    // Only a scripted source draws exactly 1: Int(1 x 4) would be sheet 4 of 0..3. It counts as sheet 3.
    Generador real;
    bool primera = true;
    Generador g;
    // The sheet is the first draw, so only it gets 1.0; the rest of the deal uses the real
    // generator.
    g.fijarFuentePrueba([&] { return std::exchange(primera, false) ? 1.0f : real.Rnd(); });
    EstadoParejas e;
    Prepara_juego(e, 1, g);
    EXPECT_EQ(e.Juego_dibujos, 3);
    EXPECT_EQ(cuentaFichas(e).size(), 50u);
}
