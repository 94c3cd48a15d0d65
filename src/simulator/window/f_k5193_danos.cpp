// The simulator window's battery, alarm and water screens: the surface is drawn by pantallas_danos, the
// controls of the screens are set here from the engine's state.
#include "simulator/window/f_k5193.h"

#include "platform/lienzo.h"
#include "platform/numeros.h"
#include "platform/widgets/caja_imagen.h"
#include "platform/widgets/controles.h"
#include "resources/simulador_danos.h"
#include "simulator/displays/animaciones_ataque.h"
#include "simulator/displays/pantallas_danos.h"
#include "simulator/engine/motor.h"

#include <cmath>

namespace dn = simulador::pantallas;
using plataforma::BotonComando;
using plataforma::Etiqueta;

void F_K5193::Dibuja_baterias() { dn::Dibuja_baterias(Lienzo_pantallas()); }

// Battery slots are numbered from 1 to Num_baterias, so slot 0 is never coloured; each slot's
// colour comes from its battery's state, and the legend is drawn before the single refresh.
void F_K5193::Ver_baterias() {
    const simulador::Ventana_K5193& v = Estado();
    for (int i = 1; i <= simulador::Num_baterias; ++i) Color_bateria(i, dn::Color_estado_bateria(v.Baterias[i].Estado));
    dn::Leyenda_baterias(Lienzo_pantallas());
    refrescar_pantallas();
}

// Only clears the surface to blue; the alarm labels get their colours from Ver_alarmas.
void F_K5193::Dibuja_alarmas() {
    plataforma::Lienzo& lienzo = Lienzo_pantallas();
    lienzo.setBackColor(plataforma::RGB(0, 0, 255));
    lienzo.Cls();
}

void F_K5193::Ver_alarmas() {
    const simulador::Ventana_K5193& v = Estado();
    // The text colour depends on both the fault and the module's blink phase, so calling this on
    // every phase change makes a faulty system's label blink.
    for (int n = 1; n <= simulador::Num_sistemas; ++n)
        Color_alarma(n, dn::Color_texto_alarma(v.Averias[n], Modulo().Fase_parpadeo), simulador::Sin_cambio);
}

void F_K5193::Dibuja_aguas() { dn::Dibuja_aguas(Lienzo_pantallas()); }

void F_K5193::Ver_aguas() {
    const simulador::Modulo_K5193& m = Modulo();
    // The pump button can only be clicked while the pump is not in manual mode, and it is skipped
    // while the control is not loaded.
    if (BotonComando* b = B_bomba_agua.siCargada()) b->setEnabled(!m.Bomba_manual);
    dn::Pinta_aguas(Lienzo_pantallas(), m, Estado());
    // The needle's pivot stays at (273, 46), the same start the design gives L_bomba; only its far
    // end follows the pump level, rounded to the nearest pixel.
    const dn::Extremo fin = dn::Aguja_bomba(m.Nivel_bomba);
    if (plataforma::Linea* l = L_bomba.siCargada())
        l->fijarExtremos(273, 46, static_cast<int>(std::lround(fin.x)), static_cast<int>(std::lround(fin.y)));
    refrescar_pantallas();
}

void F_K5193::Tooltip_alarma(int n, const QString& t) {
    if (Etiqueta* l = L_alarma.siCargada(n)) l->setToolTip(t);
}

namespace {

// One frame of an attack lasts a tick of the 15.625 ms clock grain the game was paced on, so an attack keeps
// its speed on a clock with a finer grain.
constexpr int Espera_cuadro = 16;

}  // namespace

simulador::animaciones::Ganchos F_K5193::Ganchos_animacion() {
    simulador::animaciones::Ganchos g;
    // Every animation frame is shown before the wait, so each frame stays on screen for
    // Espera_cuadro ticks.
    g.fin_cuadro = [this] {
        refrescar_pantallas();
        Motor().EsperaTicks(Espera_cuadro);
    };
    // Attackers and wrecks are seen broadside, unharmed.
    g.barco = [this](float x, float y, float tam, uint8_t c, plataforma::Color color) {
        const auto px = static_cast<int16_t>(plataforma::redondeoPar(x));
        Dibuja_silueta(px, static_cast<int16_t>(plataforma::redondeoPar(y)), tam, 90.0f, 0.0f, c, color, 0.0f);
    };
    return g;
}

void F_K5193::Ver_lanzador(uint8_t clase) {
    simulador::animaciones::Ver_lanzador(Lienzo_pantallas(), Modulo(), clase, Ganchos_animacion());
}

void F_K5193::Sumergir_cargas(uint8_t clase, uint8_t resultado) {
    simulador::animaciones::Ganchos g = Ganchos_animacion();
    // Only sinking charges plays the sonar sound; the other animations use the hooks without it.
    g.sonar = [this] { Motor().Sonar_sonar(); };
    simulador::animaciones::Sumergir_cargas(Lienzo_pantallas(), Modulo(), Estado().Paso_tiempo, clase, resultado, g);
}

void F_K5193::Tirar_cargas(uint8_t sistema) {
    namespace an = simulador::animaciones;
    // The image box is looked up once, and both hooks do nothing when it is not loaded; the
    // picture is set again each time the charge is shown.
    plataforma::CajaImagen* carga = I_carga.siCargada();
    an::Ganchos g = Ganchos_animacion();
    g.carga_visible = [carga](bool visible) {
        if (!carga) return;
        if (visible) carga->setPicture(recursos::simulador::Imagen_carga());
        carga->setVisible(visible);
    };
    g.mueve_carga = [carga](int x, int y) {
        if (carga) carga->move(x, y);
    };
    an::Tirar_cargas(sistema, g);
}
