/*
 * Implements the simulator's main window as a thin view over the engine. The constructor builds
 * the engine, handing it the window itself, a random generator, a clock and pointers to the
 * program's shared values. construir then lays out the menus, the timers and every control from a
 * single design table. Each timer, menu and control event is passed to the engine's handler of the
 * same name. The engine in turn calls the display methods here, which find controls by name, set
 * captions, colours, faces and visibility, and draw on the support surface and the instrument
 * dials. Most of these methods do nothing while the window is not loaded, and several remember the
 * last face, colour or needle value so that an unchanged call repaints nothing.
 */
#include "simulator/displays/f_k5193.h"

#include "app/module1.h"
#include "platform/aleatorio.h"
#include "platform/dialogos.h"
#include "platform/controles_fuente_pequena.h"
#include "platform/diseno.h"
#include "platform/espera.h"
#include "platform/fuentes.h"
#include "platform/reloj.h"
#include "resources/simulador_barco.h"
#include "resources/simulador_botones.h"
#include "resources/simulador_danos.h"
#include "resources/simulador_imagenes.h"
#include "resources/simulador_suministros.h"
#include "resources/simulador_sensores.h"
#include "resources/simulador_torpedos.h"
#include "simulator/displays/mapa_tactico.h"
#include "simulator/displays/hechos_ventana.h"
#include "simulator/displays/imagenes_danos.h"
#include "simulator/displays/instrumentos.h"
#include "simulator/displays/pantalla_apoyo.h"
#include "simulator/displays/sala_torpedos.h"
#include "simulator/engine/motor.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QMainWindow>
#include <tuple>
#include <utility>

using namespace plataforma;
namespace img = recursos::simulador;
namespace ap = simulador::pantallas;

namespace {

// The design makes the window 443 x 496 pixels with its border, title and menu bar: the client area under the
// menu bar holds the panel, whose lowest controls end at y 438, with no empty band below them.
constexpr int Ancho_cliente = 443;
constexpr int Alto_cliente = 438;

const Fuente Negrita10{QStringLiteral("Courier"), 9.75, true};
// The family "Small Fonts" is what viste checks to hand a control over to the bitmap font.
const Fuente Pequeña675{QStringLiteral("Small Fonts"), 6.75, true};
const Fuente Pequeña6{QStringLiteral("Small Fonts"), 6, false};

// Every stored picture has its case, so that the compiler names any picture a new value leaves out.
const QImage& imagen_de(simulador::Imagen i) {
    // This empty image is returned when the value matches no case. It is static, so the returned
    // reference stays valid after the function returns.
    static const QImage ninguna;
    switch (i) {
    case simulador::Imagen::Imagen_Hori: return img::Imagen_Hori();
    case simulador::Imagen::Imagen_Peris: return img::Imagen_Peris();
    case simulador::Imagen::Imagen_Calcula: return img::Imagen_Calcula();
    case simulador::Imagen::Imagen_Acierto: return img::Imagen_Acierto();
    case simulador::Imagen::Imagen_Emerge: return img::Imagen_Emerge();
    case simulador::Imagen::Imagen_Tiger1: return img::Imagen_Tiger1();
    case simulador::Imagen::Imagen_Sumerge: return img::Imagen_Sumerge();
    case simulador::Imagen::Imagen_Cambia: return img::Imagen_Cambia();
    case simulador::Imagen::Imagen_Socorro: return img::Imagen_Socorro();
    case simulador::Imagen::Imagen_Abastece: return img::Imagen_Abastece();
    case simulador::Imagen::Imagen_Torp: return img::Imagen_Torp();
    case simulador::Imagen::Imagen_Lcargas: return img::Imagen_Lcargas();
    case simulador::Imagen::Imagen_Lcargas2: return img::Imagen_Lcargas2();
    }
    // This is reached only by a value outside the enumeration, for example one cast from a number.
    return ninguna;
}

const QImage& imagen_de(simulador::Imagen_boton i) {
    static const QImage ninguna;
    switch (i) {
    case simulador::Imagen_boton::M_retardo: return img::M_retardo();
    case simulador::Imagen_boton::M_retardo2: return img::M_retardo2();
    case simulador::Imagen_boton::M_disparo: return img::M_disparo();
    case simulador::Imagen_boton::M_disparo2: return img::M_disparo2();
    case simulador::Imagen_boton::M_sonar: return img::M_sonar();
    case simulador::Imagen_boton::M_sonar2: return img::M_sonar2();
    case simulador::Imagen_boton::M_radar: return img::M_radar();
    case simulador::Imagen_boton::M_serviola: return img::M_serviola();
    case simulador::Imagen_boton::M_hidrofon: return img::M_hidrofon();
    }
    return ninguna;
}

const QImage& fondo_de(ap::Fondo_pantalla f) {
    static const QImage ninguno;
    if (f == ap::Fondo_pantalla::M_aguas) return simulador::imagenes_danos::M_aguas();
    // Any background other than these two gives the empty image.
    return f == ap::Fondo_pantalla::M_submarino ? img::M_submarino() : ninguno;
}

}  // namespace

F_K5193::F_K5193()
    : Ventana(QStringLiteral("F_K5193")),
      lienzo_pantallas_(std::make_shared<Lienzo>(ap::Ancho, ap::Alto)),
      lienzo_mensajero_(std::make_shared<Lienzo>(110, 129)),
      // The engine reads the time of day and the date from whichever clock is installed now (tests install their
      // own after the window object exists).
      reloj_(std::make_unique<RelojActual>()) {
    // The engine is made in the body, after the clock member it takes by reference already exists.
    // Module1's fields are passed by address, so the engine reads and writes the program's values
    // in place.
    motor_ = std::make_unique<simulador::Motor_K5193>(
        *this, generador(), *reloj_, simulador::Valores_programa{&Module1().Modo_codigos, &Module1().Tipo_codigos,
                                                                 &Module1().Cuños_poseidos, &Module1().Cromos_poseidos,
                                                                 &Module1().Mision_submarino});
}

