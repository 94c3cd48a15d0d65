// The battery, alarm and water screens on the simulator window, driven as a player would: a screen button
// opens the screen, the timers tick, the player clicks the pump, priority and battery controls, and the test
// reads the support area's pixels, the controls and the game.
#include "resources/simulador_danos.h"
#include "resources/simulador_imagenes.h"
#include "simulator/displays/imagenes_danos.h"
#include "simulator/displays/pantallas_danos.h"
#include "simulator/window/simulador_fixture.h"
#include "support/guion_sorteos.h"

#include <QTest>
#include <cmath>

using plataforma::Color;
using plataforma::RGB;
using prueba::GuionDialogos;
namespace im = simulador::imagenes_danos;
namespace dn = simulador::pantallas;

namespace {

const Color Azul = RGB(0, 0, 255);
const Color Rojo = RGB(255, 0, 0);
const Color Amarillo = RGB(255, 255, 0);
const Color Negro = RGB(0, 0, 0);

QColor qc(Color c) { return plataforma::aQColor(c); }

class PantallasDanosVentana : public PantallasSimulador {
protected:
    // A new game started by its first tick, then left to the boat alone: no ship comes to attack while the test
    // looks at its screens. On the surface, on the map screen, the flooding table and the damage records as a
    // new game sets them.
    F_K5193& enPartida() {
        F_K5193& k = simulador();
        Interno(k).m.Inicio_pendiente = true;
        {
            GuionDialogos g;
            g.msgBox(QStringLiteral("PREPARATE QUE COMIENZA EL JUEGO"), plataforma::vbQuestion,
                     QStringLiteral("COMENZANDO A JUGAR"));
            g.inputBox(QStringLiteral("INTRODUCE EL NUMERO DE ENEMIGOS (3-8)\r\n        MAYOR DE 8 ... ALEATORIO"),
                       QStringLiteral("INTRODUCCION DEL NUMERO DE BUQUES ENEMIGOS"), QStringLiteral("5"),
                       QStringLiteral("3"));
            tick(k);
            g.comprobarTerminado();
        }
        EXPECT_EQ(k.Modulo().Pantalla_actual, 1);
        Interno(k).v.Num_enemigos = 0;
        return k;
    }

    // The blink timer ticks until the blink phase is the one asked for.
    static void fase(F_K5193& k, bool encendida) {
        for (int i = 0; i < 2 && k.Modulo().Fase_parpadeo != encendida; ++i) k.Intermitencia->disparar();
        ASSERT_EQ(k.Modulo().Fase_parpadeo, encendida);
    }

    static Color pixel(F_K5193& k, int x, int y) { return k.Lienzo_pantallas().Point(x, y); }

    // Water lines drawn in the hull (the middle of each of the eighteen rows is blue).
    static int filasDeAgua(F_K5193& k) {
        const auto& t = k.Modulo().Tabla_inundacion;
        int n = 0;
        for (int r = 1; r <= simulador::Lineas_inundacion; ++r)
            n += pixel(k, (t[r][1] + t[r][3]) / 2, t[r][2]) == Azul ? 1 : 0;
        return n;
    }

    // Red text in the flooding texts' box between these rows.
    static bool textoRojo(F_K5193& k, int desde, int hasta) {
        for (int y = desde; y < hasta; ++y)
            for (int x = 320; x < 423; ++x)
                if (pixel(k, x, y) == Rojo) return true;
        return false;
    }

    static QPoint finAguja(F_K5193& k) { return {k.L_bomba->X2(), k.L_bomba->Y2()}; }
    static QPoint finEsperado(uint8_t nivel) {
        const dn::Extremo e = dn::Aguja_bomba(nivel);
        return {static_cast<int>(std::lround(e.x)), static_cast<int>(std::lround(e.y))};
    }

    static void clic(QWidget* w, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(w, b); }

    static QColor tinta(plataforma::Etiqueta* l) { return l->palette().color(QPalette::WindowText); }

