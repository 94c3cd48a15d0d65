/*
 * Builds and runs the destroyer mission editor. construir lays out the word header, five level
 * buttons with Shape1 as a frame that moves to the chosen one, two yes/no frames for destroyer and
 * submarine restoration, and the accept button. The clicks only record choices in the public
 * fields. Crea_codigo_D turns those fields into the mission code in Texto_mision, keeps the
 * decoded record in Texto_mision_D and activates the destroyer mission. Inicializa_Mision_D must
 * run first: it resets the choices and writes a default code at once, and accepting writes the
 * code again and hides the window.
 */
#include "games/destructor/f_mision_destruc.h"

#include "app/mision/editor_mision.h"
#include "app/module1.h"
#include "logic/app/mision/codigo_mision.h"
#include "logic/app/mision/palabra_mision.h"
#include "platform/color.h"
#include "platform/widgets/diseno.h"

using namespace plataforma;

namespace {

struct BotonNivel {
    int x, y;
    const char* texto;
};
// Index i is level i + 1, so "FACIL" at index 0 is level 1 and "UNA LOCURA" at index 4 is level 5.
// Three buttons sit on the row at y 96 and two on the row at y 144.
const BotonNivel Niveles[5] = {
    {32, 96, "FACIL"}, {112, 96, "MEDIANO"}, {192, 96, "DIFICIL"}, {72, 144, "MUY DIFICIL"}, {152, 144, "UNA LOCURA"}};

}  // namespace

F_Mision_Destruc::F_Mision_Destruc() : Ventana(QStringLiteral("F_Mision_Destruc")) {}

void F_Mision_Destruc::construir() {
    fijarTitulo(QStringLiteral("UNA MISION PARA YO ALMIRANTE"));
    fijarTamañoCliente(298, 378);

    mision_editor::Crea_cabecera(cliente(), {Label4, Text1, Label3, Shape1},
                                 px(56, 72, 185, 17, QStringLiteral("SEÑALA EL NIVEL DE DIFICULTAD")),
                                 px(28, 92, 73, 41));
    Text1->Change = [this] { Text1_Change(); };

    for (int i = 0; i < 5; ++i) {
        BotonComando* b = crearConDiseño(C_dificil_D, i, cliente(),
                                         px(Niveles[i].x, Niveles[i].y, 65, 33, QString::fromLatin1(Niveles[i].texto)));
        b->Click = [this, i] { C_dificil_D_Click(i); };
    }

    // Each frame puts "SI" at (64, 24) and "NO" at (128, 24) inside it and starts on "SI", which
    // matches the true defaults of both Resto fields.
    auto marco = [this](Control<Marco>& f, int y, const QString& titulo, Control<BotonOpcion>& si,
                        Control<BotonOpcion>& no) {
        crearConDiseño(f, cliente(), px(32, y, 233, 57, titulo));
        crearConDiseño(si, f.get(), px(64, 24, 49, 17, QStringLiteral("SI"), {}, fuentes::Negrita));
        crearConDiseño(no, f.get(), px(128, 24, 49, 17, QStringLiteral("NO"), {}, fuentes::Negrita));
        si->fijarValue(true);
    };
    marco(Frame1, 192, QStringLiteral("RESTAURACION DE LOS DESTRUCTORES"), Option1, Option2);
    marco(Frame2, 264, QStringLiteral("RESTAURACION DE LOS SUBMARINOS"), Option3, Option4);
    Option1->Click = [this] { Option1_Click(); };
    Option2->Click = [this] { Option2_Click(); };
    Option3->Click = [this] { Option3_Click(); };
    Option4->Click = [this] { Option4_Click(); };

    crearConDiseño(C_de_acuerdo, cliente(), px(32, 336, 233, 33, QStringLiteral("ESTOY DE ACUERDO")));
    C_de_acuerdo->Click = [this] { C_de_acuerdo_Click(); };

    centrar();
}

void F_Mision_Destruc::Inicializa_Mision_D() {
    // When the window cannot be loaded, nothing is reset and no code is written.
    if (!asegurarCargada()) return;
    Nivel_elegido = 1;
    Resto_destructores_elegido = true;
    Resto_submarinos_elegido = true;
    // Puts the frame back on the first button and sets level 1 again (index 0 + 1).
    C_dificil_D_Click(0);
    Option1->fijarValue(true);
    Option3->fijarValue(true);
    mision_editor::Pon_palabra_de_prueba(*Text1);
    Crea_codigo_D();
}

void F_Mision_Destruc::Crea_codigo_D() {
    // Each restoration choice becomes a number, the lower one for yes: 3 or 4 for destroyers, 7 or
    // 8 for submarines. For example, level 2 with destroyers restored and submarines not gives
    // Escribe_codigo(word, 2, 3, 8, Destructor).
    const QString codigo = mision::Escribe_codigo(Palabra_elegida, Nivel_elegido, Resto_destructores_elegido ? 3 : 4,
                                                  Resto_submarinos_elegido ? 7 : 8, mision::Juego::Destructor);
    // The work string keeps the plain record the code was made from.
    Module1().Texto_mision_D = mision::Lee_codigo(codigo, mision::Juego::Destructor).Registro;
    Module1().Texto_mision = codigo;
    Module1().activarMision(Module1_t::Mision::Destructor);
}

void F_Mision_Destruc::Text1_Change() {
    Module1_t& m = Module1();
    // The accept button shows only while Cambia_palabra returns true for the typed text. That call
    // is also handed Palabra_elegida, the mission flag and Texto_mision.
    C_de_acuerdo->setVisible(
        mision_editor::Cambia_palabra(Text1->text(), Palabra_elegida, m.Mision_destructor, m.Texto_mision));
}

void F_Mision_Destruc::C_dificil_D_Click(int Index) {
    // Shape1 is 73 x 41 and each button is 65 x 33, so this leaves a 4-pixel margin all round. The
    // button at (112, 96) puts the frame at (108, 92).
    Shape1->move(C_dificil_D[Index]->x() - 4, C_dificil_D[Index]->y() - 4);
    Nivel_elegido = Index + 1;
}

void F_Mision_Destruc::Option1_Click() { Resto_destructores_elegido = true; }
void F_Mision_Destruc::Option2_Click() { Resto_destructores_elegido = false; }
void F_Mision_Destruc::Option3_Click() { Resto_submarinos_elegido = true; }
void F_Mision_Destruc::Option4_Click() { Resto_submarinos_elegido = false; }

void F_Mision_Destruc::C_de_acuerdo_Click() {
    // The code is written again here, so a word or choice changed after Inicializa_Mision_D's
    // default code is included.
    Crea_codigo_D();
    ocultar();
}
