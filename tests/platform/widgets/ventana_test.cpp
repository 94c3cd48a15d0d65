// Life cycle of windows: implicit loads, unloading keeps the fields and discards the controls, modal showing,
// handlers that outlive their window's controls, shutdown.
#include "platform/reloj.h"
#include "platform/widgets/espera.h"
#include "ventana_prueba.h"

#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace plataforma;
using prueba::VentanaPrueba;

namespace {

// Runs the deferred deletions of discarded controls.
void vaciarEventos() {
    // Deferred deletions are sent explicitly first, because deleteLater objects are not removed by
    // a plain processEvents call made from test code outside an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class CicloVentana : public ::testing::Test {
protected:
    // Resets the global state a test may leave behind: the shutdown flag, the wait step hook and
    // the clock. It then flushes events so this test's discarded controls are deleted before the
    // next test starts.
    void TearDown() override {
        Ventana::reiniciarCierre();
        fijarPasoEspera(nullptr);
        fijarReloj(nullptr);
        vaciarEventos();
    }
};

TEST_F(CicloVentana, TocarUnControlCargaLaVentanaOcultaYUnaSolaVez) {
    VentanaPrueba v;
    EXPECT_FALSE(v.estaCargada());
    // siCargada looks without loading, so it returns null here and the window stays unloaded until
    // the next line.
    EXPECT_EQ(v.Text1.siCargada(), nullptr);
    EXPECT_EQ(v.Text1->text(), "inicial");  // the first touch loads
    EXPECT_TRUE(v.estaCargada());
    EXPECT_FALSE(v.esVisible());
    EXPECT_EQ(v.cargas, 1);
    // Touching, showing and hiding an already loaded window must not load it again, so cargas
    // stays 1.
    v.Command1->setText("OTRO");
    v.mostrar();
    v.ocultar();
    EXPECT_EQ(v.cargas, 1);
    EXPECT_EQ(v.cambiosTexto, 0) << "design values run no handler";
    EXPECT_TRUE(v.clicsOpcion.empty()) << "the option selected at design runs no Click";
}

TEST_F(CicloVentana, DescargarConservaLosCamposYElDiseñoVuelveConLaCargaSiguiente) {
    VentanaPrueba v;
    v.Text1->setText("cambiado");
    // Changes the design values of the text, the option and the timer so the reload below can
    // prove they come back from construir.
    v.Option1[1]->fijarValue(true);
    v.Timer1->fijarInterval(500);
    v.mostrar();
    // A QPointer turns null when the widget is deleted, which lets the test see the deferred
    // deletion after vaciarEventos.
    QPointer<QWidget> caja = v.Text1.get();
    // cargaActual is a token for this particular load. After unloading it is 0, and the old token
    // no longer matches through sigueCargada.
    const uint64_t primera = v.cargaActual();

    v.descargar();
    EXPECT_FALSE(v.estaCargada());
    EXPECT_FALSE(v.esVisible());
    EXPECT_EQ(v.cargaActual(), 0u);
    EXPECT_FALSE(v.sigueCargada(primera));
    EXPECT_EQ(v.consultasDescarga, 1);
    EXPECT_EQ(v.descargas, 1);
    EXPECT_EQ(v.Text1.siCargada(), nullptr) << "handles are cleared at once";
    EXPECT_EQ(v.Option1.siCargada(1), nullptr);
    EXPECT_EQ(v.cambiosTexto, 1) << "fields keep their values";
    vaciarEventos();
    EXPECT_TRUE(caja.isNull()) << "the old controls are deleted";

    // The next use loads again from the design and runs the load handler again.
    EXPECT_EQ(v.Text1->text(), "inicial");
    EXPECT_TRUE(v.Option1[0]->Value());
    EXPECT_FALSE(v.Option1[1]->Value());
    // 0 comes from intervaloDiseño at build time, not from the 500 set before unloading.
    EXPECT_EQ(v.Timer1->Interval(), 0);
    EXPECT_EQ(v.cargas, 2);
    EXPECT_EQ(v.cambiosTexto, 1);
    EXPECT_NE(v.cargaActual(), primera);
    EXPECT_FALSE(v.esVisible()) << "a load leaves the window hidden";
}

TEST_F(CicloVentana, OcultarUnaVentanaNoCargadaLaCargaOculta) {
    VentanaPrueba v;
    v.ocultar();
    EXPECT_TRUE(v.estaCargada());
    EXPECT_FALSE(v.esVisible());
    EXPECT_EQ(v.cargas, 1);
}

TEST_F(CicloVentana, LaCasillaDeCierreDescarga) {
    VentanaPrueba v;
    v.mostrar();
    ASSERT_TRUE(v.ventanaQtSiCargada());
    // Closing the Qt window directly takes the same unload path as descargar, so the next mostrar
    // loads again.
    v.ventanaQtSiCargada()->close();
    EXPECT_FALSE(v.estaCargada());
    EXPECT_EQ(v.descargas, 1);
    v.mostrar();
    EXPECT_EQ(v.cargas, 2);
}

TEST_F(CicloVentana, UnaVentanaQueSeDescargaDesdeSuPropioManejadorNoRompeNada) {
    VentanaPrueba v;
    v.alPulsar = [&] {
        v.descargar();
        // The button whose handler runs still exists until the handler returns.
    };
    // Taken before mostrar; the handle already loads the window, so the pointer refers to the
    // button that will be clicked.
    QPointer<BotonComando> boton = v.Command1.get();
    v.mostrar();
    QTest::mouseClick(boton, Qt::LeftButton);
    EXPECT_EQ(v.clicsBoton, 1);
    EXPECT_FALSE(v.estaCargada());
    vaciarEventos();
    // The button is deleted only once deferred deletions run, after its click handler has
    // returned.
    EXPECT_TRUE(boton.isNull());
}

TEST_F(CicloVentana, TamañoDelAreaClienteTituloYCentrado) {
    VentanaPrueba v;
    v.mostrar();
    QApplication::processEvents();
    EXPECT_EQ(v.anchoCliente(), 320);
    EXPECT_EQ(v.altoCliente(), 240);
    EXPECT_EQ(v.titulo(), "PRUEBA");
    // The menu bar comes on top of the client area.
    const int barra = v.barraMenus()->height();
    EXPECT_GT(barra, 0);
    // The Qt window is the 240-pixel client area plus the menu bar, and the client area starts
    // just below the bar.
    EXPECT_EQ(v.ventanaQt()->height(), 240 + barra);
    EXPECT_EQ(v.cliente()->mapTo(v.ventanaQt(), QPoint(0, 0)).y(), barra);
    v.centrar();
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    // A tolerance of 1 allows for the integer halving of odd widths and heights.
    EXPECT_NEAR(v.izquierda() + v.ancho() / 2, pantalla.width() / 2, 1);
    EXPECT_NEAR(v.arriba() + v.alto() / 2, pantalla.height() / 2, 1);
}

TEST_F(CicloVentana, EstadoNormalRestauraUnaVentanaMinimizada) {
    VentanaPrueba v;
    v.mostrar();
    v.fijarEstado(EstadoVentana::Minimizada);
    EXPECT_EQ(v.estado(), EstadoVentana::Minimizada);
    v.estadoNormal();
    EXPECT_EQ(v.estado(), EstadoVentana::Normal);
}

TEST_F(CicloVentana, FormActivateAlPasarDeOtraVentanaDelPrograma) {
    // Two windows of the program, so moving focus between them can raise Form_Activate.
    VentanaPrueba a(QStringLiteral("Form1")), b(QStringLiteral("F_Coleccion"));
    auto activar = [](VentanaPrueba& v) {
        v.mostrar();
        EXPECT_TRUE(QTest::qWaitForWindowActive(v.ventanaQt(), 1000));
        QApplication::processEvents();
    };
    activar(a);
    EXPECT_EQ(a.activaciones, 1);
    activar(b);
    EXPECT_EQ(b.activaciones, 1);
    activar(a);
    EXPECT_EQ(a.activaciones, 2);
    // Coming back from a message box (not one of the windows) runs nothing.
    {
        // A plain QWidget that is not a program window. Returning from it to a must leave a's
        // count at 2.
        QWidget caja;
        caja.show();
        caja.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&caja, 1000));
    }
    activar(a);
    EXPECT_EQ(a.activaciones, 2);
    // Hidden (the other window comes to the front) and shown again: activated again.
    a.ocultar();
    activar(b);
    activar(a);
    EXPECT_EQ(a.activaciones, 3);
}

