#include "games/puzzle/f_muestra.h"

#include "app/module1.h"
#include "platform/diseno.h"

F_muestra::F_muestra() : Ventana(QStringLiteral("F_muestra")) {}

void F_muestra::construir() {
    fijarTitulo(QStringLiteral("MUESTRA"));
    fijarTamañoCliente(plataforma::pixelesDeTwips(4590), plataforma::pixelesDeTwips(3450));
    Image1.crear(cliente());
    Image1->setStretch(true);
    Image1->move(0, 0);
    Image1->redimensionar(plataforma::pixelesDeTwips(4590), plataforma::pixelesDeTwips(3450));
    Image1->Click = [this] { Image1_Click(); };
}

void F_muestra::Image1_Click() {
    estadoNormal();
    ocultar();
    Module1().Muestra_visible = !Module1().Muestra_visible;
}
