// The detective window driven as a player would: a new case on screen, walking, selecting and questioning, the
// mission code reader, and a solved mission whose picture lands on the main window's stamp.
#include "app/shell_fixture.h"
#include "games/detective/f_detective.h"
#include "games/detective/f_mision_detec.h"
#include "logic/app/mision/codigo_mision.h"
#include "logic/games/detective/resultado_mision.h"
#include "resources/detective.h"
#include "support/colecciones_fixtures.h"
#include "support/dialogos_guion.h"
#include "support/ventanas_entorno.h"

#include <QFile>
#include <QMainWindow>
#include <QTest>

using namespace plataforma;
using namespace detective;
using prueba::GuionDialogos;

namespace {

// Twenty-eight dots: the tests expect every notice text to begin with this run, and a room's
// notice to be framed by it on both sides.
const QString P28(28, QChar(u'.'));
// The scripted dialogs match prompts and titles exactly, so these texts must stay character for
// character as the window shows them.
const QString PreguntaCodigo = QStringLiteral("INTRODUCE EL CODIGO DE LA MISION");
const QString TituloDatos = QStringLiteral("INTRODUCIR DATOS DE LA MISION");
const QString Incorrecto = QStringLiteral("EL CODIGO INTRODUCIDO NO ES CORRECTO");
const QString TituloIncorrecto = QStringLiteral("CODIGO INCORREPTO");
// The secret word as the reader hands it back: the thirteen characters given to Escribe_codigo
// followed by four spaces, seventeen in all.
const QString Palabra = QStringLiteral("ES UNA PRUEBA    ");

// Fixture helpers that start the program, build mission codes, feed them through the mission menu
// and move people into view; each test drives the window only through these and its public
// controls.
class DetectiveVentana : public Programa {
protected:
    // The program started, with the detective's timer held so that only the test's own ticks move it.
    F_Detective& empezar() {
        // Starting the program loads the detective window hidden with its timer running, so the
        // timer is switched off before any test ticks it by hand.
        arrancar();
        F_Detective& d = Ventanas::F_Detective();
        d.Timer1->fijarEnabled(false);
        return d;
    }

    // Every code carries the same word, so an accepted read always yields Palabra; other games can
    // be passed to get codes the detective has to refuse.
    static QString codigo(int asesino, int victima, int hora, mision::Juego juego = mision::Juego::Detective) {
        return mision::Escribe_codigo(QStringLiteral("ES UNA PRUEBA"), asesino, victima, hora, juego);
    }

    // Scripts the code prompt with an empty default and the given answer; an empty QString is the
    // table's cancelled case. A refused read must also raise the critical OK-only box, and the
    // script fails if any expected dialog does not appear.
    static void leer(F_Detective& d, const QString& respuesta, bool aceptado) {
        GuionDialogos g;
        g.inputBox(PreguntaCodigo, TituloDatos, QString(), respuesta);
        if (!aceptado) g.msgBox(Incorrecto, vbCritical + vbOKOnly, TituloIncorrecto);
        d.Menu_mision->elegir();
    }

    // Puts a person into the detective's room and looks at it again, as walking away and back does.
    static void traer(F_Detective& d, int persona) {
        // Right then left returns to the same room (room 8 goes to 1 and back to 8), and
        // re-entering redraws the room and refills the person slots from Paseo.
        d.caso.Paseo[persona].Habitacion = d.caso.Habitacion_actual;
        d.C_dch->click();
        d.C_Izq->click();
    }

    // Linear search of the slots; -1 means the person is not on screen, so callers assert before
    // indexing I_persona.
    static int hueco(F_Detective& d, int persona) {
        for (int i = 0; i < Num_huecos; ++i)
            if (d.caso.Persona_hueco[i] == persona) return i;
        return -1;
    }
};

}  // namespace

