// The simulator window's design: its menus, the table its controls are made, placed and dressed from, the map
// from the names the engine and the support screens give its controls to the controls, and the wiring of every
// timer, menu and control to the engine.
#include "simulator/window/f_k5193.h"

#include "platform/fuentes.h"
#include "platform/widgets/controles_fuente_pequena.h"
#include "platform/widgets/diseno.h"
#include "resources/simulador_botones.h"
#include "resources/simulador_pantalla.h"
#include "resources/simulador_suministros.h"
#include "resources/simulador_torpedos.h"
#include "simulator/displays/instrumentos.h"
#include "simulator/displays/pantalla_apoyo.h"
#include "simulator/displays/sala_torpedos.h"
#include "simulator/engine/motor.h"

#include <optional>
#include <utility>

using namespace plataforma;
namespace img = recursos::simulador;
namespace ap = simulador::pantallas;

// ---- Menus ------------------------------------------------------------------------------------------------------

void F_K5193::construir_menus() {
    // Their handlers go to the engine: conecta_motor sets them.
    crearMenu(Opciones, this, QStringLiteral("Opciones"));
    crearMenu(Velo_simu, Opciones.get(), QStringLiteral("Velocidad Simulación"));
    crearMenu(VNormal, Velo_simu.get(), QStringLiteral("Normal"))->fijarChecked(true);
    crearMenu(Vrapido, Velo_simu.get(), QStringLiteral("Rápido"));
    crearMenu(VMrapido, Velo_simu.get(), QStringLiteral("Muy Rápido"));
    crearMenu(Comenzar, Opciones.get(), QStringLiteral("Comenzar"));
    crearMenu(Menu_crear, this, QStringLiteral("Misión Tarvelin"));
    crearMenu(M_pausar, this, QStringLiteral("Pausa"));
}

// ---- The design table ---------------------------------------------------------------------------------------

namespace {

const Fuente Pequeña675{QStringLiteral("Small Fonts"), 6.75, true};
const Fuente Pequeña6{QStringLiteral("Small Fonts"), 6, false};

// What the design gives a control besides its row's place, caption, tooltip and font. A row whose font is Small
// Fonts is drawn with our bitmap font (labels and lists).
struct Aspecto {
    bool con_borde = false;                       // labels: a line around
    bool centrado = false;                        // labels: the caption centred
    bool transparente = false;                    // labels: no background of their own
    std::optional<Color> tinta = {}, fondo = {};  // text and background
    Figura::Forma forma = Figura::Rectangulo;
    std::optional<Color> relleno = {};              // shapes: solid, filled with this colour ...
    Color color_borde = Negro;                      // ... and outlined in this one
    QImage imagen = {};                             // a button's fixed face
    QSize tamaño_icono = {};                        // buttons: the size their picture is drawn at
    bool estirada = false;                          // picture boxes: the picture fills the box
    std::optional<std::pair<int, int>> rango = {};  // scroll bars: Min and Max
    QString ayuda_sin_nombre = {};                  // a tooltip that does not name the button for a screen reader
    bool oculto = false;
};

}  // namespace

// One control of the window's design: how it is made, its container, its design row and the rest of its look.
struct F_K5193::Fila_diseño {
    enum class Dentro : uint8_t { Cliente, Apoyo, Brujula, Manometro, Marco_proa, Marco_popa };
    // Makes the control (element `indice` of a control array) in `padre` and places and dresses it as `d` says.
    QWidget* (*crear)(F_K5193& k, int indice, QWidget* padre, const Diseño& d);
    int indice;
    Dentro dentro;
    Diseño diseño;
    Aspecto aspecto = {};
};

