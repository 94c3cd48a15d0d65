#pragma once
// The main window started, for the tests of the two mission editors: the detective's and the destroyer's, and
// what they share.
#include "app/shell_fixture.h"
#include "logic/app/mision/codigo_mision.h"

class EditoresMision : public Programa {
protected:
    static mision::Codigo_leido leido(mision::Juego juego) { return mision::Lee_codigo(Module1().Texto_mision, juego); }
};
