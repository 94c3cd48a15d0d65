#pragma once
// The simulator's support area (P_pantallas) in pixels: the stored pictures that cover it are drawn at this size,
// and its screens draw on a surface of it.
namespace recursos::simulador {

constexpr int AnchoPantalla = 423;
constexpr int AltoPantalla = 224;

}  // namespace recursos::simulador
