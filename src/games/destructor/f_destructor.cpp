/*
 * Runs the destroyer game's window: it builds the controls, passes each player command to the game
 * object Juego, and answers the game's requests for waits, messages, redraws and results. Every
 * command runs inside an Accion, a scope counter that gathers the game's redraw requests into one
 * redraw at its end. Waits are counted in esperas_, and while one is in progress most commands are
 * refused. A won mission ends in Ver_final, which writes the result onto the stamp surface and
 * hands its image to the main window.
 */
#include "games/destructor/f_destructor.h"

#include "app/entrada_form1.h"
#include "app/mision/lector_mision.h"
#include "app/module1.h"
#include "app/ventanas.h"
#include "games/puzzle/f_puzzle.h"
#include "logic/app/mision/sello_resultado.h"
#include "logic/games/destructor/vistas_destructor.h"
#include "platform/aleatorio.h"
#include "platform/color.h"
#include "platform/reloj.h"
#include "platform/widgets/dialogos.h"
#include "platform/widgets/diseno.h"
#include "platform/widgets/espera.h"
#include "resources/destructor.h"
#include "resources/destructor_hoja.h"

#include <QIcon>
#include <QMainWindow>
#include <QPixmap>

using namespace plataforma;

namespace {

// Background and label colours: Marino is used for the sea, the map, the information panel and the
// message line, so the last splash colour matches the sea.
constexpr Color Marino = RGB(0, 0, 128);
constexpr Color Rosa_claro = RGB(255, 192, 192);
constexpr Color Amarillo_palido = RGB(255, 255, 192);

// Writes the number in decimal; a null label pointer is skipped.
void fijarNumero(Etiqueta* e, int n) {
    if (e) e->fijarCaption(QString::number(n));
}

}  // namespace

// The game is given the random generator, the level stored in the program-wide Module1 and this
// window as the receiver of its requests. The stamp surface uses a 6-point small font so that four
// text lines fit on its 160 x 120 picture.
F_Destructor::F_Destructor()
    : Ventana(QStringLiteral("F_Destructor")), Juego(generador(), Module1().Nivel_destructor, *this) {
    mar_.setBackColor(Marino);
    mapa_.setBackColor(Marino);
    fondo_.setBackColor(RGB(192, 192, 192));
    sello_.setFontName(QStringLiteral("Small Fonts"));
    sello_.setFontSize(6);
}

// The ship sheet is returned by reference from the resources.
const QImage& F_Destructor::Image1() const { return recursos::hoja_buques(); }

