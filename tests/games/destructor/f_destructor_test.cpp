// The destroyer window driven as a user would: the main window's menu, the buttons, clicks on the sea view, the
// end of a turn, the message line, the menus of the window and a received mission won onto the postmark.
#include "app/shell_fixture.h"
#include "games/destructor/f_destructor.h"
#include "games/destructor/partida_prueba.h"
#include "games/puzzle/f_puzzle.h"
#include "logic/app/mision/codigo_mision.h"
#include "logic/app/mision/sello_resultado.h"
#include "platform/widgets/dialogo_comun.h"
#include "resources/destructor.h"
#include "support/colecciones_fixtures.h"
#include "support/dialogos_guion.h"
#include "support/ventanas_entorno.h"

#include <QFile>
#include <QTest>

using namespace plataforma;
using namespace prueba_destructor;
using prueba::GuionDialogos;

namespace {

// Drives the destroyer window through the `Programa` fixture: it opens the window from the main
// window's menu, builds boards with the `partida_prueba` helpers, then presses buttons and clicks
// sea cells. Each wait inside the game moves the fixture's clock, and `reloj->alLlegarA` runs a
// callback at a given tick during those waits, which is how a test looks at or acts on the window
// in the middle of an action. Dialogs are scripted in order with `GuionDialogos`. Random draws are
// fixed with `generador().fijarFuentePrueba` and reset with `{}` afterwards. `Juego.Generacion()`
// is compared before and after to tell whether a new game started.
const QString Pregunta = QStringLiteral("INTRODUCE EL CODIGO DE LA MISION");
const QString TituloDatos = QStringLiteral("INTRODUCIR DATOS DE LA MISION");

// The clock is the fixture's own (`reloj`): every turn of a wait moves it on 10 ms.
class VentanaDestructor : public Programa {
protected:
    // The main window's "Yo Almirante".
    F_Destructor& abrirDesdeMenu() {
        // `arrancar` gives the main window. Choosing its destroyer menu opens the game, and the
        // window is then fetched through `Ventanas` rather than from the menu call.
        Form1& f = arrancar();
        f.Menu_destructor->elegir();
        return Ventanas::F_Destructor();
    }

    // The offset of 16 px from the pixel that `Pixel_de_casilla` returns puts clicks and colour
    // probes inside the cell rather than on its border.
    static QPoint centroCasilla(F_Destructor& d, int x, int y) {
        return vistas_destructor::Pixel_de_casilla(d.Juego, x, y) + QPoint(16, 16);
    }
    // The click goes to the `P_mar` widget itself, so `p` is in that widget's coordinates, the
    // same ones `centroCasilla` and `Lienzo_mar().Point` use.
    static void clicMar(F_Destructor& d, QPoint p) { QTest::mouseClick(d.P_mar.get(), Qt::LeftButton, {}, p); }
    // `isVisibleTo` the top-level window looks only at the widget and its parents up to that
    // window, so the answer holds even when the test window is not on screen.
    static bool visible(QWidget* w) { return w->isVisibleTo(w->window()); }
};

}  // namespace

TEST_F(VentanaDestructor, YoAlmiranteEmpiezaElNivelUno) {
    F_Destructor& d = abrirDesdeMenu();
    EXPECT_TRUE(d.esVisible());
    EXPECT_EQ(d.titulo(), QStringLiteral("YO ALMIRANTE"));
    EXPECT_EQ(d.anchoCliente(), 374);
    EXPECT_EQ(d.altoCliente(), 493);
    EXPECT_EQ(Module1().Nivel_destructor, 1);
    EXPECT_EQ(d.L_DIFICULTAD->Caption(), QStringLiteral("FACIL"));
    EXPECT_EQ(d.L_turnos->Caption(), QStringLiteral("1"));
    EXPECT_EQ(d.L_enemigos->Caption(), QStringLiteral("3"));
    EXPECT_EQ(d.L_cargas->Caption(), QStringLiteral("20"));
    EXPECT_EQ(d.L_indice->Caption(), QStringLiteral("1"));
    EXPECT_EQ(d.L_tuyos->Caption(), QStringLiteral("20"));
    EXPECT_EQ(d.L_pasos->Caption(), QStringLiteral("25"));
    // These three labels stay hidden outside mission mode; the mission test below expects `Label3`
    // shown with "SIN PERMISO".
    EXPECT_FALSE(visible(d.L_tuyos));
    EXPECT_FALSE(visible(d.Label3));
    EXPECT_FALSE(visible(d.L_pasos));
    EXPECT_TRUE(visible(d.Frame_mueve));
    EXPECT_TRUE(visible(d.C_Turno));
    // Move mode: the move frame and turn button are shown and the charges frame is hidden.
    // `S_movimiento` appears only after moves are made, as the next test shows.
    EXPECT_FALSE(visible(d.Frame_cargas));
    EXPECT_FALSE(visible(d.S_movimiento));
    // The selected destroyer in the middle of the sea view.
    EXPECT_EQ(d.Lienzo_mar().Point(165, 190), desdeQRgb(recursos::destructor_barco().pixel(5, 30)));
    EXPECT_EQ(d.Image1().size(), QSize(800, 720));
}

