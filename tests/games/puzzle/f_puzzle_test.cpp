/*
 * Drives the photo puzzle window end to end: opening with the built-in photograph or a card tile,
 * the four layouts, picking up and dropping pieces, wins and the gift opener that follows some of
 * them, the countdown of card puzzles, the menus and the sample window. Boards are set with
 * fijarTablero or casiResuelto and pressed with clic. Deals are steered through the generator's
 * scripted source, which the tests hand back with nullptr when done, and every dialog is answered
 * in order by a GuionDialogos script. Some tests post Qt events before a menu runs, to reach the
 * moments a deal handles queued input.
 */
#include "games/puzzle/puzzle_fixture.h"
#include "platform/imagenes.h"
#include "platform/servicios.h"
#include "platform/widgets/caja_imagen.h"
#include "resources/foto_puzzle.h"
#include "support/colecciones_fixtures.h"
#include "support/dialogos_guion.h"
#include "support/jpeg_gris.h"
#include "support/sin_hilos.h"
#include "support/utiles_prueba.h"

#include <QMainWindow>
#include <QFile>
#include <QTest>
#include <cstdlib>
#include <map>
#include <QMouseEvent>
#include <algorithm>

using namespace plataforma;

namespace {

// The tag the floating copy carries while a piece is held; tagCaptura is empty otherwise.
const QString Pulsado = QStringLiteral("PULSADO ANTERIORMENTE");
// Title of the win message boxes.
const QString Enhorabuena = QStringLiteral("ENHORABUENA");

// True when the first Num_piezas cells hold each piece 0..Num_piezas-1 exactly once: a sorted copy
// must read 0, 1, 2, and so on; cells past Num_piezas are ignored.
bool esPermutacion(const puzzle::Tablero& t) {
    std::vector<int> v(t.Tablero.begin(), t.Tablero.begin() + t.Num_piezas);
    std::sort(v.begin(), v.end());
    for (int i = 0; i < t.Num_piezas; ++i)
        if (v[i] != i) return false;
    return true;
}

}  // namespace

// ---- Opening and drawing --------------------------------------------------------------------------------------------

TEST_F(VentanaPuzzle, ElMenuPrincipalAbreLaFotoPropiaEnTreintaYSeisPiezas) {
    F_puzzle& p = abrirPropio();
    EXPECT_TRUE(p.esVisible());
    EXPECT_EQ(p.titulo(), QStringLiteral("FOTO PUZZLE"));
    EXPECT_EQ(Module1().Modo_puzzle, 1);
    EXPECT_EQ(p.tablero.Lado_puzzle, 6);
    EXPECT_EQ(p.tablero.Num_piezas, 36);
    EXPECT_EQ(p.P_entrada->lienzo().ancho(), 1024);
    EXPECT_EQ(p.P_entrada->lienzo().alto(), 768);
    EXPECT_EQ(p.P_carga->lienzo().ancho(), 800);
    // Pieces are 133 x 99 on the 800-pixel-wide source surface; the board is six of them each way
    // plus 2 pixels, 800 x 596.
    EXPECT_EQ(p.tablero.Ancho_pieza, 133);
    EXPECT_EQ(p.tablero.Alto_pieza, 99);
    EXPECT_EQ(p.Dsp->lienzo().ancho(), 6 * 133 + 2);
    EXPECT_EQ(p.Dsp->lienzo().alto(), 6 * 99 + 2);
    EXPECT_FALSE(p.Dsp->isHidden());
    EXPECT_EQ(p.anchoCliente(), 804);
    EXPECT_EQ(p.altoCliente(), 700);
    // The deal used each piece once.
    EXPECT_TRUE(esPermutacion(p.tablero));
    EXPECT_TRUE(tableroDibujado(p));
    // The counter shows the pieces still out of place, 36 minus the placed ones.
    EXPECT_EQ(p.L_colocados->text(), QString::number(36 - p.tablero.Colocados));
    // No countdown and no bar for an own photograph.
    EXPECT_FALSE(p.Timer1->Enabled());
    EXPECT_TRUE(p.P_barra.widget()->isHidden());
    for (ElementoMenu* m : {p.Menu_carga.get(), p.Menu_dificultad.get(), p.Menu_ayudas.get(), p.espacio1.get(),
                            p.espacio2.get(), p.espacio3.get(), p.Menu_sonido.get(), p.Menu_comenzar.get()})
        EXPECT_TRUE(m->Visible()) << m->Caption().toStdString();
    EXPECT_TRUE(p.Menu_sonido->Checked());
    EXPECT_TRUE(p.Menu_36->Checked());
    // The source surface is the built-in photograph stretched to 800 x 600.
    EXPECT_EQ(p.P_carga->lienzo().Point(400, 300), desdeQRgb(recursos::foto_puzzle().pixel(512, 384)));
}

TEST_F(VentanaPuzzle, LaFotoIncorporadaDistingueTodasLasPiezasDelCorteMasFino) {
    const QImage foto = recursos::foto_puzzle();
    // The cut below relies on this size, scaled to the 800 x 600 source surface.
    ASSERT_EQ(foto.size(), QSize(1024, 768));
    QImage carga = foto.scaled(800, 600);
    std::vector<QImage> piezas;
    // The 121-piece cut: piece k is column k % 11, row k / 11, one pixel in; piece 12, for
    // example, starts at (73, 55) and spans 72 x 54.
    for (int k = 0; k < 121; ++k) piezas.push_back(carga.copy(72 * (k % 11) + 1, 54 * (k / 11) + 1, 72, 54));
    for (int a = 0; a < 121; ++a)
        for (int b = a + 1; b < 121; ++b) EXPECT_NE(piezas[a], piezas[b]) << a << " " << b;
    for (const QImage* f : {&recursos::flecha_izquierda(), &recursos::flecha_derecha(), &recursos::flecha_arriba(),
                            &recursos::flecha_abajo(), &recursos::signo_igual()})
        EXPECT_FALSE(f->isNull());
    // The arrows must not be one picture reused for both directions.
    EXPECT_NE(recursos::flecha_izquierda(), recursos::flecha_derecha());
    EXPECT_NE(recursos::flecha_arriba(), recursos::flecha_abajo());
}

