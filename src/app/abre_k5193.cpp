/*
 * Opens the submarine simulator. It sets the earn-codes mode from the optional collection kind,
 * then restarts the simulator with its clocks running and shows it.
 */
#include "app/module1.h"
#include "app/ventanas.h"
#include "simulator/engine/programa.h"
#include "simulator/window/f_k5193.h"

namespace Ventanas {

void Abre_K5193(std::optional<colecciones::TipoColeccion> codigos) {
    // An empty optional clears the flag, so a free game ignores any mode a collection window left
    // set.
    Module1().Modo_codigos = codigos.has_value();
    if (codigos) Module1().Tipo_codigos = simulador::tipoCodigosDe(*codigos);
    ::F_K5193& simulador = F_K5193();
    simulador.estadoNormal();
    simulador.Inicializa_programa();
    simulador.Enciende_temporizadores();
    simulador.mostrar();
}

}  // namespace Ventanas
