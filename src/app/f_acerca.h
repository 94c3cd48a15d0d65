#pragma once
// The about box: the program's name and version beside a picture. Shown modally from the ACERCA menu; the user
// closes it with its close box.
#include "platform/widgets/caja_imagen.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/ventana.h"

class F_acerca : public plataforma::Ventana {
public:
    F_acerca();

    plataforma::Control<plataforma::CajaImagen> Image1{this};
    plataforma::Control<plataforma::Etiqueta> Label1{this};  // the program's name
    plataforma::Control<plataforma::Etiqueta> Label2{this};  // "VERSION 20.0"

protected:
    void construir() override;
};
