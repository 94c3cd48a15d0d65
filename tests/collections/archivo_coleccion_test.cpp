/*
 * Tests for reading, committing, marking and writing the two kinds of collection file, Cuños and
 * Cromos. Each test builds file bytes with the fixtures, writes them into its own temporary folder
 * and calls the loaders, confirmarColeccion (which records a loaded collection in the Module1
 * state), the two mark writers and the file writers. Module1 and the remembered collection paths
 * are shared global state, so the fixture clears both before and after every test. Many tests take
 * prueba::fotoCarpeta before and after a call to show it created or changed nothing on disk.
 * escribirMarcaPoseido writes only after confirmarColeccion has recorded a file for that kind.
 */
#include "logic/collections/archivo_coleccion.h"

#include "app/module1.h"
#include "logic/collections/codigos.h"
#include "logic/collections/flujo_clave.h"
#include "platform/aleatorio.h"
#include "platform/error.h"
#include "platform/imagenes.h"
#include "platform/numeros.h"
#include "support/colecciones_fixtures.h"
#include "support/ventanas_entorno.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "support/utiles_prueba.h"

#include <gtest/gtest.h>

using namespace colecciones;
using plataforma::ErrorPlataforma;

namespace {

// Short names for the two kinds, used in every test below.
constexpr auto Cuños = TipoColeccion::Cuños;
constexpr auto Cromos = TipoColeccion::Cromos;

// Byte at a 0-based index.
uint8_t en(const QByteArray& d, int64_t i) { return static_cast<uint8_t>(d.at(static_cast<qsizetype>(i))); }

// Pixel of the picture as 0x00BBGGRR.
plataforma::Color pixel(const QImage& img, int x, int y) { return plataforma::desdeQRgb(img.pixel(x, y)); }

// True when each of the three low 8-bit channels differs by at most tolerancia. It is used for
// Cromos, whose picture goes through JPEG and comes back close but not exact. Example: 0x00102030
// against 0x00122E30 with tolerance 2 gives differences 2, 2 and 0, so true.
bool cerca(plataforma::Color a, plataforma::Color b, int tolerancia) {
    // s takes 0, 8 and 16, one step per channel; bits 24 and above are never compared.
    for (int s = 0; s < 24; s += 8)
        if (std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)) > tolerancia) return false;
    return true;
}

// The centre of item n's tile.
QPoint centro(TipoColeccion tipo, bool horizontales, int n) {
    // Cuños tiles are 120 by 120, four by four in a 480 by 480 picture. Horizontal Cromos tiles
    // are 160 by 120 (640 by 480) and vertical ones 120 by 160 (480 by 640). Items 1 to 16 run row
    // by row, four to a row. Example: n = 6 on Cuños gives column 5 % 4 = 1 and row 5 / 4 = 1, so
    // the centre is (180, 180).
    const int tw = tipo == Cuños ? 120 : (horizontales ? 160 : 120);
    const int th = tipo == Cuños ? 120 : (horizontales ? 120 : 160);
    return {tw * ((n - 1) % 4) + tw / 2, th * ((n - 1) / 4) + th / 2};
}

// Gives each test an empty global state and a private temporary folder.
class ArchivoColeccion : public ::testing::Test {
protected:
    // Without this reset, a collection committed by an earlier test would still be recorded, and
    // escribirMarcaPoseido could write into it.
    void SetUp() override {
        reiniciarModule1();
        olvidarColecciones();
    }
    // Clears the state again so nothing committed here reaches a later test, whose folder will be
    // gone by then.
    void TearDown() override {
        reiniciarModule1();
        olvidarColecciones();
    }
    QString ruta(const QString& nombre) const { return dir_.filePath(nombre); }
    // Returns the full path so the caller can hand it straight to the loaders.
    QString escribir(const QString& nombre, const QByteArray& datos) const {
        fixtures::escribir(ruta(nombre), datos);
        return ruta(nombre);
    }
    // Each fixture instance has its own folder, so fotoCarpeta sees only the files this test made.
    QTemporaryDir dir_;
};

}  // namespace

// ---- Loading ----

TEST_F(ArchivoColeccion, ElArchivoDeCuñosConLaClavePersonalCargaImagenMarcasYCodigos) {
    // Marks 254 and 0 make items 2 and 13 owned; seeds are set at items 3 and 16, and the
    // fixture's defaults hold everywhere else.
    fixtures::Coleccion c;
    c.marcas[2] = 254;
    c.marcas[13] = 0;
    c.semillas[3] = 7;
    c.semillas[16] = 254;
    const QString p = escribir("primavera.cpw", fixtures::datosCuños(fixtures::imagenColeccion(Cuños), c));
    const ColeccionLeida l = leerColeccion(p, Cuños);
    EXPECT_EQ(l.tipo, Cuños);
    EXPECT_EQ(l.ruta, p);
    EXPECT_EQ(l.clave, ClaveCabecera::Personal);
    ASSERT_EQ(l.imagen.size(), QSize(480, 480));
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        const QPoint q = centro(Cuños, true, n);
        EXPECT_EQ(pixel(l.imagen, q.x(), q.y()), fixtures::colorDeItem(n));
        // Every other item must read as not owned, so the fixture's other marks are all unowned
        // values.
        EXPECT_EQ(l.poseidos[static_cast<size_t>(n)], n == 2 || n == 13);
        EXPECT_EQ(l.semillas[static_cast<size_t>(n)], c.semillas[static_cast<size_t>(n)]);
        EXPECT_EQ(l.codigos[static_cast<size_t>(n)], Codigo_regalo(c.semillas[static_cast<size_t>(n)], n));
        EXPECT_EQ(l.numeros[static_cast<size_t>(n)], Numero_regalo(c.semillas[static_cast<size_t>(n)], n));
    }
    // Literal results for seeds 7 and 254 at items 3 and 16 pin Codigo_regalo itself, which the
    // loop only compares against its own output.
    EXPECT_EQ(l.codigos[3], QStringLiteral("AAHADBA"));
    EXPECT_EQ(l.codigos[16], QStringLiteral("CFEBGBI"));
}

