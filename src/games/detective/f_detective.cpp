/*
 * The detective game window. It builds the menus, the room picture, the message line, the move
 * buttons, five hour buttons with a yellow marker, the person slots, the selected-person picture,
 * a hidden result surface and a timer. The case state lives in `caso`: each handler runs a
 * detective function on it (Prepara_caso, Mueve_*, Pregunta, Juzga_acusacion, Pasea, Avanza_aviso)
 * and then redraws from it. Menu_mision_Click loads a code's fields into `caso`, and a correct
 * accusation in mission mode draws the result and hands it to the entry window's postmark. Modal
 * boxes can let the window close, so handlers recheck whether it is still loaded.
 */
#include "games/detective/f_detective.h"

#include "app/entrada_form1.h"
#include "app/mision/lector_mision.h"
#include "app/module1.h"
#include "app/ventanas.h"
#include "games/logica/f_logica.h"
#include "logic/app/mision/codigo_mision.h"
#include "logic/games/detective/resultado_mision.h"
#include "platform/aleatorio.h"
#include "platform/widgets/dialogos.h"
#include "platform/widgets/diseno.h"
#include "resources/detective.h"

#include <QMainWindow>

using namespace plataforma;
using plataforma::colores::Amarillo;
using namespace detective;

namespace {

// Picture_envio's design: a white surface of the photos' size writing in Small Fonts 5.25.
void diseñoEnvio(Lienzo& l) {
    // The surface gets the photos' size, so the result picture matches Ancho_foto x Alto_foto.
    l.redimensionar(Ancho_foto, Alto_foto);
    l.setBackColor(Blanco);
    l.setFontName(QStringLiteral("Small Fonts"));
    l.setFontSize(5.25);
    l.setFontBold(false);
}

const QString AyudaHora = QStringLiteral("La hora de la pregunta");
const QString AyudaPersona = QStringLiteral("Pulsar para preguntar");

}  // namespace

F_Detective::F_Detective() : Ventana(QStringLiteral("F_Detective")) {}

// ---- Design ---------------------------------------------------------------------------------------------------

void F_Detective::construir() {
    fijarTitulo(QStringLiteral("YO DETECTIVE"));
    fijarTamañoCliente(374, 443);
    ventanaQt()->setWindowIcon(recursos::icono_ventana_detective());

    crearMenu(Menu_menu, this, QStringLiteral("Menu"));
    crearMenu(Menu_Empezar, Menu_menu.get(), QStringLiteral("Empezar"), [this] { Menu_Empezar_Click(); });
    crearMenu(Menu_mision, Menu_menu.get(), QStringLiteral("Mision Recibida"), [this] { Menu_mision_Click(); });

    crearConDiseño(P_Habita, cliente(), px(8, 8, 361, 177));

    crearConDiseño(L_aviso, cliente(), px(8, 192, 361, 25, {}, {}, fuentes::CourierGrandeNegrita));
    L_aviso->fijarBorde(true);

    // The 33 x 33 marker at (52, 228) frames the first hour button at (56, 232) with a 4-pixel
    // margin. Inicializa_juego and C_hora_Click use the same offset.
    crearConDiseño(Shape1, cliente(), px(52, 228, 33, 33))->rellenar(Amarillo, Amarillo);

    crearConDiseño(C_Izq, cliente(), px(8, 228, 33, 33, {}, QStringLiteral("Moverse a la izquierda")),
                   recursos::icono_detective_izquierda());
    C_Izq->Click = [this] { C_Izq_Click(); };
    crearConDiseño(C_dch, cliente(), px(336, 228, 33, 33, {}, QStringLiteral("Moverse a la derecha")),
                   recursos::icono_detective_derecha());
    C_dch->Click = [this] { C_dch_Click(); };
    crearConDiseño(C_pregunta, cliente(), px(232, 224, 41, 41, {}, QStringLiteral("Pregunta a la persona señalada")),
                   recursos::icono_detective_pregunta());
    C_pregunta->setVisible(false);
    C_pregunta->Click = [this] { C_pregunta_Click(); };
    crearConDiseño(C_acusa, cliente(), px(288, 224, 41, 41, {}, QStringLiteral("Acusa a la persona señalada")),
                   recursos::icono_detective_acusa());
    C_acusa->setVisible(false);
    C_acusa->Click = [this] { C_acusa_Click(); };

    const char* const horas[] = {"7", "8", "9", "10", "11"};
    for (int i = 0; i < Num_horas; ++i) {
        // Hour button i sits at x 56 + 32i, so "7" is at 56 and "11" at 184.
        const Diseño hora = px(56 + 32 * i, 232, 25, 25, QString::fromLatin1(horas[i]), AyudaHora);
        BotonComando* b = crearConDiseño(C_hora, i, cliente(), hora);
        b->Click = [this, i] { C_hora_Click(i); };
    }

    for (int i = 0; i < Num_huecos; ++i) {
        // Slots fill three columns 72 pixels apart. The first three go on the row at y 272 and the
        // rest at 360, so i = 4 is placed at (80, 360).
        const Diseño hueco = px(8 + 72 * (i % 3), i < 3 ? 272 : 360, 65, 80, {}, AyudaPersona);
        CajaImagen* im = crearConDiseño(I_persona, i, cliente(), hueco);
        im->setStretch(true);
        im->Click = [this, i] { I_persona_Click(i); };
    }

    crearConDiseño(I_seleccionada, cliente(), px(244, 280, 123, 153, {}, QStringLiteral("Personaje seleccionado")));

    // The hidden surface on which the result picture is drawn.
    Picture_envio.crear(Ancho_foto, Alto_foto, cliente(), Blanco);
    diseñoEnvio(Picture_envio->lienzo());
    Picture_envio->setVisible(false);

    Timer1.crear(cliente(), 100, true);
    Timer1->Timer = [this] { Timer1_Timer(); };

    centrar();
}

