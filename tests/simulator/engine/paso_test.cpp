// The simulation step: clock, daylight, histories, win checks, redraw, and the rules for waits, boxes and
// closing that keep one step from running inside another.
#include "vista_falsa.h"

#include "platform/widgets/dialogos.h"

#include <gtest/gtest.h>

using namespace prueba_simulador;
using plataforma::RGB;

namespace {

// A game in progress after the first tick.
struct Partida : Banco {
    // Opens the program and runs the first step, answering 5 to the enemy count. Its boxes and
    // waits are then cleared so each test sees only its own.
    Partida() {
        Abre_y_empieza("5");
        vista.cajas.clear();
        vista.esperas.clear();
    }
};

}  // namespace

// 1439.96 plus one step of 0.08 passes 1440. The clock restarts at exactly 0, the day goes from 3
// to 4, and the label reads "0 :00".
TEST(MotorPasoReloj, LaMedianocheVuelveACeroYCuentaElDia) {
    Partida p;
    p.motor.m.Reloj = 1439.96f;
    p.motor.m.Dia = 3;
    p.motor.Simulacion_Timer();
    EXPECT_EQ(p.motor.m.Reloj, 0.0f) << "the overshoot is dropped";
    EXPECT_EQ(p.motor.m.Dia, 4);
    EXPECT_EQ(p.vista.textos[Etiqueta::E_reloj], "0 :00");
}

// The hours and minutes come from the rounded minute count.
TEST(MotorPasoReloj, TextoDelRelojConLosMinutosRedondeados) {
    Partida p;
    p.motor.m.Reloj = 1439.52f;  // 1439.6 after the tick rounds to 1440
    p.motor.Simulacion_Timer();
    EXPECT_EQ(p.motor.m.Horas, 24);
    EXPECT_EQ(p.vista.textos[Etiqueta::E_reloj], "24 :00");

    // 544.92 plus 0.08 is 545, which is 9 hours and 5 minutes. Linea_libro uses the same
    // Texto_hora and the two-digit minutes.
    p.motor.m.Reloj = 544.92f;
    p.motor.Simulacion_Timer();
    EXPECT_EQ(p.vista.textos[Etiqueta::E_reloj], "9 :05");
    EXPECT_EQ(p.motor.m.Texto_hora, "9 :");
    EXPECT_EQ(p.motor.Linea_libro(" Se alcanza la superficie"), "<9 :05> Se alcanza la superficie");

    // With instrument 2 broken, the clock label shows "<<<<<<" instead of the time.
    p.motor.v.Averias_instrumentos[2].Averiado = true;
    p.motor.Simulacion_Timer();
    EXPECT_EQ(p.vista.textos[Etiqueta::E_reloj], "<<<<<<");
}

// Every step is a multiple of the time step 0.8, which is 10 times 0.08. The base step is twice it
// (1.6), torpedoes 2.6 times (2.08), ships 2.4 times (1.92) and aircraft 4 times (3.2).
TEST(MotorPasoReloj, LosPasosDeTiempoSiguenLaCompresion) {
    Partida p;
    p.motor.m.Compresion_tiempo = 10;
    p.motor.Paso_reloj();
    EXPECT_FLOAT_EQ(p.motor.v.Paso_tiempo, 0.8f);
    EXPECT_FLOAT_EQ(p.motor.v.Paso_base, 1.6f);
    EXPECT_FLOAT_EQ(p.motor.v.Paso_torpedos, 2.08f);
    EXPECT_FLOAT_EQ(p.motor.v.Paso_barcos, 1.92f);
    EXPECT_FLOAT_EQ(p.motor.v.Paso_aviones, 3.2f);
}