TEST_F(DetectiveVentana, UnCasoNuevoMuestraLaHabitacionDelCrimenYLaVictima) {
    F_Detective& d = empezar();
    EXPECT_EQ(d.anchoCliente(), 374);
    EXPECT_EQ(d.altoCliente(), 443);
    // Loaded at startup but not shown until a menu asks for it.
    EXPECT_FALSE(d.esVisible());
    d.caso.Modo_mision = true;  // "Empezar" gives a received mission up
    d.Menu_Empezar->elegir();
    const Caso& c = d.caso;
    EXPECT_FALSE(c.Modo_mision);
    // The room is drawn straight into the picture, so the drawn image and Picture are the same.
    EXPECT_EQ(d.P_Habita->lienzo().imagen(), d.P_Habita->lienzo().Picture());
    EXPECT_FALSE(d.P_Habita->lienzo().Picture().isNull());
    // A new case starts with every slot empty, while the selected-person frame is visible.
    for (int i = 0; i < Num_huecos; ++i) EXPECT_FALSE(d.I_persona[i]->isVisibleTo(d.cliente())) << i;
    EXPECT_TRUE(d.I_seleccionada->isVisibleTo(d.cliente()));
    EXPECT_EQ(d.I_seleccionada->Picture().size(), QSize(123, 153));
    EXPECT_FALSE(d.C_pregunta->isVisibleTo(d.cliente()));
    EXPECT_FALSE(d.C_acusa->isVisibleTo(d.cliente()));
    // The hour frame's starting position; choosing an hour moves it sideways and keeps y at 228.
    EXPECT_EQ(d.Shape1->pos(), QPoint(52, 228));
    // The opening notice names the victim right after the dots.
    EXPECT_TRUE(c.Texto_aviso.startsWith(P28 + "EL CUERPO DE " + Nombre_persona(c.Victima)));

    // The first tick shows the first 35 characters.
    d.Timer1->disparar();
    EXPECT_EQ(d.L_aviso->Caption(), c.Texto_aviso.left(35));
}

// Unlike empezar, the timer is left running here, to check the state the window is actually loaded
// in.
TEST_F(DetectiveVentana, CargadaOcultaAlArrancarConSuTemporizadorEnMarcha) {
    arrancar();
    F_Detective& d = Ventanas::F_Detective();
    EXPECT_TRUE(d.estaCargada());
    EXPECT_FALSE(d.esVisible());
    EXPECT_TRUE(d.Timer1->Enabled());
    EXPECT_EQ(d.Timer1->Interval(), 100);
    // A prepared case never makes the victim its own murderer.
    EXPECT_NE(d.caso.Victima, d.caso.Asesino);
    EXPECT_TRUE(d.caso.Texto_aviso.startsWith(P28 + "EL CUERPO DE "));
    EXPECT_EQ(d.titulo(), "YO DETECTIVE");
}

TEST_F(DetectiveVentana, LasHabitacionesTienenImagenYLaHoraVaEnmarcada) {
    F_Detective& d = empezar();
    // Room 8 is the last one: stepping right wraps to room 1.
    d.caso.Habitacion_actual = 8;
    d.C_dch->click();
    EXPECT_EQ(d.caso.Habitacion_actual, 1);
    // Saved to prove that two rooms get different pictures.
    const QImage hall = d.P_Habita->lienzo().imagen();
    d.C_Izq->click();
    EXPECT_EQ(d.caso.Habitacion_actual, 8);
    EXPECT_NE(d.P_Habita->lienzo().imagen(), hall);
    EXPECT_TRUE(d.caso.Texto_aviso.startsWith(P28 + "ESTAS EN LA SALITA" + P28));
    // Changing rooms clears the selection frame.
    EXPECT_FALSE(d.I_seleccionada->isVisibleTo(d.cliente()));

    // Hour buttons count from zero and hours from one, so button 3 asks about hour 4.
    d.C_hora[3]->click();
    EXPECT_EQ(d.caso.Hora_pregunta, 4);
    EXPECT_EQ(d.Shape1->pos(), QPoint(148, 228));
    EXPECT_EQ(d.Shape1->size(), QSize(33, 33));
}

