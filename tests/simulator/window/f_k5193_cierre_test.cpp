// Closing the simulator window in the middle of an attack on the boat, reopening it from the games menu while a step
// still waits, and closing and reopening it many times: nothing of an old window stays behind.
#define Q_TEST_QPIXMAPCACHE  // QPixmapCache::totalUsed, how much the program-wide pixmap cache holds
#include <QPixmapCache>

#include "platform/widgets/dialogos.h"
#include "simulator/window/simulador_fixture.h"
#include "support/guion_sorteos.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

using plataforma::Color;
using plataforma::RGB;
using prueba::GuionDialogos;

namespace {

const Color Cielo = RGB(0, 247, 250);
const Color Mar = RGB(0, 0, 238);

// What the program holds: its widgets, its other objects (timers, menus, canvases' keepers) and its style's pictures.
struct Cuenta {
    qsizetype widgets = 0;
    qsizetype objetos = 0;
    qsizetype temporizadores = 0;
    int cacheKb = 0;
    bool operator==(const Cuenta&) const = default;
};

void contar(QObject* o, Cuenta& c) {
    ++c.objetos;
    if (qobject_cast<QTimer*>(o) || dynamic_cast<plataforma::Temporizador*>(o)) ++c.temporizadores;
    for (QObject* h : o->children()) contar(h, c);
}

Cuenta cuenta() {
    Cuenta c;
    c.widgets = QApplication::allWidgets().size();
    for (QWidget* w : QApplication::topLevelWidgets()) contar(w, c);
    contar(qApp, c);
    c.cacheKb = QPixmapCache::totalUsed();
    return c;
}

std::ostream& operator<<(std::ostream& os, const Cuenta& c) {
    return os << c.widgets << " widgets, " << c.objetos << " objects, " << c.temporizadores << " timers, " << c.cacheKb
              << " kB of style pictures";
}

}  // namespace

class SimuladorCierre : public PantallasSimulador {
protected:
    void TearDown() override {
        plataforma::generador().fijarFuentePrueba({});
        PantallasSimulador::TearDown();
    }
};

// ---- Closing and reopening -----------------------------------------------------------------------------------------

TEST_F(SimuladorCierre, VeinteCierresYAperturasDejanLasMismasCosas) {
    Form1& f = Ventanas::Form1();
    f.mostrar();
    // One opening from the games menu: a game of 3 enemies set up and played a few ticks on screen, then the
    // close box.
    auto unaVez = [&] {
        f.Menu_K5193->elegir();
        F_K5193& k = Ventanas::F_K5193();
        k.Simulacion->fijarEnabled(false);
        k.Intermitencia->fijarEnabled(false);
        GuionDialogos g;
        g.msgBox(QStringLiteral("PREPARATE QUE COMIENZA EL JUEGO"), plataforma::vbQuestion,
                 QStringLiteral("COMENZANDO A JUGAR"));
        g.inputBox(QStringLiteral("INTRODUCE EL NUMERO DE ENEMIGOS (3-8)\r\n        MAYOR DE 8 ... ALEATORIO"),
                   QStringLiteral("INTRODUCCION DEL NUMERO DE BUQUES ENEMIGOS"), QStringLiteral("5"),
                   QStringLiteral("3"));
        for (int t = 0; t < 5; ++t) tick(k);
        g.comprobarTerminado();
        k.C_botones[3]->click();  // the batteries, with their coloured buttons
        tick(k);
        QCoreApplication::processEvents();
        cerrarConAspa(k);
        prueba::vaciarEventos();
    };
    // What is drawn once and shared stays from the first openings on, and what earlier tests left to delete goes.
    unaVez();
    unaVez();
    const Cuenta antes = cuenta();
    for (int i = 0; i < 20; ++i) unaVez();
    EXPECT_EQ(cuenta(), antes);
}

// ---- Closing during an attack on the boat ---------------------------------------------------------------------------

