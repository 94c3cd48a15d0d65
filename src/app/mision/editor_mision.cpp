/*
 * Builds the top shared by the mission editors and puts their default word in the box, placing the
 * whole top from the design of each editor's choice.
 */
#include "app/mision/editor_mision.h"

#include "platform/color.h"

using namespace plataforma;

namespace mision_editor {

void Crea_cabecera(QWidget* padre, const Cabecera& c, const Diseño& eleccion, const Diseño& marca) {
    const int izquierda = eleccion.izquierda;
    const QString palabra = QStringLiteral("ESCRIBE LA PALABRA SECRETA");
    crearConDiseño(c.Label4, padre, px(izquierda, 8, 177, 17, palabra));
    // The box starts 16 pixels left of the prompt and, at 209 wide against the prompt's 177, also
    // ends 16 pixels past its right edge.
    crearConDiseño(c.Text1, padre,
                   px(izquierda - 16, 32, 209, 25, {}, palabra, Fuente{QStringLiteral("MS Sans Serif"), 13.5}));
    c.Text1->fijarMaxLength(17);
    crearConDiseño(c.Label3, padre, eleccion)->fijarAlineacion(vbCenter);
    crearConDiseño(c.Shape1, padre, marca)->rellenar(RGB(255, 255, 0), RGB(255, 255, 0));
}

void Pon_palabra_de_prueba(CuadroTexto& caja) {
    caja.setText(QStringLiteral(" "));
    caja.setText(QStringLiteral("Es una prueba"));
}

}  // namespace mision_editor
