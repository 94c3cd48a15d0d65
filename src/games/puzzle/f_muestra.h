#pragma once
// The puzzle's sample window "MUESTRA": the whole picture of an own-picture puzzle, stretched over the window.
// The puzzle shows, sizes and hides it (F_puzzle::Mostrar_pequeña, Mostrar_grande, Oculta_muestra).
#include "platform/widgets/caja_imagen.h"
#include "platform/widgets/ventana.h"

class F_muestra : public plataforma::Ventana {
public:
    F_muestra();

    plataforma::Control<plataforma::CajaImagen> Image1{this};

    // A click on the sample hides it and inverts Muestra_visible.
    void Image1_Click();

protected:
    void construir() override;
    // Closing with the close box is allowed; Muestra_visible keeps its value.
    void Form_QueryUnload() override {}
};
