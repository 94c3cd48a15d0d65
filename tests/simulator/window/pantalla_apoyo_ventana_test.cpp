// The support area on the window: each screen shows exactly its controls, the side view with its seabed band, the
// periscope screen's horizon, and the screen buttons.
#include "resources/simulador_imagenes.h"
#include "simulator/displays/pantalla_apoyo.h"
#include "simulator/displays/pantalla_apoyo_visibles.h"
#include "simulator/window/simulador_fixture.h"

#include "platform/lienzo.h"

#include <map>

namespace ap = simulador::pantallas;
using plataforma::Color;
using plataforma::RGB;
using namespace prueba_simulador;

namespace {

// The widgets of each support-area control of the window.
std::multimap<ap::Control_apoyo, QWidget*> widgets(F_K5193& k) {
    // A multimap, because one support-area control can own several widgets and each of them is
    // entered under the same key.
    std::multimap<ap::Control_apoyo, QWidget*> w;
    // Walks every index from 0 to Num_controles_apoyo - 1 and casts each to the enum, so each
    // control is asked for its widgets.
    for (int i = 0; i < ap::Num_controles_apoyo; ++i) {
        const auto c = static_cast<ap::Control_apoyo>(i);
        for (QWidget* x : k.controles(c)) w.insert({c, x});
    }
    return w;
}

// A control is marked visible when any one of its widgets is not hidden; isHidden reads the
// widget's own flag, so the test still works on a window that is not shown.
ap::Controles_visibles visiblesEnVentana(F_K5193& k) {
    ap::Controles_visibles v;
    for (auto [c, w] : widgets(k))
        if (!w->isHidden()) v.set(c);
    return v;
}

Color pixel(F_K5193& k, int x, int y) { return k.Lienzo_pantallas().Point(x, y); }

}  // namespace

TEST_F(PantallasSimulador, CadaPantallaMuestraExactamenteSusControles) {
    F_K5193& k = simulador();
    for (const CasoVisibles& c : tablaVisibles()) {
        // Vista_al_rumbo is set before switching because each table row's expected set of visible
        // controls depends on it.
        Interno(k).m.Vista_al_rumbo = c.vista_al_rumbo;
        k.Pantalla_apoyo(static_cast<uint8_t>(c.pantalla));
        EXPECT_EQ(k.Modulo().Pantalla_actual, c.pantalla);
        EXPECT_EQ(visiblesEnVentana(k), conjunto(c.visibles)) << "screen " << c.pantalla;
        // Every screen in the table hides the charge image, whatever it was before.
        EXPECT_TRUE(k.I_carga->isHidden());
    }
}

TEST_F(PantallasSimulador, LaVentanaPreparadaMuestraLaPantallaDeImagenSinNadaEncima) {
    F_K5193& k = simulador();
    // Screen 50 is the state of the prepared window: the picture screen with no support controls
    // shown.
    EXPECT_EQ(k.Modulo().Pantalla_actual, 50);
    EXPECT_TRUE(visiblesEnVentana(k).none());
    EXPECT_TRUE(k.I_carga->isHidden());
}

TEST_F(PantallasSimulador, UnaPantallaNoDefinidaSoloOcultaLaImagenDeCarga) {
    F_K5193& k = simulador();
    // Screen 4 shows the battery buttons and the ammeter; the undefined screen 20 keeps that
    // screen, those controls and the canvas, and only hides the charge image.
    k.Pantalla_apoyo(4);
    k.Lienzo_pantallas().PSet(5, 5, RGB(1, 2, 3));
    k.I_carga->setVisible(true);
    k.Pantalla_apoyo(20);
    EXPECT_EQ(k.Modulo().Pantalla_actual, 4);
    EXPECT_EQ(visiblesEnVentana(k), conjunto({ap::B_bateria, ap::P_amperimetro}));
    EXPECT_TRUE(k.I_carga->isHidden());
    EXPECT_EQ(pixel(k, 5, 5), RGB(1, 2, 3));  // nothing cleared
}

TEST_F(PantallasSimulador, SalirDelLibroOcultaSuLista) {
    F_K5193& k = simulador();
    // Screen 13 is re-entered before each target, so every exit, including to 0 and 50, starts
    // with the logbook list showing.
    k.Pantalla_apoyo(13);
    EXPECT_FALSE(k.Texto_impresora->isHidden());
    for (int n : {1, 2, 10, 0, 50}) {
        k.Pantalla_apoyo(13);
        k.Pantalla_apoyo(static_cast<uint8_t>(n));
        EXPECT_TRUE(k.Texto_impresora->isHidden()) << n;
    }
}

TEST_F(PantallasSimulador, EntrarEnLaPantallaDelSonarApagaElSonarAutomatico) {
    F_K5193& k = simulador();
    // Only entering screen 2 clears Sonar_fijo; entering screen 1 with it set leaves it true.
    Interno(k).m.Sonar_fijo = true;
    k.Pantalla_apoyo(2);
    EXPECT_FALSE(k.Modulo().Sonar_fijo);
    Interno(k).m.Sonar_fijo = true;
    k.Pantalla_apoyo(1);
    EXPECT_TRUE(k.Modulo().Sonar_fijo);
}

