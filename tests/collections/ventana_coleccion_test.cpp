// The collection windows driven as a user drives them: loading collection files, typing item codes, clicking
// items, the right-button games, the earn-codes button, the checklist picture saved for friends, hiding and closing.
#include "app/f_vista_p.h"
#include "collections/entrega_codigo.h"
#include "games/parejas/f_parejas.h"
#include "games/puzzle/f_puzzle.h"
#include "logic/collections/vista_poseidos.h"
#include "platform/imagenes.h"
#include "simulator/engine/motor.h"
#include "simulator/window/f_k5193.h"
#include "support/utiles_prueba.h"
#include "ventana_coleccion_fixture.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <algorithm>
#include <array>
#include <string>
#include <tuple>

using namespace plataforma;
using colecciones::TipoColeccion;

namespace {

// Turns one pixel of a QImage into the platform Color type, so tiles can be compared directly with
// Negro, Blanco or fixtures::colorDeItem.
Color px(const QImage& img, int x, int y) { return desdeQRgb(img.pixel(x, y)); }

// Whether box n of the checklist is crossed (a pixel on the falling diagonal, below the number).
bool casillaCruzada(VentanaColeccion& v, int n) {
    // esquinaCasilla takes a 0-based box index, so checklist box n is looked up at n - 1; for
    // example, box 2 uses corner index 1.
    const QPoint c = colecciones::esquinaCasilla(n - 1);
    // Only a pixel painted in the current Module1 ink colour counts as crossed. A test that
    // changes Color_tinta after drawing would read every box as not crossed.
    return v.Picture1->lienzo().Point(c.x() + 20, c.y() + 20) == Module1().Color_tinta;
}

// The byte at a 1-based position of a file.
uint8_t byteEn(const QString& ruta, int64_t posicion) {
    // Positions are 1-based, so one is subtracted before indexing. byteEn(ruta, 104) reads index
    // 103, which is the die-file mark of item 4. The caller must pass a position inside the file.
    return static_cast<uint8_t>(fixtures::leer(ruta).at(static_cast<qsizetype>(posicion - 1)));
}

// A card file with its tail stream undone, so its marks can be read.
QByteArray colaDescifrada(const QString& ruta) {
    // The whole file is read, so the returned array keeps the file's size and its unenciphered
    // head.
    QByteArray d = fixtures::leer(ruta);
    // Runs cifrar with the card tail key over the last 99 bytes (start offset size - 99). Here
    // that turns the enciphered tail back into readable marks; the bytes before the tail come back
    // as read.
    return fixtures::cifrar(d, colecciones::claves::Cola_cromos, static_cast<int>(d.size()) - 99, 99);
}

// Item n's owned mark as the collection file holds it (254: owned): a die file keeps it at byte 100 + n, a card
// file in its enciphered tail.
int marcaEnArchivo(TipoColeccion tipo, const QString& ruta, int n) {
    // For a die file, item 1's mark is at byte 101 and item 16's at byte 116.
    if (tipo == TipoColeccion::Cuños) return byteEn(ruta, 100 + n);
    // A card file keeps its marks enciphered, so the tail is deciphered before reading.
    const QByteArray claro = colaDescifrada(ruta);
    // Card marks sit in the last 32 clear bytes. Item n is at index size - 32 + n - 1, so item 1
    // is at size - 32 and item 16 at size - 17.
    return static_cast<uint8_t>(claro.at(claro.size() - 32 + n - 1));
}

// The owned items, as "3 11 16".
QString itemsPoseidos(const std::array<bool, 17>& poseidos) {
    // Index 0 of the array is ignored: only items 1 to 16 are listed.
    QStringList items;
    // Items are visited in ascending order, so the text is always sorted. For example, owned items
    // 3, 11 and 16 give "3 11 16".
    for (int n = 1; n <= 16; ++n)
        if (poseidos[static_cast<size_t>(n)]) items << QString::number(n);
    // With nothing owned the result is an empty string, which a test can compare against the
    // number it expected.
    return items.join(u' ');
}

}  // namespace

// ---- Loading --------------------------------------------------------------------------------------------------------

TEST_F(VentanaDeColeccion, CargarCuñosLeeMarcasCodigosVistaYNombre) {
    // Each default-built fixture collection has every item's code from seed 10 + n; the fields set
    // below override single items.
    fixtures::Coleccion c;
    // Item 2 gets the owned mark 254, and item 5 gets mark 0. The checks below expect both to load
    // as owned and all other items not to.
    c.marcas[2] = 254;
    c.marcas[5] = 0;
    // Item 7's code is built from seed 200 instead of the default 17, so the loaded codes must
    // come from the file, not from a formula.
    c.semillas[7] = 200;
    const QString archivo = escribirCuños(QStringLiteral("Primavera.cpw"), c);
    // The file is captured before loading so that the end of the test can prove loading writes
    // nothing.
    const QByteArray antes = fixtures::leer(archivo);

    // The scripted dialog answers the next open request with this file and records the request, so
    // its fields can be checked.
    prueba::GuionDialogos guion;
    guion.abrir(archivo);
    F_Coleccion& v = Ventanas::F_Coleccion();
    v.C_carga->pulsar();

    // The main window's dialog, set up as an open dialog for die-stamp collections.
    ASSERT_EQ(guion.peticiones().size(), 1u);
    // Exactly one request was checked above, so index 0 is that open dialog.
    const PeticionDialogo& p = guion.peticiones()[0];
    EXPECT_EQ(p.tipo, PeticionDialogo::Abrir);
    EXPECT_EQ(p.filtro, QStringLiteral("COLECCIONES DE CUÑOS cpw|*.cpw"));
    EXPECT_EQ(p.extensionDefecto, QStringLiteral("cpw"));
    EXPECT_EQ(p.indiceFiltro, 1);
    EXPECT_EQ(p.flags, 2050);
    EXPECT_TRUE(p.nombreArchivo.isEmpty());

    // The collection state lives in Module1, shared by both windows, so the checks read it rather
    // than the window.
    Module1_t& m = Module1();
    EXPECT_TRUE(m.Cuños_cargados);
    EXPECT_FALSE(m.Cromos_cargados);
    // The loop covers every item from 1 to 16, so a stray owned item anywhere fails with its
    // number in the message.
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(m.Cuños_poseidos[n], n == 2 || n == 5) << n;
    // Item 7 was given seed 200; item 16 keeps the default seed 10 + 16 = 26.
    EXPECT_EQ(m.Codigos_cuños[7], codigo(7, 200));
    EXPECT_EQ(m.Codigos_cuños[16], codigo(16));
    // The loaded path becomes Module1's current collection file, and the name shown is the file
    // name without its extension.
    EXPECT_EQ(m.Archivo_coleccion, archivo);
    EXPECT_EQ(m.Nombre_coleccion_cuños, QStringLiteral("Primavera"));
    EXPECT_TRUE(v.Frame1->isVisibleTo(v.cliente()));

    // The items: 125 x 125 tiles, the owned ones clean, the others marked, item 13 never shown.
    EXPECT_EQ(v.Imagen_cuño_C[1]->Picture().size(), QSize(125, 125));
    // Tile index 1 is item 2, which is owned, so its pixel at (30, 30) shows the item's own colour
    // rather than a mark.
    EXPECT_EQ(px(v.Imagen_cuño_C[1]->Picture(), 30, 30), fixtures::colorDeItem(2));
    // Tile index 0 is item 1, which is not owned: its sampled pixel is black and it carries the
    // not-owned tooltip.
    EXPECT_EQ(px(v.Imagen_cuño_C[0]->Picture(), 30, 30), Negro);
    EXPECT_EQ(v.Imagen_cuño_C[0]->toolTip(), colecciones::AyudaNoPoseido);
    EXPECT_TRUE(v.Imagen_cuño_C[1]->toolTip().isEmpty());
    // Index 12 is item 13. The die window never gives it a picture and hides both its image and
    // its label, although its code still exists.
    EXPECT_TRUE(v.Imagen_cuño_C[12]->Picture().isNull());
    EXPECT_FALSE(v.Imagen_cuño_C[12]->isVisibleTo(v.cliente()));
    EXPECT_FALSE(v.Label2[12]->isVisibleTo(v.cliente()));
    EXPECT_EQ(v.Label2[13]->text(), QStringLiteral("13"));
    EXPECT_EQ(v.Label2[15]->text(), QStringLiteral("15"));
    // Boxes 2 and 5 are crossed from the file's marks as soon as the file loads, and box 1 is not.
    EXPECT_TRUE(casillaCruzada(v, 2));
    EXPECT_TRUE(casillaCruzada(v, 5));
    EXPECT_FALSE(casillaCruzada(v, 1));

    // Loading never changes the file and leaves no working copy behind.
    EXPECT_EQ(fixtures::leer(archivo), antes);
    // The folder holds only the fixture file, so loading made no temporary or backup file.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{QStringLiteral("Primavera.cpw")});
}