namespace {

template <auto Miembro>
QWidget* crea(F_K5193& k, int, QWidget* padre, const Diseño& d) {
    return crearConDiseño(k.*Miembro, padre, d);
}

template <auto Miembro>
QWidget* crea_elemento(F_K5193& k, int indice, QWidget* padre, const Diseño& d) {
    return crearConDiseño(k.*Miembro, indice, padre, d);
}

// A picture box that shows one of the window's own surfaces (the support area, the speaker's call-out).
template <auto Miembro, auto Compartida>
QWidget* crea_sobre(F_K5193& k, int, QWidget* padre, const Diseño& d) {
    return crearConDiseño(k.*Miembro, padre, d, {.compartida = k.*Compartida});
}

// Gives the control just made from row `d` the rest of its look.
void viste(QWidget* w, const Diseño& d, const Aspecto& a) {
    if (auto* e = dynamic_cast<Etiqueta*>(w)) {
        if (a.con_borde) e->fijarBorde(true);
        if (a.centrado) e->fijarAlineacion(vbCenter);
    }
    if (a.tinta) fijarColorTexto(w, *a.tinta);
    if (a.fondo) fijarColorFondo(w, *a.fondo);
    if (auto* e = dynamic_cast<Etiqueta*>(w); e && a.transparente) e->fijarTransparente(true);
    if (auto* f = dynamic_cast<Figura*>(w)) {
        if (a.forma != Figura::Rectangulo) f->fijarForma(a.forma);
        if (a.relleno) f->rellenar(*a.relleno, a.color_borde);
    }
    if (auto* c = dynamic_cast<CajaImagen*>(w); c && a.estirada) c->setStretch(true);
    if (auto* b = dynamic_cast<BotonComando*>(w)) {
        if (!a.imagen.isNull()) b->fijarImagen(a.imagen);
        if (a.tamaño_icono.isValid()) b->setIconSize(a.tamaño_icono);
    }
    if (auto* b = dynamic_cast<BarraDesplazamiento*>(w); b && a.rango) {
        b->fijarMin(a.rango->first);
        b->fijarMax(a.rango->second);
    }
    if (!a.ayuda_sin_nombre.isNull()) w->setToolTip(a.ayuda_sin_nombre);
    if (d.fuente && esFuentePequeña(d.fuente->familia)) {
        if (auto* l = dynamic_cast<Etiqueta*>(w)) new EtiquetaFuentePequeña(l, d.fuente->puntos, d.fuente->negrita);
        if (auto* l = dynamic_cast<ListaSimple*>(w))
            l->setItemDelegate(new DelegadoFuentePequeña(d.fuente->puntos, d.fuente->negrita, l));
    }
    if (a.oculto) w->setVisible(false);
}

}  // namespace

