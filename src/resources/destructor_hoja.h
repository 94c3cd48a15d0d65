#pragma once
// The warship tile sheet `Image1` of the destroyer window: 800 x 720 pixels, 30 tiles of 160 x 120 in 5 columns
// and 6 rows, tile n (1..30) at (160 x ((n - 1) mod 5), 120 x ((n - 1) div 5)). Each tile shows a warship with a
// small emblem in its top 68 rows, over a plain dark blue-violet band where the result pictures write their
// lines. Shared by the destroyer's result picture and the simulator's report, so it needs no window.
#include <QImage>

namespace recursos {

constexpr int Hoja_ancho = 800;
constexpr int Hoja_alto = 720;
constexpr int Hoja_filas_foto = 68;  // rows of the photograph; the band starts below
constexpr int Hoja_banda_rgb[3] = {53, 0, 153};

const QImage& hoja_buques();

}  // namespace recursos