// Builds every control in client pixels. The sea, map, distance and stamp boxes are created with
// the window's compartido* values.
void F_Destructor::construir() {
    fijarTitulo(QStringLiteral("YO ALMIRANTE"));
    fijarTamañoCliente(374, 493);
    ventanaQt()->setWindowIcon(QIcon(QPixmap::fromImage(recursos::destructor_icono())));
    centrar();

    const Fuente negrita = fuentes::Negrita;
    QWidget* c = cliente();

    crearConDiseño(P_mar, c, px(8, 128, 359, 359), {.compartida = compartidoMar_});
    P_mar->MouseDown = [this](int b, int m, double x, double y) { P_mar_MouseDown(b, m, x, y); };

    crearConDiseño(P_mapa, c, px(112, 8, 93, 93, {}, QStringLiteral("MAPA")), {.compartida = compartidoMapa_});
    // The square on the map is a child of the map box; Redibuja moves it to the position the views
    // compute.
    crearConDiseño(S_ventana, P_mapa.get(), px(0, 0, 45, 45));
    S_ventana->fijarColorBorde(Blanco);

    crearConDiseño(P_fondo, c, px(12, 110, 95, 15, {}, QStringLiteral("DISTANCIA MINIMA")),
                   {.borde = true, .compartida = compartidoFondo_});

    crearConDiseño(Picture1, c, px(272, 8, 93, 93, {}, QStringLiteral("INFORMACION")), {.fondo = Marino});
    QWidget* info = Picture1.get();
    // Creates a transparent, coloured label inside the information panel.
    auto etiqueta = [&](Control<Etiqueta>& e, const Diseño& d, Color color) {
        crearConDiseño(e, info, d);
        e->fijarTransparente(true);
        e->fijarColorTexto(color);
    };
    etiqueta(L_DIFICULTAD, px(0, 0, 97, 17, {}, QStringLiteral("NIVEL DE DIFICULTAD"), negrita), Blanco);
    L_DIFICULTAD->fijarAlineacion(vbCenter);
    const QString ayudaTurno = QStringLiteral("NUMERO DE TURNOS EN JUEGO");
    etiqueta(Label1, px(0, 16, 56, 17, QStringLiteral("TURNO"), ayudaTurno, negrita), Rosa_claro);
    etiqueta(L_turnos, px(56, 16, 37, 17, {}, ayudaTurno, negrita), Rosa_claro);
    const QString ayudaMio = QStringLiteral("TURNOS RESTANTES PARA PODER RESTAURAR UN DESTRUCTOR");
    etiqueta(Label3, px(0, 40, 56, 17, QStringLiteral("MI RESTO"), ayudaMio, negrita), Blanco);
    etiqueta(L_tuyos, px(56, 40, 37, 17, {}, ayudaMio, negrita), Blanco);
    const QString ayudaEnemigo = QStringLiteral("TURNOS RESTANTES PARA RESTAURAR UNA PERDIDA ENEMIGA");
    etiqueta(Label4, px(0, 64, 64, 17, QStringLiteral("RESTO E."), ayudaEnemigo, negrita), Amarillo_palido);
    etiqueta(L_pasos, px(64, 64, 29, 17, {}, ayudaEnemigo, negrita), Amarillo_palido);
    const QString ayudaSubma = QStringLiteral("NUMERO DE SUBMARINOS QUE QUEDAN");
    etiqueta(Label5, px(0, 80, 64, 13, QStringLiteral("SUBMAR."), ayudaSubma, negrita), Amarillo_palido);
    etiqueta(L_enemigos, px(64, 80, 29, 13, {}, ayudaSubma, negrita), Amarillo_palido);

    // The movement controls: a 3 x 3 arrangement of picture buttons.
    QWidget* mueve = crearConDiseño(Frame_mueve, c, px(8, 0, 99, 107));
    crearConDiseño(C_Disparo, mueve, px(0, 8, 33, 33, {}, QStringLiteral("DISPARAR CARGAS")),
                   recursos::destructor_disparo());
    C_Disparo->Click = [this] { C_Disparo_Click(); };
    using recursos::Flecha;
    crearConDiseño(C_Arriba, mueve, px(32, 8, 33, 33, {}, QStringLiteral("MOVER ARRIBA")),
                   recursos::destructor_flecha(Flecha::Arriba));
    C_Arriba->Click = [this] { C_Arriba_Click(); };
    crearConDiseño(C_Izq, mueve, px(0, 40, 33, 33, {}, QStringLiteral("MOVER IZQUIERDA")),
                   recursos::destructor_flecha(Flecha::Izquierda));
    C_Izq->Click = [this] { C_Izq_Click(); };
    crearConDiseño(C_Dere, mueve, px(64, 40, 33, 33, {}, QStringLiteral("MOVER DERECHA")),
                   recursos::destructor_flecha(Flecha::Derecha));
    C_Dere->Click = [this] { C_Dere_Click(); };
    crearConDiseño(C_Abajo, mueve, px(32, 72, 33, 33, {}, QStringLiteral("MOVER ABAJO")),
                   recursos::destructor_flecha(Flecha::Abajo));
    C_Abajo->Click = [this] { C_Abajo_Click(); };
    crearConDiseño(C_cambia, mueve, px(32, 40, 33, 33, {}, QStringLiteral("CAMBIAR BUQUE")),
                   recursos::destructor_ancla());
    // The ship change reacts to MouseDown rather than Click so the button can be told apart: left
    // steps the chosen ship forward (+1), right steps it back (-1).
    C_cambia->MouseDown = [this](int b, int, double, double) { C_cambia_MouseDown(b); };
    crearConDiseño(
        L_indice, mueve,
        px(64, 8, 33, 33, {}, QStringLiteral("BUQUE SELECCIONADO"), Fuente{QStringLiteral("MS Sans Serif"), 18, true}));
    L_indice->fijarAlineacion(vbCenter);
    // What the chosen ship may still do this turn: move (yellow), throw its charges (red).
    Figura* movimiento = crearConDiseño(S_movimiento, mueve, px(8, 80, 17, 17));
    movimiento->fijarForma(Figura::Cuadrado);
    movimiento->rellenar(RGB(255, 255, 0), Negro);
    movimiento->setVisible(false);
    Figura* disparo = crearConDiseño(S_Disparo, mueve, px(72, 80, 17, 17));
    disparo->fijarForma(Figura::Cuadrado);
    disparo->rellenar(RGB(192, 0, 0), Negro);
    disparo->setVisible(false);

    // Throw mode's panel, in the place of the end-of-turn button.
    QWidget* cargas = crearConDiseño(Frame_cargas, c, px(222, 8, 45, 89));
    // Hidden at start; C_Disparo_Click shows it in place of the movement frame and the end-of-turn
    // button, and Disposicion_movimiento hides it again.
    cargas->setVisible(false);
    crearConDiseño(
        L_cargas, cargas,
        px(8, 8, 25, 25, {}, QStringLiteral("CARGAS RESTANTES"), Fuente{QStringLiteral("MS Sans Serif"), 12, true}));
    L_cargas->fijarBorde(true);
    L_cargas->fijarAlineacion(vbCenter);
    crearConDiseño(Label2, cargas, px(0, 32, 45, 13, QStringLiteral("CARGAS")));
    crearConDiseño(C_olvida, cargas, px(3, 48, 41, 41, {}, QStringLiteral("REGRESAR")), recursos::destructor_mano());
    C_olvida->Click = [this] { C_olvida_Click(); };

    crearConDiseño(C_Turno, c, px(209, 32, 57, 57, {}, QStringLiteral("ACABAMOS TURNO")), recursos::destructor_reloj());
    C_Turno->setIconSize(QSize(48, 48));
    C_Turno->Click = [this] { C_Turno_Click(); };

    crearConDiseño(L_informa, c, px(112, 104, 255, 23, {}, QStringLiteral("MENSAJES"), fuentes::ArialNegrita));
    L_informa->fijarColorFondo(Marino);
    L_informa->fijarColorTexto(Blanco);
    L_informa->fijarBorde(true);
    L_informa->fijarAlineacion(vbCenter);
    L_informa->MouseDown = [this](int b, int, double, double) { L_informa_MouseDown(b); };

    // The stamp box is never shown; it only holds the picture drawn by Ver_final.
    crearConDiseño(P_sello, c, px(0, 0, 160, 120), {.compartida = compartidoSello_})->setVisible(false);

    crearMenu(Menu_iniciar, this, QStringLiteral("Iniciar"), [this] { Menu_iniciar_Click(); });
    crearMenu(M_dificultad, this, QStringLiteral("Dificultad"));
    // Menu order gives the level: item i calls Menu_nivel_Click(i + 1), so "Fácil" is level 1 and
    // "Una locura" level 5.
    const std::pair<Control<ElementoMenu>*, const char*> niveles[5] = {
        {&Menu_facil, "Fácil"},
        {&Menu_mediano, "Mediano"},
        {&Menu_dificil, "Difícil"},
        {&Menu_muy_dificil, "Muy difícil.   GANATE EL CUÑO SORPRESA"},
        {&Menu_loco, "Una locura. GANATE EL CUÑO SORPRESA"},
    };
    // i is captured by value, so each item keeps its own level after the loop ends.
    for (int i = 0; i < 5; ++i)
        crearMenu(*niveles[i].first, M_dificultad.get(), QString::fromUtf8(niveles[i].second),
                  [this, i] { Menu_nivel_Click(i + 1); });
    crearMenu(Espaciado, M_dificultad.get(), QStringLiteral("-"));
    crearMenu(Menu_mision_D, M_dificultad.get(), QStringLiteral("Misión Recibida"), [this] { Menu_mision_D_Click(); });
}

