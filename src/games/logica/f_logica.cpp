#include "games/logica/f_logica.h"

#include "games/premios/premios.h"
#include "platform/color.h"

F_Logica::F_Logica() : Ventana(QStringLiteral("F_Logica")) {}

void F_Logica::construir() {
    fijarTitulo(QStringLiteral("Foto Lógica"));
    fijarTamanoCliente(367, 481);
    centrar();
}

void F_Logica::Inicializa_juego() {}

void F_Logica::Coge_cromo_regalo() {
    cargar();
    premios::Coge_regalo(regalos::TipoRegalo::Cromo);
}
