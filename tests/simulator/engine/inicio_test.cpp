// Opening the simulator and setting up a game: start values, the enemy count, the torpedo load.
#include "vista_falsa.h"

#include "platform/widgets/dialogos.h"
#include "support/ventanas_entorno.h"

#include <gtest/gtest.h>

#include <vector>

using namespace prueba_simulador;
using plataforma::RGB;

TEST(MotorInicializaPrograma, PreparaNombresColoresYUnJuegoPendiente) {
    Banco b;
    b.vista.color_ventana = RGB(10, 20, 30);
    b.motor.Inicializa_programa();
    // Opening shows only screen 50.
    EXPECT_EQ(b.vista.pantallas, std::vector<uint8_t>{50});
    // The form colour is taken from the view's window colour.
    EXPECT_EQ(b.motor.m.Color_formulario, RGB(10, 20, 30));
    EXPECT_EQ(b.motor.m.Color_cargas, RGB(145, 72, 0));
    EXPECT_EQ(b.motor.v.Num_enemigos, 5);
    // Opening only readies a game; Empieza_juego starts it.
    EXPECT_TRUE(b.motor.m.Inicio_pendiente);
    EXPECT_EQ(b.motor.m.Nombres_barcos[1], "ANDROMEDA");
    EXPECT_EQ(b.motor.m.Nombres_barcos[13], "HIPERION");
    EXPECT_EQ(b.motor.m.Nombres_barcos[25], "HIPERION");
    EXPECT_EQ(b.motor.m.Nombres_barcos[16], "ORION");
    EXPECT_EQ(b.motor.m.Nombres_barcos[48], "PIGMALION");
    // Names start at index 1.
    EXPECT_TRUE(b.motor.m.Nombres_barcos[0].isEmpty());
}

