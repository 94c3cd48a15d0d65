#pragma once
// The way into the engine a simulator window owns, for the tests and the benchmarks that set a situation up
// through its state or its inner steps: the core of the window's engine (the window itself reaches none of it and
// reads the state through its const accessors).
#include "simulator/engine/motor_interno.h"
#include "simulator/window/f_k5193.h"

inline simulador::Nucleo_K5193& Interno(F_K5193& k) { return simulador::Interno(k.Motor()); }
