// The award of a die stamp or a trading card after a won game, through the collection window's code boxes.
#include "games/juegos_fixture.h"

#include "games/premios/premios.h"
#include "games/puzzle/f_puzzle.h"
#include "logic/collections/vista_poseidos.h"
#include "support/limite_archivo.h"
#include "support/utiles_prueba.h"

using namespace plataforma;

namespace {
// Every award here opens with this message, before any other box of the script.
const QString Enhorabuena = QStringLiteral("MUY BIEN, ACABASTE EL JUEGO, PREPARATE PARA EL REGALO");
}

// Collection window fixture with two helpers for what an award leaves behind: the typed code boxes
// and the owned flags on disk.
class EntregaDePremio : public VentanaDeColeccion {
protected:
    // The text cajas(v) gives when no code has been typed into the boxes.
    static QString cajasVacias() { return QString(); }
    // The owned flag of item n as the collection file on disk says.
    static bool poseidoEnArchivo(const QString& archivo, Tipo t, int n) {
        return colecciones::leerColeccion(archivo, t).poseidos[static_cast<size_t>(n)];
    }
};

TEST_F(EntregaDePremio, DificilConUnCuñoQueYaTienes) {
    fixtures::Coleccion c;
    // Slot 6 is marked the way FacilConTodoPoseidoSiempreLoSiento marks every slot, so die stamp 6
    // loads as already owned.
    c.marcas[6] = 254;
    const QString archivo = escribirCuños(QStringLiteral("Primavera.cpw"), c);
    cargar(Cuños, archivo);
    // The file's bytes before the award, to show at the end that an owned prize writes nothing.
    const QByteArray antes = fixtures::leer(archivo);
    F_Coleccion& v = Ventanas::F_Coleccion();
    // Shown so that the end can check that the award hides the game window.
    Ventanas::F_parejas().mostrar();
    // Mode 2 gives the stored Numero_cuño as the prize as it stands, so here the prize is die
    // stamp 6.
    Module1().Modo_parejas = 2;
    Module1().Numero_cuño = 6;

    QRect marco;
    bool visible = false;
    prueba::GuionDialogos guion;
    // The callback runs while the first message is up: it records where the choice frame stands at
    // that moment.
    guion.msgBox(Enhorabuena, vbInformation, QStringLiteral("ENHORABUENA"), vbOK, [&] {
        visible = v.Marca_elegido->isVisibleTo(v.Frame1.get());
        marco = v.Marca_elegido->geometry();
    });
    // An owned prize adds this second box, naming the number.
    guion.msgBox(QStringLiteral("MALA SUERTE, ME PARECE QUE EL CUÑO NUMERO 6 YA LO TENIAS"), vbInformation,
                 QStringLiteral("LO SIENTO"));
    Ventanas::F_parejas().Dile_codigo();
    guion.comprobarTerminado();

    EXPECT_EQ(guion.pitidos(), 1);
    EXPECT_TRUE(visible);
    const QRect imagen = v.Imagen_cuño_C[5]->geometry();
    // Die stamp 6 is image index 5; the frame starts 8 pixels up and left of it and is a fixed 89
    // x 89, unlike the card frame below, which follows the card's own size.
    EXPECT_EQ(marco, QRect(imagen.left() - 8, imagen.top() - 8, 89, 89)) << "the die-stamp frame keeps its size";
    EXPECT_EQ(cajas(v), cajasVacias()) << "nothing typed";
    // The frame is hidden again once the award is over.
    EXPECT_FALSE(v.Marca_elegido->isVisibleTo(v.Frame1.get()));
    EXPECT_FALSE(Ventanas::F_parejas().esVisible());
    // Hidden, not unloaded: the game window stays in memory.
    EXPECT_TRUE(Ventanas::F_parejas().estaCargada());
    EXPECT_EQ(Module1().Modo_parejas, 2);
    // Byte for byte the same file: nothing was saved.
    EXPECT_EQ(fixtures::leer(archivo), antes);
}

