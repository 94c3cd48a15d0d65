// The destroyer game's rules without a window: the start of a game, the player's moves and throws, the end of a
// turn, the submarines, the restorations and the message log.
#include "games/destructor/partida_prueba.h"
#include "logic/games/azar/sorteo_acotado.h"
#include "support/guion_sorteos.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <set>

using namespace prueba_destructor;
using J = Juego_destructor;

namespace {

// Fixture for every test below; its one member lives for the length of each test, and no test
// refers to it by name.
class Destructor : public ::testing::Test {
protected:
    RelojFijo reloj;
};

// Counts the cells of the whole Lado x Lado map that hold one code. The tests pass 254 or 255 - s,
// the mark of submarine s, to check that a submarine shows on exactly one cell, with no stale copy
// left where it was. For example, a board with submarine 1 placed once gives 1, and gives 0 if the
// placing was skipped.
int cuentaCodigos(const J& j, int codigo) {
    int n = 0;
    for (int x = 0; x < J::Lado; ++x)
        for (int y = 0; y < J::Lado; ++y)
            if (j.Mapa_mar[x][y] == codigo) ++n;
    return n;
}

}  // namespace

// ---- the start of a game -----------------------------------------------------------------------------------------

TEST_F(Destructor, CadaJuegoNuevoCumpleLasReglasDelMapaYDeLasFlotas) {
    // 150 seeds cycle the level through 1..5 (seed 0 gives level 1, seed 4 level 5, seed 5 level 1
    // again), so each level is checked on 30 different boards.
    for (int semilla = 0; semilla < 150; ++semilla) {
        const int16_t nivel = static_cast<int16_t>(1 + semilla % 5);
        Partida p(nivel);
        // Each seed gives its own generator state: seed 0 gives 0x010203, seed 1 twice that, and
        // so on. A failure can be replayed from the seed printed by the trace.
        p.gen.fijarEstado(0x010203u * (semilla + 1));
        p.juego.Inicializar();
        const J& j = p.juego;
        const auto& fila = Tabla_nivel(nivel);
        // The trace adds the seed and level to every failure inside this loop body.
        SCOPED_TRACE(testing::Message() << "semilla " << semilla << " nivel " << nivel);
        // ASSERT rather than EXPECT, so the fleet loops below never index past the counts the
        // level table allows.
        ASSERT_EQ(j.Num_destructores, fila.destructores);
        ASSERT_EQ(j.Num_submarinos, fila.submarinos);

        // Cells inside the playing area that hold 0 are land. They are collected to check how many
        // there are and how far apart they lie.
        std::vector<QPoint> islas;
        for (int x = 0; x < J::Lado; ++x) {
            for (int y = 0; y < J::Lado; ++y) {
                // The playing area is 6..27 on both axes, 22 cells a side, the same range that
                // Int(Rnd * 22) + 6 gives to a ship's cell. Every cell outside it must hold 0.
                const bool area = x >= 6 && x <= 27 && y >= 6 && y <= 27;
                const int v = j.Mapa_mar[x][y];
                if (!area) {
                    ASSERT_EQ(v, 0) << x << "," << y;
                } else if (v == 0) {
                    islas.push_back(QPoint(x, y));
                    // Land needs the ring two cells around it inside 6..27, so it can only appear
                    // in 8..25. That is why the check is strict: x > 7 and x < 26.
                    EXPECT_TRUE(x > 7 && x < 26 && y > 7 && y < 26) << "isla en el borde " << x << "," << y;
                }
            }
        }
        // The count of land cells is bounded by 30 and must match what the game recorded in
        // Num_islas.
        EXPECT_LE(islas.size(), 30u);
        EXPECT_EQ(static_cast<int>(islas.size()), j.Num_islas);
        // No two land cells may lie at Chebyshev distance exactly 2, because a cell becomes land
        // only when its two-cell ring holds no land. Distance 0 (a cell paired with itself) and
        // distance 1 pass.
        for (const QPoint& a : islas)
            for (const QPoint& b : islas)
                EXPECT_NE(std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y())), 2)
                    << a.x() << "," << a.y() << " y " << b.x() << "," << b.y();

        // One set holds the cells of both fleets. insert().second is false on a repeat, so any two
        // ships sharing a cell fail the check, destroyer or submarine alike.
        std::set<std::pair<int, int>> ocupadas;
        for (int d = 1; d <= j.Num_destructores; ++d) {
            const Datos_destructor& D = j.Destructores[d];
            // Destroyer d is marked on the map by its own number, 1..9.
            EXPECT_EQ(j.Mapa_mar[D.x][D.y], d);
            EXPECT_TRUE(ocupadas.insert({D.x, D.y}).second);
            EXPECT_EQ(D.Cargas, fila.cargas);
            EXPECT_EQ(D.Daño + D.Movimientos + D.Disparos, 0);
        }
        for (int s = 1; s <= j.Num_submarinos; ++s) {
            const Datos_submarino& S = j.Submarinos[s];
            // Submarine s is marked 255 - s (submarine 1 is 254, submarine 12 is 243). These codes
            // stay clear of destroyer numbers and of the 255 the other tests check for open water.
            EXPECT_EQ(j.Mapa_mar[S.x][S.y], 255 - s);
            EXPECT_TRUE(ocupadas.insert({S.x, S.y}).second);
            // These ranges are those of Int(Rnd * 5) + 3 for the turns to the next heading,
            // Int(Rnd * 8) + 1 for the heading, and Int(Rnd * 8) + 8 for the turns to surfacing.
            EXPECT_GE(S.Cuenta_rumbo, 3);
            EXPECT_LE(S.Cuenta_rumbo, 7);
            EXPECT_GE(S.Rumbo, 1);
            EXPECT_LE(S.Rumbo, 8);
            EXPECT_GE(S.Cuenta_superficie, 8);
            EXPECT_LE(S.Cuenta_superficie, 15);
            // Every submarine starts submerged (1). The surfacing tests show it at 0 when it is
            // up.
            EXPECT_EQ(S.Sumergido, 1);
        }
        // From level 4 the torpedo chance may come out as 2 or 3. Below that it is always 2, with
        // no draw taken, as the scripted test relies on.
        if (nivel >= 4) {
            EXPECT_TRUE(j.Prob_torpedo == 2 || j.Prob_torpedo == 3);
        } else {
            EXPECT_EQ(j.Prob_torpedo, 2);
        }
    }
}

