#pragma once
// The detective mission editor (modal). Stand-in: the window with its caption and size.
#include "platform/ventana.h"

class F_Mision_Detec : public plataforma::Ventana {
public:
    F_Mision_Detec();

protected:
    void construir() override;
};