TEST_F(VentanaDeColeccion, CargarCromosHorizontalesYVerticales) {
    // The same checks run for a horizontal and a vertical card collection, each in its own file.
    for (bool horizontales : {true, false}) {
        SCOPED_TRACE(horizontales);
        fixtures::Coleccion c;
        c.marcas[16] = 254;
        const QString archivo =
            escribirCromos(horizontales ? QStringLiteral("Mar.ppw") : QStringLiteral("Monte.ppw"), horizontales, c);
        // The puzzle is shown before loading so the test can see that loading a card file hides
        // it.
        F_puzzle& puzzle = Ventanas::F_puzzle();
        puzzle.mostrar();
        cargar(Cromos, archivo);
        F_Cromos& v = Ventanas::F_Cromos();
        EXPECT_EQ(v.Cromos_horizontales, horizontales);
        EXPECT_TRUE(Module1().Cromos_cargados);
        EXPECT_FALSE(Module1().Cuños_cargados);
        EXPECT_FALSE(puzzle.esVisible()) << "loading a card file hides the photo puzzle";
        // Tiles keep their full 160 x 120 (or 120 x 160) size in the picture, while the boxes on
        // screen are 73 x 55 (or 55 x 73), so the window scales them down.
        const QSize tesela = horizontales ? QSize(160, 120) : QSize(120, 160);
        const QSize caja = horizontales ? QSize(73, 55) : QSize(55, 73);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(v.Imagen_Cromo_C[i]->Picture().size(), tesela) << i;
            EXPECT_EQ(v.Imagen_Cromo_C[i]->size(), caja) << i;
            // Card labels are numbered 1 to 16 in index order.
            EXPECT_EQ(v.Label2[i]->text(), QString::number(i + 1));
        }
        // Only item 16 was marked in this fixture, so item 13 stays not owned.
        EXPECT_TRUE(Module1().Cromos_poseidos[16]);
        EXPECT_FALSE(Module1().Cromos_poseidos[13]);
        EXPECT_TRUE(casillaCruzada(v, 16));
        EXPECT_EQ(Module1().Codigos_cromos[13], codigo(13));
        EXPECT_EQ(Module1().Nombre_coleccion_cromos, horizontales ? QStringLiteral("Mar") : QStringLiteral("Monte"));
    }
}

TEST_F(VentanaDeColeccion, CancelarElDialogoConservaLaColeccionYVaciaLasCajas) {
    const QString archivo = escribirCuños(QStringLiteral("Primavera.cpw"));
    cargar(Cuños, archivo);
    F_Coleccion& v = Ventanas::F_Coleccion();
    // Boxes are filled by hand, so the test can see that even a cancelled load empties them.
    for (int i = 0; i < 7; ++i) v.Text1[i]->setText(QStringLiteral("A"));
    const QImage checklist = v.Picture1->lienzo().Image();
    // The code array is copied by value, so the later comparison catches any change to a single
    // code.
    const auto codigos = Module1().Codigos_cuños;

    prueba::GuionDialogos guion;
    // This script cancels the file dialog instead of choosing a file.
    guion.cancelarArchivo();
    v.C_carga->pulsar();

    // After the cancel, the collection, its codes, name, checklist and tiles all stay as they
    // were. Only the seven boxes are cleared.
    EXPECT_TRUE(Module1().Cuños_cargados);
    EXPECT_EQ(Module1().Codigos_cuños, codigos);
    EXPECT_EQ(Module1().Nombre_coleccion_cuños, QStringLiteral("Primavera"));
    EXPECT_EQ(v.Picture1->lienzo().Image(), checklist);
    EXPECT_FALSE(v.Imagen_cuño_C[0]->Picture().isNull());
    EXPECT_TRUE(v.Frame1->isVisibleTo(v.cliente()));
    EXPECT_EQ(cajas(v), QString());
}

TEST_F(VentanaDeColeccion, UnArchivoQueNoEsColeccionDaAvisoYNoCambiaNada) {
    // A good collection is loaded first, so each bad file below can be checked for leaving it
    // untouched.
    const QString buena = escribirCuños(QStringLiteral("Primavera.cpw"));
    cargar(Cuños, buena);
    F_Coleccion& v = Ventanas::F_Coleccion();
    const QImage checklist = v.Picture1->lienzo().Image();
    const QImage item = v.Imagen_cuño_C[3]->Picture();

    // Not a collection at all, a card file in the die-stamp window, a missing file, a name too short.
    const QString basura = ruta(QStringLiteral("basura.cpw"));
    // 5000 bytes of 'x' form no collection of either kind.
    fixtures::escribir(basura, QByteArray(5000, 'x'));
    // A card collection saved with the die extension: the die window must refuse it by its
    // content, not by its name.
    const QString cromos = escribirCromos(QStringLiteral("cartas.cpw"), true);
    // The bytes of a valid die file under the three-letter name "abc" cover the case of a name
    // that is too short.
    const QString corta = ruta(QStringLiteral("abc"));
    fixtures::escribir(corta, fixtures::leer(buena));
    // The missing file is never written, so only its path exists.
    const QString malos[] = {basura, cromos, ruta(QStringLiteral("no_existe.cpw")), corta};
    for (const QString& malo : malos) {
        SCOPED_TRACE(malo.toStdString());
        // Files that do not exist get an empty snapshot, and the later byte check is skipped for
        // them.
        const QByteArray antes = QFile::exists(malo) ? fixtures::leer(malo) : QByteArray();
        {
            prueba::GuionDialogos guion;
            guion.abrir(malo);
            guion.msgBox(QStringLiteral("ARCHIVO NO RECONOCIDO"), vbCritical, QStringLiteral("AVISO"));
            v.C_carga->pulsar();
        }
        // After every refusal, the memory, the current file, the checklist and tile 3 still belong
        // to the good collection.
        EXPECT_TRUE(Module1().Cuños_cargados);
        EXPECT_EQ(Module1().Codigos_cuños[4], codigo(4));
        EXPECT_EQ(Module1().Nombre_coleccion_cuños, QStringLiteral("Primavera"));
        EXPECT_EQ(Module1().Archivo_coleccion, buena);
        // archivoDeColeccion for the die kind must still point at the good file, and not at the
        // file that was refused.
        EXPECT_EQ(colecciones::archivoDeColeccion(Cuños), buena);
        EXPECT_EQ(v.Picture1->lienzo().Image(), checklist);
        EXPECT_EQ(v.Imagen_cuño_C[3]->Picture(), item);
        // Files that do exist must not be rewritten by a failed load.
        if (QFile::exists(malo)) {
            EXPECT_EQ(fixtures::leer(malo), antes);
        }
    }
    // A code typed afterwards still goes to the collection that is loaded, and into its own file.
    teclear(v, codigo(4));
    // Item 4's mark is written at byte 100 + 4 = 104 of the good file, which shows it is still the
    // target.
    EXPECT_TRUE(Module1().Cuños_poseidos[4]);
    EXPECT_EQ(byteEn(buena, 104), 254);
}

