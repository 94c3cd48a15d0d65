// The destroyer game at level 5 with 12 submarines: the end of a turn (every submarine moves and may fire) as the
// window runs it, its redraws gathered into one at the end, and the full redraw of the four views. Each should stay
// under 1 ms.
#include "logic/games/destructor/juego_destructor.h"
#include "logic/games/destructor/vistas_destructor.h"

#include <benchmark/benchmark.h>
#include <utility>

namespace {

// The views drawn as the window draws them: a redraw asked during an action is made once, when it ends.
class Vistas_en_memoria : public Avisos_destructor {
public:
    plataforma::Lienzo mar{359, 359}, mapa{93, 93}, fondo{91, 11};
    Juego_destructor* juego = nullptr;
    bool pendiente = false;
    void Ver_casillas() override { pendiente = true; }
    void Redibuja() {
        pendiente = false;
        vistas_destructor::Ver_casillas(*juego, {mar, mapa, fondo});
    }
};

struct Partida_nivel5 {
    plataforma::Generador gen;
    int16_t nivel = 5;
    Vistas_en_memoria vistas;
    Juego_destructor juego{gen, nivel, vistas};
    Partida_nivel5() {
        vistas.juego = &juego;
        gen.fijarEstado(0x2A2A2A);
        juego.Inicializar();
        juego.Prob_torpedo = 0;  // keep the fleet whole, so that every turn does the same work
        juego.Modo_disparo = true;
    }
};

}  // namespace

static void BM_Destructor_fin_de_turno(benchmark::State& state) {
    Partida_nivel5 p;
    for (auto _ : state) {
        p.juego.C_Turno_Click();
        if (p.vistas.pendiente) p.vistas.Redibuja();
        benchmark::DoNotOptimize(std::as_const(p.juego.Turno));
    }
}
BENCHMARK(BM_Destructor_fin_de_turno)->Unit(benchmark::kMicrosecond);

static void BM_Destructor_Ver_casillas(benchmark::State& state) {
    Partida_nivel5 p;
    for (auto _ : state) {
        p.vistas.Redibuja();
        benchmark::DoNotOptimize(p.vistas.mar.imagen().constBits());
    }
}
BENCHMARK(BM_Destructor_Ver_casillas)->Unit(benchmark::kMicrosecond);
