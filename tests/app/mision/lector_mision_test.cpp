/*
 * Checks that Pide_codigo_mision asks for the mission code in one input box and, whenever it
 * rejects what was typed, follows with the critical wrong-code message box, while an accepted code
 * shows nothing more. Each case scripts the input box answer and then the expected message box
 * with GuionDialogos, and comprobarTerminado confirms that every scripted box was shown. The
 * rejections cover a cancelled box, codes shorter than the accepted 24 characters, a changed last
 * character, a valid code read for another game, and well-formed codes whose values the chosen
 * game refuses.
 */
#include "app/mision/lector_mision.h"
#include "support/dialogos_guion.h"

#include <gtest/gtest.h>

using namespace mision;
using plataforma::vbCritical;
using prueba::GuionDialogos;

namespace {

const QString Pregunta = QStringLiteral("INTRODUCE EL CODIGO DE LA MISION");
const QString Titulo = QStringLiteral("INTRODUCIR DATOS DE LA MISION");
const QString Aviso = QStringLiteral("EL CODIGO INTRODUCIDO NO ES CORRECTO");
const QString TituloAviso = QStringLiteral("CODIGO INCORREPTO");

struct Caso {
    const char* nombre;
    Juego juego;
    QString tecleado;
};

// Builds a code in the right form with a fixed word, so a rejection of it can only come from the
// F1, F2 or F3 values for that game.
QString codigo(Juego j, int F1, int F2, int F3) { return Escribe_codigo(QStringLiteral("LA LLAVE"), F1, F2, F3, j); }

}  // namespace

TEST(LectorMision, CadaRechazoMuestraLaCajaCriticaDeCodigoErroneo) {
    const Caso casos[] = {
        {"cancelled box", Juego::Detective, QString()},
        {"short", Juego::Submarino, QStringLiteral("@@V@K@@STI")},
        {"20 characters", Juego::Submarino, QStringLiteral("@@V@K@@STI@@HBVH@OLU")},
        {"wrong checksum", Juego::Submarino, QStringLiteral("@@V@K@@STI@@HBVH@OLU4783")},
        {"another game's code", Juego::Destructor, QStringLiteral("@@V@K@@STI@@HBVH@OLU4782")},
        {"detective: victim is murderer", Juego::Detective, codigo(Juego::Detective, 4, 4, 8)},
        {"detective: hour", Juego::Detective, codigo(Juego::Detective, 4, 5, 12)},
        {"destroyer: level", Juego::Destructor, codigo(Juego::Destructor, 6, 3, 7)},
        {"destroyer: restoration", Juego::Destructor, codigo(Juego::Destructor, 2, 3, 9)},
        {"simulator: enemies", Juego::Submarino, codigo(Juego::Submarino, 9, 2, 1)},
        {"simulator: scenario", Juego::Submarino, codigo(Juego::Submarino, 5, 4, 1)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        GuionDialogos g;
        // The scripted boxes must come in this order: first the question, then the warning shown
        // on rejection.
        g.inputBox(Pregunta, Titulo, QString(), c.tecleado);
        g.msgBox(Aviso, vbCritical, TituloAviso);
        EXPECT_FALSE(Pide_codigo_mision(c.juego).aceptado());
        g.comprobarTerminado();
    }
}

TEST(LectorMision, UnCodigoAceptadoNoMuestraMensaje) {
    GuionDialogos g;
    // The same code that the "another game's code" case rejects for the destroyer, here in lower
    // case, is accepted for the simulator.
    g.inputBox(Pregunta, Titulo, QString(), QStringLiteral("@@v@k@@sti@@hbvh@olu4782"));
    const Codigo_leido l = Pide_codigo_mision(Juego::Submarino);
    g.comprobarTerminado();
    ASSERT_TRUE(l.aceptado());
    // The ten typed characters come back padded with seven blanks, to 17.
    EXPECT_EQ(l.Palabra_secreta, QStringLiteral("HOLA MUNDO       "));
    EXPECT_EQ(g.cajas().size(), 1u);
}