TEST_F(VentanaDeColeccion, SinColeccionLaVentanaNoMuestraNadaYNoValida) {
    // No collection has been loaded in this fresh program, so every tile is empty.
    F_Coleccion& v = Ventanas::F_Coleccion();
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(v.Imagen_cuño_C[i]->Picture().isNull());
    // The boxes hold a well-formed-looking text, but with nothing loaded no item may become owned.
    teclear(v, QStringLiteral("AABABAA"));
    // Index 0 is included, so a write to the unused slot is caught too.
    for (int n = 0; n <= 16; ++n) EXPECT_FALSE(Module1().Cuños_poseidos[n]);
}

// ---- Codes ---------------------------------------------------------------------------------------------------------

TEST_F(VentanaDeColeccion, UnCodigoCorrectoMarcaMemoriaVistaYArchivoDeCuños) {
    // A fresh die collection, with nothing owned.
    const QString archivo = escribirCuños(QStringLiteral("Primavera.cpw"));
    cargar(Cuños, archivo);
    F_Coleccion& v = Ventanas::F_Coleccion();
    // The selection mark is forced visible, so the check below can see that a valid die code hides
    // it.
    v.Marca_elegido->setVisible(true);
    const QByteArray antes = fixtures::leer(archivo);

    // Lower-case letters validate, yet Codigo_tecleado holds the capital form.
    teclear(v, codigo(9).toLower());  // typed in lower case: validates like capitals

    EXPECT_TRUE(Module1().Cuños_poseidos[9]);
    EXPECT_EQ(Module1().Codigo_tecleado, codigo(9));
    // A valid code crosses the checklist box and redraws the tile clean, removing its not-owned
    // tooltip.
    EXPECT_TRUE(casillaCruzada(v, 9));
    EXPECT_EQ(px(v.Imagen_cuño_C[8]->Picture(), 30, 30), fixtures::colorDeItem(9));
    EXPECT_TRUE(v.Imagen_cuño_C[8]->toolTip().isEmpty());
    EXPECT_FALSE(v.Marca_elegido->isVisibleTo(v.cliente()));
    // Only index 108 (byte 100 + 9) may change, to 254. Every other byte of the file stays
    // identical.
    QByteArray esperado = antes;
    esperado[100 + 9 - 1] = static_cast<char>(254);
    EXPECT_EQ(fixtures::leer(archivo), esperado) << "exactly the mark of item 9 changed";
    // VALIDAR leaves the typed letters in the boxes in their lower-case form.
    EXPECT_EQ(cajas(v), codigo(9).toLower()) << "the typed letters stay";

    // A die stamp 13 code validates too, though no die stamp shows it.
    teclear(v, codigo(13));
    // Item 13 is recorded as owned and written to byte 113, even though the die window shows no
    // tile for it.
    EXPECT_TRUE(Module1().Cuños_poseidos[13]);
    EXPECT_EQ(byteEn(archivo, 113), 254);
    EXPECT_TRUE(v.Imagen_cuño_C[12]->Picture().isNull());
    // Box 13 (index 12) stays white at its corner and at (12, 12), so no cross is drawn for it.
    const QPoint c13 = colecciones::esquinaCasilla(12);
    EXPECT_EQ(v.Picture1->lienzo().Point(c13.x(), c13.y()), Blanco);
    EXPECT_EQ(v.Picture1->lienzo().Point(c13.x() + 12, c13.y() + 12), Blanco);
}

TEST_F(VentanaDeColeccion, UnCodigoCorrectoMarcaElCromoEnSuArchivoEntreDosPasadasDeCola) {
    // A horizontal card collection, where the marks live in the enciphered tail.
    const QString archivo = escribirCromos(QStringLiteral("Mar.ppw"), true);
    cargar(Cromos, archivo);
    F_Cromos& v = Ventanas::F_Cromos();
    v.Marca_elegido->setVisible(true);
    const QByteArray antes = fixtures::leer(archivo);

    // Card 13 is accepted, unlike the die window, which has no tile for 13.
    teclear(v, codigo(13));

    EXPECT_TRUE(Module1().Cromos_poseidos[13]);
    EXPECT_TRUE(casillaCruzada(v, 13));
    EXPECT_TRUE(v.Marca_elegido->isVisibleTo(v.cliente())) << "the card window leaves the mark alone";
    const QByteArray despues = fixtures::leer(archivo);
    // A valid card code must not change the file's length.
    ASSERT_EQ(despues.size(), antes.size());
    // Exactly one byte of the file may differ. Deciphering, setting the mark and enciphering again
    // must leave the rest of the tail byte for byte.
    int distintos = 0;
    for (qsizetype i = 0; i < antes.size(); ++i) distintos += antes[i] != despues[i];
    EXPECT_EQ(distintos, 1);
    // The one changed byte, once deciphered, is item 13's owned mark at size - 32 + 12.
    const QByteArray claro = colaDescifrada(archivo);
    EXPECT_EQ(static_cast<uint8_t>(claro.at(claro.size() - 32 + 13 - 1)), 254);
}

TEST_F(VentanaDeColeccion, CodigosErroneosSeIgnoranEnSilencio) {
    // The die collection is loaded, and the file and checklist are captured, so the test can prove
    // that no wrong code touches them.
    const QString archivo = escribirCuños(QStringLiteral("Primavera.cpw"));
    cargar(Cuños, archivo);
    F_Coleccion& v = Ventanas::F_Coleccion();
    const QByteArray antes = fixtures::leer(archivo);
    const QImage checklist = v.Picture1->lienzo().Image();
    // Seed 99 gives item 6 a well-formed code that differs from the stored one, built from seed
    // 16.
    QString otraSemilla = codigo(6, 99);
    QString conK = codigo(6);
    // The first letter is replaced by 'K', outside the code alphabet.
    conK[0] = QLatin1Char('K');
    QString conDigito = codigo(6);
    // A digit in the third box.
    conDigito[2] = QLatin1Char('3');
    QString conBlanco = codigo(6);
    // A blank in the seventh box.
    conBlanco[6] = QLatin1Char(' ');
    const QString casos[] = {
        otraSemilla,                // well formed, names item 6, differs from its code
        conK,                       // a letter after J
        conDigito,                  // a digit
        conBlanco,                  // a blank
        codigo(6).left(6),          // the last box empty
        QStringLiteral("AAAAAAA"),  // item 0
        QStringLiteral("AAABHAA"),  // item 17
        QStringLiteral("ABCDEFG"),
    };
    // No dialog is scripted, so any box or beep the window raised would show up in this script.
    prueba::GuionDialogos guion;  // no box may appear
    for (const QString& c : casos) {
        // Each case is typed over the previous one, and VALIDAR is pressed after each.
        teclear(v, c);
        EXPECT_EQ(cajas(v), c) << "the typed letters stay";
    }
    // After all eight cases no item is owned, the file is unchanged and the checklist is not
    // redrawn.
    for (int n = 0; n <= 16; ++n) EXPECT_FALSE(Module1().Cuños_poseidos[n]) << n;
    EXPECT_EQ(fixtures::leer(archivo), antes);
    EXPECT_EQ(v.Picture1->lienzo().Image(), checklist);
    // Wrong codes are refused without even a beep.
    EXPECT_EQ(guion.pitidos(), 0);
}

