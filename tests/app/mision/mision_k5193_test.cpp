/*
 * Tests Pregunta_mision_K5193, which uses a supplied box function to ask for the secret word, the
 * number of enemies and the mission type. It asks again after an answer it refuses and returns the
 * simulator's code, or nothing once any answer is empty. Guion stands in for the box, giving
 * scripted answers in turn and checking each prompt, title and default. The fixture makes the
 * generator's source always return 0.05, so the filler letter and the whole code can be repeated.
 * Results are checked by reading the code back with Lee_codigo.
 */
#include "logic/app/mision/codigo_mision.h"
#include "logic/app/mision/mision_k5193.h"
#include "platform/aleatorio.h"

#include <gtest/gtest.h>

#include <deque>

using namespace mision;

namespace {

const QString Titulo = QStringLiteral("INTRODUCIR DATOS DE LA MISION");

// One expected box: its prompt, the default text it must propose, and the answer to return.
struct Pregunta {
    QString pregunta, defecto, respuesta;
};

// Answers each box in turn, checking prompt, title and proposed text; fails on a box too many.
class Guion {
public:
    explicit Guion(std::initializer_list<Pregunta> p) : pendientes_(p) {}
    Caja_entrada caja() {
        // The returned function refers to this Guion through this, so the Guion has to outlive
        // every call made through it.
        return [this](const QString& pregunta, const QString& titulo, const QString& defecto) {
            if (pendientes_.empty()) {
                ADD_FAILURE() << "unexpected box: " << pregunta.toStdString();
                // An empty answer cancels the questions, so a box with nothing left in the script
                // ends the run instead of looping.
                return QString();
            }
            // Copied before pop_front, because the reference from front would no longer be valid
            // afterwards.
            const Pregunta p = pendientes_.front();
            pendientes_.pop_front();
            EXPECT_EQ(pregunta, p.pregunta);
            EXPECT_EQ(titulo, Titulo);
            EXPECT_EQ(defecto, p.defecto);
            return p.respuesta;
        };
    }
    // The tests require this, so a scripted answer that was never asked for also fails.
    bool terminado() const { return pendientes_.empty(); }

private:
    std::deque<Pregunta> pendientes_;
};

// Each question has its own default: none for the word, 3 for the enemies and 1 for the mission
// type.
Pregunta palabra(const QString& r) { return {Pregunta_palabra, QString(), r}; }
Pregunta enemigos(const QString& r) { return {Pregunta_enemigos, QStringLiteral("3"), r}; }
Pregunta escenario(const QString& r) { return {Pregunta_escenario, QStringLiteral("1"), r}; }

class MisionK5193 : public ::testing::Test {
protected:
    void SetUp() override {
        plataforma::generador().fijarFuentePrueba([] { return 0.05f; });
    }  // filler "A"
    // An empty source gives the generator back its ordinary numbers, so later tests do not see the
    // fixed 0.05.
    void TearDown() override { plataforma::generador().fijarFuentePrueba({}); }
};

}  // namespace

TEST_F(MisionK5193, LosEnunciadosSonLosTextosExactos) {
    EXPECT_EQ(Pregunta_palabra, QStringLiteral("INTRODUCE LA PALABRA ESCONDIDA\r\n MINIMO 5 CARACTERES / MAXIMO 17 "
                                               "\r\n--- SOLO LETRAS DEL ALFABETO ---"));
    EXPECT_EQ(Pregunta_escenario, QStringLiteral("INTRODUCE EL TIPO DE MISION \r\n1.FONDEADO\r\n2.SIN FONDEAR"));
}

TEST_F(MisionK5193, TresRespuestasFormanElCodigoDelSimulador) {
    Guion g{palabra(QStringLiteral("hola mundo")), enemigos(QStringLiteral("5")), escenario(QStringLiteral("1"))};
    const auto codigo = Pregunta_mision_K5193(g.caja(), plataforma::generador());
    ASSERT_TRUE(codigo);
    EXPECT_TRUE(g.terminado());
    // This is the code that the reader test accepts for the simulator.
    EXPECT_EQ(*codigo, QStringLiteral("@@V@K@@STI@@HBVH@OLU4782"));
}