TEST_F(DetectiveVentana, SeleccionarEInterrogarAUnaPersona) {
    F_Detective& d = empezar();
    // Person 3, or 4 when 3 is the victim, so the brought person is never the victim.
    const int persona = d.caso.Victima == 3 ? 4 : 3;
    traer(d, persona);
    const int i = hueco(d, persona);
    ASSERT_GE(i, 0);
    EXPECT_TRUE(d.I_persona[i]->isVisibleTo(d.cliente()));
    // The notice names whoever fills slot 0, whichever slot the brought person took.
    EXPECT_TRUE(d.caso.Texto_aviso.contains(" VES A " + Nombre_persona(d.caso.Persona_hueco[0])));

    GuionDialogos g;
    // Selecting beeps once, stops people moving, enables the question and accusation buttons and
    // copies the photo into the selection frame.
    QTest::mouseClick(d.I_persona[i], Qt::LeftButton);
    EXPECT_EQ(g.pitidos(), 1);
    EXPECT_FALSE(d.caso.Se_mueven);
    EXPECT_EQ(d.caso.Persona_elegida, persona);
    EXPECT_TRUE(d.C_pregunta->isVisibleTo(d.cliente()));
    EXPECT_TRUE(d.C_acusa->isVisibleTo(d.cliente()));
    EXPECT_EQ(d.I_seleccionada->Picture(), d.I_persona[i]->Picture());

    // Questioning counts one question, puts the questioned person alone in slot 0 and clears the
    // caption while Texto_aviso holds the answer.
    d.C_pregunta->click();
    EXPECT_EQ(d.caso.Num_preguntas, 1);
    EXPECT_EQ(d.caso.Persona_hueco[0], persona);
    for (int k = 1; k < Num_huecos; ++k) EXPECT_FALSE(d.I_persona[k]->isVisibleTo(d.cliente()));
    EXPECT_FALSE(d.C_pregunta->isVisibleTo(d.cliente()));
    EXPECT_TRUE(d.L_aviso->Caption().isEmpty());
    EXPECT_TRUE(d.caso.Texto_aviso.contains("DICE QUE A LAS SIETE "));

    // Asked again at once: refused.
    QTest::mouseClick(d.I_persona[0], Qt::LeftButton);
    d.C_pregunta->click();
    // The second question straight after the first is refused and not counted.
    EXPECT_EQ(d.caso.Num_preguntas, 1);
    EXPECT_TRUE(d.caso.Texto_aviso.contains("DE INTERROGAR, NO SE PUEDE ACOSAR DE ESA MANERA"));
}

TEST_F(DetectiveVentana, SeMuestraAUnaPersonaQueEntra) {
    F_Detective& d = empezar();
    const int persona = d.caso.Victima == 2 ? 5 : 2;
    // Every person is parked in the room to the right with 50 ticks left, so nobody is in the
    // detective's room and only the chosen person's count runs out on the next tick.
    const int16_t vecina = static_cast<int16_t>(Derecha(d.caso.Habitacion_actual));
    for (int p = 1; p <= 7; ++p) d.caso.Paseo[p] = {vecina, 50};
    // A count of zero makes this person draw a new count and maybe a step on the next tick.
    d.caso.Paseo[persona].Cuenta = 0;
    generador().fijarFuentePrueba([] { return 0.9f; });  // a new count of 285 and no step
    d.Timer1->disparar();
    EXPECT_EQ(d.caso.Paseo[persona].Habitacion, vecina);
    EXPECT_EQ(d.caso.Paseo[persona].Cuenta, 285);
    // Everyone else just counts down, 50 to 49 after one tick.
    EXPECT_EQ(d.caso.Paseo[1 == persona ? 3 : 1].Cuenta, 49);
    EXPECT_FALSE(d.I_persona[0]->isVisibleTo(d.cliente()));

    d.caso.Paseo[persona].Cuenta = 0;
    generador().fijarFuentePrueba([] { return 0.2f; });  // a step, to the left: into the detective's room
    d.Timer1->disparar();
    // An empty source brings back normal draws, so the fixed 0.2 does not leak into later draws.
    generador().fijarFuentePrueba({});
    EXPECT_EQ(d.caso.Paseo[persona].Habitacion, d.caso.Habitacion_actual);
    EXPECT_EQ(d.caso.Persona_hueco[0], persona);
    EXPECT_TRUE(d.I_persona[0]->isVisibleTo(d.cliente()));
    // The entering person takes slot 0 and the notice ends by naming them.
    EXPECT_TRUE(d.caso.Texto_aviso.endsWith(" VES A " + Nombre_persona(persona)));
}

// ---- The mission reader ----------------------------------------------------------------------------------------

