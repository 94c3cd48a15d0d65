#pragma once
// The rules of the photo pairs game, without any window: the board of 10 x 10 cells hiding 50 pairs of tiles,
// the deal, the cell under the pointer, a turn of two cells, the cover of a wrong pair and the countdown of the
// timed modes. The window F_parejas holds this state as its own fields and does the drawing, the sounds and
// the timers around these steps.
#include "platform/color.h"

#include <QImage>
#include <cstdint>

namespace plataforma {
class Generador;
class Lienzo;
}  // namespace plataforma

namespace parejas {

constexpr int Lado = 10;         // cells a side
constexpr int Fichas = 50;       // tiles 0..49, each on two cells
constexpr int16_t Nada = 99;     // a cell not yet dealt; no tile up
constexpr int LadoCasilla = 32;  // pixels

// The game's fields, named as the window names them.
struct EstadoParejas {
    int16_t Casillas[Lado][Lado] = {};  // (column, row): the tile on each cell
    bool Emparejadas[Lado][Lado] = {};  // the cell's pair has been found
    int16_t Parejas_halladas = 0;
    bool Puede_pulsar = false;
    int16_t Primer_dibujo = Nada;
    int16_t Segundo_dibujo = Nada;
    int16_t X_primera = 0, Y_primera = 0;
    int16_t X_segunda = 0, Y_segunda = 0;
    int16_t Espera_borrado = 0;
    int16_t Juego_dibujos = 0;
    int16_t Segundos_restantes = 0;
    int16_t Segundos_totales = 0;
    bool Parpadeo = false;
};

// The countdown of a timed mode (2 hard, 3 easy); 0 for mode 1 and anything else, which runs no clock.
int16_t segundosDelModo(int16_t modo);

// A new game (without the drawing and the timers): nothing found, the countdown of the mode (mode 1 leaves it as
// it was), the sheet drawn, every cell dealt, no tile up, presses taken.
void Prepara_juego(EstadoParejas& e, int16_t modo, plataforma::Generador& g);

// The deal: two passes placing tiles 0..49 on random free cells, the column drawn before the row.
void Reparte(EstadoParejas& e, plataforma::Generador& g);

// The column (or row) under a pointer coordinate in board pixels: (p - 15) / 32 rounded half to even, limited to
// 0..9.
int celdaDePixel(double p);

// What a press on cell (c, r) did.
enum class Pulsacion {
    Ignorada,   // a found pair, the turn's first cell again, or two different tiles still up
    Primera,    // first cell of the turn: show its tile
    Pareja,     // second cell, same tile: the pair is found
    Ganada,     // the same, and it was the 50th pair
    Distintas,  // second cell, another tile: both stay up until the cover
};

// A press on cell (c, r): the turn's state changes. The tile to show (for every result but Ignorada) is
// Casillas[c][r].
Pulsacion Pulsa(EstadoParejas& e, int c, int r);

// A tick of the cover timer: true when the two different tiles are to be covered now.
bool Tick_espera(EstadoParejas& e);

// A tick of the countdown in mode `modo`: flips Parpadeo and, in the timed modes, counts one second down.
struct TickCuenta {
    bool cuenta = false;  // a timed mode: the bar is to show `fin` in `color`
    int fin = 0;
    plataforma::Color color = 0;
    bool ocultar = false;  // the time is up: hide the window
};
TickCuenta Tick_cuenta(EstadoParejas& e, int16_t modo, plataforma::Color colorActual);

// ---- Drawing on the board (P_Casillero) -------------------------------------------------------------------------

// Tile t of the sheet (tile 49 is `suelto`) copied unstretched to cell (c, r).
void Muestra_ficha(plataforma::Lienzo& tablero, const QImage& hoja, const QImage& suelto, int t, int c, int r);
// Cell (c, r) covered: a filled white square.
void Tapa_casilla(plataforma::Lienzo& tablero, int c, int r);
// The black grid: for i = 0..9 the lines x = 32i and y = 32i, from 0 to 324.
void Dibuja_rejilla(plataforma::Lienzo& tablero);

}  // namespace parejas
