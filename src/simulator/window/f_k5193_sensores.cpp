// The simulator window's sensors: the scope P_radar that the engine's sensor step draws on, and the sonar screen
// (its surface is drawn by vista_sonar).
#include "simulator/window/f_k5193.h"

#include "platform/lienzo.h"
#include "platform/widgets/cuadro_imagen.h"
#include "simulator/displays/vista_sonar.h"

namespace sn = simulador::sonar;
using plataforma::CuadroImagen;
using plataforma::Lienzo;

// ---- The scope --------------------------------------------------------------------------------------------------

void F_K5193::Limpia_radar() {
    CuadroImagen* p = P_radar.siCargada();
    if (!p) return;
    Lienzo& l = p->lienzo();
    l.Cls();
    l.setFillStyle(plataforma::rellenos::Transparente);
    l.setFillColor(plataforma::RGB(255, 255, 255));
}

void F_K5193::Linea_radar(float x1, float y1, float x2, float y2, plataforma::Color c) {
    if (CuadroImagen* p = P_radar.siCargada()) p->lienzo().Line(x1, y1, x2, y2, c);
}

void F_K5193::Circulo_radar(float x, float y, float radio, plataforma::Color c) {
    if (CuadroImagen* p = P_radar.siCargada()) p->lienzo().Circle(x, y, radio, c);
}

void F_K5193::Punto_radar(float x, float y, plataforma::Color c) {
    if (CuadroImagen* p = P_radar.siCargada()) p->lienzo().PSet(x, y, c);
}

// ---- The sonar screen -------------------------------------------------------------------------------------------

void F_K5193::Dibuja_sonar() { sn::Dibuja_sonar(Lienzo_pantallas()); }

void F_K5193::Ver_sonar() {
    // Flooded or damaged, the sonar cannot be used: the alarms screen comes up instead.
    if (!sn::Sonar_utilizable(Modulo(), Estado())) {
        Pantalla_apoyo(simulador::Pantalla_alarmas);
        return;
    }
    // The wrecks on the bottom are drawn as the periscope draws ships.
    sn::Pinta_sonar(Lienzo_pantallas(), Modulo(), Estado(), Dibujo_silueta());
    refrescar_pantallas();
}