TEST_F(VentanaDestructor, MoverLanzarYAcertarComoUnUsuario) {
    F_Destructor& d = abrirDesdeMenu();
    // Two destroyers and two submarines on an emptied board. Destroyer 1 at (12,12) is the
    // selected one, and submarine 1 at (14,13) sits right under the cell two steps to the right.
    vaciarTablero(d.Juego, 2, 2);
    ponerDestructor(d.Juego, 1, 12, 12);
    ponerDestructor(d.Juego, 2, 20, 20);
    ponerSubmarino(d.Juego, 1, 14, 13);
    ponerSubmarino(d.Juego, 2, 25, 25);
    d.C_Dere->click();
    d.C_Dere->click();
    EXPECT_TRUE(visible(d.S_movimiento)) << "two moves made";
    // After the down press the destroyer is still at (14,12), the cell above submarine 1.
    d.C_Abajo->click();
    EXPECT_EQ(QPoint(d.Juego.Elegido().x, d.Juego.Elegido().y), QPoint(14, 12));

    d.C_Disparo->click();
    EXPECT_TRUE(d.Juego.Modo_disparo);
    EXPECT_TRUE(visible(d.Frame_cargas));
    EXPECT_FALSE(visible(d.Frame_mueve));
    EXPECT_FALSE(visible(d.C_Turno));
    // The red target is drawn two cells to the right of the destroyer at (14,12).
    EXPECT_EQ(d.Lienzo_mar().Point(centroCasilla(d, 16, 12).x(), centroCasilla(d, 16, 12).y()), RGB(255, 0, 0));

    // A diagonal click keeps throw mode.
    clicMar(d, centroCasilla(d, 15, 13));
    EXPECT_TRUE(d.Juego.Modo_disparo);

    // The hit submarine jumps two cells up-left: j = 2, dx -2, dy -2 (every draw 0.75).
    generador().fijarFuentePrueba([] { return 0.75f; });
    QString durante_mensaje;
    bool mandos_ocultos = false;
    // Saved so the end of the test can prove that neither the refused menu nor the turn button
    // started a game during the waits.
    uint64_t generacion = d.Juego.Generacion();
    const int64_t t0 = reloj->ticks();
    // Both callbacks run inside the waits started by the click below: 300 ms falls in the splash
    // and 2500 ms in the hit message.
    reloj->alLlegarA(t0 + 300, [&] {
        EXPECT_FALSE(visible(d.C_olvida)) << "hidden during the splash";
        EXPECT_EQ(d.Lienzo_mar().Point(centroCasilla(d, 14, 13).x(), centroCasilla(d, 14, 13).y()), RGB(0, 255, 255));
        d.Menu_iniciar->elegir();  // refused while the game waits
    });
    reloj->alLlegarA(t0 + 2500, [&] {
        durante_mensaje = d.L_informa->Caption();
        mandos_ocultos = !visible(d.C_Turno) && !visible(d.Frame_mueve);
        d.C_Turno->click();  // hidden, and refused anyway
    });
    // (14,13) is straight below the destroyer and holds submarine 1, so this throw hits.
    clicMar(d, centroCasilla(d, 14, 13));
    EXPECT_EQ(durante_mensaje, QStringLiteral("MUY BIEN, ACERTASTE EL TIRO"));
    EXPECT_TRUE(mandos_ocultos);
    EXPECT_EQ(d.Juego.Generacion(), generacion) << "no game was started during the waits";
    EXPECT_EQ(d.Juego.Turno, 1);
    EXPECT_EQ(d.Juego.Submarinos[1].Daño, 1);
    // From (14,13), moving by -2 and -2 gives (12,11).
    EXPECT_EQ(QPoint(d.Juego.Submarinos[1].x, d.Juego.Submarinos[1].y), QPoint(12, 11));
    EXPECT_EQ(d.L_informa->Caption(), QString());
    // One charge spent, 20 down to 19. `S_Disparo` replacing `C_Disparo` marks the turn's throw as
    // used, and the next click is refused.
    EXPECT_EQ(d.L_cargas->Caption(), QStringLiteral("19"));
    EXPECT_TRUE(visible(d.Frame_mueve));
    EXPECT_TRUE(visible(d.C_Turno));
    EXPECT_FALSE(visible(d.Frame_cargas));
    EXPECT_TRUE(visible(d.S_Disparo));
    EXPECT_FALSE(visible(d.C_Disparo));
    d.C_Disparo->click();
    EXPECT_FALSE(d.Juego.Modo_disparo) << "one throw a turn";

    // The end of the turn clears the squares and counts the turn.
    generador().fijarFuentePrueba({});
    // The random source is back to normal and `Prob_torpedo` is zero before the turn ends. Only
    // the turn counter and the throw button are then checked.
    d.Juego.Prob_torpedo = 0;
    d.C_Turno->click();
    EXPECT_EQ(d.L_turnos->Caption(), QStringLiteral("2"));
    EXPECT_FALSE(visible(d.S_Disparo));
    EXPECT_TRUE(visible(d.C_Disparo));
}