// In the order the controls are made: a later control lies over an earlier one of its container (labels and
// shapes apart, which lie under the rest), and the focus goes through them in this order.
std::vector<F_K5193::Fila_diseño> F_K5193::diseño() {
    // clang-format off
    using enum Fila_diseño::Dentro;
    using K = F_K5193;
    // Looks several controls share: a bordered label with its caption centred, the compass's and the depth
    // gauge's readouts, in green, and the torpedo room's three target buttons, whose faces are 60 x 21.
    const Aspecto Recuadro{.con_borde = true, .centrado = true};
    const Aspecto Lectura{.con_borde = true, .centrado = true, .fondo = RGB(0, 255, 0)};
    const Aspecto Boton_blanco{.tamaño_icono = QSize(60, 21)};
    const QString Ambos_botones = QStringLiteral("Usa el botón Dch o Izq del ratón");
    std::vector<Fila_diseño> t;
    // The main panel: the screen buttons over the support area, the crew's messages, the instruments and the
    // boat's controls.
    for (int k = 0; k <= 12; ++k)
        t.push_back({crea_elemento<&K::C_botones>, k, Cliente, px(32 * k, 0, 33, 33, {}, ap::Ayuda_boton(k)),
                     {.imagen = img::icono_pantalla(k)}});
    // The support area and the speaker's call-out show the window's own surfaces.
    t.push_back({crea_sobre<&K::P_pantallas, &K::lienzo_pantallas_>, 0, Cliente,
                 px(3, 37, img::AnchoPantalla, img::AltoPantalla, {}, {}, fuentes::Normal)});
    t.insert(t.end(), {
        {crea<&K::L_mensajes>, 0, Cliente, px(3, 267, 423, 19, {}, {}, fuentes::CourierGrandeNegrita),
         {.con_borde = true, .centrado = true}},
        {crea<&K::P_brujula>, 0, Cliente, px(3, 293, 65, 65)},
        {crea<&K::P_manometro>, 0, Cliente, px(251, 293, 65, 65)},
        {crea<&K::P_baterias>, 0, Cliente, px(78, 293, 53, 53)},
        {crea<&K::P_oxigeno>, 0, Cliente, px(134, 293, 53, 53)},
        {crea<&K::P_fuel>, 0, Cliente, px(190, 293, 53, 53)},
        {crea<&K::P_radar>, 0, Cliente, px(121, 349, 85, 85)},
        {crea<&K::Pbarra>, 0, Cliente, px(325, 421, 103, 17, {}, QStringLiteral("Indicador Sonar Enemigo"))},
        // The readouts of the compass and the depth gauge sit on their dials.
        {crea<&K::E_rsub>, 0, Brujula, px(19, 39, 25, 13, {}, {}, Pequeña6), Lectura},
        {crea<&K::E_prsub>, 0, Manometro, px(19, 39, 25, 13, {}, {}, Pequeña6), Lectura},
        {crea<&K::Frame_pr>, 0, Cliente, px(323, 288, 105, 62, QStringLiteral("Torpedos de proa"))},
        {crea<&K::Frame_po>, 0, Cliente, px(323, 354, 105, 61, QStringLiteral("Torpedos de popa"))},
        {crea<&K::L_torpr>, 0, Marco_proa, px(40, 40, 25, 17, {}, {}, fuentes::Negrita), Recuadro},
        {crea<&K::L_torpo>, 0, Marco_popa, px(40, 16, 25, 17, {}, {}, fuentes::Negrita), Recuadro},
    });
    // The speaker's call-out lies over the torpedo frames while a message is on show.
    t.push_back({crea_sobre<&K::P_mensajero, &K::lienzo_mensajero_>, 0, Cliente, px(320, 288, 110, 129),
                 {.oculto = true}});
    t.insert(t.end(), {
        {crea<&K::E_cx>, 0, Cliente, px(83, 349, 33, 17, {}, QStringLiteral("Coord X"))},
        {crea<&K::E_cy>, 0, Cliente, px(211, 349, 33, 17, {}, QStringLiteral("Coord Y"))},
        {crea<&K::Label_burbuja>, 0, Cliente, px(248, 376, 73, 9, QStringLiteral("NIVELADO"), {}, Pequeña6),
         {.transparente = true, .tinta = RGB(0, 0, 255)}},
        {crea<&K::E_reloj>, 0, Cliente, px(259, 389, 49, 17, {}, {}, fuentes::Negrita), {.con_borde = true}},
        {crea<&K::E_vsub>, 0, Cliente, px(19, 397, 37, 17),
         {.centrado = true, .tinta = RGB(0, 0, 0), .fondo = RGB(255, 255, 0)}},
        {crea<&K::L_maquinas>, 0, Cliente, px(3, 421, 73, 17, {}, {}, fuentes::Negrita), Recuadro},
        {crea<&K::L_retardo>, 0, Cliente, px(303, 421, 17, 17, {}, {}, fuentes::Negrita), {.centrado = true}},
        {crea<&K::H_timon>, 0, Cliente, px(5, 361, 62, 13), {.rango = std::pair{-3, 3}}},
        {crea<&K::H_burbuja>, 0, Cliente, px(249, 361, 70, 13), {.rango = std::pair{-5, 5}}},
        {crea<&K::I_velo>, 0, Cliente, px(3, 381, 70, 13), {.estirada = true}},
        {crea<&K::B_radar>, 0, Cliente, px(91, 381, 25, 25)},
        {crea<&K::B_Perisco>, 0, Cliente, px(211, 381, 25, 25, {}, QStringLiteral("Prof.Periscopio")),
         {.imagen = simulador::instrumentos::B_Perisco_cara()}},
        {crea<&K::B_Bajar>, 0, Cliente, px(3, 397, 17, 17, QStringLiteral("-"))},
        {crea<&K::B_subir>, 0, Cliente, px(56, 397, 17, 17, QStringLiteral("+"))},
        {crea<&K::B_restos>, 0, Cliente, px(91, 413, 25, 25, {}, QStringLiteral("Lanzar restos (EMERGENCIA)")),
         {.imagen = img::B_restos()}},
        {crea<&K::B_disparo>, 0, Cliente, px(211, 413, 25, 25)},
        {crea<&K::B_abastece>, 0, Cliente, px(243, 413, 25, 25, {}, QStringLiteral("Abastecimiento")),
         {.imagen = img::B_abastece()}},
        {crea<&K::B_retardar>, 0, Cliente, px(275, 413, 25, 25, {}, QStringLiteral("Tiempo"))},
        // The attack lamp, hidden until an attack.
        {crea<&K::S_aviso>, 0, Cliente, px(68, 384, 9, 9),
         {.relleno = RGB(255, 0, 0), .color_borde = RGB(255, 0, 0), .oculto = true}},
        // The support area's controls, each shown by the screens that use it.
        {crea<&K::B_TDest>, 0, Apoyo, px(176, 24, 65, 26, {}, QStringLiteral("Destructor")), Boton_blanco},
        {crea<&K::B_TCruce>, 0, Apoyo, px(176, 72, 65, 26, {}, QStringLiteral("Crucero")), Boton_blanco},
        {crea<&K::B_TAcora>, 0, Apoyo, px(176, 120, 65, 26, {}, QStringLiteral("Acorazado")), Boton_blanco},
        {crea<&K::B_Torpr>, 0, Apoyo, px(312, 144, 81, 26, QStringLiteral("DISPARO PREFERENTE"), {}, fuentes::Negrita)},
        {crea<&K::B_Torpo>, 0, Apoyo, px(24, 144, 81, 26, QStringLiteral("DISPARO PREFERENTE"), {}, fuentes::Negrita)},
        {crea<&K::B_seguimientos>, 0, Apoyo, px(360, 195, 25, 25),
         {.imagen = img::Cara_seguimientos(), .ayuda_sin_nombre = QStringLiteral("Vista al rumbo")}},
        {crea<&K::B_izq>, 0, Apoyo, px(180, 195, 25, 25),
         {.imagen = img::Cara_izq(), .ayuda_sin_nombre = Ambos_botones}},
        {crea<&K::B_dch>, 0, Apoyo, px(216, 195, 25, 25),
         {.imagen = img::Cara_dch(), .ayuda_sin_nombre = Ambos_botones}},
        {crea<&K::B_sonar>, 0, Apoyo, px(384, 168, 25, 26)},
    });
    for (int i = 1; i <= 9; ++i)
        t.push_back({crea_elemento<&K::B_bateria>, i, Apoyo, px(32 + 40 * (i - 1), 24, 33, 33)});
    t.push_back({crea<&K::P_amperimetro>, 0, Apoyo, px(304, 136, 81, 65)});
    t.push_back({crea<&K::B_prioridad>, 0, Apoyo, px(8, 8, 25, 25, {}, QStringLiteral("Cambiar prioridad"))});
    // Each system's alarm label, captioned with the system's name, and its priority label.
    struct Alarma {
        int x, y, ancho, px, py;
    };
    static const Alarma alarmas[13] = {{0, 0, 0, 0, 0},
                                       {128, 152, 89, 160, 128},
                                       {304, 72, 41, 312, 88},
                                       {192, 32, 49, 208, 48},
                                       {168, 8, 153, 248, 24},
                                       {344, 88, 65, 368, 104},
                                       {232, 152, 49, 248, 128},
                                       {296, 152, 49, 312, 128},
                                       {96, 88, 65, 120, 104},
                                       {0, 152, 49, 16, 128},
                                       {192, 88, 49, 208, 104},
                                       {256, 88, 49, 272, 104},
                                       {0, 88, 65, 16, 104}};
    for (int n = 1; n <= 12; ++n) {
        const Alarma& al = alarmas[n];
        t.push_back({crea_elemento<&K::L_alarma>, n, Apoyo,
                     px(al.x, al.y, al.ancho, 17, QString::fromUtf8(simulador::Tabla_sistemas[n].Alarma), {},
                        fuentes::Negrita),
                     {.centrado = true, .transparente = true}});
        t.push_back({crea_elemento<&K::L_prioridad>, n, Apoyo, px(al.px, al.py, 17, 17, {}, {}, fuentes::Negrita),
                     {.con_borde = true, .centrado = true, .transparente = true}});
    }
    t.insert(t.end(), {
        {crea<&K::B_bomba_agua>, 0, Apoyo, px(224, 72, 33, 25, {}, Ambos_botones)},
        {crea<&K::B_Bomba_M>, 0, Apoyo, px(296, 72, 33, 25, {}, QStringLiteral("Manual/Electrica"))},
        // The water pump's needle, a line placed by its ends.
        {[](K& k, int, QWidget* a, const Diseño&) -> QWidget* { return k.L_bomba.crear(a, 273, 46, 304, 64); }, 0,
         Apoyo, {}},
        {crea<&K::List1>, 0, Apoyo,
         px(0, 0, img::AnchoPantalla, img::AltoPantalla, {}, {}, fuentes::CourierGrandeNegrita),
         {.tinta = RGB(255, 255, 0), .fondo = RGB(128, 64, 64)}},
        {crea<&K::Texto_impresora>, 0, Apoyo, px(0, 0, 422, 222, {}, {}, Pequeña675)},
        {crea<&K::I_carga>, 0, Apoyo, px(56, 176, 23, 23), {.estirada = true}},
    });
    // The tube lamps: bow 1..6, stern 1..4, each in its room's frame.
    namespace st = simulador::sala_torpedos;
    const Aspecto lampara{.forma = Figura::Circulo, .relleno = st::Color_lampara(0)};
    for (int n = 1; n <= 6; ++n) {
        const QPoint l = st::Lugar_lampara_proa(n);
        t.push_back({crea_elemento<&K::Sh_torpr>, n, Marco_proa, px(l.x(), l.y(), st::Lado_lampara, st::Lado_lampara),
                     lampara});
    }
    for (int n = 1; n <= 4; ++n) {
        const QPoint l = st::Lugar_lampara_popa(n);
        t.push_back({crea_elemento<&K::Sh_torpo>, n, Marco_popa, px(l.x(), l.y(), st::Lado_lampara, st::Lado_lampara),
                     lampara});
    }
    // clang-format on
    return t;
}

