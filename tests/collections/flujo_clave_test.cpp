// The keyed stream is the file format: a change to the generator or to the stirring makes every collection and
// gift file unreadable. The golden bytes below pin it for every key the program uses.
#include "logic/collections/flujo_clave.h"

#include "platform/aleatorio.h"
#include "platform/error.h"
#include "platform/numeros.h"
#include "support/colecciones_fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace colecciones;
using plataforma::ErrorPlataforma;

namespace {

// Test helpers that turn hex text and byte vectors into QByteArray so results can be compared as
// hex.
QByteArray desdeHex(const char* hex) { return QByteArray::fromHex(hex); }

QByteArray comoBytes(const std::vector<uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
}

// The key is held by pointer, so the table names the program's own key objects and not copies of
// them.
struct Dorado {
    const QString* clave;
    const char* hex;  // the first 100 stream bytes
};

// A named empty key, so the table can point at it like the other keys.
const QString Vacia;

// The position of each entry matters: other tests use index 0 for the file-head stream, index 4
// for the tail stream and index 7 for the empty key.
const Dorado dorados[] = {
    {&claves::Cuños_personal,
     "c7a65840be17430a059127a693fed7f2e0c8a543f89c1b4fce6eec4bd2bd2950c618b803cde10375c551ed48d6bc0a144b160f08a1b687d5"
     "de5bc8c7246d26358685661c1a2e750750ed5a3282806aeecc64bb471d99dbe58ea9c130f3e703b7b0f54ad3"},
    {&claves::Cromos_personal,
     "a7451ee83737a28ff3364cda74c79e16692ce2348d87bf12d6410bfcefade073e9e9f22d2d051f5cb66848337d6f60a73456c273365cc85e"
     "bf2299c058554243968c09e70474fd495e2ad22400e8ec189de4baaa3475458c4078091f2ff2033716f60b1e"},
    {&claves::Cuños_nueva,
     "480dd17e0284c4de6fd5482b3f822b0759642e4221e565abf670e126ff268bff28d3537e67208bbc44098db49892a49d95b62a7706a1ede5"
     "d81fd73ada53cfd6c1acdab36f15863b756c885dd636a4df0d91cdf652698e141aefa801dd47fc2d1b81ac44"},
    {&claves::Cromos_nueva,
     "00fe3726f65e93dbbca2439185c1b60ed5c222b940746df5755f4ead7cfaaf303c1e574040bbc565bbca5f87c983ccbcf7cf9e5f06003462"
     "ecc0dee51c47430707d100fce350925fab5e76ca67758ea5ad62c73b68f7f913d8010e7dda79676b6aff7b82"},
    {&claves::Cola_cromos,
     "906fd297aabb5bf3f7fa717658542c2fb4e5c6ba4bc0976147344387944d3247f29e4058493eb6343c1179790049828f6f2c8e8b58171753"
     "1ac3820371c79a908f5e3dab6f6b55e966ba0a20fa893614f8471a53c19b4f5de5a8ff08f38f54238e36315a"},
    {&claves::Regalo_cuño,
     "1dc015ca3a2eba5189d739a075ce6ef7ccf0ccceba0ff116f8507ec241d22586069103df62893153501e96fa1cbbff3d17ba71de8f84bd38"
     "fef956c9821260ed8dc409ecde281c37b0dad3ef319eeda7354a016b2ce0120151fa636e256b8dbc1c23cefb"},
    {&claves::Regalo_cromo,
     "bf07cbd6249feeeca221b6f2ba994a80748093e9a5eba1136d024b8603b416c2b5a958d62a789e2eeb1b4aad219f81fba020442125f5dc53"
     "dc287c0c2629226098c3be8e474e96d64327e98a615dd2663ead702480b1444c5f54da4a6489acc2713c4328"},
    {&Vacia,
     "09162a2e92820867ab2a7917cd6fe850cf9ffc6cb6760eadcee5e020f9118cc7489fbaf6c82f16fe9f26010957b18745790692455eed5da3"
     "42802beb9a2f38b4a707f0104c335f271dc3e91eb8ac3b3e58108152a7c0d950d4ff083ce6896c4a50d43243"},
};

// Fills a deterministic test pattern. With seed 1, byte 0 is 11 and byte 8 is (296+11+1) & 0xFF =
// 52. A different seed shifts every byte.
QByteArray bytesDePrueba(int n, int semilla = 1) {
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i) b[i] = static_cast<char>((i * 37 + semilla * 11 + (i >> 3)) & 0xFF);
    return b;
}

// Each test gets a fresh temporary directory, and ruta builds paths inside it, so files do not
// collide between tests.
class CifraArchivo : public ::testing::Test {
protected:
    QString ruta(const QString& nombre) const { return dir_.filePath(nombre); }
    QTemporaryDir dir_;
};

}  // namespace

TEST(FlujoClave, LosBytesDeReferenciaDeCadaClaveEstanFijados) {
    for (const Dorado& d : dorados) {
        SCOPED_TRACE(d.clave->toStdString());
        EXPECT_EQ(comoBytes(flujoClave(*d.clave, 100)).toHex(), desdeHex(d.hex).toHex());
    }
}