// Each mark value is tried alone at item 7 for both kinds; only 255 means not owned.
TEST_F(ArchivoColeccion, LosBytesDeMarcaDistintosDe255SonPoseidos) {
    for (const uint8_t marca : {uint8_t(0), uint8_t(1), uint8_t(254), uint8_t(255), uint8_t(100)}) {
        SCOPED_TRACE(int(marca));
        fixtures::Coleccion c;
        c.marcas[7] = marca;
        const ColeccionLeida d = leerColeccionDeDatos(fixtures::datosCuños(fixtures::imagenColeccion(Cuños), c), Cuños);
        EXPECT_EQ(d.poseidos[7], marca != 255);
        const ColeccionLeida t =
            leerColeccionDeDatos(fixtures::datosCromos(fixtures::imagenColeccion(Cromos), c), Cromos);
        EXPECT_EQ(t.poseidos[7], marca != 255);
        // Items 6 and 8 stay unowned, so the mark is read at item 7's own byte and not shifted by
        // one.
        EXPECT_FALSE(t.poseidos[6]);
        EXPECT_FALSE(t.poseidos[8]);
    }
}

// Only orientation byte 253 means horizontal. The fixture draws a picture of the matching shape,
// 640 by 480 or 480 by 640.
TEST_F(ArchivoColeccion, LaOrientacion253EsHorizontalYCualquierOtraVertical) {
    for (const uint8_t o : {uint8_t(253), uint8_t(252), uint8_t(0), uint8_t(254)}) {
        SCOPED_TRACE(int(o));
        fixtures::Coleccion c;
        c.orientacion = o;
        const ColeccionLeida t =
            leerColeccionDeDatos(fixtures::datosCromos(fixtures::imagenColeccion(Cromos, o == 253), c), Cromos);
        EXPECT_EQ(t.Cromos_horizontales, o == 253);
        EXPECT_EQ(t.imagen.size(), o == 253 ? QSize(640, 480) : QSize(480, 640));
    }
}

// Seeds 201 to 216 and orientation 252 (vertical); items 1 and 16 are marked owned.
TEST_F(ArchivoColeccion, ElArchivoDeCromosCargaImagenMarcasYSemillasDeLaColaDescifrada) {
    fixtures::Coleccion c;
    for (int n = 1; n <= 16; ++n) c.semillas[static_cast<size_t>(n)] = static_cast<uint8_t>(200 + n);
    c.marcas[1] = 254;
    c.marcas[16] = 254;
    c.orientacion = 252;
    const QString p = escribir("cartas.ppw", fixtures::datosCromos(fixtures::imagenColeccion(Cromos, false), c));
    const ColeccionLeida l = leerColeccion(p, Cromos);
    EXPECT_FALSE(l.Cromos_horizontales);
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        const QPoint q = centro(Cromos, false, n);
        // A tolerance of 12 per channel absorbs the JPEG round trip.
        EXPECT_TRUE(cerca(pixel(l.imagen, q.x(), q.y()), fixtures::colorDeItem(n), 12));
        EXPECT_EQ(l.poseidos[static_cast<size_t>(n)], n == 1 || n == 16);
        EXPECT_EQ(l.codigos[static_cast<size_t>(n)], Codigo_regalo(static_cast<uint8_t>(200 + n), n));
    }
}

// The newer keys of both kinds are accepted and reported as ClaveCabecera::Nueva.
TEST_F(ArchivoColeccion, LasClavesDeColeccionNuevasSeReconocenEnAmbasClases) {
    fixtures::Coleccion c;
    c.clave = claves::Cuños_nueva;
    c.marcas[4] = 254;
    const ColeccionLeida d = leerColeccionDeDatos(fixtures::datosCuños(fixtures::imagenColeccion(Cuños), c), Cuños);
    EXPECT_EQ(d.clave, ClaveCabecera::Nueva);
    EXPECT_TRUE(d.poseidos[4]);
    // (60, 60) is the centre of item 1's Cuños tile, so the picture decoded correctly under the
    // new key.
    EXPECT_EQ(pixel(d.imagen, 60, 60), fixtures::colorDeItem(1));

    c.clave = claves::Cromos_nueva;
    const ColeccionLeida t = leerColeccionDeDatos(fixtures::datosCromos(fixtures::imagenColeccion(Cromos), c), Cromos);
    EXPECT_EQ(t.clave, ClaveCabecera::Nueva);
    EXPECT_TRUE(t.poseidos[4]);
}

