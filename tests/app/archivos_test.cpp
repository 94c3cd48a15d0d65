// Picture files of the main window: a die and a stamp loaded from files the user picks, the composite saved as a
// JPEG cut to its content (a BMP when the JPEG cannot be written) and shown in the preview, and the collection
// windows' checklist pictures saved the same way.
#include "controles_fixture.h"

#include "app/f_vista_p.h"
#include "collections/f_coleccion.h"
#include "collections/f_cromos.h"
#include "logic/app/archivos_imagen.h"
#include "platform/imagenes.h"
#include "platform/servicios.h"
#include "support/bmp_a_mano.h"
#include "support/jpeg_gris.h"
#include "support/sin_hilos.h"
#include "support/utiles_prueba.h"
#include "support/ventanas_entorno.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <utility>

using namespace plataforma;
using colecciones::TipoColeccion;

namespace {

class ArchivosDelDiseño : public VentanaDiseño {
protected:
    QString ruta(const QString& nombre) const { return QDir(dir.path()).filePath(nombre); }

    // The preview, once it is up: what it shows, then closed with its close box.
    struct Vista {
        bool mostrada = false;
        QString titulo;
        QImage imagen;
        Color fondo = 0;
        bool centrada = false;
    };
    // Shared with the watcher, which may outlive a test that failed before the preview came up.
    std::shared_ptr<Vista> alAbrirseLaVista() {
        auto vp = std::make_shared<Vista>();
        prueba::alAbrirseModal([vp](QWidget*) {
            Vista& v = *vp;
            F_vista_P& vista = Ventanas::F_vista_P();
            v.mostrada = vista.esModal();
            v.titulo = vista.titulo();
            v.imagen = vista.Image1->Picture();
            v.fondo = vista.colorFondo();
            // Within the few pixels of a window frame that the platform adds once the window is up.
            v.centrada = std::abs(vista.izquierda() - (anchoPantalla() - vista.ancho()) / 2) <= 4 &&
                         std::abs(vista.arriba() - (altoPantalla() - vista.alto()) / 2) <= 4;
            vista.ventanaQt()->close();
        });
        return vp;
    }

    static void escribir(const QString& ruta, const QByteArray& datos) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
    }

    QTemporaryDir dir;
};

// ---- the crop ----------------------------------------------------------------------------------------------------

struct CasoRecorte {
    int marcoExterior;  // 0: off, else the width option's value
    int ancho, alto, x, y;
};
void PrintTo(const CasoRecorte& c, std::ostream* os) {
    *os << "outer frame " << c.marcoExterior << ": " << c.ancho << " x " << c.alto << " at (" << c.x << ", " << c.y
        << ")";
}

class Recorte : public ArchivosDelDiseño, public ::testing::WithParamInterface<CasoRecorte> {};

TEST_P(Recorte, GuardarEscribeUnJpgDelTamañoDelContenido) {
    const CasoRecorte c = GetParam();
    if (c.marcoExterior) {
        f().C_Marco_E->click();
        f().O_ancho[(c.marcoExterior - 3) / 2]->click();
        ASSERT_EQ(f().Ancho_marco_exterior, c.marcoExterior);
    }
    prueba::GuionDialogos guion;
    guion.guardar(ruta(QStringLiteral("sello.jpg")));
    const auto vista = alAbrirseLaVista();
    const Vista& v = *vista;
    f().Command1->click();

    EXPECT_EQ(f().Caja_total.izquierda, 30);
    EXPECT_EQ(f().Caja_total.arriba, 30);
    EXPECT_EQ(f().Caja_total.ancho, 171);
    EXPECT_EQ(f().Caja_total.alto, 195);
    // The crop buffer holds the composite's rectangle, pixel for pixel.
    const Lienzo& recorte = f().Dibujo.Picture4;
    ASSERT_EQ(recorte.ancho(), c.ancho);
    ASSERT_EQ(recorte.alto(), c.alto);
    EXPECT_EQ(recorte.imagen(), f().Dibujo.Picture1.imagen().copy(c.x, c.y, c.ancho, c.alto));
    // The file is a JPEG of that size.
    const QByteArray datos = [&] {
        QFile a(ruta(QStringLiteral("sello.jpg")));
        return a.open(QIODevice::ReadOnly) ? a.readAll() : QByteArray();
    }();
    ASSERT_TRUE(datos.startsWith("\xFF\xD8"));
    const QImage jpg = leerImagenDeDatos(datos);
    EXPECT_EQ(jpg.size(), QSize(c.ancho, c.alto));
    // The preview shows the saved file over the background colour, centred, modal.
    EXPECT_TRUE(v.mostrada);
    EXPECT_TRUE(v.centrada);
    EXPECT_EQ(v.titulo, QStringLiteral("Cuida la combinación de colores en JPG"));
    EXPECT_EQ(v.imagen, jpg);
    EXPECT_EQ(v.fondo, Module1().Color_fondo);
    EXPECT_FALSE(QFile::exists(ruta(QStringLiteral("sello.bmp"))));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // nothing left behind
}