TEST_F(PantallasSimulador, LaPantallaDelPeriscopioFijaElHorizonteYBajaElIndicadorDelPeriscopio) {
    struct Caso {
        float profundidad;
        bool alzado;
        int16_t horizonte;
    };
    F_K5193& k = simulador();
    // At depth 0 or 6 with the periscope down, the horizon is 101; at 22 it is -40 unless the
    // periscope is raised, which gives 101 again.
    for (const Caso& c :
         {Caso{0.0f, false, 101}, Caso{6.0f, false, 101}, Caso{22.0f, false, -40}, Caso{22.0f, true, 101}}) {
        Interno(k).m.Profundidad = c.profundidad;
        Interno(k).m.Periscopio_alzado = c.alzado;
        // The horizon is reset to 7 before each case, so the expected value can only come from
        // screen 3 writing it.
        Interno(k).m.Horizonte_periscopio = 7;
        k.Pantalla_apoyo(3);
        EXPECT_EQ(k.Modulo().Horizonte_periscopio, c.horizonte) << c.profundidad << " " << c.alzado;
        EXPECT_FALSE(k.Modulo().Periscopio_alzado);
    }
}

TEST_F(PantallasSimulador, LaVistaLateralMuestraElSubmarinoYLaBandaDelFondoSegunElResguardo) {
    struct Caso {
        float profundidad;
        int primeraFilaBanda;  // -1: no band
    };
    const Color fondo = RGB(85, 128, 11);
    F_K5193& k = simulador();
    simulador::Modulo_K5193& m = Interno(k).m;
    m.Sub_x = 100;
    m.Sub_y = 100;
    m.Fondo_marino[13][13] = 1;  // the cell under the boat: 19 metres of water
    m.Color_fondo_marino = fondo;
    // At 38 m the band starts at row 135 and at 2 m at row 218, so deeper means a taller band; at
    // 0 m no seabed colour is drawn.
    for (const Caso& c : {Caso{38.0f, 135}, Caso{2.0f, 218}, Caso{0.0f, -1}}) {
        m.Profundidad = c.profundidad;
        k.Pantalla_apoyo(0);
        EXPECT_EQ(k.Lienzo_pantallas().Picture(), recursos::simulador::M_submarino());
        // The silhouette colour at (243, 42) shows the boat is drawn on the side view in every
        // case.
        EXPECT_EQ(pixel(k, 243, 42), recursos::simulador::ColorSilueta);
        if (c.primeraFilaBanda < 0) {
            EXPECT_NE(pixel(k, 0, 223), fondo);
            EXPECT_NE(pixel(k, 422, 223), fondo);
        } else {
            // Three columns across the 423-pixel width check that the row above the band differs,
            // and that the band's first row and bottom row 223 take the seabed colour.
            for (int x : {0, 200, 422}) {
                EXPECT_NE(pixel(k, x, c.primeraFilaBanda - 1), fondo) << c.profundidad << " x " << x;
                EXPECT_EQ(pixel(k, x, c.primeraFilaBanda), fondo) << c.profundidad << " x " << x;
                EXPECT_EQ(pixel(k, x, 223), fondo) << c.profundidad << " x " << x;
            }
        }
    }
}

TEST_F(PantallasSimulador, LaPantallaDeAlarmasMuestraLaVistaLateralYLasDemasEmpiezanVacias) {
    F_K5193& k = simulador();
    // Screen 5 reuses the side-view picture; each screen in the loop leaves the canvas with a null
    // picture.
    k.Pantalla_apoyo(5);
    EXPECT_EQ(k.Lienzo_pantallas().Picture(), recursos::simulador::M_submarino());
    for (int n : {1, 2, 7, 11, 13, 50}) {
        k.Pantalla_apoyo(static_cast<uint8_t>(n));
        EXPECT_TRUE(k.Lienzo_pantallas().Picture().isNull()) << n;
    }
}

TEST_F(PantallasSimulador, LosBotonesDePantallaLlevanSuAyudaYEligenLaPantallaSiguiente) {
    F_K5193& k = simulador();
    const char* ayudas[13] = {"Mapa",          "Sonar", "Periscopio", "Baterias",     "Alarmas",  "Aguas", "Recorrido",
                              "Profundidades", "Radio", "Hundidos",   "Estadísticas", "Torpedos", "Libro"};
    for (int b = 0; b <= 12; ++b) {
        EXPECT_EQ(k.C_botones[b]->toolTip(), QString::fromUtf8(ayudas[b])) << b;
        // Buttons sit 32 pixels apart but are 33 wide, so neighbours overlap by one pixel; button
        // b selects screen b + 1.
        EXPECT_EQ(k.C_botones[b]->geometry(), QRect(32 * b, 0, 33, 33)) << b;
        if (b == 2) continue;  // the periscope plays its transition first
        k.C_botones[b]->click();
        EXPECT_EQ(k.Modulo().Pantalla_actual, b + 1) << b;
    }
}

TEST_F(PantallasSimulador, LosBotonesDePantallaDesactivadosOBloqueadosNoHacenNada) {
    F_K5193& k = simulador();
    k.Pantalla_apoyo(1);
    // A disabled button ignores the click.
    k.C_botones[3]->setEnabled(false);
    k.C_botones[3]->click();
    EXPECT_EQ(k.Modulo().Pantalla_actual, 1);
    // While the controls are locked, neither a click nor pulsar changes the screen.
    Interno(k).m.Mandos_bloqueados = true;
    k.C_botones[4]->click();
    k.C_botones[4]->pulsar();
    EXPECT_EQ(k.Modulo().Pantalla_actual, 1);
    Interno(k).m.Mandos_bloqueados = false;
    // Index 13 is one past the last of the thirteen buttons, and the screen stays at 1.
    Interno(k).C_botones_Click(13);  // no such button
    EXPECT_EQ(k.Modulo().Pantalla_actual, 1);
}
