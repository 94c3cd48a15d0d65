/*
 * Runs the photo pairs game on an EstadoParejas that the caller owns, and paints its cells on a
 * Lienzo. Prepara_juego resets the fields and calls Reparte to fill all 100 cells. Pulsa then
 * takes presses in turns of two cells. After a wrong pair, Pulsa leaves Puede_pulsar false and
 * sets Espera_borrado to 1, so the next Tick_espera reports the moment to cover both cells. Of
 * these functions, only Prepara_juego turns presses back on after that. Tick_cuenta drives the
 * blink and, in the timed modes, the countdown.
 */
#include "logic/games/parejas/tablero_parejas.h"

#include "logic/games/azar/sorteo_acotado.h"
#include "logic/games/premios/cuenta_atras.h"
#include "platform/aleatorio.h"
#include "platform/lienzo.h"
#include "platform/numeros.h"

#include <algorithm>

namespace parejas {

int16_t segundosDelModo(int16_t modo) {
    if (modo == 2) return 480;
    if (modo == 3) return 900;
    return 0;
}

void Prepara_juego(EstadoParejas& e, int16_t modo, plataforma::Generador& g) {
    e.Parejas_halladas = 0;
    // Mode 1 keeps the old count, and the total copies whatever count stands, so the colour thirds
    // follow it.
    if (modo == 2 || modo == 3) e.Segundos_restantes = segundosDelModo(modo);
    e.Segundos_totales = e.Segundos_restantes;
    // One of the four picture sheets; a scripted draw of exactly 1 (which would give 4) counts as the last.
    e.Juego_dibujos = static_cast<int16_t>(plataforma::SorteoEnTabla(g, 4));
    // Every cell must be Nada before the deal, because Reparte accepts only Nada cells; a tile
    // left from the last game would block its cell.
    for (int c = 0; c < Lado; ++c)
        for (int r = 0; r < Lado; ++r) {
            e.Casillas[c][r] = Nada;
            e.Emparejadas[c][r] = false;
        }
    Reparte(e, g);
    e.Primer_dibujo = Nada;
    e.Segundo_dibujo = Nada;
    e.Puede_pulsar = true;
}

void Reparte(EstadoParejas& e, plataforma::Generador& g) {
    // Each pass places tiles 0..49 once, so the two passes put each tile on two cells, 2 x 50 =
    // 100, which is the whole board.
    for (int pasada = 0; pasada < 2; ++pasada) {
        for (int k = 0; k < Fichas; ++k) {
            // The column, then the row, drawn again as a pair until the cell is empty.
            const int i = azar::Sorteo_acotado(
                Lado * Lado,
                [&] {
                    const int x = plataforma::SorteoEnTabla(g, Lado);
                    const int y = plataforma::SorteoEnTabla(g, Lado);
                    // Encoded as column + 10 x row; for example column 3 and row 7 give 73, which
                    // the lines below decode back to Casillas[3][7].
                    return x + Lado * y;
                },
                [&](int c) { return e.Casillas[c % Lado][c / Lado] == Nada; });
            // A negative result places nothing, so that tile is missing and some cell keeps Nada.
            if (i >= 0) e.Casillas[i % Lado][i / Lado] = static_cast<int16_t>(k);
        }
    }
}

int celdaDePixel(double p) {
    // Limited before rounding as well, so that no coordinate can overflow the conversion.
    const double v = std::clamp((p - 15.0) / 32.0, -1.0, 10.0);
    // Examples: p = 47 gives 1.0, cell 1; p = 31 gives 0.5, which rounds to 0; p = 63 gives 1.5,
    // which rounds to 2; p = 400 is held at 10 and then at 9.
    return std::clamp(static_cast<int>(plataforma::redondeoPar(v)), 0, Lado - 1);
}

Pulsacion Pulsa(EstadoParejas& e, int c, int r) {
    if (c < 0 || c >= Lado || r < 0 || r >= Lado) return Pulsacion::Ignorada;
    // Presses are blocked while two different tiles wait for their cover.
    if (e.Emparejadas[c][r] || !e.Puede_pulsar) return Pulsacion::Ignorada;
    const int16_t t = e.Casillas[c][r];
    if (e.Primer_dibujo == Nada) {
        e.Primer_dibujo = t;
        e.X_primera = static_cast<int16_t>(c);
        e.Y_primera = static_cast<int16_t>(r);
        return Pulsacion::Primera;
    }
    // Pressing the turn's first cell again does not end the turn.
    if (c == e.X_primera && r == e.Y_primera) return Pulsacion::Ignorada;
    e.Segundo_dibujo = t;
    e.X_segunda = static_cast<int16_t>(c);
    e.Y_segunda = static_cast<int16_t>(r);
    e.Puede_pulsar = false;
    Pulsacion resultado;
    // Tile values are compared, so any two cells holding the same tile make a pair.
    if (e.Primer_dibujo == e.Segundo_dibujo) {
        ++e.Parejas_halladas;
        e.Emparejadas[e.X_primera][e.Y_primera] = true;
        e.Emparejadas[c][r] = true;
        e.Puede_pulsar = true;
        // Ganada only when this pair brings the count to exactly 50.
        resultado = e.Parejas_halladas == Fichas ? Pulsacion::Ganada : Pulsacion::Pareja;
    } else {
        // Set to 1 so that the next Tick_espera brings it to 0 and returns true.
        e.Espera_borrado = 1;
        resultado = Pulsacion::Distintas;
    }
    // Both tiles are cleared whatever the result; the cells stay in X_/Y_primera and X_/Y_segunda
    // for the caller to cover.
    e.Primer_dibujo = Nada;
    e.Segundo_dibujo = Nada;
    return resultado;
}

bool Tick_espera(EstadoParejas& e) {
    // Only a count that was set to 1 reaches 0: a tick with nothing pending counts below and covers nothing.
    if (e.Espera_borrado > INT16_MIN) --e.Espera_borrado;
    return e.Espera_borrado == 0;
}

TickCuenta Tick_cuenta(EstadoParejas& e, int16_t modo, plataforma::Color colorActual) {
    TickCuenta t;
    // Flips on every tick, in the untimed modes as well.
    e.Parpadeo = !e.Parpadeo;
    // Mode 1 or below returns the default TickCuenta: cuenta false and ocultar false.
    if (modo <= 1) return t;
    e.Segundos_restantes = premios::restaSegundo(e.Segundos_restantes);
    t.cuenta = true;
    t.fin = e.Segundos_restantes;
    t.color = premios::colorCuentaAtras(e.Segundos_restantes, e.Segundos_totales, e.Parpadeo, colorActual);
    // True from the first tick below zero and on every later tick, because restaSegundo never
    // climbs back.
    t.ocultar = e.Segundos_restantes < 0;
    return t;
}

void Muestra_ficha(plataforma::Lienzo& tablero, const QImage& hoja, const QImage& suelto, int t, int c, int r) {
    const double x = LadoCasilla * c, y = LadoCasilla * r;
    // Tile 49 comes from its own image at its origin. The others come from the sheet, 7 to a row;
    // for example t = 23 is sheet column 2, row 3, so the source is (64, 96).
    if (t == Fichas - 1)
        tablero.PaintPicture(suelto, x, y, LadoCasilla, LadoCasilla, 0, 0, LadoCasilla, LadoCasilla);
    else
        tablero.PaintPicture(hoja, x, y, LadoCasilla, LadoCasilla, LadoCasilla * (t % 7), LadoCasilla * (t / 7),
                             LadoCasilla, LadoCasilla);
}

void Tapa_casilla(plataforma::Lienzo& tablero, int c, int r) {
    // Covers pixels 32c to 32c + 31 on both axes, a 32 x 32 square.
    tablero.BoxF(LadoCasilla * c, LadoCasilla * r, LadoCasilla * c + 31, LadoCasilla * r + 31, plataforma::Blanco);
}

void Dibuja_rejilla(plataforma::Lienzo& tablero) {
    // The lines sit at 0, 32, ... 288, each 324 pixels long.
    for (int i = 0; i < Lado; ++i) tablero.Line(LadoCasilla * i, 0, LadoCasilla * i, 324, plataforma::Negro);
    for (int i = 0; i < Lado; ++i) tablero.Line(0, LadoCasilla * i, 324, LadoCasilla * i, plataforma::Negro);
}

}  // namespace parejas