INSTANTIATE_TEST_SUITE_P(Tabla, Recorte,
                         ::testing::Values(CasoRecorte{0, 171, 195, 30, 30}, CasoRecorte{3, 179, 203, 26, 26},
                                           CasoRecorte{9, 197, 221, 17, 17}));

TEST_F(ArchivosDelDiseño, ElDialogoDeGuardarLlevaSusPropiedades) {
    prueba::GuionDialogos guion;
    guion.cancelarArchivo();
    f().Command1->click();
    ASSERT_EQ(guion.peticiones().size(), 1u);
    const PeticionDialogo& p = guion.peticiones()[0];
    EXPECT_EQ(p.tipo, PeticionDialogo::Guardar);
    EXPECT_EQ(p.titulo, QStringLiteral("GUARDAR IMAGEN"));
    EXPECT_EQ(p.nombreArchivo, QStringLiteral("sello de hoy"));
    EXPECT_EQ(p.extensionDefecto, QStringLiteral("jpg"));
    EXPECT_EQ(p.filtro, QStringLiteral("Archivos jpg |*.jpg"));
    EXPECT_EQ(p.indiceFiltro, 1);
    EXPECT_EQ(p.flags, 2050);
    EXPECT_TRUE(f().CommonDialog1.CancelError);
    // A cancel writes nothing and shows no preview.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(Ventanas::F_vista_P().esVisible());
}

