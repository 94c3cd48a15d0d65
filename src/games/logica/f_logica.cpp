#include "games/logica/f_logica.h"

#include "platform/color.h"

F_Logica::F_Logica() : Ventana(QStringLiteral("F_Logica")) {}

void F_Logica::construir() {
    fijarTitulo(QStringLiteral("Foto Lógica"));
    fijarTamanoCliente(367, 481);
    centrar();
}

void F_Logica::Inicializa_juego() {}
