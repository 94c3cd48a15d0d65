#pragma once
// The program-wide pseudo-random generator. Its sequence is fixed bit for bit (aleatorio_test.cpp holds check
// values), because collection and gift files are scrambled with a stream drawn from it: another sequence would
// make every existing file unreadable.
#include <cmath>
#include <cstdint>
#include <functional>

namespace plataforma {

class Generador {
public:
    static constexpr uint32_t EstadoInicial = 0x050000;

    // Rnd(): next value in [0, 1).
    float Rnd();
    // Rnd(x): x < 0 restarts from x and draws; x == 0 repeats the last value; x > 0 draws.
    float Rnd(float x);
    // Randomize n: reseeds by a number.
    void Randomize(double n);
    // Randomize: reseeds from the clock (seconds since midnight).
    void Randomize();

    uint32_t estado() const { return estado_; }
    void fijarEstado(uint32_t e) { estado_ = e & 0xFFFFFFu; }

    // Tests may replace the draws with chosen values; an empty function gives the real generator back.
    void fijarFuentePrueba(std::function<float()> fuente) { prueba_ = std::move(fuente); }

private:
    float avanzar();
    uint32_t estado_ = EstadoInicial;
    float ultimo_ = 0.0f;
    std::function<float()> prueba_;
};

// The single shared generator.
Generador& generador();

// Rnd and Randomize over the shared generator, as the rules write them.
inline float Rnd() { return generador().Rnd(); }
inline float Rnd(float x) { return generador().Rnd(x); }
inline void Randomize() { generador().Randomize(); }
inline void Randomize(double n) { generador().Randomize(n); }

// Int(Rnd * n + k), the draw the rules write over and over, with the product and the sum in single precision:
// k added inside is not always the same as k added after (a product just below a whole number
// can round up to it). From the generator, n >= 1 and k = 0 give 0..n-1; a scripted draw of 1 gives n.
inline int Sorteo(Generador& g, int n, int k = 0) {
    return static_cast<int>(std::floor(g.Rnd() * static_cast<float>(n) + static_cast<float>(k)));
}

// Int(Rnd * n) as an index of a table of n entries: the same single draw and the same value as Sorteo(g, n) for
// every draw the generator gives (its highest, 1 - 2^-24, times any n below 2^24 rounds to a product below n;
// aleatorio_test.cpp checks the sizes the rules use). Only a scripted draw of exactly 1, which would give n, is
// affected: it counts as the last entry, n - 1, so that a test source cannot index past the table.
inline int SorteoEnTabla(Generador& g, int n) {
    const int v = Sorteo(g, n);
    return v < n ? v : n - 1;
}

// Int(Rnd * n) with the product in double precision, the draw of the collection files' seeds and keyed streams
// (stored files depend on it): the single draw is widened first, so the product is exact and can differ from Sorteo's.
inline int SorteoDoble(Generador& g, int n) {
    return static_cast<int>(std::floor(static_cast<double>(g.Rnd()) * static_cast<double>(n)));
}

}  // namespace plataforma
