#include "games/parejas/f_parejas.h"

#include "app/module1.h"
#include "games/premios/premios.h"
#include "platform/color.h"

F_parejas::F_parejas() : Ventana(QStringLiteral("F_parejas")) {}

void F_parejas::construir() {
    fijarTitulo(QStringLiteral("FOTO PAREJAS"));
    fijarTamanoCliente(339, 372);
    centrar();
}

void F_parejas::Inicializa_juego() {}

void F_parejas::Dile_codigo() { premios::Dile_codigo(premios::Coleccion::Cuños); }

// Closing the pairs game ends whatever pairs mode was set.
void F_parejas::Form_Unload() { Module1().Modo_parejas = 0; }
