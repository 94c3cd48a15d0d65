#include "games/destructor/f_destructor.h"

#include "platform/color.h"

F_Destructor::F_Destructor() : Ventana(QStringLiteral("F_Destructor")) {}

void F_Destructor::construir() {
    fijarTitulo(QStringLiteral("YO ALMIRANTE"));
    fijarTamanoCliente(368, 445);
    centrar();
}

void F_Destructor::Inicializar() {}
