#pragma once
// The tests' and the benchmarks' one way into the core of an engine: Interno(motor) is the engine's whole inside
// (motor_p.h), so that a test can set a situation up and run one part of the step at a time. Motor_K5193
// befriends Puerta_nucleo, which only this header defines: the window, which includes motor.h alone, has no way
// to reach the core (a check in tests/capas keeps this header and motor_p.h inside the engine).
#include "simulator/engine/motor.h"

namespace simulador {

struct Puerta_nucleo {
    static Nucleo_K5193& de(Motor_K5193& motor) { return motor; }
};

inline Nucleo_K5193& Interno(Motor_K5193& motor) { return Puerta_nucleo::de(motor); }

}  // namespace simulador
