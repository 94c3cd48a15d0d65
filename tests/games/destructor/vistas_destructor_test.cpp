// The destroyer's four views checked by their pixels: land and ships in the sea view, the throw targets, the
// grid, the overview with its frame, the distance bar and the restoration labels.
#include "games/destructor/partida_prueba.h"
#include "resources/destructor.h"

#include <gtest/gtest.h>

using namespace prueba_destructor;
using namespace vistas_destructor;
using plataforma::Color;

namespace {

// Each test starts from a level-1 game under the fixed clock, lays out its board by hand with the
// Partida helpers, then redraws and reads pixels back from the recorder's surfaces.
class Vistas : public ::testing::Test {
protected:
    RelojFijo reloj;
    Partida p{1};

    // The colour inside the view cell of the map cell (x, y), away from the grid and the ship's number.
    Color celda(int x, int y) {
        const QPoint q = Pixel_de_casilla(p.juego, x, y);
        return p.avisos.mar.Point(q.x() + 10, q.y() + 26);
    }
    // Runs the same drawing the window would, which also stores the overview frame and the labels
    // in the recorder and, in throw mode, rewrites the chosen destroyer's target flags.
    void redibujar() { p.avisos.Ver_casillas(); }
};

}  // namespace

// The view is centred on the chosen destroyer with five cells on each side, so with it at x = 6
// the first five view columns lie left of the cleared water and are drawn as land.
TEST_F(Vistas, DestructorEnElBordeIzquierdoVeCincoColumnasDeTierraYNingunBlancoAlli) {
    p.tableroVacio(1, 0);
    p.destructor(1, 6, 15);
    p.juego.Modo_disparo = true;
    // All flags start true, so the false left flags can only come from the redraw recomputing
    // them.
    p.juego.Destructores[1].Blanco.fill(true);
    redibujar();
    for (int columna = 0; columna < 5; ++columna)
        for (int fila = 0; fila < 11; ++fila)
            EXPECT_EQ(p.avisos.mar.Point(32 * columna + 16, 32 * fila + 16), Verde) << columna << "," << fila;
    // View column 5, row 5 is the centre cell; its pixel matches the ship picture unscaled at the
    // cell corner.
    EXPECT_EQ(p.avisos.mar.Point(5 * 32 + 3, 5 * 32 + 3),
              plataforma::desdeQRgb(recursos::destructor_barco().pixel(3, 3)));
    // Throw targets reach two cells: x = 7 and 8 get red boxes, x = 9 is plain sea.
    EXPECT_EQ(celda(7, 15), Rojo);
    EXPECT_EQ(celda(8, 15), Rojo);
    EXPECT_EQ(celda(9, 15), Marino);
    const auto& b = p.juego.Destructores[1].Blanco;
    EXPECT_FALSE(b[Izquierda1]);
    EXPECT_FALSE(b[Izquierda2]);
    EXPECT_TRUE(b[Derecha1] && b[Derecha2] && b[Arriba1] && b[Arriba2] && b[Abajo1] && b[Abajo2]);
    // The grid is drawn over everything, yellow, on the first row and column of each cell.
    EXPECT_EQ(p.avisos.mar.Point(32, 100), Amarillo);
    // The 359-pixel canvas holds 11 whole cells and the start of a twelfth, so row 352 = 11 × 32
    // is still a grid line while x = 353 is already sea.
    EXPECT_EQ(p.avisos.mar.Point(100, 352), Amarillo);
    EXPECT_EQ(p.avisos.mar.Point(353, 100), Marino);
}