TEST_F(CicloVentana, TrasEmpezarElCierreNoSeCargaNada) {
    VentanaPrueba v;
    // Sets a global flag; TearDown clears it again with reiniciarCierre so other tests can load.
    Ventana::empezarCierre();
    v.mostrar();
    EXPECT_FALSE(v.estaCargada());
    try {
        (void)v.Text1->text();
        FAIL() << "a control of a window that cannot load must not be handed out";
    } catch (const ErrorPlataforma& e) {
        EXPECT_EQ(e.numero(), ErrorObjetoDescargado);
    }
    EXPECT_EQ(v.cargas, 0);
}

TEST_F(CicloVentana, UnaExcepcionQueEscapaDeUnManejadorSeDetieneAhi) {
    VentanaPrueba v;
    QStringList informes;
    fijarInformeErrores([&](const QString& m) { informes << m; });
    v.alPulsar = [] { throw ErrorPlataforma(53); };
    // pulsar runs the Click handler through the platform, which catches the exception and hands
    // its message to the reporter.
    v.Command1->pulsar();
    // Cleared before the assertions, so the reporter never keeps a reference to the local informes
    // list after this test ends.
    fijarInformeErrores(nullptr);
    EXPECT_EQ(v.clicsBoton, 1);
    ASSERT_EQ(informes.size(), 1);
    EXPECT_TRUE(informes[0].contains("53"));
    // Shows that the count of running handlers went back to 0 even though the handler exited by an
    // exception.
    EXPECT_EQ(manejadoresEnCurso(), 0);
}