TEST_F(VentanaPuzzle, LasCuatroDisposiciones) {
    struct Caso {
        int modo;
        QSize entrada, carga, cliente;
        // Expected y of the value labels, the caption labels, the help images, the bar and the
        // copy.
        int valores, etiquetas, ayudas, barra, copia;
    };
    const Caso casos[] = {
        {1, {1024, 768}, {800, 600}, {804, 700}, 624, 624, 624, 600, 616},
        {2, {600, 800}, {450, 600}, {452, 700}, 624, 616, 624, 600, 616},
        {3, {160, 120}, {405, 305}, {408, 410}, 322, 322, 317, 305, 320},
        {4, {120, 160}, {305, 405}, {310, 513}, 428, 428, 418, 403, 416},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        // Fresh windows for each case, so nothing carries over from the layout before.
        Ventanas::reiniciar();
        F_puzzle& p = Ventanas::F_puzzle();
        QImage foto(c.entrada, QImage::Format_RGB32);
        foto.fill(qRgb(10, 20, 30));
        // The entry surface gets a flat-coloured picture of the case's size.
        p.P_entrada->lienzo().setPicture(foto);
        Module1().Modo_puzzle = static_cast<int16_t>(c.modo);
        Module1().Modo_cromo = 2;
        p.Inicializa_puzzle();
        EXPECT_EQ(Module1().Modo_puzzle, c.modo);
        // Modes 3 and 4 are card layouts with eleven pieces a side; modes 1 and 2 have six.
        EXPECT_EQ(p.tablero.Lado_puzzle, c.modo >= 3 ? 11 : 6);
        EXPECT_EQ(QSize(p.P_carga->lienzo().ancho(), p.P_carga->lienzo().alto()), c.carga);
        EXPECT_EQ(QSize(p.anchoCliente(), p.altoCliente()), c.cliente);
        EXPECT_EQ(p.L_colocados->y(), c.valores);
        EXPECT_EQ(p.L_distancia->y(), c.valores);
        EXPECT_EQ(p.Label1->y(), c.etiquetas);
        EXPECT_EQ(p.Label2->y(), c.etiquetas);
        EXPECT_EQ(p.I_ayuda->y(), c.ayudas);
        EXPECT_EQ(p.I_ayuda2->y(), c.ayudas);
        EXPECT_EQ(p.P_barra.widget()->y(), c.barra);
        EXPECT_EQ(p.I_copia->y(), c.copia);
        EXPECT_EQ(p.Label1->x(), 8);
        EXPECT_EQ(p.I_ayuda2->x(), 264);
        // Only the card layouts run the countdown and show its bar.
        const bool cromo = c.modo >= 3;
        EXPECT_EQ(p.Timer1->Enabled(), cromo);
        EXPECT_EQ(p.P_barra.widget()->isHidden(), !cromo);
        // The picture fills the source surface, but for a 5-pixel white strip in card layouts.
        const Lienzo& carga = p.P_carga->lienzo();
        EXPECT_EQ(carga.Point(0, 0), RGB(10, 20, 30));
        EXPECT_EQ(carga.Point(c.carga.width() - 1, c.carga.height() - 1), cromo ? Blanco : RGB(10, 20, 30));
        if (cromo) {
            // The strip is the last five columns: in mode 3, 405 wide, column 399 is picture and
            // column 400 is white.
            EXPECT_EQ(carga.Point(c.carga.width() - 6, c.carga.height() - 6), RGB(10, 20, 30));
            EXPECT_EQ(carga.Point(c.carga.width() - 5, 0), Blanco);
        }
        // The board fits the client area with the help row under it.
        EXPECT_LE(p.Dsp->height(), c.cliente.height());
        EXPECT_LE(p.Dsp->width(), c.cliente.width());
        // The lower edge of the help images stays inside the client area.
        EXPECT_LE(p.I_ayuda2->y() + p.I_ayuda2->height(), c.cliente.height());
    }
}

TEST_F(VentanaPuzzle, LaOrientacionDeLaFotoPropiaDecideElModo) {
    // Wider than tall gives mode 1; taller or square gives mode 2.
    const std::pair<QSize, int> casos[] = {{{1024, 768}, 1}, {{600, 800}, 2}, {{500, 500}, 2}};
    for (auto [tamaño, modo] : casos) {
        Ventanas::reiniciar();
        Module1().Modo_puzzle = 2;  // the last own puzzle's mode plays no part
        F_puzzle& p = Ventanas::F_puzzle();
        QImage foto(tamaño, QImage::Format_RGB32);
        foto.fill(Qt::gray);
        p.P_entrada->lienzo().setPicture(foto);
        p.Inicializa_puzzle();
        EXPECT_EQ(Module1().Modo_puzzle, modo) << tamaño.width() << "x" << tamaño.height();
    }
}

// ---- Picking and dropping -------------------------------------------------------------------------------------------

