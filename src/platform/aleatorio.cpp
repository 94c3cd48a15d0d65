/*
 * A 24-bit linear congruential generator. Each draw advances estado_ by a fixed multiply and add,
 * masked to 24 bits, and divides by 2^24. A test hook (prueba_) can script the draws instead.
 * Randomize overwrites the state's middle two bytes from a folded 32-bit value.
 */
#include "platform/aleatorio.h"

#include "platform/reloj.h"

#include <bit>
#include <cstring>

namespace plataforma {

namespace {
constexpr uint32_t Multiplicador = 0x43FD43FDu;
constexpr uint32_t Incremento = 0xC39EC3u;
constexpr uint32_t Mascara = 0xFFFFFFu;

void resembrarCon(uint32_t& estado, int32_t h) {
    // Folds the 32 bits into 16 by XOR of the halves and shifts them into bits 8..23.
    const int32_t v = ((h & 0xFFFF) ^ (h >> 16)) << 8;
    // Keeps only the state's low byte and replaces bits 8..23.
    estado = ((estado & 0xFF0000FFu) | static_cast<uint32_t>(v)) & Mascara;
}
}  // namespace

float Generador::avanzar() {
    estado_ = (estado_ * Multiplicador + Incremento) & Mascara;
    // The largest state, 0xFFFFFF, gives 0.99999994, so a draw is never 1.
    ultimo_ = static_cast<float>(estado_) / 16777216.0f;
    return ultimo_;
}

float Generador::Rnd() {
    if (prueba_) {
        ultimo_ = prueba_();
        return ultimo_;
    }
    return avanzar();
}

float Generador::Rnd(float x) {
    // A negative argument reseeds the state from the float's bits before drawing.
    if (x < 0.0f) {
        const uint32_t b = std::bit_cast<uint32_t>(x);
        estado_ = (b + (b >> 24)) & Mascara;
        if (prueba_) return Rnd();
        return avanzar();
    }
    // Zero repeats the last value, scripted or generated, without advancing.
    if (x == 0.0f) return ultimo_;
    return Rnd();
}

void Generador::Randomize(double n) {
    const uint64_t bits = std::bit_cast<uint64_t>(n);
    // Only the upper 32 bits of the double are folded into the state.
    resembrarCon(estado_, static_cast<int32_t>(static_cast<uint32_t>(bits >> 32)));
}

void Generador::Randomize() {
    const float segundos = static_cast<float>(reloj().segundosDesdeMedianoche());
    resembrarCon(estado_, std::bit_cast<int32_t>(segundos));
}

Generador& generador() {
    static Generador g;
    return g;
}

}  // namespace plataforma