TEST_F(Vistas, ReglasDeLosBlancos) {
    p.tableroVacio(2, 1);
    p.destructor(1, 15, 15);
    p.destructor(2, 16, 15);  // right neighbour: no right target, not even the water two cells away
    p.tierra(15, 13);         // land two above: up 1 only
    p.submarino(1, 14, 15);   // a hidden submarine to the left: a target like water
    p.juego.Modo_disparo = true;
    redibujar();
    const auto& b = p.juego.Destructores[1].Blanco;
    // A ship in the first cell blocks the whole direction: the water at x = 17 gets no box either.
    EXPECT_FALSE(b[Derecha1]);
    EXPECT_FALSE(b[Derecha2]);
    EXPECT_EQ(celda(17, 15), Marino);
    EXPECT_TRUE(b[Arriba1]);
    EXPECT_FALSE(b[Arriba2]);
    EXPECT_EQ(celda(15, 14), Rojo);
    EXPECT_EQ(celda(15, 13), Verde);
    EXPECT_TRUE(b[Izquierda1]);
    EXPECT_EQ(celda(14, 15), Rojo);
    EXPECT_TRUE(b[Abajo1] && b[Abajo2]);

    // Surfaced, it is drawn with its number; in throw mode the red box covers it.
    p.juego.Submarinos[1].Sumergido = 0;
    p.juego.Modo_disparo = false;
    redibujar();
    const QPoint q = Pixel_de_casilla(p.juego, 14, 15);
    // The same pixel is compared with the picture and with its known dark red, so the check fails
    // if the picture is drawn offset or not at all.
    EXPECT_EQ(p.avisos.mar.Point(q.x() + 10, q.y() + 18),
              plataforma::desdeQRgb(recursos::destructor_subma().pixel(10, 18)));
    EXPECT_EQ(p.avisos.mar.Point(q.x() + 10, q.y() + 18), plataforma::RGB(128, 0, 0));
    EXPECT_EQ(b[Derecha1], false) << "outside throw mode the flags keep their values";
    p.juego.Modo_disparo = true;
    redibujar();
    // Back in throw mode the red box is drawn over the surfaced submarine's cell.
    EXPECT_EQ(celda(14, 15), Rojo);
}

// A hit ship's cell shows red at its lower-left corner (offset 2, 30), where a healthy ship shows
// white.
TEST_F(Vistas, BarcosTocadosConFondoRojo) {
    p.tableroVacio(2, 1);
    p.destructor(1, 15, 15);
    // Damage 1 is hit but still afloat; vaciarTablero used 2 for the ships kept off the board.
    p.destructor(2, 17, 15, 1);
    // Sumergido 0 means surfaced, so this damaged submarine is drawn.
    p.submarino(1, 15, 17, 0, 1);
    redibujar();
    const QPoint d = Pixel_de_casilla(p.juego, 17, 15), s = Pixel_de_casilla(p.juego, 15, 17);
    EXPECT_EQ(p.avisos.mar.Point(d.x() + 2, d.y() + 30), Rojo);
    EXPECT_EQ(p.avisos.mar.Point(s.x() + 2, s.y() + 30), Rojo);
    const QPoint e = Pixel_de_casilla(p.juego, 15, 15);
    EXPECT_EQ(p.avisos.mar.Point(e.x() + 2, e.y() + 30), plataforma::Blanco);
    // A submerged submarine is never drawn.
    p.juego.Submarinos[1].Sumergido = 1;
    redibujar();
    // Only the submerged flag changes, so the sea colour at the same pixel shows the picture is
    // skipped entirely.
    EXPECT_EQ(p.avisos.mar.Point(s.x() + 2, s.y() + 30), Marino);
}

