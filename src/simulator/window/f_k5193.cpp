/*
 * Implements the simulator window's side of the engine's view: it creates the drawing surfaces and
 * the engine, builds the menus, timers and controls, and carries out each drawing or control
 * change the engine asks for. Nearly every view method fetches its control with siCargada and does
 * nothing while the window is not loaded, so the engine can run against a hidden window. Several
 * caches skip Qt calls that would change nothing: button faces, battery colours, the window colour
 * and the ammeter's needles. Instrument needles are kept in members and drawn through
 * pinta_instrumento, either at once or when the surface is first used.
 */
#include "simulator/window/f_k5193.h"

#include "app/module1.h"
#include "platform/aleatorio.h"
#include "platform/reloj.h"
#include "platform/widgets/dialogos.h"
#include "platform/widgets/espera.h"
#include "resources/simulador_barco.h"
#include "resources/simulador_botones.h"
#include "resources/simulador_danos.h"
#include "resources/simulador_imagenes.h"
#include "resources/simulador_pantalla.h"
#include "resources/simulador_sensores.h"
#include "resources/simulador_suministros.h"
#include "resources/simulador_torpedos.h"
#include "simulator/displays/hechos_ventana.h"
#include "simulator/displays/imagenes_danos.h"
#include "simulator/displays/instrumentos.h"
#include "simulator/displays/mapa_tactico.h"
#include "simulator/displays/pantalla_apoyo.h"
#include "simulator/displays/sala_torpedos.h"
#include "simulator/engine/motor.h"
#include "simulator/engine/programa.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QMainWindow>
#include <tuple>

using namespace plataforma;
namespace img = recursos::simulador;
namespace ap = simulador::pantallas;