// While an action of the game runs, its redraws are gathered into one at its end (or before it waits).
class F_Destructor::Accion {
public:
    // Remembers the window's current load and raises the nesting count that Ver_casillas reads.
    explicit Accion(F_Destructor& v) : v_(v), carga_(v.cargaActual()) { ++v_.acciones_; }
    ~Accion() {
        // Only the outermost action redraws; nested actions just lower the count. The redraw is
        // done when carga_ is 0 or that load is still alive, otherwise the pending flag is
        // dropped.
        if (--v_.acciones_ != 0) return;
        // A window closed during one of the action's waits is not loaded again to show the redraw.
        if (carga_ == 0 || v_.sigueCargada(carga_))
            v_.Redibuja_si_pendiente();
        else
            v_.redibujo_pendiente_ = false;
    }
    // Copying is deleted so that each object raises and lowers the count exactly once.
    Accion(const Accion&) = delete;
    Accion& operator=(const Accion&) = delete;

private:
    F_Destructor& v_;
    uint64_t carga_;
};

// ---- starting games ------------------------------------------------------------------------------------------------

void F_Destructor::Inicializar() {
    // Setting up a game may ask for many redraws; the action turns them into one.
    Accion accion(*this);
    Juego.Inicializar();
}

void F_Destructor::Menu_iniciar_Click() {
    // Refused during a wait, so a new game cannot start in the middle of an action's pause.
    if (En_espera()) return;
    Juego.Modo_mision = false;
    Inicializar();
}