// The bar in the small surface has six segments 16 pixels apart: first red, next two yellow, last
// three blue, with the background at x = 16i + 13 between them. The cases fit one segment more
// than the larger coordinate gap to the nearest afloat submarine, capped at six: (15,17) is 2 away
// and lights 3, (15,18) is 3 away and lights 4.
TEST_F(Vistas, BarraDeDistancias) {
    struct Caso {
        const char* que;
        std::vector<QPoint> submarinos;
        int segmentos;
    };
    const Caso casos[] = {
        {"ninguno a flote", {}, 6},       {"contiguo", {{16, 15}}, 2},
        {"diagonal", {{16, 16}}, 2},      {"a tres", {{15, 18}}, 4},
        {"a cinco o mas", {{20, 20}}, 6}, {"el mas cercano cuenta", {{20, 20}, {15, 17}}, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // A fresh game per case keeps boards apart; tableroVacio(1, 2) leaves any submarine not
        // placed here sunk and off the board, which is how the first case has none afloat.
        Partida q(1);
        q.tableroVacio(1, 2);
        q.destructor(1, 15, 15);
        for (size_t i = 0; i < c.submarinos.size(); ++i)
            q.submarino(static_cast<int>(i) + 1, c.submarinos[i].x(), c.submarinos[i].y());
        q.avisos.Ver_casillas();
        const plataforma::Lienzo& f = q.avisos.fondo;
        const Color fondo = f.BackColor();
        for (int i = 0; i < 6; ++i) {
            // Segments past the lit count must show the background, not a dimmed colour.
            const Color esperado = i >= c.segmentos ? fondo : (i == 0 ? Rojo : (i <= 2 ? Amarillo : Azul));
            EXPECT_EQ(f.Point(16 * i + 5, 5), esperado) << "segmento " << i;
            if (i < 5) {
                EXPECT_EQ(f.Point(16 * i + 13, 5), fondo) << "hueco tras el segmento " << i;
            }
        }
    }
}

// The overview gives each cell a 4-pixel square starting at cell 6: cell (10, 12) covers x 16–19
// and y 24–27, which is why (16,24) and (19,27) are green and (20,24), the next cell, is sea.
TEST_F(Vistas, MapaGeneralConSuMarco) {
    p.tableroVacio(2, 2);
    p.destructor(1, 6, 6);
    p.destructor(2, 27, 27);
    p.tierra(10, 12);
    p.submarino(1, 20, 8, 0);
    p.submarino(2, 21, 8, 1);
    redibujar();
    // The frame follows the chosen destroyer at 4 pixels per cell: from (6,6) to (27,27) is 21
    // cells, 84 pixels, so −20 becomes 64.
    EXPECT_EQ(p.avisos.ventana, QPoint(-20, -20));
    const plataforma::Lienzo& m = p.avisos.mapa;
    auto cuadro = [&](int x, int y) { return m.Point(4 * (x - 6) + 1, 4 * (y - 6) + 2); };
    EXPECT_EQ(cuadro(10, 12), Verde);
    EXPECT_EQ(m.Point(16, 24), Verde);
    EXPECT_EQ(m.Point(19, 27), Verde);
    EXPECT_EQ(m.Point(20, 24), Marino);
    EXPECT_EQ(cuadro(6, 6), Rojo);
    EXPECT_EQ(cuadro(27, 27), Rojo);
    // A surfaced submarine shows yellow on the overview, destroyers red.
    EXPECT_EQ(cuadro(20, 8), Amarillo);
    EXPECT_EQ(cuadro(21, 8), Marino) << "a submerged submarine is not shown";
    p.juego.Destructor_elegido = 2;
    redibujar();
    EXPECT_EQ(p.avisos.ventana, QPoint(64, 64));
}

// Etiquetas_restauracion reads only the two permission flags and the lost and sunk counts. With
// permission and nothing lost no label shows; losses show the restore texts; without permission
// the matching label reads "SIN PERMISO" even with nothing lost, as the last case shows for the
// destroyers.
TEST_F(Vistas, EtiquetasDeRestauracion) {
    struct Caso {
        bool rd, rs;
        int perdidos, hundidos;
        bool tuyos, l3;
        const char* t3;
        bool pasos, l4;
        const char* t4;
    };
    const Caso casos[] = {
        {true, true, 0, 0, false, false, "MI RESTO", false, false, "RESTO E."},
        {true, true, 1, 2, true, true, "MI RESTO", true, true, "RESTO E."},
        {false, false, 1, 1, false, true, "SIN PERMISO", false, true, "SIN PERMISO"},
        {false, true, 0, 1, false, true, "SIN PERMISO", true, true, "RESTO E."},
    };
    for (const Caso& c : casos) {
        p.juego.Resto_destructores = c.rd;
        p.juego.Resto_submarinos = c.rs;
        p.juego.Destructores_perdidos = c.perdidos;
        p.juego.Submarinos_hundidos = c.hundidos;
        const Etiquetas_resto e = Etiquetas_restauracion(p.juego);
        EXPECT_EQ(e.ver_L_tuyos, c.tuyos);
        EXPECT_EQ(e.ver_Label3, c.l3);
        // Texts are compared only for visible labels, since hidden ones may hold anything.
        if (c.l3) {
            EXPECT_EQ(e.Label3, QString::fromLatin1(c.t3));
        }
        EXPECT_EQ(e.ver_L_pasos, c.pasos);
        EXPECT_EQ(e.ver_Label4, c.l4);
        if (c.l4) {
            EXPECT_EQ(e.Label4, QString::fromLatin1(c.t4));
        }
    }
}
