#include "games/premios/premios.h"

namespace premios {

void Dile_codigo(Coleccion) {}

void Coge_regalo(regalos::TipoRegalo) {}

}  // namespace premios
