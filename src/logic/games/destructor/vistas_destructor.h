#pragma once
// The four views of the destroyer game, drawn on surfaces without a window: the sea view (11 x 11 cells around
// the selected destroyer, with the throw targets in throw mode), the overview of the playing area, the distance
// bar and the restoration labels. `Ver_casillas` is the only place where the target flags are worked out.
#include "logic/games/destructor/juego_destructor.h"
#include "platform/lienzo.h"

#include <QPoint>
#include <QString>

namespace vistas_destructor {

// Colours of the views.
constexpr plataforma::Color Marino = plataforma::RGB(0, 0, 128);
using plataforma::colores::Amarillo;
using plataforma::colores::Azul;
using plataforma::colores::Rojo;
using plataforma::colores::Verde;

// Where each label of the information panel stands after a redraw.
struct Etiquetas_resto {
    bool ver_L_tuyos = false, ver_Label3 = false;
    QString Label3;
    bool ver_L_pasos = false, ver_Label4 = false;
    QString Label4;
};

struct Superficies {
    plataforma::Lienzo& P_mar;    // 359 x 359
    plataforma::Lienzo& P_mapa;   // 93 x 93
    plataforma::Lienzo& P_fondo;  // 95 x 15 (inner 91 x 11)
};

struct Resultado_vistas {
    QPoint S_ventana;  // where the overview's frame goes
    Etiquetas_resto etiquetas;
};

// Redraws everything: the sea view (and, in throw mode, the selected destroyer's eight target flags), the grid,
// the overview, the distance bar and the labels.
Resultado_vistas Ver_casillas(Juego_destructor& juego, Superficies s);

QPoint Ver_mapa(const Juego_destructor& juego, plataforma::Lienzo& mapa);
void Ver_distancias(const Juego_destructor& juego, plataforma::Lienzo& fondo);
Etiquetas_resto Etiquetas_restauracion(const Juego_destructor& juego);

// The pixel of the sea view where the map cell (x, y) is drawn, the selected destroyer's cell at (160, 160).
QPoint Pixel_de_casilla(const Juego_destructor& juego, int x, int y);

}  // namespace vistas_destructor
