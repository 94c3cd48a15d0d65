// The main window's mission senders, driven as a user would: a mission button, the question boxes answered from a
// script, the position options; then the program-wide mission state and the composite.
#include "app/shell_fixture.h"
#include "games/destructor/f_mision_destruc.h"
#include "games/detective/f_mision_detec.h"
#include "logic/app/mision/codigo_mision.h"
#include "support/dialogos_guion.h"

#include <QTimer>

using namespace plataforma;
using prueba::GuionDialogos;

namespace {

// All three question boxes carry this title, and the script matches each box on its text, title
// and default, so a changed title fails the test at the first box.
const QString Titulo = QStringLiteral("INTRODUCIR DATOS DE LA MISION");
// The line breaks and spaces are part of the match: the script compares the whole prompt, so they
// must stay as the window writes them.
const QString PreguntaPalabra = QStringLiteral(
    "INTRODUCE LA PALABRA ESCONDIDA\r\n MINIMO 5 CARACTERES / MAXIMO 17 \r\n--- SOLO LETRAS DEL ALFABETO ---");
const QString PreguntaEnemigos = QStringLiteral("INTRODUCE EL NUMERO DE ENEMIGOS (3-8)");
const QString PreguntaTipo = QStringLiteral("INTRODUCE EL TIPO DE MISION \r\n1.FONDEADO\r\n2.SIN FONDEAR");
// The whole code expected for the answers "HOLA MUNDO" (lower case gives the same), 5 enemies and
// type 1, with the filler fixed in SetUp; comparing the full string catches any change in encoding
// or filler.
const QString CodigoEjemplo = QStringLiteral("@@V@K@@STI@@HBVH@OLU4782");

class MisionForm1 : public Programa {
protected:
    void SetUp() override {
        Programa::SetUp();
        // The filler letter of the simulator code: Int(0.05 * 10) + 1 = 1 ("A").
        generador().fijarFuentePrueba([] { return 0.05f; });
    }
    // An empty source gives the generator back its ordinary numbers; it is reset before the base
    // TearDown so no later test sees the fixed 0.05.
    void TearDown() override {
        generador().fijarFuentePrueba({});
        Programa::TearDown();
    }

    // Queues the three boxes in the order one press asks them; the third argument is the default
    // each box shows: empty for the word, "3" for enemies, "1" for the type.
    static void responderK5193(GuionDialogos& g, const QString& palabra, const QString& enemigos, const QString& tipo) {
        g.inputBox(PreguntaPalabra, Titulo, QString(), palabra);
        g.inputBox(PreguntaEnemigos, Titulo, QStringLiteral("3"), enemigos);
        g.inputBox(PreguntaTipo, Titulo, QStringLiteral("1"), tipo);
    }

    // Checks the state with no mission: empty code, all three game flags off and both position
    // options hidden; isVisibleTo the client area is used so the answer does not depend on the
    // window being on screen.
    static void sinMision(Form1& f) {
        EXPECT_TRUE(Module1().Texto_mision.isEmpty());
        EXPECT_FALSE(Module1().Mision_detective);
        EXPECT_FALSE(Module1().Mision_destructor);
        EXPECT_FALSE(Module1().Mision_submarino);
        EXPECT_FALSE(f.Situa1->isVisibleTo(f.cliente()));
        EXPECT_FALSE(f.Situa2->isVisibleTo(f.cliente()));
    }

    // Closes a modal editor as soon as it is up (the user's close box).
    static void cerrarAlAbrir(Ventana& editor) {
        // A zero timer fires at the next turn of an event loop, which for a modal editor is its
        // own loop once it is up; the check that it is loaded and has a window keeps an early turn
        // from closing nothing.
        QTimer::singleShot(0, [&editor] {
            if (editor.estaCargada() && editor.ventanaQtSiCargada()) editor.ventanaQtSiCargada()->close();
        });
    }
};

}  // namespace

