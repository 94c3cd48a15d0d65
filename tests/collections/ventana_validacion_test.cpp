// A validated item is never shown as owned unless its collection file holds it: the file moved, deleted, made
// read-only or replaced since the load, or a disk that takes no byte of the mark, leave memory, checklist and every
// file as they were, and the player is told. The awards of the games go through the same VALIDAR.
#include "collections/entrega_codigo.h"
#include "support/espacio_privado.h"
#include "support/limite_archivo.h"
#include "support/utiles_prueba.h"
#include "ventana_coleccion_fixture.h"

#include <QDir>
#include <QFile>
#include <optional>
#include "platform/archivos.h"

using namespace plataforma;
using colecciones::TipoColeccion;

namespace {

enum class Sabotaje {
    Borrado,
    Movido,
    SoloLectura,
    OtraColeccionDelMismoTamaño,
    BytesAjenosDelMismoTamaño,
    UnByteCambiado,
    // The file untouched, but the disk takes no byte of the mark (full under it; here a file-size limit below the
    // marks while VALIDAR runs, which fails a write in place the same way): the byte written must be checked on
    // its way to the disk, not left in a buffer to fail unseen.
    SinSitioEnElDisco
};

struct Caso {
    TipoColeccion tipo;
    Sabotaje sabotaje;
    const char* nombre;
    int64_t indice = 0;  // UnByteCambiado: the byte changed, from 0; negative counts from the end (-1 the last)
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

const QString Aviso = QStringLiteral("NO SE HA PODIDO GUARDAR EL CODIGO EN LA COLECCION");

// Whether the file can still be opened for writing (root can, whatever its permissions).
bool sePuedeEscribir(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadWrite);
}

class ValidacionSinArchivo : public VentanaDeColeccion, public ::testing::WithParamInterface<Caso> {
protected:
    void TearDown() override {
        montaje_.reset();  // before the test's folder goes
        VentanaDeColeccion::TearDown();
    }

