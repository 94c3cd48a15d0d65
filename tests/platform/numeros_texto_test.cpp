/*
 * Tests the numeric conversions and code-page text helpers: the rounding and overflow rules of
 * CInt, CByte and CLng, flooring in Int, reading a leading number with Val and ValSinLimite, the
 * leading blank of Str, and the round trip between Unicode text and single-byte code page 1252
 * through Asc, Chr and upper-casing. Each conversion that fails must throw ErrorPlataforma.
 */
#include "platform/error.h"
#include "platform/numeros.h"
#include "platform/texto.h"

#include <gtest/gtest.h>

#include <limits>

using namespace plataforma;

// Halves go to the even neighbour, so 2.5 gives 2 and -1.5 gives -2; 32767.4 and -32768.5 still
// round into the 16-bit range.
TEST(Conversiones, RedondeoDeLaMitadAlPar) {
    struct Caso {
        double x;
        int esperado;
    };
    for (auto c : {Caso{0.5, 0}, Caso{1.5, 2}, Caso{2.5, 2}, Caso{-0.5, 0}, Caso{-1.5, -2}, Caso{8.4, 8}, Caso{2.49, 2},
                   Caso{32767.4, 32767}, Caso{-32768.5, -32768}}) {
        EXPECT_EQ(CInt(c.x), c.esperado) << c.x;
    }
    // CByte rounds the same way: 254.5 goes down to the even 254, and 255.4 still fits a byte.
    EXPECT_EQ(CByte(254.5), 254);
    EXPECT_EQ(CByte(255.4), 255);
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
}

// 32767.5 rounds to the even 32768, one past the 16-bit range, so it overflows; -0.5 rounds to 0
// and fits a byte, while -0.6 rounds to -1 and does not.
TEST(Conversiones, ElDesbordamientoLanzaElError6) {
    for (double x : {32767.5, -32769.0, 1e9}) {
        try {
            CInt(x);
            FAIL() << x;
        } catch (const ErrorPlataforma& e) {
            EXPECT_EQ(e.numero(), 6);
        }
    }
    EXPECT_THROW(CByte(-0.6), ErrorPlataforma);
    EXPECT_THROW(CByte(255.5), ErrorPlataforma);
    EXPECT_EQ(CByte(-0.5), 0);
}

// Int floors rather than truncates, so -2.1 gives -3; the float product just under 256 must stay
// 255.
TEST(Conversiones, IntRedondeaHaciaAbajo) {
    EXPECT_EQ(Int(2.9), 2.0);
    EXPECT_EQ(Int(-2.1), -3.0);
    EXPECT_EQ(Int(0.9999999f * 256), 255.0);
}

// Val drops blanks inside the number ("1 2 3" is 123), stops at the first character that cannot
// continue it ("1.2.3" is 1.2), and gives 0 when nothing starts a number.
TEST(Conversiones, ValLeeElNumeroInicial) {
    struct Caso {
        const char* texto;
        double esperado;
    };
    for (auto c :
         {Caso{"  12.5xyz", 12.5}, Caso{"abc", 0}, Caso{"1530 X", 1530}, Caso{"", 0}, Caso{"-7", -7}, Caso{"8.4", 8.4},
          Caso{"1 2 3", 123}, Caso{"3e2", 300}, Caso{".5", 0.5}, Caso{"+4a", 4}, Caso{"1.2.3", 1.2}, Caso{"-", 0}}) {
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.texto)), c.esperado) << c.texto;
    }
}

// Out-of-range magnitudes do not fail: too large becomes a signed infinity, too small becomes 0.
TEST(Conversiones, ValSinLimiteLeeUnNumeroDemasiadoGrandeComoInfinito) {
    const double infinito = std::numeric_limits<double>::infinity();
    const QString nueves = QString(400, QLatin1Char('9'));
    const QString ceros = QString(400, QLatin1Char('0'));
    struct Caso {
        QString texto;
        double esperado;
    };
    const Caso casos[] = {
        {"7 barcos", 7},
        {"", 0},
        {"abc", 0},
        {"-0.0", 0},
        {nueves, infinito},
        {"-" + nueves, -infinito},
        {"1e999", infinito},
        {"1D999", infinito},
        {"-1e999", -infinito},
        {" 1 e 9 9 9", infinito},
        {"1e-999", 0},
        {"-1e-999", 0},
        // The place of the first significant digit decides: 10^-401 is too small, 10^-401 x 10^800 too large.
        {"0." + ceros + "1", 0},
        {"0." + ceros + "1e800", infinito},
    };
    for (const Caso& c : casos) EXPECT_EQ(ValSinLimite(c.texto), c.esperado) << c.texto.left(12).toStdString();
}

// Non-negative numbers get a blank where the sign would go, and fractions lose their leading zero;
// CStr adds no blank.
TEST(Conversiones, StrPoneUnBlancoDelanteDeLosNumerosNoNegativos) {
    EXPECT_EQ(Str(170), " 170");
    EXPECT_EQ(Str(-3), "-3");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(0.5), " .5");
    EXPECT_EQ(Str(12.25), " 12.25");
    EXPECT_EQ(CStr(170), "170");
}

// Each character maps to one byte, so 13 characters give 13 bytes; every byte value also survives
// Chr then Asc.
TEST(PaginaDeCodigos, IdaYVueltaDeTextoEnEspañol) {
    const QString s = QString::fromUtf8("ÑÁÉÍÓÚñáéíóú€");
    const QByteArray b = aCp1252(s);
    ASSERT_EQ(b.size(), s.size());
    EXPECT_EQ(static_cast<uint8_t>(b[0]), 0xD1);
    EXPECT_EQ(static_cast<uint8_t>(b[12]), 0x80);
    EXPECT_EQ(desdeCp1252(b), s);
    for (int c = 0; c < 256; ++c) EXPECT_EQ(Asc(Chr(c)), c);
}

TEST(PaginaDeCodigos, AscYChr) {
    EXPECT_EQ(Asc("A"), 65);
    EXPECT_EQ(Asc(QString::fromUtf8("Ñu")), 209);
    EXPECT_EQ(Chr(64), "@");
    // An empty string has no first character and 256 is outside the code page, so both throw.
    EXPECT_THROW(Asc(""), ErrorPlataforma);
    EXPECT_THROW(Chr(256), ErrorPlataforma);
}

// Only letters whose capital exists in code page 1252 change: ß and Cyrillic stay, ÿ becomes Ÿ.
TEST(PaginaDeCodigos, MayusculasSoloEnLaPaginaDeCodigos) {
    EXPECT_EQ(mayusculasCp1252(QString::fromUtf8("hola ñandú")), QString::fromUtf8("HOLA ÑANDÚ"));
    EXPECT_EQ(mayusculasCp1252(QString::fromUtf8("straße")), QString::fromUtf8("STRAßE"));
    EXPECT_EQ(mayusculasCp1252(QString::fromUtf8("ÿšœ÷")), QString::fromUtf8("ŸŠŒ÷"));
    EXPECT_EQ(mayusculasCp1252(QString::fromUtf8("ж")), QString::fromUtf8("ж"));
}

// Mid counts from 1; a start past the end gives an empty string, and lengths past the end are
// clipped.
TEST(Texto, MidLeftRight) {
    EXPECT_EQ(Mid("ABCDEF", 2, 3), "BCD");
    EXPECT_EQ(Mid("ABCDEF", 5), "EF");
    EXPECT_EQ(Mid("ABC", 9, 2), "");
    EXPECT_EQ(Left("ABC", 5), "ABC");
    EXPECT_EQ(Right("ABC", 2), "BC");
}
