#pragma once
// The detective mission editor (modal). Stand-in: the window with its caption and size.
#include "platform/ventana.h"

class F_Mision_Detec : public plataforma::Ventana {
public:
    F_Mision_Detec();

    // Puts the default mission into the editor and writes its code into Texto_mision (run by the main window's
    // mission button before the modal show). Empty until the editor is built.
    void Inicializa_Mision();

protected:
    void construir() override;
};
