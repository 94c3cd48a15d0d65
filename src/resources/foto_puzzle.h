#pragma once
// The photo puzzle's own pictures: the built-in photograph that a new puzzle window starts with (1024 x 768, a
// harbour scene with something different in every corner, so that even the 72 x 54 pieces of the finest cut can
// be told apart), and the five pictures of the distance help: four arrows and an equal sign.
#include <QImage>

namespace recursos {

const QImage& foto_puzzle();

const QImage& flecha_izquierda();
const QImage& flecha_derecha();
const QImage& flecha_arriba();
const QImage& flecha_abajo();
const QImage& signo_igual();

}  // namespace recursos