namespace {

// What changed on disk between two snapshots of a folder, as text: files made or removed, and for a file whose
// bytes differ its sizes and its first differing bytes (1-based), so that a failure names the mark written.
QString cambiosEnDisco(const QMap<QString, QByteArray>& antes, const QMap<QString, QByteArray>& despues) {
    // Both maps are keyed by file name and hold whole file contents.
    QStringList cambios;
    for (auto it = antes.cbegin(); it != antes.cend(); ++it)
        if (!despues.contains(it.key())) cambios << it.key() + QStringLiteral(" removed");
    for (auto it = despues.cbegin(); it != despues.cend(); ++it) {
        // A name that is only in the new snapshot is reported as made, and its bytes are not
        // compared.
        if (!antes.contains(it.key())) {
            cambios << it.key() + QStringLiteral(" made");
            continue;
        }
        const QByteArray& a = antes[it.key()];
        const QByteArray& d = it.value();
        // Files with identical contents add nothing, so an untouched folder gives an empty string.
        if (a == d) continue;
        QStringList bytes;
        // Up to four differing bytes are listed, and only over the shorter length; a growth or
        // shrink shows in the sizes. A die mark written for item 6 reads "Primavera.cpw (N -> N
        // bytes) byte 106: x -> 254".
        for (qsizetype i = 0; i < std::min(a.size(), d.size()) && bytes.size() < 4; ++i)
            if (a.at(i) != d.at(i))
                bytes << QStringLiteral("byte %1: %2 -> %3")
                             .arg(i + 1)
                             .arg(static_cast<uint8_t>(a.at(i)))
                             .arg(static_cast<uint8_t>(d.at(i)));
        cambios
            << QStringLiteral("%1 (%2 -> %3 bytes) %4").arg(it.key()).arg(a.size()).arg(d.size()).arg(bytes.join(", "));
    }
    // Changes are joined with "; ". Tests compare the result with an empty QString to mean nothing
    // changed.
    return cambios.join(QStringLiteral("; "));
}

// One letter of the right code changed, at each of the seven positions, for each kind.
class CodigoConUnaLetraCambiada : public VentanaDeColeccion,
                                  public ::testing::WithParamInterface<std::tuple<TipoColeccion, int>> {};

}  // namespace

TEST_P(CodigoConUnaLetraCambiada, SeRechazaYNiLaMemoriaNiLaVistaNiElArchivoCambian) {
    // Each parameter pair is a collection kind and a 1-based letter position from 1 to 7.
    const auto [tipo, posicion] = GetParam();
    // Cards are tested in the horizontal layout only; both kinds use fresh files with nothing
    // owned.
    const QString archivo = tipo == Cuños ? escribirCuños(QStringLiteral("Primavera.cpw"))
                                          : escribirCromos(QStringLiteral("Mar.ppw"), true);
    cargar(tipo, archivo);
    VentanaColeccion& v = ventana(tipo);

    // Item 6 (seed 16) is "ABGAGBD": letters 1-3 spell the seed, 4-5 the item, 6-7 the sum of the digits. Each
    // letter becomes the next one of the code alphabet, so the code stays well formed and still names an item
    // (letter 4: item 16, letter 5: item 7): every row reaches the match with a stored code, and a match that
    // compared the first letters only would take the rows of the letters it skipped.
    const QString correcto = codigo(6);
    // One letter of the correct item-6 code is changed, and all other letters are kept.
    QString malo = correcto;
    const QChar letra = malo.at(posicion - 1);
    // 'J' wraps to 'A', so the changed letter stays inside the A to J alphabet.
    malo[posicion - 1] = letra == u'J' ? QChar(u'A') : QChar(letra.unicode() + 1);
    // These assertions make sure the wrong code fails only on its match with the stored code, not
    // on its format or its item number.
    ASSERT_TRUE(colecciones::codigoBienFormado(malo)) << malo;
    const int nombrado = colecciones::itemDelCodigo(malo);
    ASSERT_TRUE(nombrado >= 1 && nombrado <= 16) << malo << " names item " << nombrado;

    // The checklist and the whole folder are captured before the wrong code is typed.
    const QImage checklist = v.Picture1->lienzo().Image();
    const auto disco = prueba::fotoCarpeta(carpeta.path());
    {
        // The script is limited to the wrong code, so its beep count belongs to that code alone.
        prueba::GuionDialogos guion;  // a wrong code is refused without a box
        teclear(v, malo);
        EXPECT_EQ(guion.pitidos(), 0);
    }
    // The typed text is stored even when it is refused.
    EXPECT_EQ(Module1().Codigo_tecleado, malo) << "VALIDAR read the seven boxes";
    // poseidos() reads the owned array of whichever kind the window holds, so one loop serves both
    // kinds.
    for (int n = 0; n <= 16; ++n) EXPECT_FALSE(v.poseidos()[n]) << malo << " made item " << n << " owned";
    // On failure, cambiosEnDisco names the file and the byte that the wrong code wrote.
    EXPECT_EQ(cambiosEnDisco(disco, prueba::fotoCarpeta(carpeta.path())), QString()) << malo << " was written";
    EXPECT_EQ(v.Picture1->lienzo().Image(), checklist) << "the checklist is not redrawn";

    // The right code in the same boxes is taken: the row refused the letter, not the collection.
    teclear(v, correcto);
    // The correct code then makes item 6 owned, and the folder now differs from the snapshot.
    EXPECT_TRUE(v.poseidos()[6]);
    EXPECT_NE(cambiosEnDisco(disco, prueba::fotoCarpeta(carpeta.path())), QString());
}

// Two kinds times positions 1 to 7 (Range excludes 8) give 14 cases.
INSTANTIATE_TEST_SUITE_P(Posiciones, CodigoConUnaLetraCambiada,
                         ::testing::Combine(::testing::Values(TipoColeccion::Cuños, TipoColeccion::Cromos),
                                            ::testing::Range(1, 8)),
                         [](const ::testing::TestParamInfo<std::tuple<TipoColeccion, int>>& i) {
                             // Case names read like "DieStampLetter3" or "CardLetter7".
                             const bool cuños = std::get<0>(i.param) == TipoColeccion::Cuños;
                             return std::string(cuños ? "DieStampLetter" : "CardLetter") +
                                    std::to_string(std::get<1>(i.param));
                         });

TEST_F(VentanaDeColeccion, BorrarVaciaLasSieteCajas) {
    // No collection is needed for BORRAR.
    F_Coleccion& v = Ventanas::F_Coleccion();
    // Every box is filled, so clearing all seven can be checked.
    for (int i = 0; i < 7; ++i) v.Text1[i]->setText(QStringLiteral("C"));
    v.C_borrar->pulsar();
    EXPECT_EQ(cajas(v), QString());
}

// The test needs real keyboard focus, so the window is shown and activated first.
TEST_F(VentanaDeColeccion, CadaLetraLlevaElFocoALaCajaSiguienteYDeLaSeptimaAValidar) {
    F_Coleccion& v = Ventanas::F_Coleccion();
    mostrarActiva(v);
    // Some desktops refuse to activate windows; the test is skipped there rather than failing.
    if (QApplication::focusWindow() != v.ventanaQt()->windowHandle()) GTEST_SKIP() << "the window did not activate";
    // Typing starts in the first box.
    v.Text1[0]->setFocus();
    QCoreApplication::processEvents();
    for (int i = 0; i < 7; ++i) {
        // Each key goes to whatever widget holds the focus, so the test follows the window's own
        // focus moves. Key_C without Shift types a lower-case 'c'.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
        QCoreApplication::processEvents();
        // After boxes 1 to 6 the focus moves to the next box; after the seventh letter it moves to
        // VALIDAR.
        if (i < 6) {
            EXPECT_EQ(QApplication::focusWidget(), v.Text1[i + 1]) << i;
        } else {
            EXPECT_EQ(QApplication::focusWidget(), v.C_validar.get());
        }
    }
    EXPECT_EQ(cajas(v), QStringLiteral("ccccccc"));
}

// ---- The hand-over --------------------------------------------------------------------------------------------------

