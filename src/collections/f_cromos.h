#pragma once
// The trading-card collection window: sixteen cards, 160 x 120 or 120 x 160, cut from one picture. Its item
// images are Imagen_Cromo_C(0..15); a clicked card becomes the stamp picture at its own size.
#include "collections/ventana_coleccion.h"

class F_Cromos : public VentanaColeccion {
public:
    F_Cromos();

    plataforma::Controles<plataforma::CajaImagen>& Imagen_Cromo_C = imagenes_;

    // The orientation of the loaded cards: 160 x 120 (true) or 120 x 160, set when the card file is read.
    bool& Cromos_horizontales = horizontales_;

    void Imagen_Cromo_C_MouseDown(int Index, int Button, int Shift, double X, double Y) {
        Imagen_MouseDown(Index, Button, Shift, X, Y);
    }
};