TEST_F(VentanaDestructor, PerderElUltimoDestructorEmpiezaOtroJuego) {
    F_Destructor& d = abrirDesdeMenu();
    // One destroyer, placed with an extra argument of 1, and two submarines. Submarine 1 is three
    // cells below it, heading along `Rumbo` 1.
    vaciarTablero(d.Juego, 1, 2);
    ponerDestructor(d.Juego, 1, 15, 12, 1);
    ponerSubmarino(d.Juego, 1, 15, 15);
    ponerSubmarino(d.Juego, 2, 25, 25);
    d.Juego.Submarinos[1].Rumbo = 1;
    d.Juego.Turno = 7;
    // The loss message's callback resets the random source when the box is answered, so the game
    // that follows is not set up from the all-zero draws.
    GuionDialogos guion;
    guion.msgBox(QStringLiteral("LO SIENTO, PERDISTE EL JUEGO"), vbOKOnly, QStringLiteral("PERDISTE"), vbOK,
                 [] { generador().fijarFuentePrueba({}); });
    generador().fijarFuentePrueba([] { return 0.0f; });  // it fires, along line 1 (up)
    QString anuncio;
    reloj->alLlegarA(reloj->ticks() + 1000, [&] { anuncio = d.L_informa->Caption(); });
    d.C_Turno->click();
    EXPECT_EQ(anuncio, QStringLiteral("COMIENZA OTRO JUEGO"));
    EXPECT_EQ(d.L_turnos->Caption(), QStringLiteral("1"));
    // The new game has five destroyers and no losses, and the turn controls are back.
    EXPECT_EQ(d.Juego.Num_destructores, 5);
    EXPECT_EQ(d.Juego.Destructores_perdidos, 0);
    EXPECT_TRUE(visible(d.C_Turno));
}

