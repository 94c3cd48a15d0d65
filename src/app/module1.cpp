/*
 * Keeps the one record as a function-local static, built at first use.
 */
#include "app/module1.h"

namespace {
Module1_t& instancia() {
    static Module1_t m;
    return m;
}
}  // namespace

Module1_t& Module1() { return instancia(); }

void reiniciarModule1() { instancia() = Module1_t{}; }