TEST_F(DetectiveVentana, TablaDelLectorDeMisiones) {
    F_Detective& d = empezar();
    const QString valido = codigo(7, 1, 9);
    struct Caso_ {
        const char* nombre;
        QString respuesta;
        bool aceptado;
        bool vacia;  // Texto_mision emptied
    };
    // Malformed digits and other games' codes are refused without touching the main window's
    // pending code. Codes that decode but hold an impossible case (murderer equal to victim, hour
    // 6 or 12, murderer 8) are refused too, yet the pending code is emptied. Case and trailing
    // text do not stop a valid code.
    const Caso_ casos[] = {
        {"cancelled", QString(), false, false},
        {"20 characters", valido.left(20), false, false},
        {"wrong checksum", valido.left(20) + QString::number(valido.mid(20).toInt() + 1), false, false},
        {"destroyer code", codigo(3, 3, 7, mision::Juego::Destructor), false, false},
        {"simulator code", codigo(5, 2, 1, mision::Juego::Submarino), false, false},
        {"overflowing checksum", valido.left(20) + "99999", false, false},
        {"huge checksum", valido.left(20) + "1E30", false, false},
        {"murderer is victim", codigo(3, 3, 9), false, true},
        {"hour 6", codigo(2, 3, 6), false, true},
        {"hour 12", codigo(2, 3, 12), false, true},
        {"murderer 8", codigo(8, 3, 9), false, true},
        {"lower case", valido.toLower(), true, true},
        {"digits followed by text", valido + " ABC", true, true},
    };
    for (const Caso_& k : casos) {
        SCOPED_TRACE(k.nombre);
        // A running mission, its case and a code being sent from the main window.
        d.caso.Modo_mision = true;
        d.caso.Asesino_mision = 2;
        d.caso.Victima_mision = 5;
        d.caso.Hora_mision = 8;
        d.caso.Palabra_secreta = QStringLiteral("ANTES");
        d.Inicializa_juego();
        const Caso antes = d.caso;
        // Non-empty so that the test can tell whether the reader emptied it.
        Module1().Texto_mision = QStringLiteral("CODIGO QUE SE ENVIA");

        leer(d, k.respuesta, k.aceptado);
        EXPECT_EQ(Module1().Texto_mision.isEmpty(), k.vacia);
        // Either way a mission stays active: a refused code keeps the old one, an accepted one
        // starts its own.
        EXPECT_TRUE(d.caso.Modo_mision);
        if (k.aceptado) {
            // From codigo(7, 1, 9): murderer 7, victim 1, mission hour 9, and a crime hour of 9 -
            // 6 = 3.
            EXPECT_EQ(d.caso.Asesino, 7);
            EXPECT_EQ(d.caso.Victima, 1);
            EXPECT_EQ(d.caso.Hora_crimen, 3);
            EXPECT_EQ(d.caso.Hora_mision, 9);
            EXPECT_EQ(d.caso.Palabra_secreta, Palabra);
            EXPECT_TRUE(d.caso.Texto_aviso.startsWith(P28 + "EL CUERPO DE MIRNA SOLDEVI HA APARECIDO TENDIDO EN "));
        } else {
            EXPECT_EQ(d.caso.Asesino_mision, 2);
            EXPECT_EQ(d.caso.Victima_mision, 5);
            EXPECT_EQ(d.caso.Hora_mision, 8);
            EXPECT_EQ(d.caso.Palabra_secreta, "ANTES");
            // A refused code prepares no new case: notice and timetable are the ones from before
            // the read.
            EXPECT_EQ(d.caso.Texto_aviso, antes.Texto_aviso);
            EXPECT_EQ(d.caso.Horario, antes.Horario);
        }
    }
}

TEST_F(DetectiveVentana, CadaMisionEditadaSeVuelveALeer) {
    F_Detective& d = empezar();
    F_Mision_Detec& editor = Ventanas::F_Mision_Detec();
    int leidas = 0;
    // 7 murderers by 6 other victims is 42 pairs, times hours 7 to 11 gives 210 round trips.
    for (int asesino = 1; asesino <= 7; ++asesino) {
        for (int victima = 1; victima <= 7; ++victima) {
            if (asesino == victima) continue;
            for (int hora = 7; hora <= 11; ++hora) {
                SCOPED_TRACE(testing::Message() << asesino << " " << victima << " " << hora);
                editor.Inicializa_Mision();
                // The defaults are murderer 7 and victim 1; a third person first frees both choices.
                int otro = 1;
                while (otro == 1 || otro == asesino || otro == victima) ++otro;
                // Person buttons count from zero; the left button picks the murderer and the right
                // one the victim, as the values read back show.
                editor.I_Persona_M_MouseDown(otro - 1, vbLeftButton);
                editor.I_Persona_M_MouseDown(victima - 1, vbRightButton);
                editor.I_Persona_M_MouseDown(asesino - 1, vbLeftButton);
                // The editor's hour buttons start at hour 7.
                editor.C_hora_M[hora - 7]->click();
                editor.C_de_acuerdo->click();
                ASSERT_TRUE(Module1().Mision_detective);
                const QString enviado = Module1().Texto_mision;

                // The code the editor sent is read back exactly as the main window would pass it
                // on.
                leer(d, enviado, true);
                ASSERT_TRUE(d.caso.Modo_mision);
                EXPECT_EQ(d.caso.Asesino_mision, asesino);
                EXPECT_EQ(d.caso.Victima_mision, victima);
                EXPECT_EQ(d.caso.Hora_mision, hora);
                EXPECT_EQ(d.caso.Asesino, asesino);
                // The crime hour is the mission hour minus 6: 7 gives 1, 11 gives 5.
                EXPECT_EQ(d.caso.Hora_crimen, hora - 6);
                EXPECT_EQ(d.caso.Palabra_secreta, Palabra);
                EXPECT_TRUE(Module1().Texto_mision.isEmpty());
                ++leidas;
            }
        }
    }
    EXPECT_EQ(leidas, 42 * 5);
}