TEST_F(VentanaDestructor, GanarANivelCuatroTraeElRegalo) {
    F_Destructor& d = abrirDesdeMenu();
    d.Menu_muy_dificil->elegir();
    ASSERT_EQ(d.L_DIFICULTAD->Caption(), QStringLiteral("MUY DIFICIL"));
    vaciarTablero(d.Juego, 1, 1);
    ponerDestructor(d.Juego, 1, 12, 12);
    // The only submarine, placed with two extra arguments, is two cells below the destroyer.
    ponerSubmarino(d.Juego, 1, 12, 14, 1, 1);
    const QString regalo = carpeta.filePath(QStringLiteral("barco.rpw"));
    // A payload beginning "BM" is wrapped as a die-stamp gift in the fixture folder. The script
    // expects the two end-of-game boxes and then answers the open-file dialog with this file.
    const QByteArray bmp = QByteArray("BM", 2) + QByteArray(300, 'm');
    fixtures::escribir(regalo, fixtures::datosRegalo(bmp, colecciones::TipoColeccion::Cuños));
    GuionDialogos guion;
    guion.msgBox(QStringLiteral("ENHORABUENA, GANASTE EL JUEGO"), vbOKOnly, QStringLiteral("GANASTE"));
    guion.msgBox(QStringLiteral("MUY BIEN, ACABASTE EL JUEGO,PREPARATE PARA EL REGALO"), vbInformation,
                 QStringLiteral("ENHORABUENA"));
    guion.abrir(regalo);
    const uint64_t generacion = d.Juego.Generacion();
    d.C_Disparo->click();
    clicMar(d, centroCasilla(d, 12, 14));
    // Fails if any scripted dialog was never shown.
    guion.comprobarTerminado();
    // One gift die-stamp dialog, and the gift opened as a picture beside its file.
    ASSERT_EQ(guion.peticiones().size(), 1u);
    EXPECT_EQ(guion.peticiones().front().filtro, QStringLiteral("CUÑOS DE REGALO rpw|*.rpw"));
    // The gift is written as `barco.bmp` next to the chosen file, byte for byte the wrapped
    // payload, and the `.rpw` file is removed.
    EXPECT_EQ(fixtures::leer(carpeta.filePath(QStringLiteral("barco.bmp"))), bmp);
    EXPECT_FALSE(QFile::exists(regalo));
    EXPECT_NE(d.Juego.Generacion(), generacion) << "a new game";
    EXPECT_EQ(d.L_DIFICULTAD->Caption(), QStringLiteral("MUY DIFICIL"));
    // The new game keeps the "MUY DIFICIL" level chosen from the menu and has 9 enemies.
    EXPECT_EQ(d.L_enemigos->Caption(), QStringLiteral("9"));
    EXPECT_TRUE(d.esVisible());
}