TEST_F(ArchivosDelDiseño, SinJpgPosibleSeAvisaYSeGuardaUnBmpQueEsLoQueMuestraLaVista) {
    // A folder where the JPEG should go: the JPEG writer fails, the BMP beside it does not.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("foto.jpeg")));
    prueba::GuionDialogos guion;
    guion.guardar(ruta(QStringLiteral("foto.jpeg")));
    guion.msgBox(QStringLiteral("Sucedio un error al grabar en jpg, se grabará en bmp"), vbOKOnly, prueba::cualquiera);
    const auto vista = alAbrirseLaVista();
    const Vista& v = *vista;
    f().Command1->click();

    const QString bmp = ruta(QStringLiteral("foto.bmp"));
    ASSERT_TRUE(QFile::exists(bmp));
    const QImage escrita = leerImagen(bmp);
    EXPECT_EQ(escrita.size(), QSize(171, 195));
    EXPECT_EQ(escrita, f().Dibujo.Picture4.imagen());  // lossless: the crop itself
    EXPECT_TRUE(v.mostrada);
    EXPECT_EQ(v.imagen, escrita);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(ArchivosDelDiseño, ElBmpDeRespaldoNoReemplazaUnArchivoSinPreguntarYConNoNoEscribeNada) {
    // The JPEG cannot be written (a folder takes its name); a BMP of the fallback's name is there already.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("foto.jpg")));
    escribir(ruta(QStringLiteral("foto.bmp")), QByteArray("la foto de ayer"));
    const auto antes = prueba::fotoCarpeta(dir.path());
    const QString pregunta =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?").arg("foto.bmp");
    // One watcher for both answers. A preview after No would be modal: the watcher closes it at once and the test
    // fails there, instead of waiting in it. After No it is still waiting, for the preview of Sí.
    const auto vista = alAbrirseLaVista();
    {
        prueba::GuionDialogos guion;
        guion.guardar(ruta(QStringLiteral("foto.jpg")));
        guion.msgBox(QStringLiteral("Sucedio un error al grabar en jpg, se grabará en bmp"), vbOKOnly,
                     prueba::cualquiera);
        guion.msgBox(pregunta, vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("GUARDAR IMAGEN"), vbNo);
        f().Command1->click();
    }
    EXPECT_EQ(prueba::fotoCarpeta(dir.path()), antes) << "No: nothing written";
    EXPECT_FALSE(Ventanas::F_vista_P().esVisible());
    // Used up, the watcher would leave the preview of Sí waiting: the test ends here.
    ASSERT_FALSE(vista->mostrada) << "No: no preview of a file that was not written";

    // Sí: the BMP replaces it, and the preview shows it.
    prueba::GuionDialogos guion;
    guion.guardar(ruta(QStringLiteral("foto.jpg")));
    guion.msgBox(QStringLiteral("Sucedio un error al grabar en jpg, se grabará en bmp"), vbOKOnly, prueba::cualquiera);
    guion.msgBox(pregunta, vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("GUARDAR IMAGEN"), vbYes);
    f().Command1->click();
    EXPECT_EQ(leerImagen(ruta(QStringLiteral("foto.bmp"))), f().Dibujo.Picture4.imagen());
    EXPECT_TRUE(vista->mostrada);
}

TEST_F(ArchivosDelDiseño, UnFalloAlGuardarQueNoEsLaUnidadNoDiceNadaNiDejaArchivos) {
    // Neither the JPEG nor the BMP can be written into a folder that does not exist.
    prueba::GuionDialogos guion;
    guion.guardar(ruta(QStringLiteral("no/hay/foto.jpg")));
    guion.msgBox(QStringLiteral("Sucedio un error al grabar en jpg, se grabará en bmp"), vbOKOnly, prueba::cualquiera);
    f().Command1->click();
    EXPECT_FALSE(Ventanas::F_vista_P().esVisible());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ArchivosDelDiseño, GuardarConUnCambioPendienteGuardaElDibujoTerminadoConSusMarcos) {
    f().C_Marco_I->click();
    f().Text1->setText(QStringLiteral("PENDIENTE"));
    const QImage antes = f().Dibujo.Picture2.Image();
    prueba::GuionDialogos guion;
    guion.guardar(ruta(QStringLiteral("s.jpg")));
    const auto vista = alAbrirseLaVista();
    f().Command1->click();
    EXPECT_TRUE(vista->mostrada);
    EXPECT_GT(diferencias(antes, f().Dibujo.Picture2.Image()), 0);  // the new text is drawn
    // Crop with the inner frame: box (30, 30)-(205, 229); the frame's corner at (85, 61) is in the saved crop.
    EXPECT_EQ(f().Dibujo.Picture4.ancho(), 176);
    EXPECT_EQ(f().Dibujo.Picture4.Point(85 - 30, 61 - 30), Negro);
    EXPECT_EQ(f().Dibujo.Picture4.Point(205 - 30, 229 - 30), Negro);
}

// ---- loading a die -------------------------------------------------------------------------------------------------

TEST_F(ArchivosDelDiseño, UnCuñoCargadoSeVuelveElMatasellosYPermitePersonalizar) {
    QImage cuño(120, 120, QImage::Format_RGB32);
    cuño.fill(Qt::white);
    for (int y = 50; y < 70; ++y)
        for (int x = 50; x < 70; ++x) cuño.setPixel(x, y, qRgb(10, 20, 30));
    guardarBmp(cuño, ruta(QStringLiteral("cuño.bmp")));
    Module1().Cuño_no_poseido = true;
    f().CommonDialog1.DialogTitle = QStringLiteral("GUARDAR IMAGEN");

    prueba::GuionDialogos guion;
    guion.abrir(ruta(QStringLiteral("cuño.bmp")));
    f().menu_carga_matasellos->elegir();
    ASSERT_EQ(guion.peticiones().size(), 1u);
    const PeticionDialogo& p = guion.peticiones()[0];
    EXPECT_EQ(p.tipo, PeticionDialogo::Abrir);
    EXPECT_EQ(p.titulo, QStringLiteral("GUARDAR IMAGEN"));  // no title of its own: the last one shows
    EXPECT_EQ(p.extensionDefecto, QStringLiteral("bmp"));
    EXPECT_EQ(p.nombreArchivo, QString());
    EXPECT_EQ(p.filtro, QStringLiteral("CUÑOS BMP |*.bmp"));
    EXPECT_EQ(p.flags, 2050);
    EXPECT_FALSE(Module1().Cuño_no_poseido);
    // Only the square: the built-in die's marks are gone, the square is inked black at (30, 30) + (50, 50).
    EXPECT_EQ(f().Dibujo.Picture2.Point(60, 60), Negro);
    EXPECT_EQ(f().Dibujo.Picture2.Point(20, 60), Blanco);
    EXPECT_EQ(p1(90, 90), Negro);
}

TEST_F(ArchivosDelDiseño, UnCuñoQueNoEsUnaImagenNoCambiaNada) {
    escribir(ruta(QStringLiteral("falso.bmp")), QByteArray("BM esto no es una imagen"));
    Module1().Cuño_no_poseido = true;
    const QImage postal = f().Dibujo.Picture2.Image();
    const QImage plantilla = f().Dibujo.Picture3.Image();
    const QImage antes = compuesta();
    prueba::GuionDialogos guion;
    guion.abrir(ruta(QStringLiteral("falso.bmp")));
    f().Picture2->DblClick();
    EXPECT_EQ(guion.peticiones().size(), 1u);
    EXPECT_EQ(diferencias(postal, f().Dibujo.Picture2.Image()), 0);
    EXPECT_EQ(diferencias(plantilla, f().Dibujo.Picture3.Image()), 0);
    EXPECT_EQ(diferencias(antes, compuesta()), 0);
    EXPECT_TRUE(Module1().Cuño_no_poseido);
}

// A die saved by another program, in a layout this program never writes, loads the same: white with a black
// square in its top half, so that a die read upside down, read dark or not read at all shows.
struct CasoCuñoAjeno {
    const char* nombre;
    prueba::bmp::Forma forma;
};
void PrintTo(const CasoCuñoAjeno& c, std::ostream* os) { *os << c.nombre; }

class CuñoAjeno : public ArchivosDelDiseño, public ::testing::WithParamInterface<CasoCuñoAjeno> {};

TEST_P(CuñoAjeno, SeVuelveElMatasellosComoCualquierOtro) {
    QImage cuño(120, 120, QImage::Format_RGB32);
    cuño.fill(Qt::white);
    for (int y = 20; y < 40; ++y)
        for (int x = 50; x < 70; ++x) cuño.setPixel(x, y, qRgb(0, 0, 0));
    escribir(ruta(QStringLiteral("cuño.bmp")), prueba::bmp::codificar(cuño, GetParam().forma));
    Module1().Cuño_no_poseido = true;

    prueba::GuionDialogos guion;
    guion.abrir(ruta(QStringLiteral("cuño.bmp")));
    f().menu_carga_matasellos->elegir();
    guion.comprobarTerminado();
    EXPECT_FALSE(Module1().Cuño_no_poseido);
    // The template holds the die as read; the postmark is inked where the die is black.
    const QImage plantilla = f().Dibujo.Picture3.Image();
    EXPECT_EQ(plantilla.pixel(60, 30) & 0xFFFFFF, 0u);
    EXPECT_EQ(plantilla.pixel(60, 90) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(plantilla.pixel(20, 30) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(f().Dibujo.Picture2.Point(60, 30), Negro);
    EXPECT_EQ(f().Dibujo.Picture2.Point(20, 30), Blanco);
}

INSTANTIATE_TEST_SUITE_P(
    Disposiciones, CuñoAjeno,
    ::testing::Values(
        CasoCuñoAjeno{"ArribaAbajo24Bits", {24, 40, true}}, CasoCuñoAjeno{"ArribaAbajo1Bit", {1, 40, true}},
        CasoCuñoAjeno{"Cabecera56De8Bits", {8, 56}}, CasoCuñoAjeno{"Bits16De555", {16}},
        CasoCuñoAjeno{"Bits16De565", {16, 40, false, prueba::bmp::BiBitfields, {0xF800, 0x07E0, 0x001F, 0}}},
        CasoCuñoAjeno{"Rle8", {8, 40, false, prueba::bmp::BiRle8}},
        CasoCuñoAjeno{"Rle4", {4, 40, false, prueba::bmp::BiRle4}},
        CasoCuñoAjeno{"Desplazamiento0De8Bits", {8, 40, false, prueba::bmp::BiRgb, {}, true}},
        CasoCuñoAjeno{"Desplazamiento0Rle8", {8, 40, false, prueba::bmp::BiRle8, {}, true}},
        CasoCuñoAjeno{"Bits24ConCamposDeBits",
                      {24, 40, false, prueba::bmp::BiBitfields, {0xFF0000, 0x00FF00, 0x0000FF, 0}}},
        CasoCuñoAjeno{"Bits32De101010", {32, 40, false, prueba::bmp::BiBitfields, {0x3FF00000, 0x000FFC00, 0x3FF, 0}}}),
    [](const ::testing::TestParamInfo<CasoCuñoAjeno>& i) { return std::string(i.param.nombre); });

TEST_F(ArchivosDelDiseño, CancelarLaCargaNoCambiaNada) {
    Module1().Cuño_no_poseido = true;
    const QImage antes = compuesta();
    prueba::GuionDialogos guion;
    guion.cancelarArchivo().cancelarArchivo();
    f().menu_carga_matasellos->elegir();
    f().menu_carga_sello->elegir();
    EXPECT_EQ(diferencias(antes, compuesta()), 0);
    EXPECT_TRUE(Module1().Cuño_no_poseido);
    EXPECT_EQ(f().Ancho_sello, 112);
}

// ---- loading a stamp -----------------------------------------------------------------------------------------------

TEST_F(ArchivosDelDiseño, UnSelloCargadoSeAjustaACientoSesentaPixeles) {
    QImage foto(320, 240, QImage::Format_RGB32);
    foto.fill(qRgb(0, 128, 255));
    const QByteArray jpg = codificarJpg(foto, 95);
    escribir(ruta(QStringLiteral("foto.jpg")), jpg);
    prueba::GuionDialogos guion;
    guion.abrir(ruta(QStringLiteral("foto.jpg")));
    f().Image_carga->Click();
    ASSERT_EQ(guion.peticiones().size(), 1u);
    EXPECT_EQ(guion.peticiones()[0].extensionDefecto, QStringLiteral("jpg"));
    EXPECT_EQ(guion.peticiones()[0].filtro, QStringLiteral("SELLOS JPG |*.jpg"));
    EXPECT_EQ(f().Ancho_sello, 160);
    EXPECT_EQ(f().Alto_sello, 120);
    EXPECT_EQ(f().X_sello, 65);
    EXPECT_EQ(f().Y_sello, 85);
    EXPECT_EQ(f().Image_carga->size(), QSize(160, 120));
    const Color c = p1(200, 200);
    EXPECT_NEAR(c & 0xFF, 0, 6);
    EXPECT_NEAR((c >> 8) & 0xFF, 128, 6);
}

// Where no thread can start (memory short), a large grey stamp still loads and shows: nothing on its way from the
// file to the postmark and the window waits for another thread.
using ArchivosDelDiseñoDeathTest = ArchivosDelDiseño;
TEST_F(ArchivosDelDiseñoDeathTest, UnSelloGrisGrandeSeCargaAunqueNoPuedaEmpezarNingunHilo) {
    if (const auto motivo = prueba::motivoSinFiltroDeHilos()) GTEST_SKIP() << *motivo;
    escribir(ruta(QStringLiteral("gris.jpg")), prueba::jpegGris(3000, 2000, 90));
    const prueba::EstiloDeMuerte estilo("threadsafe");
    EXPECT_EXIT(
        {
            f().ventanaQt()->grab();
            prueba::sinHilosNuevosNiEsperasLargas();
            prueba::GuionDialogos guion;
            guion.abrir(ruta(QStringLiteral("gris.jpg")));
            f().Image_carga->Click();
            f().Picture1.get()->grab();
            const Color c = p1(140, 130);
            const bool gris = std::abs(int(c & 0xFF) - 90) <= 6 && std::abs(int((c >> 8) & 0xFF) - 90) <= 6;
            std::fprintf(stderr, "stamp %d x %d, grey %s\n", f().Ancho_sello, f().Alto_sello, gris ? "yes" : "no");
            std::_Exit(f().Ancho_sello == 160 && gris ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ArchivosDelDiseño, UnSelloQueNoEsUnaImagenDejaElSelloComoEstaba) {
    escribir(ruta(QStringLiteral("falso.jpg")), QByteArray("\xFF\xD8 nada"));
    const QImage antes = compuesta();
    prueba::GuionDialogos guion;
    guion.abrir(ruta(QStringLiteral("falso.jpg")));
    f().menu_carga_sello->elegir();
    EXPECT_TRUE(f().Dibujo.Image_carga.Stretch());
    EXPECT_EQ(f().Ancho_sello, 112);
    f().Command2->click();
    f().Redibujar = true;
    f().Refrescar();
    EXPECT_EQ(diferencias(antes, compuesta()), 0);
}

// ---- checklist pictures of the collection windows --------------------------------------------------------------

TEST_F(ArchivosDelDiseño, LaImagenDeUnaColeccionSeGuardaEnteraConElNombrePropuesto) {
    // The two checklists, of one size, marked apart: a black square in a different corner of each.
    Lienzo& listaCuños = Ventanas::F_Coleccion().Picture1->lienzo();
    Lienzo& listaCromos = Ventanas::F_Cromos().Picture1->lienzo();
    ASSERT_EQ(listaCuños.Image().size(), listaCromos.Image().size());
    listaCuños.BoxF(3, 3, 40, 40, RGB(0, 0, 0));
    listaCromos.BoxF(listaCromos.ancho() - 41, listaCromos.alto() - 41, listaCromos.ancho() - 4, listaCromos.alto() - 4,
                     RGB(0, 0, 0));
    for (const auto& [tipo, n] : {std::pair{TipoColeccion::Cuños, 1}, std::pair{TipoColeccion::Cromos, 2}}) {
        SCOPED_TRACE(tipo == TipoColeccion::Cuños ? "die stamps" : "trading cards");
        const Lienzo& lista = tipo == TipoColeccion::Cuños ? listaCuños : listaCromos;
        const Lienzo& otra = tipo == TipoColeccion::Cuños ? listaCromos : listaCuños;
        Ventanas::F_vista_P().fijarTitulo(QStringLiteral("Manda la imagen y dile los que tienes"));
        prueba::GuionDialogos guion;
        const QString nombre = QStringLiteral("mis cuños %1").arg(n);
        guion.guardar(ruta(nombre + QStringLiteral(".jpg")));
        const auto vista = alAbrirseLaVista();
        const Vista& v = *vista;
        f().Imprimir_imagen_coleccion(nombre, tipo);
        ASSERT_EQ(guion.peticiones().size(), 1u);
        EXPECT_EQ(guion.peticiones()[0].nombreArchivo, nombre);
        EXPECT_EQ(guion.peticiones()[0].titulo, QStringLiteral("GUARDAR IMAGEN"));
        ASSERT_TRUE(QFile::exists(ruta(nombre + QStringLiteral(".jpg")))) << "the picture was not written";
        const QImage jpg = leerImagen(ruta(nombre + QStringLiteral(".jpg")));
        EXPECT_EQ(jpg.size(), QSize(lista.ancho(), lista.alto())) << n;
        // The pixels are the chosen window's checklist, not the other one's.
        const prueba::Desempate d = prueba::desempatar(jpg, lista.Image(), otra.Image());
        EXPECT_GT(d.distintos, 2000) << d;
        EXPECT_GE(d.masCercaDeA, d.distintos * 99 / 100) << d;
        EXPECT_EQ(v.titulo, QStringLiteral("Manda la imagen y dile los que tienes"));
        EXPECT_EQ(v.imagen, jpg);
    }
}

TEST_F(ArchivosDelDiseño, GuardarUnaColeccionCanceladoOFallidoNoDiceNada) {
    prueba::GuionDialogos guion;
    guion.cancelarArchivo();
    f().Imprimir_imagen_coleccion(QString(), TipoColeccion::Cuños);
    guion.guardar(ruta(QStringLiteral("no/hay/x.jpg")));
    guion.msgBox(QStringLiteral("Sucedio un error al grabar en jpg, se grabará en bmp"), vbOKOnly, prueba::cualquiera);
    f().Imprimir_imagen_coleccion(QStringLiteral("x"), TipoColeccion::Cromos);
    EXPECT_FALSE(Ventanas::F_vista_P().esVisible());
}

// ---- the fallback name ----------------------------------------------------------------------------------------------

TEST(NombreBmp, CambiaLaExtensionDelNombreDeArchivo) {
    using archivos_imagen::Ruta_bmp;
    EXPECT_EQ(Ruta_bmp(QStringLiteral("/a/x.jpg")), QStringLiteral("/a/x.bmp"));
    EXPECT_EQ(Ruta_bmp(QStringLiteral("/a/x.jpeg")), QStringLiteral("/a/x.bmp"));
    EXPECT_EQ(Ruta_bmp(QStringLiteral("/a/x.JPG")), QStringLiteral("/a/x.bmp"));
    EXPECT_EQ(Ruta_bmp(QStringLiteral("/a/sello de hoy")), QStringLiteral("/a/sello de hoy.bmp"));
    EXPECT_EQ(Ruta_bmp(QStringLiteral("/a.d/x")), QStringLiteral("/a.d/x.bmp"));
    EXPECT_EQ(Ruta_bmp(QStringLiteral("/a/b.c.jpg")), QStringLiteral("/a/b.c.bmp"));
}

TEST(MargenMarcoExterior, DaCuatroSieteDiezYTrece) {
    EXPECT_EQ(archivos_imagen::Margen_marco_exterior(3), 4);
    EXPECT_EQ(archivos_imagen::Margen_marco_exterior(5), 7);
    EXPECT_EQ(archivos_imagen::Margen_marco_exterior(7), 10);
    EXPECT_EQ(archivos_imagen::Margen_marco_exterior(9), 13);
}

TEST(RecorteFueraDelLienzo, LoQueSalePorElBordeQuedaBlanco) {
    Lienzo origen(290, 290, RGB(0, 0, 255));
    Lienzo destino(290, 290);
    archivos_imagen::Recorta(origen, QRect(-5, -5, 20, 20), destino);
    EXPECT_EQ(destino.ancho(), 20);
    EXPECT_EQ(destino.Point(0, 0), Blanco);
    EXPECT_EQ(destino.Point(5, 5), RGB(0, 0, 255));
}

}  // namespace
