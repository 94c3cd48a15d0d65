#include "logic/games/regalos/regalos.h"

#include "platform/archivos.h"
#include "platform/error.h"
#include "platform/imagenes.h"
#include "support/colecciones_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include "support/limite_archivo.h"
#include "support/utiles_prueba.h"

#include <cerrno>
#include <cstdlib>
#include <gtest/gtest.h>

using colecciones::TipoColeccion;
using plataforma::ErrorPlataforma;

namespace {

class Regalos : public ::testing::Test {
protected:
    QString ruta(const QString& nombre) const { return dir_.filePath(nombre); }
    QString escribir(const QString& nombre, const QByteArray& datos) const {
        fixtures::escribir(ruta(nombre), datos);
        return ruta(nombre);
    }
    QTemporaryDir dir_;
};

}  // namespace

TEST_F(Regalos, UnRegaloDeCuñoSeVuelveSuBmpYReemplazaUnoAnterior) {
    const QByteArray bmp = plataforma::codificarBmp(fixtures::imagenPatron(120, 120, 4));
    const QByteArray regalo = fixtures::datosRegalo(bmp, TipoColeccion::Cuños);
    ASSERT_NE(regalo.left(100), bmp.left(100));
    ASSERT_EQ(regalo.mid(100), bmp.mid(100));
    const QString p = escribir("regalo.rpw", regalo);
    escribir("regalo.bmp", QByteArray("una imagen vieja"));

    EXPECT_EQ(regalos::abrirRegalo(p, TipoColeccion::Cuños), ruta("regalo.bmp"));
    const auto despues = prueba::fotoCarpeta(dir_.path());
    EXPECT_EQ(despues.keys(), QStringList{"regalo.bmp"});
    EXPECT_EQ(despues["regalo.bmp"], bmp);
    EXPECT_EQ(plataforma::leerImagen(ruta("regalo.bmp")).size(), QSize(120, 120));
}

TEST_F(Regalos, UnRegaloDeCromoSeVuelveSuJpeg) {
    const QByteArray jpg = plataforma::codificarJpg(fixtures::imagenPatron(160, 120, 8), 88);
    const QString p = escribir("foto.spw", fixtures::datosRegalo(jpg, TipoColeccion::Cromos));
    EXPECT_EQ(regalos::abrirRegalo(p, TipoColeccion::Cromos), ruta("foto.jpg"));
    EXPECT_EQ(prueba::fotoCarpeta(dir_.path()).keys(), QStringList{"foto.jpg"});
    EXPECT_EQ(fixtures::leer(ruta("foto.jpg")), jpg);
}

TEST_F(Regalos, LaClaveDeLaOtraClaseNoDaImagenPeroElArchivoSeRenombraIgual) {
    // The content is not examined; the main window reports it when it tries to load the picture.
    const QByteArray jpg = plataforma::codificarJpg(fixtures::imagenPatron(160, 120, 8), 88);
    const QString p = escribir("foto.spw", fixtures::datosRegalo(jpg, TipoColeccion::Cromos));
    const QString n = regalos::abrirRegalo(p, TipoColeccion::Cuños);
    EXPECT_EQ(n, ruta("foto.bmp"));
    EXPECT_THROW(plataforma::leerImagen(n), ErrorPlataforma);
}

