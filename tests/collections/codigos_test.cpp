/*
 * Checks the item codes of the collections. A seed byte and an item number from 1 to 16 give a
 * number and a seven-letter code. Letters typed into boxes are joined into one code, and a code is
 * matched against a table of seventeen stored codes. A code that names item 0 or item 17 never
 * matches. Valida_datos_marca runs that match on the shared module state and sets the owned flag
 * only in the table of the kind it is given.
 */
#include "logic/collections/codigos.h"

#include "app/module1.h"

#include <gtest/gtest.h>

using namespace colecciones;

// Worked example for seed 7, item 3: 7·10000 + 3·100 + (7+3) = 70310. Padded to 0070310, each
// digit becomes one letter counting from A for 0, which gives AAHADBA. For seed 254, item 16 the
// last part is 2+5+4+1+6 = 18. Seed 0 is the exception checked below: item 1 gives AABABAA, not
// AAAABAB.
TEST(CodigoRegalo, EjemplosDesdeSemillaEItem) {
    struct Caso {
        uint8_t semilla;
        int item;
        int32_t numero;
        const char* codigo;
    } casos[] = {
        {7, 3, 70310, "AAHADBA"}, {254, 16, 2541618, "CFEBGBI"}, {0, 1, 101, "AABABAA"},
        {1, 1, 10102, "AABABAC"}, {255, 16, 2551619, "CFFBGBJ"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(Numero_regalo(c.semilla, c.item), c.numero);
        EXPECT_EQ(Codigo_regalo(c.semilla, c.item), QString::fromLatin1(c.codigo));
    }
}

TEST(CodigoRegalo, CadaSemillaDe1A255DeletreaSemillaItemYSumaDeCifras) {
    for (int b = 1; b <= 255; ++b)
        for (int n = 1; n <= 16; ++n) {
            const QString c = Codigo_regalo(static_cast<uint8_t>(b), n);
            ASSERT_TRUE(codigoBienFormado(c)) << b << " " << n;
            const int v = Numero_regalo(static_cast<uint8_t>(b), n);
            // The item number and the digit sum both fit in the low four digits, so dividing by
            // 10000 gives back the seed alone.
            ASSERT_EQ(v / 10000, b);
            ASSERT_EQ(v / 100 % 100, n);
            // The largest digit sum a seed of at most 255 can reach is 1+9+9 from seed 199; with
            // item 9 that gives 28.
            ASSERT_LE(v % 100, 28);
            ASSERT_EQ(itemDelCodigo(c), n);
            // Builds the expected code by hand: the number padded to seven digits, each digit
            // moved from '0'..'9' to 'A'..'J'.
            QString esperado = QString::number(v).rightJustified(7, u'0');
            for (QChar& ch : esperado) ch = QChar(ch.unicode() - u'0' + u'A');
            ASSERT_EQ(c, esperado);
        }
}

// Seed-0 codes do not follow the spelling rule above. Items 1 to 9 still read back, but items 10
// to 16 are rejected even by a table made of seed-0 codes.
TEST(CodigoRegalo, LaSemillaCeroRellenaConAYPierdeLosItems10A16) {
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(itemDelCodigo(Codigo_regalo(0, n)), n) << n;
    for (int n = 10; n <= 16; ++n) {
        std::array<QString, 17> codigos{};
        for (int k = 1; k <= 16; ++k) codigos[static_cast<size_t>(k)] = Codigo_regalo(0, k);
        EXPECT_EQ(itemValidado(codigos[static_cast<size_t>(n)], codigos), 0) << n;
    }
}

TEST(CodigoTecleado, UneLasCajasYPasaAMayusculas) {
    EXPECT_EQ(Codigo_tecleado_de({"a", "a", "h", "A", "d", "b", "a"}), QStringLiteral("AAHADBA"));
    // An empty box adds nothing, so the joined code has six letters and codigoBienFormado would
    // reject it.
    EXPECT_EQ(Codigo_tecleado_de({"a", "", "h", "A", "d", "b", "a"}), QStringLiteral("AHADBA"));
    // Upper-casing also covers letters outside A to Z, such as ñ.
    EXPECT_EQ(Codigo_tecleado_de({"ñ"}), QStringLiteral("Ñ"));
}

TEST(CodigoTecleado, BienFormadoSoloConSieteLetrasDeAAJ) {
    struct Caso {
        QString codigo;
        bool bien;
    } casos[] = {
        {"AAHADBA", true},  {"JJJJJJJ", true},  {"AAAAAAA", true},  {"AAHADBK", false},
        {"AAHAD1A", false}, {"AAHAD A", false}, {"AAHADB", false},  {"AAHADBAA", false},
        {"", false},        {"aahadba", false}, {"@AHADBA", false}, {"ÁAHADBA", false},
    };
    for (const Caso& c : casos) EXPECT_EQ(codigoBienFormado(c.codigo), c.bien) << c.codigo.toStdString();
}

namespace {
// Item n gets seed base+n, which wraps as uint8_t. Base 40 gives seeds 41 to 56, so the sixteen
// codes all differ. Slot 0 stays empty.
std::array<QString, 17> codigosDeSemillas(uint8_t base) {
    std::array<QString, 17> c{};
    for (int n = 1; n <= 16; ++n) c[static_cast<size_t>(n)] = Codigo_regalo(static_cast<uint8_t>(base + n), n);
    return c;
}
}  // namespace

TEST(ValidaDatos, SoloCoincideConElCodigoGuardadoDelItemQueNombra) {
    const auto codigos = codigosDeSemillas(40);
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(itemValidado(codigos[static_cast<size_t>(n)], codigos), n);
    // Right item number, wrong seed letters.
    QString otro = codigos[5];
    // Changing only the first letter keeps the item digits, so itemDelCodigo still reads 5 while
    // the code no longer equals the stored one.
    otro[0] = otro[0] == u'A' ? u'B' : u'A';
    EXPECT_EQ(itemValidado(otro, codigos), 0);
    // Lower case is upper-cased before the match, never matched as typed.
    EXPECT_EQ(itemValidado(codigos[5].toLower(), codigos), 0);
    EXPECT_EQ(itemValidado(Codigo_tecleado_de({codigos[5].toLower()}), codigos), 5);
}

TEST(ValidaDatos, LosItemsCeroYDiecisieteSeIgnoranAunqueElRestoCoincida) {
    auto codigos = codigosDeSemillas(0);
    // Item 0's and 17's codes, even stored in the table, are never accepted.
    const QString cero = QStringLiteral("BAAAAAA");
    const QString diecisiete = QStringLiteral("BAABHAA");
    codigos[0] = cero;
    EXPECT_EQ(itemDelCodigo(cero), 0);
    EXPECT_EQ(itemDelCodigo(diecisiete), 17);
    EXPECT_EQ(itemValidado(cero, codigos), 0);
    EXPECT_EQ(itemValidado(diecisiete, codigos), 0);
}

TEST(ValidaDatos, SinColeccionCargadaIgnoraTodosLosCodigos) {
    const std::array<QString, 17> vacios{};
    EXPECT_EQ(itemValidado(QStringLiteral("AAHADBA"), vacios), 0);
}

TEST(ValidaDatos, SoloMarcaElIndicadorDePoseidoDeSuPropiaClase) {
    // Module1 is shared state. It is reset here and again at the end so that owned flags set in
    // this test do not reach other tests.
    reiniciarModule1();
    Module1_t& m = Module1();
    m.Codigos_cuños = codigosDeSemillas(1);
    m.Codigos_cromos = codigosDeSemillas(100);

    // Valida_datos_marca checks the typed code only against the table of the kind it is given, so
    // the die table alone decides this result.
    m.Codigo_tecleado = m.Codigos_cuños[13];  // die stamp 13 validates though no die shows it
    EXPECT_EQ(Valida_datos_marca(TipoColeccion::Cuños, Module1()), 13);
    EXPECT_TRUE(m.Cuños_poseidos[13]);
    EXPECT_FALSE(m.Cromos_poseidos[13]);

    // A die code typed into the card window is ignored.
    m.Codigo_tecleado = m.Codigos_cuños[4];
    EXPECT_EQ(Valida_datos_marca(TipoColeccion::Cromos, Module1()), 0);
    EXPECT_FALSE(m.Cromos_poseidos[4]);

    m.Codigo_tecleado = m.Codigos_cromos[16];
    EXPECT_EQ(Valida_datos_marca(TipoColeccion::Cromos, Module1()), 16);
    EXPECT_TRUE(m.Cromos_poseidos[16]);
    // Again: already owned, stays owned.
    EXPECT_EQ(Valida_datos_marca(TipoColeccion::Cromos, Module1()), 16);
    EXPECT_TRUE(m.Cromos_poseidos[16]);
    int poseidos = 0;
    // Counting every flag shows that validating item 16 a second time sets no other flag.
    for (bool b : m.Cromos_poseidos) poseidos += b;
    EXPECT_EQ(poseidos, 1);
    reiniciarModule1();
}