TEST_F(Destructor, UnJuegoNuevoTomaLosSorteosDeCadaBarcoEnSuOrden) {
    // A level-1 game from scripted draws, each chosen for the value it must give: ranges alone would pass a new
    // game that draws a submarine's values in another order.
    using prueba::GuionSorteos;
    // The values expected for each submarine, written as results. Each one is turned back into the
    // draw that yields it.
    struct Submarino {
        int x, y, cuenta_rumbo, rumbo, cuenta_superficie;
    };
    // clang-format off
    const QPoint destructores[] = {{9, 10}, {10, 11}, {11, 12}, {12, 13}, {13, 14}};
    // Three submarines, matching level 1's count in the level table.
    const Submarino submarinos[] = {
        // The first one's three draws give 4 (0.3), 7 (0.8125) and 11 (0.4375) only in this order: any other
        // order of them gives another course countdown, heading or surfacing countdown.
        {20, 22, 4, 7, 11},
        { 9, 25, 6, 2, 15},
        {25,  8, 3, 5,  8},
    };
    // clang-format on
    Partida p(1);
    // The script queues draws in front of the generator: sorteos holds those not yet taken, and
    // sacados counts those taken.
    GuionSorteos guion(p.gen);
    // Level 1 draws no torpedo chance (it is 2). The islands: a cell draws Int(Rnd * 6), land at 0, only when the
    // ring two cells around it is inside the playing area (6..27) and holds no land; with no land drawn that is
    // every cell of 8..25, 18 x 18 draws.
    guion.Sorteos(std::vector<float>(18 * 18, GuionSorteos::Da(1, 6)));
    // A ship's cell: x, then y, each Int(Rnd * 22) + 6.
    for (const QPoint& d : destructores)
        guion.Sorteos({GuionSorteos::Da(d.x() - 6, 22), GuionSorteos::Da(d.y() - 6, 22)});
    // A submarine: its cell, then Int(Rnd * 5) + 3 turns to its next heading, the heading Int(Rnd * 8) + 1, and
    // Int(Rnd * 8) + 8 turns until it surfaces.
    for (const Submarino& s : submarinos)
        guion.Sorteos({GuionSorteos::Da(s.x - 6, 22), GuionSorteos::Da(s.y - 6, 22),
                       GuionSorteos::Da(s.cuenta_rumbo - 3, 5), GuionSorteos::Da(s.rumbo - 1, 8),
                       GuionSorteos::Da(s.cuenta_superficie - 8, 8)});
    // The number of scripted draws, kept so that the counts can be compared once the game is set
    // up.
    const size_t guionados = guion.sorteos.size();
    p.juego.Inicializar();
    // Together with the next check, this proves the setup took every scripted draw, in this order,
    // and no fewer.
    EXPECT_TRUE(guion.sorteos.empty()) << guion.sorteos.size() << " scripted draws left untaken";
    EXPECT_EQ(static_cast<size_t>(guion.sacados), guionados);

    const J& j = p.juego;
    // Every island draw came out as 1 of 6, never 0, so no land was made.
    EXPECT_EQ(j.Num_islas, 0);
    EXPECT_EQ(j.Prob_torpedo, 2);
    ASSERT_EQ(j.Num_destructores, 5);
    ASSERT_EQ(j.Num_submarinos, 3);
    for (int d = 1; d <= 5; ++d) {
        SCOPED_TRACE(testing::Message() << "destructor " << d);
        const QPoint c = destructores[d - 1];
        // Destroyers are placed in number order, each taking the next pair of scripted cell draws.
        EXPECT_EQ(QPoint(j.Destructores[d].x, j.Destructores[d].y), c);
        EXPECT_EQ(j.Mapa_mar[c.x()][c.y()], d);
    }
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(testing::Message() << "submarino " << s);
        const Submarino& e = submarinos[s - 1];
        const Datos_submarino& S = j.Submarinos[s];
        EXPECT_EQ(QPoint(S.x, S.y), QPoint(e.x, e.y));
        // J::Agua - s is the same submarine code as 255 - s in the previous test.
        EXPECT_EQ(j.Mapa_mar[e.x][e.y], J::Agua - s);
        EXPECT_EQ(S.Cuenta_rumbo, e.cuenta_rumbo);
        EXPECT_EQ(S.Rumbo, e.rumbo);
        EXPECT_EQ(S.Cuenta_superficie, e.cuenta_superficie);
        EXPECT_EQ(S.Daño, 0);
        EXPECT_EQ(S.Sumergido, 1);
    }
}

// Checks that Inicializar copies each level's row into the game, first as a plain game and then in
// mission mode.
TEST_F(Destructor, TablaDeNiveles) {
    struct Fila {
        int nivel;
        const char* titulo;
        const char* mision;
        int d, s, cargas, enemigo;
    };
    // Each row is: level, plain title, mission title, destroyers, submarines, starting charges,
    // and the number of turns between enemy restorations.
    const Fila filas[] = {
        {1, "FACIL", "M.FACIL", 5, 3, 20, 25},
        {2, "MEDIANO", "M.MEDIANO", 6, 4, 30, 20},
        {3, "DIFICIL", "M.DIFICIL", 7, 7, 35, 18},
        {4, "MUY DIFICIL", "M.MUY DIFICIL", 8, 9, 35, 17},
        {5, "UNA LOCURA", "M.UNA LOCURA", 9, 12, 40, 16},
    };
    for (const Fila& f : filas) {
        Partida p(static_cast<int16_t>(f.nivel));
        p.juego.Inicializar();
        EXPECT_EQ(p.juego.Titulo_nivel, QString::fromLatin1(f.titulo));
        EXPECT_EQ(p.juego.Num_destructores, f.d);
        EXPECT_EQ(p.juego.Num_submarinos, f.s);
        EXPECT_EQ(p.juego.Cargas_iniciales, f.cargas);
        EXPECT_EQ(p.juego.Periodo_resto_enemigo, f.enemigo);
        // The enemy's countdown starts full, at its period.
        EXPECT_EQ(p.juego.Cuenta_resto_enemigo, f.enemigo);
        // The player's own restoration period is 20 at every level.
        EXPECT_EQ(p.juego.Periodo_mi_resto, 20);
        // In mission mode Mision_nivel takes precedence. p.nivel is set to 1 first, so the next
        // check shows it overwritten with the mission's level.
        p.juego.Modo_mision = true;
        p.juego.Mision_nivel = f.nivel;
        // A value of 4 turns the player's own restorations off, and 7 leaves the enemy's on.
        // ConLaRestauracionApagadaNadieVuelve uses 8 to turn the enemy's off as well.
        p.juego.Mision_resto_destructores = 4;
        p.juego.Mision_resto_submarinos = 7;
        p.nivel = 1;
        p.juego.Inicializar();
        EXPECT_EQ(p.juego.Titulo_nivel, QString::fromLatin1(f.mision));
        EXPECT_EQ(p.nivel, f.nivel) << "the mission's level becomes the program-wide level";
        EXPECT_FALSE(p.juego.Resto_destructores);
        EXPECT_TRUE(p.juego.Resto_submarinos);
    }
}

TEST_F(Destructor, NivelUnoEmpiezaEnElTurnoUnoConTresSubmarinosYVeinteCargas) {
    Partida p(1);
    // Throw mode is switched on before the start, to prove that Inicializar clears it.
    p.juego.Modo_disparo = true;
    p.juego.Inicializar();
    EXPECT_EQ(p.juego.Turno, 1);
    EXPECT_EQ(p.juego.Submarinos_a_flote(), 3);
    EXPECT_EQ(p.juego.Elegido().Cargas, 20);
    EXPECT_EQ(p.juego.Destructor_elegido, 1);
    EXPECT_EQ(p.juego.Cuenta_mi_resto, 20);
    EXPECT_EQ(p.juego.Cuenta_resto_enemigo, 25);
    EXPECT_FALSE(p.juego.Modo_disparo);
    // Both of these labels start hidden.
    EXPECT_FALSE(p.avisos.etiquetas.ver_L_tuyos);
    EXPECT_FALSE(p.avisos.etiquetas.ver_L_pasos);
}

// ---- moves -------------------------------------------------------------------------------------------------------