// 540 and 600 are full day, while 100, 420 and 1260 are full dark. 470 and 1210 are mirror points
// of dawn and dusk and give the same colours.
TEST(MotorPasoLuz, DiaNocheAlbaYAnochecer) {
    struct Caso {
        float reloj;
        Color cielo;
        int luz;
        Color mar, fondo;
    };
    const Caso casos[] = {
        {600.0f, RGB(0, 247, 250), 250, RGB(0, 0, 238), RGB(85, 128, 11)},
        {540.0f, RGB(0, 247, 250), 250, RGB(0, 0, 238), RGB(85, 128, 11)},
        {100.0f, RGB(0, 0, 0), 0, RGB(0, 0, 40), RGB(54, 60, 11)},
        {1260.0f, RGB(0, 0, 0), 0, RGB(0, 0, 40), RGB(54, 60, 11)},
        // u = 50: 103.75 -> 104, 105, light Int(105), sea 123.15 -> 123, bottom 66.9 -> 67 and 88.3 -> 88
        {470.0f, RGB(0, 104, 105), 105, RGB(0, 0, 123), RGB(67, 88, 11)},
        {1210.0f, RGB(0, 104, 105), 105, RGB(0, 0, 123), RGB(67, 88, 11)},
        {420.0f, RGB(0, 0, 0), 0, RGB(0, 0, 40), RGB(54, 60, 11)},
    };
    // Each case gets a fresh game with the time step fixed at 0.08, so no case inherits another's
    // colours.
    for (const Caso& c : casos) {
        Partida p;
        p.motor.v.Paso_tiempo = 0.08f;
        p.motor.m.Reloj = c.reloj;
        p.motor.Paso_luz();
        EXPECT_EQ(p.motor.m.Color_cielo, c.cielo) << c.reloj;
        EXPECT_EQ(p.motor.m.Luz, c.luz) << c.reloj;
        EXPECT_EQ(p.motor.m.Color_mar, c.mar) << c.reloj;
        EXPECT_EQ(p.motor.m.Color_fondo_marino, c.fondo) << c.reloj;
    }
}

// A flare at night lights the sky to (0, 99, 157) and the sea to (0, 0, 100), with light 157. Its
// time drops by one step, from 1.0 to 0.92.
TEST(MotorPasoLuz, UnaBengalaIluminaLaNocheYEsperaDuranteElDia) {
    Partida p;
    p.motor.v.Paso_tiempo = 0.08f;
    p.motor.m.Reloj = 100.0f;
    p.motor.m.Tiempo_bengala = 1.0f;
    p.motor.Paso_luz();
    EXPECT_EQ(p.motor.m.Color_cielo, RGB(0, 99, 157));
    EXPECT_EQ(p.motor.m.Color_mar, RGB(0, 0, 100));
    EXPECT_EQ(p.motor.m.Luz, 157);
    EXPECT_FLOAT_EQ(p.motor.m.Tiempo_bengala, 0.92f);

    // At noon the flare is neither counted nor seen.
    p.motor.m.Reloj = 720.0f;
    p.motor.Paso_luz();
    // At noon the flare is not counted down, and the light is the full 250.
    EXPECT_FLOAT_EQ(p.motor.m.Tiempo_bengala, 0.92f);
    EXPECT_EQ(p.motor.m.Luz, 250);
    // At dusk it lights the sky.
    p.motor.m.Reloj = 1200.0f;
    p.motor.Paso_luz();
    EXPECT_EQ(p.motor.m.Luz, 157);

    // Burnt out: back to zero, never negative.
    p.motor.m.Tiempo_bengala = 0.05f;
    p.motor.Paso_luz();
    EXPECT_EQ(p.motor.m.Tiempo_bengala, 0.0f);
    EXPECT_EQ(p.motor.m.Luz, 126);
}

