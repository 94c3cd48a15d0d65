/*
 * Exercises the pairs-game window through its handlers and canvases. The fixture starts a game the
 * way an opener does: it sets the mode in Module1, puts the fixture sheets in place, initialises
 * and shows the window. Presses go to the board handler at cell centres. Results are read back as
 * board-canvas pixels, timer states and counters. Timers never run by themselves: each test fires
 * them by hand, so it controls exactly which ticks happen and in what order. Dialog boxes that a
 * test expects are scripted with prueba::GuionDialogos.
 */
#include "games/juegos_fixture.h"

#include "logic/games/premios/cuenta_atras.h"
#include "resources/fichas_parejas.h"

#include <QTest>
#include <set>

using namespace plataforma;
using juegos::celdasDe;
using juegos::centro;
using juegos::colorFicha;

class VentanaParejas : public VentanaDeColeccion {
protected:
    // A game of mode `modo` started as an opener starts it, with the fixture sheets in place.
    F_parejas& empezar(int16_t modo) {
        // The fixture sheets and the mode are set before Inicializa_juego. The first lets
        // colorFicha predict the dealt tile colours. The second matters because a later
        // Inicializa_juego with a new mode yields that mode's clock (see the countdown test).
        F_parejas& p = Ventanas::F_parejas();
        juegos::ponerHojasFixture(p);
        Module1().Modo_parejas = modo;
        p.estadoNormal();
        p.Inicializa_juego();
        p.mostrar();
        return p;
    }
    // Calls the mouse-down handler directly with shift 0, so the press is not sent through Qt
    // events; the last test covers the real event path.
    static void pulsar(F_parejas& p, const QPoint& celda, int boton = vbLeftButton) {
        const QPoint c = centro(celda);
        p.P_Casillero_MouseDown(boton, 0, c.x(), c.y());
    }
    // Reads the board's canvas, not the widget, so coordinates are canvas pixels: cell (x, y)
    // spans 32x..32x + 31 on each axis.
    static Color pixel(F_parejas& p, const QPoint& pt) { return p.P_Casillero->lienzo().Point(pt.x(), pt.y()); }
};

// Only loads the window without starting a game, so both timers are still disabled here.
TEST_F(VentanaParejas, DiseñoDeLaVentana) {
    F_parejas& p = Ventanas::F_parejas();
    p.cargar();
    EXPECT_EQ(p.anchoCliente(), 345);
    EXPECT_EQ(p.altoCliente(), 374);
    EXPECT_EQ(p.P_Casillero->lienzo().ancho(), 320);
    EXPECT_EQ(p.P_Casillero->lienzo().alto(), 320);
    // The 324-pixel widget around the 320-pixel canvas leaves a 2-pixel border on each side.
    EXPECT_EQ(p.P_Casillero->geometry(), QRect(8, 16, 324, 324));
    EXPECT_EQ(p.P_barra.widget()->geometry(), QRect(30, 355, 286, 9));
    EXPECT_FALSE(p.Temporizador->Enabled());
    EXPECT_FALSE(p.Temporizador_espera->Enabled());
    EXPECT_EQ(p.Temporizador->Interval(), 1000);
    for (int s = 0; s < 4; ++s) {
        // A 224-pixel sheet is 7 tiles of 32 pixels per side, enough for tiles 0..48; tile 49
        // lives in its own 32 x 32 box.
        EXPECT_EQ(p.I_patron[s]->Picture().size(), QSize(224, 224));
        EXPECT_EQ(p.Suelto[s]->Picture().size(), QSize(32, 32));
        EXPECT_FALSE(p.I_patron[s]->isVisible());
        // Box s holds stored sheet s and its tile 49: the game of sheet s draws from it, and the logic game
        // dealt on sheet s shows the same tiles. Two boxes swapped would keep every size.
        EXPECT_TRUE(juegos::mismosPixeles(p.I_patron[s]->Picture(), recursos::hoja_parejas(s))) << "sheet box " << s;
        EXPECT_TRUE(juegos::mismosPixeles(p.Suelto[s]->Picture(), recursos::suelto_parejas(s))) << "tile 49 box " << s;
    }
}

TEST_F(VentanaParejas, LasHojasPropiasTienen50FichasDistintasCadaUna) {
    for (int s = 0; s < recursos::HojasParejas; ++s) {
        std::set<QByteArray> vistas;
        for (int t = 0; t < 50; ++t) {
            // Tile t is cut from column t % 7 and row t / 7 of the sheet. For example, t = 8 is
            // the square at (32, 32).
            const QImage f = t == 49 ? recursos::suelto_parejas(s)
                                     : recursos::hoja_parejas(s).copy(32 * (t % 7), 32 * (t / 7), 32, 32);
            ASSERT_EQ(f.size(), QSize(32, 32));
            // Converting to one format makes equal pixels give equal bytes, whatever format each
            // image was stored in.
            const QImage rgb = f.convertToFormat(QImage::Format_RGB32);
            // Any two identical tiles would collapse into one entry and leave the set below 50.
            vistas.insert(QByteArray(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes()));
        }
        EXPECT_EQ(vistas.size(), 50u) << "sheet " << s;
    }
}