TEST_F(VentanaDeColeccion, LaEntregaEnUnaVentanaOcultaMarcaRedibujaYEscribe) {
    // The first and the last item of each kind besides one between them: a range that left out an end item would
    // greet the winner and hand over nothing.
    struct Caso {
        // The kind of collection for the row.
        Tipo tipo;
        // The 1-based item handed over.
        int item;
    };
    // The rows cover items 1 and 16 of both kinds and item 11 of the die stamps.
    const Caso casos[] = {{Cuños, 11}, {Cuños, 1}, {Cuños, 16}, {Cromos, 1}, {Cromos, 16}};
    for (const Caso& c : casos) {
        const bool cuños = c.tipo == Cuños;
        SCOPED_TRACE((cuños ? "die stamp " : "card ") + std::to_string(c.item));
        // A fresh file for every row: nothing owned before the hand-over.
        const QString archivo =
            cuños ? escribirCuños(QStringLiteral("Primavera.cpw")) : escribirCromos(QStringLiteral("Mar.ppw"), false);
        // Loading shows the collection in its window, and the window is then shown and hidden
        // again with REGRESAR.
        cargar(c.tipo, archivo);
        VentanaColeccion& v = ventana(c.tipo);
        v.mostrar();
        v.C_regreso->pulsar();  // REGRESAR hides it
        ASSERT_FALSE(v.esVisible());

        // Entrega_codigo hands over an item by its kind and number, as a game does after a win.
        Entrega_codigo(c.tipo, c.item);

        // The exact set "item" must be owned, so nothing else was handed over at the same time.
        EXPECT_EQ(itemsPoseidos(cuños ? Module1().Cuños_poseidos : Module1().Cromos_poseidos), QString::number(c.item));
        EXPECT_TRUE(casillaCruzada(v, c.item));
        // The mark is read in the kind's own file layout: byte 100 + n for dies, the deciphered
        // tail for cards.
        EXPECT_EQ(marcaEnArchivo(c.tipo, archivo, c.item), 254) << "the owned mark in the collection file";
        // The handed-over item's code is written into the seven boxes.
        EXPECT_EQ(cajas(v), codigo(c.item));
        EXPECT_TRUE(v.esVisible()) << "the giver shows the window to hand over the prize";
    }
}

// The window is loaded, filled with letters and then hidden before the hand-over.
TEST_F(VentanaDeColeccion, LaEntregaDeUnNumeroSinCodigoNoTocaLaVentana) {
    cargar(Cuños, escribirCuños(QStringLiteral("Primavera.cpw")));
    F_Coleccion& v = Ventanas::F_Coleccion();
    for (int i = 0; i < 7; ++i) v.Text1[i]->setText(QStringLiteral("c"));
    v.C_regreso->pulsar();
    // 0, -1 and 17 have no code: the window stays hidden and the boxes keep their letters.
    for (const int item : {0, -1, 17}) Entrega_codigo(TipoColeccion::Cuños, item);
    EXPECT_FALSE(v.esVisible());
    EXPECT_EQ(cajas(v), QStringLiteral("ccccccc")) << "the typed letters stay";
}

TEST_F(VentanaDeColeccion, LaEntregaEnUnaVentanaCerradaLaCargaYMarca) {
    // A vertical card file, loaded and then unloaded, so the window is fully closed.
    const QString archivo = escribirCromos(QStringLiteral("Mar.ppw"), false);
    cargar(Cromos, archivo);
    F_Cromos& v = Ventanas::F_Cromos();
    // descargar closes the window; estaCargada confirms that it is really gone.
    v.descargar();
    ASSERT_FALSE(v.estaCargada());

    // This overload takes the window and the code. Passing the stored code for item 3 must reload
    // the window and mark card 3.
    Entrega_codigo(v, Module1().Codigos_cromos[3]);

    EXPECT_TRUE(Module1().Cromos_poseidos[3]);
    EXPECT_TRUE(casillaCruzada(v, 3));
    // The reloaded window rebuilds its tiles from the collection, so the vertical 120 x 160 size
    // comes back.
    EXPECT_EQ(v.Imagen_Cromo_C[0]->Picture().size(), QSize(120, 160));
    // The tail mark for card 3 is written to the file even though the window had been closed.
    const QByteArray claro = colaDescifrada(archivo);
    EXPECT_EQ(static_cast<uint8_t>(claro.at(claro.size() - 32 + 3 - 1)), 254);
}

TEST_F(VentanaDeColeccion, CerrarYAbrirLaVentanaMuestraLaMismaColeccion) {
    // The collection file is written and loaded before the window is first shown.
    const QString archivo = escribirCuños(QStringLiteral("Primavera.cpw"));
    fixtures::Coleccion c;
    cargar(Cuños, archivo);
    F_Coleccion& v = Ventanas::F_Coleccion();
    // Tile 5 (item 6) is captured to compare after the window is reopened.
    const QImage item = v.Imagen_cuño_C[5]->Picture();
    v.mostrar();
    // Closing through Qt unloads the window, but the collection state in Module1 stays loaded.
    v.ventanaQt()->close();
    QCoreApplication::processEvents();
    ASSERT_FALSE(v.estaCargada());
    EXPECT_TRUE(Module1().Cuños_cargados);
    // Showing the window again rebuilds the same tiles and name from Module1.
    v.mostrar();
    EXPECT_EQ(v.Imagen_cuño_C[5]->Picture(), item);
    EXPECT_EQ(Module1().Nombre_coleccion_cuños, QStringLiteral("Primavera"));
    // The earn-codes button works again: it only looks whether an item image holds a picture.
    EXPECT_FALSE(v.Imagen_cuño_C[1]->Picture().isNull());
}

// ---- Items ----------------------------------------------------------------------------------------------------------

TEST_F(VentanaDeColeccion, ClicEnUnCuñoFijaCuño_no_poseidoYMuestraElCodigoDeLosPoseidos) {
    // Only item 4 is owned in this collection.
    fixtures::Coleccion c;
    c.marcas[4] = 254;
    cargar(Cuños, escribirCuños(QStringLiteral("Primavera.cpw"), c));
    F_Coleccion& v = Ventanas::F_Coleccion();
    v.mostrar();

    // Tile index 2 is item 3, which is not owned. A left click sets Cuño_no_poseido and
    // Numero_cuño and leaves the boxes empty.
    pulsarItem(v, 2, Qt::LeftButton);  // item 3, not owned
    EXPECT_TRUE(Module1().Cuño_no_poseido);
    EXPECT_EQ(cajas(v), QString());
    EXPECT_EQ(Module1().Numero_cuño, 3);

    // Tile index 3 is item 4, which is owned. The click clears the flag and writes item 4's code
    // into the boxes.
    pulsarItem(v, 3, Qt::LeftButton);  // item 4, owned
    EXPECT_FALSE(Module1().Cuño_no_poseido);
    EXPECT_EQ(cajas(v), codigo(4));
    // Showing item 4's code does not validate it; the check on index 3 (item 3) shows that no item
    // was made owned.
    EXPECT_FALSE(Module1().Cuños_poseidos[3]) << "showing a code validates nothing";
    EXPECT_EQ(Module1().Numero_cuño, 4);
}

TEST_F(VentanaDeColeccion, ClicEnUnCromoMuestraElCodigoDeLosPoseidosSinTocarCuño_no_poseido) {
    // Only card 5 is owned.
    fixtures::Coleccion c;
    c.marcas[5] = 254;
    cargar(Cromos, escribirCromos(QStringLiteral("Mar.ppw"), true, c));
    F_Cromos& v = Ventanas::F_Cromos();
    v.mostrar();
    // The flag is set beforehand, so the test can see that card clicks leave it alone.
    Module1().Cuño_no_poseido = true;
    // Card 1 is not owned, so the boxes stay empty.
    pulsarItem(v, 0, Qt::LeftButton);
    EXPECT_EQ(cajas(v), QString());
    // Card 5 is owned: its code appears, and Numero_cromo becomes 5.
    pulsarItem(v, 4, Qt::LeftButton);
    EXPECT_EQ(cajas(v), codigo(5));
    EXPECT_TRUE(Module1().Cuño_no_poseido);
    EXPECT_EQ(Module1().Numero_cromo, 5);
}

// The main window must be shown so that a click on a tile can reach its die template.
TEST_F(VentanaDeColeccion, ElCuñoPulsadoPasaAlMatasellosConSusMarcas) {
    fixtures::Coleccion c;
    // Item 4 is owned and item 3 is not, so one tile is clean and one is marked.
    c.marcas[4] = 254;
    cargar(Cuños, escribirCuños(QStringLiteral("Primavera.cpw"), c));
    Form1& form1 = Ventanas::Form1();
    form1.mostrar();
    F_Coleccion& v = Ventanas::F_Coleccion();
    v.mostrar();
    for (int indice : {2, 3}) {
        // Indices 2 and 3 are items 3 and 4, which checks a not-owned and an owned tile in turn.
        pulsarItem(v, indice, Qt::LeftButton);
        // The die template holds the item's picture as the view drew it (marks included when not owned).
        EXPECT_EQ(form1.Picture3->lienzo().Picture(), v.Imagen_cuño_C[indice]->Picture()) << indice;
    }
}