// Situa2 starts selected, so a new code is placed below the stamp by default.
TEST_F(MisionForm1, LosBotonesLlevanSuAyudaYEmpiezanSinMision) {
    Form1& f = arrancar();
    EXPECT_EQ(f.C_Mision_Detec->toolTip(), QStringLiteral("MANDA UNA MISION A YO DETECTIVE"));
    EXPECT_EQ(f.C_Mision_Destr->toolTip(), QStringLiteral("MANDA UNA MISION A YO ALMIRANTE"));
    EXPECT_EQ(f.C_Mision_K5193->toolTip(), QStringLiteral("MANDA UNA MISION AL K5193"));
    EXPECT_EQ(f.C_Mision_K5193->accessibleName(), QStringLiteral("MANDA UNA MISION AL K5193"));
    EXPECT_EQ(f.Situa1->toolTip(), QStringLiteral("CODIGO ARRIBA"));
    EXPECT_EQ(f.Situa2->toolTip(), QStringLiteral("CODIGO ABAJO"));
    EXPECT_TRUE(f.Situa2->Value());
    sinMision(f);
}

// comprobarTerminado fails if any queued box was not asked, so all three answers must be used by
// this single press.
TEST_F(MisionForm1, LaMisionDeSubmarinoEscribeElCodigoYMuestraLosBotonesDePosicion) {
    Form1& f = arrancar();
    GuionDialogos g;
    responderK5193(g, QStringLiteral("hola mundo"), QStringLiteral("5"), QStringLiteral("1"));
    f.C_Mision_K5193->click();
    g.comprobarTerminado();
    EXPECT_EQ(Module1().Texto_mision, CodigoEjemplo);
    EXPECT_TRUE(Module1().Mision_submarino);
    EXPECT_FALSE(Module1().Mision_detective);
    EXPECT_FALSE(Module1().Mision_destructor);
    EXPECT_TRUE(f.Situa1->isVisibleTo(f.cliente()));
    EXPECT_TRUE(f.Situa2->isVisibleTo(f.cliente()));
    EXPECT_TRUE(f.Situa2->Value());
}

// The second script is empty, so any box the second press opened would be unscripted; the test
// shows that pressing the active mission's button ends it without asking.
TEST_F(MisionForm1, ElMismoBotonDosVecesDejaSinMision) {
    Form1& f = arrancar();
    {
        GuionDialogos g;
        responderK5193(g, QStringLiteral("BARCO"), QStringLiteral("4"), QStringLiteral("2"));
        f.C_Mision_K5193->click();
    }
    ASSERT_TRUE(Module1().Mision_submarino);
    GuionDialogos ninguna;  // no box this time
    f.C_Mision_K5193->click();
    sinMision(f);
}

// Each mission button clears the other games' flags; the destroyer editor closed at once leaves
// its own code, so the check only asks that the text read as a destroyer code.
TEST_F(MisionForm1, ElBotonDeOtroJuegoCambiaAEseJuego) {
    Form1& f = arrancar();
    cerrarAlAbrir(Ventanas::F_Mision_Detec());
    f.C_Mision_Detec->click();
    EXPECT_TRUE(Module1().Mision_detective);
    EXPECT_TRUE(f.Situa1->isVisibleTo(f.cliente()));

    {
        GuionDialogos g;
        responderK5193(g, QStringLiteral("HOLA MUNDO"), QStringLiteral("5"), QStringLiteral("1"));
        f.C_Mision_K5193->click();
    }
    EXPECT_FALSE(Module1().Mision_detective);
    EXPECT_TRUE(Module1().Mision_submarino);
    EXPECT_EQ(Module1().Texto_mision, CodigoEjemplo);

    cerrarAlAbrir(Ventanas::F_Mision_Destruc());
    f.C_Mision_Destr->click();
    EXPECT_TRUE(Module1().Mision_destructor);
    EXPECT_FALSE(Module1().Mision_submarino);
    // The code of the other game is gone: the destroyer editor's default mission took its place.
    EXPECT_TRUE(mision::Lee_codigo(Module1().Texto_mision, mision::Juego::Destructor).aceptado());
}