TEST_F(VentanaPuzzle, CogerYSoltarSobreUnTableroPreparado) {
    F_puzzle& p = abrirPropio();
    prueba::GuionDialogos guion;
    // Cells 0 and 7 swapped, 1 -> 2 -> 3 -> 1 in a ring; the rest in place.
    fijarTablero(p, {7, 3, 1, 2, 4, 5, 6, 0});
    // Cells 0, 1, 2, 3 and 7 hold the wrong piece, so 31 of 36 are placed.
    ASSERT_EQ(p.tablero.Colocados, 31);
    ASSERT_TRUE(tableroDibujado(p));

    // A piece in place cannot be picked.
    clic(p, 4);
    EXPECT_TRUE(p.tagCaptura().isEmpty());
    EXPECT_TRUE(p.Captura->isHidden());

    // The right button picks nothing.
    clic(p, 0, vbRightButton);
    EXPECT_TRUE(p.tagCaptura().isEmpty());

    // Pick cell 0 (piece 7): it floats as a copy of the cell.
    clic(p, 0);
    EXPECT_EQ(p.tagCaptura(), Pulsado);
    EXPECT_FALSE(p.Captura->isHidden());
    // The board remembers both the cell picked and the piece it held.
    EXPECT_EQ(p.tablero.Casilla_cogida, 0);
    EXPECT_EQ(p.tablero.Pieza_cogida, 7);
    // Cell 0 of the board surface starts one pixel in and is a full 133 x 99 piece.
    EXPECT_EQ(p.Captura->lienzo().imagen(), p.Dsp->lienzo().imagen().copy(1, 1, 133, 99));
    EXPECT_TRUE(p.I_copia->isHidden()) << "the copy is for card puzzles";

    // It follows the pointer, centred on it (inside the board's border).
    p.Dsp_MouseMove(vbLeftButton, 0, 300, 200);
    // With the pointer at (300, 200), the copy's corner is at (236, 152).
    EXPECT_EQ(p.Captura->pos(), QPoint(300 - 66 + 2, 200 - 50 + 2));

    // A piece in place takes no drop: the piece stays held and nothing sounds.
    clic(p, 5);
    EXPECT_EQ(p.tagCaptura(), Pulsado);
    EXPECT_EQ(guion.pitidos(), 0);

    // Dropped back where it came from: same board, same count, a beep.
    clic(p, 0);
    EXPECT_TRUE(p.tagCaptura().isEmpty());
    EXPECT_TRUE(p.Captura->isHidden());
    EXPECT_EQ(p.tablero.Tablero[0], 7);
    // Putting a piece back where it was changes no count.
    EXPECT_EQ(p.tablero.Colocados, 31);
    EXPECT_EQ(guion.pitidos(), 1);
    EXPECT_TRUE(tableroDibujado(p));
    EXPECT_EQ(p.L_distancia->text(), QStringLiteral("1"));  // piece 7 is at (1, 1)

    // Pick cell 1 (piece 3), drop on cell 2 (piece 1): piece 1 goes home, piece 3 lands on cell 2.
    clic(p, 1);
    clic(p, 2);
    EXPECT_EQ(p.tablero.Tablero[1], 1);
    EXPECT_EQ(p.tablero.Tablero[2], 3);
    // Piece 1 went home and piece 3 did not, so one more is placed: 32, and the counter reads 36 -
    // 32 = 4.
    EXPECT_EQ(p.tablero.Colocados, 32);
    EXPECT_EQ(p.L_colocados->text(), QStringLiteral("4"));
    EXPECT_TRUE(tableroDibujado(p));
    EXPECT_EQ(guion.pitidos(), 2);
    // Distance help of piece 3 at cell 2: one to the right, same row.
    EXPECT_EQ(p.L_distancia->text(), QStringLiteral("1"));
    // Piece 3 belongs in cell 3, one column to the right in the same row, so a right arrow and an
    // equals sign.
    EXPECT_EQ(p.I_ayuda->Picture(), p.I_derecha->Picture());
    EXPECT_EQ(p.I_ayuda2->Picture(), p.I_igual->Picture());

    // With the sound off, no beep; with the help off, the help keeps its last values.
    p.Menu_sonido->elegir();
    p.Menu_distancia->elegir();
    clic(p, 2);
    // Piece 3 onto cell 3 sends piece 2 to cell 2: both go home, 32 + 2 = 34.
    clic(p, 3);
    EXPECT_EQ(p.tablero.Colocados, 34);
    EXPECT_EQ(guion.pitidos(), 2);
    // Still the 1 from before, since the help is off.
    EXPECT_EQ(p.L_distancia->text(), QStringLiteral("1"));
    // Every swap so far kept each piece on the board exactly once.
    EXPECT_TRUE(esPermutacion(p.tablero));
}

