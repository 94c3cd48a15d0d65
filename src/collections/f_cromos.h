#pragma once
// The trading-card collection window. Stand-in: the window with its caption and size, and the prize mark that the
// main window's collections menu hides; the collection itself comes later.
#include "platform/controles.h"
#include "platform/ventana.h"

class F_Cromos : public plataforma::Ventana {
public:
    F_Cromos();

    // Blue square placed around an item a game has just given; hidden at design.
    plataforma::Control<plataforma::Figura> Marca_elegido{this};

protected:
    void construir() override;
};
