// The periscope screen on the window: the switch to the alarms when the view cannot be used, the mast's transition
// from the screen button, the view redrawn by the step, and what goes when the window unloads.
#include "simulator/window/simulador_fixture.h"

#include "platform/lienzo.h"

#include <gtest/gtest.h>

using namespace simulador;
using plataforma::Color;
using plataforma::RGB;

namespace {

// Sky and sea colours given to the game, so a pixel read straight after the periscope opens can be
// compared with Cielo.
constexpr Color Cielo = RGB(0, 99, 157);
constexpr Color Mar = RGB(0, 0, 100);
// The colour the view test counts in the band x 10 to 129, rows 180 to 223, once the ship is
// placed and the view is redrawn.
constexpr Color Amarillo = RGB(255, 255, 0);

}  // namespace

class PeriscopioVentana : public PantallasSimulador {
protected:
    // Every game here shares the same sky and sea, so the pixel checks compare against Cielo and
    // Mar.
    F_K5193& enJuego(float profundidad) { return PantallasSimulador::enJuego(profundidad, Cielo, Mar); }
    // One destroyer 30 away at the scale's centre mark, the only ship in play.
    static void unBarcoEnElCentro(F_K5193& k) {
        // Writes straight into the window state through Interno. The arrays are read from index 1,
        // and the first entry of Orden_distancia points at enemy 1.
        simulador::Ventana_K5193& v = Interno(k).v;
        v.Num_enemigos = 1;
        v.Orden_distancia[1] = 1;
        Unidad_enemiga& u = v.Enemigos[1];
        u.Clase = Clase_destructor;
        u.Puntos = 2;
        u.Distancia_sub = 30;
        u.Pantalla_x = 211;
        u.Tamaño = 5;
    }
};

TEST_F(PeriscopioVentana, AbrirLaPantallaDemasiadoHondoMuestraLasAlarmasYQuitaElBoton) {
    struct Caso {
        float profundidad;
        bool averiado;
        int pantalla;
    };
    // Depth alone sends the screen to the alarms (5) from 30 but not at 29.9. The damage in
    // Averias[4] sends it there at 10, while at 0 the damaged periscope still opens screen 3.
    for (const Caso& c : {Caso{30, false, 5}, Caso{29.9f, false, 3}, Caso{0, true, 3}, Caso{10, true, 5}}) {
        F_K5193& k = enJuego(c.profundidad);
        Interno(k).v.Averias[4].Averiado = c.averiado;
        // The button is switched on before each case, so the check below can see Pantalla_apoyo
        // switch it off whenever the alarms replace the view.
        k.C_botones[2]->setEnabled(true);
        k.Pantalla_apoyo(3);
        EXPECT_EQ(k.Modulo().Pantalla_actual, c.pantalla) << c.profundidad << " " << c.averiado;
        EXPECT_EQ(k.C_botones[2]->isEnabled(), c.pantalla == 3) << c.profundidad << " " << c.averiado;
    }
}

TEST_F(PeriscopioVentana, AProfundidadTreintaElBotonHaceSuTransicionYAcabaEnLasAlarmas) {
    F_K5193& k = enJuego(30);
    tick(k);  // the step leaves the button on at exactly 30
    ASSERT_TRUE(k.C_botones[2]->isEnabled());
    // The callback runs when the fixture's clock reaches 500 ticks after the click starts, so it
    // samples the screen in the middle of the transition.
    const int64_t inicio = reloj->ticks();
    int durante = -1;
    reloj->alLlegarA(inicio + 500, [&] { durante = k.Modulo().Pantalla_actual; });
    k.C_botones[2]->click();
    EXPECT_EQ(durante, 0) << "the mast rises first";
    // The click returns only after the whole transition has run, at least 2000 clock ticks later.
    EXPECT_GE(reloj->ticks() - inicio, 2000);
    EXPECT_EQ(k.Modulo().Pantalla_actual, 5);
    EXPECT_FALSE(k.C_botones[2]->isEnabled());
}

TEST_F(PeriscopioVentana, BajarATreintaConLaVistaAlzadaPasaALasAlarmasEnElTicSiguiente) {
    F_K5193& k = enJuego(20);
    k.Pantalla_apoyo(3);
    ASSERT_EQ(k.Modulo().Pantalla_actual, 3);
    tick(k);
    // At 20 a step keeps the view open.
    EXPECT_EQ(k.Modulo().Pantalla_actual, 3);
    Interno(k).m.Profundidad = 30;
    Interno(k).m.Profundidad_previa = 30;
    // With nothing pressed, the step alone finds the view unusable at 30 and switches to the
    // alarms.
    tick(k);
    EXPECT_EQ(k.Modulo().Pantalla_actual, 5);
}

TEST_F(PeriscopioVentana, ElPasoRedibujaLaVistaConLosDatosDelBlanco) {
    F_K5193& k = enJuego(0);
    k.Pantalla_apoyo(3);
    EXPECT_EQ(k.Lienzo_pantallas().Point(0, 0), Cielo);
    unBarcoEnElCentro(k);
    // Redraws directly, without a step, with the destroyer placed by unBarcoEnElCentro.
    k.Ver_periscopio();
    int amarillos = 0;
    for (int y = 180; y < 224; ++y)
        for (int x = 10; x < 130; ++x) amarillos += k.Lienzo_pantallas().Point(x, y) == Amarillo ? 1 : 0;
    EXPECT_GT(amarillos, 0);
}

TEST_F(PeriscopioVentana, LasMarcasDeVistaSeVanConLosBarcosAlDescargarLaVentana_ElSondeoDeCostaQueda) {
    F_K5193& k = enJuego(0);
    unBarcoEnElCentro(k);
    k.Pantalla_apoyo(3);
    // Opening the view with the ship in play gives it mark 2 and leaves Indice_sondeo at 9.
    ASSERT_EQ(k.Memoria_periscopio().Estado_periscopio[1], 2);
    ASSERT_EQ(k.Memoria_periscopio().Indice_sondeo, 9);
    k.descargar();
    // Runs any queued events from the unload before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(k.Estado().Num_enemigos, 0) << "the window state went";
    EXPECT_EQ(k.Memoria_periscopio().Estado_periscopio[1], 0);
    EXPECT_EQ(k.Memoria_periscopio().Indice_sondeo, 9);
}