void F_Destructor::Menu_nivel_Click(int nivel) {
    if (En_espera()) return;
    Juego.Modo_mision = false;
    Module1().Nivel_destructor = static_cast<int16_t>(nivel);
    Inicializar();
}

void F_Destructor::Menu_mision_D_Click() {
    if (En_espera()) return;
    // Asks for a mission code for this game.
    const mision::Codigo_leido leido = mision::Pide_codigo_mision(mision::Juego::Destructor);
    // The code is decoded in Texto_mision, which is left empty whether its fields are accepted or not.
    if (leido.descifrado()) Module1().Texto_mision.clear();
    // A rejected or unreadable code also leaves mission mode, so a later start is a normal game.
    if (!leido.aceptado()) {
        Juego.Modo_mision = false;
        return;
    }
    // The code's three fields give the mission's level and its destroyer and submarine restore
    // settings.
    Juego.Mision_nivel = leido.F1;
    Juego.Mision_resto_destructores = leido.F2;
    Juego.Mision_resto_submarinos = leido.F3;
    Juego.Palabra_secreta = leido.Palabra_secreta;
    Juego.Modo_mision = true;
    Inicializar();
}

// ---- the player's commands -----------------------------------------------------------------------------------------

void F_Destructor::Orden(const std::function<void()>& orden) {
    // Common wrapper for the player's commands: refused during a wait, and run inside an action so
    // its redraws are combined.
    if (En_espera()) return;
    Accion accion(*this);
    orden();
}

void F_Destructor::C_cambia_MouseDown(int boton) {
    // Capturing by reference is enough because the lambda runs before Orden returns.
    Orden([&] {
        if (boton == vbLeftButton)
            Juego.Ver_indices(1);
        else if (boton == vbRightButton)
            Juego.Ver_indices(-1);
    });
}

void F_Destructor::C_Arriba_Click() {
    Orden([this] { Juego.C_Arriba_Click(); });
}
void F_Destructor::C_Abajo_Click() {
    Orden([this] { Juego.C_Abajo_Click(); });
}
void F_Destructor::C_Izq_Click() {
    Orden([this] { Juego.C_Izq_Click(); });
}
void F_Destructor::C_Dere_Click() {
    Orden([this] { Juego.C_Dere_Click(); });
}

void F_Destructor::C_Disparo_Click() {
    // Throw mode is entered only by a ship that has not thrown yet (Disparos 0). The panels are
    // swapped before the action begins, so that action's redraw finds throw mode's panel already
    // shown.
    if (En_espera() || Juego.Elegido().Disparos != 0) return;
    Frame_mueve->setVisible(false);
    Frame_cargas->setVisible(true);
    C_Turno->setVisible(false);
    Accion accion(*this);
    Juego.C_Disparo_Click();
}

void F_Destructor::C_olvida_Click() {
    // Throw mode's controls stay live while the message line replays a message; only an action's own waits
    // (a message, a splash) refuse them.
    if (acciones_ > 0) return;
    Accion accion(*this);
    Juego.C_olvida_Click();
}

void F_Destructor::P_mar_MouseDown(int, int, double x, double y) {
    // The press is passed on in the sea box's own coordinates; the game works out the cell.
    Orden([&] { Juego.P_mar_MouseDown(x, y); });
}

void F_Destructor::C_Turno_Click() {
    Orden([this] { Juego.C_Turno_Click(); });
}

