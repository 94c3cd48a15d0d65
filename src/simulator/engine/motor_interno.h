#pragma once
// The tests' and the benchmarks' one way into the core of an engine: Interno(motor) is the engine's whole inside
// (motor_p.h), so that a test can set a situation up and run one part of the step at a time. Motor_K5193
// befriends Puerta_nucleo, defined here. The compiler would let any file define a Puerta_nucleo of its own, or
// cast a Motor_K5193 to its base C-style; outside the engine's folder the layer check
// tests/capas/motor_privado.cmake refuses both names and the inclusion of this header and of motor_p.h, so the
// window, which includes motor.h alone, stays on the engine's public face.
#include "simulator/engine/motor.h"

namespace simulador {

struct Puerta_nucleo {
    static Nucleo_K5193& de(Motor_K5193& motor) { return motor; }
};

inline Nucleo_K5193& Interno(Motor_K5193& motor) { return Puerta_nucleo::de(motor); }

}  // namespace simulador
