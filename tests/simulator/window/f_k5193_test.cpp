// The simulator window driven as a player would: opened from the games menu and from an earn-codes button,
// the periscope button's transition, pause, restart and speeds, messages and the logbook, and closing it in
// the middle of a wait or a box.
#include "collections/f_coleccion.h"
#include "collections/f_cromos.h"
#include "resources/simulador_imagenes.h"
#include "simulator/window/simulador_fixture.h"

#include "platform/fuentes.h"
#include "platform/widgets/dialogos.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using plataforma::Color;
using plataforma::RGB;
using prueba::GuionDialogos;
namespace img = recursos::simulador;

namespace {

const QString Prepara = QStringLiteral("PREPARATE QUE COMIENZA EL JUEGO");
const QString Comenzando = QStringLiteral("COMENZANDO A JUGAR");
const QString Pregunta = QStringLiteral("INTRODUCE EL NUMERO DE ENEMIGOS (3-8)\r\n        MAYOR DE 8 ... ALEATORIO");
const QString TituloPregunta = QStringLiteral("INTRODUCCION DEL NUMERO DE BUQUES ENEMIGOS");
const Color Cielo = RGB(0, 247, 250);
const Color Mar = RGB(0, 0, 238);

Color pixel(F_K5193& k, int x, int y) { return k.Lienzo_pantallas().Point(x, y); }

}  // namespace

class SimuladorVentana : public PantallasSimulador {
protected:
    // The boat at `profundidad` in deep water, by day, on the map screen.
    F_K5193& enJuego(float profundidad) { return PantallasSimulador::enJuego(profundidad, Cielo, Mar); }

    // The games menu's opening, timers then held so that only the test ticks them.
    F_K5193& abrirDesdeMenu() {
        Form1& f = Ventanas::Form1();
        f.mostrar();
        f.Menu_K5193->elegir();
        return sujetar();
    }
    F_K5193& sujetar() {
        F_K5193& k = Ventanas::F_K5193();
        EXPECT_TRUE(k.Simulacion->Enabled());
        EXPECT_TRUE(k.Intermitencia->Enabled());
        k.Simulacion->fijarEnabled(false);
        k.Intermitencia->fijarEnabled(false);
        return k;
    }
};

// ---- Opening -----------------------------------------------------------------------------------------------------

// Opening the simulator makes the program's folder the current one. The next test of the same program must start
// in the folder the run started in, or a relative path it was handed (the program's own, to start it) names
// nothing, and the test skips instead of running, depending on the order.
TEST(SimuladorCarpetaActual, UnaPruebaQueAbreElSimuladorDejaLaCarpetaActualComoLaEncontro) {
    struct AbreElSimulador : PantallasSimulador {
        void TestBody() override {
            simulador();
            EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(),
                      QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath());
        }
        void correr() {
            SetUp();
            if (!HasFatalFailure()) TestBody();
            TearDown();
        }
    };
    const QString antes = QDir::currentPath();
    QTemporaryDir otra;  // a current folder that is not the program's own
    ASSERT_TRUE(otra.isValid());
    ASSERT_TRUE(QDir::setCurrent(otra.path()));
    AbreElSimulador().correr();
    const QString despues = QFileInfo(QDir::currentPath()).canonicalFilePath();
    QDir::setCurrent(antes);
    EXPECT_EQ(despues, QFileInfo(otra.path()).canonicalFilePath());
}