// Cancels the word box, then the enemies box, then the type box; each earlier box gets an accepted
// answer, and a null answer is the cancel. In every case the state must end with no mission.
TEST_F(MisionForm1, CancelarCualquierPreguntaDejaSinMision) {
    Form1& f = arrancar();
    for (int caja = 0; caja < 3; ++caja) {
        SCOPED_TRACE(caja);
        GuionDialogos g;
        g.inputBox(PreguntaPalabra, Titulo, QString(), caja == 0 ? QString() : QStringLiteral("BARCO"));
        if (caja >= 1) g.inputBox(PreguntaEnemigos, Titulo, QStringLiteral("3"), caja == 1 ? QString() : "6");
        if (caja >= 2) g.inputBox(PreguntaTipo, Titulo, QStringLiteral("1"), QString());
        f.C_Mision_K5193->click();
        g.comprobarTerminado();
        sinMision(f);
    }
}

// Each rejected answer must be followed by the same box again, or the script would not match: four
// words fail the rules in the prompt, "abc" and "2.5" fail, "8.4" is taken as 8, "3" fails and "2"
// is taken. That makes nine boxes in all.
TEST_F(MisionForm1, LasPreguntasSeRepitenHastaQueSirvan) {
    Form1& f = arrancar();
    GuionDialogos g;
    g.inputBox(PreguntaPalabra, Titulo, QString(), QStringLiteral("PEÑON"));
    g.inputBox(PreguntaPalabra, Titulo, QString(), QStringLiteral("CASA"));
    g.inputBox(PreguntaPalabra, Titulo, QString(), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    g.inputBox(PreguntaPalabra, Titulo, QString(), QStringLiteral("     "));
    g.inputBox(PreguntaEnemigos, Titulo, QStringLiteral("3"), QStringLiteral("abc"));
    g.inputBox(PreguntaEnemigos, Titulo, QStringLiteral("3"), QStringLiteral("2.5"));
    g.inputBox(PreguntaEnemigos, Titulo, QStringLiteral("3"), QStringLiteral("8.4"));
    g.inputBox(PreguntaTipo, Titulo, QStringLiteral("1"), QStringLiteral("3"));
    g.inputBox(PreguntaTipo, Titulo, QStringLiteral("1"), QStringLiteral("2"));
    f.C_Mision_K5193->click();
    g.comprobarTerminado();
    EXPECT_EQ(g.cajas().size(), 9u);
    EXPECT_TRUE(Module1().Mision_submarino);
    // Five blanks, 8 enemies, under way (scenario 3), filler "A".
    EXPECT_EQ(Module1().Texto_mision,
              mision::Escribe_codigo(QStringLiteral("     "), 8, 3, 1, mision::Juego::Submarino));
}

// ---- The code on the composite ----------------------------------------------------------------------------------

namespace {

// Whether any pixel of the composite in rows [y0, y1] and columns [x0, x1] differs from the background.
bool hayTinta(Form1& f, int x0, int y0, int x1, int y1) {
    // Only the RGB part is compared, so alpha differences do not count; the loops clamp the range
    // to the image, so callers may pass 0..289 or negative rows, and an empty range returns false.
    const QImage img = f.Dibujo.Picture1.Image();
    const QRgb fondo = aQRgb(Module1().Color_fondo);
    for (int y = std::max(0, y0); y <= std::min(img.height() - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(img.width() - 1, x1); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != (fondo & 0xFFFFFF)) return true;
    return false;
}

}  // namespace

// The code starts 10 pixels under the stamp, is centred on it to within one pixel (an odd leftover
// width cannot split evenly), and becomes the new bottom of the bounding box.
TEST_F(MisionForm1, ElCodigoSeImprimeBajoElSelloCentradoYAgrandaLaCaja) {
    Form1& f = arrancar();
    f.Calcula_caja_total();
    const int16_t abajoSinCodigo = f.Caja_total.abajo;
    const int bajoSello = f.Y_sello + f.Alto_sello;
    EXPECT_FALSE(hayTinta(f, 0, bajoSello, 289, 289));

    GuionDialogos g;
    responderK5193(g, QStringLiteral("HOLA MUNDO"), QStringLiteral("5"), QStringLiteral("1"));
    f.C_Mision_K5193->click();

    const CajaCodigo c = f.Caja_codigo;
    EXPECT_EQ(c.y, bajoSello + 10);
    EXPECT_GT(c.ancho, 0);
    EXPECT_LE(std::abs((c.x - f.X_sello) - (f.X_sello + f.Ancho_sello - (c.x + c.ancho))), 1);
    EXPECT_TRUE(hayTinta(f, c.x, c.y, c.x + c.ancho - 1, c.y + c.alto - 1));
    // Nothing between the stamp and the code, nor around the code.
    EXPECT_FALSE(hayTinta(f, 0, bajoSello, 289, c.y - 1));
    EXPECT_FALSE(hayTinta(f, 0, c.y + c.alto, 289, 289));

    f.Calcula_caja_total();
    EXPECT_GT(f.Caja_total.abajo, abajoSinCodigo);
    EXPECT_EQ(f.Caja_total.abajo, c.y + c.alto);
}

// Situa1 puts the code 22 pixels above the stamp, at 43 for a stamp at y 65, and removes what was
// printed below; Situa2 brings it back under the stamp.
TEST_F(MisionForm1, LasOpcionesDePosicionPasanElCodigoArribaYDeVuelta) {
    Form1& f = arrancar();
    {
        GuionDialogos g;
        responderK5193(g, QStringLiteral("HOLA MUNDO"), QStringLiteral("5"), QStringLiteral("1"));
        f.C_Mision_K5193->click();
    }
    const int bajoSello = f.Y_sello + f.Alto_sello;
    f.Situa1->click();
    EXPECT_TRUE(f.Situa1->Value());
    EXPECT_EQ(f.Caja_codigo.y, f.Y_sello - 22);
    EXPECT_TRUE(hayTinta(f, f.Caja_codigo.x, f.Caja_codigo.y, f.Caja_codigo.x + f.Caja_codigo.ancho - 1,
                         f.Caja_codigo.y + f.Caja_codigo.alto - 1));
    EXPECT_FALSE(hayTinta(f, 0, bajoSello, 289, 289)) << "the code below the stamp is gone";

    f.Situa2->click();
    EXPECT_EQ(f.Caja_codigo.y, bajoSello + 10);
    EXPECT_TRUE(hayTinta(f, 0, bajoSello, 289, 289));

    // A new mission is printed below again.
    f.Situa1->click();
    // Pressing the active mission's button ends it, and the composite is redrawn without any code.
    f.C_Mision_K5193->click();  // ends the mission
    EXPECT_FALSE(hayTinta(f, 0, bajoSello, 289, 289));
    GuionDialogos g;
    responderK5193(g, QStringLiteral("BARCO"), QStringLiteral("3"), QStringLiteral("1"));
    f.C_Mision_K5193->click();
    // A new mission selects Situa2 again, even though Situa1 was chosen before the old one ended.
    EXPECT_TRUE(f.Situa2->Value());
    EXPECT_EQ(f.Caja_codigo.y, bajoSello + 10);
}

// The first press ends the mission; the second asks again, "OTRA" is rejected as too short and the
// repeated word box is cancelled, which must also redraw the composite without a code.
TEST_F(MisionForm1, LasPreguntasCanceladasRedibujanElCompuestoSinCodigo) {
    Form1& f = arrancar();
    {
        GuionDialogos g;
        responderK5193(g, QStringLiteral("HOLA MUNDO"), QStringLiteral("5"), QStringLiteral("1"));
        f.C_Mision_K5193->click();
    }
    // The first press ends the mission being sent; the second asks anew, and the word box is cancelled.
    GuionDialogos g;
    g.inputBox(PreguntaPalabra, Titulo, QString(), QStringLiteral("OTRA"));
    g.inputBox(PreguntaPalabra, Titulo, QString(), QString());
    f.C_Mision_K5193->click();
    f.C_Mision_K5193->click();
    sinMision(f);
    EXPECT_FALSE(hayTinta(f, 0, f.Y_sello + f.Alto_sello, 289, 289));
}