TEST_F(VentanaDestructor, MisionRecibidaGanadaVaAlMatasellos) {
    F_Destructor& d = abrirDesdeMenu();
    Module1().Texto_mision = QStringLiteral("CODIGO QUE SE IMPRIMIA");
    Module1().activarMision(EstadoDiseño::Mision::Destructor);
    // A code for word "ALMIRANTE", numbers 3, 4 and 7, and the destroyer game. Entering it gives
    // level 3, "M.DIFICIL", and 7 destroyers and 7 submarines.
    const QString codigo = mision::Escribe_codigo(QStringLiteral("ALMIRANTE"), 3, 4, 7, mision::Juego::Destructor);
    // The mission's game starts twenty minutes after the window's first one: the time played counts from it.
    reloj->avanzar(20 * 60 * 1000);
    {
        GuionDialogos guion;
        // The code is typed in lower case and still accepted.
        guion.inputBox(Pregunta, TituloDatos, QString(), codigo.toLower());
        d.Menu_mision_D->elegir();
    }
    EXPECT_TRUE(d.Juego.Modo_mision);
    // Accepting the code empties `Texto_mision`, the printed code text set above.
    EXPECT_TRUE(Module1().Texto_mision.isEmpty());
    EXPECT_EQ(Module1().Nivel_destructor, 3);
    EXPECT_EQ(d.L_DIFICULTAD->Caption(), QStringLiteral("M.DIFICIL"));
    EXPECT_EQ(d.Juego.Num_destructores, 7);
    EXPECT_EQ(d.Juego.Num_submarinos, 7);
    EXPECT_EQ(d.Label3->Caption(), QStringLiteral("SIN PERMISO"));
    EXPECT_TRUE(visible(d.Label3));
    EXPECT_FALSE(visible(d.L_tuyos));
    EXPECT_FALSE(visible(d.L_pasos));
    // The secret word is kept padded with trailing spaces; the stamp's "CLAVE" line shows the same
    // padding.
    EXPECT_EQ(d.Juego.Palabra_secreta, QStringLiteral("ALMIRANTE        "));

    vaciarTablero(d.Juego, 1, 1);
    ponerDestructor(d.Juego, 1, 12, 12);
    // The only submarine is next to the destroyer, one cell to the right.
    ponerSubmarino(d.Juego, 1, 13, 12, 0, 1);
    const QDate fecha = d.Juego.Fecha_inicio;
    // Three hours, four minutes and five seconds played, the splash and the last announcement (3.8 s) included,
    // while the clocks went back an hour: the time played is not the difference of the two times of day.
    reloj->avanzar((3 * 3600 + 4 * 60 + 5) * 1000 - 3800);
    // `hora_` is set to only 2:04:05 after `Hora_inicio`, while the ticks add up to 3:04:05 once
    // the action's own 3.8 s have run. The stamp line expects 3:04:05, so the time played comes
    // from the ticks.
    reloj->reloj().hora_ = d.Juego.Hora_inicio.addSecs(2 * 3600 + 4 * 60 + 5);
    GuionDialogos guion;
    guion.msgBox(QStringLiteral("ENHORABUENA, GANASTE EL JUEGO"), vbOKOnly, QStringLiteral("GANASTE"));
    generador().fijarFuentePrueba([] { return (16 + 0.5f) / 30; });  // tile 17
    QString anuncio;
    reloj->alLlegarA(reloj->ticks() + 2500, [&] { anuncio = d.L_informa->Caption(); });
    d.C_Disparo->click();
    clicMar(d, centroCasilla(d, 13, 12));
    generador().fijarFuentePrueba({});
    EXPECT_EQ(anuncio, QStringLiteral("COMIENZA OTRO JUEGO"));
    // After a mission win the window is hidden and `Mision_destructor` is cleared, but
    // `Modo_mision` stays on and the board is not reset.
    EXPECT_FALSE(d.esVisible());
    EXPECT_TRUE(d.Juego.Modo_mision);
    EXPECT_EQ(d.Juego.Submarinos_hundidos, 1) << "the board is kept";
    EXPECT_FALSE(Module1().Mision_destructor);

    // The picture: tile 17 with its four centred lines, now the main window's stamp.
    Lienzo esperado(160, 120);
    esperado.setFontName(QStringLiteral("Small Fonts"));
    esperado.setFontSize(6);
    resultado::Copia_cuadro(esperado, 17);
    esperado.setForeColor(Blanco);
    resultado::Linea_centrada(esperado, QStringLiteral("MODO: M.DIFICIL SIN RD CON RS"), 71);
    resultado::Linea_centrada(esperado, QStringLiteral("EMPEZO A JUGAR ") + resultado::Texto_fecha(fecha), 83);
    resultado::Linea_centrada(esperado, QStringLiteral("HA JUGADO DURANTE3:04:05"), 95);
    resultado::Linea_centrada(esperado, QStringLiteral("CLAVE: ALMIRANTE        "), 107);
    EXPECT_EQ(d.Lienzo_sello().Image(), esperado.Image());
    Form1& f = Ventanas::Form1();
    // The main window shows the same picture at its own size, with no stretching.
    EXPECT_EQ(f.Image_carga->Picture().size(), QSize(160, 120));
    EXPECT_EQ(f.Image_carga->Picture(), esperado.Image());
    EXPECT_FALSE(f.Image_carga->Stretch());

    // The main window's menu plays the same mission again.
    f.Menu_destructor->elegir();
    // Reopening from the main menu brings the window back still at level 3 and "M.DIFICIL".
    EXPECT_TRUE(d.esVisible());
    EXPECT_EQ(d.L_DIFICULTAD->Caption(), QStringLiteral("M.DIFICIL"));
    EXPECT_EQ(Module1().Nivel_destructor, 3);
    // A level chosen from the menu ends the mission mode.
    d.Menu_facil->elegir();
    EXPECT_FALSE(d.Juego.Modo_mision);
    EXPECT_EQ(d.L_DIFICULTAD->Caption(), QStringLiteral("FACIL"));
    EXPECT_FALSE(visible(d.Label3));
}

TEST_F(VentanaDestructor, CodigosRechazados) {
    F_Destructor& d = abrirDesdeMenu();
    // Two well-formed codes that must still be refused: level 6 for the destroyer, and a valid
    // level but for the detective game.
    const QString nivel_malo = mision::Escribe_codigo(QStringLiteral("PALABRA"), 6, 3, 7, mision::Juego::Destructor);
    const QString detective = mision::Escribe_codigo(QStringLiteral("PALABRA"), 3, 3, 7, mision::Juego::Detective);
    struct Caso {
        QString respuesta;
        bool vacia_texto;
    };
    const Caso casos[] = {
        {QString(), false}, {QStringLiteral("ABCDEFGHIJKLMNOPQRST"), false}, {detective, false}, {nivel_malo, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.respuesta.toStdString());
        // Mission mode and the printed text are set again before each case, so every case starts
        // from the same state.
        d.Juego.Modo_mision = true;
        Module1().Texto_mision = QStringLiteral("IMPRESO");
        const uint64_t generacion = d.Juego.Generacion();
        GuionDialogos guion;
        guion.inputBox(Pregunta, TituloDatos, QString(), c.respuesta);
        // The error box's title is matched exactly as the window shows it.
        guion.msgBox(QStringLiteral("EL CODIGO INTRODUCIDO NO ES CORRECTO"), vbCritical + vbOKOnly,
                     QStringLiteral("CODIGO INCORREPTO"));
        d.Menu_mision_D->elegir();
        guion.comprobarTerminado();
        EXPECT_FALSE(d.Juego.Modo_mision);
        EXPECT_EQ(d.Juego.Generacion(), generacion) << "the board goes on";
        EXPECT_EQ(Module1().Texto_mision.isEmpty(), c.vacia_texto);
    }
}

