#pragma once
// The busy wait of the games: serves every event until the clock's tick count has moved on by ms milliseconds.
// Waits nest (a handler run inside one may wait too). A wait ends early when its window is unloaded (or another
// load replaced the one it started in) or once the program's shutdown has begun.
#include <cstdint>
#include <functional>

namespace plataforma {

class Ventana;

// Returns true when the whole time passed, false when it ended early.
bool EsperaTicks(int64_t ms, Ventana* dueña = nullptr);

// Tests with a manual clock: called at each turn of every wait (after events were served), to move the clock
// on; no real time is slept while one is installed. nullptr removes it.
void fijarPasoEspera(std::function<void()> paso);
// The step installed now (empty when none is): what a test that installs its own puts back.
std::function<void()> pasoEspera();

}  // namespace plataforma
