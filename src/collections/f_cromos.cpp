#include "collections/f_cromos.h"

using namespace plataforma;

F_Cromos::F_Cromos() : Ventana(QStringLiteral("F_Cromos")) {}

void F_Cromos::construir() {
    fijarTitulo(QStringLiteral("COLECCIONES DE CROMOS"));
    fijarTamanoCliente(523, 339);   // holds the items' frame, 4935 x 5055 twips at 2880, 0
    Marca_elegido.crear(cliente(), 192, 0, 89, 89, Figura::Cuadrado);
    Marca_elegido->fijarRelleno(true);
    Marca_elegido->fijarColorRelleno(RGB(0, 0, 255));
    Marca_elegido->setVisible(false);
    centrar();
}