// ---- Modal showing ------------------------------------------------------------------------------------------

class Modal : public CicloVentana {};

TEST_F(Modal, VuelveAlOcultarseYLosTemporizadoresSiguen) {
    VentanaPrueba principal(QStringLiteral("Form1"));
    VentanaPrueba dialogo(QStringLiteral("F_acerca"));
    // Set before mostrar so principal loads with its 5 ms timer already running while the dialog
    // is modal.
    principal.intervaloDiseño = 5;
    principal.mostrar();
    bool eraModal = false;
    bool otraSinEntrada = false;
    principal.alTick = [&] {
        if (principal.ticks == 3) {
            // The timer keeps firing inside the modal loop. At the third tick it checks that the
            // dialog, not principal, is the active modal widget, then hides the dialog to end
            // mostrarModal.
            eraModal = QApplication::activeModalWidget() == dialogo.ventanaQtSiCargada();
            otraSinEntrada = QApplication::activeModalWidget() != principal.ventanaQtSiCargada();
            dialogo.ocultar();
        }
    };
    principal.Timer1.get();  // loaded with its 5 ms timer running
    dialogo.mostrarModal();
    EXPECT_GE(principal.ticks, 3);
    EXPECT_TRUE(eraModal);
    EXPECT_TRUE(otraSinEntrada);
    EXPECT_TRUE(dialogo.estaCargada()) << "hiding keeps the window loaded";
    EXPECT_FALSE(dialogo.esVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Shown modeless afterwards, it is not modal any more.
    dialogo.mostrar();
    // mostrarModal must restore Qt::NonModal when it returns, or a later mostrar would show the
    // window as modal again.
    EXPECT_EQ(dialogo.ventanaQt()->windowModality(), Qt::NonModal);
}

TEST_F(Modal, VuelveAlDescargarseDesdeSuPropioBoton) {
    VentanaPrueba dialogo(QStringLiteral("F_vista_P"));
    dialogo.alPulsar = [&] { dialogo.descargar(); };
    // mostrarModal blocks, so the click is queued with a timer to run inside the modal loop.
    QTimer::singleShot(5, [&] { dialogo.Command1->click(); });
    dialogo.mostrarModal();
    EXPECT_FALSE(dialogo.estaCargada());
    EXPECT_EQ(dialogo.descargas, 1);
    EXPECT_EQ(dialogo.clicsBoton, 1);
}

TEST_F(Modal, VuelveAlCerrarseConLaCasillaDeCierre) {
    VentanaPrueba dialogo(QStringLiteral("F_Mision_Detec"));
    QTimer::singleShot(5, [&] { dialogo.ventanaQtSiCargada()->close(); });
    dialogo.mostrarModal();
    EXPECT_FALSE(dialogo.estaCargada());
}

TEST_F(Modal, UnModalDentroDeOtro) {
    VentanaPrueba a(QStringLiteral("A")), b(QStringLiteral("B"));
    std::vector<QString> orden;
    a.alPulsar = [&] {
        // The inner dialog is hidden by its own timer. mostrarModal(b) must return before a is
        // hidden, which the order list records.
        QTimer::singleShot(5, [&] { b.ocultar(); });
        b.mostrarModal();
        orden.push_back("b cerrada");
        a.ocultar();
    };
    QTimer::singleShot(5, [&] { a.Command1->click(); });
    a.mostrarModal();
    orden.push_back("a cerrada");
    EXPECT_EQ(orden, (std::vector<QString>{"b cerrada", "a cerrada"}));
}

// ---- A handler outlives its window's controls during a nested wait --------------------------------------------

TEST_F(CicloVentana, ManejadorSobreviveALaDescargaDuranteUnaEspera) {
    // A manual clock lets the wait run by hand: each wait step calls the hook, which advances it
    // by 10. When the clock reaches 50, the hook fires otra's timer, and that unloads juego.
    auto reloj = std::make_shared<RelojManual>();
    fijarReloj(reloj);
    VentanaPrueba juego(QStringLiteral("F_Destructor"));
    VentanaPrueba otra(QStringLiteral("Form1"));
    otra.Timer1.get();
    otra.alTick = [&] { juego.descargar(); };  // e.g. the main window closing the game
    fijarPasoEspera([&] {
        reloj->avanzar(10);
        if (reloj->ticks() == 50) otra.Timer1->disparar();
    });

    bool terminoEntera = true;
    bool botonVivoTrasLaEspera = false;
    QPointer<BotonComando> boton;
    juego.alPulsar = [&] {
        // The load token is taken before the wait so the handler can tell afterwards whether this
        // same load is still active.
        const uint64_t carga = juego.cargaActual();
        // Returns false here because juego is unloaded during the wait. reloj->ticks() staying at
        // 50, well short of 1000, shows the wait stopped on that step.
        terminoEntera = EsperaTicks(1000, &juego);
        botonVivoTrasLaEspera = !boton.isNull();
        // The handler re-checks its window before touching the controls again.
        if (!juego.sigueCargada(carga)) return;
        juego.Text1->setText("no debe llegar");
    };
    boton = juego.Command1.get();
    juego.mostrar();
    QTest::mouseClick(boton, Qt::LeftButton);

    EXPECT_FALSE(terminoEntera) << "the wait ends when its window is unloaded";
    EXPECT_EQ(reloj->ticks(), 50);
    EXPECT_TRUE(botonVivoTrasLaEspera) << "the widget whose handler runs is not deleted under it";
    EXPECT_FALSE(juego.estaCargada());
    EXPECT_EQ(juego.cargas, 1) << "the handler did not reload the window";
    vaciarEventos();
    // The button is deleted only after the handler has returned and deferred deletions have run.
    EXPECT_TRUE(boton.isNull());
}

TEST_F(CicloVentana, ManejadorSobreviveALaDescargaDuranteUnaEsperaDentroDelBuclePrincipal) {
    // The same with real event loops: the click arrives from the main loop, the unloading from a timer served by
    // the wait's own loop, where Qt would run a plain deleteLater at once.
    VentanaPrueba juego(QStringLiteral("F_Destructor"));
    VentanaPrueba otra(QStringLiteral("Form1"));
    otra.intervaloDiseño = 5;
    otra.alTick = [&] { juego.descargar(); };
    QPointer<BotonComando> boton = juego.Command1.get();
    bool terminoEntera = true;
    bool botonVivoTrasLaEspera = false;
    juego.alPulsar = [&] {
        // Loading otra here starts its 5 ms timer, so the unload happens while EsperaTicks is
        // running.
        otra.Timer1.get();  // its timer starts ticking now
        terminoEntera = EsperaTicks(5000, &juego);
        QCoreApplication::processEvents();  // would run a deletion posted from inside the wait
        botonVivoTrasLaEspera = !boton.isNull();
    };
    juego.mostrar();
    QEventLoop principal;
    // The click is queued into an explicit QEventLoop so the handler runs from a real event loop
    // rather than straight from test code.
    QTimer::singleShot(0, &principal, [&] {
        QTest::mouseClick(boton, Qt::LeftButton);
        principal.quit();
    });
    principal.exec();
    EXPECT_FALSE(terminoEntera);
    EXPECT_TRUE(botonVivoTrasLaEspera) << "the widget whose handler runs is not deleted under it";
    EXPECT_FALSE(juego.estaCargada());
    // Unloading otra stops its timer before the flush, so it cannot fire again after juego's
    // controls are gone.
    otra.descargar();
    vaciarEventos();
    EXPECT_TRUE(boton.isNull());
}

TEST_F(CicloVentana, UnWidgetSinManejadorPropioTambienSobreviveSiEsperaEnSuEvento) {
    // A widget from elsewhere in the program that calls its handler straight from its Qt event, outside
    // ejecutarManejador: the nested loop of the wait alone keeps its window's discarded tree alive.
    VentanaPrueba juego(QStringLiteral("F_Destructor"));
    VentanaPrueba otra(QStringLiteral("Form1"));
    otra.intervaloDiseño = 5;
    otra.alTick = [&] { juego.descargar(); };
    // Parented to juego's client area, so it belongs to the tree that is discarded on unload and
    // is deleted with it.
    QPointer<QPushButton> crudo = new QPushButton(juego.cliente());
    crudo->setGeometry(200, 8, 50, 20);
    bool vivoTrasLaEspera = false;
    QObject::connect(crudo, &QPushButton::clicked, [&] {
        otra.Timer1.get();
        EsperaTicks(5000, &juego);
        QCoreApplication::processEvents();  // would run a deletion posted from inside the wait
        vivoTrasLaEspera = !crudo.isNull();
    });
    juego.mostrar();
    QEventLoop principal;
    QTimer::singleShot(0, &principal, [&] {
        QTest::mouseClick(crudo, Qt::LeftButton);
        principal.quit();
    });
    principal.exec();
    EXPECT_TRUE(vivoTrasLaEspera);
    otra.descargar();
    vaciarEventos();
    EXPECT_TRUE(crudo.isNull());
}

}  // namespace

