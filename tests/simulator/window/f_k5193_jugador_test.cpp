// What a player sees of the simulator window itself: a hit's shaking and flashing painted shake by shake, the
// game start's notice painted before the game is set up, the window's size, the message strip's history walked
// back with the mouse, and the statistics naming the systems as the alarm labels read.
#include "simulator/displays/estadisticas.h"
#include "simulator/window/simulador_fixture.h"
#include "support/guion_sorteos.h"

#include <QBackingStore>
#include <QMenuBar>
#include <QTest>
#include <functional>

using plataforma::Color;
using plataforma::RGB;
using prueba::GuionDialogos;

namespace {

const Color Amarillo = RGB(255, 255, 0);
const Color Rojo = RGB(255, 0, 0);

// Runs `f` at every paint event of a widget, before the widget paints.
class AlPintar : public QObject {
public:
    AlPintar(QWidget* w, std::function<void()> f) : f_(std::move(f)) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) f_();
        return false;
    }

private:
    std::function<void()> f_;
};

}  // namespace

class SimuladorJugador : public PantallasSimulador {
protected:
    void TearDown() override {
        plataforma::generador().fijarFuentePrueba({});
        PantallasSimulador::TearDown();
    }
};

// ---- A hit shakes and flashes the window ------------------------------------------------------------------------

TEST_F(SimuladorJugador, CadaSacudidaDeUnImpactoSePintaYSeVeEnAmarilloORojo) {
    F_K5193& k = enJuego(0, RGB(0, 247, 250), RGB(0, 0, 238));
    Interno(k).v.Paso_tiempo = 0.08f;  // the game time of a tick, by which the charge sinks
    k.mostrar();
    QCoreApplication::processEvents();
    QWidget* cliente = k.ventanaQt()->centralWidget();
    // What the screen shows of the client area at a spot no control covers, once each shake's moment begins.
    QMainWindow* w = k.ventanaQt();
    auto visto = [&] {
        auto* imagen = dynamic_cast<QImage*>(w->backingStore()->paintDevice());
        const QPoint p = cliente->mapTo(w, QPoint(436, 150));
        return imagen ? plataforma::desdeQRgb(imagen->pixel(p)) : Color(-1);
    };
    int pintadasAmarillo = 0, pintadasRojo = 0;
    AlPintar contador(cliente, [&] {
        const Color fondo = plataforma::desdeQColor(cliente->palette().color(QPalette::Window));
        pintadasAmarillo += fondo == Amarillo ? 1 : 0;
        pintadasRojo += fondo == Rojo ? 1 : 0;
    });
    int vistosAmarillo = 0, vistosRojo = 0;
    const int64_t inicio = reloj->ticks();
    for (int64_t t = inicio + 10; t < inicio + 20000; t += 10)
        reloj->alLlegarA(t, [&] {
            if (k.Color_ventana() == Amarillo && visto() == Amarillo) ++vistosAmarillo;
            if (k.Color_ventana() == Rojo && visto() == Rojo) ++vistosRojo;
        });
    // A destroyer's hit; every draw after the damage choice is the lowest.
    prueba::GuionSorteos sorteos{0.5f / 6, 7.5f / 8, 2.5f / 12};
    sorteos.Relleno(0.0f);
    Interno(k).Ejecuta_con_guardia([&] { Interno(k).Atacar_al_submarino(1, 1); });

    // Twenty shakes, alternating yellow and red, each painted and on the screen for its moment.
    EXPECT_GE(pintadasAmarillo, 10);
    EXPECT_GE(pintadasRojo, 10);
    EXPECT_GE(vistosAmarillo, 10);
    EXPECT_GE(vistosRojo, 10);
    EXPECT_EQ(k.Color_ventana(), k.Modulo().Color_formulario);
}

// ---- The game start's notice ---------------------------------------------------------------------------------------

TEST_F(SimuladorJugador, ElAvisoDeEsperaSePintaAntesDePrepararElJuego) {
    F_K5193& k = simulador();
    k.mostrar();
    QCoreApplication::processEvents();
    Interno(k).m.Inicio_pendiente = true;
    // The support area is painted while it shows the notice, blue with yellow text where it was printed, as soon
    // as it is printed: before the game start goes on to set the game's values.
    bool avisoPintado = false;
    AlPintar espia(k.P_pantallas, [&] {
        const plataforma::Lienzo& l = k.Lienzo_pantallas();
        bool amarillo = false;
        for (int y = 100; y < 130 && !amarillo; ++y)
            for (int x = 100; x < 200 && !amarillo; ++x) amarillo = l.Point(x, y) == Amarillo;
        avisoPintado = avisoPintado || (l.Point(5, 5) == RGB(0, 0, 255) && amarillo && k.Modulo().Inicio_pendiente);
    });
    GuionDialogos g;
    g.msgBox(QStringLiteral("PREPARATE QUE COMIENZA EL JUEGO"), plataforma::vbQuestion,
             QStringLiteral("COMENZANDO A JUGAR"));
    g.inputBox(QStringLiteral("INTRODUCE EL NUMERO DE ENEMIGOS (3-8)\r\n        MAYOR DE 8 ... ALEATORIO"),
               QStringLiteral("INTRODUCCION DEL NUMERO DE BUQUES ENEMIGOS"), QStringLiteral("5"), QStringLiteral("3"));
    tick(k);
    g.comprobarTerminado();
    EXPECT_TRUE(avisoPintado);
    EXPECT_EQ(k.Modulo().Pantalla_actual, 1) << "and the game then starts on the map";
}