// ---- Accusing ------------------------------------------------------------------------------------------------

TEST_F(DetectiveVentana, ResolverUnaMisionPoneSuImagenEnElSello) {
    Form1& f = Ventanas::Form1();
    F_Detective& d = empezar();
    Module1().Mision_detective = true;
    Module1().Texto_mision = QStringLiteral("UN CODIGO");
    leer(d, codigo(7, 1, 9), true);
    f.Menu_detective->elegir();  // shown, the same mission with a new timetable
    // Opening through the menu restarts the timer, so it is held again.
    d.Timer1->fijarEnabled(false);
    ASSERT_TRUE(d.esVisible());
    ASSERT_EQ(d.caso.Asesino, 7);

    traer(d, 7);
    QTest::mouseClick(d.I_persona[hueco(d, 7)], Qt::LeftButton);
    // Button 2 asks about hour 3, the crime hour of a code with mission hour 9.
    d.C_hora[2]->click();
    const QString pregunta =
        QStringLiteral("¿ QUIERES ACUSAR A GERARDO P. LIZANDO DEL CRIMEN COMETIDO Y QUE LO HIZO A LAS NUEVE  ?");

    // Too few questions: the count goes down and the case goes on.
    d.caso.Num_preguntas = 12;
    {
        GuionDialogos g;
        g.msgBox(pregunta, vbYesNo, QStringLiteral("ACUSACION"), vbYes);
        g.msgBox(QStringLiteral(" LO SIENTO, HAZ REALIZADO MUY POCAS PREGUNTAS \r\n\r\n"
                                " COMO INTENTAS HACER TRAMPAS, AHORA TE COSTARA MAS"),
                 vbExclamation + vbOKOnly, QStringLiteral(" NO HAGAS TRAMPAS "));
        // With 12 questions the accusation is refused as cheating and one question is taken away.
        d.C_acusa->click();
    }
    EXPECT_EQ(d.caso.Num_preguntas, 11);
    EXPECT_TRUE(d.caso.Modo_mision);
    // Answering no changes nothing.
    {
        GuionDialogos g;
        g.msgBox(pregunta, vbYesNo, QStringLiteral("ACUSACION"), vbNo);
        // Answering no raises no second dialog and changes nothing.
        d.C_acusa->click();
    }
    EXPECT_EQ(d.caso.Num_preguntas, 11);

    d.caso.Num_preguntas = 13;
    {
        GuionDialogos g;
        g.msgBox(pregunta, vbYesNo, QStringLiteral("ACUSACION"), vbYes);
        g.msgBox(QStringLiteral(" MUY BIEN, ESTUPENDO, ES USTED UN GRAN DETECTIVE "), vbExclamation + vbOKOnly,
                 QStringLiteral(" ENHORABUENA "));
        d.C_acusa->click();
    }
    // Solving ends the mission both in the window and in the main window, hides the window while
    // keeping it loaded, and prepares a fresh case.
    EXPECT_FALSE(d.caso.Modo_mision);
    EXPECT_FALSE(Module1().Mision_detective);
    EXPECT_FALSE(d.esVisible());
    EXPECT_TRUE(d.estaCargada());
    EXPECT_EQ(d.caso.Num_preguntas, 0);  // the next, random, case

    // The stamp keeps the picture's own 123 by 153 size, unstretched, and the main window records
    // the same size.
    const QImage sello = f.Dibujo.Image_carga.Picture();
    ASSERT_EQ(sello.size(), QSize(123, 153));
    EXPECT_FALSE(f.Dibujo.Image_carga.Stretch());
    EXPECT_EQ(f.Ancho_sello, 123);
    EXPECT_EQ(f.Alto_sello, 153);
    // The lowest row belongs to the blue band under the photo.
    EXPECT_EQ(desdeQRgb(sello.pixel(0, 152)), RGB(0, 0, 255));
    // The picture is the murderer's photo above the band, with the three lines drawn on it.
    Lienzo esperado(123, 153);
    esperado.setFontName(QStringLiteral("Small Fonts"));
    esperado.setFontSize(5.25);
    // The expected stamp is drawn with the same font and the same inputs: murderer 7's photo,
    // mission hour 9, victim 1's name and the secret word.
    Dibuja_resultado(esperado, recursos::foto_persona(7), 9, QStringLiteral("MIRNA SOLDEVI"), Palabra);
    // Converting to the stamp's pixel format makes the comparison pixel by pixel.
    EXPECT_EQ(sello, esperado.imagen().convertToFormat(sello.format()));
}

