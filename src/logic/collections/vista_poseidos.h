#pragma once
// The checklist view of a collection window (Vista_cuños_poseidos / Vista_cromos_poseidos): one algorithm for
// both kinds. It redraws the item pictures, each cut from the collection picture and marked while the item is
// not owned, and the small checklist picture Picture1: a grid of numbered boxes, crossed for the owned items,
// with the collection's name under it, all in the ink colour on the picture's own background.
//
// The windows call dibujarVistaPoseidos with their surfaces and put the item pictures and tooltips it returns
// into their item images; the drawing itself needs no widget, so it is tested on bare surfaces.
#include "logic/collections/archivo_coleccion.h"
#include "platform/color.h"
#include "platform/lienzo.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <array>

namespace colecciones {

// Tooltip of the item image of an item not owned yet (owned items have none).
inline const QString AyudaNoPoseido = QStringLiteral("Pulsa botón derecho y trata de obtenerlo");
// The words printed across an item not owned yet.
inline const QString TextoSinObtener = QStringLiteral(" SIN OBTENER");

// Corner of box n - 1 inside Picture1 (the invisible squares Shape1): (8 + 32 c, 8 + 32 r) pixels.
QPoint esquinaCasilla(int indice);
// Size of the work surface of the die-stamp window (P_Imagen_cuño at its design size).
constexpr int LadoTrabajoCuños = 125;

// The number printed in the box of item n: dies skip 13 (items 14..16 read 13..15); cards are n.
int numeroImpreso(TipoColeccion tipo, int item);

// The collection's name from a collection path: the file name after the last folder separator ("\" or
// "/"), less its last four characters (the dot and the extension).
// `completo` is false, and the whole file name is returned, when the file name has fewer than four characters.
QString nombreColeccion(const QString& ruta, bool* completo = nullptr);

struct ResultadoVista {
    // Element i belongs to item i + 1; a null picture for an item not drawn (die stamp 13).
    std::array<QImage, 16> imagenes;
    std::array<QString, 16> ayudas;
    QString nombre;              // store in Nombre_coleccion_cuños / Nombre_coleccion_cromos
    bool nombreImpreso = false;  // false: the file name was too short to lose its extension; nothing printed
};

struct EntradaVista {
    TipoColeccion tipo = TipoColeccion::Cuños;
    bool horizontales = true;                     // cards: 160 x 120 (true) or 120 x 160
    QImage coleccion;                             // the whole collection picture (I_coleccion)
    std::array<bool, 17> poseidos{};              // elements 1..16
    plataforma::Color tinta = plataforma::Negro;  // Color_tinta
    QString ruta;                                 // the kind's own collection file (its name is printed)
    std::array<QPoint, 16> esquinas{};            // box corners (Shape1); filled with esquinaCasilla by default
    EntradaVista();
};

// Draws the view: clears Picture1 to its background in the ink colour, draws boxes, crosses, numbers and name,
// and puts each item's picture together on the work surface P_Imagen_cuño (dies: 125 x 125, never cleared;
// cards: cleared and sized to the card for every card).
ResultadoVista dibujarVistaPoseidos(const EntradaVista& e, plataforma::Lienzo& Picture1,
                                    plataforma::Lienzo& P_Imagen_cuño);

// The marks put on a not-owned item on the work surface over its tile.
void marcarNoPoseido(plataforma::Lienzo& trabajo, TipoColeccion tipo, bool horizontales);

}  // namespace colecciones
