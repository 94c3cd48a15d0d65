#include "logic/app/mision/codigo_mision.h"

#include <gtest/gtest.h>

using namespace mision;
using R = Codigo_leido::Resultado;

namespace {

// A valid set of fields for each game.
struct Campos {
    int F1, F2, F3;
};
Campos camposValidos(Juego j) {
    switch (j) {
    case Juego::Detective: return {3, 5, 9};
    case Juego::Destructor: return {2, 4, 7};
    case Juego::Submarino: return {6, 3, 10};
    }
    return {};
}

const Juego Juegos[] = {Juego::Detective, Juego::Destructor, Juego::Submarino};

QString relleno(const QString& w) { return (w + QString(17, u' ')).left(17); }

}  // namespace

TEST(CodigoMision, LaTransposicionLeeLaRejillaColumnaAColumna) {
    EXPECT_EQ(Transpone(QStringLiteral("ABCDEFGHIJKLMNOPQRST")), QStringLiteral("AEIMQBFJNRCGKOSDHLPT"));
    EXPECT_EQ(Transpone_inversa(QStringLiteral("AEIMQBFJNRCGKOSDHLPT")), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
}

TEST(CodigoMision, EjemploResueltoDeCodigoDelSimulador) {
    const QString codigo = Escribe_codigo(QStringLiteral("HOLA MUNDO"), 5, 2, 1, Juego::Submarino);
    EXPECT_EQ(codigo, QStringLiteral("@@V@K@@STI@@HBVH@OLU4782"));

    const Codigo_leido l = Lee_codigo(codigo, Juego::Submarino);
    ASSERT_TRUE(l.aceptado());
    EXPECT_EQ(l.Palabra_secreta, QStringLiteral("HOLA MUNDO       "));
    EXPECT_EQ(l.Registro, QStringLiteral("HOLAE MUNDBO   A    "));
    EXPECT_EQ(l.F1, 5);
    EXPECT_EQ(l.F2, 2);
    EXPECT_EQ(l.F3, 1);
}

TEST(CodigoMision, LasConstantesSonFijas) {
    // Friends' copies must agree on these; changing one breaks every code already sent.
    EXPECT_EQ(Desplazamiento, 7);
    EXPECT_EQ(Sumando(Juego::Detective), 1111);
    EXPECT_EQ(Sumando(Juego::Destructor), 2222);
    EXPECT_EQ(Sumando(Juego::Submarino), 3333);
}

TEST(CodigoMision, IdaYVueltaParaCadaLongitudYJuego) {
    const QString letras = QStringLiteral("ZYXWVUTSRQPONMLKJ");
    for (Juego j : Juegos) {
        const Campos f = camposValidos(j);
        for (int largo = 5; largo <= 17; ++largo) {
            QString mezcla = letras.left(largo);
            mezcla[largo / 2] = u' ';
            for (const QString& w : {letras.left(largo), QString(largo, u' '), mezcla}) {
                const QString codigo = Escribe_codigo(w, f.F1, f.F2, f.F3, j);
                ASSERT_EQ(codigo.size(), 24) << codigo;
                for (int i = 0; i < 20; ++i) {
                    const QChar c = codigo[i];
                    EXPECT_TRUE(c == u'@' || (c >= u'A' && c <= u'Z')) << codigo;
                }
                const Codigo_leido l = Lee_codigo(codigo, j);
                ASSERT_TRUE(l.aceptado()) << codigo;
                EXPECT_EQ(l.Palabra_secreta, relleno(w));
                EXPECT_EQ(l.F1, f.F1);
                EXPECT_EQ(l.F2, f.F2);
                EXPECT_EQ(l.F3, f.F3);
            }
        }
    }
}

TEST(CodigoMision, LosBlancosDeRellenoSeVuelvenArrobasYLasPalabrasLargasSeCortan) {
    // A 5-letter word carries 12 blanks, the 3 fields are letters.
    const QString corto = Escribe_codigo(QStringLiteral("BARCO"), 5, 2, 1, Juego::Submarino);
    EXPECT_EQ(corto.left(20).count(u'@'), 12);
    const QString largo = Escribe_codigo(QStringLiteral("ABCDEFGHIJKLMNOPQ"), 5, 2, 1, Juego::Submarino);
    EXPECT_EQ(largo.left(20).count(u'@'), 0);
    // Beyond 17 characters the word is cut.
    EXPECT_EQ(Escribe_codigo(QStringLiteral("ABCDEFGHIJKLMNOPQRS"), 5, 2, 1, Juego::Submarino), largo);
}

TEST(CodigoMision, CadaJuegoRechazaLosCodigosDeLosOtrosJuegos) {
    for (Juego escritor : Juegos) {
        const Campos f = camposValidos(escritor);
        const QString codigo = Escribe_codigo(QStringLiteral("TESORO ESCONDIDO"), f.F1, f.F2, f.F3, escritor);
        for (Juego lector : Juegos) {
            const Codigo_leido l = Lee_codigo(codigo, lector);
            if (lector == escritor) {
                EXPECT_TRUE(l.aceptado());
            } else {
                EXPECT_EQ(l.resultado, R::Incorrecto) << codigo;
                EXPECT_TRUE(l.Registro.isEmpty());
            }
        }
    }
}

TEST(CodigoMision, LosTextosMalFormadosSeRechazan) {
    const QString bueno = QStringLiteral("@@V@K@@STI@@HBVH@OLU4782");
    const QString casos[] = {
        QString(),                                    // a cancelled box
        QStringLiteral("@@V@K@@STI@@HBVH@OLU"),       // 20 characters
        QStringLiteral("@@V@K@@STI@@HBVH@OL"),        // short
        QStringLiteral("@@V@K@@STI@@HBVH@OLU4783"),   // wrong checksum
        QStringLiteral("@@V@K@@STI@@HBVH@OLV4782"),   // a letter changed
        QStringLiteral("@@V@K@@STI@@HBVH@OLU47821"),  // digits after the checksum continue the number
        QStringLiteral(" @@V@K@@STI@@HBVH@OLU4782"),  // a leading blank counts as a code character
        QStringLiteral("@@V@K@@STI@@HBVH@OLUX4782"),  // no number at character 21 reads as 0
        QStringLiteral("@@V@K@@STI@@HBVH@OLU99999"),  // beyond 16 bits
        QStringLiteral("@@V@K@@STI@@HBVH@OLU-99999"),
        QStringLiteral("@@V@K@@STI@@HBVH@OLU1E400"),
        QStringLiteral("@@V@K@@STI@@HBVH@OLU4782E9"),
    };
    EXPECT_TRUE(Lee_codigo(bueno, Juego::Submarino).aceptado());
    for (const QString& c : casos) {
        const Codigo_leido l = Lee_codigo(c, Juego::Submarino);
        EXPECT_EQ(l.resultado, R::Incorrecto) << c;
        EXPECT_FALSE(l.descifrado());
        EXPECT_TRUE(l.Palabra_secreta.isEmpty());
    }
}

TEST(CodigoMision, SeAceptanMinusculasYTextoSobranteAlFinal) {
    EXPECT_TRUE(Lee_codigo(QStringLiteral("@@v@k@@sti@@hbvh@olu4782"), Juego::Submarino).aceptado());
    EXPECT_TRUE(Lee_codigo(QStringLiteral("@@V@K@@STI@@HBVH@OLU 4782 X"), Juego::Submarino).aceptado());
    // Half values round to the even number: 4781.5 reads 4782.
    EXPECT_TRUE(Lee_codigo(QStringLiteral("@@V@K@@STI@@HBVH@OLU4781.5"), Juego::Submarino).aceptado());
}

TEST(CodigoMision, SumaDeControlSeguidaDeBlancoYLetraLee1530) {
    // Choose an addend that makes the checksum 1530; the character sum does not depend on the addend.
    const QString w = QStringLiteral("FARO");
    const int suma = Escribe_codigo(w, 4, 2, 1, 0).mid(20).toInt();
    const int sumando = 1530 - suma;
    const QString codigo = Escribe_codigo(w, 4, 2, 1, sumando);
    ASSERT_TRUE(codigo.endsWith(QStringLiteral("1530"))) << codigo;
    const Codigo_leido l = Lee_codigo(codigo + QStringLiteral(" X"), sumando, Juego::Submarino);
    ASSERT_TRUE(l.aceptado());
    EXPECT_EQ(l.Palabra_secreta, relleno(w));
    EXPECT_EQ(l.F1, 4);
}

TEST(CodigoMision, LosCamposFueraDeRangoSeRechazanTrasDescodificar) {
    // clang-format off
    struct Caso { Juego j; int F1, F2, F3; bool vale; };
    const Caso casos[] = {
        {Juego::Detective, 1, 2, 7, true},   {Juego::Detective, 7, 1, 11, true},
        {Juego::Detective, 0, 2, 7, false},  {Juego::Detective, 8, 2, 7, false},
        {Juego::Detective, 3, 3, 8, false},  // the victim is the murderer
        {Juego::Detective, 3, 8, 8, false},  {Juego::Detective, 3, 4, 6, false},
        {Juego::Detective, 3, 4, 12, false},
        {Juego::Destructor, 1, 3, 7, true},  {Juego::Destructor, 5, 4, 8, true},
        {Juego::Destructor, 0, 3, 7, false}, {Juego::Destructor, 6, 3, 7, false},
        {Juego::Destructor, 2, 2, 7, false}, {Juego::Destructor, 2, 5, 7, false},
        {Juego::Destructor, 2, 3, 6, false}, {Juego::Destructor, 2, 3, 9, false},
        {Juego::Submarino, 3, 2, 1, true},   {Juego::Submarino, 8, 3, 10, true},
        {Juego::Submarino, 5, 2, 26, true},  // the filler letter is not looked at
        {Juego::Submarino, 2, 2, 1, false},  {Juego::Submarino, 9, 2, 1, false},
        {Juego::Submarino, 5, 1, 1, false},  {Juego::Submarino, 5, 4, 1, false},
    };
    // clang-format on
    for (const Caso& c : casos) {
        const QString codigo = Escribe_codigo(QStringLiteral("ABEDUL"), c.F1, c.F2, c.F3, c.j);
        const Codigo_leido l = Lee_codigo(codigo, c.j);
        EXPECT_EQ(l.aceptado(), c.vale) << codigo << " " << c.F1 << "," << c.F2 << "," << c.F3;
        // Either way the record was decoded: the checksum matched.
        EXPECT_TRUE(l.descifrado());
        EXPECT_EQ(l.Registro.size(), 20);
        // A field of 0 is written as "@", which the substitution takes for a letter: it comes back as 26.
        EXPECT_EQ(l.F1, c.F1 == 0 ? 26 : c.F1);
        EXPECT_EQ(l.F2, c.F2);
        if (!c.vale) {
            EXPECT_TRUE(l.Palabra_secreta.isEmpty());
        }
    }
}

TEST(CodigoMision, CualquierTextoConSumaDeControlCorrectaSeDescodificaSinFallar) {
    // Characters other than capitals and at signs are shifted back like letters; nothing throws.
    QString c = QStringLiteral("0123456789[]^_`{|}~!");
    int suma = 0;
    for (QChar ch : c) suma += ch.unicode();
    const Codigo_leido l = Lee_codigo(c + QString::number(suma + Sumando_submarino), Juego::Submarino);
    EXPECT_TRUE(l.descifrado());
    EXPECT_EQ(l.Registro.size(), 20);
}

TEST(CodigoMision, UnCodigoDelSimuladorConRellenoFueraDeAAJSeLeeYSeReescribeConLoQueLleva) {
    // Found by the mission fuzz target: the filler letter is a comma, which decodes to a value below "A" that the
    // writer cannot reproduce. The code is read all the same; the word and the two data fields survive a rewrite,
    // the filler is no data.
    const Codigo_leido l = Lee_codigo(QStringLiteral("@LvYY@@@@@@KII@VWH,@4759"), Juego::Submarino);
    ASSERT_TRUE(l.aceptado());
    EXPECT_EQ(l.F1, 5);
    EXPECT_EQ(l.F2, 2);
    EXPECT_FALSE(F3_es_dato(Juego::Submarino));
    EXPECT_TRUE(F3_es_dato(Juego::Detective));
    EXPECT_TRUE(F3_es_dato(Juego::Destructor));
    const QString otra = Escribe_codigo(l.Palabra_secreta, l.F1, l.F2, l.F3, Juego::Submarino);
    const Codigo_leido r = Lee_codigo(otra, Juego::Submarino);
    ASSERT_TRUE(r.aceptado());
    EXPECT_EQ(r.F1, l.F1);
    EXPECT_EQ(r.F2, l.F2);
    EXPECT_EQ(r.Palabra_secreta, l.Palabra_secreta);
}