TEST(FlujoClave, CadaClavePedidaDeNuevoOAlternadaDaSusMismosBytes) {
    // The same key twice in a row, then back after others, and a key that is a prefix of another.
    const int orden[] = {0, 0, 1, 0, 7, 7, 2, 1, 6, 5, 6, 0};
    for (const int i : orden) {
        const Dorado& d = dorados[i];
        SCOPED_TRACE(d.clave->toStdString());
        EXPECT_EQ(comoBytes(flujoClave(*d.clave, 100)).toHex(), desdeHex(d.hex).toHex());
    }
    // vaspik is a prefix of vaspikt. The two must differ, and asking for vaspik again after
    // vaspikt must repeat its first bytes.
    const auto corto = flujoClave(QStringLiteral("vaspik"), 16);
    EXPECT_NE(flujoClave(QStringLiteral("vaspikt"), 16), corto);
    EXPECT_EQ(flujoClave(QStringLiteral("vaspik"), 16), corto);
}

TEST(FlujoClave, LaClaveVaciaEsElGeneradorJustoTrasReiniciar) {
    plataforma::Generador g;
    // A negative argument to Rnd restarts the generator. The empty key's stream must equal the
    // draws made right after that, each one mapped to a byte by Int(Rnd()*256).
    g.Rnd(-1.0f);
    const auto flujo = flujoClave(QString(), 20);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(flujo[static_cast<size_t>(k)], static_cast<uint8_t>(plataforma::Int(g.Rnd() * 256.0))) << k;
}

TEST(FlujoClave, UnFlujoMasLargoEmpiezaConElMasCorto) {
    const auto corto = flujoClave(claves::Cola_cromos, 10);
    const auto largo = flujoClave(claves::Cola_cromos, 99);
    EXPECT_TRUE(std::equal(corto.begin(), corto.end(), largo.begin()));
}

TEST(FlujoClave, IndependienteDeSacadasAnterioresYDeUnaFuenteConGuion) {
    const auto antes = flujoClave(claves::Cuños_personal, 100);
    // Draws and a reseed of the shared generator before the call must not change the stream.
    for (int i = 0; i < 1234; ++i) plataforma::Rnd();
    plataforma::Randomize(98765.4321);
    EXPECT_EQ(flujoClave(claves::Cuños_personal, 100), antes);
    // A test elsewhere may script the shared generator's draws; the stream must not follow them.
    plataforma::generador().fijarFuentePrueba([] { return 0.5f; });
    const auto conGuion = flujoClave(claves::Cuños_personal, 100);
    // The test source is cleared at once with an empty function, so later draws use the generator
    // itself again.
    plataforma::generador().fijarFuentePrueba({});
    EXPECT_EQ(conGuion, antes);
}

TEST(FlujoClave, DejaElGeneradorCompartidoDondeAcaboElFlujo) {
    const auto seis = flujoClave(claves::Regalo_cromo, 6);
    flujoClave(claves::Regalo_cromo, 5);
    // After a 5-byte stream, the next draw from the shared generator must equal byte 6 of the same
    // key's stream. Code that draws right after flujoClave keeps going from where the stream
    // stopped.
    EXPECT_EQ(static_cast<uint8_t>(plataforma::Int(plataforma::Rnd() * 256.0)), seis[5]);
}

TEST(FlujoClave, LosCaracteresDeLaClaveCuentanPorSuCodigoEnLaPaginaDeCodigos) {
    // "ñ" is 241 in the code page: a different stirring from "n" (110).
    EXPECT_NE(flujoClave(QStringLiteral("ñ"), 8), flujoClave(QStringLiteral("n"), 8));
    // A character of code 0 draws nothing and reseeds with the d left before it.
    EXPECT_NE(flujoClave(QString(QChar(0)), 8), flujoClave(QString(), 8));
}

TEST(CifraDatos, EsSuPropiaInversaYSeLimitaASuRango) {
    const QByteArray original = bytesDePrueba(300);
    QByteArray d = original;
    Cifra_principio_datos(d, claves::Cuños_nueva);
    // Only bytes 0 to 99 are combined with the key stream. XORing twice with the same stream gives
    // back the original data, as checked below.
    EXPECT_EQ(d.mid(100), original.mid(100));
    EXPECT_NE(d.left(100), original.left(100));
    Cifra_principio_datos(d, claves::Cuños_nueva);
    EXPECT_EQ(d, original);

    // The tail step takes no key. With 300 bytes it changes only indices 200 to 298, leaving the
    // first 200 bytes and the last byte as they were.
    Cifra_final_datos(d);
    EXPECT_EQ(d.left(300 - 100), original.left(200));
    EXPECT_EQ(d.at(299), original.at(299));
    Cifra_final_datos(d);
    EXPECT_EQ(d, original);
}

