// The secret word of a mission: the capitals it is typed in and whether it can be sent.
#include "logic/app/mision/palabra_mision.h"

#include <gtest/gtest.h>

TEST(PalabraMision, ComprobacionYMayusculas) {
    struct Caso {
        const char* texto;
        const char* palabra;
        bool usable;
    };
    const Caso casos[] = {
        {"abcd", "ABCD", false},
        {"abcde", "ABCDE", true},
        {"AB1DE", "AB1DE", false},
        {"AÑADE", "AÑADE", false},
        {"añade", "AñADE", false},
        {"     ", "     ", true},
        {"hola, mundo", "HOLA, MUNDO", false},
        {"Es una prueba", "ES UNA PRUEBA", true},
        {"é bien", "é BIEN", false},
        {"", "", false},
    };
    for (const Caso& c : casos) {
        const QString p = mision_editor::Palabra_en_mayusculas(QString::fromUtf8(c.texto));
        EXPECT_EQ(p, QString::fromUtf8(c.palabra)) << c.texto;
        EXPECT_EQ(mision_editor::Palabra_usable(p), c.usable) << c.texto;
    }
}