// Loading only reads: after four loads, including two files whose names end in "tmp", the folder
// is unchanged.
TEST_F(ArchivoColeccion, CargarNuncaCambiaElArchivoElegidoNiCreaOtro) {
    // A name ending in "tmp" would have been its own working copy.
    const QString d = escribir("coleccion.cpw", fixtures::datosCuños(fixtures::imagenColeccion(Cuños)));
    const QString t = escribir("cartas.ppw", fixtures::datosCromos(fixtures::imagenColeccion(Cromos)));
    const QString dt = escribir("cuños.tmp", fixtures::datosCuños(fixtures::imagenColeccion(Cuños)));
    const QString tt = escribir("cromostmp", fixtures::datosCromos(fixtures::imagenColeccion(Cromos)));
    const auto antes = prueba::fotoCarpeta(dir_.path());
    leerColeccion(d, Cuños);
    leerColeccion(t, Cromos);
    leerColeccion(dt, Cuños);
    leerColeccion(tt, Cromos);
    EXPECT_EQ(prueba::fotoCarpeta(dir_.path()), antes);
}

// Each case must fail with a nonzero error. The cases cover a foreign key, the other kind's bytes,
// an empty file and text. They also cover cuts at 100 bytes (head only), 133 bytes (one byte
// before the end of the Cuños seeds), the middle of the file, and a Cromos file without its
// 33-byte tail.
TEST_F(ArchivoColeccion, LosArchivosNoReconocidosSeRechazanSinCambiarNadaEnDisco) {
    const QByteArray cuños = fixtures::datosCuños(fixtures::imagenColeccion(Cuños));
    const QByteArray cromos = fixtures::datosCromos(fixtures::imagenColeccion(Cromos));
    fixtures::Coleccion ajena;
    ajena.clave = QStringLiteral("otra clave");
    struct Caso {
        const char* nombre;
        QByteArray datos;
        TipoColeccion tipo;
    } casos[] = {
        {"clave_ajena.cpw", fixtures::datosCuños(fixtures::imagenColeccion(Cuños), ajena), Cuños},
        {"clave_ajena.ppw", fixtures::datosCromos(fixtures::imagenColeccion(Cromos), ajena), Cromos},
        {"otro_tipo.cpw", cromos, Cuños},
        {"otro_tipo.ppw", cuños, Cromos},
        {"vacio.cpw", QByteArray(), Cuños},
        {"vacio.ppw", QByteArray(), Cromos},
        {"cabeza.cpw", cuños.left(100), Cuños},
        {"marcas.cpw", cuños.left(133), Cuños},
        {"mitad.cpw", cuños.left(cuños.size() / 2), Cuños},
        {"cola.ppw", cromos.left(132), Cromos},
        {"mitad.ppw", cromos.left(cromos.size() / 2), Cromos},
        {"sin_cola.ppw", cromos.left(cromos.size() - 33), Cromos},
        {"texto.cpw", QByteArray(1000, 'x'), Cuños},
        {"texto.ppw", QByteArray(1000, 'x'), Cromos},
    };
    for (const Caso& c : casos) escribir(QString::fromLatin1(c.nombre), c.datos);
    // A folder with a collection's name must fail with AccesoRutaArchivo rather than being read.
    QDir(dir_.path()).mkdir("carpeta.cpw");
    const auto antes = prueba::fotoCarpeta(dir_.path());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_NE(prueba::numeroDeError([&] { leerColeccion(ruta(QString::fromLatin1(c.nombre)), c.tipo); }), 0);
    }
    EXPECT_EQ(prueba::numeroDeError([&] { leerColeccion(ruta("carpeta.cpw"), Cuños); }),
              plataforma::errores::AccesoRutaArchivo);
    EXPECT_EQ(prueba::numeroDeError([&] { leerColeccion(ruta("no_esta.ppw"), Cromos); }),
              plataforma::errores::ArchivoNoEncontrado);
    EXPECT_EQ(prueba::fotoCarpeta(dir_.path()), antes);
}

// The Cromos personal key used on a Cuños file is refused as ImagenNoValida, not taken for a
// foreign file.
TEST_F(ArchivoColeccion, UnaClaveErroneaNoSeReconoce) {
    fixtures::Coleccion ajena;
    ajena.clave = claves::Cromos_personal;  // the other kind's key
    EXPECT_EQ(prueba::numeroDeError(
                  [&] { leerColeccionDeDatos(fixtures::datosCuños(fixtures::imagenColeccion(Cuños), ajena), Cuños); }),
              plataforma::errores::ImagenNoValida);
}

// A valid BMP under the right key is still refused when it is 240 by 240, because a Cuños
// collection is 480 by 480.
TEST_F(ArchivoColeccion, UnArchivoDeCuñoDeOtroTamañoNoEsUnaColeccionDeCuños) {
    QImage pequeña = fixtures::imagenPatron(240, 240);
    QByteArray d = plataforma::codificarBmp(pequeña);
    d = fixtures::cifrar(d, claves::Cuños_personal);
    EXPECT_EQ(prueba::numeroDeError([&] { leerColeccionDeDatos(d, Cuños); }), plataforma::errores::ImagenNoValida);
}

