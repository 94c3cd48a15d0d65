#include "games/puzzle/f_puzzle.h"

#include "app/module1.h"
#include "platform/color.h"

F_puzzle::F_puzzle() : Ventana(QStringLiteral("F_puzzle")) {}

void F_puzzle::construir() {
    fijarTitulo(QStringLiteral("FOTO PUZZLE"));
    fijarTamanoCliente(800, 640);
    fijarColorFondo(plataforma::Negro);
    centrar();
}

void F_puzzle::Inicializa_puzzle() {}

// Closing the puzzle ends whatever puzzle mode was set.
void F_puzzle::Form_Unload() { Module1().Modo_puzzle = 0; }
