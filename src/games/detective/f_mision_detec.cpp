#include "games/detective/f_mision_detec.h"

#include "platform/color.h"

F_Mision_Detec::F_Mision_Detec() : Ventana(QStringLiteral("F_Mision_Detec")) {}

void F_Mision_Detec::construir() {
    fijarTitulo(QStringLiteral("UNA MISION PARA YO DETECTIVE"));
    fijarTamanoCliente(340, 443);
    centrar();
}

void F_Mision_Detec::Inicializa_Mision() {}
