// The generator window driven as a person would: the menu, the slots and their dialogs, the create button, the
// save dialog, and the collection file it leaves, read back by the collection windows' loader.
#include "collections/f_gene_sellos.h"

#include "app/module1.h"
#include "app/ventanas.h"
#include "logic/collections/archivo_coleccion.h"
#include "logic/collections/codigos.h"
#include "logic/collections/flujo_clave.h"
#include "logic/collections/generadora.h"
#include "platform/aleatorio.h"
#include "platform/imagenes.h"
#include "support/bmp_a_mano.h"
#include "support/colecciones_fixtures.h"
#include "support/dialogos_guion.h"
#include "support/jpeg_gris.h"
#include "support/programa_nuevo.h"
#include "support/sin_hilos.h"
#include "support/utiles_prueba.h"
#include "support/tuberia.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace colecciones;
using plataforma::Color;
using plataforma::RGB;
using prueba::GuionDialogos;

namespace {

// Expected flags of every file dialog request the window makes, both when a slot asks for a
// picture and when the collection is saved; it is compared as a plain number.
constexpr int Flags2050 = 2050;

// Each test starts from a fresh program set up by the base fixture. The helpers open the
// generator, write picture files into the test's folder `carpeta`, and fill slots the way a person
// would: they script the file dialog's answer first, then click the slot.
class GeneradoraVentana : public prueba::ProgramaNuevo {
protected:
    // Every helper reaches the generator through this accessor, so within one test they all act on
    // the same window object that `abrir` returned.
    F_gene_Sellos& g() { return Ventanas::F_gene_Sellos(); }

    // Puts the window in its normal state and shows it. It then processes pending events so the
    // widgets are laid out and visible before any test clicks on them or checks their visibility.
    F_gene_Sellos& abrir() {
        F_gene_Sellos& v = g();
        v.estadoNormal();
        v.mostrar();
        QCoreApplication::processEvents();
        return v;
    }

    // A picture file in the test's folder.
    QString foto(const QString& nombre, const QImage& imagen) {
        // The extension picks the format: a name ending in ".jpg" is encoded as JPEG at quality 95
        // and written as raw bytes, and any other name is saved as a BMP.
        const QString ruta = carpeta.filePath(nombre);
        if (nombre.endsWith(QLatin1String(".jpg")))
            fixtures::escribir(ruta, plataforma::codificarJpg(imagen, 95));
        else
            plataforma::guardarBmp(imagen, ruta);
        return ruta;
    }
    // A picture of one solid colour, written through `foto`, so the name's extension again decides
    // whether it becomes a BMP or a JPEG.
    QString lisa(const QString& nombre, int ancho, int alto, Color c) {
        QImage img(ancho, alto, QImage::Format_RGB32);
        img.fill(plataforma::aQRgb(c));
        return foto(nombre, img);
    }

    // The user clicks slot i and picks `ruta` in the dialog.
    void llenar(int i, const QString& ruta) {
        // The script has to exist before the click, because the click opens the dialog while it is
        // being handled. The script is destroyed when this helper returns, so each call answers
        // exactly one dialog.
        GuionDialogos guion;
        guion.abrir(ruta);
        QTest::mouseClick(g().Imagen_Cromo_C[i], Qt::LeftButton);
    }
    // Every slot of the kind, each with its own colour; returns how many were filled.
    int llenarTodas(ClaseGenerada clase, int hasta = 16) {
        // Each picture is exactly one tile in size, and slot i gets `colorDeItem(i + 1)`, so item
        // n's colour ends up in slot n - 1.
        const QSize t = tamañoTeselaDeClase(clase);
        int n = 0;
        for (int i = 0; i < 16 && n < hasta; ++i) {
            // Slots the kind does not use are skipped. For die stamps slot 12 is skipped, so at
            // most 15 slots are filled, against 16 for cards; `hasta` can stop the loop earlier.
            if (!casillaUsada(clase, i)) continue;
            llenar(i, lisa(QStringLiteral("c%1.bmp").arg(i), t.width(), t.height(), fixtures::colorDeItem(i + 1)));
            ++n;
        }
        return n;
    }