// With one step at noon, a hit warning paints the sky yellow using one random draw. A sinking
// warning adds a second draw and paints red over it.
TEST(MotorPasoLuz, LosDestellosDelCieloPintanSuColorYGanaElHundimiento) {
    Partida p;
    p.motor.v.Paso_tiempo = 0.08f;
    p.motor.m.Reloj = 720.0f;
    p.motor.m.Aviso_impacto = 1.0f;
    p.Sorteos({0.2f});
    p.motor.Paso_luz();
    EXPECT_EQ(p.motor.m.Color_cielo, RGB(255, 255, 0));
    EXPECT_EQ(p.sacados, 1) << "one draw for the one flash";
    p.motor.m.Aviso_hundimiento = 1.0f;
    p.Sorteos({0.2f, 0.7f});
    p.motor.Paso_luz();
    EXPECT_EQ(p.motor.m.Color_cielo, RGB(255, 0, 0)) << "the sinking's draw (0.7) comes last";
    // 0.01 minus a step falls below zero, so it is clamped to 0. With both warnings at 0 the sky
    // goes back to the day colour.
    p.motor.m.Aviso_impacto = 0.01f;
    p.motor.m.Aviso_hundimiento = 0.0f;
    p.motor.Paso_luz();
    EXPECT_EQ(p.motor.m.Aviso_impacto, 0.0f);
    EXPECT_EQ(p.motor.m.Aviso_hundimiento, 0.0f);
    EXPECT_EQ(p.motor.m.Color_cielo, RGB(0, 247, 250));
}

// When Reloj_historia comes due, it resets to 0 and every history shifts one slot toward 1. Water
// 12.7 goes in truncated as 12, and the old 3 moves to slot 24. Sub_x 100.9 becomes 100 in slot
// 90, and the previous newest sample moves to 89. The periscope horizon goes from 99 to 101.
TEST(MotorPasoHistorias, LasMuestrasSeDesplazanHaciaUno) {
    Partida p;
    p.motor.m.Agua_a_bordo = 12.7f;
    p.motor.m.Historia_agua[25] = 3;
    p.motor.m.Reloj_historia = 0.2f;
    p.motor.m.Sub_x = 100.9f;
    p.motor.m.Reloj_recorrido = 4.95f;
    p.motor.m.Horizonte_periscopio = 99;
    p.motor.Simulacion_Timer();
    EXPECT_EQ(p.motor.m.Historia_agua[25], 12);
    EXPECT_EQ(p.motor.m.Historia_agua[24], 3);
    EXPECT_EQ(p.motor.m.Reloj_historia, 0.0f);
    EXPECT_EQ(p.motor.m.Recorrido_x[90], 100);
    EXPECT_EQ(p.motor.m.Recorrido_x[89], 640);
    EXPECT_EQ(p.motor.m.Horizonte_periscopio, 101);
}

// 520 lines lose one line per step. After 20 steps there are 500 left, starting at " linea 20",
// and at 500 the log stops shrinking.
TEST(MotorPasoLibro, UnLibroLargoPierdeUnaLineaPorTic) {
    Partida p;
    p.motor.v.Texto_impresora.clear();  // the first tick's radio report wrote its lines
    for (int i = 0; i < 520; ++i) p.motor.Añade_libro(QStringLiteral(" linea %1").arg(i));
    for (int t = 0; t < 20; ++t) p.motor.Simulacion_Timer();
    EXPECT_EQ(p.motor.v.Texto_impresora.size(), 500);
    EXPECT_TRUE(p.motor.v.Texto_impresora.first().endsWith(" linea 20"));
    p.motor.Simulacion_Timer();
    EXPECT_EQ(p.motor.v.Texto_impresora.size(), 500) << "500 lines are kept";
}