TEST(MotorEmpiezaJuego, InstantaneaInicial) {
    Banco b;
    b.motor.Inicializa_programa();
    // Non-start values, so the test sees Empieza_juego reset them.
    b.motor.m.Reloj = 100.0f;
    b.motor.m.Dia = 4;
    b.motor.m.Mandos_bloqueados = false;
    // Answer for the enemy-count box, the second box shown after the start message.
    b.vista.respuestas.push_back("5");
    b.motor.Empieza_juego();
    const auto& m = b.motor.m;
    const auto& v = b.motor.v;

    ASSERT_GE(b.vista.cajas.size(), 2u);
    EXPECT_EQ(b.vista.cajas[0].texto, "PREPARATE QUE COMIENZA EL JUEGO");
    EXPECT_EQ(b.vista.cajas[0].titulo, "COMENZANDO A JUGAR");
    EXPECT_EQ(b.vista.cajas[0].estilo, plataforma::vbQuestion);

    EXPECT_FLOAT_EQ(m.Reloj, 720.0f);
    EXPECT_EQ(m.Dia, 0);
    EXPECT_FLOAT_EQ(m.Sub_x, 640.0f);
    EXPECT_FLOAT_EQ(m.Sub_y, 240.0f);
    EXPECT_FLOAT_EQ(m.Rumbo, 90.0f);
    EXPECT_FLOAT_EQ(m.Demora_vista, 90.0f);
    EXPECT_FLOAT_EQ(m.Profundidad, 0.0f);
    EXPECT_TRUE(m.En_superficie);
    EXPECT_EQ(m.Tipo_maquinas, 1);
    EXPECT_EQ(b.vista.textos[Etiqueta::L_maquinas], "DIESEL");
    EXPECT_EQ(b.vista.colores[Etiqueta::L_maquinas], std::make_pair(RGB(0, 0, 0), RGB(0, 255, 0)));
    EXPECT_EQ(b.vista.textos[Etiqueta::Label_burbuja], "NIVELADO");
    EXPECT_EQ(b.vista.colores[Etiqueta::Label_burbuja].first, RGB(0, 0, 255));
    EXPECT_EQ(b.vista.textos[Etiqueta::L_retardo], "1");
    EXPECT_FLOAT_EQ(m.Combustible, 999.0f);
    EXPECT_FLOAT_EQ(m.Oxigeno, 999.0f);
    EXPECT_FLOAT_EQ(m.Carga_disponible, 999.0f);
    EXPECT_FLOAT_EQ(m.Carga_dibujada, 0.0f);
    EXPECT_EQ(m.Compresion_tiempo, 1);
    EXPECT_EQ(v.Torpedos_a_bordo, 20);
    EXPECT_EQ(v.Reserva_proa, 6);
    EXPECT_EQ(v.Reserva_popa, 4);
    EXPECT_EQ(b.vista.textos[Etiqueta::L_torpr], "6");
    EXPECT_EQ(b.vista.textos[Etiqueta::L_torpo], "4");
    EXPECT_TRUE(m.Disparo_enclavado);
    EXPECT_EQ(m.Divisas, 0);
    EXPECT_TRUE(m.Radar_activo);
    EXPECT_EQ(m.Pantalla_actual, 1);
    EXPECT_EQ(m.Pantalla_previa, 1);
    EXPECT_FALSE(m.Inicio_pendiente);

    // The flooding picture's water lines.
    EXPECT_EQ(m.Tabla_inundacion[1][1], 304);
    EXPECT_EQ(m.Tabla_inundacion[1][3], 393);
    EXPECT_EQ(m.Tabla_inundacion[1][2], 177);
    EXPECT_EQ(m.Tabla_inundacion[18][1], 236);
    EXPECT_EQ(m.Tabla_inundacion[18][3], 415);
    EXPECT_EQ(m.Tabla_inundacion[18][2], 160);
    EXPECT_EQ(m.Tabla_inundacion[9][1], 226);

    // Systems repairable submerged from "010011010101".
    const char* reparables = "010011010101";
    // Character k - 1 of the string flags system k; submerged-repairable systems get a yellow
    // alarm and the others red, and priority and repair order both start equal to the system
    // number.
    for (int k = 1; k <= 12; ++k) {
        const bool sumergido = reparables[k - 1] == '1';
        EXPECT_EQ(v.Averias[k].Reparable_sumergido, sumergido) << k;
        EXPECT_EQ(v.Averias[k].Color_alarma, sumergido ? RGB(255, 255, 0) : RGB(255, 0, 0)) << k;
        EXPECT_EQ(v.Averias[k].Prioridad, k);
        EXPECT_EQ(v.Orden_reparacion[k], k);
    }
    for (int n = 1; n <= 9; ++n) {
        EXPECT_FLOAT_EQ(v.Baterias[n].Carga, 111.0f);
        EXPECT_TRUE(v.Baterias[n].Desgaste_aplicado);
    }
    // All 90 track points start at the submarine's start position (640, 240).
    for (int k = 1; k <= 90; ++k) ASSERT_EQ(m.Recorrido_x[k], 640);
    EXPECT_EQ(m.Recorrido_y[90], 240);
    EXPECT_TRUE(m.Compartimento_seco[5]);
    // The start draws 1..37; the fleet set-up then moves on by the five ships it names.
    EXPECT_GE(m.Indice_nombres, 6);
    EXPECT_LE(m.Indice_nombres, 42);

    // Screens: the picture while setting up, the map at the end.
    ASSERT_GE(b.vista.pantallas.size(), 3u);
    EXPECT_EQ(b.vista.pantallas[1], 50);
    EXPECT_EQ(b.vista.pantallas.back(), 1);
    EXPECT_EQ(b.vista.vistas_mapa, 1);
}

// Starting a game empties the message queue and the printer text but keeps the message history.
TEST(MotorEmpiezaJuego, ConservaElHistorialDeMensajesYVaciaLaCola) {
    Banco b;
    b.motor.Inicializa_programa();
    b.motor.Introduce_mensaje(Frases_generales, 1, 2);
    b.motor.Añade_libro(" linea");
    b.vista.respuestas.push_back("4");
    b.motor.Empieza_juego();
    EXPECT_TRUE(b.motor.m.Cola_mensajes[50].isEmpty());
    EXPECT_EQ(b.motor.m.Historial_mensajes[50], "CAPITAN,ESTAMOS EN SUPERFICIE");
    EXPECT_TRUE(b.motor.v.Texto_impresora.isEmpty());
    EXPECT_TRUE(b.motor.m.Sin_contacto_radar);
}

