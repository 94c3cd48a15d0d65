#pragma once
// A value drawn again and again until it is acceptable: a piece not yet dealt, a free cell, a line with a ship
// on it. The platform generator gets there within a few hundred draws, but a scripted or stuck source of draws
// (the same value over and over) must never hang the program, so every such loop in the games has the same
// bound: after Max_sorteos refused draws, the first acceptable value after the last draw, going round, is
// taken.

namespace azar {

constexpr int Max_sorteos = 100000;

// `sortea()` draws one value in 0..n-1 (a pair of draws folded into one index counts as one value); `vale(v)`
// tells whether v is acceptable. Returns the first accepted draw, else the first acceptable value after the
// last draw in the order last + 1, last + 2, ... (mod n); -1 when no value in 0..n-1 is acceptable.
template <class Sortea, class Vale>
int Sorteo_acotado(int n, Sortea&& sortea, Vale&& vale) {
    if (n <= 0) return -1;
    int v = 0;
    for (int i = 0; i < Max_sorteos; ++i) {
        v = sortea();
        if (vale(v)) return v;
    }
    for (int paso = 1; paso <= n; ++paso) {
        const int otro = ((v + paso) % n + n) % n;
        if (vale(otro)) return otro;
    }
    return -1;
}

}  // namespace azar