TEST_F(Destructor, MovimientosBloqueadosNoCuentanYElTerceroSeIgnora) {
    struct Caso {
        const char* que;
        int dx, dy;
        bool bloquea;
    };
    // Destroyer 1 sits at (15, 6), on the top row of the area. Land lies to its left, destroyer 2
    // lies below it, and y = 5 above it is off the area. Only a step to the right reaches water.
    const Caso casos[] = {
        {"agua", 1, 0, false}, {"isla", -1, 0, true}, {"borde", 0, -1, true}, {"otro destructor", 0, 1, true}};
    for (const Caso& c : casos) {
        Partida p(1);
        // tableroVacio(destroyers, submarines) gives an empty board on which the ships are then
        // placed one by one.
        p.tableroVacio(2, 0);
        p.destructor(1, 15, 6);
        p.tierra(14, 6);
        p.destructor(2, 15, 7);
        p.juego.Mover(c.dx, c.dy);
        const Datos_destructor& D = p.juego.Destructores[1];
        // A blocked step does not use up one of the turn's moves, and it leaves both the destroyer
        // and its map code where they were.
        EXPECT_EQ(D.Movimientos, c.bloquea ? 0 : 1) << c.que;
        EXPECT_EQ(QPoint(D.x, D.y), c.bloquea ? QPoint(15, 6) : QPoint(16, 6)) << c.que;
        EXPECT_EQ(p.juego.Mapa_mar[D.x][D.y], 1) << c.que;
    }
    // A fresh game: right, down, right from (10, 10). The first two steps reach (11, 11), and the
    // third is ignored, so level 1 gives two moves a turn.
    Partida p(1);
    p.tableroVacio(1, 0);
    p.destructor(1, 10, 10);
    p.juego.C_Dere_Click();
    p.juego.C_Abajo_Click();
    p.juego.C_Dere_Click();
    EXPECT_EQ(QPoint(p.juego.Elegido().x, p.juego.Elegido().y), QPoint(11, 11));
    // The cell a destroyer leaves goes back to open water (255). The cell it would have reached
    // with the ignored step stays water too.
    EXPECT_EQ(p.juego.Mapa_mar[10][10], 255);
    EXPECT_EQ(p.juego.Mapa_mar[12][11], 255);
}

// Moving onto a submarine: the destroyer takes the cell and one point of damage. The submarine
// dives and is placed elsewhere, keeping its heading and its course countdown.
TEST_F(Destructor, EmbestirUnSubmarinoDañaYLoEsconde) {
    Partida p(1);
    p.tableroVacio(2, 1);
    p.destructor(1, 10, 10);
    p.destructor(2, 20, 20);
    p.submarino(1, 11, 10);
    // A course is set here so the checks below can show that ramming changes neither value.
    p.juego.Submarinos[1].Rumbo = 3;
    p.juego.Submarinos[1].Cuenta_rumbo = 4;
    // The submarine's new cell (14, 16) and its surfacing countdown 8 + 5.
    p.guion({Partida::sorteo(8, 22), Partida::sorteo(10, 22), Partida::sorteo(5, 8)});
    p.juego.C_Dere_Click();
    const Datos_destructor& D = p.juego.Destructores[1];
    EXPECT_EQ(QPoint(D.x, D.y), QPoint(11, 10));
    EXPECT_EQ(D.Daño, 1);
    // The destroyer's number replaces the submarine's code on the rammed cell.
    EXPECT_EQ(p.juego.Mapa_mar[11][10], 1);
    EXPECT_EQ(p.avisos.anuncios, std::vector<QString>{QStringLiteral("TE COLOCASTE ENCIMA Y TE HA DISPARADO")});
    const Datos_submarino& S = p.juego.Submarinos[1];
    EXPECT_EQ(QPoint(S.x, S.y), QPoint(14, 16));
    EXPECT_EQ(p.juego.Mapa_mar[14][16], 254);
    EXPECT_EQ(S.Sumergido, 1);
    EXPECT_EQ(S.Cuenta_superficie, 13);
    EXPECT_EQ(S.Rumbo, 3);
    EXPECT_EQ(S.Cuenta_rumbo, 4);

    // A second ram loses the ship, and the next destroyer afloat is selected.
    p.juego.Mapa_mar[14][16] = 255;
    p.submarino(1, 12, 10);
    p.guion({Partida::sorteo(8, 22), Partida::sorteo(10, 22), Partida::sorteo(0, 8)});
    // Set below 20 so the check after the sinking shows the player's restoration countdown
    // starting over from its full period.
    p.juego.Cuenta_mi_resto = 7;
    p.juego.C_Dere_Click();
    EXPECT_EQ(p.juego.Destructores[1].Daño, 2);
    EXPECT_EQ(p.juego.Mapa_mar[12][10], 255);
    EXPECT_EQ(p.juego.Destructores_perdidos, 1);
    EXPECT_EQ(p.juego.Cuenta_mi_resto, 20);
    // Destroyer 1 is lost, so selection moves on to destroyer 2, the next one afloat.
    EXPECT_EQ(p.juego.Destructor_elegido, 2);
    EXPECT_EQ(p.avisos.anuncios.back(), QStringLiteral("LO SIENTO,TE HUNDIERON EL NUMERO 1"));
    // The first ram announced its text, but the second, fatal ram announces only the sinking, so
    // two texts in all.
    EXPECT_EQ(p.avisos.anuncios.size(), 2u) << "a sinking announces only its second text";
}

// ---- throws ------------------------------------------------------------------------------------------------------

TEST_F(Destructor, ElClicEnLaVistaEligeUnaDeLasOchoCasillas) {
    struct Caso {
        int c, r, blanco;
    };
    const Caso casos[] = {
        {6, 4, Arriba2},  {6, 5, Arriba1},    {6, 7, Abajo1},     {6, 8, Abajo2}, {7, 6, Derecha1},
        {8, 6, Derecha2}, {5, 6, Izquierda1}, {4, 6, Izquierda2}, {6, 6, -1},     {7, 7, -1},
        {5, 5, -1},       {6, 3, -1},         {9, 6, -1},         {1, 1, -1},
    };
    for (const Caso& c : casos) {
        // The centre of the view column c, row r (cell c - 1 of the grid) and a point near its edge.
        const double X = 32 * (c.c - 1) + 16, Y = 32 * (c.r - 1) + 16;
        EXPECT_EQ(J::Blanco_en(X, Y), c.blanco) << c.c << "," << c.r;
        // 14 pixels off the centre stays inside the same 32-pixel cell, so the target must not
        // change. Row 4 with c = 6 is two above the destroyer; (7, 7) is a diagonal, which is
        // never a target.
        EXPECT_EQ(J::Blanco_en(X - 14, Y + 14), c.blanco) << c.c << "," << c.r << " borde";
    }
    // Rounding halves to the even one: (X - 15) / 32 + 1 = 6.5 goes to column 6.
    EXPECT_EQ(J::Blanco_en(15 + 32 * 5.5, 15 + 32 * 4), Arriba1);
}

TEST_F(Destructor, CadaCasillaRojaRecibeLaCargaEnSuSitio) {
    // The destroyer at (10, 10) sits in view column 6, row 6; a click on a red cell drops the charge on the sea
    // cell it shows, not on its mirror or its neighbour.
    struct Caso {
        int c, r;
        QPoint cae;
    };
    // clang-format off
    const Caso casos[] = {
        {6, 4, {10, 8}},  {6, 5, {10, 9}},   // up 2, up 1
        {6, 7, {10, 11}}, {6, 8, {10, 12}},  // down 1, down 2
        {7, 6, {11, 10}}, {8, 6, {12, 10}},  // right 1, right 2
        {5, 6, {9, 10}},  {4, 6, {8, 10}},   // left 1, left 2
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "view cell " << c.c << "," << c.r);
        Partida p(1);
        p.tableroVacio(1, 0);
        p.destructor(1, 10, 10);
        // C_Disparo_Click returns true when throw mode opens for the selected destroyer.
        ASSERT_TRUE(p.juego.C_Disparo_Click());
        // c * 32 - 16 is the same cell centre as 32 * (c - 1) + 16. For example, c = 4 gives 112,
        // which is two cells left, so sea cell (8, 10).
        ASSERT_TRUE(p.juego.P_mar_MouseDown(c.c * 32 - 16, c.r * 32 - 16));
        EXPECT_EQ(QPoint(p.juego.Blanco_x, p.juego.Blanco_y), c.cae);
        // Each throw records exactly one splash, at the sea cell the charge lands on.
        EXPECT_EQ(p.avisos.salpicaduras, std::vector<QPoint>{c.cae});
    }
}