void F_K5193::crear_controles() {
    using enum Fila_diseño::Dentro;
    for (const Fila_diseño& f : diseño()) {
        QWidget* padre = nullptr;
        switch (f.dentro) {
        case Cliente: padre = cliente(); break;
        case Apoyo: padre = P_pantallas.get(); break;
        case Brujula: padre = P_brujula.get(); break;
        case Manometro: padre = P_manometro.get(); break;
        case Marco_proa: padre = Frame_pr.get(); break;
        case Marco_popa: padre = Frame_po.get(); break;
        }
        viste(f.crear(*this, f.indice, padre, f.diseño), f.diseño, f.aspecto);
    }
}

// ---- Wiring -----------------------------------------------------------------------------------------------------

// Every timer, menu and control the captain works goes straight to the engine's handler of the same name.
void F_K5193::conecta_motor() {
    simulador::Motor_K5193& m = Motor();
    Simulacion->Timer = [&m] { m.Simulacion_Timer(); };
    Intermitencia->Timer = [&m] { m.Intermitencia_Timer(); };
    VNormal->Click = [&m] { m.VNormal_Click(); };
    Vrapido->Click = [&m] { m.Vrapido_Click(); };
    VMrapido->Click = [&m] { m.VMrapido_Click(); };
    Comenzar->Click = [&m] { m.Comenzar_Click(); };
    Menu_crear->Click = [&m] { m.Menu_crear_Click(); };
    M_pausar->Click = [&m] { m.M_pausar_Click(); };

    for (int k = 0; k <= 12; ++k) C_botones[k]->Click = [&m, k] { m.C_botones_Click(k); };
    L_mensajes->MouseDown = [&m](int b, int s, double x, double y) {
        m.L_mensajes_MouseDown(static_cast<int16_t>(b), static_cast<int16_t>(s), static_cast<float>(x),
                               static_cast<float>(y));
    };
    // The scroll bars hand over the captain's moves only, not those the engine makes itself (Pon_H_timon).
    H_timon->Change = [this, &m] {
        if (!moviendo_barra_) m.H_timon_Movida(static_cast<int16_t>(H_timon->Value()));
    };
    H_timon->Scroll = [this, &m] { m.H_timon_Scroll(static_cast<int16_t>(H_timon->Value())); };
    H_burbuja->Change = [this, &m] {
        if (!moviendo_barra_) m.H_burbuja_Movida(static_cast<int16_t>(H_burbuja->Value()));
    };
    H_burbuja->Scroll = [this, &m] { m.H_burbuja_Scroll(static_cast<int16_t>(H_burbuja->Value())); };

    // The boat's controls.
    B_Bajar->Click = [&m] { m.B_Bajar_Click(); };
    B_subir->Click = [&m] { m.B_subir_Click(); };
    B_Perisco->Click = [&m] { m.B_Perisco_Click(); };
    B_retardar->MouseDown = [&m](int b, int s, double x, double y) {
        m.B_retardar_MouseDown(static_cast<int16_t>(b), static_cast<int16_t>(s), static_cast<float>(x),
                               static_cast<float>(y));
    };
    L_maquinas->Click = [&m] { m.L_maquinas_Click(); };
    B_abastece->Click = [&m] { m.B_abastece_Click(); };
    B_restos->Click = [&m] { m.B_restos_Click(); };
    B_radar->Click = [&m] { m.B_radar_Click(); };
    B_sonar->MouseDown = [&m](int b, int s, double x, double y) {
        m.B_sonar_MouseDown(static_cast<int16_t>(b), static_cast<int16_t>(s), static_cast<float>(x),
                            static_cast<float>(y));
    };
    // The fire button: a left click asks for a shot, the right button works the lock (also during a wait).
    B_disparo->Click = [&m] { m.B_disparo_Click(); };
    B_disparo->MouseDown = [&m](int b, int, double, double) { m.B_disparo_MouseDown(static_cast<int16_t>(b)); };

    // The torpedo room's, the periscope's and the damage screens' controls.
    B_Torpr->Click = [&m] { m.B_Torpr_Click(); };
    B_Torpo->Click = [&m] { m.B_Torpo_Click(); };
    B_TDest->Click = [&m] { m.B_TDest_Click(); };
    B_TCruce->Click = [&m] { m.B_TCruce_Click(); };
    B_TAcora->Click = [&m] { m.B_TAcora_Click(); };
    B_dch->MouseDown = [&m](int b, int, double, double) { m.B_dch_MouseDown(static_cast<int16_t>(b)); };
    B_izq->MouseDown = [&m](int b, int, double, double) { m.B_izq_MouseDown(static_cast<int16_t>(b)); };
    B_seguimientos->Click = [&m] { m.B_seguimientos_Click(); };
    for (int i = 1; i <= simulador::Num_baterias; ++i)
        B_bateria[i]->Click = [&m, i] { m.B_bateria_Click(static_cast<int16_t>(i)); };
    B_bomba_agua->MouseDown = [&m](int b, int s, double x, double y) {
        m.B_bomba_agua_MouseDown(static_cast<int16_t>(b), static_cast<int16_t>(s), static_cast<float>(x),
                                 static_cast<float>(y));
    };
    B_Bomba_M->Click = [&m] { m.B_Bomba_M_Click(); };
    B_prioridad->Click = [&m] { m.B_prioridad_Click(); };
    for (int n = 1; n <= simulador::Num_sistemas; ++n)
        L_prioridad[n]->Click = [&m, n] { m.L_prioridad_Click(static_cast<int16_t>(n)); };
}

