/*
 * The countdown bar is built and drawn here: crearConDiseño sets the scale and the line end to the
 * box's width, so the bar starts full, and each setter redraws at once. A 480-second scale with
 * the end at 240 on a 286-pixel box draws to floor(143) = 143.
 */
#include "games/premios/barra_tiempo.h"

#include "platform/widgets/cuadro_imagen.h"

#include <cmath>

namespace premios {

void crearConDiseño(BarraTiempo& barra, QWidget* padre, const plataforma::Diseño& d) {
    barra.caja_ = new plataforma::CuadroImagen(d.ancho, d.alto, padre);
    plataforma::aplicarDiseño(barra.caja_, d);
    barra.escala_ = d.ancho;
    barra.fin_ = d.ancho;
    barra.color_ = plataforma::RGB(0, 255, 0);
    barra.dibujar();
}

void BarraTiempo::fijarEscala(int unidades) {
    // A zero scale becomes 1, so the division in dibujar never divides by zero.
    escala_ = unidades == 0 ? 1 : unidades;
    dibujar();
}

void BarraTiempo::fijarLinea(int x, plataforma::Color color) {
    fin_ = x;
    color_ = color;
    dibujar();
}

void BarraTiempo::setVisible(bool visible) {
    if (caja_) caja_->setVisible(visible);
}

// The line is a shape on the bar: only it and the bar's background are ever drawn there.
void BarraTiempo::dibujar() {
    // After the window's controls go, caja_ is null and drawing stops.
    if (!caja_) return;
    plataforma::Lienzo& l = caja_->lienzo();
    l.Cls();
    // A negative end leaves only the cleared background.
    if (fin_ < 0) return;
    const double px = std::floor(static_cast<double>(fin_) * l.ancho() / escala_);
    l.setDrawWidth(7);
    l.Line(0, 0, px, 0, color_);
    l.setDrawWidth(1);
}

}  // namespace premios
