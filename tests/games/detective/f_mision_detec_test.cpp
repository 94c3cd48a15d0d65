// The detective's mission editor: the murderer, victim and hour chosen, the choices it refuses, and the defaults a
// new opening puts back.
#include "app/mision/editores_mision_fixture.h"
#include "games/detective/f_mision_detec.h"

using namespace plataforma;

TEST_F(EditoresMision, EleccionesDePersonaRechazadasYValoresPorDefectoAlReabrir) {
    arrancar();
    F_Mision_Detec& e = Ventanas::F_Mision_Detec();
    e.Inicializa_Mision();
    e.I_Persona_M_MouseDown(0, vbLeftButton);   // the victim cannot be the murderer
    e.I_Persona_M_MouseDown(6, vbRightButton);  // nor the murderer the victim
    e.I_Persona_M_MouseDown(2, vbMiddleButton);
    EXPECT_EQ(e.Asesino_elegido, 7);
    EXPECT_EQ(e.Victima_elegida, 1);
    EXPECT_EQ(e.Shape_Asesino->pos(), QPoint(196, 300));
    EXPECT_EQ(e.Shape_Victima->pos(), QPoint(20, 212));

    e.I_Persona_M_MouseDown(2, vbLeftButton);
    EXPECT_EQ(e.Asesino_elegido, 3);
    EXPECT_EQ(e.Shape_Asesino->pos(), QPoint(164, 212));
    e.I_Persona_M_MouseDown(4, vbRightButton);
    EXPECT_EQ(e.Victima_elegida, 5);
    EXPECT_EQ(e.Shape_Victima->pos(), QPoint(52, 300));
    e.C_hora_M[4]->click();
    EXPECT_EQ(e.Hora_elegida, 11);
    EXPECT_EQ(e.Shape1->pos(), QPoint(228, 92));
    // No choice writes a code: the default one is still there.
    EXPECT_EQ(leido(mision::Juego::Detective).F1, 7);
    e.C_de_acuerdo->click();
    EXPECT_EQ(leido(mision::Juego::Detective).F1, 3);
    EXPECT_EQ(leido(mision::Juego::Detective).F3, 11);

    e.Inicializa_Mision();
    EXPECT_EQ(e.Shape_Asesino->pos(), QPoint(196, 300));
    EXPECT_EQ(e.Asesino_elegido, 7);
}
