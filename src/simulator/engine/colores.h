#pragma once
// The plain colours the engine's rules hand to the window: the labels' and lamps' colours and the scope's marks.
#include "platform/color.h"

namespace simulador {

using plataforma::Blanco;
using plataforma::Negro;
constexpr plataforma::Color Rojo = plataforma::RGB(255, 0, 0);
constexpr plataforma::Color Amarillo = plataforma::RGB(255, 255, 0);
constexpr plataforma::Color Verde = plataforma::RGB(0, 255, 0);
constexpr plataforma::Color Azul = plataforma::RGB(0, 0, 255);
constexpr plataforma::Color Magenta = plataforma::RGB(255, 0, 255);

}  // namespace simulador