TEST_F(EntregaDePremio, DificilConUnCuñoNuevoLoEntregaEnMemoriaVistaYArchivo) {
    const QString archivo = escribirCuños(QStringLiteral("Primavera.cpw"));
    cargar(Cuños, archivo);
    F_Coleccion& v = Ventanas::F_Coleccion();
    v.mostrar();
    v.C_regreso->pulsar();  // hidden by REGRESAR: the hand-over shows it
    Module1().Modo_parejas = 2;
    Module1().Numero_cuño = 11;
    // The empty fixture file owns nothing, so 11 is a new prize.
    ASSERT_FALSE(Module1().Cuños_poseidos[11]);

    prueba::GuionDialogos guion;
    guion.msgBox(Enhorabuena, vbInformation, QStringLiteral("ENHORABUENA"));
    Ventanas::F_parejas().Dile_codigo();
    guion.comprobarTerminado();

    EXPECT_TRUE(Module1().Cuños_poseidos[11]);
    // The code of die stamp 11 lands in the boxes.
    EXPECT_EQ(cajas(v), codigo(11));
    EXPECT_TRUE(v.Imagen_cuño_C[10]->toolTip().isEmpty()) << "the checklist shows it owned";
    // The owned flag reached the file on disk, not only memory.
    EXPECT_TRUE(poseidoEnArchivo(archivo, Cuños, 11));
    // Shown again by the award even though REGRESAR had hidden it.
    EXPECT_TRUE(v.esVisible());
    EXPECT_FALSE(v.Marca_elegido->isVisibleTo(v.Frame1.get()));
    EXPECT_FALSE(Ventanas::F_parejas().esVisible());
}

TEST_F(EntregaDePremio, FacilSinNadaPoseidoSiempreUnCuñoNuevoQueNoEsEl13) {
    cargar(Cuños, escribirCuños(QStringLiteral("Primavera.cpw")));
    Module1().Modo_parejas = 3;
    // Four seeds of the generator, each a separate easy award from an empty collection.
    for (const uint32_t estado : {0x000001u, 0x654321u, 0xABCDEFu, 0x0F0F0Fu}) {
        // Every die stamp not owned again.
        Module1().Cuños_poseidos = {};
        // fijarEstado seeds the generator, so each pass draws a fixed sequence.
        generador().fijarEstado(estado);
        prueba::GuionDialogos guion;
        guion.msgBox(Enhorabuena, vbInformation, QStringLiteral("ENHORABUENA"));
        Ventanas::F_parejas().Dile_codigo();
        guion.comprobarTerminado();
        const int n = Module1().Numero_cuño;
        // For each seed the prize is not 13 and is owned afterwards.
        EXPECT_NE(n, 13);
        EXPECT_TRUE(Module1().Cuños_poseidos[static_cast<size_t>(n)]) << n;
    }
}

TEST_F(EntregaDePremio, FacilConTodoPoseidoSiempreLoSiento) {
    fixtures::Coleccion c;
    // Every slot marked, so every die stamp loads as owned.
    c.marcas.fill(254);
    cargar(Cuños, escribirCuños(QStringLiteral("Primavera.cpw"), c));
    Module1().Modo_parejas = 3;
    for (int i = 0; i < 5; ++i) {
        prueba::GuionDialogos guion;
        guion.msgBox(Enhorabuena, vbInformation, QStringLiteral("ENHORABUENA"));
        // The text depends on the number drawn, so any text is accepted here and checked below.
        guion.msgBox(prueba::cualquiera, vbInformation, QStringLiteral("LO SIENTO"));
        Ventanas::F_parejas().Dile_codigo();
        guion.comprobarTerminado();
        // The last box names the drawn number, which Numero_cuño keeps after the award.
        EXPECT_EQ(guion.cajas().back().texto, QStringLiteral("MALA SUERTE, ME PARECE QUE EL CUÑO NUMERO ") +
                                                  QString::number(Module1().Numero_cuño) +
                                                  QStringLiteral(" YA LO TENIAS"));
        // With nothing new won, the code boxes stay empty on every pass.
        EXPECT_TRUE(cajas(Ventanas::F_Coleccion()).isEmpty());
    }
}

