// Closing the main window: every loaded window unloaded in its order, the others untouched, the program ended
// with exit code 0, also with the simulator running.
#include "app/f_acerca.h"
#include "collections/f_cromos.h"
#include "games/destructor/f_mision_destruc.h"
#include "shell_fixture.h"
#include "simulator/window/f_k5193.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

using namespace plataforma;

namespace {

// Records the windows in the order they go off the screen.
class RegistroOcultas : public QObject {
public:
    QStringList orden;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Hide) orden << o->objectName();
        return false;
    }
};

const QStringList ordenDeCierre = {"F_puzzle",       "F_muestra",        "F_parejas",    "F_Logica", "F_Detective",
                                   "F_Mision_Detec", "F_Mision_Destruc", "F_Destructor", "F_K5193",  "F_gene_Sellos",
                                   "F_acerca",       "F_Coleccion",      "F_Cromos",     "F_vista_P"};

}  // namespace

TEST_F(Programa, CerrarLaVentanaPrincipalDescargaCadaVentanaEnSuOrdenYAcabaConCodigo0) {
    Form1& f = arrancar();
    RegistroOcultas registro;
    // Every window on screen, so that each unload shows as the window going away.
    for (const QString& nombre : ordenDeCierre) {
        Ventana* v = Ventanas::porNombre(nombre);
        v->mostrar();
        v->ventanaQt()->installEventFilter(&registro);
    }
    f.ventanaQt()->installEventFilter(&registro);
    QCoreApplication::processEvents();

    cerrarConAspa(f);

    QStringList esperado = ordenDeCierre;
    esperado << "Form1";
    EXPECT_EQ(registro.orden, esperado);
    for (Ventana* v : Ventana::todas()) EXPECT_FALSE(v->estaCargada()) << v->nombre();
    EXPECT_EQ(terminaciones, std::vector<int>{0});
    EXPECT_TRUE(Ventanas::cierreEmpezado());
}

TEST_F(Programa, CierreConVentanasVisiblesOcultasYNuncaCargadas) {
    Form1& f = arrancar();
    f.Menu_Foto_Parejas->elegir();           // shown
    Ventanas::F_Mision_Destruc().ocultar();  // used once, hidden, stays loaded
    Module1().Modo_parejas = 2;
    Module1().Modo_puzzle = 3;
    ASSERT_FALSE(Ventanas::creada("F_Cromos"));  // never loaded

    cerrarConAspa(f);

    EXPECT_EQ(terminaciones, std::vector<int>{0});
    EXPECT_FALSE(Ventanas::creada("F_Cromos"));  // not touched, not even created
    for (Ventana* v : Ventana::todas()) EXPECT_FALSE(v->estaCargada()) << v->nombre();
    // The unload handlers that matter ran.
    EXPECT_EQ(Module1().Modo_parejas, 0);
    EXPECT_EQ(Module1().Modo_puzzle, 0);
}

TEST_F(Programa, NingunaVentanaSeVuelveACargarTrasEmpezarElCierre) {
    Form1& f = arrancar();
    cerrarConAspa(f);
    // A late reference (a timer of a closing window, say) creates at most the object; it never loads it.
    F_Cromos& c = Ventanas::F_Cromos();
    c.mostrar();
    EXPECT_FALSE(c.estaCargada());
    EXPECT_FALSE(c.esVisible());
    EXPECT_THROW(c.Marca_elegido->setVisible(true), ErrorPlataforma);
}

// The real event loop: closing the main window makes it return 0, also from inside a nested loop and while the
// simulator runs.
class ProgramaBucle : public Programa {
protected:
    int ejecutar(std::function<void()> alEmpezar) {
        Ventanas::fijarTerminador(nullptr);  // Qt's own exit
        QTimer guardia;
        guardia.setSingleShot(true);
        QObject::connect(&guardia, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guardia.start(10000);
        QTimer::singleShot(0, std::move(alEmpezar));
        const int codigo = QCoreApplication::exec();
        guardia.stop();
        instalarTerminador();
        return codigo;
    }
};

TEST_F(ProgramaBucle, CerrarLaVentanaPrincipalConElSimuladorEnMarchaAcabaElBucleConCodigo0) {
    Form1& f = arrancar();
    F_K5193& k = Ventanas::F_K5193();
    int pasos = 0;
    const int codigo = ejecutar([&] {
        f.Menu_K5193->elegir();
        k.Simulacion->Timer = [&] { ++pasos; };
        // Let it run a little, then close the main window.
        QTimer::singleShot(450, [&] { f.ventanaQt()->close(); });
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_GE(pasos, 1);
    EXPECT_FALSE(k.estaCargada());
    EXPECT_FALSE(f.estaCargada());
    EXPECT_TRUE(Ventanas::programaTerminado());
}

TEST_F(ProgramaBucle, CerrarLaVentanaPrincipalBajoUnaVentanaModalAcabaTodosLosBucles) {
    Form1& f = arrancar();
    bool volvio = false;
    const int codigo = ejecutar([&] {
        QTimer::singleShot(50, [&] { f.ventanaQt()->close(); });
        f.Menu_acerca->elegir();  // modal: a nested loop
        volvio = true;
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_TRUE(volvio);
    EXPECT_FALSE(Ventanas::F_acerca().estaCargada());
}