// ---- Committing ----

TEST_F(ArchivoColeccion, ConfirmarFijaElEstadoDeLaClaseYSuPropiaRuta) {
    // Only item 5 is marked owned.
    fixtures::Coleccion c;
    c.marcas[5] = 254;
    const QString d = escribir("a.cpw", fixtures::datosCuños(fixtures::imagenColeccion(Cuños), c));
    const QString t = escribir("b.ppw", fixtures::datosCromos(fixtures::imagenColeccion(Cromos)));
    confirmarColeccion(leerColeccion(d, Cuños), Module1());
    Module1_t& m = Module1();
    EXPECT_EQ(m.Archivo_coleccion, d);
    EXPECT_TRUE(m.Cuños_poseidos[5]);
    // 13 is the seed the default fixture gives item 3, as the expectation requires.
    EXPECT_EQ(m.Codigos_cuños[3], Codigo_regalo(13, 3));
    EXPECT_EQ(m.Numeros_cuños[3], Numero_regalo(13, 3));
    EXPECT_FALSE(m.Cuños_cargados);  // the window sets it after drawing its view
    // Committing Cuños leaves the Cromos codes empty.
    EXPECT_TRUE(m.Codigos_cromos[3].isEmpty());

    // Archivo_coleccion follows the last commit, while archivoDeColeccion keeps each kind's own
    // path.
    confirmarColeccion(leerColeccion(t, Cromos), Module1());
    EXPECT_EQ(m.Archivo_coleccion, t);
    EXPECT_EQ(archivoDeColeccion(Cuños), d);
    EXPECT_EQ(archivoDeColeccion(Cromos), t);
    EXPECT_TRUE(m.Cuños_poseidos[5]);  // the other kind is untouched
    EXPECT_FALSE(m.Cromos_poseidos[5]);
}

// ---- Marking owned ----

TEST_F(ArchivoColeccion, MarcarUnCuñoEscribeUnByteEn100MasN) {
    const QString p = escribir("a.cpw", fixtures::datosCuños(fixtures::imagenColeccion(Cuños)));
    const QByteArray antes = fixtures::leer(p);
    marcarPoseidoEnArchivo(p, Cuños, 13);
    const QByteArray despues = fixtures::leer(p);
    ASSERT_EQ(despues.size(), antes.size());
    for (int i = 0; i < antes.size(); ++i) {
        if (i == 112) continue;
        ASSERT_EQ(despues[i], antes[i]) << i + 1;
    }
    EXPECT_EQ(en(despues, 112), 254);
    EXPECT_TRUE(leerColeccion(p, Cuños).poseidos[13]);
}

// A Cromos mark lies in the scrambled tail at 0-based L - 32 + n - 1. Exactly one byte changes on
// disk, and running Cifra_final_datos over a copy shows it as 254.
TEST_F(ArchivoColeccion, MarcarUnCromoCambiaUnSoloByteYLaColaSigueCifrada) {
    const QString p = escribir("a.ppw", fixtures::datosCromos(fixtures::imagenColeccion(Cromos)));
    for (const int n : {1, 9, 16}) {
        SCOPED_TRACE(n);
        const QByteArray antes = fixtures::leer(p);
        const int64_t L = antes.size();
        marcarPoseidoEnArchivo(p, Cromos, n);
        const QByteArray despues = fixtures::leer(p);
        ASSERT_EQ(despues.size(), L);
        int cambios = 0;
        for (int i = 0; i < L; ++i) cambios += despues[i] != antes[i];
        EXPECT_EQ(cambios, 1);
        // The tail pass applied afterwards shows 254 at L-32+n.
        QByteArray claro = despues;
        Cifra_final_datos(claro);
        EXPECT_EQ(en(claro, L - 32 + n - 1), 254);
        // The byte on disk is not in the clear.
        EXPECT_NE(en(despues, L - 32 + n - 1), 254);
    }
    const ColeccionLeida l = leerColeccion(p, Cromos);
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(l.poseidos[static_cast<size_t>(n)], n == 1 || n == 9 || n == 16) << n;
    // The default fixture is horizontal, and marking leaves its orientation byte as it was.
    EXPECT_TRUE(l.Cromos_horizontales);
}

