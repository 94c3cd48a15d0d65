#include "logic/games/regalos/regalos.h"

#include "platform/archivos.h"
#include "platform/error.h"
#include "platform/imagenes.h"
#include "support/colecciones_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "support/limite_archivo.h"
#include "support/utiles_prueba.h"

#include <gtest/gtest.h>
#include <unistd.h>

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

// ---- Whenever the program dies ----

// The program killed at each step of an opening (a crash, a power cut): the gift is still under its own name,
// or its picture is whole in place, where the player looks for them.
TEST_F(Regalos, SiElProgramaMuereAlAbrirloElRegaloOSuImagenQuedanEnSuSitio) {
    // The child is a copy of this process, so it works on this test's folder (a new process would make its own).
    const std::string estilo = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "fast");
    const QByteArray bmp = plataforma::codificarBmp(fixtures::imagenPatron(60, 40, 1));
    const QByteArray regalo = fixtures::datosRegalo(bmp, TipoColeccion::Cuños);
    struct Momento {
        plataforma::OperacionArchivo operacion;
        const char* nombre;
    } momentos[] = {{plataforma::OperacionArchivo::Escritura, "antes de escribir la imagen"},
                    {plataforma::OperacionArchivo::Borrado, "antes de borrar el regalo"}};
    for (const Momento& m : momentos) {
        SCOPED_TRACE(m.nombre);
        const QString carpeta = ruta(QString::fromUtf8(m.nombre));
        ASSERT_TRUE(QDir().mkpath(carpeta));
        const QString p = QDir(carpeta).filePath("r.rpw");
        fixtures::escribir(p, regalo);
        fixtures::escribir(QDir(carpeta).filePath("r.bmp"), QByteArray("la vieja"));
        EXPECT_EXIT(
            {
                const plataforma::OperacionArchivo operacion = m.operacion;
                plataforma::fijarFallosPrueba([operacion](plataforma::OperacionArchivo op, const QString&) {
                    if (op == operacion) ::_exit(0);
                    return 0;
                });
                try {
                    regalos::abrirRegalo(p, TipoColeccion::Cuños);
                } catch (...) {
                }
                ::_exit(0);  // an opening that never reaches this step ends all the same
            },
            ::testing::ExitedWithCode(0), "");
        const auto despues = prueba::fotoCarpeta(carpeta);
        EXPECT_TRUE(despues.value("r.rpw") == regalo || despues.value("r.bmp") == bmp)
            << "left: " << despues.keys().join(", ").toStdString();
    }
    GTEST_FLAG_SET(death_test_style, estilo);
}
