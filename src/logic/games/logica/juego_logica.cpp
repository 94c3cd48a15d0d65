/*
 * Runs the logic game on an EstadoLogica. Prepara_juego draws the sheet, the palette and the
 * hidden row. Coloca_ficha fills the current row slot by slot and scores it through
 * Compara_valores on the sixth tile. The caller then calls Siguiente_fila, and Visualiza_pantalla
 * draws from Primera_fila. Intentos and Paleta hold sheet tile numbers 0..48, while the hidden row
 * holds palette indexes 0..5, so every comparison goes through Paleta.
 */
#include "logic/games/logica/juego_logica.h"

#include "logic/games/azar/sorteo_acotado.h"
#include "platform/aleatorio.h"
#include "platform/color.h"
#include "platform/lienzo.h"

#include <algorithm>

namespace logica {

void Prepara_juego(EstadoLogica& e, plataforma::Generador& g) {
    // Every draw below that names an entry of a table keeps to the table: a scripted draw of exactly 1 (which
    // would give the table's size) counts as its last entry. The generator never gives such a draw.
    e.Juego_dibujos = static_cast<int16_t>(plataforma::SorteoEnTabla(g, 4));
    for (bool& u : e.Dibujo_usado) u = false;
    for (int i = 0; i < Huecos; ++i) {
        // Drawn again until the tile is not in the palette yet.
        const int t = azar::Sorteo_acotado(
            49, [&] { return plataforma::SorteoEnTabla(g, 49); }, [&](int d) { return !e.Dibujo_usado[d]; });
        e.Dibujo_usado[t] = true;
        e.Paleta[i] = static_cast<int16_t>(t);
    }
    // Indexes may repeat, so the hidden row can use one palette tile several times and leave
    // others out.
    for (int i = 0; i < Huecos; ++i)
        e.Combinacion_oculta[i] = static_cast<int16_t>(plataforma::SorteoEnTabla(g, Huecos));
    for (int f = 0; f < Filas; ++f) {
        for (int h = 0; h < Huecos; ++h) e.Intentos[h][f] = Vacio;
        e.Evaluada[f] = false;
        e.Aciertos[f] = 0;
        e.Semiaciertos[f] = 0;
    }
    e.Fila_actual = 0;
    e.Hueco_actual = 0;
    e.Primera_fila = 0;
}

// Row 5 gives 5, and row 20 gives 17, so nine rows still fit in the view.
int16_t primeraFilaPara(int fila) { return static_cast<int16_t>(std::clamp(fila, 0, MaxPrimeraFila)); }

ResultadoJugada Coloca_ficha(EstadoLogica& e, int indice) {
    ResultadoJugada r;
    // A full row, with Hueco_actual at 6, ignores further tiles until Siguiente_fila, and so does
    // a finished board; both return Sigue without scoring.
    if (indice < 0 || indice >= Huecos || e.Fila_actual >= FilasJugables || e.Hueco_actual >= Huecos) return r;
    e.Intentos[e.Hueco_actual][e.Fila_actual] = e.Paleta[indice];
    ++e.Hueco_actual;
    if (e.Hueco_actual < Huecos) return r;
    r.filaLlena = true;
    Compara_valores(e);
    e.Evaluada[e.Fila_actual] = true;
    // A win is checked before a loss, so a full match on the last playable row, 24, counts as won.
    if (e.Aciertos[e.Fila_actual] == Huecos)
        r.fin = Jugada::Ganada;
    else if (e.Fila_actual == FilasJugables - 1)
        r.fin = Jugada::Perdida;
    return r;
}

void Siguiente_fila(EstadoLogica& e) {
    ++e.Fila_actual;
    e.Hueco_actual = 0;
}

// The counts are added to, not reset here, so each row must be scored exactly once from zero, as
// Prepara_juego and Coloca_ficha ensure.
void Compara_valores(EstadoLogica& e) {
    const int g = e.Fila_actual;
    for (int i = 0; i < Huecos; ++i) {
        e.Marca_intento[i] = false;
        e.Marca_oculta[i] = false;
        if (e.Intentos[i][g] == e.Paleta[e.Combinacion_oculta[i]]) {
            ++e.Aciertos[g];
            e.Marca_intento[i] = true;
            e.Marca_oculta[i] = true;
        }
    }
    // Once a guess slot is marked, the rest of its inner loop cannot match, so each slot gives at
    // most one blue. For hidden A A B C D E and guess A B A X X X: one red, then B finds hidden
    // slot 2 and A finds hidden slot 1, giving two blue.
    for (int i = 0; i < Huecos; ++i)
        for (int j = 0; j < Huecos; ++j)
            if (!e.Marca_oculta[j] && !e.Marca_intento[i] && e.Intentos[i][g] == e.Paleta[e.Combinacion_oculta[j]]) {
                e.Marca_oculta[j] = true;
                e.Marca_intento[i] = true;
                ++e.Semiaciertos[g];
            }
}

void Copia_ficha(plataforma::Lienzo& destino, const QImage& hoja, int t, double x, double y) {
    // The sheet holds 7 tiles of 32 pixels in each row: tile 10 comes from (96, 32).
    destino.PaintPicture(hoja, x, y, 32, 32, 32 * (t % 7), 32 * (t / 7), 32, 32);
}

void Visualiza_pantalla(const EstadoLogica& e, plataforma::Lienzo& pantalla,
                        const std::function<const QImage&()>& hoja) {
    using plataforma::RGB;
    for (int f = 0; f < FilasVistas; ++f) {
        const int g = e.Primera_fila + f;
        if (g < 0 || g >= Filas) continue;
        const int y = AltoFila * f;
        for (int h = 0; h < Huecos; ++h) {
            const int t = e.Intentos[h][g];
            if (t == Vacio) continue;
            // The tile sits 2 pixels inside its black box, which spans 6 to 42 within each
            // 40-pixel slot.
            Copia_ficha(pantalla, hoja(), t, 40 * h + 8, y + 8);
            pantalla.Box(40 * h + 6, y + 6, 40 * h + 42, y + 42, plataforma::Negro);
        }
        // A scored row is a full one: its number and pegs come once, the same wherever a slot would draw them.
        if (!e.Evaluada[g]) continue;
        pantalla.setCurrentX(245);
        pantalla.setCurrentY(y + 6);
        pantalla.PrintNumero(g + 1);
        for (int k = 0; k < e.Aciertos[g]; ++k) pantalla.BoxF(245 + 8 * k, y + 20, 249 + 8 * k, y + 24, RGB(255, 0, 0));
        for (int k = 0; k < e.Semiaciertos[g]; ++k)
            pantalla.BoxF(245 + 8 * k, y + 28, 249 + 8 * k, y + 32, RGB(0, 0, 255));
    }
}

}  // namespace logica
