#pragma once
// The countdown bar of the timed photo games: the picture box P_barra holding the line Linea_segundos, 7 pixels
// thick, from x = 0 to the seconds left, on a horizontal scale as wide as the whole countdown.
#include "platform/color.h"
#include "platform/widgets/cuadro_imagen.h"
#include "platform/widgets/diseno.h"

#include <QPointer>

class QWidget;

namespace premios {

class BarraTiempo {
public:
    plataforma::CuadroImagen* widget() const { return caja_; }

    // The scale's width in seconds (the countdown's full length): ScaleWidth of P_barra.
    void fijarEscala(int unidades);
    int escala() const { return escala_; }
    // Linea_segundos from 0 to x (in the scale) in the colour given.
    void fijarLinea(int x, plataforma::Color color);
    int finLinea() const { return fin_; }
    plataforma::Color colorLinea() const { return color_; }

    void setVisible(bool visible);

private:
    friend void crearConDiseño(BarraTiempo& barra, QWidget* padre, const plataforma::Diseño& d);
    void dibujar();

    // The bar goes with its window's controls when the window unloads; until the next load, drawing does nothing.
    QPointer<plataforma::CuadroImagen> caja_;
    int escala_ = 1;
    int fin_ = 1;
    plataforma::Color color_ = plataforma::RGB(0, 255, 0);
};

// Builds the bar on `padre` where its design row puts it, on a surface of the row's size; the line starts full
// and pure green.
void crearConDiseño(BarraTiempo& barra, QWidget* padre, const plataforma::Diseño& d);

}  // namespace premios