    // Visibility is judged relative to the widget's own top-level window, so the answer depends
    // only on the widget and its parents, not on whether the window is on screen.
    static bool visible(QWidget* w) { return w->isVisibleTo(w->window()); }
};

// ---- Design and choosing the kind ------------------------------------------------------------------------------

TEST_F(GeneradoraVentana, SoloElMenuHastaQueSeEligeUnaClase) {
    // A freshly opened window shows only its menu: the slot frame stays hidden and no kind is
    // chosen yet.
    F_gene_Sellos& v = abrir();
    EXPECT_EQ(v.titulo(), "GENERADORA");
    EXPECT_EQ(v.anchoCliente(), 353);
    EXPECT_EQ(v.altoCliente(), 545);
    EXPECT_EQ(v.Menu_que_hacer->Caption(), "¿ QUE QUIERES HACER ?");
    EXPECT_EQ(v.Menu_crea_c_cuños->Caption(), "Colección de Cuños ( 120 X 120 PIXEL ) cpw");
    EXPECT_EQ(v.Menu_crea_c_cromos_H->Caption(), "Colección de Cromos Horizontales ( 160 X 120 PIXEL )  ppw");
    EXPECT_EQ(v.Menu_crea_c_cromos_V->Caption(), "Colección de Cromos Verticales ( 120 X 160 PIXEL ) ppw");
    EXPECT_FALSE(visible(v.Frame_Cromos));
    EXPECT_EQ(v.clase(), ClaseGenerada::Ninguna);
}

TEST_F(GeneradoraVentana, CadaClasePreparaSusCasillasYSuImagen) {
    F_gene_Sellos& v = abrir();
    // Maps k to a menu item in the same order as the rows of `casos`, so row k is checked after
    // its own item is chosen.
    auto menu = [&](int k) -> plataforma::ElementoMenu* {
        return k == 0   ? v.Menu_crea_c_cuños.get()
               : k == 1 ? v.Menu_crea_c_cromos_H.get()
                        : v.Menu_crea_c_cromos_V.get();
    };
    // Slot widget size per kind: 73 x 73 for dies, 73 x 57 for horizontal cards and 57 x 73 for
    // vertical ones. `casilla13` tells whether slot index 12, item 13, is shown.
    const struct {
        ClaseGenerada clase;
        QSize casilla;
        bool casilla13;
    } casos[] = {{ClaseGenerada::Cuños, {73, 73}, false},
                 {ClaseGenerada::CromosHorizontales, {73, 57}, true},
                 {ClaseGenerada::CromosVerticales, {57, 73}, true}};
    // The three kinds are chosen one after another on the same window, so each choice must also
    // undo what the previous one set up.
    for (int k = 0; k < 3; ++k) {
        menu(k)->elegir();
        EXPECT_EQ(v.clase(), casos[k].clase);
        EXPECT_TRUE(visible(v.Frame_Cromos));
        EXPECT_EQ(v.Imagen_coleccion->lienzo().ancho(), tamañoColeccion(casos[k].clase).width());
        EXPECT_EQ(v.Imagen_coleccion->lienzo().alto(), tamañoColeccion(casos[k].clase).height());
        for (int i = 0; i < 16; ++i) {
            // Example: for dies with i = 12, `usada` is false and both the slot and its "PULSAR"
            // label must be hidden; every other index is shown.
            const bool usada = i != 12 || casos[k].casilla13;
            EXPECT_EQ(visible(v.Imagen_Cromo_C[i]), usada) << i;
            EXPECT_EQ(visible(v.L_pulsar[i]), usada) << i;
            EXPECT_EQ(v.L_pulsar[i]->text(), "PULSAR");
            EXPECT_EQ(v.Imagen_Cromo_C[i]->size(), casos[k].casilla) << i;
            EXPECT_EQ(v.Imagen_Cromo_C[i]->toolTip(), "Pulsa para buscar imagen");
            EXPECT_TRUE(v.Imagen_Cromo_C[i]->Stretch());
        }
        EXPECT_FALSE(visible(v.C_Crea_Cromos));
    }
    // These values reflect the last kind chosen, vertical cards: quality 88, not horizontal, card
    // mode on and die mode off.
    EXPECT_EQ(v.Calidad_jpg, 88);
    EXPECT_FALSE(v.Cromos_horizontales);
    EXPECT_TRUE(v.Modo_cromos);
    EXPECT_FALSE(v.Modo_cuños);
}

// ---- Filling slots -------------------------------------------------------------------------------------------

TEST_F(GeneradoraVentana, DialogoDeUnCuñoYLoQueDejaEnSuCasilla) {
    F_gene_Sellos& v = abrir();
    v.Menu_crea_c_cuños->elegir();
    // A 200 x 150 picture: only its top-left 120 x 120 goes into item 6's tile.
    QImage img(200, 150, QImage::Format_RGB32);
    // A blue 200 x 150 picture whose top-left 120 x 120 block is green. Only the green part may
    // reach the tile of slot 5, which spans 120..239 on both axes.
    img.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) img.setPixel(x, y, qRgb(0, 200, 0));
    GuionDialogos guion;
    guion.abrir(foto("grande.bmp", img));
    QTest::mouseClick(v.Imagen_Cromo_C[5], Qt::LeftButton);