namespace {

// The design makes the window 443 x 496 pixels with its border, title and menu bar: the client area under the
// menu bar holds the panel, whose lowest controls end at y 438, with no empty band below them.
constexpr int Ancho_cliente = 443;
constexpr int Alto_cliente = 438;

// Every stored picture has its case, so that the compiler names any picture a new value leaves out.
const QImage& imagen_de(simulador::Imagen i) {
    // Returned for a value no case names; it is static because the function hands out a reference
    // that must outlive the call.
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
    // Reached only by a value outside the enumerators, such as an integer cast to Imagen.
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

// Only two backgrounds have pictures: M_aguas comes from the damage images, M_submarino from the
// resources, and every other value gives an empty image.
const QImage& fondo_de(ap::Fondo_pantalla f) {
    static const QImage ninguno;
    if (f == ap::Fondo_pantalla::M_aguas) return simulador::imagenes_danos::M_aguas();
    return f == ap::Fondo_pantalla::M_submarino ? img::M_submarino() : ninguno;
}

}  // namespace

// The messenger surface is 110 x 129, the same size as the I_Sub_D source rectangle that
// Pinta_aviso copies from.
F_K5193::F_K5193()
    : Ventana(QStringLiteral("F_K5193")),
      lienzo_pantallas_(std::make_shared<Lienzo>(img::AnchoPantalla, img::AltoPantalla)),
      lienzo_mensajero_(std::make_shared<Lienzo>(110, 129)),
      // The engine reads the time of day and the date from whichever clock is installed now (tests install their
      // own after the window object exists).
      reloj_(std::make_unique<RelojActual>()) {
    // The engine is made in the body, after reloj_ exists, because it keeps a reference to
    // *reloj_. It is given the addresses of five Module1() values, not their current contents.
    motor_ = std::make_unique<simulador::Motor_K5193>(
        *this, generador(), *reloj_,
        simulador::Valores_programa{&Module1().Modo_codigos, &Module1().Tipo_codigos, &Module1().Cuños_poseidos,
                                    &Module1().Cromos_poseidos, &Module1().Mision_submarino});
}

// Defaulted here rather than in the header, where Motor_K5193 is only declared; unique_ptr needs
// the complete type to delete it.
F_K5193::~F_K5193() = default;

// Both references come from motor_, which lives as long as the window, so they stay valid for the
// window's whole life.
const simulador::Modulo_K5193& F_K5193::Modulo() const { return motor_->Modulo(); }
const simulador::Ventana_K5193& F_K5193::Estado() const { return motor_->Estado(); }

// ---- Design ----------------------------------------------------------------------------------------------------

void F_K5193::construir() {
    // New controls show no face of the step's yet, and the ammeter's surface is blank.
    cara_boton_.fill(-1);
    cara_blanco_.fill(-1);
    color_bateria_.fill(simulador::Sin_cambio);
    amperimetro_pintado_ = false;
    fijarTitulo(QStringLiteral("K5193"));
    fijarTamañoCliente(Ancho_cliente, Alto_cliente);
    construir_menus();
    // The step timer gets 200 ms and the blink timer 600 ms; both are created enabled.
    Simulacion.crear(cliente(), 200, true);
    Intermitencia.crear(cliente(), 600, true);
    // estado_inicial dresses the controls that crear_controles has just made. conecta_motor runs
    // last, so the engine's handlers are wired only after the starting faces are in place.
    crear_controles();
    estado_inicial();
    conecta_motor();
}

// The faces, pictures and needles the controls start with: the step changes them from then on.
void F_K5193::estado_inicial() {
    // Goes through Pon_imagen rather than setIcon so cara_boton_, which was just filled with -1,
    // records the face. A later call with the same face then does nothing.
    Pon_imagen(simulador::Boton::B_disparo, simulador::Imagen_boton::M_disparo);
    Pon_imagen(simulador::Boton::B_retardar, simulador::Imagen_boton::M_retardo);
    Pon_imagen(simulador::Boton::B_sonar, simulador::Imagen_boton::M_sonar);
    // The speed indicator starts on picture 0.
    I_velo->setPicture(simulador::instrumentos::M_velo(0));
    // The dials and the scope are drawn when they are first shown or read: a hidden window at start-up draws
    // no picture.
    for (int instrumento : {1, 3, 4, 5, 6}) pinta_instrumento(instrumento, Pintado::AlUsarse);
    // The scope's picture sits at the top left; the box's edge beyond it keeps the panel's grey.
    P_radar->lienzo().setBackColor(img::ColorFueraRadar);
    // The scope's picture is handed over as a function rather than as an image.
    P_radar->lienzo().setPicture([] { return img::I_radar(); });
    // Goes through pon_cara_blanco so cara_blanco_ records these faces; Ver_Ptorpedos later
    // changes only the ones that differ.
    pon_cara_blanco(0, simulador::sala_torpedos::Cara_blanco::M_dest);
    pon_cara_blanco(1, simulador::sala_torpedos::Cara_blanco::M_cruce);
    pon_cara_blanco(2, simulador::sala_torpedos::Cara_blanco::M_acor);

    // The window opens on the picture screen: nothing of the support area shows.
    for (QWidget* w : P_pantallas->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->setVisible(false);
}

// ---- Opening, menus and timers -------------------------------------------------------------------------------

void F_K5193::Inicializa_programa() {
    // The openers call it on a window that may not be loaded yet.
    if (!asegurarCargada()) return;
    // The program's own folder becomes the current one, as the simulator always left it.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // Runs after the folder change, so anything the engine opens by a relative path resolves
    // against the program's folder.
    Motor().Inicializa_programa();
}

void F_K5193::Enciende_temporizadores() { Motor().Enciende_temporizadores(); }
void F_K5193::Apaga_temporizadores() { Motor().Apaga_temporizadores(); }

void F_K5193::Form_QueryUnload() { Motor().Form_QueryUnload(); }
void F_K5193::Form_Unload() {
    // A shaking given up by the closing leaves no shift for the next window's content.
    origen_contenido_.reset();
    // The shift is forgotten before the engine unloads.
    Motor().Form_Unload();
}

// ---- Support area ------------------------------------------------------------------------------------------------

void F_K5193::refrescar_pantallas() {
    // Does nothing while the screen control is not loaded.
    if (CuadroImagen* p = P_pantallas.siCargada()) p->Refresh();
}

// Each switch hides the torpedo load picture, sets the screen's background, tells the engine,
// shows only the support controls that belong to this screen, then draws the frame. For example, n
// 2 draws the sonar frame and then the sonar view. An undefined number only refreshes the current
// screen.
void F_K5193::Pantalla_apoyo(uint8_t n) {
    const simulador::Modulo_K5193& m = Modulo();
    Lienzo& lienzo = Lienzo_pantallas();
    // A load picture shown by Muestra_carga never stays on top of the next screen.
    if (CajaImagen* c = I_carga.siCargada()) c->setVisible(false);
    if (!ap::Pantalla_definida(n)) {
        refrescar_pantallas();
        return;
    }
    lienzo.setPicture(fondo_de(ap::Fondo_de(n)));
    // The engine is told about the new screen after the background is set and before the controls
    // and drawings change.
    Motor().Entra_pantalla(n);

    // Which controls show depends on the screen and on Vista_al_rumbo; bit c of the set matches
    // Control_apoyo c.
    const ap::Controles_visibles visibles = ap::Controles_de_pantalla(n, m.Vista_al_rumbo);
    if (estaCargada()) {
        for (int c = 0; c < ap::Num_controles_apoyo; ++c)
            for (QWidget* w : controles(static_cast<ap::Control_apoyo>(c))) w->setVisible(visibles.test(c));
    }

    // The screen's frame, drawn once; its view redraws the moving parts every tick from here on.
    switch (n) {
    case 0:
        // Screen 0 draws only a band, using the seabed level at the submarine's x and y, the depth
        // and the seabed colour.
        ap::Dibuja_banda_fondo(lienzo, Motor().Nivel_fondo(m.Sub_x, m.Sub_y), m.Profundidad, m.Color_fondo_marino);
        break;
    case 1: Ver_mapa(); break;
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
    // Screens 7 and 8 draw only their view and screen 9 only its frame. Any number the switch does
    // not name gets its background and controls and nothing more.
    case 7: Ver_recorrido(); break;
    case 8: Ver_profundidades(); break;
    case 9: Dibuja_radio(); break;
    default: break;
    }
    refrescar_pantallas();
}

void F_K5193::Muestra_puente() {
    const simulador::Modulo_K5193& m = Modulo();
    Lienzo& lienzo = Lienzo_pantallas();
    // The sky and sea are drawn first, and then the horizon picture is set on the same surface.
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
    // Yellow 20-point text on blue, printed at 100, 100 on the support surface.
    p.setBackColor(RGB(0, 0, 255));
    p.setForeColor(RGB(255, 255, 0));
    p.setFontSize(20);
    p.setCurrentX(100);
    p.setCurrentY(100);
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
    // Copies the whole 110 x 129 I_Sub_D picture to x, y, scaled to ancho by alto.
    lienzo_mensajero_->PaintPicture(img::I_Sub_D(), 0, 0, 110, 129, x, y, ancho, alto, rop::SRCCOPY);
}

void F_K5193::Libro_anadido(const QString& linea) {
    if (ListaSimple* l = Texto_impresora.siCargada()) l->AddItem(linea);
}

void F_K5193::Libro_quitada_primera() {
    // Does nothing on an empty logbook, so there is never a RemoveItem(0) on an empty list.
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

void F_K5193::Pon_texto(simulador::Etiqueta e, const QString& t) {
    if (Etiqueta* l = etiqueta(e)) l->fijarCaption(t);
}

void F_K5193::Pon_colores(simulador::Etiqueta e, Color tinta, Color fondo) {
    if (Etiqueta* l = etiqueta(e)) {
        // Sin_cambio leaves that colour as it is, so one call can change only the ink or only the
        // background.
        if (tinta != simulador::Sin_cambio) l->fijarColorTexto(tinta);
        if (fondo != simulador::Sin_cambio) l->fijarColorFondo(fondo);
    }
}

void F_K5193::Pon_imagen(simulador::Boton b, simulador::Imagen_boton i) {
    using simulador::Boton, simulador::Imagen_boton;
    // Each array has one slot per enumerator up to the last one. An enumerator added after
    // M_hidrofon or B_prioridad makes the build fail until the array grows.
    static_assert(std::tuple_size_v<decltype(iconos_boton_)> == static_cast<size_t>(Imagen_boton::M_hidrofon) + 1);
    static_assert(std::tuple_size_v<decltype(cara_boton_)> == static_cast<size_t>(Boton::B_prioridad) + 1);
    // The face's number is also the index of its cached icon in iconos_boton_.
    const auto cara = static_cast<uint8_t>(i);
    if (BotonComando* p = boton(b))
        pon_cara(p, cara_boton_[static_cast<size_t>(b)], cara, iconos_boton_[cara], imagen_de(i));
}

// A face already shown is skipped, so a button's puesta never equals a uint8_t face until one is
// set. Each picture becomes an icon only the first time it is needed. For example, a button
// blinking between M_disparo and M_disparo2 converts each picture once, and every later tick only
// swaps icons. The Hechos counters record these conversions and the faces actually given.
void F_K5193::pon_cara(BotonComando* b, int16_t& puesta, uint8_t cara, QIcon& icono, const QImage& imagen) {
    if (puesta == cara) return;
    if (icono.isNull()) {
        icono = QIcon(QPixmap::fromImage(imagen));
        ++simulador::Hechos().pixmap;
        ++simulador::Hechos().icono;
    }
    b->setIcon(icono);
    // The icon is shown at its picture's own size.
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
    // Index 0..12 selects the buttons for screens 1..13.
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
    // The colour is applied only when it differs from the last one given. construir fills the
    // cache with Sin_cambio, so the first real colour after loading is always applied.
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
        // The flag is on only for this one call, so a move the player makes still reaches the
        // engine.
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

// ---- Window, timers and menus ---------------------------------------------------------------------------------------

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
    // Exactly one of the three speed entries ends up checked.
    VNormal->fijarChecked(v == simulador::Velocidad_menu::VNormal);
    Vrapido->fijarChecked(v == simulador::Velocidad_menu::Vrapido);
    VMrapido->fijarChecked(v == simulador::Velocidad_menu::VMrapido);
}

void F_K5193::Dimensiona_y_centra() {
    if (!estaCargada()) return;
    // Uses the same client size as construir, then centres the window.
    fijarTamañoCliente(Ancho_cliente, Alto_cliente);
    centrar();
}

void F_K5193::Coloca_lista_hundidos() {
    // The sunk-ships list covers the whole support screen.
    if (ListaSimple* l = List1.siCargada()) l->setGeometry(0, 0, img::AnchoPantalla, img::AltoPantalla);
}

void F_K5193::Repinta_ventana() {
    // At once: a shake's colour and place must be on the screen before its moment's wait begins.
    if (QMainWindow* w = ventanaQtSiCargada()) w->repaint();
}

Color F_K5193::Color_ventana() const {
    // The colour is read from the central widget's palette. Without a loaded window or a central
    // widget, the design colour is returned.
    if (QMainWindow* w = ventanaQtSiCargada(); w && w->centralWidget())
        return desdeQColor(w->centralWidget()->palette().color(QPalette::Window));
    return simulador::Color_ventana_diseño;
}

void F_K5193::Pon_color_ventana(Color c) {
    // The danger step sets the colour every tick: the window is repainted only when it changes.
    if (estaCargada() && Color_ventana() != c) fijarColorFondo(c);
}

int F_K5193::Izquierda() const {
    QMainWindow* w = ventanaQtSiCargada();
    // Positions are given to the engine at 15 units per pixel: a frame at x 100 reads as 1500, and
    // Mueve_ventana divides by 15 again. An unloaded window reads as 0.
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
        mover(izquierda / 15, arriba / 15);
        return;
    }
    QWidget* contenido = w->centralWidget();
    // The offset is the requested position minus the frame's real one. For example, with the frame
    // at x 100 a request of 1530 gives 2, and the content moves 2 pixels right of its origin.
    const QPoint desvio(izquierda / 15 - w->frameGeometry().x(), arriba / 15 - w->frameGeometry().y());
    // The content's resting place is taken only at the start of a shift, so a series of moves is
    // always measured from the same point.
    if (!origen_contenido_) origen_contenido_ = contenido->pos();
    contenido->move(*origen_contenido_ + desvio);
    // A request back at the frame's own place, such as 1500 in the example above, returns the
    // content and forgets the origin; the next shake then reads it afresh.
    if (desvio.isNull()) origen_contenido_.reset();
}

void F_K5193::Oculta_ventana() {
    if (estaCargada()) ocultar();
}

// ---- Waits and boxes ------------------------------------------------------------------------------------------------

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
    // If the engine's Da_paso_a_alarmas returns true for the map screen, the map is neither drawn
    // nor refreshed.
    if (Motor().Da_paso_a_alarmas(simulador::Pantalla_mapa)) return;
    simulador::mapa::Dibuja_mapa(Lienzo_pantallas(), Modulo(), Estado());
    refrescar_pantallas();
}

void F_K5193::Mueve_aviso(int izquierda) {
    // Only the lamp's x changes; its y stays as it is.
    if (Figura* s = S_aviso.siCargada()) s->move(izquierda, s->y());
}

void F_K5193::Ancho_barra(float ancho) {
    // The width is kept even while the bar is not loaded, so that Barra_visible can redraw the bar
    // at the right width.
    ancho_barra_ = ancho;
    if (CuadroImagen* p = Pbarra.siCargada()) simulador::mapa::Dibuja_barra_sonar(p->lienzo(), barra_visible_, ancho);
}

void F_K5193::Barra_visible(bool visible) {
    if (!visible && !barra_visible_) return;  // hidden already: every step says so
    // Visibility is stored before drawing, so Ancho_barra draws with it too.
    barra_visible_ = visible;
    if (CuadroImagen* p = Pbarra.siCargada()) simulador::mapa::Dibuja_barra_sonar(p->lienzo(), visible, ancho_barra_);
}

void F_K5193::Hundidos_quitada_ultima() {
    // Removes the newest line, the mirror of Hundidos_anadido; an empty list is left alone.
    if (ListaSimple* l = List1.siCargada(); l && l->ListCount() > 0) l->RemoveItem(l->ListCount() - 1);
}

// ---- Torpedo rooms --------------------------------------------------------------------------------------------------

namespace st = simulador::sala_torpedos;

void F_K5193::Ver_torpedos_proa(int n) {
    // Lamps and tubes are numbered 1..6 and are indexed by n directly.
    if (n < 1 || n > 6) return;
    if (Figura* f = Sh_torpr.siCargada(n)) {
        // The lamp takes its colour from its tube's state and is repainted at once, without
        // waiting for the next event pass.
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
    // Draws screen 12 and returns the face each of the three target buttons should show;
    // pon_cara_blanco changes only the ones that differ.
    const st::Caras_blanco caras = st::Ver_Ptorpedos(Lienzo_pantallas(), Modulo(), Estado());
    pon_cara_blanco(0, caras.B_TDest);
    pon_cara_blanco(1, caras.B_TCruce);
    pon_cara_blanco(2, caras.B_TAcora);
    refrescar_pantallas();
}

void F_K5193::pon_cara_blanco(int boton, st::Cara_blanco c) {
    static_assert(std::tuple_size_v<decltype(iconos_blanco_)> == static_cast<size_t>(st::Cara_blanco::M_acor2) + 1);
    // 0 selects B_TDest, 1 selects B_TCruce, and any other value selects B_TAcora.
    BotonComando* b = (boton == 0 ? B_TDest : boton == 1 ? B_TCruce : B_TAcora).siCargada();
    const auto cara = static_cast<uint8_t>(c);
    if (b) pon_cara(b, cara_blanco_[static_cast<size_t>(boton)], cara, iconos_blanco_[cara], st::Imagen_de(c));
}

void F_K5193::Rellena_pantallas(int x1, int y1, int x2, int y2, Color c) {
    Lienzo& p = Lienzo_pantallas();
    // The style is set to solid first, so BoxF draws a filled box.
    p.setFillStyle(rellenos::Solido);
    p.BoxF(x1, y1, x2, y2, c);
}

void F_K5193::Linea_pantallas(int x1, int y1, int x2, int y2, Color c) { Lienzo_pantallas().Line(x1, y1, x2, y2, c); }

void F_K5193::Muestra_carga(bool popa) {
    if (CajaImagen* c = I_carga.siCargada()) {
        c->setPicture(popa ? img::Imagen_torpo() : img::Imagen_torpr());
        c->setVisible(true);
        // Raised above its sibling controls so the load picture is drawn on top of them.
        c->raise();
    }
}

void F_K5193::Mueve_carga(int x, int y) {
    if (CajaImagen* c = I_carga.siCargada()) c->move(x, y);
    // Refreshes even when the picture is not loaded, so the screen under it is still redrawn.
    refrescar_pantallas();
}

void F_K5193::Oculta_carga() {
    if (CajaImagen* c = I_carga.siCargada()) c->setVisible(false);
}

// ---- The boat's controls and instruments ----------------------------------------------------------------------------

void F_K5193::pinta_instrumento(int instrumento, Pintado cuando) {
    namespace ins = simulador::instrumentos;
    // Both rota and the needle's position are copied into the drawing when this call is made. A
    // deferred drawing therefore shows the dial as it was then, not as it is when the surface is
    // first shown.
    const bool rota = esfera_rota_[instrumento];
    CuadroImagen* q = nullptr;
    // The dial as it stands now, needles included, whenever it is drawn.
    std::function<void(Lienzo&)> dibujo;
    switch (instrumento) {
    case 1:
        q = P_manometro.siCargada();
        dibujo = [rota, aguja = ins::Aguja_manometro(profundidad_aguja_)](Lienzo& l) {
            ins::Pinta_manometro(l, rota, aguja);
        };
        break;
    case 3:
        q = P_brujula.siCargada();
        dibujo = [rota, rumbo = ins::Aguja_rumbo(rumbo_aguja_), vista = ins::Aguja_vista(vista_aguja_)](Lienzo& l) {
            ins::Pinta_brujula(l, rota, rumbo, vista);
        };
        break;
    case 4:
    case 5:
    case 6:
        q = (instrumento == 4 ? P_oxigeno : instrumento == 5 ? P_baterias : P_fuel).siCargada();
        dibujo = [instrumento, rota, aguja = ins::Aguja_indicador(valor_aguja_[instrumento])](Lienzo& l) {
            ins::Pinta_indicador(l, instrumento, rota, aguja);
        };
        break;
    default: break;
    }
    if (!q) return;
    if (cuando == Pintado::AlUsarse) {
        // The drawing is handed over to run when the surface is first shown or read, with no
        // refresh now.
        q->lienzo().dibujarAlCrear(std::move(dibujo));
        return;
    }
    dibujo(q->lienzo());
    // Drawn at once, then refreshed so the change appears.
    q->Refresh();
}

void F_K5193::Ver_brujula() {
    const simulador::Modulo_K5193& m = Modulo();
    // The needles are stored so that a later Pon_esfera redraws the dial with them unchanged.
    rumbo_aguja_ = m.Rumbo;
    vista_aguja_ = m.Demora_vista;
    pinta_instrumento(3);
    if (Etiqueta* e = E_rsub.siCargada()) e->fijarCaption(simulador::instrumentos::Texto_rumbo(m.Rumbo));
}

void F_K5193::Ver_manometro() {
    const simulador::Modulo_K5193& m = Modulo();
    profundidad_aguja_ = m.Profundidad;
    pinta_instrumento(1);
    if (Etiqueta* e = E_prsub.siCargada()) e->fijarCaption(simulador::instrumentos::Texto_profundidad(m.Profundidad));
}

void F_K5193::Pon_velocidad(int k) {
    if (CajaImagen* c = I_velo.siCargada()) c->setPicture(simulador::instrumentos::M_velo(k));
}

void F_K5193::Pon_esfera(int instrumento, bool rota) {
    // Only 1..6 are accepted, matching the size-7 arrays indexed by instrument.
    if (instrumento < 1 || instrumento > 6) return;
    esfera_rota_[instrumento] = rota;
    pinta_instrumento(instrumento);
    // The ammeter shares instrument 5's broken state, so it is redrawn with it.
    if (instrumento == 5) pinta_amperimetro();
}

void F_K5193::Pon_aguja(int instrumento, float valor) {
    // Only gauges 4..6 take a value here; depth and compass come from Ver_manometro and
    // Ver_brujula.
    if (instrumento < 4 || instrumento > 6) return;
    valor_aguja_[instrumento] = valor;
    pinta_instrumento(instrumento);
}

void F_K5193::Agujas_amperimetro(float carga_total, float carga_disponible) {
    // A repeat of the same two values is skipped once drawn. construir clears
    // amperimetro_pintado_, so fresh controls always get a first drawing.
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
    // Set only after an actual drawing, so a call made while the control is unloaded leaves the
    // next call free to draw.
    amperimetro_pintado_ = true;
}