TEST_F(Destructor, UnClicQueNoEsBlancoDejaElModoDisparo) {
    Partida p(1);
    p.tableroVacio(2, 0);
    p.destructor(1, 10, 10);
    p.destructor(2, 11, 10);  // right neighbour: no right targets
    p.tierra(10, 9);          // land above: no up targets
    ASSERT_TRUE(p.juego.C_Disparo_Click());
    // Blanco flags which of the eight cells are targets. A cell is cleared when land or a ship
    // blocks it or lies in front of it; that is why both right cells are off behind destroyer 2,
    // and both up cells behind the land.
    const auto& b = p.juego.Elegido().Blanco;
    EXPECT_FALSE(b[Derecha1] || b[Derecha2] || b[Arriba1] || b[Arriba2]);
    EXPECT_TRUE(b[Izquierda1] && b[Izquierda2] && b[Abajo1] && b[Abajo2]);
    // The clicks fall on right 1, right 2, up 1, the diagonal (7, 7), and the destroyer's own
    // cell. None is a live target, so each is refused and throw mode stays open.
    for (QPoint clic :
         {QPoint(7 * 32 - 16, 6 * 32 - 16), QPoint(8 * 32 - 16, 6 * 32 - 16), QPoint(6 * 32 - 16, 5 * 32 - 16),
          QPoint(7 * 32 - 16, 7 * 32 - 16), QPoint(6 * 32 - 16, 6 * 32 - 16)}) {
        EXPECT_FALSE(p.juego.P_mar_MouseDown(clic.x(), clic.y()));
        EXPECT_TRUE(p.juego.Modo_disparo);
    }
    // Refused clicks use no charge.
    EXPECT_EQ(p.juego.Elegido().Cargas, 20);
    EXPECT_TRUE(p.juego.P_mar_MouseDown(6 * 32 - 16, 8 * 32 - 16));  // down 2
    EXPECT_EQ(QPoint(p.juego.Blanco_x, p.juego.Blanco_y), QPoint(10, 12));
    EXPECT_EQ(p.avisos.salpicaduras, std::vector<QPoint>{QPoint(10, 12)});
    EXPECT_FALSE(p.juego.Modo_disparo);
    EXPECT_EQ(p.juego.Elegido().Disparos, 1);
    // After one throw, throw mode cannot be opened again until the turn ends.
    EXPECT_FALSE(p.juego.C_Disparo_Click()) << "one throw a turn";
    p.juego.C_Dere_Click();
    // The throw did not free the right-hand cell, so the step is still blocked and uncounted.
    EXPECT_EQ(p.juego.Elegido().Movimientos, 0) << "the right cell holds a destroyer";
    p.juego.C_Izq_Click();
    EXPECT_EQ(p.juego.Elegido().Movimientos, 1) << "it can still move after its throw";
}

TEST_F(Destructor, NivelUnoLanzaDiecinueveCargasYLaSiguienteLoRetira) {
    Partida p(1);
    p.tableroVacio(2, 1);
    p.destructor(1, 10, 10);
    p.destructor(2, 20, 20);
    p.submarino(1, 25, 25);
    for (int i = 0; i < 19; ++i) {
        ASSERT_TRUE(p.juego.C_Disparo_Click()) << i;
        // Each throw goes right 1, to the water at (11, 10). Disparos is reset after every throw
        // to get past the one-throw-a-turn rule.
        ASSERT_TRUE(p.juego.P_mar_MouseDown(7 * 32 - 16, 6 * 32 - 16)) << i;
        p.juego.Destructores[1].Disparos = 0;
    }
    // From 20 charges, 19 throws leave 1.
    EXPECT_EQ(p.juego.Elegido().Cargas, 1);
    EXPECT_EQ(p.avisos.salpicaduras.size(), 19u);
    EXPECT_TRUE(p.avisos.anuncios.empty()) << "a charge on water is silent";
    ASSERT_TRUE(p.juego.C_Disparo_Click());
    ASSERT_TRUE(p.juego.P_mar_MouseDown(7 * 32 - 16, 6 * 32 - 16));
    // With its last charge left, the destroyer is withdrawn instead of throwing. It is marked as
    // lost exactly like a sunk one: damage 2, cell back to water, and the next destroyer selected.
    EXPECT_EQ(p.avisos.salpicaduras.size(), 19u) << "no charge is thrown";
    EXPECT_EQ(p.juego.Destructores[1].Daño, 2);
    EXPECT_EQ(p.juego.Mapa_mar[10][10], 255);
    EXPECT_EQ(p.juego.Destructores_perdidos, 1);
    EXPECT_EQ(p.juego.Destructor_elegido, 2);
    EXPECT_FALSE(p.juego.Modo_disparo);
    EXPECT_EQ(p.avisos.anuncios, std::vector<QString>{QStringLiteral("LO SIENTO,ESTA SIN CARGAS EL NUMERO 1")});
    // 20 beeps in all over the 20 throw clicks.
    EXPECT_EQ(p.avisos.pitidos, 20);
}

TEST_F(Destructor, UnaCargaQueAciertaDañaYElSubmarinoHuyeEnDiagonal) {
    Partida p(1);
    p.tableroVacio(1, 2);
    p.destructor(1, 10, 10);
    // The fourth argument is 0, so this submarine starts surfaced.
    p.submarino(1, 12, 10, 0);  // surfaced
    p.submarino(2, 25, 25);
    p.juego.C_Disparo_Click();
    // The escape: length 2, dx -2 (draw 1), dy +2 (draw 0).
    p.guion({Partida::sorteo(1, 2), Partida::sorteo(1, 2), Partida::sorteo(0, 2)});
    // Column 8, row 6 is right 2, the sea cell (12, 10) where the surfaced submarine sits.
    ASSERT_TRUE(p.juego.P_mar_MouseDown(8 * 32 - 16, 6 * 32 - 16));
    const Datos_submarino& S = p.juego.Submarinos[1];
    EXPECT_EQ(S.Daño, 1);
    EXPECT_EQ(S.Sumergido, 1) << "a surfaced submarine dives when hit";
    EXPECT_EQ(QPoint(S.x, S.y), QPoint(10, 12));
    // The hit cell goes back to water, and the submarine's code 254 moves with it.
    EXPECT_EQ(p.juego.Mapa_mar[12][10], 255);
    EXPECT_EQ(p.juego.Mapa_mar[10][12], 254);
    EXPECT_EQ(p.avisos.anuncios, std::vector<QString>{QStringLiteral("MUY BIEN, ACERTASTE EL TIRO")});
}

