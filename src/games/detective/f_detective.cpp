#include "games/detective/f_detective.h"

#include "platform/color.h"

F_Detective::F_Detective() : Ventana(QStringLiteral("F_Detective")) {}

void F_Detective::construir() {
    fijarTitulo(QStringLiteral("YO DETECTIVE"));
    fijarTamanoCliente(368, 395);
    centrar();
}

void F_Detective::Inicializa_juego() {}