namespace {
// A window whose building fails the first time (a missing picture, say).
class VentanaQueFallaAlConstruir : public Ventana {
public:
    VentanaQueFallaAlConstruir() : Ventana(QStringLiteral("F_falla")) {}
    bool fallar = true;
    int cargas = 0;
    Control<CuadroTexto> Text1{this};

protected:
    void construir() override {
        // Text1 is created before the throw, so a failed build leaves a partial tree behind that
        // cargar must discard.
        Text1.crear(cliente(), 0, 0, 50, 20);
        if (fallar) throw ErrorPlataforma(errores::ArchivoNoEncontrado);
    }
    void Form_Load() override { ++cargas; }
};
}  // namespace

TEST(CicloVentanaFallida, UnaCargaQueFallaNoDejaLaVentanaAMedioConstruirYSePuedeReintentar) {
    VentanaQueFallaAlConstruir v;
    // The failed load must leave the window unloaded and clear the handles. Form_Load is not
    // counted for the failed attempt, so cargas is 1 after the retry.
    EXPECT_THROW(v.cargar(), ErrorPlataforma);
    EXPECT_FALSE(v.estaCargada());
    EXPECT_EQ(v.Text1.siCargada(), nullptr);
    v.fallar = false;
    v.cargar();
    EXPECT_TRUE(v.estaCargada());
    EXPECT_EQ(v.cargas, 1);
    EXPECT_NE(v.Text1.siCargada(), nullptr);
}
