#pragma once
// The program-wide values the windows pass to one another. One record for the whole process; every value
// starts at zero, False or the empty text, and the main window's start-up sets the designer's colours.
//
// The record is made of one part per subsystem (logic/app/estado_programa.h), so that logic which needs only one part
// can be handed that part alone; the windows keep reaching every value through Module1() by its own name.
#include "logic/app/estado_programa.h"

struct Module1_t : EstadoDiseño, EstadoColecciones, EstadoJuegos, EstadoSimulador {};

// The one record, reachable from every window.
Module1_t& Module1();
// Back to the values the program starts with (tests).
void reiniciarModule1();