// Because the window is loaded by now, Inicializa_juego prepares the case.
void F_Detective::Form_Load() { Inicializa_juego(); }

// ---- A new case -------------------------------------------------------------------------------------------------

void F_Detective::Inicializa_juego() {
    // Not loaded yet: the load prepares the case, once.
    if (!estaCargada()) {
        // Loading runs Form_Load, which comes back into Inicializa_juego with the window loaded,
        // so the case is prepared only once.
        asegurarCargada();
        return;
    }
    // The generator is reseeded before every case.
    generador().Randomize();
    Prepara_caso(caso, generador());

    // Everything from the last case is reset: the marker goes to the first hour, and the
    // selection, the question and accuse buttons and the slots are hidden, before the new room is
    // drawn.
    Shape1->move(52, 228);
    I_seleccionada->setPicture(QImage());
    I_seleccionada->setVisible(false);
    C_pregunta->setVisible(false);
    C_acusa->setVisible(false);
    for (int i = 0; i < Num_huecos; ++i) {
        I_persona[i]->setPicture(QImage());
        I_persona[i]->setVisible(false);
    }
    Ver_Habitacion();
    // The victim's photo is shown in the selected picture at the start. It is passed as a function
    // of the captured victim number, together with its size.
    I_seleccionada->setPicture([victima = caso.Victima] { return recursos::foto_persona(victima); },
                               QSize(recursos::AnchoFotoPersona, recursos::AltoFotoPersona));
    I_seleccionada->setVisible(true);
}

void F_Detective::Menu_Empezar_Click() {
    // Starting from the menu drops any received mission, so the new case is an ordinary one.
    caso.Modo_mision = false;
    Inicializa_juego();
}

void F_Detective::Ver_Habitacion() {
    P_Habita->lienzo().setPicture(
        [habitacion = caso.Habitacion_actual] { return recursos::foto_habitacion(habitacion); });
}

// ---- Moving and looking -----------------------------------------------------------------------------------------

void F_Detective::verPersonas() {
    C_pregunta->setVisible(false);
    C_acusa->setVisible(false);
    for (int i = 0; i < Num_huecos; ++i) {
        const int p = caso.Persona_hueco[static_cast<size_t>(i)];
        // A slot holding 0 is empty: it gets a null picture and is hidden, which I_persona_Click
        // relies on.
        I_persona[i]->setPicture(p ? recursos::foto_persona(p) : QImage());
        I_persona[i]->setVisible(p != 0);
    }
}

void F_Detective::Mira_personas() {
    detective::Mira_personas(caso);
    verPersonas();
}

void F_Detective::moverse(bool derecha) {
    // Moving clears the selection. verPersonas then hides the question and accuse buttons.
    I_seleccionada->setPicture(QImage());
    I_seleccionada->setVisible(false);
    if (derecha)
        Mueve_derecha(caso);
    else
        Mueve_izquierda(caso);
    Ver_Habitacion();
    verPersonas();
}

void F_Detective::C_dch_Click() { moverse(true); }
void F_Detective::C_Izq_Click() { moverse(false); }

void F_Detective::C_hora_Click(int Index) {
    Shape1->move(C_hora[Index]->x() - 4, C_hora[Index]->y() - 4);
    // Index 0..4 becomes Hora_pregunta 1..5, and the clock hour is that value + 6, as the labels
    // show ("7" for 1). Imprime_resultado_Mision uses the same + 6.
    caso.Hora_pregunta = static_cast<int16_t>(Index + 1);
}

void F_Detective::I_persona_Click(int Index) {
    // Movement stops on any slot click, even on an empty slot.
    caso.Se_mueven = false;
    if (I_persona[Index]->Picture().isNull()) return;
    Beep();
    I_seleccionada->setPicture(I_persona[Index]->Picture());
    I_seleccionada->setVisible(true);
    C_pregunta->setVisible(true);
    C_acusa->setVisible(true);
    caso.Persona_elegida = caso.Persona_hueco[static_cast<size_t>(Index)];
}