    // How many logbook lines end with this text.
    static int enElLibro(F_K5193& k, const QString& texto) {
        int n = 0;
        for (const QString& l : k.Estado().Texto_impresora) n += l.endsWith(texto) ? 1 : 0;
        return n;
    }
};

}  // namespace

// ---- Water screen ------------------------------------------------------------------------------------------------

TEST_F(PantallasDanosVentana, ElBotonDeAguasPoneSuImagenSusMandosYElCascoSeLlenaPorFilas) {
    F_K5193& k = enPartida();
    k.C_botones[5]->click();
    EXPECT_EQ(k.Modulo().Pantalla_actual, 6);
    EXPECT_EQ(k.Lienzo_pantallas().Picture(), im::M_aguas());
    EXPECT_FALSE(k.B_bomba_agua->isHidden());
    EXPECT_FALSE(k.B_Bomba_M->isHidden());
    EXPECT_FALSE(k.L_bomba->isHidden());
    EXPECT_TRUE(k.B_prioridad->isHidden());
    EXPECT_EQ(k.B_bomba_agua->toolTip(), QStringLiteral("Usa el botón Dch o Izq del ratón"));
    EXPECT_EQ(k.B_Bomba_M->toolTip(), QStringLiteral("Manual/Electrica"));

    // 88 is the most a hull holds without losing the boat at the end of the step.
    for (auto [agua, filas] : {std::pair{5.5f, 0}, std::pair{5.56f, 1}, std::pair{52.0f, 9}, std::pair{88.0f, 15}}) {
        Interno(k).m.Agua_a_bordo = agua;
        fase(k, true);
        tick(k);
        EXPECT_EQ(filasDeAgua(k), filas) << agua;
        EXPECT_EQ(pixel(k, 273 + im::Radio_exterior_aro + 1, 46), Negro) << "the dial of the picture stays";
    }
}

TEST_F(PantallasDanosVentana, LosAvisosDeInundacionParpadeanUnoBajoOtroConElTemporizador) {
    F_K5193& k = enPartida();
    k.C_botones[5]->click();
    Interno(k).m.Agua_a_bordo = 52.0f;
    fase(k, true);
    tick(k);
    const int alto = static_cast<int>(k.Lienzo_pantallas().TextHeight());
    EXPECT_TRUE(textoRojo(k, 20, 20 + alto)) << "AGUA EN SONAR";
    EXPECT_TRUE(textoRojo(k, 20 + alto, 20 + 2 * alto)) << "AGUA EN TIMON";
    EXPECT_FALSE(textoRojo(k, 20 + 2 * alto, 101)) << "only two at 52";

    fase(k, false);
    tick(k);
    EXPECT_FALSE(textoRojo(k, 20, 101)) << "erased on the off phase";
    EXPECT_EQ(filasDeAgua(k), 9) << "the water lines stay";

    Interno(k).m.Agua_a_bordo = 79.0f;
    fase(k, true);
    tick(k);
    EXPECT_TRUE(textoRojo(k, 20 + 4 * alto, 20 + 5 * alto)) << "five at 79";
    EXPECT_FALSE(textoRojo(k, 20 + 5 * alto, 101));
}

TEST_F(PantallasDanosVentana, LaLamparaDeAvisoMuestraLaBandaQueOyeElBuqueMasCercano) {
    F_K5193& k = enPartida();
    k.C_botones[5]->click();
    // The nearest ship's distance is the fleet's to set each step; the view is drawn here as the step draws it.
    struct Caso {
        float distancia, agua;
        Color lampara;
    };
    for (const Caso& c : {Caso{20.0f, 10.0f, Rojo}, Caso{8.9f, 10.0f, RGB(0, 153, 0)},
                          Caso{21.0f, 10.0f, im::Gris_aguas}, Caso{5.0f, 0.0f, im::Gris_aguas}}) {
        k.Lienzo_pantallas().setPicture(im::M_aguas());
        Interno(k).m.Agua_a_bordo = c.agua;
        Interno(k).v.Distancia_minima = c.distancia;
        fase(k, true);
        k.Ver_aguas();
        EXPECT_EQ(pixel(k, 310, 20), c.lampara) << c.distancia << " " << c.agua;
    }
    Interno(k).m.Agua_a_bordo = 10.0f;
    Interno(k).v.Distancia_minima = 20.0f;
    k.Ver_aguas();
    fase(k, false);
    k.Ver_aguas();
    EXPECT_EQ(pixel(k, 310, 20), im::Gris_aguas) << "it blinks";
}

