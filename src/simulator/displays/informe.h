#pragma once
// The result stamp of a won mission: a tile of the warship sheet with four white lines that tell the mission, its
// start, how long it took and the mission's secret word. Drawing only; the window hands the picture to the
// postmark designer.
#include "platform/lienzo.h"
#include "simulator/engine/fachada.h"  // Cuadro_de: the engine draws the tile

#include <QString>
#include <cstdint>

namespace simulador {
struct Ventana_K5193;
}

namespace simulador::informe {

// "Nº DE BARCOS: 5 FONDEADO" (scenario 2) or "... SIN FONDEAR".
QString Linea_barcos(int num_enemigos, int escenario);
// P_sello as the report leaves it: tile `cuadro`, then the four lines centred in "Small Fonts" 6 at y 71, 83, 95
// and 107. The third line shows `jugado_ms`, the time played as the tick count measured it.
void Dibuja_sello(plataforma::Lienzo& sello, int cuadro, const Ventana_K5193& v, int64_t jugado_ms);

}  // namespace simulador::informe