TEST(MotorNumeroEnemigos, TablaDeRespuestas) {
    struct Caso {
        std::vector<QString> respuestas;
        int cajas;
        int enemigos;  // -1: drawn at random
    };
    // 400 nines, far too large for any float.
    const QString enorme = QString(400, QLatin1Char('9'));
    // Read together, the cases show that rejected answers (empty, text, below 3, zero, negative)
    // ask again, halves go to the even neighbour (3.5 to 4, 6.5 to 6, 7.5 to 8), "8.4" goes random
    // although it rounds to 8, leading and inner spaces are skipped and trailing text ignored, and
    // overflow counts as above 8.
    const std::vector<Caso> casos = {
        {{"", "2", "2.5", "abc", "2.6"}, 5, 3},
        {{"3.5"}, 1, 4},
        {{"6.5"}, 1, 6},
        {{"7.5"}, 1, 8},
        {{"8"}, 1, 8},
        {{"-4", "3"}, 2, 3},
        {{"8.4"}, 1, -1},
        {{enorme}, 1, -1},
        {{"  7 barcos"}, 1, 7},
        {{"1e999"}, 1, -1},
        {{"-" + enorme, "1e-999", "0.5e1"}, 3, 5},
        // Too small to hold is 0, whatever its sign; too large is too large even when its digits start late.
        {{"0." + QString(400, QLatin1Char('0')) + "1", "-0." + QString(400, QLatin1Char('0')) + "7", "4"}, 3, 4},
        {{"1" + QString(400, QLatin1Char('0')) + "e-500", "6"}, 2, 6},
        {{"0." + QString(400, QLatin1Char('0')) + "1e800"}, 1, -1},
        {{"0.00 0001e-330", "0 . 5e1"}, 2, 5},
    };
    for (const Caso& c : casos) {
        Banco b;
        b.motor.Inicializa_programa();
        for (const QString& r : c.respuestas) b.vista.respuestas.push_back(r);
        b.motor.Pregunta_num_enemigos();
        // One box per answer read, so the count also checks that every rejected answer asked
        // again.
        ASSERT_EQ(static_cast<int>(b.vista.cajas.size()), c.cajas) << c.respuestas.back().left(10).toStdString();
        for (const Caja& caja : b.vista.cajas) {
            EXPECT_EQ(caja.texto, "INTRODUCE EL NUMERO DE ENEMIGOS (3-8)\r\n        MAYOR DE 8 ... ALEATORIO");
            EXPECT_EQ(caja.titulo, "INTRODUCCION DEL NUMERO DE BUQUES ENEMIGOS");
            EXPECT_EQ(caja.defecto, "5");
        }
        if (c.enemigos < 0) {
            EXPECT_TRUE(b.motor.v.Numero_aleatorio);
            // The previous count 5 remains until the fleet set-up draws one.
            EXPECT_EQ(b.motor.v.Num_enemigos, 5) << "the count waits for the fleet set-up's draw";
        } else {
            EXPECT_FALSE(b.motor.v.Numero_aleatorio);
            EXPECT_EQ(b.motor.v.Num_enemigos, c.enemigos);
        }
    }
}

TEST(MotorNumeroEnemigos, ElJuegoSiguienteProponeElUltimoNumero) {
    Banco b;
    b.Abre_y_empieza("7");
    // The first game proposes 5, the count Inicializa_programa set.
    EXPECT_EQ(b.vista.cajas[1].defecto, "5");
    b.motor.Comenzar_Click();
    b.vista.respuestas.push_back("9");
    b.motor.Simulacion_Timer();
    // The second game proposes the 7 answered in the first.
    EXPECT_EQ(b.vista.cajas.back().defecto, "7");
    EXPECT_TRUE(b.motor.v.Numero_aleatorio);
    // The fleet set-up drew the count; the next game proposes the drawn one.
    const int sorteado = b.motor.v.Num_enemigos;
    EXPECT_GE(sorteado, 3);
    EXPECT_LE(sorteado, 8);
    b.motor.Comenzar_Click();
    b.vista.respuestas.push_back("3");
    b.motor.Simulacion_Timer();
    EXPECT_EQ(b.vista.cajas.back().defecto, QString::number(sorteado));
    EXPECT_FALSE(b.motor.v.Numero_aleatorio);
}

TEST(MotorNumeroEnemigos, GanarCodigosYMisionesNoPreguntanNada) {
    Banco b;
    b.modo_codigos = true;
    b.motor.Inicializa_programa();
    b.motor.v.Modo_mision = true;
    // In code mode the count is fixed at 8 with no question, and the only box is the start
    // message.
    b.motor.Empieza_juego();  // no answer queued: an input box would fail the test
    EXPECT_EQ(b.motor.v.Num_enemigos, 8);
    EXPECT_FALSE(b.motor.v.Modo_mision) << "earning codes drops a mission";
    EXPECT_EQ(b.vista.cajas.size(), 1u);

    Banco c;
    c.motor.Inicializa_programa();
    c.motor.v.Modo_mision = true;
    c.motor.v.Num_enemigos_mision = 6;
    c.motor.Empieza_juego();
    // A mission game takes its count from Num_enemigos_mision without asking.
    EXPECT_EQ(c.motor.v.Num_enemigos, 6);
    EXPECT_TRUE(c.motor.v.Modo_mision);
}