TEST_F(PantallasDanosVentana, LosBotonesDelRatonSubenYBajanLaBombaYLaAgujaLaSigue) {
    F_K5193& k = enPartida();
    k.C_botones[5]->click();
    Interno(k).m.Agua_a_bordo = 30.0f;
    tick(k);
    EXPECT_EQ(finAguja(k), finEsperado(0)) << "158 degrees at level 0";

    for (int i = 0; i < 8; ++i) clic(k.B_bomba_agua, Qt::RightButton);
    EXPECT_EQ(k.Modulo().Nivel_bomba, 7) << "no higher than 7";
    tick(k);
    EXPECT_EQ(finAguja(k), finEsperado(7)) << "473 degrees at level 7";
    EXPECT_NEAR(k.Modulo().Agua_a_bordo, 30.0f - 0.08f, 1e-4) << "level 7 drains a point per game minute";

    clic(k.B_bomba_agua, Qt::LeftButton);
    clic(k.B_bomba_agua, Qt::LeftButton);
    EXPECT_EQ(k.Modulo().Nivel_bomba, 5);
    tick(k);
    EXPECT_EQ(finAguja(k), finEsperado(5));

    // With no energy in the batteries the electric pump stops at once.
    Interno(k).m.Carga_disponible = 0.0f;
    clic(k.B_bomba_agua, Qt::RightButton);
    EXPECT_EQ(k.Modulo().Nivel_bomba, 0);
}

TEST_F(PantallasDanosVentana, LaBombaManualApagaElBotonDeNivelYLaAgujaSaltaEntreCeroYDos) {
    F_K5193& k = enPartida();
    k.C_botones[5]->click();
    clic(k.B_Bomba_M);
    EXPECT_FALSE(k.Modulo().Bomba_manual) << "not with a dry hull";

    Interno(k).m.Agua_a_bordo = 30.0f;
    for (int i = 0; i < 3; ++i) clic(k.B_bomba_agua, Qt::RightButton);
    clic(k.B_Bomba_M);
    EXPECT_TRUE(k.Modulo().Bomba_manual);
    EXPECT_EQ(k.Modulo().Nivel_bomba, 0) << "switching sets the level to 0";
    tick(k);
    EXPECT_FALSE(k.B_bomba_agua->isEnabled());
    for (int i = 0; i < 12; ++i) {
        tick(k);
        const QPoint fin = finAguja(k);
        EXPECT_TRUE(fin == finEsperado(0) || fin == finEsperado(1) || fin == finEsperado(2)) << i;
        EXPECT_LE(k.Modulo().Nivel_bomba, 2);
    }

    clic(k.B_Bomba_M);
    EXPECT_FALSE(k.Modulo().Bomba_manual);
    EXPECT_EQ(k.Modulo().Nivel_bomba, 0);
    tick(k);
    EXPECT_TRUE(k.B_bomba_agua->isEnabled());
}

// ---- Alarm screen ------------------------------------------------------------------------------------------------

