#pragma once
// The photo puzzle. Stand-in: the window with its caption and size; the board comes later.
#include "platform/ventana.h"

class F_puzzle : public plataforma::Ventana {
public:
    F_puzzle();
    // A new game from the program-wide state (Modo_puzzle).
    void Inicializa_puzzle();

protected:
    void construir() override;
    void Form_Unload() override;
};