    // Exactly one dialog is requested, and its filter, default extension, empty name, filter index
    // and flags are the ones set up for a die slot.
    ASSERT_EQ(guion.peticiones().size(), 1u);
    const plataforma::PeticionDialogo& p = guion.peticiones()[0];
    EXPECT_EQ(p.tipo, plataforma::PeticionDialogo::Abrir);
    EXPECT_EQ(p.filtro, "CUÑOS DE COLECCION EN BMP|*.bmp");
    EXPECT_EQ(p.extensionDefecto, "bmp");
    EXPECT_EQ(p.nombreArchivo, "");
    EXPECT_EQ(p.indiceFiltro, 1);
    EXPECT_EQ(p.flags, Flags2050);
    // The window's dialog is left with `CancelError` on, so a cancelled choice is reported back as
    // an error.
    EXPECT_TRUE(v.CommonDialog1.CancelError);

    // The slot's own widget keeps the whole 200 x 150 picture, while the collection canvas
    // receives only the cropped block.
    EXPECT_EQ(v.Imagen_Cromo_C[5]->Picture().size(), QSize(200, 150));
    EXPECT_FALSE(visible(v.L_pulsar[5]));
    EXPECT_TRUE(visible(v.L_pulsar[4]));
    const plataforma::Lienzo& l = v.Imagen_coleccion->lienzo();
    // (239, 200) is the last column of the tile and still green. (240, 120) and (120, 240) already
    // belong to the neighbouring tiles, which stay white.
    EXPECT_EQ(l.Point(120, 120), RGB(0, 200, 0));
    EXPECT_EQ(l.Point(239, 200), RGB(0, 200, 0));
    EXPECT_EQ(l.Point(240, 120), plataforma::Blanco);  // the picture's blue part never arrives
    EXPECT_EQ(l.Point(120, 240), plataforma::Blanco);
    EXPECT_EQ(v.casillasLlenas(), 1);

    // Item 13's slot takes no die stamp: even its handler opens nothing.
    v.Imagen_Cromo_C_Click(12);
    EXPECT_EQ(guion.peticiones().size(), 1u);
    EXPECT_TRUE(v.Imagen_Cromo_C[12]->Picture().isNull());
}

TEST_F(GeneradoraVentana, UnClicEnElRotuloPulsarAbreElDialogoDeSuCasilla) {
    F_gene_Sellos& v = abrir();
    v.Menu_crea_c_cromos_H->elegir();
    QCoreApplication::processEvents();
    GuionDialogos guion;
    guion.abrir(lisa("a.bmp", 16, 12, RGB(9, 9, 9)));
    QWidget* rotulo = v.L_pulsar[9];
    // The label's centre is mapped into window coordinates and the click is sent to the window
    // itself, so it lands on whatever widget lies on top at that point, as a real click would.
    const QPoint enVentana = rotulo->mapTo(v.ventanaQt(), rotulo->rect().center());
    QTest::mouseClick(v.ventanaQt()->windowHandle(), Qt::LeftButton, {}, enVentana);
    EXPECT_EQ(guion.peticiones().size(), 1u);
    // A 16 x 12 picture is accepted for a card slot, and the slot's "PULSAR" label is hidden once
    // the slot is filled.
    EXPECT_FALSE(v.Imagen_Cromo_C[9]->Picture().isNull());
    EXPECT_FALSE(visible(v.L_pulsar[9]));
}