TEST_F(VentanaDestructor, CerrarDuranteUnMensajeDetieneLaAccion) {
    F_Destructor& d = abrirDesdeMenu();
    vaciarTablero(d.Juego, 2, 2);
    ponerDestructor(d.Juego, 1, 12, 12);
    ponerDestructor(d.Juego, 2, 20, 20);
    ponerSubmarino(d.Juego, 1, 13, 12);
    ponerSubmarino(d.Juego, 2, 25, 25);
    // The window is closed 500 ms into the wait that follows a move.
    reloj->alLlegarA(reloj->ticks() + 500, [&] { d.ventanaQt()->close(); });
    const int64_t antes = reloj->ticks();
    d.C_Dere->click();
    EXPECT_LT(reloj->ticks() - antes, 1000) << "the wait ended at the close";
    // The closed window is unloaded, and no board cell holds 254.
    EXPECT_FALSE(d.estaCargada());
    int codigos = 0;
    for (const auto& columna : d.Juego.Mapa_mar)
        for (int v : columna) codigos += v == 254;
    EXPECT_EQ(codigos, 0) << "the rest of the ram did not run";
    // Pending events are processed before the window is opened again from the main menu.
    prueba::vaciarEventos();
    // The game can be opened again.
    Ventanas::Form1().Menu_destructor->elegir();
    EXPECT_TRUE(d.esVisible());
    // The reopened window starts at turn 1.
    EXPECT_EQ(d.L_turnos->Caption(), QStringLiteral("1"));
}

TEST_F(VentanaDestructor, LaLineaDeMensajesRepiteElRegistro) {
    F_Destructor& d = abrirDesdeMenu();
    QTest::mousePress(d.L_informa.get(), Qt::LeftButton);
    // A press before anything was announced shows nothing.
    EXPECT_EQ(d.L_informa->Caption(), QString()) << "nothing announced in this game";
    for (const char* m : {"PRIMERO", "SEGUNDO", "TERCERO"}) {
        d.Juego.Mensaje_actual = QString::fromLatin1(m);
        d.Juego.Imprime_mensaje();
    }
    QString vista;
    bool ocultos = false;
    // Observed 1000 ms into the replay: the left press replays the second of three messages, and
    // the right press below the third. The controls stay hidden while it shows and come back once
    // it ends.
    reloj->alLlegarA(reloj->ticks() + 1000, [&] {
        vista = d.L_informa->Caption();
        ocultos = !visible(d.C_Turno) && !visible(d.Frame_mueve);
    });
    QTest::mousePress(d.L_informa.get(), Qt::LeftButton);
    EXPECT_EQ(vista, QStringLiteral("SEGUNDO"));
    EXPECT_TRUE(ocultos);
    EXPECT_EQ(d.L_informa->Caption(), QString());
    EXPECT_TRUE(visible(d.C_Turno));
    reloj->alLlegarA(reloj->ticks() + 1000, [&] { vista = d.L_informa->Caption(); });
    QTest::mousePress(d.L_informa.get(), Qt::RightButton);
    EXPECT_EQ(vista, QStringLiteral("TERCERO"));
    // In throw mode the controls stay hidden after a replay.
    d.C_Disparo->click();
    QTest::mousePress(d.L_informa.get(), Qt::LeftButton);
    EXPECT_FALSE(visible(d.C_Turno));
    EXPECT_FALSE(visible(d.Frame_mueve));
    EXPECT_TRUE(visible(d.Frame_cargas));
}