TEST_F(EntregaDePremio, ElMarcoDeUnCromoTomaLaFormaDelCromo) {
    // Once for horizontal and once for vertical cards, so the frame is checked in both shapes.
    for (const bool horizontales : {true, false}) {
        SCOPED_TRACE(horizontales);
        const QString archivo = escribirCromos(QStringLiteral("Mar.ppw"), horizontales);
        cargar(Cromos, archivo);
        F_Cromos& v = Ventanas::F_Cromos();
        Ventanas::F_puzzle().mostrar();
        // Mode 2 awards the stored card, 13.
        Module1().Modo_cromo = 2;
        Module1().Numero_cromo = 13;
        QRect marco;
        prueba::GuionDialogos guion;
        guion.msgBox(Enhorabuena, vbInformation, QStringLiteral("ENHORABUENA"), vbOK,
                     [&] { marco = v.Marca_elegido->geometry(); });
        Ventanas::F_puzzle().Dile_codigo();
        guion.comprobarTerminado();
        // Image arrays start at 0: card 13 is index 12, as die stamp 6 was index 5.
        const QRect imagen = v.Imagen_Cromo_C[12]->geometry();
        // 8 pixels of margin on every side of the card, in either orientation.
        EXPECT_EQ(marco, imagen.adjusted(-8, -8, 8, 8));
        EXPECT_TRUE(Module1().Cromos_poseidos[13]) << "card 13 is a card like any other";
        EXPECT_TRUE(poseidoEnArchivo(archivo, Cromos, 13));
        EXPECT_FALSE(Ventanas::F_puzzle().esVisible());
        EXPECT_FALSE(v.Marca_elegido->isVisibleTo(v.Frame1.get()));
    }
}

TEST_F(EntregaDePremio, EnModoDificilElUltimoCuñoPulsadoEsElPremio) {
    const QString archivo = escribirCuños(QStringLiteral("Primavera.cpw"));
    cargar(Cuños, archivo);
    F_Coleccion& v = Ventanas::F_Coleccion();
    Module1().Modo_parejas = 2;
    Module1().Numero_cuño = 2;
    // A left press on another die stamp while the game runs.
    v.Imagen_cuño_C_MouseDown(8, vbLeftButton, 0, 5, 5);
    prueba::GuionDialogos guion;
    guion.msgBox(Enhorabuena, vbInformation, QStringLiteral("ENHORABUENA"));
    Ventanas::F_parejas().Dile_codigo();
    // Image index 8 is die stamp 9: the press replaced the stored 2 as the prize, and 2 stays
    // unowned.
    EXPECT_TRUE(Module1().Cuños_poseidos[9]);
    EXPECT_FALSE(Module1().Cuños_poseidos[2]);
}

// ---- Gift files -----------------------------------------------------------------------------------------------------

TEST_F(EntregaDePremio, ElCromoDeRegaloSeAbreComoJpgYCancelarNoCambiaNada) {
    // Picture bytes wrapped as a card gift; the test only compares them byte for byte.
    QByteArray jpg("\xFF\xD8\xFF\xE0", 4);
    for (int i = 0; i < 400; ++i) jpg.append(static_cast<char>(i * 7));
    const QString regalo = ruta(QStringLiteral("amigo.spw"));
    fixtures::escribir(regalo, fixtures::datosRegalo(jpg, colecciones::TipoColeccion::Cromos));

    {
        // A snapshot of the folder: cancelling the open dialog must leave every file as it was.
        const auto antes = prueba::fotoCarpeta(carpeta.path());
        prueba::GuionDialogos guion;
        guion.cancelarArchivo();
        Ventanas::F_Logica().Coge_cromo_regalo();
        guion.comprobarTerminado();
        EXPECT_EQ(prueba::fotoCarpeta(carpeta.path()), antes);
    }

    prueba::GuionDialogos guion;
    guion.abrir(regalo);
    Ventanas::F_Logica().Coge_cromo_regalo();
    guion.comprobarTerminado();
    // The gift's picture comes out as a .jpg beside it with exactly the same bytes, and the .spw
    // is removed.
    EXPECT_EQ(fixtures::leer(ruta(QStringLiteral("amigo.jpg"))), jpg);
    EXPECT_FALSE(QFile::exists(regalo));
    // The request the open dialog received, checked field by field.
    const PeticionDialogo& p = guion.peticiones().back();
    EXPECT_EQ(p.tipo, PeticionDialogo::Abrir);
    EXPECT_EQ(p.extensionDefecto, QStringLiteral("spw"));
    EXPECT_EQ(p.filtro, QStringLiteral("CROMOS DE REGALO spw|*.spw"));
    EXPECT_EQ(p.indiceFiltro, 1);
    EXPECT_EQ(p.flags, 2050);
    // No file name or title is preset in the dialog.
    EXPECT_TRUE(p.nombreArchivo.isEmpty());
    EXPECT_TRUE(p.titulo.isEmpty());
}