// Files of 133 and 132 bytes are refused as ImagenNoValida. Items 0 and 17 lie outside 1 to 16 and
// are refused, and so is a missing file; the folder ends unchanged.
TEST_F(ArchivoColeccion, MarcarRechazaItemsNoValidosYArchivosCortosSinEscribir) {
    const QString d = escribir("corto.cpw", QByteArray(133, 'x'));
    const QString t = escribir("corto.ppw", QByteArray(132, 'x'));
    const QString bueno = escribir("bueno.cpw", fixtures::datosCuños(fixtures::imagenColeccion(Cuños)));
    const auto antes = prueba::fotoCarpeta(dir_.path());
    EXPECT_EQ(prueba::numeroDeError([&] { marcarPoseidoEnArchivo(d, Cuños, 1); }), plataforma::errores::ImagenNoValida);
    EXPECT_EQ(prueba::numeroDeError([&] { marcarPoseidoEnArchivo(t, Cromos, 1); }),
              plataforma::errores::ImagenNoValida);
    EXPECT_NE(prueba::numeroDeError([&] { marcarPoseidoEnArchivo(bueno, Cuños, 0); }), 0);
    EXPECT_NE(prueba::numeroDeError([&] { marcarPoseidoEnArchivo(bueno, Cuños, 17); }), 0);
    EXPECT_NE(prueba::numeroDeError([&] { marcarPoseidoEnArchivo(ruta("no_esta.cpw"), Cuños, 1); }), 0);
    EXPECT_EQ(prueba::fotoCarpeta(dir_.path()), antes);
}

// escribirMarcaPoseido writes only into the file last committed for its own kind.
TEST_F(ArchivoColeccion, UnaValidacionSoloEscribeEnElArchivoCargadoDeSuClase) {
    const QString d = escribir("dies.cpw", fixtures::datosCuños(fixtures::imagenColeccion(Cuños)));
    const QString t = escribir("cards.ppw", fixtures::datosCromos(fixtures::imagenColeccion(Cromos)));
    const QString malo = escribir("malo.cpw", QByteArray(5000, 'z'));
    // Nothing loaded yet: nothing is written anywhere.
    auto antes = prueba::fotoCarpeta(dir_.path());
    // With nothing committed, both calls return without error and without writing.
    escribirMarcaPoseido(Cuños, 3);
    escribirMarcaPoseido(Cromos, 3);
    EXPECT_EQ(prueba::fotoCarpeta(dir_.path()), antes);

    confirmarColeccion(leerColeccion(d, Cuños), Module1());
    confirmarColeccion(leerColeccion(t, Cromos), Module1());  // Archivo_coleccion now names the card file
    // The failed commit of malo keeps d as the recorded Cuños file, so the next Cuños mark goes to
    // d and not to malo.
    EXPECT_THROW(confirmarColeccion(leerColeccion(malo, Cuños), Module1()), ErrorPlataforma);
    EXPECT_EQ(archivoDeColeccion(Cuños), d);

    const QByteArray tAntes = fixtures::leer(t), maloAntes = fixtures::leer(malo);
    escribirMarcaPoseido(Cuños, 6);
    EXPECT_EQ(fixtures::leer(t), tAntes);
    EXPECT_EQ(fixtures::leer(malo), maloAntes);
    EXPECT_TRUE(leerColeccion(d, Cuños).poseidos[6]);

    const QByteArray dAntes = fixtures::leer(d);
    // A Cromos mark goes to t and leaves d untouched.
    escribirMarcaPoseido(Cromos, 6);
    EXPECT_EQ(fixtures::leer(d), dAntes);
    EXPECT_TRUE(leerColeccion(t, Cromos).poseidos[6]);
}

// Files of full length that are still not collections of the kind are all refused as
// ImagenNoValida, and nothing is written.
TEST_F(ArchivoColeccion, MarcarRechazaUnArchivoQueNoEsColeccionDeSuClaseAunqueSeaLargo) {
    const QByteArray cuños = fixtures::datosCuños(fixtures::imagenColeccion(Cuños));
    const QByteArray cromos = fixtures::datosCromos(fixtures::imagenColeccion(Cromos));
    fixtures::Coleccion ajena;
    ajena.clave = QStringLiteral("otra clave");
    struct Caso {
        const char* nombre;
        QByteArray datos;
        TipoColeccion tipo;
    } casos[] = {
        {"basura.cpw", QByteArray(cuños.size(), 'z'), Cuños},
        {"basura.ppw", QByteArray(cromos.size(), 'z'), Cromos},
        {"cromos.cpw", cromos + QByteArray(cuños.size(), '\0'), Cuños},
        {"cuños.ppw", cuños, Cromos},
        {"clave_ajena.cpw", fixtures::datosCuños(fixtures::imagenColeccion(Cuños), ajena), Cuños},
        {"cortada.cpw", cuños.left(cuños.size() - 1000), Cuños},                     // its head announces rows it lacks
        {"sin_fin.ppw", cromos.left(cromos.size() / 2) + cromos.right(33), Cromos},  // its JPEG cut short
    };
    for (const Caso& c : casos) escribir(QString::fromUtf8(c.nombre), c.datos);
    const auto antes = prueba::fotoCarpeta(dir_.path());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(prueba::numeroDeError([&] { marcarPoseidoEnArchivo(ruta(QString::fromUtf8(c.nombre)), c.tipo, 3); }),
                  plataforma::errores::ImagenNoValida);
    }
    EXPECT_EQ(prueba::fotoCarpeta(dir_.path()), antes);
}