TEST_F(SimuladorVentana, ElMenuDeJuegosAbreUnJuegoLibreQuePideLosEnemigos) {
    Module1().Modo_codigos = true;  // left over from a collection window
    F_K5193& k = abrirDesdeMenu();
    EXPECT_FALSE(Module1().Modo_codigos);
    EXPECT_TRUE(k.esVisible());
    EXPECT_EQ(k.anchoCliente(), 443);
    EXPECT_EQ(k.altoCliente(), 438);
    EXPECT_TRUE(k.Modulo().Inicio_pendiente);
    EXPECT_EQ(k.Modulo().Pantalla_actual, 50);

    GuionDialogos g;
    g.msgBox(Prepara, plataforma::vbQuestion, Comenzando);
    g.inputBox(Pregunta, TituloPregunta, QStringLiteral("5"), QStringLiteral("4"));
    tick(k);
    g.comprobarTerminado();
    EXPECT_EQ(k.Estado().Num_enemigos, 4);
    EXPECT_FALSE(k.Modulo().Inicio_pendiente);
    EXPECT_EQ(k.Modulo().Pantalla_actual, 1);
    EXPECT_EQ(k.L_retardo->text(), QStringLiteral("1"));
    EXPECT_EQ(k.L_maquinas->text(), QStringLiteral("DIESEL"));
    EXPECT_EQ(k.L_maquinas->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(k.L_torpr->text(), QStringLiteral("6"));
    EXPECT_EQ(k.L_torpo->text(), QStringLiteral("4"));
}

TEST_F(SimuladorVentana, LaCajaDelNumeroDeEnemigosVuelveHastaUnaRespuestaQueSirva) {
    F_K5193& k = abrirDesdeMenu();
    GuionDialogos g;
    g.msgBox(Prepara, plataforma::vbQuestion, Comenzando);
    for (const char* rechazada : {"", "2", "2.5", "abc"})
        g.inputBox(Pregunta, TituloPregunta, QStringLiteral("5"), QString::fromLatin1(rechazada));
    g.inputBox(Pregunta, TituloPregunta, QStringLiteral("5"), QStringLiteral("7.5"));
    tick(k);
    g.comprobarTerminado();
    EXPECT_EQ(k.Estado().Num_enemigos, 8);
    EXPECT_FALSE(k.Estado().Numero_aleatorio);

    // The next game proposes the last count; a huge answer draws it at random (asked once, no overflow).
    k.Comenzar->elegir();
    k.Simulacion->fijarEnabled(false);
    g.msgBox(Prepara, plataforma::vbQuestion, Comenzando);
    g.inputBox(Pregunta, TituloPregunta, QStringLiteral("8"), QString(400, QLatin1Char('9')));
    tick(k);
    g.comprobarTerminado();
    EXPECT_TRUE(k.Estado().Numero_aleatorio);
}

TEST_F(SimuladorVentana, LosBotonesDeGanarCodigosAbrenUnJuegoDeOchoBuquesSinPreguntar) {
    struct Caso {
        colecciones::TipoColeccion coleccion;
        uint8_t tipo;  // Tipo_codigos
    };
    for (const Caso c : {Caso{colecciones::TipoColeccion::Cuños, 2}, Caso{colecciones::TipoColeccion::Cromos, 1}}) {
        SCOPED_TRACE(::testing::PrintToString(c.coleccion));
        Ventanas::reiniciar();
        reiniciarModule1();
        Form1& f = Ventanas::Form1();
        f.mostrar();
        VentanaColeccion& coleccion = c.coleccion == colecciones::TipoColeccion::Cromos
                                          ? static_cast<VentanaColeccion&>(Ventanas::F_Cromos())
                                          : static_cast<VentanaColeccion&>(Ventanas::F_Coleccion());
        // No collection loaded: the button does nothing.
        coleccion.C_Codigos_K5193->pulsar();
        EXPECT_FALSE(Module1().Modo_codigos);
        EXPECT_FALSE(Ventanas::F_K5193().esVisible());

        coleccion.imagenItem(1)->setPicture(QImage(120, 120, QImage::Format_RGB32));
        coleccion.C_Codigos_K5193->pulsar();
        EXPECT_TRUE(Module1().Modo_codigos);
        EXPECT_EQ(Module1().Tipo_codigos, c.tipo);
        F_K5193& k = sujetar();
        EXPECT_TRUE(k.esVisible());

        GuionDialogos g;
        g.msgBox(Prepara, plataforma::vbQuestion, Comenzando);
        tick(k);
        g.comprobarTerminado();
        EXPECT_EQ(k.Estado().Num_enemigos, 8);
        EXPECT_EQ(k.Modulo().Pantalla_actual, 1);
    }
}

// ---- Menus -------------------------------------------------------------------------------------------------------

TEST_F(SimuladorVentana, LaPausaParaElPasoYLoReanuda) {
    F_K5193& k = abrirDesdeMenu();
    k.Simulacion->fijarEnabled(true);
    k.Intermitencia->fijarEnabled(true);
    k.M_pausar->elegir();
    EXPECT_FALSE(k.Simulacion->Enabled());
    EXPECT_TRUE(k.Intermitencia->Enabled());  // alarms keep blinking, messages still time out
    EXPECT_EQ(k.M_pausar->Caption(), QStringLiteral("Continua"));
    k.M_pausar->elegir();
    EXPECT_TRUE(k.Simulacion->Enabled());
    EXPECT_EQ(k.M_pausar->Caption(), QStringLiteral("Pausa"));
}

TEST_F(SimuladorVentana, ComenzarReiniciaAunEnPausa) {
    F_K5193& k = abrirDesdeMenu();
    Interno(k).m.Inicio_pendiente = false;
    k.M_pausar->elegir();
    k.Intermitencia->fijarEnabled(false);
    k.Comenzar->elegir();
    EXPECT_TRUE(k.Modulo().Inicio_pendiente);
    EXPECT_TRUE(k.Simulacion->Enabled());
    EXPECT_TRUE(k.Intermitencia->Enabled());
    EXPECT_EQ(k.M_pausar->Caption(), QStringLiteral("Pausa"));
}

TEST_F(SimuladorVentana, LosItemsDeVelocidadFijanElIntervaloDelPasoYSusMarcas) {
    struct Caso {
        plataforma::Control<plataforma::ElementoMenu> F_K5193::*item;
        int intervalo;
    };
    F_K5193& k = abrirDesdeMenu();
    EXPECT_TRUE(k.VNormal->Checked());
    EXPECT_EQ(k.Simulacion->Interval(), 200);
    for (const Caso& c : {Caso{&F_K5193::Vrapido, 75}, Caso{&F_K5193::VMrapido, 37}, Caso{&F_K5193::VNormal, 200}}) {
        (k.*(c.item))->elegir();
        EXPECT_EQ(k.Simulacion->Interval(), c.intervalo);
        EXPECT_EQ(k.VNormal->Checked(), c.intervalo == 200);
        EXPECT_EQ(k.Vrapido->Checked(), c.intervalo == 75);
        EXPECT_EQ(k.VMrapido->Checked(), c.intervalo == 37);
    }
    EXPECT_EQ(k.Velo_simu->Caption(), QStringLiteral("Velocidad Simulación"));
    EXPECT_EQ(k.Vrapido->Caption(), QStringLiteral("Rápido"));
    EXPECT_EQ(k.VMrapido->Caption(), QStringLiteral("Muy Rápido"));
    EXPECT_EQ(k.Menu_crear->Caption(), QStringLiteral("Misión Tarvelin"));
}

TEST_F(SimuladorVentana, ElRelojAvanzaUnPasoPorTicYSeVeEnSuEtiqueta) {
    F_K5193& k = enJuego(0);
    simulador::Modulo_K5193& m = Interno(k).m;
    m.Reloj = 545 - 0.08f;
    tick(k);
    EXPECT_EQ(k.E_reloj->text(), QStringLiteral("9 :05"));
    for (int i = 0; i < 10; ++i) tick(k);
    EXPECT_NEAR(m.Reloj, 545.8f, 0.01f);
}

// ---- The periscope button -----------------------------------------------------------------------------------------

TEST_F(SimuladorVentana, ElPeriscopioEnSuperficieMuestraElPuenteUnSegundo) {
    F_K5193& k = enJuego(0);
    simulador::Modulo_K5193& m = Interno(k).m;
    const int64_t inicio = reloj->ticks();
    int pantalla = -1;
    bool bloqueados = false;
    QImage visto;
    reloj->alLlegarA(inicio + 500, [&] {
        pantalla = m.Pantalla_actual;
        bloqueados = m.Mandos_bloqueados;
        visto = k.Lienzo_pantallas().Image();
        k.C_botones[0]->click();  // ignored while the wait runs
        k.Vrapido->elegir();      // likewise
    });
    k.C_botones[2]->click();
    EXPECT_EQ(pantalla, 50);
    EXPECT_TRUE(bloqueados);
    EXPECT_EQ(visto, img::Imagen_Hori());
    EXPECT_EQ(m.Pantalla_actual, 3);
    EXPECT_EQ(m.Horizonte_periscopio, 101);
    EXPECT_GE(reloj->ticks() - inicio, 1000);
    EXPECT_LT(reloj->ticks() - inicio, 1100);  // one wait
    EXPECT_FALSE(m.Mandos_bloqueados);
    EXPECT_EQ(k.Simulacion->Interval(), 200);
}

TEST_F(SimuladorVentana, ElPeriscopioSumergidoSubeElMastilYLuegoMuestraAlOficial) {
    F_K5193& k = enJuego(25);  // submerged, above the depth where the view is lost
    simulador::Modulo_K5193& m = Interno(k).m;
    const int64_t inicio = reloj->ticks();
    int pantalla1 = -1, pantalla2 = -1;
    std::vector<std::pair<QPoint, Color>> puntos;
    QImage segundo;
    reloj->alLlegarA(inicio + 500, [&] {
        pantalla1 = m.Pantalla_actual;
        for (QPoint p : {QPoint(243, 42), QPoint(243, 30), QPoint(243, 23), QPoint(243, 22), QPoint(10, 10),
                         QPoint(10, 24), QPoint(242, 30)})
            puntos.emplace_back(p, pixel(k, p.x(), p.y()));
    });
    reloj->alLlegarA(inicio + 1500, [&] {
        pantalla2 = m.Pantalla_actual;
        segundo = k.Lienzo_pantallas().Image();
    });
    k.C_botones[2]->click();
    EXPECT_EQ(pantalla1, 0);
    ASSERT_EQ(puntos.size(), 7u);
    const Color periscopio = RGB(102, 0, 0);
    EXPECT_EQ(puntos[0].second, periscopio);
    EXPECT_EQ(puntos[1].second, periscopio);
    EXPECT_EQ(puntos[2].second, periscopio);
    EXPECT_EQ(puntos[3].second, Cielo);  // the sky's box covers rows 0 to 23; the line ends on row 23
    EXPECT_EQ(puntos[4].second, Cielo);
    EXPECT_EQ(puntos[5].second, img::ColorAgua);
    EXPECT_EQ(puntos[6].second, img::ColorAgua);
    EXPECT_EQ(pantalla2, 0);
    EXPECT_EQ(segundo, img::Imagen_Peris());
    EXPECT_EQ(m.Pantalla_actual, 3);
    EXPECT_EQ(m.Horizonte_periscopio, -40);
    EXPECT_GE(reloj->ticks() - inicio, 2000);
    EXPECT_LT(reloj->ticks() - inicio, 2100);  // two waits
}

TEST_F(SimuladorVentana, ElJuegoSigueDuranteLaTransicionDelPeriscopio) {
    F_K5193& k = enJuego(25);  // submerged, above the depth where the view is lost
    simulador::Modulo_K5193& m = Interno(k).m;
    float durante = 0;
    reloj->alLlegarA(reloj->ticks() + 500, [&] {
        tick(k);
        tick(k);
        durante = m.Reloj;
    });
    k.C_botones[2]->click();
    EXPECT_NEAR(durante, 720.16f, 0.001f);
    EXPECT_EQ(m.Pantalla_actual, 3);
}

// ---- Messages and logbook -----------------------------------------------------------------------------------------

TEST_F(SimuladorVentana, UnMensajeDeTripulacionSeVeEnLaTiraConElHablanteYSeBorraTrasCuatroTiempos) {
    F_K5193& k = enJuego(0);
    Interno(k).v.Tiempo_radio = 100;  // no radio report with its own messages in these ticks
    Interno(k).Introduce_mensaje(simulador::Frases_generales, 1, 2);
    tick(k);
    EXPECT_EQ(k.L_mensajes->text(), QStringLiteral("CAPITAN,ESTAMOS EN SUPERFICIE"));
    EXPECT_FALSE(k.P_mensajero->isHidden());
    // The call-out magnifies the bridge's lookout (speaker 2): the middle of the picture is his jersey.
    EXPECT_EQ(k.Lienzo_mensajero().Point(55, 64), img::ColorTripulante);
    for (int i = 0; i < 3; ++i) k.Intermitencia->disparar();
    EXPECT_FALSE(k.L_mensajes->text().isEmpty());
    k.Intermitencia->disparar();
    EXPECT_TRUE(k.L_mensajes->text().isEmpty());
    EXPECT_TRUE(k.P_mensajero->isHidden());

    // The history: a right click goes back one message, a left click to the newest.
    k.L_mensajes->MouseDown(plataforma::vbRightButton, 0, 5, 5);
    EXPECT_EQ(k.L_mensajes->text(), k.Modulo().Historial_mensajes[49]);
    k.L_mensajes->MouseDown(plataforma::vbLeftButton, 0, 5, 5);
    EXPECT_EQ(k.L_mensajes->text(), QStringLiteral("CAPITAN,ESTAMOS EN SUPERFICIE"));
}

TEST_F(SimuladorVentana, LasLineasDelLibroSeVenEnLaPantallaDelLibro) {
    F_K5193& k = enJuego(0);
    Interno(k).v.Tiempo_radio = 100;  // no radio report with its own logbook lines in this tick
    Interno(k).m.Reloj = 545 - 0.08f;
    tick(k);
    Interno(k).Añade_libro(QStringLiteral(" Se alcanza la superficie"));
    k.C_botones[12]->click();
    EXPECT_EQ(k.Modulo().Pantalla_actual, 13);
    EXPECT_FALSE(k.Texto_impresora->isHidden());
    ASSERT_EQ(k.Texto_impresora->ListCount(), 1);
    EXPECT_EQ(k.Texto_impresora->List(0), QStringLiteral("<9 :05> Se alcanza la superficie"));
    // Its lines are drawn in our own "Small Fonts".
    EXPECT_EQ(k.Texto_impresora->sizeHintForRow(0), plataforma::fuente_pequeña::altoLinea(6.75) + 2);
}

TEST_F(SimuladorVentana, UnLibroDeMasDeQuinientasLineasPierdeEnPantallaLasMasViejas) {
    F_K5193& k = enJuego(0);
    Interno(k).v.Tiempo_radio = 100;  // no radio report with its own logbook lines in these ticks
    k.C_botones[12]->click();
    ASSERT_EQ(k.Modulo().Pantalla_actual, 13);
    for (int i = 0; i < 520; ++i) Interno(k).Añade_libro(QStringLiteral(" linea %1").arg(i));
    ASSERT_EQ(k.Texto_impresora->ListCount(), 520);
    for (int t = 0; t < 21; ++t) tick(k);  // one line a tick, down to 500; the last tick keeps 500
    // The text of a shown line, without its time.
    const auto texto = [&](int fila) {
        const QString l = k.Texto_impresora->List(fila);
        return l.mid(l.indexOf(QLatin1Char('>')) + 1);
    };
    ASSERT_EQ(k.Texto_impresora->ListCount(), 500);
    EXPECT_EQ(texto(0), QStringLiteral(" linea 20")) << "the oldest lines go";
    EXPECT_EQ(texto(499), QStringLiteral(" linea 519")) << "the newest line stays on the screen";
    EXPECT_EQ(k.Estado().Texto_impresora.first(), k.Texto_impresora->List(0));
    EXPECT_EQ(k.Estado().Texto_impresora.last(), k.Texto_impresora->List(499));
}

// ---- Closing in the middle of things -------------------------------------------------------------------------------

TEST_F(SimuladorVentana, CerrarDuranteLaEsperaDelPeriscopioLaAcabaEnSeguidaSinDaños) {
    F_K5193& k = enJuego(40);
    k.Simulacion->fijarEnabled(true);
    k.Intermitencia->fijarEnabled(true);
    QPointer<plataforma::Temporizador> simulacion = k.Simulacion.get();
    QPointer<plataforma::Temporizador> intermitencia = k.Intermitencia.get();
    const int64_t inicio = reloj->ticks();
    reloj->alLlegarA(inicio + 500, [&] { cerrarConAspa(k); });
    k.C_botones[2]->click();
    EXPECT_LT(reloj->ticks() - inicio, 600);
    EXPECT_FALSE(k.estaCargada());
    EXPECT_FALSE(simulacion && simulacion->Enabled());
    EXPECT_FALSE(intermitencia && intermitencia->Enabled());
    EXPECT_FALSE(k.Modulo().Mandos_bloqueados);
    EXPECT_EQ(k.Estado().Num_enemigos, 0);  // the window's state went with it
    prueba::vaciarEventos();

    // Opened again, it starts afresh.
    Ventanas::Form1().Menu_K5193->elegir();
    EXPECT_TRUE(k.esVisible());
    EXPECT_TRUE(k.Modulo().Inicio_pendiente);
    EXPECT_EQ(k.Estado().Num_enemigos, 5);
    EXPECT_TRUE(k.Simulacion->Enabled());
}

TEST_F(SimuladorVentana, CerrarEnLaCajaDeInicioAbandonaElComienzoDelJuego) {
    F_K5193& k = abrirDesdeMenu();
    GuionDialogos g;
    // No enemy count is asked once the window has gone.
    g.msgBox(Prepara, plataforma::vbQuestion, Comenzando, plataforma::vbOK, [&] { cerrarConAspa(k); });
    tick(k);
    g.comprobarTerminado();
    EXPECT_FALSE(k.estaCargada());
    prueba::vaciarEventos();
}

TEST_F(SimuladorVentana, SalirDelProgramaDuranteUnaEsperaAcabaLaEspera) {
    F_K5193& k = abrirDesdeMenu();
    simulador::Modulo_K5193& m = Interno(k).m;
    m.Inicio_pendiente = false;
    m.Profundidad = 0;
    const int64_t inicio = reloj->ticks();
    reloj->alLlegarA(inicio + 300, [&] { Ventanas::Form1().ventanaQt()->close(); });
    k.C_botones[2]->click();
    EXPECT_LT(reloj->ticks() - inicio, 400);
    EXPECT_FALSE(k.estaCargada());
    EXPECT_TRUE(Ventanas::programaTerminado());
}

TEST_F(SimuladorVentana, ElAvisoSeAmpliaHaciaElHablanteYSeQuedaEnCuatroVeces) {
    F_K5193& k = enJuego(0);
    Interno(k).Introduce_mensaje(simulador::Frases_generales, 4, 6);  // the hydrophone operator
    for (int i = 0; i < 8; ++i) tick(k);
    ASSERT_FALSE(k.P_mensajero->isHidden());
    EXPECT_FLOAT_EQ(k.Modulo().Crecimiento_aviso, 4.0f);
    // At four times the call-out shows the 30 x 37 pixels from (x - 16, y - 21) of the cut-away over its
    // whole 110 x 129 surface.
    const QImage& corte = img::I_Sub_D();
    const QPoint h = img::lugaresHablante[6];
    const plataforma::Lienzo& llamada = k.Lienzo_mensajero();
    EXPECT_EQ(llamada.Point(0, 0), plataforma::desdeQRgb(corte.pixel(h.x() - 16, h.y() - 21)));
    EXPECT_EQ(llamada.Point(109, 128), plataforma::desdeQRgb(corte.pixel(h.x() + 13, h.y() + 15)));
    EXPECT_EQ(llamada.Point(55, 64), img::ColorTripulante);
}

TEST_F(SimuladorVentana, UnaEsperaParaElParpadeoYComenzarDentroSoloDesbloqueaAlFinal) {
    F_K5193& k = enJuego(0);
    simulador::Modulo_K5193& m = Interno(k).m;
    k.Intermitencia->fijarEnabled(true);
    bool parpadeo = true, bloqueadosTrasComenzar = false;
    reloj->alLlegarA(reloj->ticks() + 500, [&] {
        parpadeo = k.Intermitencia->Enabled();
        k.Comenzar->elegir();
        bloqueadosTrasComenzar = m.Mandos_bloqueados;
        k.Simulacion->fijarEnabled(false);  // the test keeps ticking by hand
    });
    k.C_botones[2]->click();
    EXPECT_FALSE(parpadeo);
    EXPECT_TRUE(bloqueadosTrasComenzar);
    EXPECT_FALSE(m.Mandos_bloqueados);
    EXPECT_TRUE(k.Intermitencia->Enabled());
    EXPECT_TRUE(m.Inicio_pendiente);
    EXPECT_EQ(m.Pantalla_actual, 3);
}

TEST_F(SimuladorVentana, CerrarEnLaCajaDelNumeroDeEnemigosAbandonaElComienzoDelJuego) {
    F_K5193& k = abrirDesdeMenu();
    GuionDialogos g;
    g.msgBox(Prepara, plataforma::vbQuestion, Comenzando);
    // The answer typed as the window closes is not taken, and no box comes back.
    g.inputBox(Pregunta, TituloPregunta, QStringLiteral("5"), QStringLiteral("2"), [&] { cerrarConAspa(k); });
    tick(k);
    g.comprobarTerminado();
    EXPECT_FALSE(k.estaCargada());
    EXPECT_TRUE(k.Modulo().Inicio_pendiente);  // the next opening sets a game up
    prueba::vaciarEventos();
}

TEST_F(SimuladorVentana, LasLecturasDeBrujulaYProfundidadUsanNuestraFuentePequeña) {
    F_K5193& k = enJuego(0);
    for (auto [cual, etiqueta] : {std::pair{simulador::Etiqueta::E_rsub, k.E_rsub.get()},
                                  std::pair{simulador::Etiqueta::E_prsub, k.E_prsub.get()}}) {
        k.Pon_texto(cual, QStringLiteral("270"));
        EXPECT_EQ(etiqueta->geometry(), QRect(19, 39, 25, 13));
        const QImage visto = etiqueta->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Inside the border: green everywhere but on the glyphs of the bitmap font, centred.
        const QRect r = etiqueta->contentsRect();
        const int ancho = plataforma::fuente_pequeña::anchoTexto(QStringLiteral("270"), 6, false);
        QImage esperado(visto.size(), QImage::Format_RGB32);
        esperado.fill(QColor(0, 255, 0));
        plataforma::fuente_pequeña::dibujar(QStringLiteral("270"), r.x() + (r.width() - ancho) / 2, r.y(), 6, false,
                                            [&](int x, int y) {
                                                if (r.contains(x, y)) esperado.setPixel(x, y, qRgb(0, 0, 0));
                                            });
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ASSERT_EQ(visto.pixel(x, y), esperado.pixel(x, y)) << x << "," << y;
        // The border is there.
        EXPECT_EQ(visto.pixel(0, 0), qRgb(0, 0, 0));
    }
}

TEST_F(SimuladorVentana, ConSusPropiosTemporizadoresElJuegoEmpiezaYSuRelojAvanza) {
    Form1& f = Ventanas::Form1();
    f.mostrar();
    GuionDialogos g;
    g.msgBox(Prepara, plataforma::vbQuestion, Comenzando);
    g.inputBox(Pregunta, TituloPregunta, QStringLiteral("5"), QStringLiteral("3"));
    f.Menu_K5193->elegir();
    F_K5193& k = Ventanas::F_K5193();
    k.VMrapido->elegir();
    // The first tick sets the game up at noon; the later ones move the clock on.
    for (int i = 0; i < 200 && (k.Modulo().Inicio_pendiente || k.Modulo().Reloj < 720.15f); ++i) QTest::qWait(10);
    g.comprobarTerminado();
    EXPECT_EQ(k.Estado().Num_enemigos, 3);
    EXPECT_GT(k.Modulo().Reloj, 720.15f);
    EXPECT_EQ(k.Modulo().Pantalla_actual, 1);
    k.M_pausar->elegir();
    const float parado = k.Modulo().Reloj;
    QTest::qWait(120);
    EXPECT_EQ(k.Modulo().Reloj, parado);
}

TEST_F(SimuladorVentana, LosColoresDeLasEtiquetasSoloCambianDondeElMotorDaUno) {
    F_K5193& k = enJuego(0);
    k.Pon_colores(simulador::Etiqueta::L_maquinas, RGB(0, 0, 0), RGB(0, 255, 0));
    k.Pon_colores(simulador::Etiqueta::L_maquinas, RGB(255, 0, 0), simulador::Sin_cambio);
    EXPECT_EQ(k.L_maquinas->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(k.L_maquinas->palette().color(QPalette::Window), QColor(0, 255, 0));
    k.Pon_colores(simulador::Etiqueta::L_maquinas, simulador::Sin_cambio, RGB(0, 0, 255));
    EXPECT_EQ(k.L_maquinas->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(k.L_maquinas->palette().color(QPalette::Window), QColor(0, 0, 255));
}

TEST_F(SimuladorVentana, BotonesDeBateriasYEtiquetasDeAlarmaTomanLoQueFijaElMotor) {
    F_K5193& k = enJuego(0);
    k.Color_bateria(3, RGB(255, 255, 0));
    k.Tooltip_bateria(3, QStringLiteral("CARGA 50"));
    k.Texto_prioridad(12, QStringLiteral("7"));
    k.Color_alarma(2, RGB(255, 0, 0), simulador::Sin_cambio);
    EXPECT_EQ(k.B_bateria[3]->palette().color(QPalette::Button), QColor(255, 255, 0));
    EXPECT_EQ(k.B_bateria[3]->toolTip(), QStringLiteral("CARGA 50"));
    EXPECT_EQ(k.L_prioridad[12]->text(), QStringLiteral("7"));
    EXPECT_EQ(k.L_alarma[2]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(k.L_alarma[2]->autoFillBackground());  // still transparent over the boat
    EXPECT_EQ(k.L_alarma[2]->text(), QStringLiteral("OXIG"));
}