TEST_F(Destructor, HundirElUltimoSubmarinoGana) {
    struct Caso {
        int nivel;
        bool mision;
        bool regalo;
    };
    // The gift flag sent with a win is true only for a plain game at level 4 or 5. It stays false
    // at level 3 and for a mission at level 4.
    for (const Caso c : {Caso{3, false, false}, Caso{4, false, true}, Caso{5, false, true}, Caso{4, true, false}}) {
        SCOPED_TRACE(testing::Message() << "nivel " << c.nivel << " mision " << c.mision);
        Partida p(static_cast<int16_t>(c.nivel));
        if (c.mision) {
            p.juego.Modo_mision = true;
            p.juego.Mision_nivel = c.nivel;
            p.juego.Mision_resto_destructores = 3;
            p.juego.Mision_resto_submarinos = 7;
        }
        p.tableroVacio(1, 2);
        p.destructor(1, 10, 10);
        // Placed with one point of damage already, so the single hit at right 1 sinks it.
        p.submarino(1, 11, 10, 1, 1);
        // Damage 2 counts as already sunk, so this throw sinks the last one afloat.
        p.juego.Submarinos[2].Daño = 2;  // the other one sank already
        // Generacion changes only when a new game is set up. Comparing it before and after shows
        // whether the board was replaced.
        const uint64_t gen = p.juego.Generacion();
        p.juego.C_Disparo_Click();
        ASSERT_TRUE(p.juego.P_mar_MouseDown(7 * 32 - 16, 6 * 32 - 16));
        EXPECT_EQ(p.avisos.ganadas, std::vector<bool>{c.regalo});
        ASSERT_EQ(p.avisos.anuncios.size(), 1u);
        EXPECT_EQ(p.avisos.anuncios[0], QStringLiteral("COMIENZA OTRO JUEGO"));
        if (c.mision) {
            // A won mission reports its end once and stops with the board as it was. A plain game
            // instead restarts with the level's full fleet.
            EXPECT_EQ(p.avisos.finales, 1);
            EXPECT_EQ(p.juego.Generacion(), gen) << "a won mission keeps its board";
            EXPECT_EQ(p.juego.Submarinos_hundidos, 2);
            EXPECT_EQ(p.juego.Mapa_mar[11][10], 255);
        } else {
            EXPECT_EQ(p.avisos.finales, 0);
            EXPECT_NE(p.juego.Generacion(), gen) << "a new game starts";
            EXPECT_EQ(p.juego.Submarinos_hundidos, 0);
            EXPECT_EQ(p.juego.Num_submarinos, Tabla_nivel(c.nivel).submarinos);
        }
    }
}

TEST_F(Destructor, HundirUnoSinGanarReiniciaLaCuentaEnemiga) {
    Partida p(1);
    p.tableroVacio(1, 2);
    p.destructor(1, 10, 10);
    p.submarino(1, 10, 9, 1, 1);
    p.submarino(2, 25, 25);
    // Set low to show that a sinking that does not win refills the enemy's countdown to the
    // level-1 period of 25.
    p.juego.Cuenta_resto_enemigo = 3;
    p.juego.C_Disparo_Click();
    // Column 6, row 5 is up 1, the sea cell (10, 9).
    ASSERT_TRUE(p.juego.P_mar_MouseDown(6 * 32 - 16, 5 * 32 - 16));
    EXPECT_EQ(p.juego.Submarinos_hundidos, 1);
    EXPECT_EQ(p.juego.Cuenta_resto_enemigo, 25);
    EXPECT_EQ(p.avisos.anuncios, std::vector<QString>{QStringLiteral("MUY BIEN, HUNDISTE EL NUMERO 1")});
    EXPECT_TRUE(p.avisos.ganadas.empty());
}

// ---- the end of a turn -------------------------------------------------------------------------------------------

TEST_F(Destructor, ElTurnoNoPasaDe999YLimpiaMovimientosYDisparos) {
    Partida p(1);
    p.tableroVacio(2, 0);
    p.destructor(1, 10, 10);
    p.destructor(2, 14, 14);
    p.juego.Destructores[1].Movimientos = 2;
    p.juego.Destructores[2].Disparos = 1;
    // From 998, one end of turn reaches 999 and a second one stays at 999.
    p.juego.Turno = 998;
    p.juego.C_Turno_Click();
    EXPECT_EQ(p.juego.Turno, 999);
    p.juego.C_Turno_Click();
    EXPECT_EQ(p.juego.Turno, 999);
    // The end of a turn clears the moves and throws of every destroyer, not just the selected one.
    EXPECT_EQ(p.juego.Destructores[1].Movimientos, 0);
    EXPECT_EQ(p.juego.Destructores[2].Disparos, 0);
}

// ---- submarines --------------------------------------------------------------------------------------------------