TEST_F(VentanaDeColeccion, ElCromoPulsadoEsElSelloASuPropioTamaño) {
    // Each orientation loads its own card file in turn.
    for (bool horizontales : {true, false}) {
        SCOPED_TRACE(horizontales);
        cargar(Cromos, escribirCromos(QStringLiteral("Mar.ppw"), horizontales));
        Form1& form1 = Ventanas::Form1();
        form1.mostrar();
        F_Cromos& v = Ventanas::F_Cromos();
        v.mostrar();
        // A left click on card 7 (index 6) makes it the stamp in the main window.
        pulsarItem(v, 6, Qt::LeftButton);
        const QSize tam = horizontales ? QSize(160, 120) : QSize(120, 160);
        // The stamp is not stretched, and its size (Ancho_sello and Alto_sello) matches the tile's
        // own 160 x 120 or 120 x 160.
        EXPECT_FALSE(form1.Image_carga->Stretch());
        EXPECT_EQ(form1.Image_carga->Picture().size(), tam);
        EXPECT_EQ(form1.Image_carga->Picture(), v.Imagen_Cromo_C[6]->Picture());
        EXPECT_EQ(form1.Ancho_sello, tam.width());
        EXPECT_EQ(form1.Alto_sello, tam.height());
    }
}

TEST_F(VentanaDeColeccion, ElBotonDerechoNoPoneElCuñoEnElMatasellos) {
    // A fresh die collection, with nothing owned.
    cargar(Cuños, escribirCuños(QStringLiteral("Primavera.cpw")));
    F_Coleccion& v = Ventanas::F_Coleccion();
    v.mostrar();
    prueba::GuionDialogos guion;
    // The game question is answered No; prueba::cualquiera accepts any question text.
    guion.msgBox(prueba::cualquiera, vbYesNo + vbQuestion, QStringLiteral("JUGAR EN MODO DIFICIL"), vbNo);
    // The right button starts the game question instead of setting the stamp, so Cuño_no_poseido
    // stays false.
    pulsarItem(v, 0, Qt::RightButton);
    EXPECT_FALSE(Module1().Cuño_no_poseido);
}