// The destructor is defaulted in this file, where motor.h makes the engine's type complete for the
// unique_ptr to destroy.
F_K5193::~F_K5193() = default;

const simulador::Modulo_K5193& F_K5193::Modulo() const { return motor_->Modulo(); }
const simulador::Ventana_K5193& F_K5193::Estado() const { return motor_->Estado(); }

// ---- Design ----------------------------------------------------------------------------------------------------

void F_K5193::construir() {
    // New controls show no face of the step's yet, and the ammeter's surface is blank.
    cara_boton_.fill(-1);
    cara_blanco_.fill(-1);
    // Until a colour has been given, each battery holds Sin_cambio, so Color_bateria applies the
    // first real colour it receives.
    color_bateria_.fill(simulador::Sin_cambio);
    // Cleared so that the first Agujas_amperimetro call paints the dial, even if its values equal
    // the array's current contents.
    amperimetro_pintado_ = false;
    fijarTitulo(QStringLiteral("K5193"));
    fijarTamañoCliente(Ancho_cliente, Alto_cliente);
    construir_menus();
    // The controls must exist before estado_inicial dresses them and before conecta_motor assigns
    // their handlers, and the menus must exist before conecta_motor as well.
    Simulacion.crear(cliente(), 200, true);
    Intermitencia.crear(cliente(), 600, true);
    crear_controles();
    estado_inicial();
    conecta_motor();
}

void F_K5193::construir_menus() {
    Opciones.crear(this, QStringLiteral("Opciones"));
    Velo_simu.crear(Opciones.get(), QStringLiteral("Velocidad Simulación"));
    VNormal.crear(Velo_simu.get(), QStringLiteral("Normal"));
    // Normal speed starts checked; from then on Marca_velocidad keeps the three items in step.
    VNormal->fijarChecked(true);
    Vrapido.crear(Velo_simu.get(), QStringLiteral("Rápido"));
    VMrapido.crear(Velo_simu.get(), QStringLiteral("Muy Rápido"));
    Comenzar.crear(Opciones.get(), QStringLiteral("Comenzar"));
    Menu_crear.crear(this, QStringLiteral("Misión Tarvelin"));
    M_pausar.crear(this, QStringLiteral("Pausa"));
}

// ---- The design table ---------------------------------------------------------------------------------------

namespace {

// What the design gives a control besides its row's place, caption, tooltip and font. A row whose font is Small
// Fonts is drawn with our bitmap font (labels and lists).
struct Aspecto {
    bool con_borde = false;                     // labels: a line around
    bool centrado = false;                      // labels: the caption centred
    bool transparente = false;                  // labels: no background of their own
    std::optional<Color> tinta = {}, fondo = {};   // text and background
    Figura::Forma forma = Figura::Rectangulo;
    std::optional<Color> relleno = {};          // shapes: a solid fill of this colour
    std::optional<Color> color_borde = {};      // shapes: their outline
    QImage imagen = {};                         // a button's fixed face
    bool estirada = false;                      // picture boxes: the picture fills the box
    std::optional<std::pair<int, int>> rango = {};   // scroll bars: Min and Max
    QString ayuda_sin_nombre = {};              // a tooltip that does not name the button for a screen reader
    bool oculto = false;
};

}  // namespace

// One control of the window's design: how it is made, its container, its design row and the rest of its look.
struct F_K5193::Fila_diseño {
    // Names the container a row is placed in; crear_controles maps each value to an already-made
    // widget.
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
    // For a single control; the array index is ignored.
    return crearConDiseño(k.*Miembro, padre, d);
}

template <auto Miembro>
QWidget* crea_elemento(F_K5193& k, int indice, QWidget* padre, const Diseño& d) {
    // For one element of a control array, made under the row's index.
    return crearConDiseño(k.*Miembro, indice, padre, d);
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
        // A rectangle is the shape's default, so only other shapes are set.
        if (a.forma != Figura::Rectangulo) f->fijarForma(a.forma);
        if (a.relleno) {
            f->fijarRelleno(true);
            f->fijarColorRelleno(*a.relleno);
        }
        if (a.color_borde) f->fijarColorBorde(*a.color_borde);
    }
    if (auto* c = dynamic_cast<CajaImagen*>(w); c && a.estirada) c->setStretch(true);
    if (!a.imagen.isNull()) {
        if (auto* b = dynamic_cast<BotonComando*>(w)) b->fijarImagen(a.imagen);
    }
    if (auto* b = dynamic_cast<BarraDesplazamiento*>(w); b && a.rango) {
        b->fijarMin(a.rango->first);
        b->fijarMax(a.rango->second);
    }
    if (!a.ayuda_sin_nombre.isNull()) w->setToolTip(a.ayuda_sin_nombre);
    // Only the font's family selects this path; its size and boldness are handed to the bitmap
    // drawer.
    if (d.fuente && esFuentePequeña(d.fuente->familia)) {
        if (auto* l = dynamic_cast<Etiqueta*>(w)) new EtiquetaFuentePequeña(l, d.fuente->puntos, d.fuente->negrita);
        if (auto* l = dynamic_cast<ListaSimple*>(w))
            l->setItemDelegate(new DelegadoFuentePequeña(d.fuente->puntos, d.fuente->negrita, l));
    }
    // Hiding comes after all the dressing, so a hidden control is complete when a screen later
    // shows it.
    if (a.oculto) w->setVisible(false);
}

}  // namespace