    // Loads a collection of the kind, then does to its file what the case says. False: the case is to be run in a
    // child of its own mount namespace (root writes a read-only file: there its folder is a read-only disk).
    bool prepararYSabotear(const Caso& c) {
        const bool cuños = c.tipo == Cuños;
        archivo_ =
            cuños ? escribirCuños(QStringLiteral("Primavera.cpw")) : escribirCromos(QStringLiteral("Mar.ppw"), true);
        cargar(c.tipo, archivo_);
        const QByteArray original = fixtures::leer(archivo_);
        switch (c.sabotaje) {
        case Sabotaje::Borrado: QFile::remove(archivo_); break;
        case Sabotaje::Movido: QFile::rename(archivo_, ruta(QStringLiteral("movida"))); break;
        case Sabotaje::SoloLectura:
            QFile::setPermissions(archivo_, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
            if (!sePuedeEscribir(archivo_)) break;
            if (!prueba::enEspacioPrivado()) return false;
            montaje_.emplace(carpeta.path());
            EXPECT_TRUE(montaje_->activo()) << montaje_->error().toStdString();
            EXPECT_FALSE(sePuedeEscribir(archivo_)) << "on a read-only disk";
            break;
        case Sabotaje::OtraColeccionDelMismoTamaño: {
            // Another collection of the same kind and picture, with seeds of its own: the same length.
            fixtures::Coleccion otra;
            for (int n = 1; n <= 16; ++n) otra.semillas[static_cast<size_t>(n)] = static_cast<uint8_t>(100 + n);
            const QByteArray d =
                cuños ? fixtures::datosCuños(fixtures::imagenColeccion(Cuños), otra)
                      : (otra.orientacion = 253, fixtures::datosCromos(fixtures::imagenColeccion(Cromos, true), otra));
            EXPECT_EQ(d.size(), original.size());
            fixtures::escribir(archivo_, d);
            break;
        }
        case Sabotaje::BytesAjenosDelMismoTamaño: fixtures::escribir(archivo_, QByteArray(original.size(), 'z')); break;
        case Sabotaje::UnByteCambiado: {
            QByteArray d = original;
            const int64_t i = c.indice < 0 ? d.size() + c.indice : c.indice;
            d[static_cast<qsizetype>(i)] = static_cast<char>(d.at(static_cast<qsizetype>(i)) ^ 0x01);
            fixtures::escribir(archivo_, d);
            break;
        }
        case Sabotaje::SinSitioEnElDisco: break;
        }
        return true;
    }

    QString archivo_;
    std::optional<prueba::MontajeSoloLectura> montaje_;
};

TEST_P(ValidacionSinArchivo, NadaCambiaYSeAvisaAlJugador) {
    const Caso c = GetParam();
    if (!prepararYSabotear(c)) {
        const prueba::EnEspacioPrivado r = prueba::repetirEnEspacioPrivado();
        if (!r.hecho) GTEST_SKIP() << "running as root, and " << r.salida.toStdString();
        EXPECT_TRUE(r.pasada) << r.salida.toStdString();
        return;
    }
    VentanaColeccion& v = ventana(c.tipo);
    const auto poseidosAntes = v.poseidos();
    const QImage vistaAntes = v.Picture1->lienzo().Image();
    const QImage itemAntes = v.imagenItem(6)->Picture();
    const auto disco = prueba::fotoCarpeta(carpeta.path());

    {
        // Below the first mark of either kind (a die's at byte 100, a card's among the last 32).
        std::optional<prueba::LimiteDeArchivo> limite;
        if (c.sabotaje == Sabotaje::SinSitioEnElDisco) {
            limite.emplace(64);
            ASSERT_TRUE(limite->activo());
        }
        prueba::GuionDialogos guion;
        guion.msgBox(Aviso, vbCritical, QStringLiteral("AVISO"));
        teclear(v, codigo(7));
    }

    EXPECT_EQ(v.poseidos(), poseidosAntes);
    EXPECT_FALSE(v.poseidos()[7]);
    EXPECT_EQ(v.Picture1->lienzo().Image(), vistaAntes) << "the checklist is not redrawn";
    EXPECT_EQ(v.imagenItem(6)->Picture(), itemAntes);
    EXPECT_EQ(prueba::fotoCarpeta(carpeta.path()), disco) << "no file changed, none made";
    QFile::setPermissions(archivo_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValidacionSinArchivo,
    ::testing::Values(Caso{TipoColeccion::Cuños, Sabotaje::Borrado, "DieFileDeleted"},
                      Caso{TipoColeccion::Cromos, Sabotaje::Borrado, "CardFileDeleted"},
                      Caso{TipoColeccion::Cuños, Sabotaje::Movido, "DieFileMoved"},
                      Caso{TipoColeccion::Cuños, Sabotaje::SoloLectura, "DieFileReadOnly"},
                      Caso{TipoColeccion::Cromos, Sabotaje::SoloLectura, "CardFileReadOnly"},
                      Caso{TipoColeccion::Cuños, Sabotaje::OtraColeccionDelMismoTamaño, "DieFileReplacedBySameSize"},
                      Caso{TipoColeccion::Cromos, Sabotaje::OtraColeccionDelMismoTamaño, "CardFileReplacedBySameSize"},
                      Caso{TipoColeccion::Cuños, Sabotaje::BytesAjenosDelMismoTamaño, "DieFileOverwrittenWithJunk"},
                      Caso{TipoColeccion::Cromos, Sabotaje::BytesAjenosDelMismoTamaño, "CardFileOverwrittenWithJunk"},
                      // One bit of the picture, of a seed: the file no longer is the collection in memory.
                      Caso{TipoColeccion::Cuños, Sabotaje::UnByteCambiado, "DieFilePictureByteChanged", 300000},
                      Caso{TipoColeccion::Cuños, Sabotaje::UnByteCambiado, "DieFileSeedChanged", 118},
                      Caso{TipoColeccion::Cromos, Sabotaje::UnByteCambiado, "CardFilePictureByteChanged", 2000},
                      Caso{TipoColeccion::Cromos, Sabotaje::UnByteCambiado, "CardFileSeedChanged", -1},
                      Caso{TipoColeccion::Cuños, Sabotaje::SinSitioEnElDisco, "DieMarkFindsNoRoomOnDisk"},
                      Caso{TipoColeccion::Cromos, Sabotaje::SinSitioEnElDisco, "CardMarkFindsNoRoomOnDisk"}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

TEST_F(VentanaDeColeccion, ElCaminoNormalSigueMarcandoMemoriaVistaYArchivoTrasUnFalloAnterior) {
    const QString archivo = escribirCuños(QStringLiteral("Primavera.cpw"));
    cargar(Cuños, archivo);
    F_Coleccion& v = Ventanas::F_Coleccion();
    const QByteArray original = fixtures::leer(archivo);
    ASSERT_TRUE(QFile::rename(archivo, ruta(QStringLiteral("fuera.cpw"))));
    {
        prueba::GuionDialogos guion;
        guion.msgBox(Aviso, vbCritical, QStringLiteral("AVISO"));
        teclear(v, codigo(4));
    }
    EXPECT_FALSE(Module1().Cuños_poseidos[4]);

    // Put back where it was loaded from: the same VALIDAR marks memory, view and file.
    ASSERT_TRUE(QFile::rename(ruta(QStringLiteral("fuera.cpw")), archivo));
    const QImage vistaAntes = v.Picture1->lienzo().Image();
    v.C_validar->pulsar();
    EXPECT_TRUE(Module1().Cuños_poseidos[4]);
    EXPECT_NE(v.Picture1->lienzo().Image(), vistaAntes);
    QByteArray esperado = original;
    esperado[100 + 4 - 1] = static_cast<char>(254);
    EXPECT_EQ(fixtures::leer(archivo), esperado);
    // Marked again by the program itself: still that collection (the marks are not part of what is compared).
    teclear(v, codigo(5));
    EXPECT_TRUE(Module1().Cuños_poseidos[5]);
}

TEST_F(VentanaDeColeccion, UnPremioCuyoArchivoDesaparecioNoQuedaPoseidoYSeAvisaAlJugador) {
    const QString archivo = escribirCromos(QStringLiteral("Mar.ppw"), false);
    cargar(Cromos, archivo);
    F_Cromos& v = Ventanas::F_Cromos();
    QFile::remove(archivo);
    const QImage vistaAntes = v.Picture1->lienzo().Image();
    {
        prueba::GuionDialogos guion;
        guion.msgBox(Aviso, vbCritical, QStringLiteral("AVISO"));
        Entrega_codigo(TipoColeccion::Cromos, 3);
    }
    EXPECT_FALSE(Module1().Cromos_poseidos[3]);
    EXPECT_EQ(v.Picture1->lienzo().Image(), vistaAntes);
    EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(VentanaDeColeccion, UnArchivoSobreElLimiteDelCargadorNoSeReconoceYLaColeccionSeQueda) {
    const QString archivo = escribirCuños(QStringLiteral("Primavera.cpw"));
    cargar(Cuños, archivo);
    const QString enorme = ruta(QStringLiteral("enorme.cpw"));
    {
        QFile f(enorme);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(LimiteLectura + 1));  // sparse: no room on disk
    }
    const auto codigos = Module1().Codigos_cuños;
    {
        prueba::GuionDialogos guion;
        guion.abrir(enorme);
        guion.msgBox(QStringLiteral("ARCHIVO NO RECONOCIDO"), vbCritical, QStringLiteral("AVISO"));
        Ventanas::F_Coleccion().C_carga->pulsar();
    }
    EXPECT_EQ(Module1().Codigos_cuños, codigos);
    EXPECT_EQ(colecciones::archivoDeColeccion(TipoColeccion::Cuños), archivo);
}

}  // namespace