TEST_F(VentanaDeColeccion, DobleClicYRegresarOcultanYConservanTodo) {
    // A die collection is loaded, so the window has tiles to double-click.
    cargar(Cuños, escribirCuños(QStringLiteral("Primavera.cpw")));
    F_Coleccion& v = Ventanas::F_Coleccion();
    v.mostrar();
    // A letter typed before hiding must survive the hide.
    v.Text1[0]->setText(QStringLiteral("B"));
    // A double click on a tile hides the window but does not unload it.
    QTest::mouseDClick(v.imagenItem(5), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(v.esVisible());
    EXPECT_TRUE(v.estaCargada());
    EXPECT_EQ(v.Text1[0]->text(), QStringLiteral("B"));
    v.mostrar();
    // REGRESAR also only hides the window: the collection and its tiles stay.
    v.C_regreso->pulsar();
    EXPECT_FALSE(v.esVisible());
    EXPECT_TRUE(Module1().Cuños_cargados);
    EXPECT_FALSE(v.Imagen_cuño_C[0]->Picture().isNull());
}

// ---- Games ----------------------------------------------------------------------------------------------------------

TEST_F(VentanaDeColeccion, LaPreguntaDelBotonDerechoFijaElModoDeParejas) {
    // A die collection is loaded so that the right button asks its question.
    cargar(Cuños, escribirCuños(QStringLiteral("Primavera.cpw")));
    F_Coleccion& v = Ventanas::F_Coleccion();
    const QString pregunta = QStringLiteral(
        "¿ QUIERES JUGAR EN MODO DIFICIL ?\r\n\r\n"
        "(SI) DIFICIL, PARA VALIENTES - CUÑO DIRECTO EN 8 MINUTOS\r\n\r\n"
        "(NO) FACIL, PARA INUTILES  - CUÑO ALEATORIO EN 15 MINUTOS");
    struct Caso {
        int indice;
        int respuesta;
        int modo;
    };
    // Tile 6 answered Yes gives Modo_parejas 2; tile 14 answered No gives 3.
    for (const Caso& c : {Caso{6, vbYes, 2}, Caso{14, vbNo, 3}}) {
        // The pairs game is hidden before each row, so its visibility afterwards comes from this
        // click.
        Ventanas::F_parejas().ocultar();
        prueba::GuionDialogos guion;
        guion.msgBox(pregunta, vbYesNo + vbQuestion, QStringLiteral("JUGAR EN MODO DIFICIL"), c.respuesta);
        // The handler is called directly with the right button; Numero_cuño becomes the tile index
        // + 1.
        v.Imagen_cuño_C_MouseDown(c.indice, vbRightButton, 0, 5, 5);
        EXPECT_EQ(Module1().Modo_parejas, c.modo);
        EXPECT_EQ(Module1().Numero_cuño, c.indice + 1);
        EXPECT_TRUE(Ventanas::F_parejas().esVisible());
        // The pairs game opens in the normal window state.
        EXPECT_EQ(Ventanas::F_parejas().estado(), EstadoVentana::Normal);
    }
}

TEST_F(VentanaDeColeccion, LaPreguntaDelBotonDerechoFijaLosModosDelPuzzleDeCromos) {
    const QString pregunta = QStringLiteral(
        "¿ QUIERES JUGAR EN MODO DIFICIL ?\r\n\r\n"
        "(SI) DIFICIL, PARA VALIENTES - CROMO DIRECTO EN 10 MINUTOS\r\n\r\n"
        "(NO) FACIL, PARA INUTILES  - CROMO ALEATORIO EN 20 MINUTOS");
    for (bool horizontales : {true, false}) {
        SCOPED_TRACE(horizontales);
        // Horizontal cards are answered Yes and vertical ones No, so each orientation also checks
        // a different answer.
        cargar(Cromos, escribirCromos(QStringLiteral("Mar.ppw"), horizontales));
        F_Cromos& v = Ventanas::F_Cromos();
        prueba::GuionDialogos guion;
        guion.msgBox(pregunta, vbYesNo + vbQuestion, QStringLiteral("JUGAR EN MODO DIFICIL"),
                     horizontales ? vbYes : vbNo);
        // Right button on tile 9, which is card 10.
        v.Imagen_Cromo_C_MouseDown(9, vbRightButton, 0, 5, 5);
        // Yes gives Modo_cromo 2 and Modo_puzzle 3, and No gives 3 and 4.
        EXPECT_EQ(Module1().Modo_cromo, horizontales ? 2 : 3);
        EXPECT_EQ(Module1().Modo_puzzle, horizontales ? 3 : 4);
        EXPECT_EQ(Module1().Numero_cromo, 10);
        EXPECT_TRUE(Ventanas::F_puzzle().esVisible());
        // The work surface holds card 10's clean tile, without the marks of a card not owned.
        const QImage tesela = v.P_Imagen_cuño->lienzo().Image();
        // The work surface has card 10's full tile size in the loaded orientation.
        EXPECT_EQ(tesela.size(), horizontales ? QSize(160, 120) : QSize(120, 160));
        // Card 10's corner in the collection image fits four cards a row: index 9 is row 2, column
        // 1. That gives (1×160, 2×120) = (160, 240) for horizontal cards and (1×120, 2×160) =
        // (120, 320) for vertical ones.
        const QPoint o = horizontales ? QPoint(160, 240) : QPoint(120, 320);
        EXPECT_EQ(
            tesela.convertToFormat(QImage::Format_RGB32),
            Module1().Imagen_coleccion_cromos.copy(QRect(o, tesela.size())).convertToFormat(QImage::Format_RGB32));
        // No pixel may be pure red, so no not-owned mark was painted over the tile.
        int rojos = 0;
        for (int y = 0; y < tesela.height(); ++y)
            for (int x = 0; x < tesela.width(); ++x) rojos += px(tesela, x, y) == RGB(255, 0, 0);
        EXPECT_EQ(rojos, 0);
        // The tile's centre keeps card 10's colour, within a red-channel tolerance of 16.
        EXPECT_LT(std::abs(qRed(tesela.pixel(80, 60)) - plataforma::rojo(fixtures::colorDeItem(10))), 16);
        Ventanas::F_puzzle().ocultar();
    }
}

TEST_F(VentanaDeColeccion, SinColeccionElBotonDerechoSoloFijaElNumero) {
    // No card collection is loaded in this fresh program.
    F_Cromos& v = Ventanas::F_Cromos();
    // No question is scripted, so any dialog the right button opened would show up in this script.
    prueba::GuionDialogos guion;  // no question
    v.Imagen_Cromo_C_MouseDown(4, vbRightButton, 0, 5, 5);
    // The left click on tile 7 is made last, so Numero_cromo ends as 8, and both modes stay 0.
    v.Imagen_Cromo_C_MouseDown(7, vbLeftButton, 0, 5, 5);
    EXPECT_EQ(Module1().Numero_cromo, 8);
    EXPECT_EQ(Module1().Modo_cromo, 0);
    EXPECT_EQ(Module1().Modo_puzzle, 0);
}

// ---- Earn codes, picture for friends --------------------------------------------------------------------------------

TEST_F(VentanaDeColeccion, ElBotonDeCodigosSinColeccionNoHaceNada) {
    F_Coleccion& v = Ventanas::F_Coleccion();
    // The button's tooltip and accessible name carry the same text, and it has an icon.
    EXPECT_EQ(v.C_Codigos_K5193->toolTip(), QStringLiteral("JUEGA CON K5193 Y SACA 3 CODIGOS"));
    EXPECT_EQ(v.C_Codigos_K5193->accessibleName(), QStringLiteral("JUEGA CON K5193 Y SACA 3 CODIGOS"));
    EXPECT_FALSE(v.C_Codigos_K5193->icon().isNull());
    // With no collection loaded, the button leaves the code mode off and the simulator window
    // hidden.
    v.C_Codigos_K5193->pulsar();
    EXPECT_FALSE(Module1().Modo_codigos);
    EXPECT_EQ(Module1().Tipo_codigos, 0);
    EXPECT_FALSE(Ventanas::F_K5193().esVisible());
}

TEST_F(VentanaDeColeccion, ElBotonDeCodigosAbreElSimuladorParaLaColeccion) {
    struct Caso {
        TipoColeccion tipo;
        int tipoCodigos;
    };
    // Die stamps ask the simulator for code type 2, and cards ask for type 1.
    for (const Caso& c : {Caso{Cuños, 2}, Caso{Cromos, 1}}) {
        cargar(c.tipo, c.tipo == Cuños ? escribirCuños(QStringLiteral("a.cpw"))
                                       : escribirCromos(QStringLiteral("a.ppw"), true));
        F_K5193& k = Ventanas::F_K5193();
        // The simulator's two timers are loaded and disabled first, so the test can see that the
        // button turns them on.
        k.cargar();
        k.Simulacion->fijarEnabled(false);
        k.Intermitencia->fijarEnabled(false);
        // The flag is reset for each row, so the second row cannot pass on the first row's value.
        Module1().Modo_codigos = false;
        ventana(c.tipo).C_Codigos_K5193->pulsar();
        EXPECT_TRUE(Module1().Modo_codigos);
        EXPECT_EQ(Module1().Tipo_codigos, c.tipoCodigos);
        // The simulator is left waiting to start, with its timers enabled and its window visible.
        EXPECT_TRUE(k.Modulo().Inicio_pendiente);
        EXPECT_TRUE(k.Simulacion->Enabled());
        EXPECT_TRUE(k.Intermitencia->Enabled());
        EXPECT_TRUE(k.esVisible());
        // The simulator is hidden, so the next row starts from a hidden window.
        k.ocultar();
    }
}

TEST_F(VentanaDeColeccion, GuardaImagenPoneElTituloDeLaVistaPrevia) {
    // No collection is needed to open the preview.
    F_Cromos& v = Ventanas::F_Cromos();
    prueba::GuionDialogos guion;
    // Cancelling the save dialog stops the test before any picture is written.
    guion.cancelarArchivo();  // the save dialog the main window opens for it
    v.Command1->pulsar();
    // The preview is titled before the save dialog is asked for.
    EXPECT_EQ(Ventanas::F_vista_P().titulo(), QStringLiteral("Manda la imagen y dile los que tienes"));
    ASSERT_EQ(guion.peticiones().size(), 1u);
    EXPECT_EQ(guion.peticiones()[0].titulo, QStringLiteral("GUARDAR IMAGEN"));
}

TEST_F(VentanaDeColeccion, GuardaImagenGuardaLaListaDeSuPropiaVentana) {
    // Both kinds loaded, their checklists crossed apart: the die stamps own items 1 to 8, the cards 9 to 16.
    fixtures::Coleccion primeros, ultimos;
    // Marks 254 (owned) and 255 split the items: dies own 1 to 8 and cards own 9 to 16.
    for (int n = 1; n <= 16; ++n) {
        primeros.marcas[static_cast<size_t>(n)] = n <= 8 ? 254 : 255;
        ultimos.marcas[static_cast<size_t>(n)] = n > 8 ? 254 : 255;
    }
    cargar(Cuños, escribirCuños(QStringLiteral("Primavera.cpw"), primeros));
    // The card collection is loaded second, so the die window must not take the most recently
    // loaded checklist.
    cargar(Cromos, escribirCromos(QStringLiteral("Verano.ppw"), true, ultimos));
    struct Caso {
        TipoColeccion tipo;
        const char* nombre;  // the collection's, proposed for the picture
        const char* boton;
    };
    for (const Caso& c : {Caso{Cuños, "Primavera", "die stamps"}, Caso{Cromos, "Verano", "trading cards"}}) {
        SCOPED_TRACE(std::string("GUARDA IMAGEN of the ") + c.boton);
        VentanaColeccion& v = ventana(c.tipo);
        VentanaColeccion& otra = ventana(c.tipo == Cuños ? Cromos : Cuños);
        v.mostrar();
        // The picture is saved under the collection's name as a JPEG in the test folder.
        const QString archivo = ruta(QString::fromUtf8(c.nombre) + QStringLiteral(".jpg"));
        prueba::GuionDialogos guion;
        guion.guardar(archivo);
        // The preview opens modally; this hook closes it as soon as it appears, so pressing GUARDA
        // IMAGEN returns.
        prueba::alAbrirseModal([](QWidget*) { Ventanas::F_vista_P().ventanaQt()->close(); });  // the preview
        v.Command1->pulsar();
        // comprobarTerminado checks that the scripted save answer was used.
        guion.comprobarTerminado();

        ASSERT_EQ(guion.peticiones().size(), 1u);
        // The save dialog proposes the collection's name without its extension.
        EXPECT_EQ(guion.peticiones()[0].nombreArchivo, QString::fromUtf8(c.nombre)) << "the collection's name";
        ASSERT_TRUE(QFile::exists(archivo)) << "no picture was written";
        // The saved JPEG is compared with both windows' checklists, pixel by pixel.
        const QImage jpg = leerImagen(archivo);
        const prueba::Desempate d =
            prueba::desempatar(jpg, v.Picture1->lienzo().Image(), otra.Picture1->lienzo().Image());
        ASSERT_FALSE(d.tamañoDistinto) << d;
        // The two checklists must differ in more than 200 pixels; of those, at least 90% must lie
        // closer to this window's checklist. For example, 300 differing pixels need at least 270.
        EXPECT_GT(d.distintos, 200) << d;
        EXPECT_GE(d.masCercaDeA, d.distintos * 9 / 10) << "the picture is this window's checklist; " << d;
    }
}

// ---- Design ---------------------------------------------------------------------------------------------------------

TEST_F(VentanaDeColeccion, ControlesEnSuSitioConSusTextos) {
    // Both windows share one layout, with a few differences handled inline.
    for (TipoColeccion t : {Cuños, Cromos}) {
        VentanaColeccion& v = ventana(t);
        SCOPED_TRACE(v.nombre().toStdString());
        EXPECT_EQ(v.titulo(),
                  t == Cuños ? QStringLiteral("COLECCIONES DE CUÑOS") : QStringLiteral("COLECCIONES DE CROMOS"));
        // The client area is 526 x 342 for both windows.
        EXPECT_EQ(v.anchoCliente(), 526);
        EXPECT_EQ(v.altoCliente(), 342);
        EXPECT_EQ(v.Picture1->geometry(), QRect(16, 8, 145, 153));
        EXPECT_EQ(v.C_carga->geometry(), QRect(8, 168, 89, 33));
        // The load button's text may wrap onto two lines, so the line break is replaced before
        // comparing.
        EXPECT_EQ(v.C_carga->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), QStringLiteral("CARGA COLECCION"));
        EXPECT_EQ(v.C_carga->accessibleName(), QStringLiteral("CARGA COLECCION"));
        // Both windows show the same CPW tooltip on the load button.
        EXPECT_EQ(v.C_carga->toolTip(), QStringLiteral("CARGA UNA COLECCION DE CUÑOS EN CPW"));
        EXPECT_EQ(v.Command1->accessibleName(), QStringLiteral("GUARDA IMAGEN"));
        EXPECT_EQ(v.Command1->toolTip(), QStringLiteral("CREA LA IMAGEN PARA TUS AMIGOS Y QUE SEPAN LOS QUE TIENES"));
        EXPECT_EQ(v.Label1->text(), QStringLiteral("INTRODUCE EL CODIGO"));
        for (int i = 0; i < 7; ++i) {
            // Box i sits at x = 8 + 24i, so the 25-wide boxes overlap by one pixel. Box 7 is at x
            // = 152.
            EXPECT_EQ(v.Text1[i]->geometry(), QRect(8 + 24 * i, 224, 25, 25));
            EXPECT_EQ(v.Text1[i]->maxLength(), 1);
            EXPECT_TRUE(v.Text1[i]->font().bold());
        }
        EXPECT_EQ(v.C_validar->geometry(), QRect(8, 256, 81, 33));
        EXPECT_EQ(v.C_validar->toolTip(), QStringLiteral("VALIDA LOS CODIGOS INSERTADOS"));
        // BORRAR is narrower and further right in the card window.
        EXPECT_EQ(v.C_borrar->geometry(), t == Cuños ? QRect(96, 256, 81, 33) : QRect(104, 256, 73, 33));
        EXPECT_EQ(v.C_borrar->toolTip(), QStringLiteral("BORRA LOS DATOS INSERTADOS"));
        EXPECT_EQ(v.C_regreso->text(), QStringLiteral("REGRESAR"));
        EXPECT_EQ(v.C_regreso->toolTip(), QStringLiteral("SALIR DE LAS COLECCIONES"));
        EXPECT_EQ(v.C_Codigos_K5193->geometry(), QRect(136, 296, 41, 41));
        EXPECT_EQ(v.Frame1->geometry(), QRect(192, 0, 329, 337));
        // Tile 6 (index 5) and its label have the same position in both windows.
        EXPECT_EQ(v.imagenItem(5)->pos(), QPoint(88, 96));
        EXPECT_EQ(v.Label2[5]->pos(), QPoint(144, 152));
        EXPECT_EQ(v.Marca_elegido->size(), QSize(89, 89));
        EXPECT_FALSE(v.Marca_elegido->isVisibleTo(v.cliente()));
        EXPECT_FALSE(v.P_Imagen_cuño->isVisibleTo(v.cliente()));
        // Only the die window has a window icon.
        EXPECT_EQ(v.ventanaQt()->windowIcon().isNull(), t == Cromos);
    }
}