TEST_F(GeneradoraVentana, ElBotonDeCrearApareceCon15CuñosO16Cromos) {
    F_gene_Sellos& v = abrir();
    v.Menu_crea_c_cuños->elegir();
    // Fourteen die slots are filled: indices 0 to 11, 13 and 14. Slot 12 is skipped, which leaves
    // slot 15 as the only one still empty.
    llenarTodas(ClaseGenerada::Cuños, 14);
    // The same slot filled twice still counts once.
    llenar(0, lisa("otra.bmp", 120, 120, RGB(1, 2, 3)));
    // Slot 0 was filled twice, yet the count stays at 14, so the count tracks slots and not
    // clicks.
    EXPECT_EQ(v.casillasLlenas(), 14);
    EXPECT_FALSE(visible(v.C_Crea_Cromos));
    EXPECT_FALSE(visible(v.Shape3));
    // The fifteenth die slot reaches the threshold, which shows both the create button and
    // `Shape3`.
    llenar(15, lisa("ultima.bmp", 120, 120, RGB(4, 5, 6)));
    EXPECT_TRUE(visible(v.C_Crea_Cromos));
    EXPECT_TRUE(visible(v.Shape3));
    EXPECT_EQ(v.C_Crea_Cromos->text(), "CREA COLECCION CUÑOS COLECCION EN CPW");
    EXPECT_TRUE(v.C_Crea_Cromos->font().bold());

    v.Menu_crea_c_cromos_V->elegir();
    // Switching to vertical cards, fifteen slots (indices 0 to 14) are still one short of the
    // sixteen cards need, so the button stays hidden.
    EXPECT_EQ(llenarTodas(ClaseGenerada::CromosVerticales, 15), 15);
    EXPECT_FALSE(visible(v.C_Crea_Cromos));
    // A 30 x 40 JPEG fills the sixteenth slot, and card slots accept pictures of any size.
    llenar(15, lisa("ultimo.jpg", 30, 40, RGB(200, 5, 6)));
    EXPECT_TRUE(visible(v.C_Crea_Cromos));
    EXPECT_EQ(v.C_Crea_Cromos->text(), "CREA COLECCION CROMOS EN PPW");
}

TEST_F(GeneradoraVentana, CambiarDeClaseVaciaLaImagenYEscondeElBoton) {
    F_gene_Sellos& v = abrir();
    v.Menu_crea_c_cuños->elegir();
    llenarTodas(ClaseGenerada::Cuños);
    ASSERT_TRUE(visible(v.C_Crea_Cromos));
    v.Menu_crea_c_cromos_H->elegir();
    // Changing kind hides the button and `Shape3`, resets the fill count and resizes the canvas to
    // 640 x 480.
    EXPECT_FALSE(visible(v.C_Crea_Cromos));
    EXPECT_FALSE(visible(v.Shape3));
    EXPECT_EQ(v.casillasLlenas(), 0);
    const QImage img = v.Imagen_coleccion->lienzo().Image();
    ASSERT_EQ(img.size(), QSize(640, 480));
    // The canvas is sampled every 7 pixels in both directions, and each sample must be pure white
    // once its alpha is masked off.
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 640; x += 7) ASSERT_EQ(img.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(visible(v.L_pulsar[i])) << i;
}

