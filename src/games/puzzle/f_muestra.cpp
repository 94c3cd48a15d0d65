/*
 * Builds the sample window as a fixed 306 x 230 client filled by a stretched picture, and turns a
 * click on that picture into hiding the window and flipping Muestra_visible.
 */
#include "games/puzzle/f_muestra.h"

#include "app/module1.h"
#include "platform/widgets/diseno.h"

F_muestra::F_muestra() : Ventana(QStringLiteral("F_muestra")) {}

void F_muestra::construir() {
    fijarTitulo(QStringLiteral("MUESTRA"));
    fijarTamañoCliente(306, 230);
    plataforma::crearConDiseño(Image1, cliente(), plataforma::px(0, 0, 306, 230));
    Image1->setStretch(true);
    Image1->Click = [this] { Image1_Click(); };
}

void F_muestra::Image1_Click() {
    estadoNormal();
    ocultar();
    Module1().Muestra_visible = !Module1().Muestra_visible;
}