TEST_F(Destructor, AvistamientoYDisparoDeTorpedos) {
    // The submarine at (15, 15); destroyers placed per case; draws: the fire draw (0: fires), then lines.
    struct Caso {
        const char* que;
        std::vector<QPoint> destructores;
        std::vector<QPoint> tierra;
        int herido;  // destroyer hit, 0: none
    };
    // The cases show a sighting along a straight line that reaches four cells but not five, stops
    // at land, ignores diagonals, and hits only the nearest destroyer on the line.
    const Caso casos[] = {
        {"tres arriba, agua entre medias", {{15, 12}}, {}, 1},
        {"tres arriba, tierra a dos", {{15, 12}}, {{15, 13}}, 0},
        {"cuatro a la derecha", {{19, 15}}, {}, 1},
        {"cinco a la izquierda", {{10, 15}}, {}, 0},
        {"diagonal", {{16, 16}}, {}, 0},
        {"dos en la misma linea: el cercano", {{15, 18}, {15, 17}}, {}, 2},
        {"contiguo abajo", {{15, 16}}, {}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Partida p(1);
        // One destroyer per case, except the two-in-a-line case, and always one submarine, placed
        // at (15, 15) below.
        p.tableroVacio(static_cast<int>(c.destructores.size()), 1);
        for (size_t i = 0; i < c.destructores.size(); ++i)
            p.destructor(static_cast<int>(i) + 1, c.destructores[i].x(), c.destructores[i].y());
        for (QPoint t : c.tierra) p.tierra(t.x(), t.y());
        p.submarino(1, 15, 15);
        // Fire draw 0; lines drawn 1 (up), 2, 3, 4 in turn until a sighted one comes up.
        p.guion({0.0f, Partida::sorteo(0, 4), Partida::sorteo(1, 4), Partida::sorteo(2, 4), Partida::sorteo(3, 4)},
                0.0f);
        p.juego.Disparar_submarinos(1);
        for (int d = 1; d <= p.juego.Num_destructores; ++d)
            EXPECT_EQ(p.juego.Destructores[d].Daño, d == c.herido ? 1 : 0) << "destructor " << d;
        if (c.herido)
            EXPECT_EQ(p.avisos.anuncios,
                      std::vector<QString>{QStringLiteral("TE HAN TORPEDEADO EL NUMERO ") + QString::number(c.herido)});
        else
            EXPECT_TRUE(p.avisos.anuncios.empty());
    }
}

TEST_F(Destructor, SinSuerteNoDisparaAunqueVea) {
    Partida p(1);
    p.tableroVacio(1, 1);
    p.destructor(1, 15, 13);
    p.submarino(1, 15, 15);
    // The fire draw must come out below Prob_torpedo. Int(Rnd * 6) = 2 is not below 2, so even a
    // submarine in sight holds its fire.
    p.guion({Partida::sorteo(2, 6)});  // 2 is not below Prob_torpedo 2
    p.juego.Disparar_submarinos(1);
    EXPECT_EQ(p.juego.Destructores[1].Daño, 0);
    EXPECT_TRUE(p.avisos.anuncios.empty());
}

TEST_F(Destructor, DosTorpedosHundenYSeEligeElSiguiente) {
    Partida p(1);
    p.tableroVacio(3, 1);
    p.destructor(1, 20, 20);
    p.destructor(2, 15, 13);
    p.destructor(3, 8, 8);
    // Destroyer 2 is selected, and is then placed again with one point of damage, so one more
    // torpedo sinks it.
    p.juego.Destructor_elegido = 2;
    p.destructor(2, 15, 13, 1);
    p.submarino(1, 15, 15);
    p.guion({0.0f, Partida::sorteo(0, 4)});
    p.juego.Disparar_submarinos(1);
    EXPECT_EQ(p.juego.Destructores[2].Daño, 2);
    EXPECT_EQ(p.juego.Mapa_mar[15][13], 255);
    // Selection moves on to destroyer 3, the next number after the sunk one, not back to destroyer
    // 1.
    EXPECT_EQ(p.juego.Destructor_elegido, 3);
    EXPECT_EQ(p.avisos.anuncios, std::vector<QString>{QStringLiteral("LO SIENTO,TE HUNDIERON EL NUMERO 2")});
}

TEST_F(Destructor, UnaFuenteQueSeRepiteNoCuelgaLosSorteosDeCasillaNiDeLinea) {
    // The start of a game with every draw the same: every ship still gets a free cell of its own.
    Partida p(5);
    // Every draw is 0.5. A cell draw gives Int(0.5 * 22) + 6 = 17, and an island draw gives
    // Int(0.5 * 6) = 3, which is not land.
    p.gen.fijarFuentePrueba([] { return 0.5f; });
    p.juego.Inicializar();
    std::set<std::pair<int, int>> casillas;
    for (int d = 1; d <= p.juego.Num_destructores; ++d) {
        const Datos_destructor& D = p.juego.Destructores[d];
        EXPECT_EQ(p.juego.Mapa_mar[D.x][D.y], d);
        casillas.insert({D.x, D.y});
    }
    for (int s = 1; s <= p.juego.Num_submarinos; ++s) {
        const Datos_submarino& S = p.juego.Submarinos[s];
        EXPECT_EQ(p.juego.Mapa_mar[S.x][S.y], J::Agua - s);
        casillas.insert({S.x, S.y});
    }
    // Level 5 has 9 destroyers and 12 submarines, so the board needs 21 distinct cells.
    EXPECT_EQ(casillas.size(), 9u + 12u);
    // Cell (17, 17) first, then the next free ones after it, row by row.
    EXPECT_EQ(QPoint(p.juego.Destructores[1].x, p.juego.Destructores[1].y), QPoint(17, 17));
    // When (17, 17) is taken, the next ship gets (18, 17): x advances first along row 17.
    EXPECT_EQ(QPoint(p.juego.Destructores[2].x, p.juego.Destructores[2].y), QPoint(18, 17));

    // A line draw that keeps naming an empty line: the next sighted line after it is taken.
    p.tableroVacio(1, 1);
    p.destructor(1, 17, 15);  // line 2, to the right
    p.submarino(1, 15, 15);
    int lineas = 0;
    p.gen.fijarFuentePrueba([&] {
        ++lineas;
        return lineas == 1 ? 0.0f : Partida::sorteo(0, 4);  // fires; then line 1 (up) for ever
    });
    p.juego.Disparar_submarinos(1);
    EXPECT_EQ(p.juego.Destructores[1].Daño, 1);
    EXPECT_EQ(lineas, 1 + azar::Max_sorteos);
}

TEST_F(Destructor, SubmarinoEncerradoSeQuedaTrasNoventaIntentos) {
    Partida p(1);
    p.tableroVacio(1, 2);
    p.destructor(1, 14, 14);
    p.submarino(1, 15, 15);
    p.submarino(2, 16, 16);
    // Land goes on every open-water neighbour of (15, 15). Destroyer 1 at (14, 14) and submarine 2
    // at (16, 16) block their own cells.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (p.juego.Mapa_mar[15 + dx][15 + dy] == 255) p.tierra(15 + dx, 15 + dy);
    // Both countdowns are well above zero, so neither a surfacing nor a new course comes due
    // during this move.
    p.juego.Submarinos[1].Cuenta_superficie = 5;
    p.juego.Submarinos[1].Cuenta_rumbo = 5;
    int sorteos = 0;
    // 0.3 gives heading Int(2.4) + 1 = 3 every time. All eight neighbours are blocked, so the
    // heading does not matter.
    p.gen.fijarFuentePrueba([&] {
        ++sorteos;
        return 0.3f;
    });
    p.juego.Mover_submarinos(1, 1);
    // A new heading is drawn after each of the 90 blocked attempts, and then the submarine stays
    // put on its own cell.
    EXPECT_EQ(sorteos, 90) << "a new heading after each of the 90 blocked attempts";
    EXPECT_EQ(QPoint(p.juego.Submarinos[1].x, p.juego.Submarinos[1].y), QPoint(15, 15));
    EXPECT_EQ(p.juego.Mapa_mar[15][15], 254);
    // The escape of a hit submarine with no free diagonal cell also stays.
    for (int dx : {-2, 2})
        for (int dy : {-2, 2}) p.tierra(15 + dx, 15 + dy);
    sorteos = 0;
    // The hit escape takes 1 length draw plus 2 sign draws for each of its 90 attempts, 181 in
    // all. Every diagonal cell two away is land.
    p.juego.Mover_submarinos(1, 2);
    EXPECT_EQ(sorteos, 1 + 2 * 90);
    EXPECT_EQ(p.juego.Mapa_mar[15][15], 254);
}

TEST_F(Destructor, ElSubmarinoSigueSuRumboYCambialoAlChocar) {
    Partida p(1);
    p.tableroVacio(1, 1);
    p.destructor(1, 20, 20);
    p.submarino(1, 15, 15);
    Datos_submarino& S = p.juego.Submarinos[1];
    // Heading 6 is down and to the right, so (15, 15) goes to (16, 16).
    S.Rumbo = 6;  // down and right
    S.Cuenta_rumbo = 1;
    S.Cuenta_superficie = 9;
    p.juego.Mover_submarinos(1, 1);
    EXPECT_EQ(QPoint(S.x, S.y), QPoint(16, 16));
    EXPECT_EQ(p.juego.Mapa_mar[15][15], 255);
    // Each step taken lowers the course countdown, here from 1 to 0.
    EXPECT_EQ(S.Cuenta_rumbo, 0);
    // A blocked heading: land down-right; a new heading 2 (right) is drawn and kept.
    S.Cuenta_rumbo = 5;
    p.tierra(17, 17);
    // Heading 2 is right, drawn when the step down-right hits land at (17, 17). The submarine then
    // steps from (16, 16) to (17, 16).
    p.guion({Partida::sorteo(1, 8)});
    p.juego.Mover_submarinos(1, 1);
    EXPECT_EQ(QPoint(S.x, S.y), QPoint(17, 16));
    EXPECT_EQ(S.Rumbo, 2);
    // The countdown goes from 5 to 4 for the one step that was taken.
    EXPECT_EQ(S.Cuenta_rumbo, 4) << "a blocked step does not touch the course countdown";
}

TEST_F(Destructor, UnaTiradaDeExactamenteUnoEsElRumboOcho) {
    // Only a scripted source draws exactly 1: Int(1 x 8) + 1 would be heading 9, past the steps of headings 1..8.
    // It counts as heading 8 (up and to the left), the heading the highest draws give.
    {
        SCOPED_TRACE("a new game");
        Partida p(1);
        p.gen.fijarFuentePrueba([] { return 1.0f; });
        p.juego.Inicializar();
        for (int s = 1; s <= p.juego.Num_submarinos; ++s) EXPECT_EQ(p.juego.Submarinos[s].Rumbo, 8) << s;
    }
    struct Caso {
        const char* que;
        int cuenta_rumbo;
        bool bloqueado;
        std::vector<float> tiradas;
    };
    // A countdown of 0 forces a new course: the countdown is drawn (3), then the heading. The
    // blocked case draws only a heading, after land at (16, 16) stops the step.
    const Caso casos[] = {
        {"a new course", 0, false, {Partida::sorteo(0, 5), 1.0f}},
        {"a blocked step", 5, true, {1.0f}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Partida p(1);
        p.tableroVacio(1, 1);
        p.destructor(1, 25, 25);
        p.submarino(1, 15, 15);
        Datos_submarino& S = p.juego.Submarinos[1];
        S.Rumbo = 6;  // down and right
        S.Cuenta_rumbo = c.cuenta_rumbo;
        S.Cuenta_superficie = 9;
        if (c.bloqueado) p.tierra(16, 16);
        p.guion(c.tiradas);
        p.juego.Mover_submarinos(1, 1);
        EXPECT_EQ(S.Rumbo, 8);
        // Heading 8 steps up and to the left, from (15, 15) to (14, 14).
        EXPECT_EQ(QPoint(S.x, S.y), QPoint(14, 14));
        EXPECT_EQ(p.juego.Mapa_mar[14][14], J::Agua - 1);
    }
    {
        SCOPED_TRACE("a restored submarine");
        Partida p(1);
        p.tableroVacio(1, 1);
        p.destructor(1, 25, 25);
        // The enemy's countdown is at 1, so the restoration is due.
        p.juego.Cuenta_resto_enemigo = 1;
        // The cell (8, 9), the course countdown 3, the heading, the surfacing countdown 8.
        p.guion({Partida::sorteo(2, 22), Partida::sorteo(3, 22), Partida::sorteo(0, 5), 1.0f, Partida::sorteo(0, 8)});
        p.juego.Restaura_submarino();
        const Datos_submarino& S = p.juego.Submarinos[1];
        EXPECT_EQ(QPoint(S.x, S.y), QPoint(8, 9));
        EXPECT_EQ(S.Rumbo, 8);
    }
}

TEST_F(Destructor, ElSubmarinoSaleALaSuperficieEnElMovimientoCMasUnoDuranteUnTurno) {
    Partida p(1);
    p.tableroVacio(1, 1);
    p.destructor(1, 25, 25);
    p.submarino(1, 15, 15);
    Datos_submarino& S = p.juego.Submarinos[1];
    // A countdown of 3 keeps the submarine down for three moves, and it surfaces on the fourth.
    // Cuenta_rumbo 50 keeps any course draw from coming due.
    S.Cuenta_superficie = 3;
    S.Cuenta_rumbo = 50;
    S.Rumbo = 2;
    // The only draws made are the surfacing countdown's, and each returns 8 + 4 = 12.
    p.guion({}, Partida::sorteo(4, 8));  // the next countdown: 12
    for (int movimiento = 1; movimiento <= 3; ++movimiento) {
        p.juego.Mover_submarinos(1, 1);
        EXPECT_EQ(S.Sumergido, 1) << movimiento;
    }
    p.juego.Mover_submarinos(1, 1);
    EXPECT_EQ(S.Sumergido, 0) << "up on the 4th move";
    EXPECT_EQ(S.Cuenta_superficie, 12);
    p.juego.Mover_submarinos(1, 1);
    EXPECT_EQ(S.Sumergido, 1) << "down again at the next move";
}

TEST_F(Destructor, RestauracionesANivelUno) {
    Partida p(1);
    p.tableroVacio(2, 2);
    // No destroyer is placed and only submarine 2 goes on the board. Both destroyers count as
    // lost, and submarine 1 as sunk.
    p.submarino(2, 27, 27);
    // During turn 1 both destroyers were lost and submarine 1 sank (off the board, as tableroVacio leaves them).
    p.juego.Cuenta_mi_resto = 20;
    p.juego.Cuenta_resto_enemigo = 25;
    // No draw is below 0, so the surviving submarine never fires.
    p.juego.Prob_torpedo = 0;  // the submarine afloat wanders but never fires
    // A fixed state makes the restored ships' cells the same on every run.
    p.gen.fijarEstado(0x123456);
    std::vector<std::pair<int, QString>> vueltas;
    // Records the value of Turno at the moment each text is announced.
    p.avisos.alAnunciar = [&](const QString& m) { vueltas.push_back({p.juego.Turno, m}); };
    for (int i = 0; i < 45; ++i) p.juego.C_Turno_Click();
    // Turno has grown already when the restorations run: the end of turn t shows t + 1.
    const std::vector<std::pair<int, QString>> esperadas = {
        {1 + 19 + 1, QStringLiteral("HAS RECUPERADO UN DESTRUCTOR")},
        {1 + 24 + 1, QStringLiteral("EL ENEMIGO RECUPERA OTRO SUBMARINO")},
        {1 + 39 + 1, QStringLiteral("HAS RECUPERADO UN DESTRUCTOR")},
    };
    EXPECT_EQ(vueltas, esperadas);
    EXPECT_EQ(p.juego.Destructores_perdidos, 0);
    EXPECT_EQ(p.juego.Submarinos_hundidos, 0);
    for (int d = 1; d <= 2; ++d) {
        const Datos_destructor& D = p.juego.Destructores[d];
        EXPECT_EQ(D.Daño, 0);
        EXPECT_EQ(D.Cargas, 20);
        EXPECT_EQ(p.juego.Mapa_mar[D.x][D.y], d);
    }
    // The restored submarine 1 appears once, with no stale copy.
    EXPECT_EQ(cuentaCodigos(p.juego, 254), 1);
}

TEST_F(Destructor, ConLaRestauracionApagadaNadieVuelve) {
    Partida p(1);
    p.juego.Modo_mision = true;
    p.juego.Mision_nivel = 1;
    // A value of 4 turns the player's restorations off and 8 turns the enemy's off. Destroyer 1
    // and submarine 1 are missing from the board.
    p.juego.Mision_resto_destructores = 4;
    p.juego.Mision_resto_submarinos = 8;
    p.tableroVacio(2, 2);
    p.destructor(2, 20, 10);
    p.submarino(2, 27, 27);
    p.juego.Cuenta_mi_resto = 20;
    p.juego.Prob_torpedo = 0;
    p.gen.fijarEstado(0x654321);
    for (int i = 0; i < 60; ++i) p.juego.C_Turno_Click();
    EXPECT_TRUE(p.avisos.anuncios.empty());
    EXPECT_EQ(p.juego.Destructores_perdidos, 1);
    EXPECT_EQ(p.juego.Submarinos_hundidos, 1);
    // With restoration off, the player's countdown is frozen at 20 for all 60 turns.
    EXPECT_EQ(p.juego.Cuenta_mi_resto, 20) << "neither counted down nor used";
    EXPECT_EQ(p.avisos.etiquetas.Label3, QStringLiteral("SIN PERMISO"));
    EXPECT_EQ(p.avisos.etiquetas.Label4, QStringLiteral("SIN PERMISO"));
}

// ---- the last destroyer lost in the middle of an action ----------------------------------------------------------

namespace {

// What a fresh game started at the same generator state looks like.
void comparaConJuegoNuevo(const J& j, uint32_t estado, int16_t nivel) {
    // A second game from the same level and generator state gives the board that a clean restart
    // must match, cell by cell.
    Partida nueva(nivel);
    nueva.gen.fijarEstado(estado);
    nueva.juego.Inicializar();
    const J& n = nueva.juego;
    EXPECT_EQ(j.Mapa_mar, n.Mapa_mar);
    for (int d = 1; d <= n.Num_destructores; ++d) {
        EXPECT_EQ(QPoint(j.Destructores[d].x, j.Destructores[d].y), QPoint(n.Destructores[d].x, n.Destructores[d].y));
        EXPECT_EQ(j.Destructores[d].Daño, 0);
        EXPECT_EQ(j.Destructores[d].Movimientos + j.Destructores[d].Disparos, 0);
    }
    for (int s = 1; s <= n.Num_submarinos; ++s) {
        const Datos_submarino &a = j.Submarinos[s], &b = n.Submarinos[s];
        EXPECT_EQ(QPoint(a.x, a.y), QPoint(b.x, b.y)) << s;
        EXPECT_EQ(a.Rumbo, b.Rumbo);
        EXPECT_EQ(a.Cuenta_rumbo, b.Cuenta_rumbo);
        EXPECT_EQ(a.Cuenta_superficie, b.Cuenta_superficie);
        EXPECT_EQ(a.Sumergido, 1);
        // Each submarine's code appears on exactly one cell, so nothing from the lost game remains
        // on the map.
        EXPECT_EQ(cuentaCodigos(j, 255 - s), 1) << "no ghost code of submarine " << s;
    }
    EXPECT_EQ(j.Turno, 1);
    EXPECT_EQ(j.Cuenta_mi_resto, n.Cuenta_mi_resto);
    EXPECT_EQ(j.Cuenta_resto_enemigo, n.Cuenta_resto_enemigo);
    EXPECT_EQ(j.Destructores_perdidos, 0);
    EXPECT_EQ(j.Submarinos_hundidos, 0);
    EXPECT_EQ(j.Destructor_elegido, 1);
}

}  // namespace

TEST_F(Destructor, EmbestirConElUltimoDestructorEmpiezaUnJuegoLimpio) {
    Partida p(1);
    p.tableroVacio(1, 3);
    // The fourth argument gives destroyer 1 one point of damage already, so ramming sinks the last
    // ship and loses the game.
    p.destructor(1, 10, 10, 1);
    p.submarino(1, 11, 10);
    p.submarino(2, 20, 20);
    p.submarino(3, 22, 22);
    uint32_t estado = 0;
    // Captures the generator state when the loss is reported, so the restart can be compared with
    // a fresh game drawn from that state.
    p.avisos.alPerder = [&] { estado = p.gen.estado(); };
    p.juego.C_Dere_Click();
    ASSERT_EQ(p.avisos.perdidas, 1);
    EXPECT_EQ(p.avisos.anuncios, std::vector<QString>{QStringLiteral("COMIENZA OTRO JUEGO")});
    comparaConJuegoNuevo(p.juego, estado, 1);
    // After the restart the log holds only the new-game text.
    EXPECT_EQ(p.juego.Num_mensajes, 1);
}

TEST_F(Destructor, UnTorpedoQueHundeElUltimoNoSigueConElTurnoViejo) {
    Partida p(1);
    p.tableroVacio(1, 3);
    p.destructor(1, 15, 13, 1);
    p.submarino(1, 15, 15);
    p.submarino(2, 20, 20);
    p.submarino(3, 22, 22);
    for (int s = 1; s <= 3; ++s) p.juego.Submarinos[s].Rumbo = 2;
    // Heading 1 moves submarine 1 up to (15, 14), directly below the destroyer. The others head
    // right, away from it.
    p.juego.Submarinos[1].Rumbo = 1;  // up to (15, 14), right under the destroyer
    p.juego.Turno = 40;
    // The turn and both countdowns are set so that restorations would fall due in this same end of
    // turn. The clean restart shows they did not run on the old board.
    p.juego.Cuenta_resto_enemigo = 1;
    p.juego.Cuenta_mi_resto = 1;
    uint32_t estado = 0;
    p.avisos.alPerder = [&] {
        estado = p.gen.estado();
        // After the loss, draws come from the generator itself, so the new game matches one
        // started fresh from the captured state.
        p.sinGuion();
    };
    p.guion({0.0f, Partida::sorteo(0, 4)});
    p.juego.C_Turno_Click();
    ASSERT_EQ(p.avisos.perdidas, 1);
    EXPECT_EQ(p.avisos.anuncios, std::vector<QString>{QStringLiteral("COMIENZA OTRO JUEGO")});
    comparaConJuegoNuevo(p.juego, estado, 1);
}

TEST_F(Destructor, UnaEsperaInterrumpidaDetieneLaAccion) {
    Partida p(1);
    p.tableroVacio(2, 2);
    p.destructor(1, 10, 10);
    p.destructor(2, 20, 20);
    p.submarino(1, 11, 10);
    p.submarino(2, 25, 25);
    // The first announcement, the ram's, interrupts the action before the rammed submarine is
    // placed again.
    p.avisos.alAnunciar = [&](const QString&) { p.juego.Interrumpir(); };
    p.juego.C_Dere_Click();
    EXPECT_EQ(cuentaCodigos(p.juego, 254), 0) << "the rammed submarine was not placed after the interruption";
}

// ---- the message log ---------------------------------------------------------------------------------------------

TEST_F(Destructor, ElRegistroGuardaLosUltimosCincuenta) {
    Partida p(1);
    p.juego.Inicializar();
    EXPECT_TRUE(p.juego.Mensaje_a_repetir(1).isNull()) << "nothing announced in this game";
    // 60 texts go into a log that keeps 50, so M1..M10 are pushed out and slot 1 holds M11.
    for (int i = 1; i <= 60; ++i) {
        p.juego.Mensaje_actual = QStringLiteral("M%1").arg(i);
        p.juego.Imprime_mensaje();
    }
    EXPECT_EQ(p.juego.Num_mensajes, 50);
    EXPECT_EQ(p.juego.Registro_mensajes[1], QStringLiteral("M11"));
    EXPECT_EQ(p.juego.Registro_mensajes[50], QStringLiteral("M60"));
    // Button 2 jumps to the newest text. Each press of button 1 then steps one older: index 50,
    // then 49, then 48.
    EXPECT_EQ(p.juego.Mensaje_a_repetir(2), QStringLiteral("M60"));
    EXPECT_EQ(p.juego.Mensaje_a_repetir(1), QStringLiteral("M59"));
    EXPECT_EQ(p.juego.Mensaje_a_repetir(1), QStringLiteral("M58"));
    p.juego.Indice_mensaje = 1;
    // At index 1, button 1 stays on the oldest text kept.
    EXPECT_EQ(p.juego.Mensaje_a_repetir(1), QStringLiteral("M11")) << "never below the first";
    EXPECT_EQ(p.juego.Mensaje_a_repetir(4), QStringLiteral("M11")) << "other buttons keep the index";
    // Starting a new game empties the log and clears its slots.
    p.juego.Inicializar();
    EXPECT_EQ(p.juego.Num_mensajes, 0);
    EXPECT_TRUE(p.juego.Registro_mensajes[50].isEmpty());
}
