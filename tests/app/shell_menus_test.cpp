// The main window's menus and the life cycle of the windows they open.
#include "app/f_acerca.h"
#include "collections/f_coleccion.h"
#include "collections/f_cromos.h"
#include "collections/f_gene_sellos.h"
#include "games/destructor/f_destructor.h"
#include "games/detective/f_detective.h"
#include "games/logica/f_logica.h"
#include "games/parejas/f_parejas.h"
#include "games/puzzle/f_puzzle.h"
#include "shell_fixture.h"
#include "simulator/engine/motor.h"
#include "simulator/window/f_k5193.h"
#include "support/dialogos_guion.h"

#include <QPointer>
#include <QTimer>

using namespace plataforma;

namespace {

// The menu items of the games and the generator, with the window each shows (state set to normal first).
struct ItemJuego {
    // Label passed to SCOPED_TRACE, so a failure names the menu item being checked.
    const char* nombre;
    // Pointer to a Form1 member, applied to the started window as f.*(i.item) to reach that item's
    // control.
    Control<ElementoMenu> Form1::*item;
    // Registry name handed to Ventanas::porNombre to find the window the item shows.
    const char* ventana;
};

const ItemJuego itemsJuego[] = {
    {"Foto Puzzle", &Form1::Menu_Foto_Puzzle, "F_puzzle"},     {"Foto Parejas", &Form1::Menu_Foto_Parejas, "F_parejas"},
    {"Foto Lógica", &Form1::Menu_Foto_Logica, "F_Logica"},     {"Yo Detective", &Form1::Menu_detective, "F_Detective"},
    {"Yo Almirante", &Form1::Menu_destructor, "F_Destructor"}, {"K5193", &Form1::Menu_K5193, "F_K5193"},
    {"GENERADORA", &Form1::Menu_Generadora, "F_gene_Sellos"},
};

}  // namespace

// The action is triggered directly, as a user's choice arrives, so the item's own handler does the
// restoring and showing.
TEST_F(Programa, CadaItemDeJuegoRestauraLaVentanaYLaMuestraNoModal) {
    Form1& f = arrancar();
    for (const ItemJuego& i : itemsJuego) {
        SCOPED_TRACE(i.nombre);
        Ventana* v = Ventanas::porNombre(i.ventana);
        // Minimized first, so finding it Normal afterwards proves the item restored the state
        // rather than leaving it as it was.
        v->fijarEstado(EstadoVentana::Minimizada);
        (f.*(i.item))->accion()->trigger();  // as the user's choice arrives
        EXPECT_TRUE(v->esVisible());
        EXPECT_FALSE(v->esModal());
        EXPECT_EQ(v->estado(), EstadoVentana::Normal);
        // The game window comes up non-modal beside the main window, which must stay visible.
        EXPECT_TRUE(f.esVisible());
    }
}