// With Fase_parpadeo off, compression 3 and the fire latch released, the retard and fire buttons
// show their second images, and the fire button gets its tooltip.
TEST(MotorPasoBotones, ImagenesQueParpadeanYElSonarAutomatico) {
    Partida p;
    p.motor.m.Disparo_enclavado = false;
    p.motor.m.Compresion_tiempo = 3;
    p.motor.m.Fase_parpadeo = false;
    p.motor.Paso_botones();
    EXPECT_EQ(p.vista.imagenes_boton[Boton::B_retardar], Imagen_boton::M_retardo2);
    EXPECT_EQ(p.vista.imagenes_boton[Boton::B_disparo], Imagen_boton::M_disparo2);
    EXPECT_EQ(p.vista.tooltips[Boton::B_disparo], "DISPARO TORPEDOS");

    // Automatic sonar: only on the sonar screen, a ping on the sixth "on" tick.
    p.motor.m.Sonar_fijo = true;
    p.motor.m.Fase_parpadeo = true;
    p.motor.m.Cuenta_sonar = 0;
    p.motor.m.Pantalla_actual = 1;
    // The automatic sonar counts only while Fase_parpadeo is on and the sonar screen, 2, is up. On
    // screen 1 the count stays at 0.
    p.motor.Paso_botones();
    EXPECT_EQ(p.motor.m.Cuenta_sonar, 0) << "no count while the map is shown";
    p.motor.m.Pantalla_actual = 2;
    for (int i = 0; i < 5; ++i) p.motor.Paso_botones();
    EXPECT_EQ(p.motor.m.Cuenta_sonar, 5);
    EXPECT_EQ(p.vista.pitidos, 0);
    // The sixth count beeps once, resets the count to 0 and raises Ping_sonar.
    p.motor.Paso_botones();
    EXPECT_EQ(p.motor.m.Cuenta_sonar, 0);
    EXPECT_EQ(p.vista.pitidos, 1);
    EXPECT_TRUE(p.motor.m.Ping_sonar);
    EXPECT_EQ(p.vista.tooltips[Boton::B_sonar], "SONAR FIJO");
}

// In mission mode with every ship sunk, two steps print one report. The mission mode, Ping_sonar
// and Impacto_torpedo are all cleared.
TEST(MotorPasoEnemigos, ElInformeDeMisionYLaEntregaDelCodigoOcurrenUnaVez) {
    Partida p;
    p.motor.v.Modo_mision = true;
    p.motor.m.Hundidos_partida = p.motor.v.Num_enemigos;
    p.motor.m.Ping_sonar = true;
    p.motor.m.Impacto_torpedo = true;
    p.motor.Simulacion_Timer();
    p.motor.Simulacion_Timer();
    EXPECT_EQ(p.vista.informes, 1);
    EXPECT_FALSE(p.motor.v.Modo_mision);
    EXPECT_FALSE(p.motor.m.Ping_sonar);
    EXPECT_FALSE(p.motor.m.Impacto_torpedo);

    // Earn-codes mode with type 1 hands out three cards once over two steps and nothing to the die
    // collection. Type 2 then hands out three die stamps.
    p.modo_codigos = true;
    p.tipo_codigos = 1;
    p.motor.Simulacion_Timer();
    p.motor.Simulacion_Timer();
    EXPECT_FALSE(p.modo_codigos);
    EXPECT_EQ(p.vista.Codigos_entregados(colecciones::TipoColeccion::Cromos), 3) << "one award of trading cards";
    EXPECT_EQ(p.vista.Codigos_entregados(colecciones::TipoColeccion::Cuños), 0);

    p.modo_codigos = true;
    p.tipo_codigos = 2;
    p.motor.Simulacion_Timer();
    EXPECT_EQ(p.vista.Codigos_entregados(colecciones::TipoColeccion::Cuños), 3) << "one award of die stamps";
}