TEST_F(EntregaDePremio, UnRegaloIlegibleDiceArchivoNoReconocido) {
    const QString corto = ruta(QStringLiteral("corto.spw"));
    // 50 bytes that are no gift at all.
    fixtures::escribir(corto, QByteArray(50, 'x'));
    prueba::GuionDialogos guion;
    guion.abrir(corto);
    guion.msgBox(QStringLiteral("ARCHIVO NO RECONOCIDO"), vbCritical, QStringLiteral("AVISO"));
    Ventanas::F_Logica().Coge_cromo_regalo();
    guion.comprobarTerminado();
    // The unreadable file is left untouched.
    EXPECT_EQ(fixtures::leer(corto), QByteArray(50, 'x'));
}

TEST_F(EntregaDePremio, UnCromoDeRegaloQueNoCabeEnElDiscoSigueSiendoUnRegalo) {
    // A 5 KB card where only 1000 bytes fit: the writer's buffer holds it whole until the file is closed.
    QByteArray jpg("\xFF\xD8\xFF\xE0", 4);
    for (int i = 0; i < 5000; ++i) jpg.append(static_cast<char>(i * 7));
    const QString regalo = ruta(QStringLiteral("amigo.spw"));
    fixtures::escribir(regalo, fixtures::datosRegalo(jpg, colecciones::TipoColeccion::Cromos));
    const auto antes = prueba::fotoCarpeta(carpeta.path());
    prueba::GuionDialogos guion;
    guion.abrir(regalo);
    guion.msgBox(QStringLiteral("ARCHIVO NO RECONOCIDO"), vbCritical, QStringLiteral("AVISO"));
    {
        // Only 1000 bytes fit on the disk while limite lives; the inner scope lifts the limit
        // before the checks.
        prueba::LimiteDeArchivo limite(1000);
        // If the limit could not be set, the test stops here instead of passing with nothing
        // limited.
        ASSERT_TRUE(limite.activo());
        Ventanas::F_Logica().Coge_cromo_regalo();
    }
    guion.comprobarTerminado();
    EXPECT_EQ(prueba::fotoCarpeta(carpeta.path()), antes) << "the gift kept, no empty picture, no temporary file";
}

TEST_F(EntregaDePremio, ElCuñoDeRegaloSeAbreComoBmp) {
    // A BMP-looking payload: the letters BM and then 300 bytes of filler.
    const QByteArray bmp = QByteArray("BM") + QByteArray(300, '\x11');
    const QString regalo = ruta(QStringLiteral("regalo.rpw"));
    fixtures::escribir(regalo, fixtures::datosRegalo(bmp, colecciones::TipoColeccion::Cuños));
    prueba::GuionDialogos guion;
    guion.abrir(regalo);
    // Die stamp gifts go through the puzzle window, with their own .rpw filter and a .bmp output.
    Ventanas::F_puzzle().Coge_regalo();
    guion.comprobarTerminado();
    EXPECT_EQ(fixtures::leer(ruta(QStringLiteral("regalo.bmp"))), bmp);
    EXPECT_EQ(guion.peticiones().back().filtro, QStringLiteral("CUÑOS DE REGALO rpw|*.rpw"));
    EXPECT_EQ(guion.peticiones().back().extensionDefecto, QStringLiteral("rpw"));
}
