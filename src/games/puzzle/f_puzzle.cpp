#include "games/puzzle/f_puzzle.h"

#include "app/module1.h"
#include "games/premios/premios.h"
#include "platform/color.h"

F_puzzle::F_puzzle() : Ventana(QStringLiteral("F_puzzle")) {}

void F_puzzle::construir() {
    fijarTitulo(QStringLiteral("FOTO PUZZLE"));
    fijarTamanoCliente(800, 640);
    fijarColorFondo(plataforma::Negro);
    centrar();
}

void F_puzzle::Inicializa_puzzle() {}

void F_puzzle::Dile_codigo() { premios::Dile_codigo(premios::Coleccion::Cromos); }

void F_puzzle::Coge_regalo() {
    cargar();
    premios::Coge_regalo(regalos::TipoRegalo::Cuño);
}

// Closing the puzzle ends whatever puzzle mode was set.
void F_puzzle::Form_Unload() { Module1().Modo_puzzle = 0; }