TEST_F(PantallasDanosVentana, LosSistemasAveriadosParpadeanEnSuColorYReparadosVuelvenAlNegro) {
    F_K5193& k = enPartida();
    k.C_botones[4]->click();
    EXPECT_EQ(k.Modulo().Pantalla_actual, 5);
    EXPECT_EQ(k.Lienzo_pantallas().Picture(), recursos::simulador::M_submarino());
    EXPECT_FALSE(k.B_prioridad->isHidden());
    for (int n = 1; n <= 12; ++n) {
        EXPECT_FALSE(k.L_alarma[n]->isHidden()) << n;
        EXPECT_EQ(k.L_prioridad[n]->text(), QString::number(n)) << "the ranks in force";
    }
    EXPECT_TRUE(k.B_bomba_agua->isHidden());

    // Oxygen is repaired submerged too (yellow), the radar only on the surface (red).
    auto& av = Interno(k).v.Averias;
    av[2].Averiado = av[3].Averiado = true;
    av[2].Tiempo_reparacion = av[3].Tiempo_reparacion = 100.0f;
    Interno(k).m.Num_averias = 2;
    fase(k, true);
    tick(k);
    EXPECT_EQ(tinta(k.L_alarma[2]), qc(Amarillo));
    EXPECT_EQ(tinta(k.L_alarma[3]), qc(Rojo));
    EXPECT_EQ(tinta(k.L_alarma[1]), qc(Negro));
    // One system at a time, the first by rank: the oxygen is worked on, the radar waits.
    EXPECT_EQ(k.L_alarma[2]->toolTip(), QStringLiteral("99"));
    EXPECT_EQ(k.L_alarma[3]->toolTip(), QStringLiteral("100"));
    EXPECT_EQ(k.L_alarma[1]->toolTip(), QStringLiteral("0"));

    fase(k, false);
    tick(k);
    EXPECT_EQ(tinta(k.L_alarma[2]), qc(Negro));
    EXPECT_EQ(tinta(k.L_alarma[3]), qc(Negro));

    av[2].Tiempo_reparacion = 0.01f;
    tick(k);
    EXPECT_FALSE(av[2].Averiado);
    EXPECT_EQ(k.Modulo().Num_averias, 1);
    fase(k, true);
    tick(k);
    EXPECT_EQ(tinta(k.L_alarma[2]), qc(Negro)) << "repaired";
    EXPECT_EQ(tinta(k.L_alarma[3]), qc(Rojo));
}

TEST_F(PantallasDanosVentana, RenumerarDeDoceAUnoReparaPrimeroElSistemaDoce) {
    F_K5193& k = enPartida();
    k.C_botones[4]->click();
    EXPECT_EQ(k.B_prioridad->toolTip(), QStringLiteral("Cambiar prioridad"));
    clic(k.B_prioridad);
    EXPECT_TRUE(k.Estado().Cambiando_prioridad);
    for (int n = 1; n <= 12; ++n) EXPECT_TRUE(k.L_prioridad[n]->text().isEmpty()) << n;

    clic(k.L_prioridad[12]);
    clic(k.L_prioridad[12]);
    EXPECT_EQ(k.L_prioridad[12]->text(), QStringLiteral("1"));
    EXPECT_EQ(k.Estado().Prioridades_asignadas, 1) << "a second click on a numbered system is ignored";
    for (int n = 11; n >= 1; --n) clic(k.L_prioridad[n]);
    EXPECT_FALSE(k.Estado().Cambiando_prioridad);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(k.L_prioridad[n]->text(), QString::number(13 - n)) << n;
        EXPECT_EQ(k.Estado().Orden_reparacion[13 - n], n);
    }

    // The fuel tank and the stern torpedoes damaged: the new first rank is worked on first.
    auto& av = Interno(k).v.Averias;
    av[1].Averiado = av[12].Averiado = true;
    av[1].Tiempo_reparacion = av[12].Tiempo_reparacion = 50.0f;
    Interno(k).m.Num_averias = 2;
    tick(k);
    EXPECT_FLOAT_EQ(av[12].Tiempo_reparacion, 50.0f - 0.08f);
    EXPECT_FLOAT_EQ(av[1].Tiempo_reparacion, 50.0f);
}

TEST_F(PantallasDanosVentana, SalirDeLasAlarmasAMitadDeRenumerarDejaElOrdenEnVigor) {
    F_K5193& k = enPartida();
    k.C_botones[4]->click();
    clic(k.B_prioridad);
    clic(k.L_prioridad[3]);
    clic(k.L_prioridad[5]);
    EXPECT_EQ(k.L_prioridad[5]->text(), QStringLiteral("2"));
    k.C_botones[5]->click();
    k.C_botones[4]->click();
    EXPECT_FALSE(k.Estado().Cambiando_prioridad);
    EXPECT_EQ(k.Estado().Prioridades_asignadas, 0);
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(k.L_prioridad[n]->text(), QString::number(n)) << n;
    clic(k.L_prioridad[7]);
    EXPECT_EQ(k.L_prioridad[7]->text(), QStringLiteral("7")) << "not renumbering any more";

    // Switching the button off after five leaves the old order too.
    clic(k.B_prioridad);
    for (int n : {9, 8, 7, 6, 5}) clic(k.L_prioridad[n]);
    clic(k.B_prioridad);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(k.L_prioridad[n]->text(), QString::number(n)) << n;
        EXPECT_EQ(k.Estado().Orden_reparacion[n], n);
    }
}