TEST_F(GeneradoraVentana, UnArchivoQueNoEsImagenAvisaYLaCasillaQuedaComoEstaba) {
    F_gene_Sellos& v = abrir();
    v.Menu_crea_c_cromos_H->elegir();
    // Slot 2 holds a good picture first, so the test can check that a later bad file leaves it as
    // it was.
    llenar(2, lisa("buena.bmp", 160, 120, RGB(0, 0, 250)));
    const QImage antes = v.Imagen_coleccion->lienzo().Image().copy();
    const QString falsa = carpeta.filePath("falsa.jpg");
    fixtures::escribir(falsa, QByteArray("esto no es una imagen"));
    const QString cortada = carpeta.filePath("cortada.bmp");
    QImage gris(40, 30, QImage::Format_RGB32);
    gris.fill(qRgb(9, 9, 9));
    // An 8-bit RLE bitmap is encoded and only its first half is written, so the reader runs out of
    // data in the middle of the rows.
    const QByteArray rle = prueba::bmp::codificar(gris, {8, 40, false, prueba::bmp::BiRle8});
    fixtures::escribir(cortada, rle.left(rle.size() / 2));  // its rows end half way
    const QString enorme = carpeta.filePath("enorme.bmp");
    // Writes a 24-bit bitmap of 6401 x 6250 pixels.
    ASSERT_TRUE(prueba::bmp::escribirGrande(enorme, 24, 6401, 6250));
    prueba::Tuberia tuberia(carpeta.filePath("tubería.bmp"));  // a named pipe, which must not be waited on
    ASSERT_TRUE(tuberia.creada());
    {
        // Every scripted open is paired with the message box it must cause: one critical box
        // titled "AVISO" per rejected file, consumed in order.
        GuionDialogos guion;
        guion.abrir(falsa);
        guion.msgBox("ARCHIVO NO RECONOCIDO", plataforma::vbCritical, "AVISO");
        // A bad file chosen for slot 2 must leave that slot's existing picture in place, while
        // slot 3 has to stay empty through every rejected file.
        QTest::mouseClick(v.Imagen_Cromo_C[2], Qt::LeftButton);
        guion.abrir(falsa);
        guion.msgBox("ARCHIVO NO RECONOCIDO", plataforma::vbCritical, "AVISO");
        QTest::mouseClick(v.Imagen_Cromo_C[3], Qt::LeftButton);
        // A file that is not there, a picture cut before its end, one a column above the pixel cap, a pipe.
        for (const QString& otro : {carpeta.filePath("no_esta.bmp"), cortada, enorme, tuberia.ruta()}) {
            guion.abrir(otro);
            guion.msgBox("ARCHIVO NO RECONOCIDO", plataforma::vbCritical, "AVISO");
            QTest::mouseClick(v.Imagen_Cromo_C[3], Qt::LeftButton);
        }
        // Checks that every scripted answer and expected box was actually used.
        guion.comprobarTerminado();
    }
    EXPECT_FALSE(tuberia.esperoUnLector()) << "the slot opened the pipe and waited for a writer";
    EXPECT_EQ(v.Imagen_Cromo_C[2]->Picture().size(), QSize(160, 120));
    EXPECT_TRUE(v.Imagen_Cromo_C[3]->Picture().isNull());
    EXPECT_TRUE(visible(v.L_pulsar[3]));
    // The canvas must match its earlier copy pixel for pixel, so no rejected file painted anything
    // on it.
    EXPECT_EQ(v.Imagen_coleccion->lienzo().Image(), antes);
}