// Before marking, the loaded file is compared with what was committed, leaving out the sixteen
// marks.
TEST_F(ArchivoColeccion, ElArchivoCargadoDebeSeguirSiendoEsaColeccionParaMarcarse) {
    fixtures::Coleccion otra;
    // Seeds 200 + n % 50 differ from the defaults, giving another collection of the same length.
    for (int n = 1; n <= 16; ++n) otra.semillas[static_cast<size_t>(n)] = static_cast<uint8_t>(200 + n % 50);
    for (const TipoColeccion tipo : {Cuños, Cromos}) {
        SCOPED_TRACE(tipo == Cuños ? "cuños" : "cromos");
        const QString p = ruta(tipo == Cuños ? "a.cpw" : "a.ppw");
        const auto datos = [&](const fixtures::Coleccion& c) {
            return tipo == Cuños ? fixtures::datosCuños(fixtures::imagenColeccion(Cuños), c)
                                 : fixtures::datosCromos(fixtures::imagenColeccion(Cromos), c);
        };
        fixtures::escribir(p, datos({}));
        confirmarColeccion(leerColeccion(p, tipo), Module1());
        // Marks written by the program after the load must not make the next mark fail.
        escribirMarcaPoseido(tipo, 2);  // its own marks are not part of what is compared
        escribirMarcaPoseido(tipo, 3);
        EXPECT_TRUE(leerColeccion(p, tipo).poseidos[3]);

        // Another collection of the kind, of the same length, now under that name: refused, nothing written.
        const QByteArray ajena = datos(otra);
        ASSERT_EQ(ajena.size(), fixtures::leer(p).size());
        fixtures::escribir(p, ajena);
        // The same name and length with different content is refused, and the file keeps the
        // foreign bytes.
        EXPECT_EQ(prueba::numeroDeError([&] { escribirMarcaPoseido(tipo, 4); }), plataforma::errores::ImagenNoValida);
        EXPECT_EQ(fixtures::leer(p), ajena);
        // Gone: the file error, and nothing made.
        QFile::remove(p);
        // Once the file is gone, marking reports ArchivoNoEncontrado and does not create it again.
        EXPECT_EQ(prueba::numeroDeError([&] { escribirMarcaPoseido(tipo, 4); }),
                  plataforma::errores::ArchivoNoEncontrado);
        EXPECT_FALSE(QFile::exists(p));
    }
}

// Every byte outside the sixteen marks counts, right up to the marks on both sides; the marks themselves do not
// (the program writes them, and a mark written elsewhere since the load changes nothing of the collection).
TEST_F(ArchivoColeccion, UnByteCambiadoFueraDeLasMarcasImpideMarcarYUnaMarcaAjenaNo) {
    // For Cuños, 0-based indexes 100 to 115 are the marks; 116 and 118 lie past them. For Cromos,
    // -33 is the orientation byte, -32 to -17 the marks and -16 the first seed.
    struct Caso {
        TipoColeccion tipo;
        int64_t indice;  // from 0; negative from the end
        bool marca;      // one of the sixteen marks
    } casos[] = {
        {Cuños, 0, false},   {Cuños, 99, false},   {Cuños, 100, true},   {Cuños, 115, true},
        {Cuños, 116, false}, {Cuños, 118, false},  {Cuños, 5000, false}, {Cuños, -1, false},
        {Cromos, 0, false},  {Cromos, 150, false}, {Cromos, -34, false}, {Cromos, -33, false},
        {Cromos, -32, true}, {Cromos, -17, true},  {Cromos, -16, false}, {Cromos, -1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.tipo == Cuños ? "cuños " : "cromos ") << c.indice);
        const QString p = ruta(c.tipo == Cuños ? "a.cpw" : "a.ppw");
        fixtures::escribir(p, c.tipo == Cuños ? fixtures::datosCuños(fixtures::imagenColeccion(Cuños))
                                              : fixtures::datosCromos(fixtures::imagenColeccion(Cromos)));
        confirmarColeccion(leerColeccion(p, c.tipo), Module1());
        QByteArray d = fixtures::leer(p);
        const qsizetype i = static_cast<qsizetype>(c.indice < 0 ? d.size() + c.indice : c.indice);
        // XOR with 0x40 always gives a different byte, so exactly one byte of the committed file
        // changes.
        d[i] = static_cast<char>(d.at(i) ^ 0x40);
        fixtures::escribir(p, d);
        // The changed mark need not be item 9's, so the mark cases show that any mark may differ.
        const int item = 9;
        if (c.marca) {
            EXPECT_NO_THROW(escribirMarcaPoseido(c.tipo, item));
            EXPECT_TRUE(leerColeccion(p, c.tipo).poseidos[item]);
        } else {
            EXPECT_EQ(prueba::numeroDeError([&] { escribirMarcaPoseido(c.tipo, item); }),
                      plataforma::errores::ImagenNoValida);
            EXPECT_EQ(fixtures::leer(p), d) << "nothing written";
        }
    }
}