TEST_F(DetectiveVentana, LasAcusacionesErroneasAcabanLaMisionYNombranAlAsesino) {
    F_Detective& d = empezar();
    leer(d, codigo(7, 1, 9), true);
    d.caso.Num_preguntas = 13;
    d.caso.Persona_elegida = 7;
    d.caso.Hora_pregunta = 4;  // the right person at the wrong hour
    {
        GuionDialogos g;
        // Built from the case itself, so the script matches whatever question the window forms.
        g.msgBox(Texto_pregunta_acusacion(d.caso), vbYesNo, QStringLiteral("ACUSACION"), vbYes);
        g.msgBox(QStringLiteral(" LO SIENTO, SE LE RESCINDE EL CONTRATO COMO DETECTIVE \r\n\r\n"
                                " VOLVEMOS A MODO NORMAL, LA MISION NO SE CUMPLIO"),
                 vbExclamation + vbOKOnly, QStringLiteral(" UN AUTENTICO FRACASO "));
        d.C_acusa->click();
    }
    EXPECT_FALSE(d.caso.Modo_mision);

    // A normal case: the wrong person at the right hour.
    d.caso.Persona_elegida = static_cast<int16_t>(d.caso.Asesino == 1 ? 2 : 1);
    d.caso.Hora_pregunta = d.caso.Hora_crimen;
    {
        GuionDialogos g;
        g.msgBox(Texto_pregunta_acusacion(d.caso), vbYesNo, QStringLiteral("ACUSACION"), vbYes);
        // In a normal case the failure names the real murderer and hour; in a mission it only says
        // that the mission failed.
        g.msgBox(" LO SIENTO, SE LE RESCINDE EL CONTRATO COMO DETECTIVE \r\n\r\n EL CRIMEN FUE COMETIDO POR " +
                     Nombre_persona(d.caso.Asesino) + " A LAS " + Palabra_hora(d.caso.Hora_crimen),
                 vbExclamation + vbOKOnly, QStringLiteral(" UN AUTENTICO FRACASO "));
        d.C_acusa->click();
    }
}

TEST_F(DetectiveVentana, UnCasoNormalResueltoGanaUnCromoDeRegalo) {
    F_Detective& d = empezar();
    const QString regalo = carpeta.filePath(QStringLiteral("foto.spw"));
    // Four leading bytes and 300 filler bytes; the same bytes must come out as the gift's picture.
    const QByteArray jpg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(300, 'j');
    fixtures::escribir(regalo, fixtures::datosRegalo(jpg, colecciones::TipoColeccion::Cromos));
    d.caso.Persona_elegida = d.caso.Asesino;
    d.caso.Hora_pregunta = d.caso.Hora_crimen;
    // Kept to show that solving a normal case prepares the next one straight away.
    const auto horario = d.caso.Horario;
    {
        GuionDialogos g;
        g.msgBox(Texto_pregunta_acusacion(d.caso), vbYesNo, QStringLiteral("ACUSACION"), vbYes);
        g.msgBox(QStringLiteral(" MUY BIEN, ESTUPENDO, ES USTED UN GRAN DETECTIVE "), vbExclamation + vbOKOnly,
                 QStringLiteral(" ENHORABUENA "));
        g.abrir(regalo);
        d.C_acusa->click();
        // Every scripted dialog, the file chooser included, must have been used.
        g.comprobarTerminado();
        // The gift trading card's own dialog, after the verdict, and the picture opened next to the gift file.
        ASSERT_EQ(g.peticiones().size(), 1u);
        EXPECT_EQ(g.peticiones().front().filtro, QStringLiteral("CROMOS DE REGALO spw|*.spw"));
    }
    // The picture is written next to the gift file as foto.jpg, and the gift file itself is
    // removed.
    EXPECT_EQ(fixtures::leer(carpeta.filePath(QStringLiteral("foto.jpg"))), jpg);
    EXPECT_FALSE(QFile::exists(regalo));
    EXPECT_NE(d.caso.Horario, horario);  // the next case at once
    EXPECT_FALSE(d.esVisible());
}