TEST(RegalosNombre, SeReemplazaElSufijoDelNombreDeArchivo) {
    struct Caso {
        QString ruta;
        TipoColeccion tipo;
        QString destino;
    } casos[] = {
        {"/a/regalo.rpw", TipoColeccion::Cuños, "/a/regalo.bmp"},
        {"/a/foto.spw", TipoColeccion::Cromos, "/a/foto.jpg"},
        {"/a/x.abc", TipoColeccion::Cuños, "/a/x.bmp"},
        {"/a/x.abc", TipoColeccion::Cromos, "/a/x.jpg"},
        {"/a/x.jpeg", TipoColeccion::Cromos, "/a/x.jpg"},
        {"/a/sin_extension", TipoColeccion::Cuños, "/a/sin_extension.bmp"},
        {"/carpeta.con.puntos/regalo", TipoColeccion::Cromos, "/carpeta.con.puntos/regalo.jpg"},
        {"C:\\Mis regalos.v2\\r", TipoColeccion::Cuños, "C:\\Mis regalos.v2\\r.bmp"},
        {"/a/dos.puntos.rpw", TipoColeccion::Cuños, "/a/dos.puntos.bmp"},
    };
    for (const Caso& c : casos) EXPECT_EQ(regalos::nombreDestino(c.ruta, c.tipo), c.destino) << c.ruta.toStdString();
}

TEST(RegalosNombre, AjustesDelDialogo) {
    EXPECT_EQ(regalos::extensionRegalo(TipoColeccion::Cuños), QStringLiteral("rpw"));
    EXPECT_EQ(regalos::extensionRegalo(TipoColeccion::Cromos), QStringLiteral("spw"));
    EXPECT_EQ(regalos::filtroRegalo(TipoColeccion::Cuños), QStringLiteral("CUÑOS DE REGALO rpw|*.rpw"));
    EXPECT_EQ(regalos::filtroRegalo(TipoColeccion::Cromos), QStringLiteral("CROMOS DE REGALO spw|*.spw"));
}

TEST_F(Regalos, InexistenteCortoOCarpetaDejaTodoComoEstaba) {
    escribir("corto.rpw", QByteArray(100, 'a'));
    escribir("vacio.spw", QByteArray());
    escribir("corto.bmp", QByteArray("se queda"));
    QDir(dir_.path()).mkdir("carpeta.rpw");
    const auto antes = prueba::fotoCarpeta(dir_.path());
    EXPECT_EQ(prueba::numeroDeError([&] { regalos::abrirRegalo(ruta("no_esta.rpw"), TipoColeccion::Cuños); }),
              plataforma::errores::ArchivoNoEncontrado);
    EXPECT_EQ(prueba::numeroDeError([&] { regalos::abrirRegalo(ruta("corto.rpw"), TipoColeccion::Cuños); }),
              plataforma::errores::ImagenNoValida);
    EXPECT_EQ(prueba::numeroDeError([&] { regalos::abrirRegalo(ruta("vacio.spw"), TipoColeccion::Cromos); }),
              plataforma::errores::ImagenNoValida);
    EXPECT_NE(prueba::numeroDeError([&] { regalos::abrirRegalo(ruta("carpeta.rpw"), TipoColeccion::Cuños); }), 0);
    EXPECT_EQ(prueba::fotoCarpeta(dir_.path()), antes);
}

TEST_F(Regalos, UnDestinoQueEsElPropioArchivoElegidoSeReescribeSinDestruirlo) {
    const QByteArray bmp = plataforma::codificarBmp(fixtures::imagenPatron(60, 40, 1));
    const QString p = escribir("ya.bmp", fixtures::datosRegalo(bmp, TipoColeccion::Cuños));
    EXPECT_EQ(regalos::abrirRegalo(p, TipoColeccion::Cuños), p);
    EXPECT_EQ(prueba::fotoCarpeta(dir_.path()).keys(), QStringList{"ya.bmp"});
    EXPECT_EQ(fixtures::leer(p), bmp);
    // Opening it again scrambles it again: the operation is its own inverse.
    regalos::abrirRegalo(p, TipoColeccion::Cuños);
    EXPECT_EQ(fixtures::leer(p), fixtures::datosRegalo(bmp, TipoColeccion::Cuños));
}