TEST_F(VentanaPuzzle, UnaSueltaFueraDelTableroCuentaParaLaCasillaDelBorde) {
    F_puzzle& p = abrirPropio();
    prueba::GuionDialogos guion;
    // Only cells 0 and 35 are swapped, so one drop on the last cell wins.
    fijarTablero(p, {35, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                     18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 0});
    p.mostrar();
    // Lets the window show, so the real mouse press below reaches the board.
    QCoreApplication::processEvents();
    // Pressed on cell 0, as the player does with the mouse; released far below and to the right of the board.
    QTest::mouseClick(p.Dsp.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    ASSERT_EQ(p.tagCaptura(), Pulsado);
    guion.msgBox(QStringLiteral("MUY BIEN, ACABASTE EL PUZZLE"), vbInformation, Enhorabuena);
    // A release at (5000, 4000) is taken as cell 35, bottom right: piece 35 lands home, piece 0
    // goes to cell 0, and all 36 are placed.
    p.Dsp_MouseUp(vbLeftButton, 0, 5000, 4000);
    EXPECT_EQ(p.tablero.Colocados, 36);
    EXPECT_TRUE(tableroDibujado(p));
}

TEST_F(VentanaPuzzle, EnUnPuzzleDeCromoSeVeLaCopiaYElMarcoAmarillo) {
    F_puzzle& p = abrirCromo(2, true);
    // casiResuelto leaves only the two cells given out of place, as the one-swap wins further down
    // show.
    casiResuelto(p, 0, 12);
    clic(p, 12);
    EXPECT_EQ(p.tagCaptura(), Pulsado);
    EXPECT_FALSE(p.I_copia->isHidden());
    // The copy beside the board shows the held piece.
    EXPECT_EQ(p.I_copia->Picture(), p.Captura->lienzo().Image());
    EXPECT_FALSE(p.Marca_elegido->isHidden());
    // Cell 12 of the 11-wide board is column 1, row 1: with 36 x 27 pieces, one pixel of border
    // and 2 of offset, the yellow frame sits at (39, 30).
    EXPECT_EQ(p.Marca_elegido->geometry(), QRect(36 * 1 + 1 + 2, 27 * 1 + 1 + 2, 36, 27));
    // The right button does nothing at all in a card puzzle.
    p.Dsp_MouseDown(vbRightButton, 0, 10, 10);
    EXPECT_FALSE(Module1().Muestra_visible);
}

// ---- Wins -----------------------------------------------------------------------------------------------------------

TEST_F(VentanaPuzzle, GanarConTreintaYSeisYConSesentaYCuatroPiezas) {
    F_puzzle& p = abrirPropio();
    // Each size menu with the win message it must give; only 64 promises a gift.
    struct Caso {
        void (F_puzzle::*menu)();
        QString mensaje;
    };
    const Caso casos[] = {
        {&F_puzzle::Menu_36_Click, QStringLiteral("MUY BIEN, ACABASTE EL PUZZLE")},
        {&F_puzzle::Menu_64_Click, QStringLiteral("MUY BIEN, ACABASTE EL PUZZLE, PREPARATE PARA EL REGALO")},
    };
    for (const Caso& c : casos) {
        (p.*c.menu)();
        // casiResuelto rigs the board that the size menu just dealt.
        casiResuelto(p, 3, 9);
        clic(p, 3);
        prueba::GuionDialogos guion;
        guion.msgBox(c.mensaje, vbInformation, Enhorabuena);
        clic(p, 9);
        guion.comprobarTerminado();
        EXPECT_EQ(p.tablero.Colocados, p.tablero.Num_piezas);
        // Zero pieces left once all are placed.
        EXPECT_EQ(p.L_colocados->text(), QStringLiteral("0"));
        // Nothing more to pick until a new game.
        clic(p, 0);
        EXPECT_TRUE(p.tagCaptura().isEmpty());
        // A win keeps the puzzle window open.
        EXPECT_TRUE(p.esVisible());
    }
}

TEST_F(VentanaPuzzle, LasCientoVeintiunaPiezasPropiasDanElMensajeYLuegoElCuñoDeRegalo) {
    F_puzzle& p = abrirPropio();
    // Choosing 121 moves the mark away from 36.
    p.Menu_121->elegir();
    EXPECT_TRUE(p.Menu_121->Checked());
    EXPECT_FALSE(p.Menu_36->Checked());
    casiResuelto(p, 0, 120);
    // A marker text, to tell whether the distance help was updated before the gift dialogs.
    p.L_distancia->fijarCaption(QStringLiteral("antes"));
    clic(p, 0);
    auto registro = registrar();
    std::vector<QString> distanciaAlMostrar;
    // Records the distance label each time something is shown, from the win message onward.
    registro->alMostrar = [&](const QString&) { distanciaAlMostrar.push_back(p.L_distancia->text()); };
    clic(p, 120);
    ASSERT_FALSE(registro->sucesos.empty());
    // The 121-piece message has no space after the comma, unlike the 64-piece one.
    EXPECT_EQ(registro->sucesos.front(), QStringLiteral("msg:MUY BIEN, ACABASTE EL PUZZLE,PREPARATE PARA EL REGALO"));
    // The gift opener comes after the message (its dialog, once it is built, is cancelled here) ...
    for (size_t i = 1; i < registro->sucesos.size(); ++i)
        EXPECT_FALSE(registro->sucesos[i].startsWith(QStringLiteral("msg:MUY BIEN"))) << i;
    // ... and only then is the distance help of the last drop updated.
    for (const QString& d : distanciaAlMostrar) EXPECT_EQ(d, QStringLiteral("antes"));
    // Afterwards the help shows 0 for the last piece, which dropped home.
    EXPECT_EQ(p.L_distancia->text(), QStringLiteral("0"));
    // The countdown is off for an own photograph, win or no win.
    EXPECT_FALSE(p.Timer1->Enabled());
}

TEST_F(VentanaPuzzle, GanarCientoVeintiunaPiezasPropiasAbreElCuñoDeRegalo) {
    const QString mensaje = QStringLiteral("MUY BIEN, ACABASTE EL PUZZLE,PREPARATE PARA EL REGALO");
    // A small BMP-looking payload for the gift die stamp.
    const QByteArray bmp = QByteArray("BM", 2) + QByteArray(400, 'b');
    F_puzzle& p = abrirPropio();

    // Won by the last drop ...
    fixtures::escribir(ruta(QStringLiteral("regalo.rpw")),
                       fixtures::datosRegalo(bmp, colecciones::TipoColeccion::Cuños));
    p.Menu_121->elegir();
    casiResuelto(p, 0, 120);
    clic(p, 0);
    {
        prueba::GuionDialogos guion;
        guion.msgBox(mensaje, vbInformation, Enhorabuena);
        // The gift dialog is answered with the file written above.
        guion.abrir(ruta(QStringLiteral("regalo.rpw")));
        clic(p, 120);
        guion.comprobarTerminado();
        // The gift die stamp's own dialog, once, after the message.
        ASSERT_EQ(guion.peticiones().size(), 1u);
        EXPECT_EQ(guion.peticiones().front().filtro, QStringLiteral("CUÑOS DE REGALO rpw|*.rpw"));
        // Only the win message: opening the gift shows no box of its own.
        EXPECT_EQ(guion.cajas().size(), 1u);
    }
    EXPECT_EQ(fixtures::leer(ruta(QStringLiteral("regalo.bmp"))), bmp);
    // The gift is consumed: its picture is out as regalo.bmp and the .rpw is gone.
    EXPECT_FALSE(QFile::exists(ruta(QStringLiteral("regalo.rpw"))));

    // ... and by a deal that leaves every piece in its own cell.
    fixtures::escribir(ruta(QStringLiteral("otro.rpw")), fixtures::datosRegalo(bmp, colecciones::TipoColeccion::Cuños));
    int k = 0;
    // Draw k is (k + 0.5) / 121, which deals piece k onto cell k: 121 draws and not one piece out
    // of place.
    generador().fijarFuentePrueba([&] { return (k++ + 0.5f) / 121; });
    {
        prueba::GuionDialogos guion;
        guion.msgBox(mensaje, vbInformation, Enhorabuena);
        guion.abrir(ruta(QStringLiteral("otro.rpw")));
        // The deal itself is the win: message and gift come from the menu choice alone.
        p.Menu_121->elegir();
        guion.comprobarTerminado();
        ASSERT_EQ(guion.peticiones().size(), 1u);
        EXPECT_EQ(guion.peticiones().front().filtro, QStringLiteral("CUÑOS DE REGALO rpw|*.rpw"));
    }
    generador().fijarFuentePrueba(nullptr);
    // Exactly one draw per piece.
    EXPECT_EQ(k, 121);
    EXPECT_EQ(p.tablero.Colocados, 121);
    EXPECT_EQ(fixtures::leer(ruta(QStringLiteral("otro.bmp"))), bmp);
    EXPECT_FALSE(p.Timer1->Enabled());
}

TEST_F(VentanaPuzzle, UnPuzzleDeCromoGanadoApagaLaCuentaAntesDelPremio) {
    F_puzzle& p = abrirCromo(2, true);
    // A card puzzle starts with its countdown running.
    ASSERT_TRUE(p.Timer1->Enabled());
    casiResuelto(p, 5, 6);
    clic(p, 5);
    auto registro = registrar();
    bool cuentaEnMarchaAlAnunciar = false;
    // True if the countdown was still on when anything was shown.
    registro->alMostrar = [&](const QString&) { cuentaEnMarchaAlAnunciar |= p.Timer1->Enabled(); };
    clic(p, 6);
    EXPECT_FALSE(p.Timer1->Enabled());
    EXPECT_FALSE(cuentaEnMarchaAlAnunciar);
    // No puzzle message of its own: what shows is the award's.
    for (const QString& s : registro->sucesos)
        EXPECT_FALSE(s.startsWith(QStringLiteral("msg:MUY BIEN, ACABASTE EL PUZZLE")));
    // The window stays in the card puzzle mode.
    EXPECT_EQ(Module1().Modo_puzzle, 3);
}

// ---- The deal's yield -----------------------------------------------------------------------------------------------

TEST_F(VentanaPuzzle, UnaSueltaEnColaDuranteElRepartoNoTocaElTableroNuevo) {
    F_puzzle& p = abrirPropio();
    p.mostrar();
    QCoreApplication::processEvents();
    prueba::GuionDialogos guion;  // no win may be announced
    // Only cells 0 and 1 are swapped, so 34 of 36 are placed.
    casiResuelto(p, 0, 1);
    clic(p, 0);
    ASSERT_EQ(p.tagCaptura(), Pulsado);
    // The next deal puts piece 0 on cell 1 and piece 1 on cell 0's right: a drop of the held piece 1 onto cell 1
    // would raise the old count of 34 by two, to a false win.
    std::vector<int> reparto = {5, 0};
    // The rest of the pieces follow in order, with 5 left out because it is already used.
    for (int k = 1; k < 36; ++k)
        if (k != 5) reparto.push_back(k);
    size_t i = 0;
    // Draw i is (reparto[i] + 0.5) / 36, so the deal follows reparto.
    generador().fijarFuentePrueba([&] { return (reparto.at(i++) + 0.5f) / 36; });
    // The release waits in the queue when the player chooses the menu.
    const QPointF sobreCelda1(2 + 133 + 60, 2 + 40);
    QCoreApplication::postEvent(
        p.Dsp.get(), new QMouseEvent(QEvent::MouseButtonRelease, sobreCelda1, p.Dsp->mapToGlobal(sobreCelda1),
                                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    // The deal runs with the release still queued.
    p.Menu_36->elegir();
    generador().fijarFuentePrueba(nullptr);
    EXPECT_EQ(i, reparto.size());
    EXPECT_TRUE(esPermutacion(p.tablero));
    EXPECT_EQ(p.tablero.Tablero[0], 5);
    EXPECT_EQ(p.tablero.Tablero[1], 0);
    // The count matches the board as dealt, not the old 34 plus a drop.
    EXPECT_EQ(p.tablero.Colocados, puzzle::Cuenta_colocados(p.tablero));
    // The deal let go of the held piece.
    EXPECT_TRUE(p.tagCaptura().isEmpty());
    EXPECT_TRUE(p.Captura->isHidden());
    EXPECT_TRUE(tableroDibujado(p));
    guion.comprobarTerminado();
}

TEST_F(VentanaPuzzle, CerrarLaVentanaDuranteElRepartoNoLaVuelveACargar) {
    F_puzzle& p = abrirPropio();
    p.mostrar();
    QCoreApplication::processEvents();
    // A close request waits in the queue while the 64-piece deal runs.
    QCoreApplication::postEvent(p.ventanaQt(), new QCloseEvent);
    p.Menu_64->elegir();
    // The close wins: the deal must not load the window back, and the mode is 0, as after
    // descargar.
    EXPECT_FALSE(p.estaCargada());
    EXPECT_EQ(Module1().Modo_puzzle, 0);
}

TEST_F(VentanaPuzzle, CerrarLaVentanaNoDejaNadaDelTablero) {
    F_puzzle& p = abrirCromo(2, true);
    casiResuelto(p, 5, 6);
    clic(p, 5);
    // One tick takes the countdown from 600 to 599, so there is something to clear.
    p.Timer1->disparar();
    ASSERT_EQ(p.cuenta.Segundos_restantes, 599);
    p.ventanaQt()->close();
    ASSERT_FALSE(p.estaCargada());
    // As a window never loaded: no board, no count, nothing held.
    const puzzle::Tablero nuevo;
    EXPECT_EQ(p.tablero.Tablero, nuevo.Tablero);
    EXPECT_EQ(p.tablero.Lado_puzzle, nuevo.Lado_puzzle);
    EXPECT_EQ(p.tablero.Num_piezas, 0);
    EXPECT_EQ(p.tablero.Colocados, 0);
    EXPECT_EQ(p.tablero.Ancho_pieza, 0);
    EXPECT_EQ(p.tablero.Pieza_cogida, 0);
    EXPECT_EQ(p.tablero.Casilla_cogida, 0);
    EXPECT_EQ(p.cuenta.Segundos_restantes, 0);
    EXPECT_EQ(p.cuenta.Segundos_totales, 0);
    EXPECT_FALSE(p.cuenta.Parpadeo);
    // The next opening starts afresh, with the built-in photograph.
    F_puzzle& q = abrirPropio();
    EXPECT_EQ(q.tablero.Lado_puzzle, 6);
    EXPECT_TRUE(q.tagCaptura().isEmpty());
    EXPECT_EQ(q.P_entrada->lienzo().ancho(), 1024);
}

// ---- Menus ----------------------------------------------------------------------------------------------------------

TEST_F(VentanaPuzzle, ComenzarRepartePiezasDeTreintaYSeisYDejaLasMarcas) {
    F_puzzle& p = abrirPropio();
    // 64 pieces come out 99 wide.
    p.Menu_64->elegir();
    EXPECT_EQ(p.tablero.Num_piezas, 64);
    EXPECT_EQ(p.tablero.Ancho_pieza, 99);
    p.Menu_sonido->elegir();
    EXPECT_FALSE(p.Menu_sonido->Checked());
    EXPECT_FALSE(p.tablero.Sonido);
    // Comenzar deals 36 pieces while the 64 item keeps its mark, and it turns the sound back on.
    p.Menu_comenzar->elegir();
    EXPECT_EQ(p.tablero.Num_piezas, 36);
    EXPECT_TRUE(p.Menu_64->Checked());
    EXPECT_FALSE(p.Menu_36->Checked());
    EXPECT_TRUE(p.Menu_sonido->Checked());
    EXPECT_TRUE(p.tablero.Sonido);
    EXPECT_TRUE(tableroDibujado(p));
}

TEST_F(VentanaPuzzle, LaAyudaDeDistanciaTrasUnComienzo) {
    F_puzzle& p = abrirPropio();
    // Turning the distance help off hides its four widgets and clears the mark.
    p.Menu_distancia->elegir();
    EXPECT_FALSE(p.tablero.Ayuda_distancia);
    EXPECT_FALSE(p.Menu_distancia->Checked());
    for (QWidget* w : {static_cast<QWidget*>(p.Label2.get()), static_cast<QWidget*>(p.L_distancia.get()),
                       static_cast<QWidget*>(p.I_ayuda.get()), static_cast<QWidget*>(p.I_ayuda2.get())})
        EXPECT_TRUE(w->isHidden());
    p.Menu_comenzar->elegir();
    // Computed again, still hidden; the next use of the menu hides them and puts the mark back.
    EXPECT_TRUE(p.tablero.Ayuda_distancia);
    EXPECT_TRUE(p.L_distancia->isHidden());
    p.Menu_distancia->elegir();
    EXPECT_TRUE(p.L_distancia->isHidden());
    EXPECT_TRUE(p.Menu_distancia->Checked());
    EXPECT_FALSE(p.tablero.Ayuda_distancia);
}

TEST_F(VentanaPuzzle, UnPuzzleDeCromoSoloMuestraSonidoYComenzar) {
    F_puzzle& p = abrirCromo(3, false);
    for (ElementoMenu* m : {p.Menu_carga.get(), p.Menu_dificultad.get(), p.Menu_ayudas.get(), p.espacio1.get(),
                            p.espacio2.get(), p.espacio3.get()})
        EXPECT_FALSE(m->Visible()) << m->Caption().toStdString();
    // The menu itself, the sound item, one separator and Comenzar stay.
    for (ElementoMenu* m : {p.Menu_menu.get(), p.Menu_sonido.get(), p.espacio4.get(), p.Menu_comenzar.get()})
        EXPECT_TRUE(m->Visible()) << m->Caption().toStdString();
    EXPECT_EQ(p.tablero.Num_piezas, 121);
    // The 121 card pieces here are 27 wide and 36 tall.
    EXPECT_EQ(p.tablero.Ancho_pieza, 27);
    EXPECT_EQ(p.tablero.Alto_pieza, 36);
    // An own picture afterwards shows them all again.
    Module1().Modo_puzzle = 1;
    p.Inicializa_puzzle();
    for (ElementoMenu* m : {p.Menu_carga.get(), p.Menu_dificultad.get(), p.Menu_ayudas.get()})
        EXPECT_TRUE(m->Visible()) << m->Caption().toStdString();
    // Back on an own photograph, the countdown is off again.
    EXPECT_FALSE(p.Timer1->Enabled());
}

// ---- Own picture through the dialog ---------------------------------------------------------------------------------

TEST_F(VentanaPuzzle, CargarUnJpegPropioCambiaLaFotoYElModo) {
    F_puzzle& p = abrirPropio();
    p.Menu_64->elegir();
    QImage foto(300, 400, QImage::Format_RGB32);
    foto.fill(qRgb(200, 40, 40));
    // Upper-case extension on purpose; the dialog's filter is checked for case below.
    const QString archivo = ruta(QStringLiteral("retrato.JPEG"));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(codificarJpg(foto, 90));
    f.close();

    prueba::GuionDialogos guion;
    guion.abrir(archivo);
    // Menu_carga opens the dialog, and the script answers with the file.
    p.Menu_carga->elegir();
    guion.comprobarTerminado();
    const PeticionDialogo& pet = guion.peticiones().back();
    EXPECT_EQ(pet.tipo, PeticionDialogo::Abrir);
    EXPECT_EQ(pet.extensionDefecto, QStringLiteral("jpg"));
    EXPECT_TRUE(pet.nombreArchivo.isEmpty());
    EXPECT_EQ(pet.indiceFiltro, 1);
    EXPECT_EQ(pet.flags, 2050);
    // The dialog is asked to report a cancel as an error.
    EXPECT_TRUE(p.CommonDialog1.CancelError);
    const QStringList patrones = DialogoComun::patronesFiltro(pet.filtro, 1);
    // Filter index 1 takes both spellings, jpg and jpeg, in any case, and nothing else.
    for (const char* nombre : {"a.jpg", "b.JPG", "c.jpeg", "d.Jpeg"})
        EXPECT_TRUE(DialogoComun::coincideConPatrones(QString::fromLatin1(nombre), patrones)) << nombre;
    EXPECT_FALSE(DialogoComun::coincideConPatrones(QStringLiteral("e.png"), patrones));

    // 300 x 400 is taller than wide, so mode 2 and a 450-wide source surface, as in the layout
    // table.
    EXPECT_EQ(Module1().Modo_puzzle, 2);
    EXPECT_EQ(p.P_entrada->lienzo().ancho(), 300);
    EXPECT_EQ(p.P_carga->lienzo().ancho(), 450);
    EXPECT_EQ(p.tablero.Num_piezas, 64) << "the size chosen stays";
    // JPEG is lossy: the red channel only needs to land within 8 of 200.
    EXPECT_LT(std::abs(qRed(p.P_carga->lienzo().imagen().pixel(200, 300)) - 200), 8);
    EXPECT_TRUE(tableroDibujado(p));
}

// Where no thread can start (memory short), a large grey photo of the user's still loads, deals and shows whole in
// the sample: nothing on its way from the file to the windows waits for another thread.
using VentanaPuzzleDeathTest = VentanaPuzzle;
TEST_F(VentanaPuzzleDeathTest, UnaFotoGrisGrandeSeCargaAunqueNoPuedaEmpezarNingunHilo) {
    // Skipped where threads cannot be filtered, with the reason given.
    if (const auto motivo = prueba::motivoSinFiltroDeHilos()) GTEST_SKIP() << *motivo;
    const QString archivo = ruta(QStringLiteral("gris.jpg"));
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(prueba::jpegGris(2000, 3000));
    }
    // Death tests in the thread-safe style, so the child runs the body in a fresh process.
    const prueba::EstiloDeMuerte estilo("threadsafe");
    // The child exits 0 only if the 2000 x 3000 photo reached the entry surface and the right
    // click showed it whole in the sample, with sinHilosNuevosNiEsperasLargas in force from before
    // the load.
    EXPECT_EXIT(
        {
            F_puzzle& p = abrirPropio();
            p.ventanaQt()->grab();
            prueba::sinHilosNuevosNiEsperasLargas();
            {
                prueba::GuionDialogos guion;
                guion.abrir(archivo);
                p.Menu_carga->elegir();
            }
            p.P_carga->grab();
            p.Dsp_MouseDown(vbRightButton, 0, 10, 10);
            F_muestra& m = Ventanas::F_muestra();
            m.Image1->grab();
            const bool cargada = p.P_entrada->lienzo().ancho() == 2000 && m.esVisible() &&
                                 m.Image1->Picture().size() == QSize(2000, 3000);
            std::fprintf(stderr, "photo %d wide, sample %s\n", p.P_entrada->lienzo().ancho(),
                         m.esVisible() ? "shown" : "hidden");
            std::_Exit(cargada ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(VentanaPuzzle, UnArchivoIlegibleAvisaYConservaLaFoto) {
    F_puzzle& p = abrirPropio();
    const QString archivo = ruta(QStringLiteral("roto.jpg"));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("esto no es una foto");
    f.close();
    const QImage antes = p.P_entrada->lienzo().Picture();
    // A copy of the cells, compared after the failed load and after the cancel.
    const auto tablero = p.tablero.Tablero;
    {
        prueba::GuionDialogos guion;
        guion.abrir(archivo);
        guion.msgBox(QStringLiteral("ARCHIVO NO RECONOCIDO"), vbCritical, QStringLiteral("AVISO"));
        p.Menu_carga->elegir();
    }
    // The warning leaves the photograph and the board as they were.
    EXPECT_EQ(p.P_entrada->lienzo().Picture(), antes);
    EXPECT_EQ(p.tablero.Tablero, tablero);
    {
        prueba::GuionDialogos guion;  // a cancel shows nothing and changes nothing
        guion.cancelarArchivo();
        p.Menu_carga->elegir();
    }
    EXPECT_EQ(p.P_entrada->lienzo().Picture(), antes);
    EXPECT_EQ(p.tablero.Tablero, tablero);
}

// ---- Countdown ------------------------------------------------------------------------------------------------------

TEST_F(VentanaPuzzle, CuentaAtrasDeDiezMinutos) {
    // A ten-minute countdown, one second off per tick of Timer1.
    F_puzzle& p = abrirCromo(2, true);
    const Color verde = RGB(0, 255, 0), azul = RGB(0, 0, 255), rojo = RGB(255, 0, 0), blanco = RGB(255, 255, 255);
    EXPECT_EQ(p.P_barra.escala(), 600);
    std::map<int, Color> vistos;
    for (int tick = 1; tick <= 600; ++tick) {
        p.Timer1->disparar();
        // The bar colour seen at each remaining count.
        vistos[p.cuenta.Segundos_restantes] = p.P_barra.colorLinea();
        EXPECT_TRUE(p.esVisible()) << tick;
    }
    // Green down to two thirds of 600 (400), blue down to one third (200), red below.
    EXPECT_EQ(vistos[599], verde);
    EXPECT_EQ(vistos[400], verde);
    EXPECT_EQ(vistos[399], azul);
    EXPECT_EQ(vistos[200], azul);
    EXPECT_EQ(vistos[199], rojo);
    EXPECT_EQ(vistos[80], rojo);
    // Under 80 the colour changes every tick, between red and white.
    EXPECT_NE(vistos[79], vistos[78]);
    for (int r : {79, 78}) EXPECT_TRUE(vistos[r] == rojo || vistos[r] == blanco);
    // After 600 ticks the bar's line has shrunk to 0.
    EXPECT_EQ(p.P_barra.finLinea(), 0);
    p.Timer1->disparar();  // the 601st
    EXPECT_EQ(p.cuenta.Segundos_restantes, -1);
    // Past zero the window is hidden, yet the timer keeps running and the card mode stays.
    EXPECT_FALSE(p.esVisible());
    EXPECT_TRUE(p.Timer1->Enabled());
    EXPECT_EQ(Module1().Modo_puzzle, 3);
    // Long after: held at the lowest value, hidden at every tick.
    p.cuenta.Segundos_restantes = -32767;
    p.mostrar();
    p.Timer1->disparar();
    p.Timer1->disparar();
    // -32767 goes to -32768 and stays there on the next tick, the lowest 16-bit value.
    EXPECT_EQ(p.cuenta.Segundos_restantes, -32768);
    EXPECT_FALSE(p.esVisible());
}

TEST_F(VentanaPuzzle, CuentaAtrasDeVeinteMinutos) {
    F_puzzle& p = abrirCromo(3, false);
    // Twenty minutes: the bands break at 800 and 400, two thirds and one third of 1200.
    EXPECT_EQ(p.P_barra.escala(), 1200);
    std::map<int, Color> vistos;
    // 1125 ticks reach 75 left, past 79 and 78.
    for (int tick = 1; tick <= 1125; ++tick) {
        p.Timer1->disparar();
        vistos[p.cuenta.Segundos_restantes] = p.P_barra.colorLinea();
    }
    EXPECT_EQ(vistos[800], RGB(0, 255, 0));
    EXPECT_EQ(vistos[799], RGB(0, 0, 255));
    EXPECT_EQ(vistos[400], RGB(0, 0, 255));
    EXPECT_EQ(vistos[399], RGB(255, 0, 0));
    EXPECT_NE(vistos[79], vistos[78]);
}

TEST_F(VentanaPuzzle, UnPuzzleDeCromoAgotadoVuelveDesdeElMenuPrincipalConLaCuentaLlena) {
    F_puzzle& p = abrirCromo(2, true);
    p.cuenta.Segundos_restantes = 0;
    p.Timer1->disparar();
    // Run out: the window is hidden.
    ASSERT_FALSE(p.esVisible());
    const QImage tesela = p.P_entrada->lienzo().Picture();
    // The main menu's item brings back the card puzzle, not the photograph, with a full 600
    // seconds and the same tile.
    abrirPropio();
    EXPECT_TRUE(p.esVisible());
    EXPECT_EQ(Module1().Modo_puzzle, 3);
    EXPECT_EQ(p.cuenta.Segundos_restantes, 600);
    EXPECT_EQ(p.tablero.Num_piezas, 121);
    EXPECT_EQ(p.P_entrada->lienzo().Picture(), tesela);
    // Closing the window ends the card puzzle: the main window's item then opens the photograph.
    p.descargar();
    EXPECT_EQ(Module1().Modo_puzzle, 0);
    abrirPropio();
    EXPECT_EQ(Module1().Modo_puzzle, 1);
    // After the close, the main menu opens the built-in 1024-wide photograph in mode 1 again.
    EXPECT_EQ(p.P_entrada->lienzo().ancho(), 1024);
}

// ---- Sample window --------------------------------------------------------------------------------------------------

TEST_F(VentanaPuzzle, ElBotonDerechoMuestraYOcultaLaMuestra) {
    F_puzzle& p = abrirPropio();
    F_muestra& m = Ventanas::F_muestra();
    p.Dsp_MouseDown(vbRightButton, 0, 10, 10);
    EXPECT_TRUE(Module1().Muestra_visible);
    EXPECT_TRUE(m.esVisible());
    // The expected sizes; the last argument is true for the large sample, as in the next test.
    const puzzle::TamañoMuestra t = puzzle::Tamaño_muestra(anchoPantalla(), altoPantalla(), 1, false);
    // The picture fills the client area: the window's size less its frame.
    EXPECT_EQ(m.Image1->geometry(), QRect(0, 0, m.anchoCliente(), m.altoCliente()));
    EXPECT_EQ(m.Image1->size(), QSize(t.anchoImagen, t.altoImagen));
    // The sample shows the whole entry picture.
    EXPECT_EQ(m.Image1->Picture(), p.P_entrada->lienzo().Picture());
    p.Dsp_MouseDown(vbRightButton, 0, 10, 10);
    EXPECT_FALSE(Module1().Muestra_visible);
    EXPECT_FALSE(m.esVisible());
    // The left button never shows it.
    p.Dsp_MouseDown(vbLeftButton, 0, 10, 10);
    EXPECT_FALSE(m.esVisible());
}

TEST_F(VentanaPuzzle, GrandeConLaMuestraOcultaLaEnseñaSinTocarLaMarca) {
    F_puzzle& p = abrirPropio();
    F_muestra& m = Ventanas::F_muestra();
    // Grande shows the large sample at once without setting Muestra_visible.
    p.Menu_grande->elegir();
    EXPECT_TRUE(p.Menu_grande->Checked());
    EXPECT_FALSE(p.Menu_pequeña->Checked());
    EXPECT_TRUE(m.esVisible());
    EXPECT_FALSE(Module1().Muestra_visible);
    const puzzle::TamañoMuestra t = puzzle::Tamaño_muestra(anchoPantalla(), altoPantalla(), 1, true);
    EXPECT_EQ(m.Image1->geometry(), QRect(0, 0, m.anchoCliente(), m.altoCliente()));
    EXPECT_EQ(m.Image1->size(), QSize(t.anchoImagen, t.altoImagen));
    // Out of step: the first right click only sets the flag (and shows the large sample again).
    p.Dsp_MouseDown(vbRightButton, 0, 10, 10);
    EXPECT_TRUE(Module1().Muestra_visible);
    EXPECT_TRUE(m.esVisible());
    // A click on the sample hides it and inverts the flag.
    m.Image1_Click();
    EXPECT_FALSE(m.esVisible());
    EXPECT_FALSE(Module1().Muestra_visible);
    // A minimised sample is only restored.
    p.Menu_pequeña->elegir();
    m.fijarEstado(EstadoVentana::Minimizada);
    p.Mostrar_grande();
    EXPECT_EQ(m.estado(), EstadoVentana::Normal);
}

// ---- Deals as the menus run them ------------------------------------------------------------------------------------

TEST_F(VentanaPuzzle, UnRepartoSeCuentaEnSeguida) {
    F_puzzle& p = abrirPropio();
    // A deal with no piece in place: 64 under "QUEDAN", the number alone.
    std::vector<float> tiradas;
    // Draw k is ((k + 1) % 64 + 0.5) / 64, one place on from the identity deal, so no piece lands
    // in its own cell.
    for (int k = 0; k < 64; ++k) tiradas.push_back(((k + 1) % 64 + 0.5f) / 64);
    size_t i = 0;
    generador().fijarFuentePrueba([&] { return tiradas.at(i++); });
    p.Menu_64->elegir();
    // The counter is right after the deal, with no drop yet: 64.
    EXPECT_EQ(p.L_colocados->text(), QStringLiteral("64"));
    EXPECT_EQ(p.tablero.Colocados, 0);
    EXPECT_TRUE(tableroDibujado(p));

    // A deal that leaves every piece in its own cell is a win at once.
    tiradas.clear();
    // The identity deal: draw k gives piece k for cell k.
    for (int k = 0; k < 36; ++k) tiradas.push_back((k + 0.5f) / 36);
    i = 0;
    {
        prueba::GuionDialogos guion;
        guion.msgBox(QStringLiteral("MUY BIEN, ACABASTE EL PUZZLE"), vbInformation, Enhorabuena);
        // The deal alone raises the win message.
        p.Menu_36->elegir();
    }
    generador().fijarFuentePrueba(nullptr);
    EXPECT_EQ(p.L_colocados->text(), QStringLiteral("0"));
    EXPECT_TRUE(tableroDibujado(p));
}

TEST_F(VentanaPuzzle, CadaTamañoVuelveAPonerElSonido) {
    F_puzzle& p = abrirPropio();
    // Each size menu in turn, with the sound switched off just before.
    for (void (F_puzzle::*menu)() : {&F_puzzle::Menu_64_Click, &F_puzzle::Menu_121_Click, &F_puzzle::Menu_36_Click}) {
        p.Menu_sonido->elegir();
        ASSERT_FALSE(p.tablero.Sonido);
        (p.*menu)();
        EXPECT_TRUE(p.tablero.Sonido);
        EXPECT_TRUE(p.Menu_sonido->Checked());
    }
    // 36 was chosen last, so only it carries the mark.
    EXPECT_TRUE(p.Menu_36->Checked());
    EXPECT_FALSE(p.Menu_64->Checked());
    EXPECT_FALSE(p.Menu_121->Checked());
}
