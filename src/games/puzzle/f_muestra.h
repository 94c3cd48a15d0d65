#pragma once
// The puzzle's sample picture. Stand-in: the window with its caption and size.
#include "platform/ventana.h"

class F_muestra : public plataforma::Ventana {
public:
    F_muestra();

protected:
    void construir() override;
};