// A failed commit after a good one must leave the recorded path, the owned marks and the codes as
// they were.
TEST_F(ArchivoColeccion, UnaCargaFallidaDejaElEstadoGlobalComoEstaba) {
    fixtures::Coleccion c;
    c.marcas[2] = 254;
    const QString d = escribir("dies.cpw", fixtures::datosCuños(fixtures::imagenColeccion(Cuños), c));
    confirmarColeccion(leerColeccion(d, Cuños), Module1());
    // A copy of the whole state, taken before the failing load, to compare against afterwards.
    const Module1_t antes = Module1();
    const QString malo = escribir("malo.cpw", fixtures::datosCromos(fixtures::imagenColeccion(Cromos)));
    try {
        confirmarColeccion(leerColeccion(malo, Cuños), Module1());
        ADD_FAILURE();
    } catch (const ErrorPlataforma&) {
    }
    EXPECT_EQ(Module1().Archivo_coleccion, antes.Archivo_coleccion);
    EXPECT_EQ(Module1().Cuños_poseidos, antes.Cuños_poseidos);
    EXPECT_EQ(Module1().Codigos_cuños, antes.Codigos_cuños);
    EXPECT_EQ(archivoDeColeccion(Cuños), d);
}

// ---- Writing ----

TEST_F(ArchivoColeccion, UnArchivoNuevoDeCuñosEsElBmpConCabeceraCifradaMarcas255YSemillas) {
    const QImage img = fixtures::imagenColeccion(Cuños);
    const QString p = ruta("nueva.cpw");
    escribirColeccionCuños(p, img);
    const QByteArray f = fixtures::leer(p);
    const QByteArray bmp = plataforma::codificarBmp(img);
    ASSERT_EQ(f.size(), bmp.size());
    // fixtures::cifrar with the personal key turns the stored first 100 bytes back into the BMP's.
    EXPECT_EQ(fixtures::cifrar(f.left(100), claves::Cuños_personal), bmp.left(100));
    for (int pos = 101; pos <= 116; ++pos) EXPECT_EQ(en(f, pos - 1), 255) << pos;
    EXPECT_EQ(f.mid(116, 2), bmp.mid(116, 2));
    for (int pos = 119; pos <= 134; ++pos) {
        EXPECT_GE(en(f, pos - 1), 1) << pos;
        EXPECT_LE(en(f, pos - 1), 254) << pos;
    }
    EXPECT_EQ(f.mid(134), bmp.mid(134));
}

// A new Cromos file is the JPEG at quality 88 followed by 33 bytes: orientation, sixteen marks and
// sixteen seeds. The last seed stays readable on disk.
TEST_F(ArchivoColeccion, UnArchivoNuevoDeCromosEsSuJpegMas33BytesConLaUltimaSemillaEnClaro) {
    for (const bool horizontales : {true, false}) {
        SCOPED_TRACE(horizontales);
        const QImage img = fixtures::imagenColeccion(Cromos, horizontales);
        const QString p = ruta(horizontales ? "h.ppw" : "v.ppw");
        ASSERT_EQ(escribirColeccionCromos(p, img, horizontales), ResultadoEscritura::Escrita);
        const QByteArray f = fixtures::leer(p);
        const QByteArray jpg = plataforma::codificarJpg(img, 88);
        const int64_t L = f.size();
        ASSERT_EQ(L, jpg.size() + 33);
        const ColeccionLeida l = leerColeccionDeDatos(f, Cromos);
        EXPECT_EQ(en(f, L - 1), l.semillas[16]);
        // Unscrambled, the file is the JPEG, then orientation, marks 255, seeds 1..254.
        QByteArray claro = f;
        // The tail is unscrambled first, then the head with the personal key; together they give
        // back the JPEG and its plain tail.
        Cifra_final_datos(claro);
        Cifra_principio_datos(claro, claves::Cromos_personal);
        EXPECT_EQ(claro.left(L - 33), jpg);
        EXPECT_EQ(en(claro, L - 33), horizontales ? 253 : 252);
        EXPECT_EQ(claro.mid(L - 32, 16), QByteArray(16, char(255)));
        for (int n = 1; n <= 16; ++n) {
            EXPECT_GE(l.semillas[static_cast<size_t>(n)], 1);
            EXPECT_LE(l.semillas[static_cast<size_t>(n)], 254);
        }
        // Positions 101 .. L-100 are the JPEG's own bytes as written.
        EXPECT_EQ(f.mid(100, L - 200), jpg.mid(100, L - 200));
    }
}