// In the order the controls are made: a later control lies over an earlier one of its container (labels and
// shapes apart, which lie under the rest), and the focus goes through them in this order.
std::vector<F_K5193::Fila_diseño> F_K5193::diseño() {
    using enum Fila_diseño::Dentro;
    using K = F_K5193;
    // Looks several controls share: a bordered label with its caption centred, and the compass's and the depth
    // gauge's readouts, in green.
    const Aspecto Recuadro{.con_borde = true, .centrado = true};
    const Aspecto Lectura{.con_borde = true, .centrado = true, .fondo = RGB(0, 255, 0)};
    const QString Ambos_botones = QStringLiteral("Usa el botón Dch o Izq del ratón");
    std::vector<Fila_diseño> t;
    // The main panel: the screen buttons over the support area, the crew's messages, the instruments and the
    // boat's controls.
    for (int k = 0; k <= 12; ++k)
        t.push_back({crea_elemento<&K::C_botones>, k, Cliente, px(32 * k, 0, 33, 33, {}, ap::Ayuda_boton(k)),
                     {.imagen = img::icono_pantalla(k)}});
    // The support area and the speaker's call-out show the window's own surfaces.
    t.push_back({[](K& k, int, QWidget* c, const Diseño& d) -> QWidget* {
                     // The picture box is built around the window's own surface, which it shares,
                     // so whatever is drawn through Lienzo_pantallas shows in this box.
                     CuadroImagen* p = k.P_pantallas.crear(k.lienzo_pantallas_, c);
                     aplicarDiseño(p, d);
                     return p;
                 },
                 0, Cliente, px(3, 37, 423, 224, {}, {}, fuentes::Normal)});
    t.insert(t.end(), {
        {crea<&K::L_mensajes>, 0, Cliente, px(3, 267, 423, 19, {}, {}, Negrita10), {.con_borde = true, .centrado = true}},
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
    t.push_back({[](K& k, int, QWidget* c, const Diseño& d) -> QWidget* {
                     CuadroImagen* p = k.P_mensajero.crear(k.lienzo_mensajero_, c);
                     aplicarDiseño(p, d);
                     return p;
                 },
                 0, Cliente, px(320, 288, 110, 129), {.oculto = true}});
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
        {crea<&K::B_TDest>, 0, Apoyo, px(176, 24, 65, 26, {}, QStringLiteral("Destructor"))},
        {crea<&K::B_TCruce>, 0, Apoyo, px(176, 72, 65, 26, {}, QStringLiteral("Crucero"))},
        {crea<&K::B_TAcora>, 0, Apoyo, px(176, 120, 65, 26, {}, QStringLiteral("Acorazado"))},
        {crea<&K::B_Torpr>, 0, Apoyo, px(312, 144, 81, 26, QStringLiteral("DISPARO PREFERENTE"), {}, fuentes::Negrita)},
        {crea<&K::B_Torpo>, 0, Apoyo, px(24, 144, 81, 26, QStringLiteral("DISPARO PREFERENTE"), {}, fuentes::Negrita)},
        {crea<&K::B_seguimientos>, 0, Apoyo, px(360, 195, 25, 25),
         {.imagen = img::Cara_seguimientos(), .ayuda_sin_nombre = QStringLiteral("Vista al rumbo")}},
        {crea<&K::B_izq>, 0, Apoyo, px(180, 195, 25, 25), {.imagen = img::Cara_izq(), .ayuda_sin_nombre = Ambos_botones}},
        {crea<&K::B_dch>, 0, Apoyo, px(216, 195, 25, 25), {.imagen = img::Cara_dch(), .ayuda_sin_nombre = Ambos_botones}},
        {crea<&K::B_sonar>, 0, Apoyo, px(384, 168, 25, 26)},
    });
    // Only elements 1..9 are made; index 0 of the array gets no control.
    for (int i = 1; i <= 9; ++i)
        t.push_back({crea_elemento<&K::B_bateria>, i, Apoyo, px(32 + 40 * (i - 1), 24, 33, 33)});
    t.push_back({crea<&K::P_amperimetro>, 0, Apoyo, px(304, 136, 81, 65)});
    t.push_back({crea<&K::B_prioridad>, 0, Apoyo, px(8, 8, 25, 25, {}, QStringLiteral("Cambiar prioridad"))});
    // Each system's alarm label, captioned with the system's name, and its priority label.
    struct Alarma {
        // x, y and ancho place the alarm label; px and py place the system's 17 x 17 priority
        // label.
        int x, y, ancho, px, py;
    };
    // Row 0 is a blank so that the array's indices match the system numbers 1..12 used below.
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
        // The caption is read as UTF-8 from the system table.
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
        {crea<&K::List1>, 0, Apoyo, px(0, 0, 423, 224, {}, {}, Negrita10),
         {.tinta = RGB(255, 255, 0), .fondo = RGB(128, 64, 64)}},
        {crea<&K::Texto_impresora>, 0, Apoyo, px(0, 0, 422, 222, {}, {}, Pequeña675)},
        {crea<&K::I_carga>, 0, Apoyo, px(56, 176, 23, 23), {.estirada = true}},
    });
    // The tube lamps: bow 1..6, stern 1..4, each in its room's frame.
    namespace st = simulador::sala_torpedos;
    // Every lamp starts in the colour of tube state 0 until Ver_torpedos_proa or Ver_torpedos_popa
    // paints its tube's real state.
    const Aspecto lampara{.forma = Figura::Circulo, .relleno = st::Color_lampara(0)};
    for (int n = 1; n <= 6; ++n) {
        const QPoint l = st::Lugar_lampara_proa(n);
        // The lamp's place comes from the torpedo room's layout, relative to its frame.
        t.push_back({crea_elemento<&K::Sh_torpr>, n, Marco_proa, px(l.x(), l.y(), st::Lado_lampara, st::Lado_lampara),
                     lampara});
    }
    for (int n = 1; n <= 4; ++n) {
        const QPoint l = st::Lugar_lampara_popa(n);
        t.push_back({crea_elemento<&K::Sh_torpo>, n, Marco_popa, px(l.x(), l.y(), st::Lado_lampara, st::Lado_lampara),
                     lampara});
    }
    return t;
}

void F_K5193::crear_controles() {
    using enum Fila_diseño::Dentro;
    // Each row's container must come from an earlier row of the table: P_pantallas, the dials and
    // both frames are all listed before the controls placed in them.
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
        // viste works on whatever widget the row's crear returned, reading the row's font from its
        // Diseño.
        viste(f.crear(*this, f.indice, padre, f.diseño), f.diseño, f.aspecto);
    }
}

