/*
 * Keeps the puzzle board in a Tablero. Repartir deals a random permutation into it,
 * Cuenta_colocados recounts the pieces in place into Colocados, and Intercambiar keeps that count
 * up to date on each drop. Mira_colocacion reads Colocados, so it is only right after one of those
 * two has run. The help, geometry, layout, countdown and sample-window functions read only their
 * arguments, or a Tablero they do not change.
 */
#include "logic/games/puzzle/tablero.h"

#include "logic/games/azar/sorteo_acotado.h"
#include "logic/games/premios/cuenta_atras.h"
#include "platform/numeros.h"

#include <algorithm>
#include <cmath>

namespace puzzle {

void Repartir(Tablero& t, plataforma::Generador& g) {
    // Entries past N x N keep SinPieza, so a smaller board leaves no stale pieces beyond its end.
    t.Tablero.fill(SinPieza);
    t.Pieza_usada.fill(false);
    // For example N = 11 gives 121 pieces, the largest that fits in the 122 entries.
    t.Num_piezas = static_cast<int16_t>(t.Lado_puzzle * t.Lado_puzzle);
    const int n = t.Num_piezas;
    for (int i = 0; i < n; ++i) {
        const int p = azar::Sorteo_acotado(
            n,
            [&] {
                // Int(n * Rnd + 1) - 1: the 1 is added before rounding down, which decides every deal the
                // generator gives for a seed. In single precision the sum can round up to n + 1, which gives n,
                // one past the last piece: on the 8 x 8 board the generator's highest draw (state 0xFFFFFF) does
                // so (exact arithmetic gives 63), and so does a scripted draw of exactly 1 on any board. Both
                // count as the last piece.
                return std::clamp(plataforma::Sorteo(g, n, 1) - 1, 0, n - 1);
            },
            [&](int q) { return !t.Pieza_usada[static_cast<size_t>(q)]; });
        t.Pieza_usada[static_cast<size_t>(p)] = true;
        t.Tablero[static_cast<size_t>(i)] = static_cast<int16_t>(p);
    }
}

int16_t Cuenta_colocados(Tablero& t) {
    int16_t colocados = 0;
    for (int k = 0; k < t.Num_piezas; ++k)
        if (t.enSuSitio(k)) ++colocados;
    // Stored so that Mira_colocacion and the later Intercambiar calls work from this count.
    t.Colocados = colocados;
    return colocados;
}

Victoria Mira_colocacion(const Tablero& t, int Modo_puzzle) {
    // Compares the stored count and does not recount the board.
    if (t.Colocados != t.Num_piezas) return Victoria::Ninguna;
    switch (t.Lado_puzzle) {
    case 6: return Victoria::Mensaje;
    case 8: return Victoria::MensajeRegalo;
    // An 11 x 11 board in mode 3 or 4 is a card puzzle; any other mode gives the die stamp.
    case 11: return Modo_puzzle == 3 || Modo_puzzle == 4 ? Victoria::Cromo : Victoria::Cuño;
    // Any other side (such as 7 or 10) leads to nothing, even when the board is complete.
    default: return Victoria::Ninguna;
    }
}

int16_t Intercambiar(Tablero& t, int casilla) {
    const int16_t q = t.Tablero[static_cast<size_t>(casilla)];
    t.Tablero[static_cast<size_t>(t.Casilla_cogida)] = q;
    // The piece from the drop cell is in place if its own index is the pick-up cell; for example
    // Casilla_cogida 5 receiving piece 5.
    if (q == t.Casilla_cogida) ++t.Colocados;
    t.Tablero[static_cast<size_t>(casilla)] = t.Pieza_cogida;
    // Colocados only grows here, which relies on neither cell having been in place before the
    // swap.
    if (t.Pieza_cogida == casilla) ++t.Colocados;
    return q;
}

Ayuda Ayuda_distancia(const Tablero& t, int columna, int fila) {
    const int n = t.Lado_puzzle;
    const int p = t.Tablero[static_cast<size_t>(fila * n + columna)];
    // Home row and column of piece p; for example N = 6 and p = 14 give row 2, column 2.
    const int hr = p / n, hc = p % n;
    Ayuda a;
    const double dc = hc - columna, df = hr - fila;
    // Straight-line distance rounded down: offsets 3 and 4 give 5; offsets 1 and 1 give 1.41, so
    // 1.
    a.distancia = static_cast<int>(plataforma::Int(std::sqrt(dc * dc + df * df)));
    // Izquierda means the piece's own cell lies to the left of the drop cell.
    a.horizontal = hc == columna ? Flecha::Igual : hc < columna ? Flecha::Izquierda : Flecha::Derecha;
    a.vertical = hr == fila ? Flecha::Igual : hr < fila ? Flecha::Arriba : Flecha::Abajo;
    return a;
}

TamañoPieza Tamaño_pieza(int anchoCarga, int altoCarga, int lado) {
    // A side of zero or less gives a 0 x 0 piece instead of dividing by zero.
    if (lado <= 0) return {};
    const int anchoInterior = anchoCarga - 2, altoInterior = altoCarga - 2;
    // For example a 400-pixel surface on a 6 x 6 board gives (400 - 2) / 6 = 66.33, so 66.
    return {static_cast<int16_t>(plataforma::Int(static_cast<double>(anchoInterior) / lado)),
            static_cast<int16_t>(plataforma::Int(static_cast<double>(altoInterior) / lado))};
}

int Casilla_en(double x, double y, int anchoPieza, int altoPieza, int lado) {
    // A release on the margin, the border or outside the board (the mouse stays captured by the board) counts for
    // the nearest edge cell.
    const auto indice = [lado](double v, int paso) {
        // A zero piece size maps every coordinate to the first column or row.
        if (paso <= 0) return 0;
        const double i = plataforma::Int(v / paso);
        return static_cast<int>(std::clamp(i, 0.0, static_cast<double>(lado - 1)));
    };
    // Row-major, matching the Tablero layout: row x N + column.
    return indice(y, altoPieza) * lado + indice(x, anchoPieza);
}

int16_t Modo_propio(int ancho, int alto) { return ancho > alto ? 1 : 2; }

const Disposicion& Disposicion_de(int Modo_puzzle) {
    static const Disposicion tabla[4] = {
        {800, 600, 800, 600, 12060, 10500, 624, 624, 624, -1, -1},
        {450, 600, 450, 600, 6784, 10500, 624, 616, 624, -1, -1},
        {405, 305, 400, 300, 6115, 6150, 322, 322, 317, 305, 320},
        {305, 405, 300, 400, 4650, 7700, 428, 428, 418, 403, 416},
    };
    // Values outside 1..4 fall back to entry 0, mode 1's layout.
    return tabla[Modo_puzzle >= 1 && Modo_puzzle <= 4 ? Modo_puzzle - 1 : 0];
}

int Empezar_cuenta(CuentaAtras& c, int Modo_cromo) {
    int escala = 0;
    if (Modo_cromo == 2)
        escala = 600;
    else if (Modo_cromo == 3)
        escala = 1200;
    // With a scale of 0 the count is left as it was, but the total is still copied from it below.
    if (escala) c.Segundos_restantes = static_cast<int16_t>(escala);
    c.Segundos_totales = c.Segundos_restantes;
    return escala;
}

bool Paso_cuenta(CuentaAtras& c, bool cromo) {
    c.Parpadeo = !c.Parpadeo;
    // Outside card puzzles only the blink changes, and the time is never over.
    if (!cromo) return false;
    c.Segundos_restantes = premios::restaSegundo(c.Segundos_restantes);
    return c.Segundos_restantes < 0;
}

TamañoMuestra Tamaño_muestra(int anchoPantalla, int altoPantalla, int Modo_puzzle, bool grande) {
    const double parte = grande ? 2.0 : 4.0;
    double ancho = anchoPantalla / parte, alto = altoPantalla / parte;
    // Every mode but 1 swaps the two sides; for example 1920 x 1080 small gives 480 x 270 in mode
    // 1 and 270 x 480 otherwise.
    if (Modo_puzzle != 1) std::swap(ancho, alto);
    const int anchoV = static_cast<int>(plataforma::redondeoPar(ancho));
    const int altoV = static_cast<int>(plataforma::redondeoPar(alto));
    // From 480 x 270 small: 480 / 1.015 = 472.9, so 473; 270 / 1.17 = 230.8, so 231.
    return {anchoV, altoV, static_cast<int>(plataforma::redondeoPar(anchoV / 1.015)),
            static_cast<int>(plataforma::redondeoPar(altoV / (grande ? 1.08 : 1.17)))};
}

}  // namespace puzzle
