/*
 * The editor window for a detective mission: construir lays out the header with the secret-word
 * box, five hour buttons for 7 to 11 o'clock, seven person photos and two coloured frames. A left
 * press on a photo marks the murderer and a right press marks the victim; neither can land on the
 * person already holding the other role. Inicializa_Mision must run on a loaded window first: it
 * resets the choices to victim 1, murderer 7 and seven o'clock and writes a code at once. The word
 * box and the agree button then decide when the code is rewritten.
 */
#include "games/detective/f_mision_detec.h"

#include "app/mision/editor_mision.h"
#include "app/module1.h"
#include "logic/app/mision/codigo_mision.h"
#include "logic/app/mision/palabra_mision.h"
#include "platform/color.h"
#include "platform/widgets/diseno.h"
#include "resources/detective.h"

#include <QMainWindow>

using namespace plataforma;

namespace {

constexpr int NumPersonas = 7;

// Where each person's photo sits: persons 1-4 on the upper row, 5-7 below.
QPoint sitioFoto(int indice) {
    // Indices 0..3 give x = 24, 96, 168, 240 at y 216, and indices 4..6 give x = 56, 128, 200 at y
    // 304. For example, index 5 gives (128, 304).
    return indice < 4 ? QPoint(24 + 72 * indice, 216) : QPoint(56 + 72 * (indice - 4), 304);
}

}  // namespace

F_Mision_Detec::F_Mision_Detec() : Ventana(QStringLiteral("F_Mision_Detec")) {}

void F_Mision_Detec::construir() {
    fijarTitulo(QStringLiteral("UNA MISION PARA YO DETECTIVE"));
    fijarTamañoCliente(340, 443);

    mision_editor::Crea_cabecera(cliente(), {Label4, Text1, Label3, Shape1},
                                 px(72, 72, 169, 17, QStringLiteral("SEÑALA LA HORA DEL CRIMEN")), px(36, 92, 41, 41));
    Text1->Change = [this] { Text1_Change(); };

    // Button i shows hour i + 7, which is the mapping C_hora_M_Click reverses with Index + 7.
    const char* const horas[] = {"7", "8", "9", "10", "11"};
    for (int i = 0; i < 5; ++i) {
        BotonComando* b =
            crearConDiseño(C_hora_M, i, cliente(), px(40 + 48 * i, 96, 33, 33, QString::fromLatin1(horas[i])));
        b->Click = [this, i] { C_hora_M_Click(i); };
    }

    crearConDiseño(Label1, cliente(),
                   px(16, 160, 313, 17, QStringLiteral("PULSA EL BOTÓN IZQUIERDO PARA SEÑALAR AL ASESINO")));
    Label1->fijarColorTexto(RGB(255, 0, 0));
    crearConDiseño(Label2, cliente(),
                   px(16, 184, 305, 17, QStringLiteral("PULSA EL BOTÓN DERECHO PARA SEÑALAR A LA VICTIMA")));
    Label2->fijarColorTexto(RGB(0, 0, 255));

    // Each frame is 73 x 89 around a 65 x 80 photo, so every move places it 4 pixels up and left
    // of the photo's corner.
    crearConDiseño(Shape_Victima, cliente(), px(20, 212, 73, 89))->rellenar(RGB(0, 0, 255), RGB(0, 0, 255));
    crearConDiseño(Shape_Asesino, cliente(), px(196, 300, 73, 89))->rellenar(RGB(255, 0, 0), RGB(255, 0, 0));

    for (int i = 0; i < NumPersonas; ++i) {
        const QPoint sitio = sitioFoto(i);
        CajaImagen* im = crearConDiseño(I_Persona_M, i, cliente(), px(sitio.x(), sitio.y(), 65, 80));
        im->setStretch(true);
        im->setPicture([i] { return recursos::foto_persona(i + 1); });
        im->MouseDown = [this, i](int boton, int, double, double) { I_Persona_M_MouseDown(i, boton); };
    }

    crearConDiseño(C_de_acuerdo, cliente(), px(88, 400, 137, 33, QStringLiteral("ESTOY DE ACUERDO")));
    C_de_acuerdo->Click = [this] { C_de_acuerdo_Click(); };

    centrar();
}

void F_Mision_Detec::Inicializa_Mision() {
    // If the window cannot be loaded, nothing is reset and no code is written.
    if (!asegurarCargada()) return;
    Victima_elegida = 1;
    Asesino_elegido = 7;
    Hora_elegida = 7;
    // Index 0 is the seven o'clock button: this puts Shape1 around it and keeps Hora_elegida at 7.
    C_hora_M_Click(0);
    Shape_Victima->move(sitioFoto(Victima_elegida - 1) - QPoint(4, 4));
    Shape_Asesino->move(sitioFoto(Asesino_elegido - 1) - QPoint(4, 4));
    mision_editor::Pon_palabra_de_prueba(*Text1);
    // The code is written with whatever Palabra_elegida holds once the test word is in the box.
    Crea_codigo();
}

void F_Mision_Detec::Crea_codigo() {
    // The code is built from the word, the murderer, the victim and the hour, all tagged as a
    // detective mission.
    Module1().Texto_mision = mision::Escribe_codigo(Palabra_elegida, Asesino_elegido, Victima_elegida, Hora_elegida,
                                                    mision::Juego::Detective);
    Module1().activarMision(Module1_t::Mision::Detective);
}

void F_Mision_Detec::Text1_Change() {
    Module1_t& m = Module1();
    // The agree button shows only while Cambia_palabra accepts the typed text, so a mission can be
    // confirmed only with an accepted word.
    C_de_acuerdo->setVisible(
        mision_editor::Cambia_palabra(Text1->text(), Palabra_elegida, m.Mision_detective, m.Texto_mision));
}

void F_Mision_Detec::C_hora_M_Click(int Index) {
    Shape1->move(C_hora_M[Index]->x() - 4, C_hora_M[Index]->y() - 4);
    Hora_elegida = Index + 7;
}

void F_Mision_Detec::I_Persona_M_MouseDown(int Index, int Button) {
    const int persona = Index + 1;
    const QPoint marco = I_Persona_M[Index]->pos() - QPoint(4, 4);
    // A press that would give both roles to one person does nothing. With victim 1, for example, a
    // left press on photo 0 is ignored. Buttons other than left and right are ignored too.
    if (Button == vbLeftButton && persona != Victima_elegida) {
        Asesino_elegido = persona;
        Shape_Asesino->move(marco);
    } else if (Button == vbRightButton && persona != Asesino_elegido) {
        Victima_elegida = persona;
        Shape_Victima->move(marco);
    }
}

void F_Mision_Detec::C_de_acuerdo_Click() {
    // The code is rewritten before hiding, so the last choices are the ones sent.
    Crea_codigo();
    ocultar();
}