// The faces, pictures and needles the controls start with: the step changes them from then on.
void F_K5193::estado_inicial() {
    Pon_imagen(simulador::Boton::B_disparo, simulador::Imagen_boton::M_disparo);
    Pon_imagen(simulador::Boton::B_retardar, simulador::Imagen_boton::M_retardo);
    Pon_imagen(simulador::Boton::B_sonar, simulador::Imagen_boton::M_sonar);
    I_velo->setPicture(simulador::instrumentos::M_velo(0));
    // These are the dials pinta_instrumento knows: 1 is the depth gauge, 3 the compass, and 4, 5
    // and 6 the oxygen, battery and fuel indicators. They are drawn with the needle values the
    // members start with.
    for (int instrumento : {1, 3, 4, 5, 6}) pinta_instrumento(instrumento);
    // The scope's picture sits at the top left; the box's edge beyond it keeps the panel's grey.
    P_radar->lienzo().setBackColor(img::ColorFueraRadar);
    P_radar->lienzo().setPicture(img::I_radar());
    pon_cara_blanco(0, simulador::sala_torpedos::Cara_blanco::M_dest);
    pon_cara_blanco(1, simulador::sala_torpedos::Cara_blanco::M_cruce);
    pon_cara_blanco(2, simulador::sala_torpedos::Cara_blanco::M_acor);
    for (BotonComando* b : {B_TDest.get(), B_TCruce.get(), B_TAcora.get()}) b->setIconSize(QSize(60, 21));

    // The window opens on the picture screen: nothing of the support area shows.
    for (QWidget* w : P_pantallas->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->setVisible(false);
}

// Every timer, menu and control the captain works goes straight to the engine's handler of the same name.
void F_K5193::conecta_motor() {
    // The handlers capture the engine by reference; it was made in the constructor and is held by
    // motor_.
    simulador::Motor_K5193& m = Motor();
    Simulacion->Timer = [&m] { m.Simulacion_Timer(); };
    Intermitencia->Timer = [&m] { m.Intermitencia_Timer(); };
    VNormal->Click = [&m] { m.VNormal_Click(); };
    Vrapido->Click = [&m] { m.Vrapido_Click(); };
    VMrapido->Click = [&m] { m.VMrapido_Click(); };
    Comenzar->Click = [&m] { m.Comenzar_Click(); };
    Menu_crear->Click = [&m] { m.Menu_crear_Click(); };
    M_pausar->Click = [&m] { m.M_pausar_Click(); };

    // k is captured by value, so each button passes its own index.
    for (int k = 0; k <= 12; ++k) C_botones[k]->Click = [&m, k] { m.C_botones_Click(k); };
    // The mouse arguments are narrowed to the engine's 16-bit integers and floats.
    L_mensajes->MouseDown = [&m](int b, int s, double x, double y) {
        m.L_mensajes_MouseDown(static_cast<int16_t>(b), static_cast<int16_t>(s), static_cast<float>(x),
                               static_cast<float>(y));
    };
    // The scroll bars hand over the captain's moves only, not those the engine makes itself (Pon_H_timon).
    H_timon->Change = [this, &m] {
        // moviendo_barra_ is true only inside Pon_H_timon and Pon_H_burbuja, so a Change raised by
        // their fijarValue is dropped here.
        if (!moviendo_barra_) m.H_timon_Movida(static_cast<int16_t>(H_timon->Value()));
    };
    // Scroll is forwarded without that check.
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

// ---- Opening, menus and timers -------------------------------------------------------------------------------

void F_K5193::Inicializa_programa() {
    // The openers call it on a window that may not be loaded yet.
    if (!asegurarCargada()) return;
    // The program's own folder becomes the current one, as the simulator always left it.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // The folder is set first, so the engine's start-up runs with the program's folder as the
    // current one.
    Motor().Inicializa_programa();
}

void F_K5193::Enciende_temporizadores() { Motor().Enciende_temporizadores(); }
void F_K5193::Apaga_temporizadores() { Motor().Apaga_temporizadores(); }

void F_K5193::Form_QueryUnload() { Motor().Form_QueryUnload(); }
void F_K5193::Form_Unload() {
    // A shaking given up by the closing leaves no shift for the next window's content.
    origen_contenido_.reset();
    Motor().Form_Unload();
}

// ---- Support area ------------------------------------------------------------------------------------------------

void F_K5193::refrescar_pantallas() {
    // This does nothing while the support box is not loaded.
    if (CuadroImagen* p = P_pantallas.siCargada()) p->Refresh();
}

void F_K5193::Pantalla_apoyo(uint8_t n) {
    const simulador::Modulo_K5193& m = Modulo();
    Lienzo& lienzo = Lienzo_pantallas();
    // The charge picture is hidden on every change of screen, including one to a screen that is
    // not defined.
    if (CajaImagen* c = I_carga.siCargada()) c->setVisible(false);
    // An undefined screen leaves the background, the drawing and the visible controls as they
    // were; the surface is only refreshed.
    if (!ap::Pantalla_definida(n)) {
        refrescar_pantallas();
        return;
    }
    // The background is set first, so the frame drawn below lies over it.
    lienzo.setPicture(fondo_de(ap::Fondo_de(n)));
    Motor().Entra_pantalla(n);

    // Visibility is worked out after Entra_pantalla, from the module's current Vista_al_rumbo,
    // because the periscope view changes which controls a screen shows.
    const ap::Controles_visibles visibles = ap::Controles_de_pantalla(n, m.Vista_al_rumbo);
    if (estaCargada()) {
        // Each bit stands for one Control_apoyo value, and every widget listed under that name,
        // such as all nine battery buttons, follows that one bit.
        for (int c = 0; c < ap::Num_controles_apoyo; ++c)
            for (QWidget* w : controles(static_cast<ap::Control_apoyo>(c))) w->setVisible(visibles.test(c));
    }

    // The screen's frame, drawn once; its view redraws the moving parts every tick from here on.
    switch (n) {
    case 0:
        // Screen 0 draws the sea-bottom band from the bottom level at the boat's position and from
        // its depth.
        ap::Dibuja_banda_fondo(lienzo, Motor().Nivel_fondo(m.Sub_x, m.Sub_y), m.Profundidad, m.Color_fondo_marino);
        break;
    case 1:
        Ver_mapa();
        break;
    case 2:
        Dibuja_sonar();
        Ver_sonar();
        break;
    case 3:
        Dibuja_periscopio();
        Ver_periscopio();
        break;
    case 4:
        Dibuja_baterias();
        Ver_baterias();
        break;
    case 5:
        Dibuja_alarmas();
        Ver_alarmas();
        break;
    case 6:
        Dibuja_aguas();
        Ver_aguas();
        break;
    case 7:
        Ver_recorrido();
        break;
    case 8:
        Ver_profundidades();
        break;
    case 9:
        Dibuja_radio();
        break;
    // Any other defined screen gets only its background picture here.
    default:
        break;
    }
    refrescar_pantallas();
}

void F_K5193::Muestra_puente() {
    const simulador::Modulo_K5193& m = Modulo();
    Lienzo& lienzo = Lienzo_pantallas();
    ap::Dibuja_puente(lienzo, m.Color_cielo, m.Color_mar);
    lienzo.setPicture(img::Imagen_Hori());
    refrescar_pantallas();
}

void F_K5193::Muestra_periscopio_alzandose() {
    ap::Dibuja_periscopio_alzandose(Lienzo_pantallas(), Modulo().Color_cielo);
    refrescar_pantallas();
}

void F_K5193::Muestra_imagen(simulador::Imagen i) {
    Lienzo_pantallas().setPicture(imagen_de(i));
    refrescar_pantallas();
}

void F_K5193::Muestra_espera() {
    Lienzo& p = Lienzo_pantallas();
    p.setBackColor(RGB(0, 0, 255));
    p.setForeColor(RGB(255, 255, 0));
    p.setFontSize(20);
    p.setCurrentX(100);
    p.setCurrentY(100);
    // The notice is printed with the surface's current font, at (100, 100) in yellow on blue.
    p.Print(QStringLiteral("Espera un momento..."));
    // Painted now: the rest of the game start serves no events, and a deferred paint would come only after the
    // map had replaced the notice.
    if (CuadroImagen* q = P_pantallas.siCargada()) q->repaint();
}

// ---- Crew messages and logbook -----------------------------------------------------------------------------------

void F_K5193::Texto_mensajes(const QString& t) {
    if (Etiqueta* l = L_mensajes.siCargada()) l->fijarCaption(t);
}

void F_K5193::Mensajero_visible(bool v) {
    if (CuadroImagen* p = P_mensajero.siCargada()) p->setVisible(v);
}

void F_K5193::Pinta_aviso(float x, float y, float ancho, float alto) {
    // The target rectangle is always the whole 110 x 129 call-out surface, the size it was made
    // with.
    lienzo_mensajero_->PaintPicture(img::I_Sub_D(), 0, 0, 110, 129, x, y, ancho, alto, rop::SRCCOPY);
}

void F_K5193::Libro_anadido(const QString& linea) {
    if (ListaSimple* l = Texto_impresora.siCargada()) l->AddItem(linea);
}

void F_K5193::Libro_quitada_primera() {
    // The count check keeps removing the first line from an empty log from touching the list.
    if (ListaSimple* l = Texto_impresora.siCargada(); l && l->ListCount() > 0) l->RemoveItem(0);
}

void F_K5193::Libro_vaciado() {
    if (ListaSimple* l = Texto_impresora.siCargada()) l->Clear();
}

void F_K5193::Hundidos_anadido(const QString& linea) {
    if (ListaSimple* l = List1.siCargada()) l->AddItem(linea);
}

void F_K5193::Hundidos_vaciado() {
    if (ListaSimple* l = List1.siCargada()) l->Clear();
}

// ---- Main panel ----------------------------------------------------------------------------------------------------

namespace {

// A named control: its name and its widget (element `indice` of a control array from `primero` to `ultimo`),
// nullptr while the window is not loaded.
struct Control_nombrado {
    // An array control lists its element range; a single control keeps the default 0..0, which
    // gives exactly one lookup.
    F_K5193::Nombre_control nombre;
    QWidget* (*widget)(const F_K5193& k, int indice);
    int primero = 0, ultimo = 0;
};

template <auto Miembro>
QWidget* uno(const F_K5193& k, int) {
    // For a single control; the index is ignored.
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

// A linear search that returns the first entry whose name matches, or nullptr for a name the table
// lacks.
const Control_nombrado* nombrado(const F_K5193::Nombre_control& n) {
    for (const Control_nombrado& c : Controles_nombrados)
        if (c.nombre == n) return &c;
    return nullptr;
}

}  // namespace

// An unlisted name, or a window that is not loaded, gives an empty vector; elements not yet made
// are skipped.
std::vector<QWidget*> F_K5193::controles(Nombre_control n) const {
    std::vector<QWidget*> r;
    if (const Control_nombrado* c = nombrado(n))
        for (int i = c->primero; i <= c->ultimo; ++i)
            if (QWidget* w = c->widget(*this, i)) r.push_back(w);
    return r;
}

QWidget* F_K5193::control(Nombre_control n) const {
    const Control_nombrado* c = nombrado(n);
    // For an array this returns its first element only, for example battery 1.
    return c ? c->widget(*this, c->primero) : nullptr;
}

Etiqueta* F_K5193::etiqueta(simulador::Etiqueta e) const { return static_cast<Etiqueta*>(control(e)); }

BotonComando* F_K5193::boton(simulador::Boton b) const { return static_cast<BotonComando*>(control(b)); }

void F_K5193::Pon_texto(simulador::Etiqueta e, const QString& t) {
    if (Etiqueta* l = etiqueta(e)) l->fijarCaption(t);
}

void F_K5193::Pon_colores(simulador::Etiqueta e, Color tinta, Color fondo) {
    if (Etiqueta* l = etiqueta(e)) {
        // Sin_cambio in either colour leaves that colour as it is.
        if (tinta != simulador::Sin_cambio) l->fijarColorTexto(tinta);
        if (fondo != simulador::Sin_cambio) l->fijarColorFondo(fondo);
    }
}

void F_K5193::Pon_imagen(simulador::Boton b, simulador::Imagen_boton i) {
    using simulador::Boton, simulador::Imagen_boton;
    // Both caches have one slot per enumeration value up to the last one, and these checks stop
    // the build if a value is added past it without the array growing.
    static_assert(std::tuple_size_v<decltype(iconos_boton_)> == static_cast<size_t>(Imagen_boton::M_hidrofon) + 1);
    static_assert(std::tuple_size_v<decltype(cara_boton_)> == static_cast<size_t>(Boton::B_prioridad) + 1);
    // The face number picks the cached icon; the button number picks the slot that remembers which
    // face the button shows.
    const auto cara = static_cast<uint8_t>(i);
    if (BotonComando* p = boton(b))
        pon_cara(p, cara_boton_[static_cast<size_t>(b)], cara, iconos_boton_[cara], imagen_de(i));
}

void F_K5193::pon_cara(BotonComando* b, int16_t& puesta, uint8_t cara, QIcon& icono, const QImage& imagen) {
    // A step that gives the same face every tick changes nothing after the first time.
    if (puesta == cara) return;
    // Each face's icon is built from its image once and then reused. For example, switching
    // B_disparo from M_disparo to M_disparo2 and back builds M_disparo2's icon only once.
    if (icono.isNull()) {
        icono = QIcon(QPixmap::fromImage(imagen));
        // Hechos counts every pixmap and icon built and every face given.
        ++simulador::Hechos().pixmap;
        ++simulador::Hechos().icono;
    }
    b->setIcon(icono);
    // The icon is drawn at its image's own size.
    b->setIconSize(imagen.size());
    puesta = cara;
    ++simulador::Hechos().caras_dadas;
}

void F_K5193::Pon_tooltip(simulador::Boton b, const QString& t) {
    if (BotonComando* p = boton(b)) p->fijarAyuda(t);
}

void F_K5193::Habilita(simulador::Boton b, bool h) {
    if (BotonComando* p = boton(b)) p->setEnabled(h);
}

void F_K5193::Visible(simulador::Boton b, bool v) {
    if (BotonComando* p = boton(b)) p->setVisible(v);
}

void F_K5193::Habilita_pantalla(int indice, bool h) {
    if (BotonComando* p = C_botones.siCargada(indice)) p->setEnabled(h);
}

void F_K5193::Tooltip_pantalla(int indice, const QString& t) {
    if (BotonComando* p = C_botones.siCargada(indice)) p->fijarAyuda(t);
}

void F_K5193::Aviso_ataque(bool visible) {
    if (Figura* s = S_aviso.siCargada()) s->setVisible(visible);
}

void F_K5193::Color_bateria(int n, Color c) {
    BotonComando* b = B_bateria.siCargada(n);
    // An unchanged colour is not applied again, so a step that sets every battery on every tick
    // causes no restyling.
    if (!b || color_bateria_[static_cast<size_t>(n)] == c) return;
    plataforma::fijarColorFondo(b, c);
    color_bateria_[static_cast<size_t>(n)] = c;
}

void F_K5193::Tooltip_bateria(int n, const QString& t) {
    if (BotonComando* b = B_bateria.siCargada(n)) b->fijarAyuda(t);
}

void F_K5193::Texto_prioridad(int n, const QString& t) {
    if (Etiqueta* l = L_prioridad.siCargada(n)) l->fijarCaption(t);
}

void F_K5193::Color_alarma(int n, Color tinta, Color fondo) {
    if (Etiqueta* l = L_alarma.siCargada(n)) {
        if (tinta != simulador::Sin_cambio) l->fijarColorTexto(tinta);
        if (fondo != simulador::Sin_cambio) l->fijarColorFondo(fondo);
    }
}

void F_K5193::Pon_H_burbuja(int v) {
    if (BarraDesplazamiento* h = H_burbuja.siCargada()) {
        // The flag is raised around the set, so the Change handler in conecta_motor ignores this
        // move.
        moviendo_barra_ = true;
        h->fijarValue(v);
        moviendo_barra_ = false;
    }
}

void F_K5193::Pon_H_timon(int v) {
    if (BarraDesplazamiento* h = H_timon.siCargada()) {
        moviendo_barra_ = true;
        h->fijarValue(v);
        moviendo_barra_ = false;
    }
}

// ---- Window, timers and menus ----------------------------------------------------------------------------------------

void F_K5193::Simulacion_activa(bool a) {
    if (Temporizador* t = Simulacion.siCargada()) t->fijarEnabled(a);
}

void F_K5193::Intervalo_simulacion(int ms) {
    if (Temporizador* t = Simulacion.siCargada()) t->fijarInterval(ms);
}

void F_K5193::Intermitencia_activa(bool a) {
    if (Temporizador* t = Intermitencia.siCargada()) t->fijarEnabled(a);
}

void F_K5193::Texto_pausa(const QString& t) {
    if (ElementoMenu* m = M_pausar.siCargada()) m->fijarCaption(t);
}

void F_K5193::Marca_velocidad(simulador::Velocidad_menu v) {
    if (!estaCargada()) return;
    // Exactly one item ends up checked when v is one of the three speeds.
    VNormal->fijarChecked(v == simulador::Velocidad_menu::VNormal);
    Vrapido->fijarChecked(v == simulador::Velocidad_menu::Vrapido);
    VMrapido->fijarChecked(v == simulador::Velocidad_menu::VMrapido);
}

void F_K5193::Dimensiona_y_centra() {
    if (!estaCargada()) return;
    fijarTamañoCliente(Ancho_cliente, Alto_cliente);
    centrar();
}

void F_K5193::Coloca_lista_hundidos() {
    // The list is stretched over the whole support area, ap::Ancho by ap::Alto.
    if (ListaSimple* l = List1.siCargada()) l->setGeometry(0, 0, ap::Ancho, ap::Alto);
}

void F_K5193::Repinta_ventana() {
    // At once: a shake's colour and place must be on the screen before its moment's wait begins.
    if (QMainWindow* w = ventanaQtSiCargada()) w->repaint();
}

Color F_K5193::Color_ventana() const {
    // The colour is read from the central widget's palette; when the window is not loaded, the
    // view's base value is returned.
    if (QMainWindow* w = ventanaQtSiCargada(); w && w->centralWidget())
        return desdeQColor(w->centralWidget()->palette().color(QPalette::Window));
    return Vista_K5193::Color_ventana();
}

void F_K5193::Pon_color_ventana(Color c) {
    // The danger step sets the colour every tick: the window is repainted only when it changes.
    if (estaCargada() && Color_ventana() != c) fijarColorFondo(c);
}

int F_K5193::Izquierda() const {
    QMainWindow* w = ventanaQtSiCargada();
    // The engine works in units of 15 per pixel, so a frame at x 100 reads as 1500.
    return w ? w->frameGeometry().x() * 15 : 0;
}

int F_K5193::Arriba() const {
    QMainWindow* w = ventanaQtSiCargada();
    return w ? w->frameGeometry().y() * 15 : 0;
}

void F_K5193::Mueve_ventana(int izquierda, int arriba) {
    if (!estaCargada()) return;
    QMainWindow* w = ventanaQtSiCargada();
    // Only X11 lets a program move its own top-level window at will; elsewhere the window's content is shifted
    // inside it by the same amount, so that a recoil or a shaking is still seen.
    if (QGuiApplication::platformName() == QStringLiteral("xcb") || !w || !w->centralWidget()) {
        // Integer division truncates, so 1514 moves the window to pixel 100.
        mover(izquierda / 15, arriba / 15);
        return;
    }
    QWidget* contenido = w->centralWidget();
    // The shift is the requested place minus where the frame really is: with the frame at x 100, a
    // request of 1530 shifts the content 2 px.
    const QPoint desvio(izquierda / 15 - w->frameGeometry().x(), arriba / 15 - w->frameGeometry().y());
    // The first shift records the content's resting place, and every later shift is measured from
    // that place rather than added to the last one.
    if (!origen_contenido_) origen_contenido_ = contenido->pos();
    contenido->move(*origen_contenido_ + desvio);
    // A request for the frame's real place means no shift, which ends the shaking and forgets the
    // recorded origin.
    if (desvio.isNull()) origen_contenido_.reset();
}

void F_K5193::Oculta_ventana() {
    if (estaCargada()) ocultar();
}

// ---- Waits and boxes -------------------------------------------------------------------------------------------------

bool F_K5193::Espera(int ms) { return plataforma::EsperaTicks(ms, this); }

int F_K5193::MsgBox(const QString& texto, int estilo, const QString& titulo) {
    return plataforma::MsgBox(texto, estilo, titulo);
}

QString F_K5193::InputBox(const QString& prompt, const QString& titulo, const QString& defecto) {
    return plataforma::InputBox(prompt, titulo, defecto);
}

void F_K5193::Beep() { plataforma::Beep(); }

// ---- The enemy fleet's displays ------------------------------------------------------------------------------------

void F_K5193::Ver_mapa() {
    // The engine may switch to the alarm screen instead, and then the map is not drawn.
    if (Motor().Da_paso_a_alarmas(simulador::Pantalla_mapa)) return;
    simulador::mapa::Dibuja_mapa(Lienzo_pantallas(), Modulo(), Estado());
    refrescar_pantallas();
}

void F_K5193::Mueve_aviso(int izquierda) {
    if (Figura* s = S_aviso.siCargada()) s->move(izquierda, s->y());
}

void F_K5193::Ancho_barra(float ancho) {
    // The width is kept even while the bar's box is not loaded, so that Barra_visible redraws with
    // the latest value.
    ancho_barra_ = ancho;
    if (CuadroImagen* p = Pbarra.siCargada()) simulador::mapa::Dibuja_barra_sonar(p->lienzo(), barra_visible_, ancho);
}

void F_K5193::Barra_visible(bool visible) {
    if (!visible && !barra_visible_) return;   // hidden already: every step says so
    // The state is stored before drawing, so a later Ancho_barra draws the bar shown or hidden as
    // set here.
    barra_visible_ = visible;
    if (CuadroImagen* p = Pbarra.siCargada())
        simulador::mapa::Dibuja_barra_sonar(p->lienzo(), visible, ancho_barra_);
}

void F_K5193::Hundidos_quitada_ultima() {
    if (ListaSimple* l = List1.siCargada(); l && l->ListCount() > 0) l->RemoveItem(l->ListCount() - 1);
}

// ---- Torpedo rooms ---------------------------------------------------------------------------------------------------

namespace st = simulador::sala_torpedos;

void F_K5193::Ver_torpedos_proa(int n) {
    // Bow tubes are numbered 1..6 and the tube array is read from index 1; any other number is
    // ignored.
    if (n < 1 || n > 6) return;
    if (Figura* f = Sh_torpr.siCargada(n)) {
        f->fijarColorRelleno(st::Color_lampara(Estado().Tubos_proa[n].Estado_tubo));
        f->repaint();
    }
}

void F_K5193::Ver_torpedos_popa(int n) {
    if (n < 1 || n > 4) return;
    // Repainted at once as well, so that both rooms' lamps follow their tubes alike.
    if (Figura* f = Sh_torpo.siCargada(n)) {
        f->fijarColorRelleno(st::Color_lampara(Estado().Tubos_popa[n].Estado_tubo));
        f->repaint();
    }
}

void F_K5193::Ver_Ptorpedos() {
    // The room is drawn on the support surface, and the drawing returns the face each target
    // button should show.
    const st::Caras_blanco caras = st::Ver_Ptorpedos(Lienzo_pantallas(), Modulo(), Estado());
    pon_cara_blanco(0, caras.B_TDest);
    pon_cara_blanco(1, caras.B_TCruce);
    pon_cara_blanco(2, caras.B_TAcora);
    refrescar_pantallas();
}

void F_K5193::pon_cara_blanco(int boton, st::Cara_blanco c) {
    static_assert(std::tuple_size_v<decltype(iconos_blanco_)> == static_cast<size_t>(st::Cara_blanco::M_acor2) + 1);
    // Index 0 is the destroyer button, 1 the cruiser, and any other value the battleship.
    BotonComando* b = (boton == 0 ? B_TDest : boton == 1 ? B_TCruce : B_TAcora).siCargada();
    const auto cara = static_cast<uint8_t>(c);
    if (b) pon_cara(b, cara_blanco_[static_cast<size_t>(boton)], cara, iconos_blanco_[cara], st::Imagen_de(c));
}

void F_K5193::Rellena_pantallas(int x1, int y1, int x2, int y2, Color c) {
    Lienzo& p = Lienzo_pantallas();
    // The solid fill style is left set on the surface after the box.
    p.setFillStyle(rellenos::Solido);
    p.BoxF(x1, y1, x2, y2, c);
}

void F_K5193::Linea_pantallas(int x1, int y1, int x2, int y2, Color c) { Lienzo_pantallas().Line(x1, y1, x2, y2, c); }

void F_K5193::Muestra_carga(bool popa) {
    if (CajaImagen* c = I_carga.siCargada()) {
        c->setPicture(popa ? img::Imagen_torpo() : img::Imagen_torpr());
        c->setVisible(true);
        // Raised so the charge lies over the support area's other controls while it moves.
        c->raise();
    }
}

void F_K5193::Mueve_carga(int x, int y) {
    if (CajaImagen* c = I_carga.siCargada()) c->move(x, y);
    // The surface is refreshed even when the charge is not loaded.
    refrescar_pantallas();
}

void F_K5193::Oculta_carga() {
    if (CajaImagen* c = I_carga.siCargada()) c->setVisible(false);
}

// ---- The boat's controls and instruments ----------------------------------------------------------------------------

void F_K5193::pinta_instrumento(int instrumento) {
    namespace ins = simulador::instrumentos;
    // esfera_rota_ is read with the instrument's own number as the index.
    const bool rota = esfera_rota_[instrumento];
    CuadroImagen* q = nullptr;
    switch (instrumento) {
    case 1:
        if ((q = P_manometro.siCargada()))
            ins::Pinta_manometro(q->lienzo(), rota, ins::Aguja_manometro(profundidad_aguja_));
        break;
    case 3:
        if ((q = P_brujula.siCargada()))
            ins::Pinta_brujula(q->lienzo(), rota, ins::Aguja_rumbo(rumbo_aguja_), ins::Aguja_vista(vista_aguja_));
        break;
    case 4:
    case 5:
    case 6: {
        // Instrument 4 is the oxygen dial, 5 the batteries and 6 the fuel.
        Control<CuadroImagen>& c = instrumento == 4 ? P_oxigeno : instrumento == 5 ? P_baterias : P_fuel;
        if ((q = c.siCargada()))
            ins::Pinta_indicador(q->lienzo(), instrumento, rota, ins::Aguja_indicador(valor_aguja_[instrumento]));
        break;
    }
    default:
        break;
    }
    // A refresh happens only when a dial was actually drawn.
    if (q) q->Refresh();
}

void F_K5193::Ver_brujula() {
    const simulador::Modulo_K5193& m = Modulo();
    // The needles are stored so that a later repaint, such as one caused by a dial breaking in
    // Pon_esfera, draws the same heading and bearing.
    rumbo_aguja_ = m.Rumbo;
    vista_aguja_ = m.Demora_vista;
    pinta_instrumento(3);
    if (Etiqueta* e = E_rsub.siCargada()) e->fijarCaption(simulador::instrumentos::Texto_rumbo(m.Rumbo));
}

void F_K5193::Ver_manometro() {
    const simulador::Modulo_K5193& m = Modulo();
    // The depth is stored for the same reason, so that repaints of the gauge keep its needle.
    profundidad_aguja_ = m.Profundidad;
    pinta_instrumento(1);
    if (Etiqueta* e = E_prsub.siCargada()) e->fijarCaption(simulador::instrumentos::Texto_profundidad(m.Profundidad));
}

void F_K5193::Pon_velocidad(int k) {
    if (CajaImagen* c = I_velo.siCargada()) c->setPicture(simulador::instrumentos::M_velo(k));
}

void F_K5193::Pon_esfera(int instrumento, bool rota) {
    if (instrumento < 1 || instrumento > 6) return;
    esfera_rota_[instrumento] = rota;
    pinta_instrumento(instrumento);
    // A broken battery dial also draws the ammeter as broken.
    if (instrumento == 5) pinta_amperimetro();
}

void F_K5193::Pon_aguja(int instrumento, float valor) {
    // Only instruments 4..6 take a needle value from here; the compass and depth needles come from
    // the module in Ver_brujula and Ver_manometro.
    if (instrumento < 4 || instrumento > 6) return;
    valor_aguja_[instrumento] = valor;
    pinta_instrumento(instrumento);
}

void F_K5193::Agujas_amperimetro(float carga_total, float carga_disponible) {
    // Repeated values are skipped only after a paint has succeeded, so values given while the
    // ammeter is not loaded are still painted on a later call.
    if (amperimetro_pintado_ && amperimetro_[0] == carga_total && amperimetro_[1] == carga_disponible) return;
    amperimetro_ = {carga_total, carga_disponible};
    pinta_amperimetro();
}

void F_K5193::pinta_amperimetro() {
    CuadroImagen* a = P_amperimetro.siCargada();
    if (!a) return;
    namespace ins = simulador::instrumentos;
    ins::Pinta_amperimetro(a->lienzo(), esfera_rota_[5], ins::Aguja_amperimetro(amperimetro_[0]),
                           ins::Aguja_amperimetro(amperimetro_[1]));
    a->Refresh();
    // This is set only here, after the dial has been painted on a loaded box.
    amperimetro_pintado_ = true;
}
