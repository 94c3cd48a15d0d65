// The main window's layout as the user sees it: no control lies over another, and no empty frame shows where
// its choices are hidden.
#include "controles_fixture.h"

#include "support/disposicion.h"

using prueba::solapes;

TEST_F(VentanaDiseño, NingunControlVisibleSeSolapaConOtroAlEmpezar) {
    EXPECT_EQ(solapes(f().cliente()), QStringList{});
    EXPECT_FALSE(f().Frame4->isVisibleTo(f().cliente())) << "no empty frame while its choices are hidden";
}

TEST_F(VentanaDiseño, ConUnaMisionLasPosicionesDelCodigoSeVenSinTaparNada) {
    prueba::GuionDialogos guion;
    // The simulator's mission: word, ships and scenario asked in input boxes.
    guion.inputBox(prueba::cualquiera, prueba::cualquiera, prueba::cualquiera, QStringLiteral("TORPEDO"));
    guion.inputBox(prueba::cualquiera, prueba::cualquiera, prueba::cualquiera, QStringLiteral("5"));
    guion.inputBox(prueba::cualquiera, prueba::cualquiera, prueba::cualquiera, QStringLiteral("1"));
    f().C_Mision_K5193->click();
    ASSERT_TRUE(Module1().Mision_submarino);
    EXPECT_TRUE(f().Situa1->isVisibleTo(f().cliente()));
    EXPECT_TRUE(f().Situa2->isVisibleTo(f().cliente()));
    EXPECT_EQ(solapes(f().cliente()), QStringList{});

    // Pressed again: no mission, and the frame goes with its choices.
    f().C_Mision_K5193->click();
    EXPECT_FALSE(f().Situa1->isVisibleTo(f().cliente()));
    EXPECT_FALSE(f().Frame4->isVisibleTo(f().cliente()));
    EXPECT_EQ(solapes(f().cliente()), QStringList{});
}