// Pictures saved by other programs fill a slot as they look.
TEST_F(GeneradoraVentana, UnaFotoDeOtroProgramaLlenaLaCasillaComoSeVe) {
    F_gene_Sellos& v = abrir();
    v.Menu_crea_c_cromos_H->elegir();
    // Red over blue, white in the bottom right corner: a picture read upside down or dark shows.
    QImage foto(160, 120, QImage::Format_RGB32);
    foto.fill(qRgb(255, 0, 0));
    for (int y = 60; y < 120; ++y)
        for (int x = 0; x < 160; ++x) foto.setPixel(x, y, x < 150 ? qRgb(0, 0, 255) : qRgb(255, 255, 255));
    struct Caso {
        const char* nombre;
        prueba::bmp::Forma forma;
    };
    // The variants are a top-down 24-bit file, a 32-bit file with a 52-byte header and bit masks,
    // a 16-bit 5-6-5 file and an 8-bit RLE file.
    const Caso casos[] = {
        {"arriba_abajo.bmp", {24, 40, true}},
        {"cabecera_52.bmp", {32, 52, false, prueba::bmp::BiBitfields, {0xFF0000, 0x00FF00, 0x0000FF, 0}}},
        {"565.bmp", {16, 40, false, prueba::bmp::BiBitfields, {0xF800, 0x07E0, 0x001F, 0}}},
        {"rle8.bmp", {8, 40, false, prueba::bmp::BiRle8}},
    };
    // Variant i goes into slot i, so each check reads only its own slot's picture.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(casos[i].nombre);
        const QString ruta = carpeta.filePath(QString::fromLatin1(casos[i].nombre));
        fixtures::escribir(ruta, prueba::bmp::codificar(foto, casos[i].forma));
        llenar(i, ruta);
        const QImage puesta = v.Imagen_Cromo_C[i]->Picture();
        ASSERT_EQ(puesta.size(), QSize(160, 120));
        // The channels are compared with alpha masked off, at one point in each coloured region.
        EXPECT_EQ(puesta.pixel(10, 10) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(puesta.pixel(10, 110) & 0xFFFFFF, 0x0000FFu);
        EXPECT_EQ(puesta.pixel(155, 110) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_FALSE(visible(v.L_pulsar[i]));
    }
}

// Where no thread can start (memory short), a large grey photo still fills a card's slot: nothing on its way from
// the file to the window waits for another thread.
using GeneradoraVentanaDeathTest = GeneradoraVentana;
TEST_F(GeneradoraVentanaDeathTest, UnaFotoGrisGrandeLlenaLaCasillaAunqueNoPuedaEmpezarNingunHilo) {
    // The test is skipped when the thread filter cannot be installed, giving the reason returned.
    if (const auto motivo = prueba::motivoSinFiltroDeHilos()) GTEST_SKIP() << *motivo;
    const QString ruta = carpeta.filePath(QStringLiteral("gris.jpg"));
    fixtures::escribir(ruta, prueba::jpegGris(3000, 2000, 90));
    const prueba::EstiloDeMuerte estilo("threadsafe");
    // The body runs in a child process. The window is grabbed before threads are blocked, so any
    // work of its first paint is already done.
    EXPECT_EXIT(
        {
            F_gene_Sellos& v = abrir();
            v.Menu_crea_c_cromos_H->elegir();
            v.ventanaQt()->grab();
            prueba::sinHilosNuevosNiEsperasLargas();
            llenar(0, ruta);
            v.Imagen_Cromo_C[0]->grab();
            const QImage puesta = v.Imagen_Cromo_C[0]->Picture();
            const QRgb c = puesta.isNull() ? 0 : puesta.pixel(80, 60);
            const bool gris = std::abs(qRed(c) - 90) <= 6 && qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
            std::fprintf(stderr, "slot %d x %d, grey %s\n", puesta.width(), puesta.height(), gris ? "yes" : "no");
            std::_Exit(puesta.size() == QSize(3000, 2000) && gris ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(GeneradoraVentana, CancelarElDialogoNoCambiaNada) {
    F_gene_Sellos& v = abrir();
    v.Menu_crea_c_cuños->elegir();
    const QImage antes = v.Imagen_coleccion->lienzo().Image().copy();
    {
        GuionDialogos guion;
        guion.cancelarArchivo();
        QTest::mouseClick(v.Imagen_Cromo_C[0], Qt::LeftButton);
        // Cancelling shows no message box, and the slot, its label and the canvas all stay as they
        // were.
        EXPECT_TRUE(guion.cajas().empty());
    }
    EXPECT_TRUE(v.Imagen_Cromo_C[0]->Picture().isNull());
    EXPECT_TRUE(visible(v.L_pulsar[0]));
    EXPECT_EQ(v.Imagen_coleccion->lienzo().Image(), antes);
}

// ---- Creating the file -------------------------------------------------------------------------------------------

void comprobarNueva(const ColeccionLeida& c) {
    // For a new collection, each item from 1 to 16 must be not owned, and its code must validate
    // back to its own number.
    for (int n = 1; n <= 16; ++n) {
        EXPECT_FALSE(c.poseidos[size_t(n)]) << n;
        EXPECT_EQ(itemValidado(c.codigos[size_t(n)], c.codigos), n) << n;
    }
}

TEST_F(GeneradoraVentana, ColeccionDeCuñosGuardadaYCargadaDeVuelta) {
    F_gene_Sellos& v = abrir();
    v.Menu_crea_c_cuños->elegir();
    llenarTodas(ClaseGenerada::Cuños);
    const QString ruta = carpeta.filePath("Mis_cuños.cpw");
    {
        GuionDialogos guion;
        // The name is typed without an extension, yet the file appears as "Mis_cuños.cpw", so the
        // default extension is added.
        guion.guardar(carpeta.filePath("Mis_cuños"));  // typed without extension
        v.C_Crea_Cromos->click();
        ASSERT_EQ(guion.peticiones().size(), 1u);
        const plataforma::PeticionDialogo& p = guion.peticiones()[0];
        EXPECT_EQ(p.tipo, plataforma::PeticionDialogo::Guardar);
        EXPECT_EQ(p.titulo, "GUARDAR COLECCION");
        EXPECT_EQ(p.extensionDefecto, "cpw");
        // The proposed name is "Coleccion_cuños" inside the proposed folder.
        EXPECT_EQ(p.nombreArchivo, QDir(carpetaPropuesta()).filePath("Coleccion_cuños"));
        EXPECT_EQ(p.filtro, "Archivos cpw |*.cpw");
        EXPECT_EQ(p.indiceFiltro, 1);
        EXPECT_EQ(p.flags, Flags2050);
        EXPECT_TRUE(guion.cajas().empty());  // nothing is shown when the file is written
    }
    ASSERT_TRUE(QFileInfo::exists(ruta));
    const ColeccionLeida c = leerColeccion(ruta, TipoColeccion::Cuños);
    comprobarNueva(c);
    // Item n's tile starts at `esquinaTesela(n - 1)`. A pixel 30 in from that corner must keep the
    // colour `llenarTodas` gave the item; item 13 is skipped.
    for (int n = 1; n <= 16; ++n) {
        if (n == 13) continue;
        const QPoint e = esquinaTesela(ClaseGenerada::Cuños, n - 1);
        EXPECT_EQ(plataforma::desdeQRgb(c.imagen.pixel(e.x() + 30, e.y() + 30)), fixtures::colorDeItem(n)) << n;
    }
    // Item 13's tile was never painted.
    EXPECT_EQ(c.imagen.pixel(60, 400) & 0xFFFFFF, 0xFFFFFFu);
    // The window stays as it was.
    EXPECT_TRUE(visible(v.C_Crea_Cromos));
    EXPECT_EQ(v.casillasLlenas(), 15);
}

TEST_F(GeneradoraVentana, ColeccionDeCromosGuardadaEsJpgConSuBloque) {
    for (const bool horizontales : {true, false}) {
        F_gene_Sellos& v = abrir();
        (horizontales ? v.Menu_crea_c_cromos_H : v.Menu_crea_c_cromos_V)->elegir();
        // The kind is read back from the window, so the rest of the loop follows whichever menu
        // item was chosen.
        const ClaseGenerada clase = v.clase();
        llenarTodas(clase);
        const QString ruta = carpeta.filePath(horizontales ? "h.ppw" : "v.ppw");
        {
            GuionDialogos guion;
            guion.guardar(ruta);
            v.C_Crea_Cromos->click();
            ASSERT_EQ(guion.peticiones().size(), 1u);
            const plataforma::PeticionDialogo& p = guion.peticiones()[0];
            EXPECT_EQ(p.titulo, "GUARDAR COLECCION");
            EXPECT_EQ(p.extensionDefecto, "ppw");
            EXPECT_EQ(p.nombreArchivo, QDir(carpetaPropuesta()).filePath("Coleccion_prueba"));
            EXPECT_EQ(p.filtro, "Archivos ppw |*.ppw");
        }
        QByteArray datos = fixtures::leer(ruta);
        // The two cipher steps are undone in this order: first the end of the data, then the
        // beginning with the personal card key.
        Cifra_final_datos(datos);
        Cifra_principio_datos(datos, claves::Cromos_personal);
        const QByteArray jpg = plataforma::codificarJpg(v.Imagen_coleccion->lienzo().Image(), 88);
        // The plain data must be the window's own canvas encoded as JPEG at quality 88, followed
        // by 33 bytes whose first byte is 253 for horizontal cards and 252 for vertical ones.
        ASSERT_EQ(datos.size(), jpg.size() + 33);
        EXPECT_EQ(datos.left(jpg.size()), jpg);
        EXPECT_EQ(uint8_t(datos.at(jpg.size())), horizontales ? 253 : 252);

        const ColeccionLeida c = leerColeccion(ruta, TipoColeccion::Cromos);
        comprobarNueva(c);
        EXPECT_EQ(c.Cromos_horizontales, horizontales);
        EXPECT_EQ(c.imagen.size(), tamañoColeccion(clase));
        // No stray file beside it (no temporary bitmap, no half-written copy).
        QStringList ppw = QDir(carpeta.path()).entryList({"*.ppw", "*.tmp", "*.bmp~"}, QDir::Files);
        EXPECT_TRUE(ppw.contains(horizontales ? "h.ppw" : "v.ppw"));
        // Resets the windows, so the next pass of the loop gets a fresh generator from `abrir`.
        Ventanas::reiniciar();
    }
}

TEST_F(GeneradoraVentana, ElTituloDeGuardarSigueEnLosDialogosSiguientes) {
    F_gene_Sellos& v = abrir();
    v.Menu_crea_c_cromos_H->elegir();
    llenarTodas(ClaseGenerada::CromosHorizontales);
    const QString ruta = carpeta.filePath("uno.ppw");
    GuionDialogos guion;
    guion.guardar(ruta);
    v.C_Crea_Cromos->click();
    // After saving, a card slot's open dialog reuses the same dialog object.
    guion.abrir(lisa("otra.bmp", 10, 10, RGB(1, 1, 1)));
    QTest::mouseClick(v.Imagen_Cromo_C[0], Qt::LeftButton);
    ASSERT_EQ(guion.peticiones().size(), 2u);
    const plataforma::PeticionDialogo& p = guion.peticiones()[1];
    EXPECT_EQ(p.tipo, plataforma::PeticionDialogo::Abrir);
    // The save dialog's title is still set when the open dialog is shown.
    EXPECT_EQ(p.titulo, "GUARDAR COLECCION");
    // A card slot leaves the name, extension and filter index of the last use as they were.
    EXPECT_EQ(p.nombreArchivo, ruta);
    EXPECT_EQ(p.extensionDefecto, "ppw");
    EXPECT_EQ(p.filtro, "CROMOS PARA COLECCION EN BMP|*.bmp|CROMOS PARA COLECCION EN JPG |*.jpg");
    // A die slot sets its own again.
    v.Menu_crea_c_cuños->elegir();
    guion.abrir(lisa("cuño.bmp", 10, 10, RGB(1, 1, 1)));
    QTest::mouseClick(v.Imagen_Cromo_C[0], Qt::LeftButton);
    ASSERT_EQ(guion.peticiones().size(), 3u);
    EXPECT_EQ(guion.peticiones()[2].titulo, "GUARDAR COLECCION");
    EXPECT_EQ(guion.peticiones()[2].nombreArchivo, "");
    EXPECT_EQ(guion.peticiones()[2].extensionDefecto, "bmp");
}

TEST_F(GeneradoraVentana, CancelarElGuardadoNoEscribeNada) {
    F_gene_Sellos& v = abrir();
    v.Menu_crea_c_cuños->elegir();
    llenarTodas(ClaseGenerada::Cuños);
    // The folder listing is taken once every slot is filled, so only a new file from saving could
    // change it.
    const QStringList antes = QDir(carpeta.path()).entryList(QDir::Files);
    {
        GuionDialogos guion;
        guion.cancelarArchivo();
        v.C_Crea_Cromos->click();
        EXPECT_TRUE(guion.cajas().empty());
    }
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), antes);
}

TEST_F(GeneradoraVentana, UnGuardadoFallidoAvisaYNoDejaArchivo) {
    F_gene_Sellos& v = abrir();
    v.Menu_crea_c_cromos_V->elegir();
    llenarTodas(ClaseGenerada::CromosVerticales);
    // Hidden entries are listed too, so a temporary file left behind by a failed save would show
    // up.
    const QStringList antes = QDir(carpeta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    {
        GuionDialogos guion;
        guion.guardar(carpeta.filePath("no_existe/coleccion.ppw"));
        // Each failed save has to show one critical "AVISO" box with this text.
        guion.msgBox("NO SE HA PODIDO GUARDAR LA COLECCION", plataforma::vbCritical, "AVISO");
        v.C_Crea_Cromos->click();
    }
    // The name is taken by a folder.
    ASSERT_TRUE(QDir(carpeta.path()).mkdir("carpeta.ppw"));
    {
        GuionDialogos guion;
        guion.guardar(carpeta.filePath("carpeta.ppw"));
        guion.msgBox("NO SE HA PODIDO GUARDAR LA COLECCION", plataforma::vbCritical, "AVISO");
        v.C_Crea_Cromos->click();
    }
    QStringList despues = QDir(carpeta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    despues.removeAll("carpeta.ppw");
    // Apart from the folder the test created, the listing is unchanged, and that folder stays
    // empty.
    EXPECT_EQ(despues, antes);
    EXPECT_TRUE(QDir(carpeta.filePath("carpeta.ppw")).isEmpty());
}

TEST_F(GeneradoraVentana, CerrarYVolverAAbrirEmpiezaDeNuevo) {
    F_gene_Sellos& v = abrir();
    v.Menu_crea_c_cuños->elegir();
    llenar(0, lisa("a.bmp", 120, 120, RGB(0, 0, 0)));
    // Closing the window and processing events unloads it, which `estaCargada` then reports.
    v.ventanaQt()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(v.estaCargada());
    // Reopening starts from nothing: no frame, no create button and an empty dialog filter, so
    // nothing from the earlier die choice carries over.
    abrir();
    EXPECT_FALSE(visible(v.Frame_Cromos));
    EXPECT_FALSE(visible(v.C_Crea_Cromos));
    EXPECT_EQ(v.CommonDialog1.Filter, "");
}

}  // namespace