void F_Destructor::L_informa_MouseDown(int boton) {
    // A null text means there is nothing to replay for that button.
    const QString texto = Juego.Mensaje_a_repetir(boton);
    if (texto.isNull()) return;
    L_informa->fijarCaption(texto);
    Mandos_visibles(false);
    // An interrupted wait returns at once and leaves the caption and the hidden controls as they
    // are.
    if (!Espera(2000)) return;
    L_informa->fijarCaption(QString());
    Juego.Indice_mensaje = Juego.Num_mensajes;
    // Inside another wait (a message, a splash) the controls stay as that wait left them.
    if (!Juego.Modo_disparo && !En_espera()) Mandos_visibles(true);
}

// ---- what the game asks --------------------------------------------------------------------------------------------

bool F_Destructor::Espera(int ms) {
    // esperas_ is raised only for the length of EsperaTicks. A wait that does not run to its end
    // tells the game to stop the current action, and the false result lets the caller stop too.
    ++esperas_;
    const bool completa = EsperaTicks(ms, this);
    --esperas_;
    if (!completa) Juego.Interrumpir();
    return completa;
}

void F_Destructor::Mandos_visibles(bool visibles) {
    // Does nothing when the window is not loaded.
    if (!estaCargada()) return;
    C_Turno->setVisible(visibles);
    Frame_mueve->setVisible(visibles);
}

void F_Destructor::Ver_casillas() {
    // Inside an action this only marks the redraw; the outermost Accion draws it. For example, a
    // move that asks three times for the cells is drawn once.
    redibujo_pendiente_ = true;
    if (acciones_ == 0) Redibuja();
}

void F_Destructor::Redibuja_si_pendiente() {
    if (redibujo_pendiente_) Redibuja();
}

void F_Destructor::Redibuja() {
    // The flag is cleared and the views are drawn before the load check, so the surfaces stay
    // current even when the controls cannot be updated.
    redibujo_pendiente_ = false;
    const vistas_destructor::Resultado_vistas r = vistas_destructor::Ver_casillas(Juego, {mar_, mapa_, fondo_});
    // The labels and the map square are touched only when asegurarCargada succeeds.
    if (!asegurarCargada()) return;
    S_ventana->move(r.S_ventana);
    Label3->fijarCaption(r.etiquetas.Label3);
    Label3->setVisible(r.etiquetas.ver_Label3);
    L_tuyos->setVisible(r.etiquetas.ver_L_tuyos);
    Label4->fijarCaption(r.etiquetas.Label4);
    Label4->setVisible(r.etiquetas.ver_Label4);
    L_pasos->setVisible(r.etiquetas.ver_L_pasos);
    Ver_controles();
}

void F_Destructor::Ver_controles() {
    if (!asegurarCargada()) return;
    // The chosen ship's data, for its charges and what it may still do this turn.
    const Datos_destructor& e = Juego.Elegido();
    L_DIFICULTAD->fijarCaption(Juego.Titulo_nivel);
    fijarNumero(L_turnos, Juego.Turno);
    fijarNumero(L_tuyos, Juego.Cuenta_mi_resto);
    fijarNumero(L_pasos, Juego.Cuenta_resto_enemigo);
    fijarNumero(L_enemigos, Juego.Submarinos_a_flote());
    fijarNumero(L_indice, Juego.Destructor_elegido);
    fijarNumero(L_cargas, e.Cargas);
    // S_Disparo and C_Disparo use opposite tests, so exactly one of the two shows after this call.
    S_movimiento->setVisible(e.Movimientos == 2);
    S_Disparo->setVisible(e.Disparos != 0);
    C_Disparo->setVisible(e.Disparos == 0);
}

void F_Destructor::Anunciar(const QString& mensaje) {
    // Any pending redraw happens first, so the board matches the message being shown.
    Redibuja_si_pendiente();
    Beep();
    if (!asegurarCargada()) {
        Juego.Interrumpir();  // the program is closing: the action ends here
        return;
    }
    Mandos_visibles(false);
    L_informa->fijarCaption(mensaje);
    // When the wait is interrupted, the message and the hidden controls stay as they are.
    if (!Espera(2000)) return;
    L_informa->fijarCaption(QString());
    Mandos_visibles(true);
}

void F_Destructor::Perdiste() {
    Redibuja_si_pendiente();
    MsgBox(QStringLiteral("LO SIENTO, PERDISTE EL JUEGO"), vbOKOnly, QStringLiteral("PERDISTE"));
}