TEST_F(VentanaParejas, UnJuegoNuevoSegunElModo) {
    struct Caso {
        int16_t modo;
        bool barra;
        int escala;
    };
    // Mode 1 shows no bar and has no clock to check (escala 0 skips those checks); modes 2 and 3
    // start at 480 and 900 seconds.
    for (const Caso c : {Caso{1, false, 0}, Caso{2, true, 480}, Caso{3, true, 900}}) {
        F_parejas& p = empezar(c.modo);
        EXPECT_TRUE(p.Temporizador->Enabled()) << c.modo;
        EXPECT_EQ(p.P_barra.widget()->isVisible(), c.barra) << c.modo;
        if (c.escala) {
            EXPECT_EQ(p.P_barra.escala(), c.escala);
            EXPECT_EQ(p.Segundos_restantes, c.escala);
        }
        EXPECT_EQ(p.Parejas_halladas, 0);
        // Only the grid on a white board.
        EXPECT_EQ(pixel(p, {16, 16}), Blanco);
        EXPECT_EQ(pixel(p, {32, 16}), Negro);
        EXPECT_EQ(pixel(p, {16, 288}), Negro);
    }
}

TEST_F(VentanaParejas, LasFichasSeDibujanDeLaHojaDelJuegoConSuRejilla) {
    F_parejas& p = empezar(1);
    const int s = p.Juego_dibujos;
    // Tiles 0, 8 and 48 come from the sheet's first tile, its second row and its last tile; tile
    // 49 comes from the separate box.
    for (const int t : {0, 8, 48, 49}) {
        const auto [a, b] = celdasDe(p, t);
        pulsar(p, a);
        EXPECT_EQ(pixel(p, centro(a)), colorFicha(s, t)) << t;
        // The tile fills its 32 x 32 square but for the grid lines drawn over it again.
        EXPECT_EQ(pixel(p, QPoint(32 * a.x() + 1, 32 * a.y() + 1)), colorFicha(s, t));
        EXPECT_EQ(pixel(p, QPoint(32 * a.x() + 31, 32 * a.y() + 31)), colorFicha(s, t));
        // The cell's left edge stays black because the grid is drawn again over the tile.
        EXPECT_EQ(pixel(p, QPoint(32 * a.x(), 32 * a.y() + 5)), Negro);
        pulsar(p, b);
        EXPECT_EQ(pixel(p, centro(b)), colorFicha(s, t));
    }
    EXPECT_EQ(p.Parejas_halladas, 4);
}

// A wrong pair in mode 2 stays face up until Temporizador_espera fires. Until then presses are
// refused, and that tick covers both cells and gives presses back.
TEST_F(VentanaParejas, UnaParejaFallidaSeTapaAlPrimerTic) {
    F_parejas& p = empezar(2);
    const auto [a, a2] = celdasDe(p, 3);
    const auto [b, b2] = celdasDe(p, 4);
    pulsar(p, a);
    pulsar(p, b, vbRightButton);  // any button plays
    EXPECT_TRUE(p.Temporizador_espera->Enabled());
    EXPECT_EQ(pixel(p, centro(b)), colorFicha(p.Juego_dibujos, 4));
    // While both are up, presses are ignored.
    pulsar(p, a2);
    EXPECT_EQ(pixel(p, centro(a2)), Blanco);
    p.Temporizador_espera->disparar();
    EXPECT_EQ(pixel(p, centro(a)), Blanco);
    EXPECT_EQ(pixel(p, centro(b)), Blanco);
    EXPECT_EQ(pixel(p, QPoint(32 * a.x(), 32 * a.y() + 5)), Negro) << "the grid comes back";
    EXPECT_FALSE(p.Temporizador_espera->Enabled());
    EXPECT_TRUE(p.Puede_pulsar);
    pulsar(p, a2);
    EXPECT_EQ(pixel(p, centro(a2)), colorFicha(p.Juego_dibujos, 3));
}

// The pending cover is dropped when a new game starts: the wait timer is disabled and
// Espera_borrado is cleared. Without this, a late tick would cover the first tile of the new game.
TEST_F(VentanaParejas, UnJuegoNuevoAnulaLaTapaPendiente) {
    F_parejas& p = empezar(1);
    pulsar(p, celdasDe(p, 3).first);
    pulsar(p, celdasDe(p, 4).first);
    ASSERT_TRUE(p.Temporizador_espera->Enabled());

    p.Inicializa_juego();
    EXPECT_FALSE(p.Temporizador_espera->Enabled());
    EXPECT_EQ(p.Espera_borrado, 0);
    const QPoint primera = celdasDe(p, 7).first;
    pulsar(p, primera);
    p.Temporizador_espera->disparar();  // even a stray tick covers nothing now
    EXPECT_EQ(pixel(p, centro(primera)), colorFicha(p.Juego_dibujos, 7));
}

