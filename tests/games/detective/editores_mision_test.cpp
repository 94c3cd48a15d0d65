// The two mission editors: the word box and its check, the choices, the codes they write and what the close box
// leaves behind.
#include "app/shell_fixture.h"
#include "games/destructor/f_mision_destruc.h"
#include "games/detective/f_mision_detec.h"
#include "logic/app/mision/codigo_mision.h"
#include "logic/app/mision/palabra_mision.h"
#include "support/dialogos_guion.h"
#include "support/ventanas_entorno.h"

#include <QMainWindow>
#include <QTimer>

using namespace plataforma;

namespace {

// The default secret word both editors write when accepted untouched: thirteen characters padded
// with four blanks to 17, the box's maximum length checked at the end of the box test.
const QString Palabra = QStringLiteral("ES UNA PRUEBA    ");

class EditoresMision : public Programa {
protected:
    // Decodes Module1().Texto_mision, the one string both editors write, as the given game's code;
    // tests check aceptado() before reading the secret word and the fields F1 to F3.
    static mision::Codigo_leido leido(mision::Juego juego) { return mision::Lee_codigo(Module1().Texto_mision, juego); }

    // The main window's mission button, with the editor closed by its close box once it is up; `antes` runs
    // first, as the user's typing would.
    static void abrirYCerrar(Form1& f, Ventana& editor, BotonComando* boton, std::function<void()> antes) {
        // The call is queued, so it runs from the event loop only after the click below has begun
        // opening the editor; if the editor is not loaded by then it does nothing. `antes` is
        // copied into the lambda rather than referenced.
        QTimer::singleShot(0, [&editor, antes] {
            if (!editor.estaCargada()) return;
            if (antes) antes();
            // Leaving through the close box, not the accept button, is the path the close-box test
            // needs.
            editor.ventanaQtSiCargada()->close();
        });
        boton->click();
        (void)f;
    }
};

}  // namespace

// Uppercasing touches only a to z: "añade" becomes "AñADE" and "é bien" keeps its é. A word is
// usable only with at least five characters, each a capital A to Z or a blank: "abcd" is too
// short, "AB1DE", "AÑADE" and "HOLA, MUNDO" hold another character, while five blanks pass and the
// empty text fails.
TEST(PalabraMision, ComprobacionYMayusculas) {
    struct Caso {
        const char* texto;
        const char* palabra;
        bool usable;
    };
    const Caso casos[] = {
        {"abcd", "ABCD", false},         {"abcde", "ABCDE", true},     {"AB1DE", "AB1DE", false},
        {"AÑADE", "AÑADE", false},       {"añade", "AñADE", false},    {"     ", "     ", true},
        {"hola, mundo", "HOLA, MUNDO", false}, {"Es una prueba", "ES UNA PRUEBA", true},
        {"é bien", "é BIEN", false},     {"", "", false},
    };
    for (const Caso& c : casos) {
        const QString p = mision_editor::Palabra_en_mayusculas(QString::fromUtf8(c.texto));
        EXPECT_EQ(p, QString::fromUtf8(c.palabra)) << c.texto;
        EXPECT_EQ(mision_editor::Palabra_usable(p), c.usable) << c.texto;
    }
}

// Each edit of the box writes or clears the code at once: a usable word shows the accept button,
// sets that game's mission flag and fills Texto_mision; an unusable one hides the button and
// empties it. Palabra_elegida takes the uppercased text either way.
TEST_F(EditoresMision, LaCajaDePalabraSoloMuestraElBotonConUnaPalabraQueSirva) {
    arrancar();
    F_Mision_Detec& e = Ventanas::F_Mision_Detec();
    F_Mision_Destruc& dd = Ventanas::F_Mision_Destruc();
    struct Caso {
        const char* texto;
        bool visible;
        const char* palabra;
    };
    const Caso casos[] = {{"abcd", false, "ABCD"},   {"abcde", true, "ABCDE"}, {"AB1DE", false, "AB1DE"},
                          {"AÑADE", false, "AÑADE"}, {"     ", true, "     "}};
    for (const Caso& c : casos) {
        // Reinitialised for each case so the previous word's flag and code cannot carry over.
        e.Inicializa_Mision();
        e.Text1->setText(QString::fromUtf8(c.texto));
        EXPECT_EQ(e.C_de_acuerdo->isVisibleTo(e.cliente()), c.visible) << c.texto;
        EXPECT_EQ(e.Palabra_elegida, QString::fromUtf8(c.palabra));
        EXPECT_EQ(e.Text1->text(), QString::fromUtf8(c.texto));   // the box keeps what was typed
        EXPECT_EQ(Module1().Mision_detective, c.visible) << c.texto;
        EXPECT_EQ(Module1().Texto_mision.isEmpty(), !c.visible) << c.texto;

        // The destructor editor writes the same Texto_mision, so the emptiness check is repeated
        // right after its edit.
        dd.Inicializa_Mision_D();
        dd.Text1->setText(QString::fromUtf8(c.texto));
        EXPECT_EQ(dd.C_de_acuerdo->isVisibleTo(dd.cliente()), c.visible) << c.texto;
        EXPECT_EQ(dd.Palabra_elegida, QString::fromUtf8(c.palabra));
        EXPECT_EQ(Module1().Mision_destructor, c.visible) << c.texto;
        EXPECT_EQ(Module1().Texto_mision.isEmpty(), !c.visible) << c.texto;
    }
    EXPECT_EQ(e.Text1->maxLength(), 17);
    EXPECT_EQ(dd.Text1->maxLength(), 17);
}

