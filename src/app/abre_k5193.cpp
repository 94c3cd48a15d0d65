#include "app/module1.h"
#include "app/ventanas.h"
#include "simulator/window/f_k5193.h"

namespace Ventanas {

void Abre_K5193(uint8_t tipo_codigos) {
    Module1().Modo_codigos = tipo_codigos != 0;
    if (tipo_codigos != 0) Module1().Tipo_codigos = tipo_codigos;
    ::F_K5193& simulador = F_K5193();
    simulador.estadoNormal();
    simulador.Inicializa_programa();
    simulador.Enciende_temporizadores();
    simulador.mostrar();
}

}  // namespace Ventanas