// ---- The window's size -----------------------------------------------------------------------------------------

TEST_F(SimuladorJugador, ElAreaClienteEsLaQueNecesitanLosMandosBajoLaBarraDeMenus) {
    F_K5193& k = simulador();
    k.mostrar();
    QCoreApplication::processEvents();
    EXPECT_EQ(k.anchoCliente(), 443);
    EXPECT_EQ(k.altoCliente(), 438);
    // The lowest controls end on the client area's last row: no empty band under the panel.
    int abajo = 0;
    for (QWidget* w : k.cliente()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        abajo = std::max(abajo, w->geometry().bottom() + 1);
    EXPECT_EQ(abajo, 438);
    EXPECT_EQ(k.L_maquinas->geometry().bottom() + 1, 438);
    EXPECT_EQ(k.Pbarra->geometry().bottom() + 1, 438);
    // The menu bar comes on top of it, inside the window.
    QMainWindow* w = k.ventanaQt();
    EXPECT_EQ(w->height(), 438 + w->menuBar()->height());
    EXPECT_EQ(w->centralWidget()->y(), w->menuBar()->height());
}

// ---- The message strip's history -----------------------------------------------------------------------------------

TEST_F(SimuladorJugador, LosClicsDerechosEnLaTiraRecorrenElHistorialHastaElPrimero) {
    F_K5193& k = enJuego(0, RGB(0, 247, 250), RGB(0, 0, 238));
    k.mostrar();
    QCoreApplication::processEvents();
    // Fifty reports, oldest first, from two of the crew's tables.
    QStringList dichos;
    for (int i = 0; i < 50; ++i) {
        const bool general = i % 3 != 2;
        const QString& tabla = general ? simulador::Frases_generales : simulador::Frases_instrumento_roto;
        const int n = general ? i % 15 + 1 : i % 10 + 1;
        if (general && n == 13) {  // the sentence that names the main ship
            dichos << tabla.section(QLatin1Char('.'), 11, 11);
            Interno(k).Introduce_mensaje(tabla, 12, 6);
            continue;
        }
        dichos << tabla.section(QLatin1Char('.'), n - 1, n - 1);
        Interno(k).Introduce_mensaje(tabla, static_cast<uint8_t>(n), 2);
    }
    auto clic = [&](Qt::MouseButton b) {
        QTest::mousePress(k.L_mensajes, b, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(k.L_mensajes, b, Qt::NoModifier, QPoint(5, 5));
    };
    clic(Qt::LeftButton);
    EXPECT_EQ(k.L_mensajes->text(), dichos[49]) << "the newest";
    for (int j = 1; j <= 49; ++j) {
        clic(Qt::RightButton);
        ASSERT_EQ(k.L_mensajes->text(), dichos[49 - j]) << j << " clicks back";
    }
    EXPECT_EQ(k.Modulo().Indice_historial, 1);
    clic(Qt::RightButton);
    EXPECT_EQ(k.L_mensajes->text(), dichos[0]) << "slot 1 is as far back as it goes";
    EXPECT_EQ(k.Modulo().Indice_historial, 1);
    clic(Qt::LeftButton);
    EXPECT_EQ(k.L_mensajes->text(), dichos[49]);
    EXPECT_FALSE(k.Modulo().Mensaje_visible) << "browsing shows no message as such";
}

// ---- The statistics name the systems as their alarm labels read -----------------------------------------------------

TEST_F(SimuladorJugador, LasEstadisticasEscribenLosRotulosDeLasEtiquetasDeAlarma) {
    F_K5193& k = enJuego(0, RGB(0, 247, 250), RGB(0, 0, 238));
    simulador::estadisticas::Nombres_sistemas nombres;
    for (int n = 1; n <= simulador::Num_sistemas; ++n) nombres[static_cast<size_t>(n)] = k.L_alarma[n]->Caption();
    EXPECT_EQ(nombres[4], QStringLiteral("PERISCOPIO-SNORCKEL"));
    EXPECT_EQ(nombres[12], QStringLiteral("TORP PO"));
    // A caption changed on the label is what the screen prints.
    k.L_alarma[3]->fijarCaption(QStringLiteral("RADAR NUEVO"));
    nombres[3] = QStringLiteral("RADAR NUEVO");
    k.C_botones[10]->click();
    ASSERT_EQ(k.Modulo().Pantalla_actual, simulador::Pantalla_estadisticas);
    tick(k);
    plataforma::Lienzo esperado(423, 224);
    simulador::estadisticas::Dibuja_estadisticas(esperado, k.Modulo(), nombres);
    EXPECT_EQ(k.Lienzo_pantallas().Image(), esperado.Image());
}