TEST_F(SimuladorCierre, CerrarDuranteCadaParteDeUnAtaqueLoAcabaSinMasYReabreLimpio) {
    // Where the attack is, told from what the player sees at a moment of its waits.
    enum Parte { Lanzador, Carga_hundiendose, Carga_cayendo, Sacudida, Imagen };
    auto parte = [](F_K5193& k) -> int {
        const simulador::Modulo_K5193& m = k.Modulo();
        const plataforma::Lienzo& l = k.Lienzo_pantallas();
        const Color fondo = k.Color_ventana();
        if (fondo == RGB(255, 255, 0) || fondo == RGB(255, 0, 0)) return Sacudida;
        if (m.Pantalla_actual == 0 && !k.I_carga->isHidden()) return Carga_cayendo;
        if (m.Pantalla_actual != 50) return -1;
        if (l.Point(5, 100) == Cielo) return Lanzador;  // the sky reaches row 200 while the attacker passes
        if (l.Point(5, 10) == Cielo && l.Point(5, 100) != Cielo) return Carga_hundiendose;  // sky down to row 24
        return Imagen;
    };
    for (int objetivo : {Lanzador, Carga_hundiendose, Carga_cayendo, Sacudida, Imagen}) {
        SCOPED_TRACE(objetivo);
        F_K5193& k = enJuego(0, Cielo, Mar);
        Interno(k).v.Paso_tiempo = 0.08f;
        k.mostrar();
        QCoreApplication::processEvents();
        QPointer<plataforma::Temporizador> simulacion = k.Simulacion.get();
        bool cerrada = false;
        const int64_t inicio = reloj->ticks();
        for (int64_t t = inicio + 10; t < inicio + 30000; t += 10)
            reloj->alLlegarA(t, [&] {
                if (!cerrada && k.estaCargada() && parte(k) == objetivo) {
                    cerrada = true;
                    cerrarConAspa(k);
                }
            });
        // A destroyer's hit on the radar, with the attack picture afterwards.
        prueba::GuionSorteos sorteos{0.5f / 6, 7.5f / 8, 2.5f / 12, 0, 0, 0, 1.5f / 5, 0};
        GuionDialogos g;  // no box comes
        const bool acabado = Interno(k).Ejecuta_con_guardia([&] { Interno(k).Atacar_al_submarino(1, 1); });
        sorteos.Sin_guion();
        EXPECT_TRUE(cerrada) << "the attack went through that part";
        EXPECT_FALSE(acabado) << "the rest of the attack is given up";
        EXPECT_FALSE(k.estaCargada());
        EXPECT_FALSE(simulacion && simulacion->Enabled());
        EXPECT_FALSE(k.Modulo().Mandos_bloqueados);
        // The reports of the hit come after the shaking: given up with it, made before the picture.
        EXPECT_EQ(k.Modulo().Num_averias, objetivo == Imagen ? 1 : 0);
        prueba::vaciarEventos();

        // Opened again from the games menu, it prepares a new game.
        Ventanas::Form1().Menu_K5193->elegir();
        EXPECT_TRUE(k.esVisible());
        EXPECT_TRUE(k.Modulo().Inicio_pendiente);
        EXPECT_EQ(k.Estado().Num_enemigos, 5);
        EXPECT_TRUE(k.Intermitencia->Enabled());
        EXPECT_TRUE(k.Simulacion->Enabled());
        cerrarConAspa(k);
        prueba::vaciarEventos();
    }
}

// ---- Reopening while a step waits -----------------------------------------------------------------------------------

TEST_F(SimuladorCierre, ReabrirDesdeElMenuMientrasUnPasoEsperaEmpiezaUnJuegoNuevo) {
    Form1& f = Ventanas::Form1();
    f.mostrar();
    F_K5193& k = enJuego(0, Cielo, Mar);
    k.mostrar();
    // The boat is lost this tick: the survivor's picture is up for a second when the player closes the window
    // and at once opens it again from the games menu.
    Interno(k).m.Agua_a_bordo = 95;
    bool reabierta = false;
    reloj->alLlegarA(reloj->ticks() + 300, [&] {
        if (k.Modulo().Pantalla_actual != 50) return;
        cerrarConAspa(k);
        f.Menu_K5193->elegir();
        reabierta = k.esVisible();
    });
    {
        GuionDialogos g;  // the old game's loss box never comes
        tick(k);
        g.comprobarTerminado();
    }
    ASSERT_TRUE(reabierta);
    prueba::vaciarEventos();
    EXPECT_TRUE(k.estaCargada());
    EXPECT_TRUE(k.esVisible());
    EXPECT_TRUE(k.Simulacion->Enabled());
    EXPECT_TRUE(k.Intermitencia->Enabled());
    EXPECT_FALSE(k.Modulo().Mandos_bloqueados);
    EXPECT_TRUE(k.Modulo().Inicio_pendiente);
    EXPECT_EQ(k.Estado().Num_enemigos, 5) << "the reopened window is prepared, not wiped by the old step";

    // Its first tick sets up a new game, proposing 5 enemies.
    k.Simulacion->fijarEnabled(false);
    k.Intermitencia->fijarEnabled(false);
    GuionDialogos g;
    g.msgBox(QStringLiteral("PREPARATE QUE COMIENZA EL JUEGO"), plataforma::vbQuestion,
             QStringLiteral("COMENZANDO A JUGAR"));
    g.inputBox(QStringLiteral("INTRODUCE EL NUMERO DE ENEMIGOS (3-8)\r\n        MAYOR DE 8 ... ALEATORIO"),
               QStringLiteral("INTRODUCCION DEL NUMERO DE BUQUES ENEMIGOS"), QStringLiteral("5"), QStringLiteral("4"));
    tick(k);
    g.comprobarTerminado();
    EXPECT_EQ(k.Estado().Num_enemigos, 4);
    EXPECT_EQ(k.Modulo().Pantalla_actual, 1);
    EXPECT_FALSE(k.Modulo().Submarino_perdido);
}
