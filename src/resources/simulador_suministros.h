#pragma once
// Pictures of the simulator's supplies and debris, drawn here once and kept: the resupply at the supply submarine,
// the crewman at a torpedo tube shown after a debris release, and the faces of the two request buttons.
//
// - Imagen_Abastece, Imagen_Torp: 423 x 224, covering the whole support area.
// - B_abastece, B_restos: 25 x 25, the size of the panel's buttons.
#include <QImage>

namespace recursos::simulador {

const QImage& Imagen_Abastece();
const QImage& Imagen_Torp();
const QImage& B_abastece();
const QImage& B_restos();

}  // namespace recursos::simulador