TEST_F(VentanaParejas, LaCuentaAtrasPintaLaBarraYOcultaSinMensaje) {
    F_parejas& p = empezar(2);
    prueba::GuionDialogos guion;  // no box may come
    // 161 ticks take 480 down to 319, the first value at which a 480-second clock turns blue.
    for (int i = 0; i < 161; ++i) p.Temporizador->disparar();
    EXPECT_EQ(p.Segundos_restantes, 319);
    EXPECT_EQ(p.P_barra.finLinea(), 319);
    EXPECT_EQ(p.P_barra.colorLinea(), RGB(0, 0, 255));
    // The line: 7 pixels thick on y = 0, 319 / 480 of the 286 pixels.
    const Lienzo& barra = p.P_barra.widget()->lienzo();
    // Line length: 286 × 319 / 480 ≈ 190, so x 190 is still blue and x 194 is past the end.
    EXPECT_EQ(barra.Point(100, 0), RGB(0, 0, 255));
    EXPECT_EQ(barra.Point(100, 3), RGB(0, 0, 255));
    EXPECT_EQ(barra.Point(100, 4), Blanco);
    EXPECT_EQ(barra.Point(190, 0), RGB(0, 0, 255));
    EXPECT_EQ(barra.Point(194, 0), Blanco);

    // 319 more ticks reach exactly 0 with the window still shown. The next tick, at -1, hides it.
    // The window stays loaded and its timer stays on, so showing it again only lasts until the
    // next tick.
    for (int i = 0; i < 319; ++i) p.Temporizador->disparar();
    EXPECT_EQ(p.Segundos_restantes, 0);
    EXPECT_TRUE(p.esVisible());
    p.Temporizador->disparar();
    EXPECT_FALSE(p.esVisible());
    EXPECT_TRUE(p.estaCargada());
    EXPECT_TRUE(p.Temporizador->Enabled());
    p.mostrar();
    p.Temporizador->disparar();
    EXPECT_FALSE(p.esVisible()) << "every later tick hides it again";

    // A new start from the collection window: a full clock.
    Module1().Modo_parejas = 3;
    // One tick after a fresh 900-second start leaves 899, well above the blue threshold, so the
    // line is green.
    p.Inicializa_juego();
    EXPECT_EQ(p.Segundos_restantes, 900);
    p.Temporizador->disparar();
    EXPECT_EQ(p.P_barra.colorLinea(), RGB(0, 255, 0));
}

// Mode 1 win: the first 49 pairs raise no box, and the 50th brings the congratulation box and an
// open-file request for the gift. The script answers that request with the .spw path, and the jpg
// bytes are expected beside it as foto.jpg. Unlike the won die stamp in the collection flow, the
// window stays visible and the timer keeps running.
TEST_F(VentanaParejas, GanarDesdeElMenuFelicitaYAbreElCromoDeRegalo) {
    F_parejas& p = empezar(1);
    const QString regalo = ruta(QStringLiteral("foto.spw"));
    const QByteArray jpg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(300, 'j');
    fixtures::escribir(regalo, fixtures::datosRegalo(jpg, colecciones::TipoColeccion::Cromos));
    for (int t = 0; t < 49; ++t) {
        const auto [a, b] = celdasDe(p, t);
        pulsar(p, a);
        pulsar(p, b);
    }
    prueba::GuionDialogos guion;
    guion.msgBox(QStringLiteral("MUY BIEN, ACABASTE EL JUEGO"), vbInformation, QStringLiteral("ENHORABUENA"));
    guion.abrir(regalo);
    const auto [a, b] = celdasDe(p, 49);
    pulsar(p, a);
    pulsar(p, b);
    guion.comprobarTerminado();
    EXPECT_EQ(guion.pitidos(), 1);
    EXPECT_EQ(fixtures::leer(ruta(QStringLiteral("foto.jpg"))), jpg);
    EXPECT_TRUE(p.esVisible()) << "the window stays with every picture up";
    EXPECT_TRUE(p.Temporizador->Enabled());
    ASSERT_FALSE(guion.peticiones().empty());
    EXPECT_EQ(guion.peticiones().back().filtro, QStringLiteral("CROMOS DE REGALO spw|*.spw"));
}

// Closing the window unloads it and sets Modo_parejas back to 0, which leaves no game mode active.
TEST_F(VentanaParejas, CerrarLaVentanaAcabaElModo) {
    F_parejas& p = empezar(2);
    p.ventanaQt()->close();
    EXPECT_FALSE(p.estaCargada());
    EXPECT_EQ(Module1().Modo_parejas, 0);
}

TEST_F(VentanaParejas, LaPulsacionDelRatonJuegaComoLaDelUsuario) {
    F_parejas& p = empezar(1);
    const auto [a, b] = celdasDe(p, 10);
    // Inside the board's 2-pixel border.
    QTest::mousePress(p.P_Casillero.get(), Qt::RightButton, Qt::NoModifier, centro(a) + QPoint(2, 2));
    QTest::mouseRelease(p.P_Casillero.get(), Qt::RightButton, Qt::NoModifier, centro(a) + QPoint(2, 2));
    EXPECT_EQ(p.Primer_dibujo, 10);
    EXPECT_EQ(pixel(p, centro(a)), colorFicha(p.Juego_dibujos, 10));
}
