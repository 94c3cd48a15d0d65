// The marquee's stored texts: number lists enciphered under "vaspikt", made from the plain texts, read back by
// the list reader and the descrambler.
#include "logic/app/marquesina.h"

#include "platform/aleatorio.h"
#include "platform/texto.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

using namespace marquesina;

namespace {

// Slot 0 is empty, and stored list i decodes to plain text i - 1, which puts the stored lists one
// place after the plain texts. Decoding reads the list into characters first and then descrambles
// them in place.
TEST(MarquesinaTextos, CadaListaGuardadaDevuelveSuTextoLlano) {
    const auto& listas = Listas_guardadas();
    EXPECT_TRUE(listas[0].isEmpty());
    for (int i = 1; i <= NumeroTextos; ++i) {
        QString t = Lista_a_texto(listas[static_cast<size_t>(i)]);
        Descifra(t);
        EXPECT_EQ(t, Textos_llanos()[static_cast<size_t>(i - 1)]) << "texto " << i;
    }
}

// A stored list may hold nothing but decimal codes, each followed by a comma: one code for each
// character of its text, none of them above 255.
TEST(MarquesinaTextos, LasListasSonCodigosDeByteSeguidosDeComaYNoElTextoEnClaro) {
    static const QRegularExpression forma(QStringLiteral("^([0-9]{1,3},)+$"));
    for (int i = 1; i <= NumeroTextos; ++i) {
        const QString& lista = Listas_guardadas()[static_cast<size_t>(i)];
        ASSERT_TRUE(forma.match(lista).hasMatch()) << "lista " << i;
        const QStringList valores = lista.split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QString& llano = Textos_llanos()[static_cast<size_t>(i - 1)];
        ASSERT_EQ(valores.size(), llano.size());
        int iguales = 0;
        for (qsizetype k = 0; k < valores.size(); ++k) {
            EXPECT_LE(valores[k].toInt(), 255);
            // Counts the positions where the stored code equals the clear character's code-page
            // code.
            if (valores[k].toInt() == plataforma::codigoCp1252(llano[k])) ++iguales;
        }
        // The stream changes nearly every byte: a list that spells its text in clear was never enciphered.
        EXPECT_LT(iguales, std::max<qsizetype>(3, llano.size() / 8)) << "lista " << i;
    }
}

TEST(MarquesinaTextos, ElCifradoEsElFlujoDeLaClaveVaspikt) {
    // The first bytes of the stream under "vaspikt" (from the platform generator); a text of zeros shows them.
    const QString ceros(8, QChar(0));
    EXPECT_EQ(Lista_cifrada(ceros), QStringLiteral("64,111,67,20,103,12,112,192,"));
}

// IndiceDireccion counts in the stored lists' numbering, which starts at 1, so the plain text is
// one place earlier. The design title is the fixed name, three blanks, then the address.
TEST(MarquesinaTextos, ElTexto34EsLaDireccionWebQueMuestraElTituloDeDiseño) {
    EXPECT_EQ(Textos_llanos()[IndiceDireccion - 1], Direccion_web());
    EXPECT_TRUE(Direccion_web().startsWith(QStringLiteral("https://www.example.org/")));
    EXPECT_EQ(Titulo_diseño(), QStringLiteral("TARVELIN DE CORREOS   ") + Direccion_web());
}

// A plain text must survive the trip through the code page unchanged; otherwise a character would
// come back different after descrambling and no longer match.
TEST(MarquesinaTextos, TodosLosTextosCabenEnLaPaginaDeCodigos) {
    for (const QString& t : Textos_llanos()) {
        EXPECT_FALSE(t.isEmpty());
        EXPECT_EQ(plataforma::desdeCp1252(plataforma::aCp1252(t)), t) << t.toStdString();
    }
}

struct CasoLista {
    const char* lista;
    const char* texto;
};
// Lets gtest print each case as list -> text in failure messages.
void PrintTo(const CasoLista& c, std::ostream* os) { *os << '"' << c.lista << "\" -> \"" << c.texto << '"'; }

class LectorDeListas : public ::testing::TestWithParam<CasoLista> {};

TEST_P(LectorDeListas, LeeCadaValorAntesDeUnaComa) {
    EXPECT_EQ(Lista_a_texto(QString::fromUtf8(GetParam().lista)), QString::fromUtf8(GetParam().texto));
}

// These cases show the reader's rules: blanks around a value are ignored, digits after the last
// comma are dropped, codes are read as code-page characters, leading zeros and a plus sign are
// allowed, and an empty list gives an empty text.
INSTANTIATE_TEST_SUITE_P(Casos, LectorDeListas,
                         ::testing::Values(CasoLista{"72,111 ,108,97,", "Hola"}, CasoLista{" 72 , 111,", "Ho"},
                                           CasoLista{"72,111,108", "Ho"},  // after the last comma: dropped
                                           CasoLista{"241,209,", "ñÑ"},    // code page, not Unicode
                                           CasoLista{"128,", "€"}, CasoLista{"065,+66,", "AB"},  // as Val reads them
                                           CasoLista{"", ""}));

// The same call enciphers and deciphers, since a second pass restores the original. Equal inputs
// give equal outputs only because the stream is restarted on every call.
TEST(Descifrador, DosVecesDevuelveElTextoYReiniciaElFlujoEnCadaLlamada) {
    const QString original = QStringLiteral("¡Hola, Tarvelin! ñ € 0123");
    QString t = original;
    const QString una = Descifra(t);
    EXPECT_EQ(t, una);  // in place, and returned
    EXPECT_NE(una, original);
    QString otra = original;
    EXPECT_EQ(Descifra(otra), una);  // same text, same result: the stream starts afresh
    EXPECT_EQ(Descifra(t), original);
}

// All 256 code-page characters come back after two passes, so no code is lost or clipped along the
// way.
TEST(Descifrador, TodosLosCodigosVanYVuelven) {
    QString todos;
    for (int c = 0; c < 256; ++c) todos += plataforma::caracterCp1252(c);
    QString t = todos;
    Descifra(t);
    Descifra(t);
    EXPECT_EQ(t, todos);
}

// The two texts differ and the starting states differ, but both texts are three characters long,
// and the next Rnd still agrees. Descifra therefore resets the generator itself and leaves it at
// the end of the stream. The final line restores the initial state for the tests that follow.
TEST(Descifrador, DejaElGeneradorDondeAcabaElFlujoSeaCualSeaSuEstadoAntes) {
    plataforma::generador().fijarEstado(0x123456);
    QString a = QStringLiteral("abc");
    Descifra(a);
    const float primero = plataforma::Rnd();
    plataforma::generador().fijarEstado(0xABCDEF);
    QString b = QStringLiteral("xyz");
    Descifra(b);
    EXPECT_EQ(plataforma::Rnd(), primero);
    plataforma::generador().fijarEstado(plataforma::Generador::EstadoInicial);
}

// Each text is followed by AnchoVisible blanks, so the window empties to blanks between one text
// and the next.
TEST(Marquesina, CincuentaBlancosYCadaTextoSeguidoDeCincuentaBlancos) {
    const QString m = Construye(Listas_guardadas());
    const QString blancos(AnchoVisible, QLatin1Char(' '));
    QString esperado = blancos;
    for (const QString& t : Textos_llanos()) esperado += t + blancos;
    EXPECT_EQ(m, esperado);
}

// Positions run from 1 to the length: at the length the next position is 1, never 0. Visible(m, p)
// takes up to 50 characters starting at 1-based position p, so p = m.size() leaves only the last
// blank.
TEST(Marquesina, AvanzaUnCaracterYVuelveAlPrincipioTrasElUltimo) {
    EXPECT_EQ(Siguiente_posicion(0, 10), 1);
    EXPECT_EQ(Siguiente_posicion(9, 10), 10);
    EXPECT_EQ(Siguiente_posicion(10, 10), 1);
    const QString m = QString(50, QLatin1Char(' ')) + QStringLiteral("ABC") + QString(50, QLatin1Char(' '));
    EXPECT_EQ(Visible(m, 1), QString(50, QLatin1Char(' ')));
    EXPECT_EQ(Visible(m, 2), QString(49, QLatin1Char(' ')) + QStringLiteral("A"));
    EXPECT_EQ(Visible(m, m.size()), QStringLiteral(" "));
    EXPECT_EQ(Visible(m, m.size() - 2), QStringLiteral("   "));
}

}  // namespace