TEST_F(Programa, FotoPuzzlePoneElModoFotoPropiaSoloSiNoHayModo) {
    Form1& f = arrancar();
    // Pairs of mode before and mode after choosing the item: only 0 changes, to 1; 1 to 4 come out
    // unchanged.
    const std::pair<int16_t, int16_t> casos[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
    for (auto [antes, despues] : casos) {
        Module1().Modo_puzzle = antes;
        // An own picture's mode follows its orientation: a portrait keeps mode 2.
        if (antes == 2) {
            // 300 wide by 400 high is a portrait picture, put into the puzzle's input surface
            // before the item is chosen with mode 2.
            QImage retrato(300, 400, QImage::Format_RGB32);
            retrato.fill(Qt::gray);
            Ventanas::F_puzzle().P_entrada->lienzo().setPicture(retrato);
        }
        f.Menu_Foto_Puzzle->elegir();
        EXPECT_EQ(Module1().Modo_puzzle, despues) << "mode before: " << antes;
    }
}

// Each item resets its own value to 1 whatever it held, here 3 for the pairs game and 4 for the
// destroyer level.
TEST_F(Programa, LosItemsDeJuegoFijanSusValoresGlobales) {
    Form1& f = arrancar();
    Module1().Modo_parejas = 3;
    f.Menu_Foto_Parejas->elegir();
    EXPECT_EQ(Module1().Modo_parejas, 1);

    Module1().Nivel_destructor = 4;
    f.Menu_destructor->elegir();
    EXPECT_EQ(Module1().Nivel_destructor, 1);
}

TEST_F(Programa, LosItemsDeJuegoTomanSemillaDelRelojDondeDeben) {
    Form1& f = arrancar();
    struct Caso {
        const char* nombre;
        Control<ElementoMenu> Form1::*item;
        bool resiembra;
    };
    const Caso casos[] = {{"Foto Parejas", &Form1::Menu_Foto_Parejas, true},
                          {"Foto Lógica", &Form1::Menu_Foto_Logica, true},
                          {"Yo Detective", &Form1::Menu_detective, true},
                          {"GENERADORA", &Form1::Menu_Generadora, false}};
    for (const Caso& c : casos) {
        // Two different clocks give two different states only when the item reseeds from the clock.
        auto estado = [&](double segundos) {
            // The same generator state before each choice, so the clock value is the only
            // difference between the two runs.
            generador().fijarEstado(0x123456);
            reloj->reloj().segundos_ = segundos;
            (f.*(c.item))->elegir();
            return generador().estado();
        };
        // With reseeding, clocks of 100.5 s and 70000.25 s leave different states; GENERADORA
        // leaves both equal, which matches its false.
        EXPECT_EQ(estado(100.5) != estado(70000.25), c.resiembra) << c.nombre;
    }
}

TEST_F(Programa, ElItemK5193PreparaElSimuladorEnciendeSusTemporizadoresYEmpiezaUnJuegoLibre) {
    Form1& f = arrancar();
    F_K5193& k = Ventanas::F_K5193();
    // A flag left over from a collection window does not make the free game an earn-codes one.
    Module1().Modo_codigos = true;
    Module1().Tipo_codigos = 2;
    f.Menu_K5193->elegir();
    EXPECT_TRUE(k.esVisible());
    EXPECT_TRUE(k.Intermitencia->Enabled());
    EXPECT_TRUE(k.Simulacion->Enabled());
    EXPECT_TRUE(k.Modulo().Inicio_pendiente);
    EXPECT_FALSE(Module1().Modo_codigos);
    // Only the mode flag is cleared; the code type keeps its value.
    EXPECT_EQ(Module1().Tipo_codigos, 2);
    // The new game begins at the next step, asking for the enemies.
    k.Simulacion->fijarEnabled(false);
    k.Intermitencia->fijarEnabled(false);
    // The scripted dialogs are expected in this order: the start message, then the enemies box,
    // answered with 5.
    prueba::GuionDialogos guion;
    guion.msgBox(QStringLiteral("PREPARATE QUE COMIENZA EL JUEGO"), vbQuestion, QStringLiteral("COMENZANDO A JUGAR"));
    guion.inputBox(prueba::cualquiera, prueba::cualquiera, QStringLiteral("5"), QStringLiteral("5"));
    // One step of the simulation starts the pending game and clears Inicio_pendiente.
    k.Simulacion->disparar();
    EXPECT_FALSE(k.Modulo().Inicio_pendiente);
}

TEST_F(Programa, ElMenuDeMisionesDelSimuladorAbandonaUnJuegoDeGanarCodigos) {
    arrancar();
    Module1().Modo_codigos = true;
    prueba::GuionDialogos guion;  // the code box, cancelled, and the bad-code message
    guion.inputBox(QStringLiteral("INTRODUCE EL CODIGO DE LA MISION"), QStringLiteral("INTRODUCIR DATOS DE LA MISION"),
                   QString(), QString());
    guion.msgBox(QStringLiteral("EL CODIGO INTRODUCIDO NO ES CORRECTO"), vbCritical,
                 QStringLiteral("CODIGO INCORREPTO"));
    // The simulator's missions item is chosen without the window being shown by the test.
    Ventanas::F_K5193().Menu_crear->elegir();
    EXPECT_FALSE(Module1().Modo_codigos);
}

TEST_F(Programa, ElItemColeccionDeCuñosApagaLaPersonalizacionDelArcoSeaCualSeaAntes) {
    Form1& f = arrancar();
    F_Coleccion& c = Ventanas::F_Coleccion();
    for (bool antes : {false, true}) {
        Module1().Arco_personalizado = antes;
        // The prize mark is shown before each choice, so each round proves the item hides it
        // again.
        c.Marca_elegido->setVisible(true);
        f.Menu_coleccion->elegir();
        EXPECT_FALSE(Module1().Arco_personalizado) << "before: " << antes;
        EXPECT_FALSE(c.Marca_elegido->isVisible());
        EXPECT_TRUE(c.esVisible());
        EXPECT_FALSE(c.esModal());
    }
}

TEST_F(Programa, ElItemDeCromosCargaSuVentanaAlPrimerUso) {
    Form1& f = arrancar();
    // creada is checked first, and the && stops there when it is false, so this check does not
    // itself create the window.
    const bool cargadaAntes = Ventanas::creada("F_Cromos") && Ventanas::F_Cromos().estaCargada();
    EXPECT_FALSE(cargadaAntes);
    f.Menu_cromos->elegir();
    F_Cromos& c = Ventanas::F_Cromos();
    EXPECT_TRUE(c.estaCargada());
    EXPECT_TRUE(c.esVisible());
    EXPECT_FALSE(c.Marca_elegido->isVisible());

    // Later uses show the same load; the prize mark is hidden again.
    const uint64_t carga = c.cargaActual();
    c.ocultar();
    c.Marca_elegido->setVisible(true);
    f.Menu_cromos->elegir();
    EXPECT_EQ(c.cargaActual(), carga);
    EXPECT_FALSE(c.Marca_elegido->isVisible());
}

TEST_F(Programa, ElItemAcercaDeMuestraSuCajaModalHastaSuCasillaDeCierre) {
    Form1& f = arrancar();
    F_acerca& a = Ventanas::F_acerca();
    bool modalMientras = false, visibleMientras = false;
    // A zero timer fires inside the nested loop the modal box runs, so it sees the box while shown
    // and closes it to let elegir return.
    QTimer::singleShot(0, [&] {
        modalMientras = a.esModal();
        visibleMientras = a.esVisible();
        a.ventanaQt()->close();
    });
    f.Menu_acerca->elegir();
    EXPECT_TRUE(modalMientras);
    EXPECT_TRUE(visibleMientras);
    EXPECT_FALSE(a.estaCargada());  // the close box unloads it
    EXPECT_TRUE(f.esVisible());

    // The next use loads it again.
    QTimer::singleShot(0, [&] { a.ventanaQt()->close(); });
    f.Menu_acerca->elegir();
    EXPECT_FALSE(a.estaCargada());
}

TEST_F(Programa, UnJuegoCerradoConSuCasillaSeRecargaDesdeElMenuPeroUnoOcultoNo) {
    Form1& f = arrancar();
    F_Logica& l = Ventanas::F_Logica();
    f.Menu_Foto_Logica->elegir();
    // Load count of the first use, compared after hiding and after closing.
    const uint64_t primera = l.cargaActual();

    // Hidden (a win or a time-out): shown again without a new load.
    l.ocultar();
    f.Menu_Foto_Logica->elegir();
    EXPECT_EQ(l.cargaActual(), primera);
    EXPECT_TRUE(l.esVisible());

    // Closed with the close box: the next use loads it afresh, the same object.
    cerrarConAspa(l);
    EXPECT_FALSE(l.estaCargada());
    f.Menu_Foto_Logica->elegir();
    EXPECT_TRUE(l.estaCargada());
    // A new load raises the load count above the first one.
    EXPECT_GT(l.cargaActual(), primera);
    EXPECT_TRUE(l.esVisible());
    // The registry keeps the same object across the unload and the reload.
    EXPECT_EQ(&Ventanas::F_Logica(), &l);
}

TEST_F(Programa, LosValoresDeModuloSobrevivenALaVentanaQueLosEscribio) {
    arrancar();
    F_Coleccion& c = Ventanas::F_Coleccion();
    c.mostrar();
    Module1().Cuños_poseidos[3] = true;
    Module1().Codigos_cuños[3] = "ABCDEFG";
    Module1().Cuños_cargados = true;
    Module1().Nombre_coleccion_cuños = "mis cuños";
    cerrarConAspa(c);
    EXPECT_FALSE(c.estaCargada());
    EXPECT_TRUE(Module1().Cuños_poseidos[3]);
    EXPECT_EQ(Module1().Codigos_cuños[3], "ABCDEFG");
    EXPECT_TRUE(Module1().Cuños_cargados);
    EXPECT_EQ(Module1().Nombre_coleccion_cuños, "mis cuños");
}

TEST_F(Programa, LosCamposDeLaVentanaSobrevivenAUnaDescarga) {
    arrancar();
    F_K5193& k = Ventanas::F_K5193();
    k.Inicializa_programa();
    ASSERT_TRUE(k.Modulo().Inicio_pendiente);
    // Unloading keeps the window's module fields, as the pending-start flag set by
    // Inicializa_programa shows.
    k.descargar();
    EXPECT_TRUE(k.Modulo().Inicio_pendiente);
}

TEST_F(Programa, EncenderUnIndicadorDeMisionDejaLosOtrosDosApagados) {
    using M = Module1_t::Mision;
    struct Caso {
        M mision;
        bool detective, destructor, submarino;
    };
    const Caso casos[] = {{M::Detective, true, false, false},
                          {M::Destructor, false, true, false},
                          {M::Submarino, false, false, true},
                          {M::Ninguna, false, false, false}};
    for (const Caso& c : casos) {
        Module1_t& m = Module1();
        // All three flags are set first, so each case proves activarMision turns off the other
        // two; Ninguna turns off all three.
        m.Mision_detective = m.Mision_destructor = m.Mision_submarino = true;
        m.activarMision(c.mision);
        EXPECT_EQ(m.Mision_detective, c.detective);
        EXPECT_EQ(m.Mision_destructor, c.destructor);
        EXPECT_EQ(m.Mision_submarino, c.submarino);
    }
}

TEST_F(Programa, DescargarElPuzzleOElJuegoDeParejasReiniciaSusModos) {
    Form1& f = arrancar();
    Module1().Modo_puzzle = 3;
    f.Menu_Foto_Puzzle->elegir();
    // The close box unloads the puzzle, and its unload handler resets the mode from 3 to 0.
    cerrarConAspa(Ventanas::F_puzzle());
    EXPECT_EQ(Module1().Modo_puzzle, 0);

    Module1().Modo_parejas = 2;
    // descargar runs the same unload path directly, without going through the close box.
    Ventanas::F_parejas().descargar();
    EXPECT_EQ(Module1().Modo_parejas, 0);

    // Hiding keeps them.
    Module1().Modo_puzzle = 4;
    Module1().Modo_parejas = 3;
    Ventanas::F_puzzle().ocultar();
    Ventanas::F_parejas().ocultar();
    EXPECT_EQ(Module1().Modo_puzzle, 4);
    EXPECT_EQ(Module1().Modo_parejas, 3);
}

TEST_F(Programa, CerrarElSimuladorParaSusTemporizadoresYAlRecargarEstanComoEnElDiseño) {
    Form1& f = arrancar();
    f.Menu_K5193->elegir();
    F_K5193& k = Ventanas::F_K5193();
    // QPointer becomes null if the timer object is destroyed by the unload; a null pointer then
    // counts as a stopped timer.
    QPointer<Temporizador> simulacion = k.Simulacion.get();
    QPointer<Temporizador> intermitencia = k.Intermitencia.get();
    k.ventanaQt()->close();
    EXPECT_FALSE(k.estaCargada());
    EXPECT_FALSE(simulacion && simulacion->Enabled());
    EXPECT_FALSE(intermitencia && intermitencia->Enabled());
    // Pending events are processed before the reload, so whatever the close left queued has run
    // first.
    QCoreApplication::processEvents();
    // Loading again makes the timers enabled, as they were first loaded, even though the close
    // stopped them.
    k.cargar();
    EXPECT_TRUE(k.Simulacion->Enabled());
    EXPECT_TRUE(k.Intermitencia->Enabled());
}
