#pragma once
// The plain colours the engine's rules hand to the window: the labels' and lamps' colours and the scope's marks.
#include "platform/color.h"

namespace simulador {

using plataforma::colores::Amarillo;
using plataforma::colores::Azul;
using plataforma::Blanco;
using plataforma::colores::Magenta;
using plataforma::Negro;
using plataforma::colores::Rojo;
using plataforma::colores::Verde;

}  // namespace simulador