TEST_F(VentanaDestructor, UnaRepeticionDentroDeUnMensajeNoMuestraLosMandos) {
    F_Destructor& d = abrirDesdeMenu();
    d.Juego.Mensaje_actual = QStringLiteral("ANTERIOR");
    d.Juego.Imprime_mensaje();
    bool ocultos_tras_repetir = false;
    const int64_t t0 = reloj->ticks();
    // During the next announcement the user clicks the message line; its replay ends inside the announcement.
    reloj->alLlegarA(t0 + 200, [&] {
        QTest::mousePress(d.L_informa.get(), Qt::LeftButton);
        ocultos_tras_repetir = !visible(d.C_Turno) && !visible(d.Frame_mueve);
    });
    d.Juego.Mensaje_actual = QStringLiteral("ULTIMO");
    d.Juego.Imprime_mensaje();
    EXPECT_TRUE(ocultos_tras_repetir);
    EXPECT_TRUE(visible(d.C_Turno)) << "shown again when the announcement ends";
}

TEST_F(VentanaDestructor, EmpezarEnModoDisparoVuelveALosMandosDeMovimiento) {
    F_Destructor& d = abrirDesdeMenu();
    d.C_Disparo->click();
    ASSERT_TRUE(d.Juego.Modo_disparo);
    // Starting a game from the menu while in throw mode leaves throw mode and restores the move
    // controls.
    d.Menu_iniciar->elegir();
    EXPECT_FALSE(d.Juego.Modo_disparo);
    EXPECT_TRUE(visible(d.Frame_mueve));
    EXPECT_TRUE(visible(d.C_Turno));
    EXPECT_FALSE(visible(d.Frame_cargas));
    // A right press on `C_cambia` from index 1 gives 5, and a left press from 5 gives 1.
    d.C_cambia->MouseDown(vbRightButton, 0, 5, 5);
    EXPECT_EQ(d.L_indice->Caption(), QStringLiteral("5"));
    d.C_cambia->MouseDown(vbLeftButton, 0, 5, 5);
    EXPECT_EQ(d.L_indice->Caption(), QStringLiteral("1"));
}

TEST_F(VentanaDestructor, SalirDelProgramaDuranteUnMensajeDetieneLaAccion) {
    F_Destructor& d = abrirDesdeMenu();
    vaciarTablero(d.Juego, 2, 2);
    ponerDestructor(d.Juego, 1, 12, 12);
    ponerDestructor(d.Juego, 2, 20, 20);
    ponerSubmarino(d.Juego, 1, 13, 12);
    ponerSubmarino(d.Juego, 2, 25, 25);
    const int64_t antes = reloj->ticks();
    // The same action as the close test, ended by the program's closing instead of the window's;
    // the wait again returns within 1000 ms.
    reloj->alLlegarA(antes + 500, [] { Ventanas::empezarCierre(); });
    d.C_Dere->click();
    EXPECT_LT(reloj->ticks() - antes, 1000) << "the wait ended when the program began to close";
    int codigos = 0;
    for (const auto& columna : d.Juego.Mapa_mar)
        for (int v : columna) codigos += v == 254;
    EXPECT_EQ(codigos, 0) << "the rest of the ram did not run";
}

TEST_F(VentanaDestructor, LaSalpicaduraEsCianYAzulSeiscientosMilisegundosCadaUno) {
    F_Destructor& d = abrirDesdeMenu();
    vaciarTablero(d.Juego, 1, 1);
    ponerDestructor(d.Juego, 1, 12, 12);
    ponerSubmarino(d.Juego, 1, 25, 25);
    d.C_Disparo->click();
    // One destroyer with no submarine near it, so the throw lands in water.
    const QPoint blanco = centroCasilla(d, 14, 12);  // two cells to the right: water
    // The target cell's colour at every turn of the waits, 10 ms apart.
    std::map<int64_t, Color> colores;
    const int64_t t0 = reloj->ticks();
    for (int64_t t = t0 + 10; t <= t0 + 1800; t += 10)
        reloj->alLlegarA(t, [&, t] { colores[t - t0] = d.Lienzo_mar().Point(blanco.x(), blanco.y()); });
    clicMar(d, blanco);
    // The action runs exactly 1800 ticks and is sampled at every one of those 10 ms turns.
    EXPECT_EQ(reloj->ticks() - t0, 1800) << "three waits of 600 ms";
    ASSERT_EQ(colores.size(), 180u);
    std::map<Color, int> duracion;
    for (const auto& [t, c] : colores) duracion[c] += 10;
    EXPECT_EQ(duracion[RGB(0, 255, 255)], 600) << "cyan";
    EXPECT_EQ(duracion[RGB(0, 0, 255)], 600) << "blue";
    EXPECT_EQ(duracion[RGB(0, 0, 128)], 600) << "navy";
    EXPECT_EQ(colores[600], RGB(0, 255, 255));
    EXPECT_EQ(colores[610], RGB(0, 0, 255));
    EXPECT_EQ(colores[1200], RGB(0, 0, 255));
    EXPECT_EQ(colores[1210], RGB(0, 0, 128));
}

