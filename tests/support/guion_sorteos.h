#pragma once
// Scripted draws of a generator (the program-wide one unless another is named), with one rule for a script that
// runs out. Until the script starts the draws are the generator's own; from Guion (or the first Sorteos or
// Relleno) on, each draw is the next value queued, and once the queue has run out the fill value the test named.
// With none named, running out fails the test naming the draw and throws Sorteo_no_esperado: the throw ends the
// engine's step or the test's call there, and the failure stands even where a window's handler catches the throw.
// The generator gets its own draws back when the script goes.
//
//     GuionSorteos guion{0.5f / 6, 7.5f / 8};   // two draws, then the test fails
//     guion.Relleno(0.0f);                      // ... or every later draw is 0
#include "platform/aleatorio.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace prueba {

// Thrown by a scripted generator asked for a draw it has not got: the test ends there, naming the draw.
struct Sorteo_no_esperado : std::runtime_error {
    explicit Sorteo_no_esperado(int n)
        : std::runtime_error("draw " + std::to_string(n) + " was not scripted and no fill value was named") {}
};

class GuionSorteos {
public:
    explicit GuionSorteos(plataforma::Generador& gen = plataforma::generador()) : gen_(gen) {}
    GuionSorteos(std::initializer_list<float> valores, plataforma::Generador& gen = plataforma::generador())
        : gen_(gen) {
        Sorteos(valores);
    }
    ~GuionSorteos() {
        if (guion_) Sin_guion();
    }
    GuionSorteos(const GuionSorteos&) = delete;
    GuionSorteos& operator=(const GuionSorteos&) = delete;

    std::deque<float> sorteos;     // the scripted draws still to come
    std::optional<float> relleno;  // what a draw gives once they have run out
    int sacados = 0;               // draws taken since the script started

    // Every draw from now on is scripted.
    void Guion() {
        if (guion_) return;
        guion_ = true;
        gen_.fijarFuentePrueba([this] {
            ++sacados;
            if (sorteos.empty()) {
                if (!relleno) {
                    const Sorteo_no_esperado e(sacados);
                    ADD_FAILURE() << e.what();
                    throw e;
                }
                return *relleno;
            }
            const float r = sorteos.front();
            sorteos.pop_front();
            return r;
        });
    }
    void Sorteos(std::initializer_list<float> valores) { Sorteos(std::vector<float>(valores)); }
    void Sorteos(const std::vector<float>& valores) {
        Guion();
        sorteos.insert(sorteos.end(), valores.begin(), valores.end());
    }
    void Relleno(float valor) {
        Guion();
        relleno = valor;
    }
    // The generator's own draws again.
    void Sin_guion() {
        gen_.fijarFuentePrueba({});
        guion_ = false;
    }
    // The draw that makes Int(Rnd * n) give k.
    static float Da(int k, int n) { return (static_cast<float>(k) + 0.5f) / static_cast<float>(n); }

private:
    plataforma::Generador& gen_;
    bool guion_ = false;
};

}  // namespace prueba
