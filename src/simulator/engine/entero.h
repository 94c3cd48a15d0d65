#pragma once
// Int() of the rules: the largest whole number not above x, kept in the precision it was given. The rules go on
// computing with the result (a float draw times a floored float stays in single precision), so the floor must
// not widen or narrow it; a caller that needs a whole-number type converts at its own site.
#include <cmath>
#include <concepts>

namespace simulador {

template <std::floating_point T>
T Entero(T x) {
    return std::floor(x);
}

}  // namespace simulador
