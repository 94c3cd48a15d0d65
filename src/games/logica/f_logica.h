#pragma once
// The photo logic game. Stand-in: the window with its caption and size; the game comes later.
#include "platform/ventana.h"

class F_Logica : public plataforma::Ventana {
public:
    F_Logica();
    // A new game.
    void Inicializa_juego();
    // Opens a gift trading-card file chosen by the player (also called by the pairs game and the detective).
    void Coge_cromo_regalo();

protected:
    void construir() override;
};