// ---- Battery screen ----------------------------------------------------------------------------------------------

TEST_F(PantallasDanosVentana, LasBateriasTomanElColorDeSuEstadoYLaLeyendaVaEnLaFila70) {
    F_K5193& k = enPartida();
    k.C_botones[3]->click();
    EXPECT_EQ(k.Modulo().Pantalla_actual, 4);
    EXPECT_TRUE(k.Lienzo_pantallas().Picture().isNull()) << "no picture on this screen";
    EXPECT_EQ(pixel(k, 5, 120), RGB(204, 153, 0));
    for (int i = 1; i <= 9; ++i) EXPECT_FALSE(k.B_bateria[i]->isHidden()) << i;
    EXPECT_FALSE(k.P_amperimetro->isHidden());
    Interno(k).v.Baterias[2].Carga = 50.0f;
    Interno(k).v.Baterias[3].Carga = 60.0f;
    tick(k);
    EXPECT_EQ(k.B_bateria[1]->palette().color(QPalette::Button), QColor(0, 255, 0));
    EXPECT_EQ(k.B_bateria[2]->palette().color(QPalette::Button), QColor(255, 0, 0)) << "50 is low";
    EXPECT_EQ(k.B_bateria[3]->palette().color(QPalette::Button), QColor(255, 255, 0));
    const int xs[4] = {33, 113, 193, 273};
    const Color colores[4] = {RGB(0, 255, 0), Amarillo, Rojo, RGB(255, 255, 255)};
    for (int e = 0; e < 4; ++e) EXPECT_EQ(pixel(k, xs[e] + 5, 75), colores[e]) << e;
    EXPECT_EQ(pixel(k, 40 * 2 - 3, 21), Negro) << "a terminal over button 2";

    k.B_bateria[2]->click();
    tick(k);
    EXPECT_EQ(k.B_bateria[2]->palette().color(QPalette::Button), QColor(255, 255, 255)) << "on charge";
}

// ---- The sonar screen button -------------------------------------------------------------------------------------

TEST_F(PantallasDanosVentana, ElSonarReparadoConElManometroRotoEsperaAlManometro) {
    F_K5193& k = enPartida();
    // A destroyer's hit that breaks the depth gauge and the sonar; every later draw is the lowest.
    prueba::GuionSorteos sorteos{0.5f / 6, 0.5f / 8, 0.0f, 6.5f / 12};
    sorteos.Relleno(0.0f);
    const QPoint contenido = k.ventanaQt()->centralWidget()->pos();
    Interno(k).Atacar_al_submarino(1, 1);
    sorteos.Sin_guion();
    // The shaking over, the window is back in its place and colour, on the screen that was up.
    EXPECT_EQ(k.ventanaQt()->centralWidget()->pos(), contenido);
    EXPECT_EQ(k.Color_ventana(), k.Modulo().Color_formulario);
    EXPECT_EQ(k.Modulo().Pantalla_actual, 1);
    EXPECT_TRUE(k.I_carga->isHidden());
    EXPECT_FALSE(k.Modulo().Mandos_bloqueados);
    ASSERT_TRUE(k.Estado().Averias[7].Averiado);
    ASSERT_TRUE(k.Estado().Averias_instrumentos[1].Averiado);
    EXPECT_FALSE(k.C_botones[1]->isEnabled());
    EXPECT_FALSE(k.C_botones[7]->isEnabled());
    k.C_botones[1]->click();
    EXPECT_EQ(k.Modulo().Pantalla_actual, 1) << "a disabled button takes no clicks";

    // The sonar is mended first (on the surface), the gauge one step later.
    Interno(k).v.Averias[7].Tiempo_reparacion = 0.05f;
    Interno(k).v.Averias_instrumentos[1].Tiempo_reparacion = 0.15f;
    tick(k);
    EXPECT_FALSE(k.Estado().Averias[7].Averiado);
    EXPECT_FALSE(k.C_botones[1]->isEnabled()) << "no sonar screen without the depth gauge";
    tick(k);
    EXPECT_FALSE(k.Estado().Averias_instrumentos[1].Averiado);
    EXPECT_TRUE(k.C_botones[7]->isEnabled());
    EXPECT_TRUE(k.C_botones[1]->isEnabled()) << "back with the gauge";
    k.C_botones[1]->click();
    EXPECT_EQ(k.Modulo().Pantalla_actual, 2);
}

