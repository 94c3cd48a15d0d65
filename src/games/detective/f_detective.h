#pragma once
// The detective game. Stand-in: the window with its caption and size; the case comes later.
#include "platform/ventana.h"

class F_Detective : public plataforma::Ventana {
public:
    F_Detective();
    // Prepares a new case.
    void Inicializa_juego();

protected:
    void construir() override;
};
