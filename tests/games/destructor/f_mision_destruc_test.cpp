// The destroyer's mission editor: the code its choices write, and the choices a new opening puts back.
#include "app/mision/editores_mision_fixture.h"
#include "games/destructor/f_mision_destruc.h"

TEST_F(EditoresMision, DestructorAmbosNoEnElNivelUno) {
    arrancar();
    F_Mision_Destruc& d = Ventanas::F_Mision_Destruc();
    d.Inicializa_Mision_D();
    d.Option2->click();
    d.Option4->click();
    d.C_de_acuerdo->click();
    const mision::Codigo_leido l = leido(mision::Juego::Destructor);
    ASSERT_TRUE(l.aceptado());
    EXPECT_EQ(l.F1, 1);
    EXPECT_EQ(l.F2, 4);
    EXPECT_EQ(l.F3, 8);
    // A new initialisation puts both "SI" back.
    d.Inicializa_Mision_D();
    EXPECT_TRUE(d.Option1->Value());
    EXPECT_TRUE(d.Option3->Value());
    EXPECT_TRUE(d.Resto_destructores_elegido);
    EXPECT_TRUE(d.Resto_submarinos_elegido);
}
