#pragma once
// The photo pairs game. Stand-in: the window with its caption and size; the board comes later.
#include "platform/ventana.h"

class F_parejas : public plataforma::Ventana {
public:
    F_parejas();
    // A new game in the mode of Modo_parejas.
    void Inicializa_juego();
    // The die stamp won by a timed game started from the die-stamp window.
    void Dile_codigo();

protected:
    void construir() override;
    void Form_Unload() override;
};