TEST(MotorCargaCompletaTubos, TiemposDeRecargaYProbabilidadDeAutoguiado) {
    struct Caso {
        bool reabastecimiento;
        float sorteo_proa, clase_proa;
        int tipo_proa;  // kind of the bow tube 6 queued torpedo
    };
    // clang-format off
    const std::vector<Caso> casos = {
        {false, 0.55f, 0.7f, 2},   // Int(5.5) = 5 < 6: homing, Int(1.4) = 1 -> kind 2
        {false, 0.55f, 0.2f, 3},
        {false, 0.6f, 0.7f, 1},    // 6 is not below 6
        {true, 0.55f, 0.7f, 1},    // a resupply gives 5 in 10
        {true, 0.45f, 0.7f, 2},
    };
    // clang-format on
    for (const Caso& c : casos) {
        Banco b;
        // Bow: six reload times (first 0 -> 61, last 0.999 -> 120), the homing draw, the kind draw;
        // stern: four reload times, then a homing draw of 0.9 (none).
        std::vector<float> sorteos = {0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.999f, c.sorteo_proa};
        if (c.tipo_proa != 1) sorteos.push_back(c.clase_proa);  // the kind is drawn only for a homing one
        // Stern times 0.1 each give Int(6) + 61 = 67; 0.9 gives Int(9), which is not below the
        // threshold, so the stern torpedo is not homing.
        for (float r : {0.1f, 0.1f, 0.1f, 0.1f, 0.9f}) sorteos.push_back(r);
        b.Sorteos(sorteos);
        b.motor.Carga_completa_tubos(c.reabastecimiento);
        const auto& v = b.motor.v;
        EXPECT_EQ(v.Tubos_proa[12].Tipo_torpedo, c.tipo_proa);
        EXPECT_FLOAT_EQ(v.Tubos_proa[1].Tiempo_carga, 61.0f);
        EXPECT_FLOAT_EQ(v.Tubos_proa[2].Tiempo_carga, 91.0f);
        EXPECT_FLOAT_EQ(v.Tubos_proa[6].Tiempo_carga, 120.0f);
        for (int n = 1; n <= 6; ++n) {
            EXPECT_EQ(v.Tubos_proa[n].Estado_tubo, 2);
            // Tubes 1..6 hold loaded tubes with no kind; 7..12 hold the queued torpedoes, kind 1
            // except tube 12, which takes the drawn kind.
            EXPECT_EQ(v.Tubos_proa[n].Tipo_torpedo, 0);
            EXPECT_EQ(v.Tubos_proa[n + 6].Estado_tubo, 2);
            if (n < 6) {
                EXPECT_EQ(v.Tubos_proa[n + 6].Tipo_torpedo, 1);
            }
        }
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(v.Tubos_popa[n].Estado_tubo, 2);
            EXPECT_FLOAT_EQ(v.Tubos_popa[n].Tiempo_carga, 67.0f);
        }
        EXPECT_EQ(v.Tubos_popa[8].Tipo_torpedo, 1);
        EXPECT_EQ(v.Tubo_preferente_proa, 1);
        EXPECT_EQ(v.Ajuste_blanco, 1);
    }
}

TEST(MotorCargaCompletaTubos, ProporcionDeAutoguiadosEnMuchosJuegos) {
    Banco b;
    int proa = 0, popa = 0;
    const int partidas = 4000;
    for (int i = 0; i < partidas; ++i) {
        // Runs on the generator's own draws; 60% bow and 50% stern match Int(r * 10) below 6 and
        // below 5.
        b.motor.Carga_completa_tubos(false);
        proa += b.motor.v.Tubos_proa[12].Tipo_torpedo >= 2;
        popa += b.motor.v.Tubos_popa[8].Tipo_torpedo >= 2;
    }
    // 0.04 leaves room for the spread of 4000 runs.
    EXPECT_NEAR(proa / double(partidas), 0.6, 0.04);
    EXPECT_NEAR(popa / double(partidas), 0.5, 0.04);
}

TEST(MotorInicializaPrograma, VuelveASembrarDesdeElRelojDeQuienLlamaComoHaceRandomize) {
    plataforma::Generador referencia;
    {
        // A reference generator reseeded under a test clock set to the same second count Banco
        // uses.
        prueba::RelojDePrueba reloj;
        reloj.reloj().segundos_ = 45296.25;
        referencia.Randomize();
    }

    Banco b;
    b.reloj.segundos_ = 45296.25;
    b.motor.Inicializa_programa();
    // Inicializa_programa must reseed from the caller's clock exactly as Randomize does, and the
    // result must differ from the initial state.
    EXPECT_EQ(b.gen.estado(), referencia.estado());
    EXPECT_NE(b.gen.estado(), plataforma::Generador::EstadoInicial);
}