// Each step redraws only the screen in Pantalla_actual, once, for screens 1 to 12. Screens 0, 13
// and 50 draw nothing.
TEST(MotorPasoVista, SoloSeRedibujaLaPantallaVisible) {
    Partida p;
    const std::pair<int, const char*> casos[] = {
        {1, "Ver_mapa"},    {2, "Ver_sonar"},     {3, "Ver_periscopio"},    {4, "Ver_baterias"},
        {5, "Ver_alarmas"}, {6, "Ver_aguas"},     {7, "Ver_recorrido"},     {8, "Ver_profundidades"},
        {9, "Ver_radio"},   {10, "Ver_hundidos"}, {11, "Ver_estadisticas"}, {12, "Ver_Ptorpedos"},
    };
    for (auto [pantalla, vista] : casos) {
        p.vista.vistas.clear();
        p.motor.m.Pantalla_actual = static_cast<uint8_t>(pantalla);
        p.motor.Simulacion_Timer();
        ASSERT_EQ(p.vista.vistas.size(), 1u) << pantalla;
        EXPECT_EQ(p.vista.vistas[0], vista);
    }
    for (int pantalla : {0, 13, 50}) {
        p.vista.vistas.clear();
        p.motor.m.Pantalla_actual = static_cast<uint8_t>(pantalla);
        p.motor.Simulacion_Timer();
        EXPECT_TRUE(p.vista.vistas.empty()) << pantalla;
    }
}

// A screen the boat cannot show gives way to the alarms, whether its button brings it up or the tick redraws it.
TEST(MotorPasoVista, UnaPantallaQueNoSePuedeMostrarDaPasoALasAlarmas) {
    struct Caso {
        uint8_t pantalla;
        // A plain function pointer: the breaking lambdas capture nothing, so they convert to it.
        void (*rompe)(Nucleo_K5193&);
    };
    const Caso casos[] = {
        {Pantalla_mapa, [](Nucleo_K5193& n) { n.v.Averias_instrumentos[3].Averiado = true; }},
        {Pantalla_periscopio,
         [](Nucleo_K5193& n) {  // broken, under water, the dive and the electric motors already announced
             n.v.Averias[4].Averiado = true;
             n.m.Profundidad = 10.0f;
             n.m.En_inmersion = true;
             n.m.En_superficie = false;
             n.m.Tipo_maquinas = 2;
         }},
        {Pantalla_recorrido, [](Nucleo_K5193& n) { n.v.Averias_instrumentos[3].Averiado = true; }},
        {Pantalla_profundidades, [](Nucleo_K5193& n) { n.v.Averias_instrumentos[1].Averiado = true; }},
    };
    // Each screen is tried two ways, each in a fresh game. Button pantalla - 1 opens screen
    // pantalla. Clicking it while broken goes straight to the alarms. Breaking it while it is
    // shown makes the next step switch to the alarms exactly once.
    for (const Caso& c : casos) {
        const int pantalla = c.pantalla;
        {
            Partida p;
            c.rompe(p.motor);
            p.motor.C_botones_Click(pantalla - 1);
            ASSERT_FALSE(p.vista.pantallas.empty());
            EXPECT_EQ(p.vista.pantallas.back(), Pantalla_alarmas) << pantalla;
            EXPECT_EQ(p.motor.m.Pantalla_actual, Pantalla_alarmas) << pantalla;
        }
        {
            Partida p;
            p.motor.C_botones_Click(pantalla - 1);
            ASSERT_EQ(p.motor.m.Pantalla_actual, pantalla) << "shown while the boat can show it";
            c.rompe(p.motor);
            p.vista.pantallas.clear();
            p.motor.Simulacion_Timer();
            EXPECT_EQ(p.vista.pantallas, std::vector<uint8_t>{Pantalla_alarmas}) << pantalla;
            EXPECT_EQ(p.motor.m.Pantalla_actual, Pantalla_alarmas) << pantalla;
        }
    }
}

