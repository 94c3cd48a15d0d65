#pragma once
// The photo puzzle. Stand-in: the window with its caption and size; the board comes later.
#include "platform/ventana.h"

class F_puzzle : public plataforma::Ventana {
public:
    F_puzzle();
    // A new game from the program-wide state (Modo_puzzle).
    void Inicializa_puzzle();
    // The trading card won by an 11 x 11 card puzzle.
    void Dile_codigo();
    // Opens a gift die-stamp file chosen by the player (also called by the destroyer game).
    void Coge_regalo();

protected:
    void construir() override;
    void Form_Unload() override;
};