// ---- The controls by name ------------------------------------------------------------------------------------------

namespace {

// A named control: its name and its widget (element `indice` of a control array from `primero` to `ultimo`),
// nullptr while the window is not loaded.
struct Control_nombrado {
    F_K5193::Nombre_control nombre;
    QWidget* (*widget)(const F_K5193& k, int indice);
    int primero = 0, ultimo = 0;
};

template <auto Miembro>
QWidget* uno(const F_K5193& k, int) {
    return (k.*Miembro).siCargada();
}

template <auto Miembro>
QWidget* elemento(const F_K5193& k, int indice) {
    return (k.*Miembro).siCargada(indice);
}

// The engine's buttons are command buttons and its labels are labels: boton() and etiqueta() count on it.
const Control_nombrado Controles_nombrados[] = {
    {simulador::Boton::B_retardar, uno<&F_K5193::B_retardar>},
    {simulador::Boton::B_disparo, uno<&F_K5193::B_disparo>},
    {simulador::Boton::B_sonar, uno<&F_K5193::B_sonar>},
    {simulador::Boton::B_radar, uno<&F_K5193::B_radar>},
    {simulador::Boton::B_Perisco, uno<&F_K5193::B_Perisco>},
    {simulador::Boton::B_restos, uno<&F_K5193::B_restos>},
    {simulador::Boton::B_abastece, uno<&F_K5193::B_abastece>},
    {simulador::Boton::B_Bajar, uno<&F_K5193::B_Bajar>},
    {simulador::Boton::B_subir, uno<&F_K5193::B_subir>},
    {simulador::Boton::B_dch, uno<&F_K5193::B_dch>},
    {simulador::Boton::B_izq, uno<&F_K5193::B_izq>},
    {simulador::Boton::B_seguimientos, uno<&F_K5193::B_seguimientos>},
    {simulador::Boton::B_bomba_agua, uno<&F_K5193::B_bomba_agua>},
    {simulador::Boton::B_Bomba_M, uno<&F_K5193::B_Bomba_M>},
    {simulador::Boton::B_prioridad, uno<&F_K5193::B_prioridad>},
    {simulador::Etiqueta::E_reloj, uno<&F_K5193::E_reloj>},
    {simulador::Etiqueta::L_retardo, uno<&F_K5193::L_retardo>},
    {simulador::Etiqueta::L_maquinas, uno<&F_K5193::L_maquinas>},
    {simulador::Etiqueta::Label_burbuja, uno<&F_K5193::Label_burbuja>},
    {simulador::Etiqueta::E_vsub, uno<&F_K5193::E_vsub>},
    {simulador::Etiqueta::E_cx, uno<&F_K5193::E_cx>},
    {simulador::Etiqueta::E_cy, uno<&F_K5193::E_cy>},
    {simulador::Etiqueta::E_rsub, uno<&F_K5193::E_rsub>},
    {simulador::Etiqueta::E_prsub, uno<&F_K5193::E_prsub>},
    {simulador::Etiqueta::L_torpr, uno<&F_K5193::L_torpr>},
    {simulador::Etiqueta::L_torpo, uno<&F_K5193::L_torpo>},
    {ap::B_TDest, uno<&F_K5193::B_TDest>},
    {ap::B_TCruce, uno<&F_K5193::B_TCruce>},
    {ap::B_TAcora, uno<&F_K5193::B_TAcora>},
    {ap::B_Torpr, uno<&F_K5193::B_Torpr>},
    {ap::B_Torpo, uno<&F_K5193::B_Torpo>},
    {ap::B_seguimientos, uno<&F_K5193::B_seguimientos>},
    {ap::B_izq, uno<&F_K5193::B_izq>},
    {ap::B_dch, uno<&F_K5193::B_dch>},
    {ap::B_sonar, uno<&F_K5193::B_sonar>},
    {ap::B_bateria, elemento<&F_K5193::B_bateria>, 1, 9},
    {ap::P_amperimetro, uno<&F_K5193::P_amperimetro>},
    {ap::B_prioridad, uno<&F_K5193::B_prioridad>},
    {ap::L_prioridad, elemento<&F_K5193::L_prioridad>, 1, 12},
    {ap::L_alarma, elemento<&F_K5193::L_alarma>, 1, 12},
    {ap::B_bomba_agua, uno<&F_K5193::B_bomba_agua>},
    {ap::B_Bomba_M, uno<&F_K5193::B_Bomba_M>},
    {ap::L_bomba, uno<&F_K5193::L_bomba>},
    {ap::List1, uno<&F_K5193::List1>},
    {ap::Texto_impresora, uno<&F_K5193::Texto_impresora>},
};

const Control_nombrado* nombrado(const F_K5193::Nombre_control& n) {
    for (const Control_nombrado& c : Controles_nombrados)
        if (c.nombre == n) return &c;
    return nullptr;
}

}  // namespace

std::vector<QWidget*> F_K5193::controles(Nombre_control n) const {
    std::vector<QWidget*> r;
    if (const Control_nombrado* c = nombrado(n))
        for (int i = c->primero; i <= c->ultimo; ++i)
            if (QWidget* w = c->widget(*this, i)) r.push_back(w);
    return r;
}

QWidget* F_K5193::control(Nombre_control n) const {
    const Control_nombrado* c = nombrado(n);
    return c ? c->widget(*this, c->primero) : nullptr;
}

Etiqueta* F_K5193::etiqueta(simulador::Etiqueta e) const { return static_cast<Etiqueta*>(control(e)); }

BotonComando* F_K5193::boton(simulador::Boton b) const { return static_cast<BotonComando*>(control(b)); }