void F_Destructor::Ganaste(bool regalo) {
    Redibuja_si_pendiente();
    MsgBox(QStringLiteral("ENHORABUENA, GANASTE EL JUEGO"), vbOKOnly, QStringLiteral("GANASTE"));
    // Only a win with a gift shows the second box and lets the puzzle window hand over its prize.
    if (!regalo) return;
    MsgBox(QStringLiteral("MUY BIEN, ACABASTE EL JUEGO,PREPARATE PARA EL REGALO"), vbInformation,
           QStringLiteral("ENHORABUENA"));
    Ventanas::F_puzzle().Coge_regalo();
}

void F_Destructor::Salpicadura(int x, int y) {
    Redibuja_si_pendiente();
    if (!asegurarCargada()) {
        Juego.Interrumpir();
        return;
    }
    Ver_controles();
    C_olvida->setVisible(false);
    const QPoint p = vistas_destructor::Pixel_de_casilla(Juego, x, y);
    // Three flashes of 600 ms each, cyan, blue, then Marino, about 1.8 s in all, fill the cell's
    // inside from p + 1 to p + 31 on the sea surface.
    for (Color color : {RGB(0, 255, 255), RGB(0, 0, 255), Marino}) {
        mar_.BoxF(p.x() + 1, p.y() + 1, p.x() + 31, p.y() + 31, color);
        // An interrupted wait ends the splash after the current colour.
        if (!Espera(600)) return;
    }
}

void F_Destructor::Pitido() { Beep(); }

void F_Destructor::Disposicion_movimiento() {
    if (!asegurarCargada()) return;
    C_olvida->setVisible(true);
    Frame_cargas->setVisible(false);
    // Left during a replay of the message line: the turn and move controls come back when the replay ends.
    if (En_espera()) return;
    Frame_mueve->setVisible(true);
    C_Turno->setVisible(true);
}

void F_Destructor::Nuevo_juego() {
    // Clears the message line only when the window can be loaded.
    if (asegurarCargada()) L_informa->fijarCaption(QString());
}

// The game reads the time of day, the date and the tick count through these methods, which take
// them from reloj().
QTime F_Destructor::Hora() { return reloj().hora(); }
QDate F_Destructor::Fecha() { return reloj().fecha(); }
int64_t F_Destructor::Ticks() { return reloj().ticks(); }

// ---- the result of a won mission -----------------------------------------------------------------------------------

void F_Destructor::Ver_final() {
    Redibuja_si_pendiente();
    // The game's result picture is copied onto the stamp first, then four centred white lines go
    // at y 71, 83, 95 and 107, 12 pixels apart.
    resultado::Copia_cuadro(sello_, Juego.Cuadro_resultado());
    sello_.setForeColor(Blanco);
    // For example, level title T with restoring destroyers and no restoring submarines gives
    // "MODO: T CON RD SIN RS".
    const QString modo = QStringLiteral("MODO: ") + Juego.Titulo_nivel + QLatin1Char(' ') +
                         (Juego.Resto_destructores ? QStringLiteral("CON RD") : QStringLiteral("SIN RD")) +
                         QLatin1Char(' ') +
                         (Juego.Resto_submarinos ? QStringLiteral("CON RS") : QStringLiteral("SIN RS"));
    resultado::Linea_centrada(sello_, modo, 71);
    resultado::Linea_centrada(sello_, QStringLiteral("EMPEZO A JUGAR ") + resultado::Texto_fecha(Juego.Fecha_inicio),
                              83);
    // Counted on the clock that never jumps: a daylight-saving change during the game does not count.
    const QString jugado = resultado::Texto_duracion(Ticks() - Juego.Ticks_inicio);
    resultado::Linea_centrada(sello_, QStringLiteral("HA JUGADO DURANTE") + jugado, 95);
    resultado::Linea_centrada(sello_, QStringLiteral("CLAVE: ") + Juego.Palabra_secreta, 107);

    // The finished stamp goes to the main window, which loads it as the die stamp; the mission
    // flag is then cleared and this window hidden.
    EntradaForm1& principal = Ventanas::Form1_entrada();
    principal.Entrega_sello(sello_.Image());
    principal.Carga_cuño();
    Module1().Mision_destructor = false;
    ocultar();
}
