// Mission senders of Form1: the three mission buttons, the simulator mission's questions, the printing of the
// code on the composite and the choice of printing it above or below the stamp.
#include "app/form1.h"

#include "app/module1.h"
#include "app/ventanas.h"
#include "games/destructor/f_mision_destruc.h"
#include "games/detective/f_mision_detec.h"
#include "logic/app/matasellos.h"
#include "logic/app/mision/codigo_impreso.h"
#include "logic/app/mision/mision_k5193.h"
#include "platform/widgets/dialogos.h"
#include "platform/widgets/diseno.h"
#include "resources/iconos_mision.h"

using namespace plataforma;

namespace {

using Mision = Module1_t::Mision;

bool& bandera(Mision juego) {
    Module1_t& m = Module1();
    switch (juego) {
    case Mision::Detective: return m.Mision_detective;
    case Mision::Destructor: return m.Mision_destructor;
    default: return m.Mision_submarino;
    }
}

// The frame goes with its two choices: alone it would show as an empty grey box.
void mostrarPosiciones(Form1& f, bool visibles) {
    f.Situa1->setVisible(visibles);
    f.Situa2->setVisible(visibles);
    f.Frame4->setVisible(visibles);
}

// The common redraw of the mission senders: the composite by flag, then the frames that are on.
void redibujarConMarcos(Form1& f) {
    f.Redibujar = true;
    f.Refrescar();
    if (f.Marco_interior) f.Ver_Marco_interior();
    if (f.Marco_exterior) f.Ver_Marco_exterior();
}

// The three mission buttons share one body.
void pulsarMision(Form1& f, Mision juego) {
    const uint64_t carga = f.cargaActual();
    Module1().Texto_mision.clear();
    const bool enviar = !bandera(juego);
    Module1().activarMision(enviar ? juego : Mision::Ninguna);
    mostrarPosiciones(f, true);

    if (enviar) {
        switch (juego) {
        case Mision::Detective: {
            F_Mision_Detec& editor = Ventanas::F_Mision_Detec();
            editor.Inicializa_Mision();
            editor.mostrarModal();
            break;
        }
        case Mision::Destructor: {
            F_Mision_Destruc& editor = Ventanas::F_Mision_Destruc();
            editor.Inicializa_Mision_D();
            editor.mostrarModal();
            break;
        }
        default: f.Ver_Mision_K5193(); break;
        }
        // The program may have begun closing while the editor or a question box was up.
        if (!f.sigueCargada(carga)) return;
        f.Situa2->fijarValue(true);
    } else {
        mostrarPosiciones(f, false);
    }

    redibujarConMarcos(f);
    // The editor may have switched its flag off; the code it left is printed all the same.
    f.Ver_palabra_escondida();
}

}  // namespace

void Form1::construir_mision() {
    crearConDiseño(C_Mision_Detec, cliente(),
                   px(272, 312, 41, 41, {}, QStringLiteral("MANDA UNA MISION A YO DETECTIVE")),
                   recursos::icono_mision_detective());
    crearConDiseño(C_Mision_Destr, cliente(),
                   px(330, 312, 41, 41, {}, QStringLiteral("MANDA UNA MISION A YO ALMIRANTE")),
                   recursos::icono_mision_destructor());
    crearConDiseño(C_Mision_K5193, cliente(), px(376, 312, 41, 41, {}, QStringLiteral("MANDA UNA MISION AL K5193")),
                   recursos::icono_mision_k5193());
    C_Mision_Detec->Click = [this] { C_Mision_Detec_Click(); };
    C_Mision_Destr->Click = [this] { C_Mision_Destr_Click(); };
    C_Mision_K5193->Click = [this] { C_Mision_K5193_Click(); };

    // The frame stands in the gap before the destroyer button and ends where the button begins; its choices are
    // as wide as a choice's round mark, so that none of them reaches under the button.
    crearConDiseño(Frame4, cliente(), px(315, 312, 15, 38));
    crearConDiseño(Situa1, Frame4.get(), px(0, 4, 15, 13, {}, QStringLiteral("CODIGO ARRIBA")));
    crearConDiseño(Situa2, Frame4.get(), px(0, 22, 15, 13, {}, QStringLiteral("CODIGO ABAJO")));
    Situa1->setAccessibleName(QStringLiteral("CODIGO ARRIBA"));
    Situa2->setAccessibleName(QStringLiteral("CODIGO ABAJO"));
    Situa2->fijarValue(true);
    mostrarPosiciones(*this, false);
    Situa1->Click = [this] { Situa1_Click(); };
    Situa2->Click = [this] { Situa2_Click(); };
}

void Form1::C_Mision_Detec_Click() { pulsarMision(*this, Mision::Detective); }
void Form1::C_Mision_Destr_Click() { pulsarMision(*this, Mision::Destructor); }
void Form1::C_Mision_K5193_Click() { pulsarMision(*this, Mision::Submarino); }

void Form1::Situa1_Click() {
    Redibujar = true;
    Refrescar();
    Ver_palabra_escondida();
    Marcos_de_la_cola();
}

void Form1::Situa2_Click() { Situa1_Click(); }

void Form1::Ver_Mision_K5193() {
    Module1().Texto_mision.clear();
    const auto codigo =
        mision::Pregunta_mision_K5193([](const QString& pregunta, const QString& titulo,
                                         const QString& defecto) { return InputBox(pregunta, titulo, defecto); },
                                      plataforma::generador());
    if (!codigo) {
        Module1().Texto_mision.clear();
        Module1().Mision_submarino = false;
        mostrarPosiciones(*this, false);
        return;
    }
    Module1().Texto_mision = *codigo;
    Module1().activarMision(Mision::Submarino);
}

void Form1::Ver_palabra_escondida() { mision::Ver_palabra_escondida(Dibujo, Situa1->Value()); }