TEST_F(MisionK5193, LasRespuestasQueNoSirvenSeVuelvenAPreguntar) {
    Guion g{
        palabra(QStringLiteral("PEÑON")),               // a letter outside A-Z
        palabra(QStringLiteral("straße")),              // ß has no capital on the code page
        palabra(QStringLiteral("R2D2X")),               // digits
        palabra(QStringLiteral("CASA")),                // 4 characters
        palabra(QStringLiteral("ABCDEFGHIJKLMNOPQR")),  // 18 characters
        palabra(QStringLiteral("     ")),               // five blanks are a word
        enemigos(QStringLiteral("abc")),                // reads 0
        enemigos(QStringLiteral("2.5")),                // rounds to 2
        enemigos(QStringLiteral("9")),
        enemigos(QStringLiteral("99999")),  // beyond 16 bits: asked again, no error
        enemigos(QStringLiteral("8.4")),    // rounds to 8
        escenario(QStringLiteral("0")),
        escenario(QStringLiteral("2.5")),  // rounds to 2
    };
    // Each refused answer uses up one scripted answer. The test only passes if all six words, five
    // enemy answers and two mission types are consumed.
    const auto codigo = Pregunta_mision_K5193(g.caja(), plataforma::generador());
    ASSERT_TRUE(codigo);
    EXPECT_TRUE(g.terminado());
    const Codigo_leido l = Lee_codigo(*codigo, Juego::Submarino);
    ASSERT_TRUE(l.aceptado());
    // Only the last answer of each kind counts. Five blanks become 17 blanks, 8.4 gives F1 8, the
    // mission type 2.5 reads back as F2 3, and F3 1 is the filler drawn from 0.05.
    EXPECT_EQ(l.Palabra_secreta, QString(17, u' '));
    EXPECT_EQ(l.F1, 8);
    EXPECT_EQ(l.F2, 3);
    EXPECT_EQ(l.F3, 1);
}

// An empty answer is tried at each of the three questions. terminado shows that no further box
// follows an empty answer, even after a refused one such as CASA.
TEST_F(MisionK5193, CualquierRespuestaVaciaCancela) {
    {
        Guion g{palabra(QStringLiteral("CASA")), palabra(QString())};
        EXPECT_FALSE(Pregunta_mision_K5193(g.caja(), plataforma::generador()));
        EXPECT_TRUE(g.terminado());
    }
    {
        Guion g{palabra(QStringLiteral("BARCO")), enemigos(QStringLiteral("1")), enemigos(QString())};
        EXPECT_FALSE(Pregunta_mision_K5193(g.caja(), plataforma::generador()));
        EXPECT_TRUE(g.terminado());
    }
    {
        Guion g{palabra(QStringLiteral("BARCO")), enemigos(QStringLiteral("4")), escenario(QString())};
        EXPECT_FALSE(Pregunta_mision_K5193(g.caja(), plataforma::generador()));
        EXPECT_TRUE(g.terminado());
    }
}

TEST_F(MisionK5193, LaLetraDeRellenoSaleDelGenerador) {
    // The three pairs fit 1 + floor(10·r): for example, 0.5 gives 1 + 5 = 6, and a value just
    // below 1 gives 10.
    for (auto [r, letra] : {std::pair{0.0f, 1}, std::pair{0.5f, 6}, std::pair{0.99999994f, 10}}) {
        // The init-capture copies r, because a structured binding cannot be captured directly in
        // C++17, and the source must keep its value after this iteration.
        plataforma::generador().fijarFuentePrueba([r = r] { return r; });
        Guion g{palabra(QStringLiteral("BARCO")), enemigos(QStringLiteral("3")), escenario(QStringLiteral("2"))};
        const auto codigo = Pregunta_mision_K5193(g.caja(), plataforma::generador());
        ASSERT_TRUE(codigo);
        EXPECT_EQ(Lee_codigo(*codigo, Juego::Submarino).F3, letra);
    }
}
