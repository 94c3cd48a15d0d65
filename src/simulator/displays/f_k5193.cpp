#include "simulator/displays/f_k5193.h"

#include "app/module1.h"
#include "platform/aleatorio.h"

using namespace plataforma;

F_K5193::F_K5193() : Ventana(QStringLiteral("F_K5193")) {}

void F_K5193::construir() {
    fijarTitulo(QStringLiteral("K5193"));
    fijarTamanoCliente(437, 448);   // 443 x 496 with its border and menu bar
    Menu_crear.crear(this, QStringLiteral("Misión Tarvelin"));
    Menu_crear->Click = [this] { Menu_crear_Click(); };
    Simulacion.crear(cliente(), 200, true);
    Simulacion->Timer = [this] { Simulacion_Timer(); };
    Intermitencia.crear(cliente(), 600, true);
    Intermitencia->Timer = [this] { Intermitencia_Timer(); };
}

void F_K5193::Inicializa_programa() {
    fijarTamanoCliente(437, 448);
    centrar();
    Randomize();
    Inicio_pendiente = true;
}

void F_K5193::Simulacion_Timer() {
    if (Inicio_pendiente) Inicio_pendiente = false;   // the new game begins here
}

void F_K5193::Intermitencia_Timer() {}

void F_K5193::Menu_crear_Click() {
    // Reading a mission code gives up a game for item codes, whatever is typed next.
    Module1().Modo_codigos = false;
}

void F_K5193::Form_QueryUnload() {
    if (Intermitencia.siCargada()) Intermitencia->fijarEnabled(false);
    if (Simulacion.siCargada()) Simulacion->fijarEnabled(false);
}