TEST(CifraDatos, LosDatosCortosSeRechazanSinCambios) {
    QByteArray d = bytesDePrueba(99);
    EXPECT_THROW(Cifra_principio_datos(d, claves::Regalo_cuño), ErrorPlataforma);
    EXPECT_THROW(Cifra_final_datos(d), ErrorPlataforma);
    // Each call throws on 99 bytes, and the final check shows that none of them wrote to the data
    // before throwing.
    EXPECT_THROW(cifrarDatos(d, claves::Regalo_cuño, 50, 50), ErrorPlataforma);
    EXPECT_EQ(d, bytesDePrueba(99));
}

TEST_F(CifraArchivo, LaCabezaDeUnArchivoSeCombinaConElFlujoEnSuSitio) {
    const QString p = ruta("a.cpw");
    const QByteArray original = bytesDePrueba(500);
    fixtures::escribir(p, original);
    Cifra_principio_archivo(p, claves::Cuños_personal);
    const QByteArray d = fixtures::leer(p);
    ASSERT_EQ(d.size(), 500);
    const QByteArray flujo = desdeHex(dorados[0].hex);
    // Byte k of the file must be the original byte XOR byte k of the Cuños_personal golden stream,
    // and the file size must stay 500.
    for (int k = 0; k < 100; ++k) EXPECT_EQ(static_cast<uint8_t>(d[k]), uint8_t(original[k] ^ flujo[k])) << k + 1;
    EXPECT_EQ(d.mid(100), original.mid(100));
    Cifra_principio_archivo(p, claves::Cuños_personal);
    EXPECT_EQ(fixtures::leer(p), original);
}

TEST_F(CifraArchivo, LaColaDeUnArchivoRespetaElUltimoByteYTodoLoAnteriorALMenos99) {
    const QString p = ruta("a.ppw");
    const QByteArray original = bytesDePrueba(400, 3);
    fixtures::escribir(p, original);
    Cifra_final_archivo(p);
    const QByteArray d = fixtures::leer(p);
    const QByteArray flujo = desdeHex(dorados[4].hex);
    EXPECT_EQ(d.left(301 - 1), original.left(300));  // positions 1 .. L-100
    // For a 400-byte file, indices 300 to 398 take stream bytes 0 to 98 of the Cola_cromos stream.
    for (int k = 0; k < 99; ++k) EXPECT_EQ(uint8_t(d[300 + k]), uint8_t(original[300 + k] ^ flujo[k])) << k;
    EXPECT_EQ(d.at(399), original.at(399));
    Cifra_final_archivo(p);
    EXPECT_EQ(fixtures::leer(p), original);
}

// A 100-byte file is the smallest the tail step accepts: indices 0 to 98 change and index 99
// stays.
TEST_F(CifraArchivo, UnArchivoDeCienBytesSoloCambiaLasPosiciones1A99) {
    const QString p = ruta("cien");
    const QByteArray original = bytesDePrueba(100, 5);
    fixtures::escribir(p, original);
    Cifra_final_archivo(p);
    const QByteArray d = fixtures::leer(p);
    ASSERT_EQ(d.size(), 100);
    const QByteArray flujo = desdeHex(dorados[4].hex);
    for (int k = 0; k < 99; ++k) EXPECT_EQ(uint8_t(d[k]), uint8_t(original[k] ^ flujo[k])) << k + 1;
    EXPECT_EQ(d.at(99), original.at(99));
}

// The head and tail steps report different error numbers for the same 99-byte file, and neither
// one changes it.
TEST_F(CifraArchivo, LosArchivosCortosFallanSinCambiarNada) {
    const QString p = ruta("corto");
    const QByteArray original = bytesDePrueba(99, 7);
    fixtures::escribir(p, original);
    try {
        Cifra_final_archivo(p);
        ADD_FAILURE() << "no error";
    } catch (const ErrorPlataforma& e) {
        EXPECT_EQ(e.numero(), plataforma::errores::NumeroRegistroIncorrecto);
    }
    try {
        Cifra_principio_archivo(p, claves::Regalo_cromo);
        ADD_FAILURE() << "no error";
    } catch (const ErrorPlataforma& e) {
        EXPECT_EQ(e.numero(), plataforma::errores::EntradaPasadoFinal);
    }
    EXPECT_EQ(fixtures::leer(p), original);
}

TEST_F(CifraArchivo, UnArchivoOCarpetaInexistenteLanzaElErrorDeArchivo) {
    try {
        Cifra_principio_archivo(ruta("no-existe.cpw"), claves::Cuños_personal);
        ADD_FAILURE();
    } catch (const ErrorPlataforma& e) {
        EXPECT_EQ(e.numero(), plataforma::errores::ArchivoNoEncontrado);
    }
    QDir(dir_.path()).mkdir("carpeta");
    // A directory path also fails with a platform error.
    EXPECT_THROW(Cifra_final_archivo(ruta("carpeta")), ErrorPlataforma);
    // The failed call must not create the missing file.
    EXPECT_FALSE(QFileInfo::exists(ruta("no-existe.cpw")));
}
