#pragma once
// The preview of a saved picture: the picture at its own size over the designer's background colour. The picture
// files set its caption, place, picture and colour and show it modally; the user closes it with its close box.
#include "platform/widgets/caja_imagen.h"
#include "platform/widgets/ventana.h"

class F_vista_P : public plataforma::Ventana {
public:
    F_vista_P();

    plataforma::Control<plataforma::CajaImagen> Image1{this};

protected:
    void construir() override;
};
