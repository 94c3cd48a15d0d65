#pragma once
// The destroyer window's pictures: the four 32 x 32 ship pictures of the sea view (a yellow anchor for a
// destroyer, a dark red submarine, each on white when intact and on red when hit), the pictures of the
// movement and throw buttons and the window's icon.
#include <QImage>

namespace recursos {

const QImage& destructor_barco();         // I_barco: anchor on white
const QImage& destructor_barco_tocado();  // I_barco_T: anchor on red
const QImage& destructor_subma();         // I_subma: submarine on white
const QImage& destructor_subma_tocado();  // I_subma_T: submarine on red

enum class Flecha { Arriba, Abajo, Izquierda, Derecha };
const QImage& destructor_flecha(Flecha f);  // arrow heads of the moves, 33 x 33
const QImage& destructor_ancla();           // C_cambia, 33 x 33
const QImage& destructor_disparo();         // C_Disparo: a ship at sea with a warning sign, 33 x 33
const QImage& destructor_mano();            // C_olvida: a pointing hand, 41 x 41
const QImage& destructor_reloj();           // C_Turno: a clock face, 48 x 48
const QImage& destructor_icono();           // the window's icon, 32 x 32

}  // namespace recursos
