#pragma once
// The rules of the photo logic game, without any window: a hidden row of six tiles from a palette of six, rows of
// six guesses scored with red pegs (right tile, right place) and blue pegs (right tile, other place), 25 rows to
// find it, and the view of nine rows of 40 pixels. The window F_Logica holds this state as its own fields.
#include <QImage>
#include <cstdint>
#include <functional>

namespace plataforma {
class Generador;
class Lienzo;
}  // namespace plataforma

namespace logica {

constexpr int Huecos = 6;  // slots of a row, palette tiles
constexpr int Filas = 26;  // rows 0..25 (the last one is never filled)
constexpr int FilasJugables = 25;
constexpr int FilasVistas = 9;
constexpr int MaxPrimeraFila = 17;  // the scroll bar's maximum
constexpr int16_t Vacio = 99;
constexpr int AltoFila = 40;  // pixels

struct EstadoLogica {
    int16_t Juego_dibujos = 0;
    int16_t Paleta[Huecos] = {};
    bool Dibujo_usado[50] = {};
    int16_t Combinacion_oculta[Huecos] = {};
    int16_t Intentos[Huecos][Filas] = {};  // (slot, row): the tile placed, Vacio when empty
    bool Evaluada[Filas] = {};
    int16_t Aciertos[Filas] = {};
    int16_t Semiaciertos[Filas] = {};
    int16_t Fila_actual = 0;
    int16_t Hueco_actual = 0;
    int16_t Primera_fila = 0;
    bool Marca_intento[Huecos] = {};
    bool Marca_oculta[Huecos] = {};
};

// A new game's draws and fields: the sheet, six different palette tiles from 0..48, the hidden row as palette
// indexes, every row empty, filling from row 0 slot 0, the view at row 0.
void Prepara_juego(EstadoLogica& e, plataforma::Generador& g);

// The first row to show so that the row being filled is the first one shown, kept within the scroll bar's range.
int16_t primeraFilaPara(int fila);

// What placing a tile did.
enum class Jugada { Sigue, Ganada, Perdida };
struct ResultadoJugada {
    bool filaLlena = false;  // the row was scored
    Jugada fin = Jugada::Sigue;
};
// Palette tile `indice` into the next slot of the row being filled; a full row is scored (Compara_valores) and
// marked scored. The caller moves on to the next row with Siguiente_fila.
ResultadoJugada Coloca_ficha(EstadoLogica& e, int indice);
// Row + 1, slot 0.
void Siguiente_fila(EstadoLogica& e);

// Scores row Fila_actual: exact matches first, then each guess slot takes the first free hidden slot with its tile.
void Compara_valores(EstadoLogica& e);

// Draws the rows shown (Primera_fila and the eight below, never beyond row 25) on top of what the surface holds:
// tiles of the sheet `hoja` gives in black boxes, and for scored rows the row number and the pegs. The sheet is
// asked for only when a tile is drawn (a board with no tile needs no sheet).
void Visualiza_pantalla(const EstadoLogica& e, plataforma::Lienzo& pantalla,
                        const std::function<const QImage&()>& hoja);

// Tile t (0..48) of a sheet copied unstretched to (x, y).
void Copia_ficha(plataforma::Lienzo& destino, const QImage& hoja, int t, double x, double y);

}  // namespace logica
