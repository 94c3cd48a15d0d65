#include "games/destructor/f_mision_destruc.h"

#include "platform/color.h"

F_Mision_Destruc::F_Mision_Destruc() : Ventana(QStringLiteral("F_Mision_Destruc")) {}

void F_Mision_Destruc::construir() {
    fijarTitulo(QStringLiteral("UNA MISION PARA YO ALMIRANTE"));
    fijarTamanoCliente(298, 378);
    centrar();
}

void F_Mision_Destruc::Inicializa_Mision_D() {}
