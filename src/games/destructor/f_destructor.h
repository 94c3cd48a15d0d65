#pragma once
// The destroyer game. Stand-in: the window with its caption and size; the game comes later.
#include "platform/ventana.h"

class F_Destructor : public plataforma::Ventana {
public:
    F_Destructor();
    // A new game at Nivel_destructor.
    void Inicializar();

protected:
    void construir() override;
};