// Defaults traced: detective murderer 7, victim 1, hour 7 as F1 to F3; destructor level 1 as F1,
// with 3 and 7 for its two "SI" answers.
TEST_F(EditoresMision, AceptarEnSeguidaEscribeLasMisionesPorDefecto) {
    Form1& f = arrancar();
    F_Mision_Detec& e = Ventanas::F_Mision_Detec();
    // Queued before the main button's click, which opens the editor; the accept click then runs
    // from the event loop while the editor is up.
    QTimer::singleShot(0, [&e] { e.C_de_acuerdo->click(); });
    f.C_Mision_Detec->click();
    EXPECT_FALSE(e.esVisible());
    mision::Codigo_leido l = leido(mision::Juego::Detective);
    ASSERT_TRUE(l.aceptado()) << Module1().Texto_mision.toStdString();
    EXPECT_EQ(l.Palabra_secreta, Palabra);
    EXPECT_EQ(l.F1, 7);
    EXPECT_EQ(l.F2, 1);
    EXPECT_EQ(l.F3, 7);
    // Accepting one editor leaves only its own mission flag on: the detective's here, and after
    // the destructor's accept below only that one.
    EXPECT_TRUE(Module1().Mision_detective);
    EXPECT_FALSE(Module1().Mision_destructor);
    EXPECT_FALSE(Module1().Mision_submarino);
    EXPECT_EQ(e.Shape1->pos(), QPoint(36, 92));
    EXPECT_EQ(e.Shape_Asesino->pos(), QPoint(196, 300));
    EXPECT_EQ(e.Shape_Victima->pos(), QPoint(20, 212));

    F_Mision_Destruc& d = Ventanas::F_Mision_Destruc();
    QTimer::singleShot(0, [&d] { d.C_de_acuerdo->click(); });
    f.C_Mision_Destr->click();
    l = leido(mision::Juego::Destructor);
    ASSERT_TRUE(l.aceptado());
    EXPECT_EQ(l.Palabra_secreta, Palabra);
    EXPECT_EQ(l.F1, 1);
    EXPECT_EQ(l.F2, 3);
    EXPECT_EQ(l.F3, 7);
    EXPECT_EQ(Module1().Texto_mision_D, l.Registro);
    EXPECT_TRUE(Module1().Mision_destructor);
    EXPECT_FALSE(Module1().Mision_detective);
    EXPECT_EQ(d.Shape1->pos(), QPoint(28, 92));

    // The same with both "NO" and another level.
    f.C_Mision_Destr->click();   // off again
    QTimer::singleShot(0, [&d] {
        // Level box 4 gives level 5 in F1; the two "NO" answers raise F2 from 3 to 4 and F3 from 7
        // to 8.
        d.C_dificil_D[4]->click();
        d.Option2->click();
        d.Option4->click();
        d.C_de_acuerdo->click();
    });
    f.C_Mision_Destr->click();
    l = leido(mision::Juego::Destructor);
    ASSERT_TRUE(l.aceptado());
    EXPECT_EQ(l.F1, 5);
    EXPECT_EQ(l.F2, 4);
    EXPECT_EQ(l.F3, 8);
    EXPECT_EQ(d.Shape1->pos(), QPoint(148, 140));
}

