// The games' bounded draw: the first acceptable draw, and a source that never gives one does not hang the game.
#include "logic/games/azar/sorteo_acotado.h"

#include <gtest/gtest.h>

#include <vector>

using azar::Max_sorteos;
using azar::Sorteo_acotado;

TEST(SorteoAcotado, DevuelveLaPrimeraTiradaAceptadaSinTirarDeMas) {
    const std::vector<int> tiradas = {3, 3, 7, 1, 5};
    size_t i = 0;
    const int v = Sorteo_acotado(
        10, [&] { return tiradas.at(i++); }, [](int k) { return k % 2 == 1 && k != 3; });
    EXPECT_EQ(v, 7);
    EXPECT_EQ(i, 3u) << "drawing stops at the first acceptable value";
}

TEST(SorteoAcotado, UnaFuenteAtascadaTomaElSiguienteValorAceptableDandoLaVuelta) {
    struct Caso {
        int n, atascada;
        std::vector<int> aceptables;
        int esperado;
    };
    const Caso casos[] = {
        {10, 4, {2, 6, 8}, 6},  // the next one up
        {10, 8, {2, 6}, 2},     // past the end, round to the start
        {10, 8, {8}, 8},        // the stuck value turns acceptable only on the last step round
        {10, 0, {}, -1},        // nothing acceptable at all
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.atascada);
        int tiradas = 0;
        int consultas_de_la_atascada = 0;
        const int v = Sorteo_acotado(
            c.n,
            [&] {
                ++tiradas;
                return c.atascada;
            },
            [&](int k) {
                // The stuck value is refused for as long as it is drawn.
                if (k == c.atascada && ++consultas_de_la_atascada <= Max_sorteos) return false;
                for (int a : c.aceptables)
                    if (a == k) return true;
                return false;
            });
        EXPECT_EQ(v, c.esperado);
        EXPECT_EQ(tiradas, Max_sorteos) << "the bound, then no more draws";
    }
}