TEST_F(Regalos, UnaEscrituraFallidaConservaElRegaloYLaImagenAnterior) {
    // The target name is taken by a folder: nothing can be written there.
    const QByteArray bmp = plataforma::codificarBmp(fixtures::imagenPatron(60, 40, 1));
    const QString p = escribir("r.rpw", fixtures::datosRegalo(bmp, TipoColeccion::Cuños));
    QDir(dir_.path()).mkdir("r.bmp");
    const auto antes = prueba::fotoCarpeta(dir_.path());
    EXPECT_NE(prueba::numeroDeError([&] { regalos::abrirRegalo(p, TipoColeccion::Cuños); }), 0);
    EXPECT_EQ(prueba::fotoCarpeta(dir_.path()), antes);
}

TEST(RegalosDatos, DescifrarEsElFlujoDeRegaloSobreLosPrimeros100Bytes) {
    QByteArray datos(300, '\0');
    for (int i = 0; i < datos.size(); ++i) datos[i] = static_cast<char>(i * 13);
    const QByteArray d = regalos::descifrarRegalo(datos, TipoColeccion::Cromos);
    EXPECT_EQ(d.mid(100), datos.mid(100));
    EXPECT_EQ(regalos::descifrarRegalo(d, TipoColeccion::Cromos), datos);
    EXPECT_NE(regalos::descifrarRegalo(datos, TipoColeccion::Cuños).left(100), d.left(100));
    EXPECT_THROW(regalos::descifrarRegalo(QByteArray(100, 'q'), TipoColeccion::Cromos), ErrorPlataforma);
}

// ---- Every failing step keeps the promise (see regalos.h) ----

namespace {

// Makes one file operation fail while alive: the first `operacion` whose path ends with `sufijo`.
class FalloEn {
public:
    FalloEn(plataforma::OperacionArchivo operacion, QString sufijo) {
        plataforma::fijarFallosPrueba([operacion, sufijo, this](plataforma::OperacionArchivo op, const QString& ruta) {
            if (op != operacion || !ruta.endsWith(sufijo)) return 0;
            ++veces;
            return plataforma::errores::PermisoDenegado;
        });
    }
    ~FalloEn() { plataforma::fijarFallosPrueba(nullptr); }
    int veces = 0;
};

}  // namespace

TEST_F(Regalos, UnaEscrituraFallidaDeLaImagenNoCambiaNada) {
    const QByteArray jpg = plataforma::codificarJpg(fixtures::imagenPatron(60, 40, 1), 88);
    const QString p = escribir("f.spw", fixtures::datosRegalo(jpg, TipoColeccion::Cromos));
    escribir("f.jpg", QByteArray("la vieja"));
    const auto antes = prueba::fotoCarpeta(dir_.path());
    FalloEn fallo(plataforma::OperacionArchivo::Escritura, "f.jpg");
    EXPECT_EQ(prueba::numeroDeError([&] { regalos::abrirRegalo(p, TipoColeccion::Cromos); }),
              plataforma::errores::PermisoDenegado);
    EXPECT_EQ(fallo.veces, 1);
    EXPECT_EQ(prueba::fotoCarpeta(dir_.path()), antes) << "the gift under its name, the older picture kept";
}

TEST_F(Regalos, UnBorradoFallidoDejaLaImagenAbiertaYElRegaloConSuNombre) {
    const QByteArray bmp = plataforma::codificarBmp(fixtures::imagenPatron(60, 40, 1));
    const QByteArray regalo = fixtures::datosRegalo(bmp, TipoColeccion::Cuños);
    const QString p = escribir("r.rpw", regalo);
    escribir("r.bmp", QByteArray("la vieja"));
    FalloEn fallo(plataforma::OperacionArchivo::Borrado, "");
    EXPECT_EQ(regalos::abrirRegalo(p, TipoColeccion::Cuños), ruta("r.bmp"));
    EXPECT_EQ(fallo.veces, 1);
    const auto despues = prueba::fotoCarpeta(dir_.path());
    EXPECT_EQ(despues.keys(), (QStringList{"r.bmp", "r.rpw"})) << "no other file left behind";
    EXPECT_EQ(despues["r.bmp"], bmp);
    EXPECT_EQ(despues["r.rpw"], regalo);
}

