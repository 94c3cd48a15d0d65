// The simulator window's supply and debris buttons: each click only raises the engine's request, which the next
// simulation step serves.
#include "simulator/displays/f_k5193.h"

#include "platform/controles.h"
#include "resources/simulador_suministros.h"
#include "simulator/engine/motor.h"

using plataforma::BotonComando;

void F_K5193::conecta_suministros() {
    if (BotonComando* b = B_abastece.siCargada()) b->Click = [this] { B_abastece_Click(); };
    if (BotonComando* b = B_restos.siCargada()) b->Click = [this] { B_restos_Click(); };
}

void F_K5193::B_abastece_Click() { Motor().B_abastece_Click(); }
void F_K5193::B_restos_Click() { Motor().B_restos_Click(); }
