#pragma once
// The photo logic game. Stand-in: the window with its caption and size; the game comes later.
#include "platform/ventana.h"

class F_Logica : public plataforma::Ventana {
public:
    F_Logica();
    // A new game.
    void Inicializa_juego();

protected:
    void construir() override;
};