// ---- Questioning and accusing -----------------------------------------------------------------------------------

void F_Detective::C_pregunta_Click() {
    const Respuesta r = Pregunta(caso, generador());
    // The slots are redrawn after every question, which also hides the question and accuse
    // buttons. The message line is cleared only for a Contestada answer.
    verPersonas();
    if (r == Respuesta::Contestada) L_aviso->fijarCaption(QString());
}

void F_Detective::C_acusa_Click() {
    L_aviso->fijarCaption(QString());
    caso.Se_mueven = false;
    // The load count is taken before the modal box, so sigueCargada can tell afterwards whether
    // the window was closed meanwhile.
    const uint64_t carga = cargaActual();
    // Answering anything but Yes leaves the case as it was.
    if (MsgBox(Texto_pregunta_acusacion(caso), vbYesNo, QStringLiteral("ACUSACION")) != vbYes) return;

    switch (Juzga_acusacion(caso)) {
    case Veredicto::Trampas:
        MsgBox(QStringLiteral(" LO SIENTO, HAZ REALIZADO MUY POCAS PREGUNTAS \r\n\r\n"
                              " COMO INTENTAS HACER TRAMPAS, AHORA TE COSTARA MAS"),
               vbExclamation + vbOKOnly, QStringLiteral(" NO HAGAS TRAMPAS "));
        // After a Trampas verdict the same case goes on, and no new case is prepared.
        return;
    case Veredicto::Acierto:
        MsgBox(QStringLiteral(" MUY BIEN, ESTUPENDO, ES USTED UN GRAN DETECTIVE "), vbExclamation + vbOKOnly,
               QStringLiteral(" ENHORABUENA "));
        if (caso.Modo_mision) {
            // Mission mode is cleared before the result is drawn, so the next case is an ordinary
            // one.
            caso.Modo_mision = false;
            Imprime_resultado_Mision();
        } else {
            // Outside a mission, a win takes a gift card from the logic game window.
            Ventanas::F_Logica().Coge_cromo_regalo();
        }
        break;
    case Veredicto::Fallo:
        MsgBox(Texto_fallo(caso, caso.Modo_mision), vbExclamation + vbOKOnly, QStringLiteral(" UN AUTENTICO FRACASO "));
        caso.Modo_mision = false;
        break;
    }
    // Closed meanwhile: the next load prepares the next case.
    if (sigueCargada(carga)) Inicializa_juego();
}

// ---- The timer ---------------------------------------------------------------------------------------------------

void F_Detective::Timer1_Timer() {
    // Every tick advances the message line. The slots are redrawn only when Pasea reports that
    // people moved.
    L_aviso->fijarCaption(Avanza_aviso(caso));
    if (Pasea(caso, generador())) verPersonas();
}

// ---- Missions ----------------------------------------------------------------------------------------------------

void F_Detective::Menu_mision_Click() {
    const QString respuesta = InputBox(QString::fromLatin1(mision::Pregunta_codigo),
                                       QString::fromLatin1(mision::Titulo_datos_mision), QString());
    const mision::Codigo_leido leido = mision::Lee_codigo(respuesta, mision::Juego::Detective);
    // A code whose checksum matched has been read out of the work string, good fields or not.
    if (leido.descifrado()) Module1().Texto_mision.clear();
    if (!leido.aceptado()) {
        mision::Avisa_codigo_incorrecto();
        return;
    }
    // F1, F2 and F3 become the murderer, the victim and the hour of the mission's case.
    caso.Asesino_mision = static_cast<int16_t>(leido.F1);
    caso.Victima_mision = static_cast<int16_t>(leido.F2);
    caso.Hora_mision = static_cast<int16_t>(leido.F3);
    caso.Palabra_secreta = leido.Palabra_secreta;
    caso.Modo_mision = true;
    // Closed while the code was typed: its next load prepares the mission's case.
    if (estaCargada()) Inicializa_juego();
}

void F_Detective::Imprime_resultado_Mision() {
    // Closed while the verdict was shown: the result still goes out, drawn on a surface of the same design.
    Lienzo suelto;
    // The local surface is drawn on only when Picture_envio is not loaded, and it is given the
    // same design first.
    Lienzo* envio = &suelto;
    if (Picture_envio.siCargada())
        envio = &Picture_envio.siCargada()->lienzo();
    else
        diseñoEnvio(suelto);
    // The hour is printed as Hora_crimen + 6, the same clock offset as the hour buttons.
    Dibuja_resultado(*envio, recursos::foto_persona(caso.Asesino), caso.Hora_crimen + 6, Nombre_persona(caso.Victima),
                     caso.Palabra_secreta);
    EntradaForm1& f = Ventanas::Form1_entrada();
    // The picture is handed over before Carga_cuño, then the detective mission flag is cleared and
    // the window is hidden if it is still loaded.
    f.Entrega_sello(envio->Image());
    f.Carga_cuño();
    Module1().Mision_detective = false;
    if (estaCargada()) ocultar();
}