// While the loss sequence waits 1000 ms, the controls are blocked and the blink is off, and a step
// fired inside the wait leaves the clock alone. Afterwards come one box, the Socorro image and a
// return to screen 4. The restart is pending, the controls are unblocked, the blink is back and
// the pause label reads "Pausa".
TEST(MotorPasoPerdida, LaSecuenciaDePerdidaCorreUnaVezYReinicia) {
    Partida p;
    // Eight damaged systems sink the boat where it is (water would also take it under, with its own pictures).
    p.motor.m.Num_averias = 8;
    p.motor.m.Pantalla_actual = 4;
    int pasos_dentro = 0;
    p.vista.durante_espera = [&] {
        EXPECT_TRUE(p.motor.m.Mandos_bloqueados);
        EXPECT_FALSE(p.vista.intermitencia);
        const float reloj = p.motor.m.Reloj;
        p.motor.Simulacion_Timer();  // the 200 ms timer fires during the wait: dropped
        if (p.motor.m.Reloj != reloj) ++pasos_dentro;
    };
    p.motor.Simulacion_Timer();
    EXPECT_EQ(pasos_dentro, 0);
    EXPECT_EQ(p.vista.esperas, std::vector<int>{1000});
    ASSERT_EQ(p.vista.cajas.size(), 1u);
    EXPECT_EQ(p.vista.cajas[0].texto, "Capitan su submarino ha sido destruido");
    EXPECT_EQ(p.vista.cajas[0].titulo, "HUNDIMIENTO");
    EXPECT_EQ(p.vista.imagenes.back(), Imagen::Imagen_Socorro);
    EXPECT_EQ(p.vista.pantallas.back(), 4) << "back to the screen that was up";
    EXPECT_TRUE(p.motor.m.Inicio_pendiente);
    EXPECT_FALSE(p.motor.m.Mandos_bloqueados);
    EXPECT_TRUE(p.vista.intermitencia);
    EXPECT_EQ(p.vista.pausa, "Pausa");

    // The next tick sets up the new game, which clears the loss.
    p.vista.durante_espera = nullptr;
    // The new game asks for the count again, so it gets an answer.
    p.vista.respuestas.push_back("5");
    p.motor.m.Agua_a_bordo = 0.0f;
    p.motor.Simulacion_Timer();
    EXPECT_FALSE(p.motor.m.Submarino_perdido);
}

// An inner 300-tick wait inside the outer wait leaves the controls blocked. Comenzar_Click inside
// it turns the step timer on and marks the restart, but does not unblock, and VMrapido_Click
// leaves the interval at 200. Only when the outermost wait of the command ends do the controls
// unblock and the blink come back. Ejecuta_mando returns true, and VMrapido_Click then sets 37.
TEST(MotorEsperas, LasEsperasAnidadasSoloDesbloqueanEnLaMasExterior) {
    Partida p;
    int profundidad = 0;
    p.vista.durante_espera = [&] {
        if (++profundidad == 1) {
            p.motor.EsperaTicks(300);
            EXPECT_TRUE(p.motor.m.Mandos_bloqueados) << "still inside the outer wait";
            EXPECT_FALSE(p.vista.intermitencia);
            // Restarting inside a wait sets its flags but leaves the unblocking to the wait.
            p.motor.Comenzar_Click();
            EXPECT_TRUE(p.motor.m.Inicio_pendiente);
            EXPECT_TRUE(p.vista.simulacion);
            EXPECT_EQ(p.vista.pausa, "Pausa");
            EXPECT_TRUE(p.motor.m.Mandos_bloqueados);
            EXPECT_FALSE(p.vista.intermitencia);
            // The speed menu is ignored meanwhile.
            p.motor.VMrapido_Click();
            EXPECT_EQ(p.vista.intervalo, 200);
        }
    };
    EXPECT_TRUE(p.motor.Ejecuta_mando([&] { p.motor.EsperaTicks(1000); }));
    EXPECT_EQ(p.vista.esperas, (std::vector<int>{1000, 300}));
    EXPECT_FALSE(p.motor.m.Mandos_bloqueados);
    EXPECT_TRUE(p.vista.intermitencia);
    p.motor.VMrapido_Click();
    EXPECT_EQ(p.vista.intervalo, 37);
}

