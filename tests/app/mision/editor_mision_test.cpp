// What the two mission editors share: the word box and its check, accepting at once with the default word, and
// what the close box leaves behind.
#include "app/mision/editores_mision_fixture.h"
#include "games/destructor/f_mision_destruc.h"
#include "games/detective/f_mision_detec.h"
#include "support/dialogos_guion.h"
#include "support/ventanas_entorno.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>

using namespace plataforma;

namespace {

// The default word both editors use when accepted at once, padded with blanks to 17 characters as
// the code reader returns it.
const QString Palabra = QStringLiteral("ES UNA PRUEBA    ");

// The main window's mission button, with the editor closed by its close box once it is up; `antes` runs
// first, as the user's typing would.
void abrirYCerrar(Form1& f, Ventana& editor, BotonComando* boton, std::function<void()> antes) {
    // Queued before the click because the click blocks while the editor is open. The callback then
    // runs inside the editor's loop. If the click turned the mission off instead of loading the
    // editor, it does nothing.
    QTimer::singleShot(0, [&editor, antes] {
        if (!editor.estaCargada()) return;
        if (antes) antes();
        editor.ventanaQtSiCargada()->close();
    });
    boton->click();
    (void)f;
}

}  // namespace

TEST_F(EditoresMision, LaCajaDePalabraSoloMuestraElBotonConUnaPalabraQueSirva) {
    arrancar();
    F_Mision_Detec& e = Ventanas::F_Mision_Detec();
    F_Mision_Destruc& dd = Ventanas::F_Mision_Destruc();
    struct Caso {
        const char* texto;
        bool visible;
        const char* palabra;
    };
    // Fewer than five characters, a digit or an Ñ hide the accept button. Five blanks count as a
    // usable word. The chosen word is the upper-cased text.
    const Caso casos[] = {{"abcd", false, "ABCD"},
                          {"abcde", true, "ABCDE"},
                          {"AB1DE", false, "AB1DE"},
                          {"AÑADE", false, "AÑADE"},
                          {"     ", true, "     "}};
    for (const Caso& c : casos) {
        // Reinitialised for every case, so a previous case's word and flags cannot carry over.
        e.Inicializa_Mision();
        e.Text1->setText(QString::fromUtf8(c.texto));
        EXPECT_EQ(e.C_de_acuerdo->isVisibleTo(e.cliente()), c.visible) << c.texto;
        EXPECT_EQ(e.Palabra_elegida, QString::fromUtf8(c.palabra));
        EXPECT_EQ(e.Text1->text(), QString::fromUtf8(c.texto));  // the box keeps what was typed
        // The game's mission flag and the mission text follow the button's visibility after each
        // change to the box.
        EXPECT_EQ(Module1().Mision_detective, c.visible) << c.texto;
        EXPECT_EQ(Module1().Texto_mision.isEmpty(), !c.visible) << c.texto;

        dd.Inicializa_Mision_D();
        dd.Text1->setText(QString::fromUtf8(c.texto));
        EXPECT_EQ(dd.C_de_acuerdo->isVisibleTo(dd.cliente()), c.visible) << c.texto;
        EXPECT_EQ(dd.Palabra_elegida, QString::fromUtf8(c.palabra));
        EXPECT_EQ(Module1().Mision_destructor, c.visible) << c.texto;
        EXPECT_EQ(Module1().Texto_mision.isEmpty(), !c.visible) << c.texto;
    }
    // The box limit matches the 17 characters a code can carry.
    EXPECT_EQ(e.Text1->maxLength(), 17);
    EXPECT_EQ(dd.Text1->maxLength(), 17);
}

// Clicking accept straight away writes each game's default code. The detective's fields are 7, 1,
// 7 and the destructor's are 1, 3, 7. After each acceptance only that game's flag is on.
TEST_F(EditoresMision, AceptarEnSeguidaEscribeLasMisionesPorDefecto) {
    Form1& f = arrancar();
    F_Mision_Detec& e = Ventanas::F_Mision_Detec();
    QTimer::singleShot(0, [&e] { e.C_de_acuerdo->click(); });
    f.C_Mision_Detec->click();
    EXPECT_FALSE(e.esVisible());
    mision::Codigo_leido l = leido(mision::Juego::Detective);
    ASSERT_TRUE(l.aceptado()) << Module1().Texto_mision.toStdString();
    EXPECT_EQ(l.Palabra_secreta, Palabra);
    EXPECT_EQ(l.F1, 7);
    EXPECT_EQ(l.F2, 1);
    EXPECT_EQ(l.F3, 7);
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
    // The destructor also keeps the decoded 20-character record in Texto_mision_D.
    EXPECT_EQ(Module1().Texto_mision_D, l.Registro);
    EXPECT_TRUE(Module1().Mision_destructor);
    EXPECT_FALSE(Module1().Mision_detective);
    EXPECT_EQ(d.Shape1->pos(), QPoint(28, 92));

    // The same with both "NO" and another level.
    f.C_Mision_Destr->click();  // off again
    QTimer::singleShot(0, [&d] {
        // Level button 4, together with the two options, gives the fields 5, 4, 8 read below.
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

// Closing with the default word keeps the default code, and the close box unloads the editor.
TEST_F(EditoresMision, LaCasillaDeCierreConservaElCodigoPorDefectoSalvoSiSeAbandonoLaPalabra) {
    Form1& f = arrancar();
    F_Mision_Detec& e = Ventanas::F_Mision_Detec();
    abrirYCerrar(f, e, f.C_Mision_Detec, {});
    EXPECT_TRUE(Module1().Mision_detective);
    EXPECT_EQ(leido(mision::Juego::Detective).F1, 7);
    EXPECT_FALSE(e.estaCargada());

    // A first click on a game whose mission is on only turns it off, so the next click opens the
    // editor.
    f.C_Mision_Detec->click();  // no mission
    ASSERT_FALSE(Module1().Mision_detective);
    abrirYCerrar(f, e, f.C_Mision_Detec, [&e] { e.Text1->setText(QStringLiteral("AB1")); });
    EXPECT_FALSE(Module1().Mision_detective);
    EXPECT_TRUE(Module1().Texto_mision.isEmpty());

    // Made usable again before closing: still abandoned, as the flag went off meanwhile.
    F_Mision_Destruc& d = Ventanas::F_Mision_Destruc();
    // The Ñ makes the word unusable and abandons it during this opening. Closing afterwards leaves
    // no mission, even though a usable word was typed after it.
    abrirYCerrar(f, d, f.C_Mision_Destr, [&d] {
        d.Text1->setText(QStringLiteral("AÑADE"));
        d.Text1->setText(QStringLiteral("BARCOS"));
    });
    EXPECT_FALSE(Module1().Mision_destructor);
    EXPECT_TRUE(Module1().Texto_mision.isEmpty());
    // Clears events still queued by the closed editors so they cannot act in the next test.
    prueba::vaciarEventos();
}