TEST_F(PantallasDanosVentana, ElCompartimentoDelSonarInundadoYAchicadoDevuelveSuBoton) {
    F_K5193& k = enPartida();
    k.C_botones[5]->click();
    Interno(k).m.Agua_a_bordo = 40.05f;
    for (int i = 0; i < 7; ++i) clic(k.B_bomba_agua, Qt::RightButton);
    tick(k);
    EXPECT_FALSE(k.C_botones[1]->isEnabled());
    EXPECT_EQ(enElLibro(k, QStringLiteral(" Entra agua en el sónar")), 1);
    EXPECT_LE(k.Modulo().Agua_a_bordo, 40.0f) << "the pump has drained it below the compartment's mark";
    tick(k);
    EXPECT_TRUE(k.C_botones[1]->isEnabled()) << "dry, with the sonar sound and the gauge working";
    EXPECT_EQ(enElLibro(k, QStringLiteral(" Dejó de entrar agua en el sónar")), 1);
}

// ---- The attack's pictures on the window -------------------------------------------------------------------------

TEST_F(PantallasDanosVentana, LasImagenesDelAtaqueSonLasDeLaVentana) {
    F_K5193& k = enPartida();
    k.Pantalla_apoyo(50);
    k.Muestra_imagen(simulador::Imagen::Imagen_Lcargas);
    EXPECT_EQ(k.Lienzo_pantallas().Picture(), recursos::simulador::Imagen_Lcargas());
    k.Muestra_imagen(simulador::Imagen::Imagen_Lcargas2);
    EXPECT_EQ(k.Lienzo_pantallas().Picture(), recursos::simulador::Imagen_Lcargas2());

    // The charge that falls on the side view; a near miss lets nothing fall, shown and hidden at once.
    k.Pantalla_apoyo(0);
    k.Tirar_cargas(0);
    EXPECT_EQ(k.I_carga->Picture(), recursos::simulador::Imagen_carga());
    EXPECT_TRUE(k.I_carga->isHidden());
    k.Tirar_cargas(4);
    EXPECT_EQ(k.I_carga->pos(), QPoint(248, 24)) << "on the periscope";
    EXPECT_TRUE(k.I_carga->isHidden());
}

TEST_F(PantallasDanosVentana, LaCargaQueSeHundeLlevaEncimaLaSiluetaDelAtacante) {
    F_K5193& k = simulador();
    simulador::Modulo_K5193& m = Interno(k).m;
    m.Profundidad = 100;
    Interno(k).v.Paso_tiempo = 0.8f;  // the charge sinks 8 rows a frame
    m.Color_cielo = RGB(0, 99, 157);
    m.Color_mar = RGB(0, 0, 100);
    k.Sumergir_cargas(1, 2);
    // The destroyer sails on along the surface band (rows 0 to 24) while its charge sinks far below it.
    const Color cargas = RGB(145, 72, 0);
    int casco = 0;
    for (int y = 0; y <= 24; ++y)
        for (int x = 0; x < 423; ++x) casco += pixel(k, x, y) == cargas ? 1 : 0;
    EXPECT_GT(casco, 20) << "the ship's silhouette on the surface";
}