// Unlike the loss sequence's wait, a wait run from a command lets the step timer advance the game,
// here exactly once.
TEST(MotorEsperas, LaEsperaDeUnControlDejaCorrerLosPasos) {
    Partida p;
    int pasos = 0;
    p.vista.durante_espera = [&] {
        const float reloj = p.motor.m.Reloj;
        p.motor.Simulacion_Timer();
        pasos += p.motor.m.Reloj != reloj;
    };
    p.motor.Ejecuta_mando([&] { p.motor.EsperaTicks(1000); });
    EXPECT_EQ(pasos, 1) << "the periscope transition's waits let the game go on";
}

// Closing during the loss wait keeps the window state until the wait returns. The step then gives
// up: no box, no restart, timers off, controls unblocked. Num_enemigos becomes 0, but
// Submarino_perdido stays set.
TEST(MotorCierre, CerrarEnUnaEsperaAbandonaElPaso) {
    Partida p;
    p.motor.m.Submarino_perdido = true;
    p.vista.durante_espera = [&] {
        p.motor.Form_QueryUnload();
        p.motor.Form_Unload();
        EXPECT_EQ(p.motor.v.Num_enemigos, 5) << "the window state stays until the stack unwinds";
    };
    p.motor.Simulacion_Timer();
    EXPECT_TRUE(p.vista.cajas.empty()) << "no loss message after the closing";
    EXPECT_FALSE(p.motor.m.Inicio_pendiente) << "the restart was not run";
    EXPECT_FALSE(p.vista.simulacion);
    EXPECT_FALSE(p.vista.intermitencia) << "the timers stay off";
    EXPECT_FALSE(p.motor.m.Mandos_bloqueados);
    EXPECT_EQ(p.motor.v.Num_enemigos, 0) << "window state zeroed once unwound";
    EXPECT_TRUE(p.motor.m.Submarino_perdido) << "module state lives on";

    // Opening again works as the first time.
    p.vista.durante_espera = nullptr;
    // The reopened game asks for the count, and answers 4.
    p.vista.respuestas.push_back("4");
    p.motor.Inicializa_programa();
    p.motor.Enciende_temporizadores();
    p.motor.Simulacion_Timer();
    EXPECT_EQ(p.motor.v.Num_enemigos, 4);
    EXPECT_FALSE(p.motor.m.Submarino_perdido);
}

// The window is closed during the first box, then during the second. The number of boxes shown
// equals the box that was closed in. The game is not set up and the step timer stays off.
TEST(MotorCierre, CerrarEnLasCajasDeInicioAbandonaElComienzoDelJuego) {
    for (int caja : {1, 2}) {  // the start message box, the enemy-count box
        Banco b;
        b.motor.Inicializa_programa();
        b.motor.Enciende_temporizadores();
        int vistas = 0;
        b.vista.durante_caja = [&] {
            if (++vistas == caja) {
                b.motor.Form_QueryUnload();
                b.motor.Form_Unload();
            }
        };
        b.vista.respuestas = {"", "", ""};  // refused answers: the box would come back for ever
        b.motor.Simulacion_Timer();
        EXPECT_EQ(static_cast<int>(b.vista.cajas.size()), caja);
        EXPECT_TRUE(b.motor.m.Inicio_pendiente) << "the game was not set up";
        EXPECT_FALSE(b.vista.simulacion);
        EXPECT_EQ(b.motor.v.Num_enemigos, 0);
    }
}

// Pause stops only the step timer and switches the label, while the blink goes on. Vrapido sets
// the interval to 75 and VNormal sets it to 200. Comenzar_Click from a pause starts the step timer
// again and marks a restart.
TEST(MotorMenus, PausaYVelocidades) {
    Partida p;
    p.motor.M_pausar_Click();
    EXPECT_FALSE(p.vista.simulacion);
    EXPECT_EQ(p.vista.pausa, "Continua");
    EXPECT_TRUE(p.vista.intermitencia) << "the blink goes on in a pause";
    p.motor.M_pausar_Click();
    EXPECT_TRUE(p.vista.simulacion);
    EXPECT_EQ(p.vista.pausa, "Pausa");
    p.motor.Vrapido_Click();
    EXPECT_EQ(p.vista.intervalo, 75);
    p.motor.VNormal_Click();
    EXPECT_EQ(p.vista.intervalo, 200);
    // Restart from a pause.
    p.motor.M_pausar_Click();
    p.motor.Comenzar_Click();
    EXPECT_TRUE(p.vista.simulacion);
    EXPECT_TRUE(p.motor.m.Inicio_pendiente);
}