TEST_F(Regalos, UnRegaloSobreElLimiteDelCargadorSeRechazaSinLeer) {
    const QString p = ruta("enorme.rpw");
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(plataforma::LimiteLectura + 1));
    }
    EXPECT_EQ(prueba::numeroDeError([&] { regalos::abrirRegalo(p, TipoColeccion::Cuños); }),
              plataforma::errores::SinMemoria);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"enorme.rpw"});
    EXPECT_EQ(QFileInfo(p).size(), plataforma::LimiteLectura + 1);
}

TEST_F(Regalos, UnRegaloQueNoCabeEnElDiscoSeQuedaComoEstaba) {
    // Smaller than the writer's buffer, larger than the room left: the write fails only when the buffer goes out.
    const QByteArray jpg = plataforma::codificarJpg(fixtures::imagenPatron(160, 120, 8), 88);
    ASSERT_GT(jpg.size(), 2000);
    ASSERT_LT(jpg.size(), 16384);
    const QString p = escribir("f.spw", fixtures::datosRegalo(jpg, TipoColeccion::Cromos));
    escribir("f.jpg", QByteArray("la vieja"));
    const auto antes = prueba::fotoCarpeta(dir_.path());
    prueba::LimiteDeArchivo limite(1000);
    ASSERT_TRUE(limite.activo());
    EXPECT_EQ(prueba::numeroDeError([&] { regalos::abrirRegalo(p, TipoColeccion::Cromos); }),
              plataforma::errores::DiscoLleno);
    EXPECT_EQ(prueba::fotoCarpeta(dir_.path()), antes);
}

// ---- A name that already holds the picture ----

// On a disk whose names ignore case (a memory stick, a card), "regalo.JPG" and "regalo.jpg" are one file: the
// picture is written over the gift itself, and removing the gift's name would remove the picture. Reading that name
// back may still show the gift (a system that caches names by their exact letters does), so the names decide. Here
// the failure hook stands for such a disk: a removal of the gift's name takes the picture's too. On this disk, which
// tells case apart, both files stay.
TEST_F(Regalos, UnRegaloCuyoNombreSoloDifiereEnMayusculasNoSeBorra) {
    struct Caso {
        const char* regalo;
        TipoColeccion tipo;
        const char* imagen;
    } casos[] = {{"regalo.JPG", TipoColeccion::Cromos, "regalo.jpg"},
                 {"x.BMP", TipoColeccion::Cuños, "x.bmp"},
                 {"y.Bmp", TipoColeccion::Cuños, "y.bmp"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.regalo);
        QTemporaryDir dir;
        const QString imagen = dir.filePath(c.imagen);
        const QByteArray datos = c.tipo == TipoColeccion::Cuños
                                     ? plataforma::codificarBmp(fixtures::imagenPatron(60, 40, 1))
                                     : plataforma::codificarJpg(fixtures::imagenPatron(60, 40, 1), 88);
        const QByteArray regalo = fixtures::datosRegalo(datos, c.tipo);
        const QString p = dir.filePath(c.regalo);
        fixtures::escribir(p, regalo);
        const prueba::SinGanchosDeArchivoAlSalir sinGanchos;
        plataforma::fijarFallosPrueba([&](plataforma::OperacionArchivo op, const QString& r) {
            if (op == plataforma::OperacionArchivo::Borrado && r.compare(imagen, Qt::CaseInsensitive) == 0)
                QFile::remove(imagen);
            return 0;
        });
        const QString abierto = regalos::abrirRegalo(p, c.tipo);
        EXPECT_EQ(abierto, imagen);
        EXPECT_EQ(prueba::fotoCarpeta(dir.path()), (QMap<QString, QByteArray>{{QString::fromUtf8(c.regalo), regalo},
                                                                              {QString::fromUtf8(c.imagen), datos}}));
    }
}

