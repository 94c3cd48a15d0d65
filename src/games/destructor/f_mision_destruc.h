#pragma once
// The destroyer mission editor (modal). Stand-in: the window with its caption and size.
#include "platform/ventana.h"

class F_Mision_Destruc : public plataforma::Ventana {
public:
    F_Mision_Destruc();

protected:
    void construir() override;
};