// Steps fired during the boxes of Ejecuta_con_guardia do not advance the clock. It returns true,
// and the next step then runs normally.
TEST(MotorEsperas, ElMenuDeMisionesMantieneLaGuardaDelPaso) {
    Partida p;
    int pasos = 0;
    p.vista.durante_caja = [&] {
        const float reloj = p.motor.m.Reloj;
        p.motor.Simulacion_Timer();
        pasos += p.motor.m.Reloj != reloj;
    };
    p.vista.respuestas.push_back("4");
    EXPECT_TRUE(p.motor.Ejecuta_con_guardia([&] { p.motor.Empieza_juego(); }));
    EXPECT_EQ(pasos, 0) << "no tick inside the menu's boxes and game start";
    EXPECT_EQ(p.motor.v.Num_enemigos, 4);
    p.vista.durante_caja = nullptr;
    const float reloj = p.motor.m.Reloj;
    p.motor.Simulacion_Timer();
    EXPECT_NE(p.motor.m.Reloj, reloj) << "the guard is released afterwards";
}

// Bloqueo_mandos blocks the controls and stops the blink until it goes out of scope at the end of
// the command. The frame waits inside it nest and do not unblock.
TEST(MotorEsperas, ElBloqueDeUnaAnimacionSeAnidaConLasEsperasDeSusFotogramas) {
    Partida p;
    p.motor.Ejecuta_mando([&] {
        Nucleo_K5193::Bloqueo_mandos bloqueo(p.motor);
        EXPECT_TRUE(p.motor.m.Mandos_bloqueados);
        EXPECT_FALSE(p.vista.intermitencia);
        p.motor.EsperaTicks(16);
        p.motor.EsperaTicks(16);
        EXPECT_TRUE(p.motor.m.Mandos_bloqueados) << "a frame's wait does not unblock the animation";
    });
    EXPECT_FALSE(p.motor.m.Mandos_bloqueados);
    EXPECT_TRUE(p.vista.intermitencia);
}

// A close request during the first wait ends the command: Ejecuta_mando returns false and the rest
// never runs, so only one wait is recorded. The controls are unblocked and the blink stays off.
// Afterwards Cerrando reports false.
TEST(MotorCierre, CerrarEnLaEsperaDeUnControlLaAcabaSinRuido) {
    Partida p;
    bool siguio = false;
    p.vista.durante_espera = [&] { p.motor.Form_QueryUnload(); };
    EXPECT_FALSE(p.motor.Ejecuta_mando([&] {
        p.motor.EsperaTicks(1000);
        siguio = true;
        p.motor.EsperaTicks(1000);
    }));
    EXPECT_FALSE(siguio);
    EXPECT_EQ(p.vista.esperas.size(), 1u);
    EXPECT_FALSE(p.motor.m.Mandos_bloqueados);
    EXPECT_FALSE(p.vista.intermitencia);
    EXPECT_FALSE(p.motor.Cerrando()) << "nothing left on the stack";
}

// A wait that does not run to completion makes the step give up as a close does: no loss box, and
// the controls are left unblocked.
TEST(MotorCierre, UnaEsperaCortadaAlSalirAbandonaElPaso) {
    Partida p;
    p.motor.m.Submarino_perdido = true;
    p.vista.espera_completa = false;
    p.motor.Simulacion_Timer();
    EXPECT_TRUE(p.vista.cajas.empty());
    EXPECT_FALSE(p.motor.m.Mandos_bloqueados);
}
