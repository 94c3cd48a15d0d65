// The photo puzzle at its finest cut (121 pieces): a deal with its full drawing, and one drop with its redraw,
// both on the window's own surfaces, as the player's menus and clicks run them.
#include "app/module1.h"
#include "app/ventanas.h"
#include "games/puzzle/f_puzzle.h"

#include <benchmark/benchmark.h>
#include <utility>

namespace {

F_puzzle& puzzleDe121() {
    Module1().Modo_puzzle = 1;
    F_puzzle& p = Ventanas::F_puzzle();
    p.Inicializa_puzzle();
    p.Menu_121_Click();
    return p;
}

void BM_PuzzleRepartoConDibujo121(benchmark::State& state) {
    F_puzzle& p = puzzleDe121();
    for (auto _ : state) {
        p.Repartir();
        benchmark::DoNotOptimize(std::as_const(p.tablero.Colocados));
    }
}
BENCHMARK(BM_PuzzleRepartoConDibujo121)->Unit(benchmark::kMillisecond);

void BM_PuzzleSoltarPieza121(benchmark::State& state) {
    F_puzzle& p = puzzleDe121();
    // Cells 0..3 hold pieces 2, 3, 0, 1: swapping cells 0 and 1 back and forth never puts a piece in place.
    for (int k = 0; k < 121; ++k) p.tablero.Tablero[k] = static_cast<int16_t>(k);
    p.tablero.Tablero[0] = 2;
    p.tablero.Tablero[1] = 3;
    p.tablero.Tablero[2] = 0;
    p.tablero.Tablero[3] = 1;
    p.tablero.Colocados = 117;
    p.tablero.Ayuda_distancia = true;
    p.tablero.Sonido = false;
    p.Visualizar();
    const double ap = p.tablero.Ancho_pieza, al = p.tablero.Alto_pieza;
    p.Dsp_MouseUp(1, 0, ap / 2, al / 2);  // picks cell 0
    for (auto _ : state) {
        p.Dsp_MouseUp(1, 0, ap * 1.5, al / 2);  // the drop on cell 1 with its redraw
        state.PauseTiming();
        p.Dsp_MouseUp(1, 0, ap / 2, al / 2);  // the next pick
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PuzzleSoltarPieza121)->Unit(benchmark::kMicrosecond);

}  // namespace
