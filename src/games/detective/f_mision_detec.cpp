#include "games/detective/f_mision_detec.h"

#include "app/mision/codigo_mision.h"
#include "app/mision/palabra_mision.h"
#include "app/module1.h"
#include "platform/color.h"
#include "platform/diseno.h"
#include "resources/detective.h"

#include <QMainWindow>

using namespace plataforma;

namespace {

const QString TextoPalabra = QStringLiteral("ESCRIBE LA PALABRA SECRETA");
constexpr int NumPersonas = 7;

// Where each person's photo sits: persons 1-4 on the upper row, 5-7 below.
QPoint sitioFoto(int indice) {
    return indice < 4 ? QPoint(24 + 72 * indice, 216) : QPoint(56 + 72 * (indice - 4), 304);
}

void rellena(Figura* f, Color c) {
    f->fijarRelleno(true);
    f->fijarColorRelleno(c);
    f->fijarColorBorde(c);
}

}  // namespace

F_Mision_Detec::F_Mision_Detec() : Ventana(QStringLiteral("F_Mision_Detec")) {}

void F_Mision_Detec::construir() {
    fijarTitulo(QStringLiteral("UNA MISION PARA YO DETECTIVE"));
    fijarTamañoCliente(340, 443);

    crearConDiseño(Label4, cliente(), px(72, 8, 177, 17, TextoPalabra));

    crearConDiseño(Text1, cliente(),
                   px(56, 32, 209, 25, {}, TextoPalabra, Fuente{QStringLiteral("MS Sans Serif"), 13.5}));
    Text1->fijarMaxLength(17);
    Text1->Change = [this] { Text1_Change(); };

    crearConDiseño(Label3, cliente(), px(72, 72, 169, 17, QStringLiteral("SEÑALA LA HORA DEL CRIMEN")));
    Label3->fijarAlineacion(vbCenter);

    Shape1.crear(cliente(), 0, 0, 0, 0, Figura::Rectangulo);
    aplicarDiseño(Shape1.get(), px(36, 92, 41, 41));
    rellena(Shape1.get(), RGB(255, 255, 0));

    const char* const horas[] = {"7", "8", "9", "10", "11"};
    for (int i = 0; i < 5; ++i) {
        BotonComando* b = C_hora_M.crear(i, cliente(), 0, 0, 0, 0);
        aplicarDiseño(b, px(40 + 48 * i, 96, 33, 33, QString::fromLatin1(horas[i])));
        b->Click = [this, i] { C_hora_M_Click(i); };
    }

    Label1.crear(cliente(), 0, 0, 0, 0);
    aplicarDiseño(Label1.get(),
                  px(16, 160, 313, 17, QStringLiteral("PULSA EL BOTÓN IZQUIERDO PARA SEÑALAR AL ASESINO")));
    Label1->fijarColorTexto(RGB(255, 0, 0));
    Label2.crear(cliente(), 0, 0, 0, 0);
    aplicarDiseño(Label2.get(),
                  px(16, 184, 305, 17, QStringLiteral("PULSA EL BOTÓN DERECHO PARA SEÑALAR A LA VICTIMA")));
    Label2->fijarColorTexto(RGB(0, 0, 255));

    Shape_Victima.crear(cliente(), 0, 0, 0, 0, Figura::Rectangulo);
    aplicarDiseño(Shape_Victima.get(), px(20, 212, 73, 89));
    rellena(Shape_Victima.get(), RGB(0, 0, 255));
    Shape_Asesino.crear(cliente(), 0, 0, 0, 0, Figura::Rectangulo);
    aplicarDiseño(Shape_Asesino.get(), px(196, 300, 73, 89));
    rellena(Shape_Asesino.get(), RGB(255, 0, 0));

    for (int i = 0; i < NumPersonas; ++i) {
        CajaImagen* im = I_Persona_M.crear(i, cliente());
        im->setStretch(true);
        const QPoint sitio = sitioFoto(i);
        aplicarDiseño(im, px(sitio.x(), sitio.y(), 65, 80));
        im->setPicture([i] { return recursos::foto_persona(i + 1); });
        im->MouseDown = [this, i](int boton, int, double, double) {
            ejecutarManejador([this, i, boton] { I_Persona_M_MouseDown(i, boton); });
        };
    }

    crearConDiseño(C_de_acuerdo, cliente(), px(88, 400, 137, 33, QStringLiteral("ESTOY DE ACUERDO")));
    C_de_acuerdo->Click = [this] { C_de_acuerdo_Click(); };

    centrar();
}

void F_Mision_Detec::Inicializa_Mision() {
    if (!asegurarCargada()) return;
    Victima_elegida = 1;
    Asesino_elegido = 7;
    Hora_elegida = 7;
    C_hora_M_Click(0);
    Shape_Victima->move(sitioFoto(Victima_elegida - 1) - QPoint(4, 4));
    Shape_Asesino->move(sitioFoto(Asesino_elegido - 1) - QPoint(4, 4));
    Text1->setText(QStringLiteral(" "));
    Text1->setText(QStringLiteral("Es una prueba"));
    Crea_codigo();
}

void F_Mision_Detec::Crea_codigo() {
    Module1().Texto_mision = mision::Escribe_codigo(Palabra_elegida, Asesino_elegido, Victima_elegida, Hora_elegida,
                                                    mision::Juego::Detective);
    Module1().activarMision(Module1_t::Mision::Detective);
}

void F_Mision_Detec::Text1_Change() {
    Module1_t& m = Module1();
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
    if (Button == vbLeftButton && persona != Victima_elegida) {
        Asesino_elegido = persona;
        Shape_Asesino->move(marco);
    } else if (Button == vbRightButton && persona != Asesino_elegido) {
        Victima_elegida = persona;
        Shape_Victima->move(marco);
    }
}

void F_Mision_Detec::C_de_acuerdo_Click() {
    Crea_codigo();
    ocultar();
}
