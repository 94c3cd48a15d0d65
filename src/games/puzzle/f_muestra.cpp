#include "games/puzzle/f_muestra.h"

#include "platform/color.h"

F_muestra::F_muestra() : Ventana(QStringLiteral("F_muestra")) {}

void F_muestra::construir() {
    fijarTitulo(QStringLiteral("MUESTRA"));
    fijarTamanoCliente(300, 202);
}