TEST_F(DetectiveVentana, ElMenuPreparaUnSoloCasoAlCargarLaVentana) {
    Form1& f = arrancar();
    F_Detective& d = Ventanas::F_Detective();
    // Unloaded first, so the menu has to load the window itself.
    d.descargar();
    ASSERT_FALSE(d.estaCargada());
    // Every draw of a preparation counted: the window's load prepares the case, and the menu adds none.
    int sorteos = 0;
    // Counts the draws while always returning 0.5, so the number of draws per preparation stays
    // fixed.
    generador().fijarFuentePrueba([&] {
        ++sorteos;
        return 0.5f;
    });
    f.Menu_detective->elegir();
    const int al_abrir = sorteos;
    d.Timer1->fijarEnabled(false);
    sorteos = 0;
    d.Inicializa_juego();
    const int un_caso = sorteos;
    generador().fijarFuentePrueba({});
    EXPECT_GT(un_caso, 0);
    // Opening through the menu used exactly as many draws as one preparation, so only one case was
    // prepared.
    EXPECT_EQ(al_abrir, un_caso);
    EXPECT_TRUE(d.esVisible());
}

TEST_F(DetectiveVentana, CerradaMientrasSeMuestraElVeredicto) {
    Form1& f = Ventanas::Form1();
    F_Detective& d = empezar();
    leer(d, codigo(7, 1, 9), true);
    d.mostrar();
    d.caso.Num_preguntas = 13;
    d.caso.Persona_elegida = 7;
    // Hour 3 matches the crime hour of this mission, so the accusation succeeds.
    d.caso.Hora_pregunta = 3;
    {
        GuionDialogos g;
        g.msgBox(Texto_pregunta_acusacion(d.caso), vbYesNo, QStringLiteral("ACUSACION"), vbYes);
        g.msgBox(QStringLiteral(" MUY BIEN, ESTUPENDO, ES USTED UN GRAN DETECTIVE "), vbExclamation + vbOKOnly,
                 QStringLiteral(" ENHORABUENA "), vbOK, [&] { d.ventanaQt()->close(); });
        d.C_acusa->click();
    }
    // Lets the close take effect before the checks.
    prueba::vaciarEventos();
    EXPECT_FALSE(d.estaCargada());
    EXPECT_FALSE(d.caso.Modo_mision);
    // The stamp is still set even though the window closed mid-verdict.
    EXPECT_EQ(f.Dibujo.Image_carga.Picture().size(), QSize(123, 153));
    // The next load prepares a random case.
    d.cargar();
    d.Timer1->fijarEnabled(false);
    EXPECT_FALSE(d.caso.Modo_mision);
}

TEST_F(DetectiveVentana, CerradaMientrasSeTecleaElCodigo) {
    F_Detective& d = empezar();
    d.mostrar();
    {
        GuionDialogos g;
        // The window is closed while the code is being typed, and the answer is still returned.
        g.inputBox(PreguntaCodigo, TituloDatos, QString(), codigo(4, 6, 10), [&] { d.ventanaQt()->close(); });
        d.Menu_mision->elegir();
    }
    prueba::vaciarEventos();
    // The mission is taken, and the window is not brought back by it: its next load prepares the mission's case.
    EXPECT_FALSE(d.estaCargada());
    EXPECT_TRUE(d.caso.Modo_mision);
    d.cargar();
    d.Timer1->fijarEnabled(false);
    EXPECT_EQ(d.caso.Asesino, 4);
    EXPECT_EQ(d.caso.Victima, 6);
    // Mission hour 10 gives crime hour 10 - 6 = 4.
    EXPECT_EQ(d.caso.Hora_crimen, 4);
}