// A file written and read back keeps its pixels, apart from the bytes that hold the marks and
// seeds, and gives unowned items whose codes map back to their items.
TEST_F(ArchivoColeccion, IdaYVueltaDaLosMismosPixelesIndicadoresYCodigos) {
    const QImage dieImg = fixtures::imagenPatron(480, 480, 3);
    escribirColeccionCuños(ruta("rt.cpw"), dieImg);
    const ColeccionLeida d = leerColeccion(ruta("rt.cpw"), Cuños);
    EXPECT_EQ(d.clave, ClaveCabecera::Personal);
    // The marks and seeds lie in the first stored row (the bottom row), inside item 13's tile.
    const QImage esperada = plataforma::leerImagenDeDatos([&] {
        QByteArray b = fixtures::leer(ruta("rt.cpw"));
        return fixtures::cifrar(b, claves::Cuños_personal);
    }());
    EXPECT_EQ(d.imagen, esperada);
    // Rows 0 to 478 are compared at every seventh column against the source picture.
    for (int y = 0; y < 479; ++y)
        for (int x = 0; x < 480; x += 7) ASSERT_EQ(d.imagen.pixel(x, y), dieImg.pixel(x, y)) << x << "," << y;
    // Positions 101-134 are the bytes 46-79 of the bottom row: pixels 15 to 26.
    for (int x = 0; x < 480; ++x) {
        if (x >= 15 && x <= 26) continue;
        ASSERT_EQ(d.imagen.pixel(x, 479), dieImg.pixel(x, 479)) << x;
    }

    const QImage cardImg = fixtures::imagenPatron(640, 480, 9);
    ASSERT_EQ(escribirColeccionCromos(ruta("rt.ppw"), cardImg, true), ResultadoEscritura::Escrita);
    const ColeccionLeida t = leerColeccion(ruta("rt.ppw"), Cromos);
    // A Cromos picture equals the decoded JPEG at quality 88, not the source pixels, because JPEG
    // loses detail.
    EXPECT_EQ(t.imagen, plataforma::leerImagenDeDatos(plataforma::codificarJpg(cardImg, 88)));
    EXPECT_TRUE(t.Cromos_horizontales);

    for (const ColeccionLeida* l : {&d, &t})
        for (int n = 1; n <= 16; ++n) {
            EXPECT_FALSE(l->poseidos[static_cast<size_t>(n)]);
            EXPECT_EQ(l->codigos[static_cast<size_t>(n)], Codigo_regalo(l->semillas[static_cast<size_t>(n)], n));
            // itemDelCodigo must turn each code back into its item number.
            EXPECT_EQ(itemDelCodigo(l->codigos[static_cast<size_t>(n)]), n);
        }
}

TEST_F(ArchivoColeccion, LasSemillasNuevasSiguenAlRelojYAlEstadoDelGenerador) {
    prueba::RelojDePrueba reloj;
    reloj.reloj().segundos_ = 36000.25;
    plataforma::generador().fijarEstado(0x123456);
    const auto a = semillasNuevas();
    plataforma::generador().fijarEstado(0x123456);
    const auto b = semillasNuevas();
    EXPECT_EQ(a, b);
    plataforma::Generador g;
    g.fijarEstado(0x123456);
    g.Randomize();
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(a[static_cast<size_t>(n)], static_cast<uint8_t>(plataforma::Int(g.Rnd() * 254.0) + 1)) << n;
}

TEST_F(ArchivoColeccion, PasosDelEscritorSobreLosBytes) {
    QByteArray d(200, char(7));
    // Restaurar_cuños_coleccion sets indexes 100 to 115 to 255 and leaves indexes 99 and 116
    // alone.
    Restaurar_cuños_coleccion(d);
    EXPECT_EQ(d.mid(100, 16), QByteArray(16, char(255)));
    EXPECT_EQ(d.at(99), 7);
    EXPECT_EQ(d.at(116), 7);
    Codigos_de_cuño(d);
    // Codigos_de_cuño writes seeds after indexes 116 and 117, which keep their value of 7.
    EXPECT_EQ(d.mid(116, 2), QByteArray(2, char(7)));
    QByteArray c(150, char(1));
    // For a 150-byte Cromos buffer these steps append 33 bytes, and orientation false puts 252 at
    // index 150.
    Restaurar_cromos_coleccion(c, false);
    Codigos_de_cromo(c);
    EXPECT_EQ(c.size(), 150 + 33);
    EXPECT_EQ(en(c, 150), 252);
    // 120 bytes cannot hold the seeds that reach index 133, so Codigos_de_cuño throws.
    QByteArray corto(120, 0);
    EXPECT_THROW(Codigos_de_cuño(corto), ErrorPlataforma);
}

TEST_F(ArchivoColeccion, ElEscritorRechazaUnaImagenDeCuñoErroneaYUnJpegFallidoNoEscribeNada) {
    // A 640 by 480 Cuños picture is refused as ProcedimientoInvalido. An empty picture gives the
    // JpgFallido result instead of an exception, and the folder stays empty.
    EXPECT_EQ(prueba::numeroDeError([&] { escribirColeccionCuños(ruta("x.cpw"), fixtures::imagenPatron(640, 480)); }),
              plataforma::errores::ProcedimientoInvalido);
    EXPECT_EQ(escribirColeccionCromos(ruta("x.ppw"), QImage(), true), ResultadoEscritura::JpgFallido);
    EXPECT_TRUE(prueba::fotoCarpeta(dir_.path()).isEmpty());
}

// A writer replaces an older file of the same name. A path under missing folders fails with
// RutaNoEncontrada and leaves the folder holding just the one file.
TEST_F(ArchivoColeccion, ElEscritorReemplazaUnArchivoAnteriorYFallaLimpioSiFaltaLaCarpeta) {
    const QString p = escribir("vieja.cpw", QByteArray("old"));
    escribirColeccionCuños(p, fixtures::imagenColeccion(Cuños));
    EXPECT_NO_THROW(leerColeccion(p, Cuños));
    EXPECT_EQ(prueba::numeroDeError(
                  [&] { escribirColeccionCromos(ruta("no/esta/x.ppw"), fixtures::imagenColeccion(Cromos), true); }),
              plataforma::errores::RutaNoEncontrada);
    EXPECT_EQ(prueba::fotoCarpeta(dir_.path()).size(), 1);
}
