#pragma once
// What the two mission editors share of their window: the top they start with (the secret word's prompt and box,
// the prompt of the editor's own choice and the yellow mark around the choice made) and the default word they
// open with.
#include "platform/widgets/controles.h"
#include "platform/widgets/diseno.h"
#include "platform/widgets/ventana.h"

namespace mision_editor {

// The top's controls, as each editor names them.
struct Cabecera {
    plataforma::Control<plataforma::Etiqueta>& Label4;    // "ESCRIBE LA PALABRA SECRETA"
    plataforma::Control<plataforma::CuadroTexto>& Text1;  // the word, 17 characters at most
    plataforma::Control<plataforma::Etiqueta>& Label3;    // what the editor asks to choose, centred
    plataforma::Control<plataforma::Figura>& Shape1;      // the yellow mark around the choice made
};

// Makes the top in `padre`: the choice's prompt and the mark at their rows, the word's prompt above the choice's
// prompt and starting where it starts, and the word's box 16 pixels left of them.
void Crea_cabecera(QWidget* padre, const Cabecera& c, const plataforma::Diseño& eleccion,
                   const plataforma::Diseño& marca);

// Puts the default word into the box: a blank first, so that its Change runs even when the box showed the
// default word already.
void Pon_palabra_de_prueba(plataforma::CuadroTexto& caja);

}  // namespace mision_editor
