#pragma once
// The die-stamp collection window: fifteen die stamps (item 13 is never used) cut from one 480 x 480 picture.
// Its item images are Imagen_cuño_C(0..15); a clicked die stamp becomes the postmark's die.
#include "collections/ventana_coleccion.h"

class F_Coleccion : public VentanaColeccion {
public:
    F_Coleccion();

    plataforma::Controles<plataforma::CajaImagen>& Imagen_cuño_C = imagenes_;

    void Imagen_cuño_C_MouseDown(int Index, int Button, int Shift, double X, double Y) {
        Imagen_MouseDown(Index, Button, Shift, X, Y);
    }
};
