#pragma once
// The photo puzzle's rules, without any window: the board of N x N cells, its deal, the count of pieces in place,
// what a win leads to, the swap of a drop, the distance help, the piece geometry and the cell under the pointer;
// the four layouts of the window, the countdown of card puzzles and the sizes of the sample window.
//
// Cell k (row-major, k = row x N + column) shows source piece Tablero[k]; a cell is in place when it holds its
// own index. Entries from N x N to 121 hold 600 after a deal and are never read.
#include "platform/aleatorio.h"

#include <array>
#include <cstdint>

namespace puzzle {

constexpr int MaxCasillas = 122;
constexpr int16_t SinPieza = 600;

struct Tablero {
    int16_t Lado_puzzle = 6;
    int16_t Num_piezas = 0;
    std::array<int16_t, MaxCasillas> Tablero{};
    std::array<bool, MaxCasillas> Pieza_usada{};
    int16_t Ancho_pieza = 0;
    int16_t Alto_pieza = 0;
    int16_t Colocados = 0;
    int16_t Casilla_cogida = 0;
    int16_t Pieza_cogida = 0;
    bool Ayuda_distancia = true;
    bool Sonido = true;

    bool enSuSitio(int casilla) const { return Tablero[static_cast<size_t>(casilla)] == casilla; }
};

// A deal: every entry 600 and no piece used, Num_piezas := N x N, then a random permutation found
// by rejection: each cell draws Int(Num_piezas x Rnd + 1) - 1 until it hits a piece not yet dealt (with the
// games' bound on such loops, azar::Sorteo_acotado).
void Repartir(Tablero& t, plataforma::Generador& g);

// Colocados := the number of cells in place; returns it.
int16_t Cuenta_colocados(Tablero& t);

// What a full board leads to, by N and the kind of puzzle (Modo_puzzle 3 and 4 are card puzzles).
enum class Victoria {
    Ninguna,        // not every piece is in place
    Mensaje,        // "MUY BIEN, ACABASTE EL PUZZLE"
    MensajeRegalo,  // N = 8: the message promises a gift and nothing follows
    Cromo,          // N = 11 card: countdown off, the card award
    Cuño,           // N = 11 own picture: countdown off, message, then the gift die-stamp file
};
Victoria Mira_colocacion(const Tablero& t, int Modo_puzzle);

// The bookkeeping of a drop on `casilla` of the piece held from Casilla_cogida: the piece shown at the cell goes
// to the pick-up cell and the held piece to the cell; Colocados grows for each of the two that lands in place.
// Returns the piece that went to the pick-up cell. Neither cell may be in place (the caller checks).
int16_t Intercambiar(Tablero& t, int casilla);

// The distance help after a drop on (columna, fila): how far the piece there lies from its own cell, and which
// way its own cell is.
enum class Flecha { Izquierda, Derecha, Arriba, Abajo, Igual };
struct Ayuda {
    int distancia = 0;
    Flecha horizontal = Flecha::Igual;
    Flecha vertical = Flecha::Igual;
};
Ayuda Ayuda_distancia(const Tablero& t, int columna, int fila);

// Piece size of a board drawn from a source surface of anchoCarga x altoCarga: the board's outer size is the
// source's, its inner size 2 less (one-pixel border), and a piece is the inner size over N, rounded down.
struct TamañoPieza {
    int16_t ancho = 0;
    int16_t alto = 0;
};
TamañoPieza Tamaño_pieza(int anchoCarga, int altoCarga, int lado);

// The cell under (x, y) of the board's inner area, each of column and row clamped to 0..N - 1.
int Casilla_en(double x, double y, int anchoPieza, int altoPieza, int lado);

// ---- Layouts ----------------------------------------------------------------------------------------------------

// Own pictures: 1 when wider than high, else 2 (a square is a portrait).
int16_t Modo_propio(int ancho, int alto);

// One layout of the window by Modo_puzzle; -1 where a top stays as it was.
struct Disposicion {
    int anchoCarga, altoCarga;      // P_carga, pixels
    int anchoImagen, altoImagen;    // the picture stretched into P_carga's top left corner
    int anchoVentana, altoVentana;  // twips
    int arribaValores;              // L_colocados, L_distancia
    int arribaEtiquetas;            // Label1, Label2
    int arribaAyudas;               // I_ayuda, I_ayuda2
    int arribaBarra;                // P_barra
    int arribaCopia;                // I_copia
};
// Modes 1 to 4; any other value has no layout of its own and takes mode 1's.
const Disposicion& Disposicion_de(int Modo_puzzle);

// ---- Countdown --------------------------------------------------------------------------------------------------

struct CuentaAtras {
    int16_t Segundos_restantes = 0;
    int16_t Segundos_totales = 0;
    bool Parpadeo = false;
};
// Start of a game: Modo_cromo 2 gives 600 s, 3 gives 1200 s, anything else keeps the count; the total follows.
// Returns the scale of the bar when it changed, else 0.
int Empezar_cuenta(CuentaAtras& c, int Modo_cromo);
// One tick of a card puzzle's countdown: Parpadeo inverted, one second less (held at the lowest 16-bit value
// after a very long time-out). True when the time is over (below zero).
bool Paso_cuenta(CuentaAtras& c, bool cromo);

// ---- Sample window ----------------------------------------------------------------------------------------------

struct TamañoMuestra {
    int anchoVentana, altoVentana;  // the window's outer size, frame and title bar included (pixels)
    int anchoImagen, altoImagen;    // the picture: the outer size less the frame, which is the client area
};
// A quarter (small) or a half (large) of the screen, width and height swapped unless Modo_puzzle is 1; the
// picture is the window's size divided by 1.015 across and by 1.17 (small) or 1.08 (large) down, which takes
// the frame off: the picture fills the window's client area.
TamañoMuestra Tamaño_muestra(int anchoPantalla, int altoPantalla, int Modo_puzzle, bool grande);

}  // namespace puzzle