TEST_F(VentanaDestructor, YoAlmiranteSeRechazaMientrasElJuegoEspera) {
    F_Destructor& d = abrirDesdeMenu();
    vaciarTablero(d.Juego, 1, 2);
    ponerDestructor(d.Juego, 1, 12, 12);
    ponerSubmarino(d.Juego, 1, 14, 12);
    ponerSubmarino(d.Juego, 2, 25, 25);
    d.C_Disparo->click();
    generador().fijarFuentePrueba([] { return 0.75f; });  // the hit submarine's escape
    const uint64_t generacion = d.Juego.Generacion();
    const int64_t t0 = reloj->ticks();
    bool espera_splash = false, espera_mensaje = false;
    reloj->alLlegarA(t0 + 300, [&] {
        // `En_espera` is checked both in the splash and in the hit message, and the main window's
        // destroyer menu is chosen in each wait.
        espera_splash = d.En_espera();
        Ventanas::Form1().Menu_destructor->elegir();  // during the splash
    });
    reloj->alLlegarA(t0 + 2500, [&] {
        espera_mensaje = d.En_espera();
        Ventanas::Form1().Menu_destructor->elegir();  // during "MUY BIEN, ACERTASTE EL TIRO"
    });
    clicMar(d, centroCasilla(d, 14, 12));
    generador().fijarFuentePrueba({});
    EXPECT_TRUE(espera_splash);
    EXPECT_TRUE(espera_mensaje);
    EXPECT_EQ(d.Juego.Generacion(), generacion) << "no new game under the action";
    EXPECT_EQ(d.Juego.Submarinos[1].Daño, 1);
    // The refused menu choices left the hit in place: one damage on the submarine and 19 charges
    // on the destroyer.
    EXPECT_EQ(d.Juego.Elegido().Cargas, 19);
    // Once the action is over the menu starts a new game again.
    Ventanas::Form1().Menu_destructor->elegir();
    // Once the action is over the same menu starts a new game, with charges back at 20.
    EXPECT_NE(d.Juego.Generacion(), generacion);
    EXPECT_EQ(d.L_cargas->Caption(), QStringLiteral("20"));
}

TEST_F(VentanaDestructor, RegresarFuncionaDuranteLaRepeticionDeUnMensaje) {
    F_Destructor& d = abrirDesdeMenu();
    d.Juego.Mensaje_actual = QStringLiteral("ANTERIOR");
    // Printing a message first gives the right-button press below something to replay.
    d.Juego.Imprime_mensaje();
    d.C_Disparo->click();
    ASSERT_TRUE(d.Juego.Modo_disparo);
    bool fuera = false, mandos_ocultos = false;
    reloj->alLlegarA(reloj->ticks() + 500, [&] {
        // `C_olvida` pressed 500 ms into the replay leaves throw mode at once. The turn and move
        // controls stay hidden until the replay ends.
        d.C_olvida->click();
        fuera = !d.Juego.Modo_disparo && !visible(d.Frame_cargas);
        mandos_ocultos = !visible(d.C_Turno) && !visible(d.Frame_mueve);
    });
    QTest::mousePress(d.L_informa.get(), Qt::RightButton);
    EXPECT_TRUE(fuera) << "throw mode left during the replay";
    EXPECT_TRUE(mandos_ocultos) << "the turn and move controls wait for the replay's end";
    EXPECT_FALSE(d.Juego.Modo_disparo);
    EXPECT_TRUE(visible(d.C_Turno));
    EXPECT_TRUE(visible(d.Frame_mueve));
    EXPECT_FALSE(visible(d.Frame_cargas));
    // No target is drawn any more: the cell to the right is sea again.
    const QPoint derecha = centroCasilla(d, d.Juego.Elegido().x + 1, d.Juego.Elegido().y);
    // The cell to the right of the selected destroyer no longer shows the red target.
    EXPECT_NE(d.Lienzo_mar().Point(derecha.x(), derecha.y()), RGB(255, 0, 0));
}