// ---- Activation -----------------------------------------------------------------------------------------------------

TEST_F(VentanaDeColeccion, AlActivarseRedibujaConLaTintaYElFondoNuevos) {
    // A die collection is loaded so that activation has a checklist to redraw.
    cargar(Cuños, escribirCuños(QStringLiteral("Primavera.cpw")));
    F_Coleccion& v = Ventanas::F_Coleccion();
    v.ocultar();
    // What the main window's colour buttons do while the window is hidden.
    const Color fondo = RGB(250, 240, 200);
    // The background and ink change while the window is hidden, as the main window's colour
    // buttons would.
    v.Picture1->lienzo().setBackColor(fondo);
    Module1().Color_tinta = RGB(0, 0, 255);
    // Before activation, the checklist still shows the old ink at (8, 8).
    EXPECT_NE(v.Picture1->lienzo().Point(8, 8), RGB(0, 0, 255));
    mostrarActiva(v);
    // The test is skipped where the desktop does not activate the window, because the redraw
    // happens on activation.
    if (QApplication::focusWindow() != v.ventanaQt()->windowHandle()) GTEST_SKIP() << "the window did not activate";
    // After activation, the checklist is redrawn with the new ink, and its corners (0, 0) and
    // (140, 148) show the new background.
    EXPECT_EQ(v.Picture1->lienzo().Point(8, 8), RGB(0, 0, 255));
    EXPECT_EQ(v.Picture1->lienzo().Point(0, 0), fondo);
    EXPECT_EQ(v.Picture1->lienzo().Point(140, 148), fondo);
}

// ---- Both kinds loaded ---------------------------------------------------------------------------------------------

TEST_F(VentanaDeColeccion, CadaVentanaEscribeEnSuPropioArchivoYMuestraSuPropioNombre) {
    // The two collections are in separate files, with separate names.
    const QString cuños = escribirCuños(QStringLiteral("Primavera.cpw"));
    const QString cromos = escribirCromos(QStringLiteral("Verano.ppw"), true);
    // Cards are loaded last, so Module1's current file is the card file. A die code must still go
    // to the die file.
    cargar(Cuños, cuños);
    cargar(Cromos, cromos);
    ASSERT_EQ(Module1().Archivo_coleccion, cromos);
    const QByteArray cromosAntes = fixtures::leer(cromos);

    // A die-stamp code after the cards were loaded: the mark goes into the die-stamp file only.
    F_Coleccion& v = Ventanas::F_Coleccion();
    // Item 6's die mark is written to byte 106 of the die file; the card file and the cards' owned
    // array stay untouched.
    teclear(v, codigo(6));
    EXPECT_TRUE(Module1().Cuños_poseidos[6]);
    EXPECT_EQ(byteEn(cuños, 106), 254);
    EXPECT_EQ(fixtures::leer(cromos), cromosAntes);
    EXPECT_EQ(Module1().Nombre_coleccion_cuños, QStringLiteral("Primavera"));
    EXPECT_EQ(Module1().Nombre_coleccion_cromos, QStringLiteral("Verano"));
    EXPECT_FALSE(Module1().Cromos_poseidos[6]);

    // And the other way round.
    const QByteArray cuñosAntes = fixtures::leer(cuños);
    // A card code typed in the card window marks card 2 only in the card file's tail; the die file
    // stays byte for byte.
    teclear(Ventanas::F_Cromos(), codigo(2));
    EXPECT_TRUE(Module1().Cromos_poseidos[2]);
    EXPECT_FALSE(Module1().Cuños_poseidos[2]);
    EXPECT_EQ(fixtures::leer(cuños), cuñosAntes);
    // The mark is read from the deciphered tail at size - 32 + 1.
    const QByteArray claro = colaDescifrada(cromos);
    EXPECT_EQ(static_cast<uint8_t>(claro.at(claro.size() - 32 + 2 - 1)), 254);
}