// The editor driven directly, without the main window's button: both "NO" at the default level
// give F2 4 and F3 8 with F1 still 1.
TEST_F(EditoresMision, DestructorAmbosNoEnElNivelUno) {
    arrancar();
    F_Mision_Destruc& d = Ventanas::F_Mision_Destruc();
    d.Inicializa_Mision_D();
    d.Option2->click();
    d.Option4->click();
    d.C_de_acuerdo->click();
    const mision::Codigo_leido l = leido(mision::Juego::Destructor);
    ASSERT_TRUE(l.aceptado());
    EXPECT_EQ(l.F1, 1);
    EXPECT_EQ(l.F2, 4);
    EXPECT_EQ(l.F3, 8);
    // A new initialisation puts both "SI" back.
    d.Inicializa_Mision_D();
    EXPECT_TRUE(d.Option1->Value());
    EXPECT_TRUE(d.Option3->Value());
    EXPECT_TRUE(d.Resto_destructores_elegido);
    EXPECT_TRUE(d.Resto_submarinos_elegido);
}

TEST_F(EditoresMision, EleccionesDePersonaRechazadasYValoresPorDefectoAlReabrir) {
    arrancar();
    F_Mision_Detec& e = Ventanas::F_Mision_Detec();
    e.Inicializa_Mision();
    // Left button picks the murderer, right the victim, middle neither; box i stands for person i
    // + 1, so box 2 makes the murderer 3.
    e.I_Persona_M_MouseDown(0, vbLeftButton);    // the victim cannot be the murderer
    e.I_Persona_M_MouseDown(6, vbRightButton);   // nor the murderer the victim
    e.I_Persona_M_MouseDown(2, vbMiddleButton);
    EXPECT_EQ(e.Asesino_elegido, 7);
    EXPECT_EQ(e.Victima_elegida, 1);
    EXPECT_EQ(e.Shape_Asesino->pos(), QPoint(196, 300));
    EXPECT_EQ(e.Shape_Victima->pos(), QPoint(20, 212));

    e.I_Persona_M_MouseDown(2, vbLeftButton);
    EXPECT_EQ(e.Asesino_elegido, 3);
    EXPECT_EQ(e.Shape_Asesino->pos(), QPoint(164, 212));
    e.I_Persona_M_MouseDown(4, vbRightButton);
    EXPECT_EQ(e.Victima_elegida, 5);
    EXPECT_EQ(e.Shape_Victima->pos(), QPoint(52, 300));
    // Hour box i gives hour 7 + i, and the marker moves 48 pixels per hour: hour 7 at x 36, hour
    // 11 at 36 + 4 × 48 = 228.
    e.C_hora_M[4]->click();
    EXPECT_EQ(e.Hora_elegida, 11);
    EXPECT_EQ(e.Shape1->pos(), QPoint(228, 92));
    // No choice writes a code: the default one is still there.
    EXPECT_EQ(leido(mision::Juego::Detective).F1, 7);
    e.C_de_acuerdo->click();
    EXPECT_EQ(leido(mision::Juego::Detective).F1, 3);
    EXPECT_EQ(leido(mision::Juego::Detective).F3, 11);

    e.Inicializa_Mision();
    EXPECT_EQ(e.Shape_Asesino->pos(), QPoint(196, 300));
    EXPECT_EQ(e.Asesino_elegido, 7);
}

TEST_F(EditoresMision, LaCasillaDeCierreConservaElCodigoPorDefectoSalvoSiSeAbandonoLaPalabra) {
    Form1& f = arrancar();
    F_Mision_Detec& e = Ventanas::F_Mision_Detec();
    // Opened and closed untouched, the mission stays on with the default code already written.
    abrirYCerrar(f, e, f.C_Mision_Detec, {});
    EXPECT_TRUE(Module1().Mision_detective);
    EXPECT_EQ(leido(mision::Juego::Detective).F1, 7);
    EXPECT_FALSE(e.estaCargada());

    f.C_Mision_Detec->click();   // no mission
    ASSERT_FALSE(Module1().Mision_detective);
    // An unusable word typed before the close box leaves no mission and no code.
    abrirYCerrar(f, e, f.C_Mision_Detec, [&e] { e.Text1->setText(QStringLiteral("AB1")); });
    EXPECT_FALSE(Module1().Mision_detective);
    EXPECT_TRUE(Module1().Texto_mision.isEmpty());

    // Made usable again before closing: still abandoned, as the flag went off meanwhile.
    F_Mision_Destruc& d = Ventanas::F_Mision_Destruc();
    abrirYCerrar(f, d, f.C_Mision_Destr, [&d] {
        d.Text1->setText(QStringLiteral("AÑADE"));
        d.Text1->setText(QStringLiteral("BARCOS"));
    });
    EXPECT_FALSE(Module1().Mision_destructor);
    EXPECT_TRUE(Module1().Texto_mision.isEmpty());
    prueba::vaciarEventos();
}