// A gift whose name no longer holds it when its picture is in place (the picture was written over it through a
// link, another name of the same file, or something else put there) is not removed: what is there now is kept,
// shorter than the gift, as long, or longer (the gift's own bytes with more after them, too large to be read as
// the gift). The failure hook puts those bytes under the gift's name just before the picture is written.
TEST_F(Regalos, UnNombreQueYaNoTieneElRegaloNoSeBorra) {
    const QByteArray jpg = plataforma::codificarJpg(fixtures::imagenPatron(60, 40, 1), 88);
    const QByteArray regalo = fixtures::datosRegalo(jpg, TipoColeccion::Cromos);
    QByteArray igualDeLargo = regalo;
    igualDeLargo[igualDeLargo.size() / 2] = static_cast<char>(igualDeLargo.at(igualDeLargo.size() / 2) ^ 1);
    struct Caso {
        const char* nombre;
        QByteArray otros;
    } casos[] = {
        {"más corto", QByteArray("otros bytes")},
        {"igual de largo", igualDeLargo},
        {"más largo", regalo + QByteArray("y más")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QFile::remove(ruta("regalo.jpg"));
        const QString p = escribir("regalo.spw", regalo);
        int veces = 0;
        const prueba::SinGanchosDeArchivoAlSalir sinGanchos;
        plataforma::fijarFallosPrueba([&](plataforma::OperacionArchivo op, const QString& r) {
            if (op == plataforma::OperacionArchivo::Escritura && r == ruta("regalo.jpg")) {
                ++veces;
                fixtures::escribir(p, c.otros);
            }
            return 0;
        });
        const QString abierto = regalos::abrirRegalo(p, TipoColeccion::Cromos);
        EXPECT_EQ(veces, 1);
        EXPECT_EQ(abierto, ruta("regalo.jpg"));
        EXPECT_EQ(prueba::fotoCarpeta(dir_.path()),
                  (QMap<QString, QByteArray>{{"regalo.spw", c.otros}, {"regalo.jpg", jpg}}));
    }
}

// A disk that cannot sync (a shared folder of a virtual machine, some network disks) says so, and takes the
// picture all the same.
TEST_F(Regalos, UnRegaloSeAbreEnUnDiscoQueNoSabeSincronizar) {
    const QByteArray bmp = plataforma::codificarBmp(fixtures::imagenPatron(60, 40, 1));
    const QString p = escribir("r.rpw", fixtures::datosRegalo(bmp, TipoColeccion::Cuños));
    int veces = 0;
    const prueba::SinGanchosDeArchivoAlSalir sinGanchos;
    plataforma::fijarSincronizacionPrueba([&](const QString&) {
        ++veces;
        return EINVAL;
    });
    const QString abierto = regalos::abrirRegalo(p, TipoColeccion::Cuños);
    EXPECT_GE(veces, 1);
    EXPECT_EQ(abierto, ruta("r.bmp"));
    EXPECT_EQ(prueba::fotoCarpeta(dir_.path()), (QMap<QString, QByteArray>{{"r.bmp", bmp}}));
}

// ---- Whenever the program dies ----

namespace {

const char* const VariableCarpeta = "TARVELIN_PRUEBA_REGALO_CARPETA";
const char* const VariableMomento = "TARVELIN_PRUEBA_REGALO_MOMENTO";
// How the helper below ends when it dies at its step: a code of its own, that no normal end gives.
constexpr int CodigoMuerte = 86;

// Where the helper dies.
enum class Momento { AntesDeEscribirLaImagen, AntesDeSincronizarLaCarpeta, AntesDeBorrarElRegalo, Nunca };

}  // namespace

// The helper half of the test below, run by it in a new process: opens the gift r.rpw of the folder it is given,
// and ends at once, as a killed program ends, just before the step it is told.
TEST(RegalosAyudante, AbreElRegaloYMuereAntesDeUnPaso) {
    const QString carpeta = qEnvironmentVariable(VariableCarpeta);
    if (carpeta.isEmpty()) GTEST_SKIP() << "only run as the child of Regalos.SiElProgramaMuere...";
    const auto momento = static_cast<Momento>(qEnvironmentVariableIntValue(VariableMomento));
    const prueba::SinGanchosDeArchivoAlSalir sinGanchos;
    plataforma::fijarFallosPrueba([momento](plataforma::OperacionArchivo op, const QString&) {
        if ((op == plataforma::OperacionArchivo::Escritura && momento == Momento::AntesDeEscribirLaImagen) ||
            (op == plataforma::OperacionArchivo::Borrado && momento == Momento::AntesDeBorrarElRegalo))
            std::_Exit(CodigoMuerte);
        return 0;
    });
    plataforma::fijarSincronizacionPrueba([momento](const QString& r) {
        if (QFileInfo(r).isDir() && momento == Momento::AntesDeSincronizarLaCarpeta) std::_Exit(CodigoMuerte);
        return 0;
    });
    try {
        regalos::abrirRegalo(QDir(carpeta).filePath("r.rpw"), TipoColeccion::Cuños);
    } catch (const ErrorPlataforma& e) {
        ADD_FAILURE() << "the opening failed: " << e.numero();
    }
}

// The program killed at each step of an opening (a crash, a power cut): the gift is still under its own name, or
// its picture is whole in place, where the player looks for them, and nothing else is left. The child is a new
// process started on this test's folder.
TEST_F(Regalos, SiElProgramaMuereAlAbrirloElRegaloOSuImagenQuedanEnSuSitio) {
    const QByteArray bmp = plataforma::codificarBmp(fixtures::imagenPatron(60, 40, 1));
    const QByteArray regalo = fixtures::datosRegalo(bmp, TipoColeccion::Cuños);
    const QByteArray vieja("la vieja");
    struct Caso {
        Momento momento;
        const char* nombre;
        int salida;
        QMap<QString, QByteArray> queda;
    } casos[] = {
        {Momento::AntesDeEscribirLaImagen,
         "antes de escribir la imagen",
         CodigoMuerte,
         {{"r.rpw", regalo}, {"r.bmp", vieja}}},
        {Momento::AntesDeSincronizarLaCarpeta,
         "con la imagen en su sitio",
         CodigoMuerte,
         {{"r.rpw", regalo}, {"r.bmp", bmp}}},
        {Momento::AntesDeBorrarElRegalo,
         "antes de borrar el regalo",
         CodigoMuerte,
         {{"r.rpw", regalo}, {"r.bmp", bmp}}},
        {Momento::Nunca, "sin morir", 0, {{"r.bmp", bmp}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString carpeta = ruta(QString::fromUtf8(c.nombre));
        ASSERT_TRUE(QDir().mkpath(carpeta));
        fixtures::escribir(QDir(carpeta).filePath("r.rpw"), regalo);
        fixtures::escribir(QDir(carpeta).filePath("r.bmp"), vieja);

        QProcess hijo;
        auto entorno = prueba::entornoDeUnaPruebaSola();
        entorno.insert(QString::fromLatin1(VariableCarpeta), carpeta);
        entorno.insert(QString::fromLatin1(VariableMomento), QString::number(static_cast<int>(c.momento)));
        hijo.setProcessEnvironment(entorno);
        hijo.setProcessChannelMode(QProcess::MergedChannels);
        hijo.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=RegalosAyudante.AbreElRegaloYMuereAntesDeUnPaso")});
        ASSERT_TRUE(hijo.waitForFinished(30000)) << "the helper did not end";
        EXPECT_EQ(hijo.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(hijo.exitCode(), c.salida) << hijo.readAll().toStdString();
        const auto queda = prueba::fotoCarpeta(carpeta);
        EXPECT_EQ(queda.keys(), c.queda.keys());
        EXPECT_EQ(queda, c.queda) << "left: " << queda.keys().join(", ").toStdString();
    }
}
