// The one-copy lock, the web address and the screen.
#include "platform/servicios.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "support/espacio_privado.h"
#include "support/limite_archivo.h"
#include "support/otra_copia.h"
#include "support/utiles_prueba.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace plataforma;

namespace {

// ---- One running copy ------------------------------------------------------------------------------------------

// Held by one object, the lock keeps out another process, and another object of this process too; once let go,
// the next one takes it.
TEST(CopiaUnica, OtroProcesoNoPuedeTomarloMientrasSeTiene) {
    QTemporaryDir dir;
    {
        CopiaUnica mia(QStringLiteral("tarvelin.lock"), dir.path());
        ASSERT_TRUE(mia.adquirir());
        EXPECT_TRUE(mia.adquirir()) << "asking again keeps it";
        EXPECT_EQ(prueba::OtraCopia(dir.path()).linea(), prueba::OtraCopiaEnMarcha);
        CopiaUnica otra(QStringLiteral("tarvelin.lock"), dir.path());
        EXPECT_FALSE(otra.adquirir()) << "a second holder in the same process is refused too";
        EXPECT_TRUE(otra.enUsoPorOtraCopia());
        EXPECT_FALSE(mia.enUsoPorOtraCopia());
        mia.soltar();
        EXPECT_FALSE(mia.adquirida());
        EXPECT_TRUE(otra.adquirir()) << "let go by the first";
        EXPECT_FALSE(otra.enUsoPorOtraCopia());
    }
    // Let go at the end of both: the next process takes it.
    EXPECT_EQ(prueba::OtraCopia(dir.path()).linea(), prueba::Adquirido);
}

// Where the lock's folder cannot be made (under a file), there is no lock to take, and no other copy holds one: the
// program then runs unguarded.
TEST(CopiaUnica, SinCarpetaParaElCerrojoNoEsDeOtraCopia) {
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("un archivo"));
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    CopiaUnica bajoUnArchivo(QStringLiteral("prueba.lock"), archivo + QStringLiteral("/cerrojos"));
    EXPECT_FALSE(bajoUnArchivo.adquirir());
    EXPECT_FALSE(bajoUnArchivo.adquirida());
    EXPECT_FALSE(bajoUnArchivo.enUsoPorOtraCopia());
}

// ---- Which start runs: a copy that runs holds the system's lock, and nothing else stops a start ------------------

using prueba::EstadoCerrojo;

enum class Carpeta { Escribible, Llena, SoloLectura };

struct CasoCerrojo {
    EstadoCerrojo estado;
    // What a start says there, in a folder that can be written, one that is full, one that is read-only.
    QString escribible, llena, soloLectura;
};

const QString& Toma = prueba::Adquirido;
const QString& SinGuarda = prueba::SinCerrojo;
const QString& Acaba = prueba::OtraCopiaEnMarcha;

const CasoCerrojo CasosCerrojo[] = {
    // Where nothing is there, a read-only folder has no lock file to open.
    {EstadoCerrojo::Nada, Toma, Toma, SinGuarda},
    // Whatever a copy that ended left, and whatever it says: no copy holds it.
    {EstadoCerrojo::Vacio, Toma, Toma, Toma},
    {EstadoCerrojo::Basura, Toma, Toma, Toma},
    {EstadoCerrojo::PidCero, Toma, Toma, Toma},
    {EstadoCerrojo::PidMuerto, Toma, Toma, Toma},
    {EstadoCerrojo::PidDeOtroPrograma, Toma, Toma, Toma},
    {EstadoCerrojo::PidDeEstaPrueba, Toma, Toma, Toma},
    {EstadoCerrojo::OtraMaquina, Toma, Toma, Toma},
    // A folder is locked as a file is: the guard holds there too.
    {EstadoCerrojo::UnaCarpeta, Toma, Toma, Toma},
    // A link is never followed: no lock file, no guard.
    {EstadoCerrojo::EnlaceRoto, SinGuarda, SinGuarda, SinGuarda},
    // A program a copy started does not keep its lock once the copy ended.
    {EstadoCerrojo::CopiaMuertaConHijo, Toma, Toma, Toma},
    // A copy that runs, whatever became of its program file: the start ends.
    {EstadoCerrojo::CopiaEnMarcha, Acaba, Acaba, Acaba},
    {EstadoCerrojo::CopiaPorEnlace, Acaba, Acaba, Acaba},
    {EstadoCerrojo::CopiaRenombrada, Acaba, Acaba, Acaba},
    {EstadoCerrojo::CopiaBorrada, Acaba, Acaba, Acaba},
    // A copy of the program as it was before, which held its lock through QLockFile, keeps this one out.
    {EstadoCerrojo::CopiaConQLockFile, Acaba, Acaba, Acaba},
};

// What a folder holds, by name: "archivo", "carpeta" or "enlace" (dangling links too).
std::map<QString, std::string> queHay(const QString& carpeta) {
    std::map<QString, std::string> hay;
    for (const QFileInfo& f :
         QDir(carpeta).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        hay[f.fileName()] = f.isSymLink() ? "enlace" : f.isDir() ? "carpeta" : "archivo";
    return hay;
}

// Each state of the table, in one kind of folder: another copy starts there and says what it did. A start that runs
// holding the lock keeps a third one out, and its lock file names it; nothing in the folder is removed or replaced,
// and nothing is made there but a missing lock file (not the file a link points to).
void comprobarCerrojos(Carpeta tipo) {
    for (const CasoCerrojo& c : CasosCerrojo) {
        const QString& esperado = tipo == Carpeta::Escribible ? c.escribible
                                  : tipo == Carpeta::Llena    ? c.llena
                                                              : c.soloLectura;
        SCOPED_TRACE(prueba::nombreDe(c.estado));
        QTemporaryDir raiz;
        ASSERT_TRUE(raiz.isValid());
        const QString carpeta = raiz.filePath(QStringLiteral("runtime ñ"));
        ASSERT_TRUE(QDir().mkdir(carpeta));
        const prueba::CerrojoPreparado preparado(c.estado, carpeta);
        ASSERT_TRUE(preparado.error().isEmpty()) << preparado.error();
        const std::map<QString, std::string> antes = queHay(carpeta);
        const bool habia = antes.count(QStringLiteral("tarvelin.lock")) > 0;

        std::optional<prueba::MontajeSoloLectura> montaje;
        if (tipo == Carpeta::SoloLectura) {
            montaje.emplace(carpeta);
            ASSERT_TRUE(montaje->activo()) << montaje->error();
        }
        std::optional<prueba::OtraCopia> nueva;
        {
            std::optional<prueba::LimiteDeArchivo> limite;
            if (tipo == Carpeta::Llena) {
                limite.emplace(4);  // inherited by the copy it starts
                ASSERT_TRUE(limite->activo());
            }
            nueva.emplace(carpeta);
        }
        EXPECT_EQ(nueva->linea(), esperado);
        if (esperado == Toma) {
            prueba::OtraCopia tercera(carpeta);
            EXPECT_EQ(tercera.linea(), Acaba) << "while the new copy holds the lock";
            if (tipo == Carpeta::Escribible && !QFileInfo(preparado.ruta()).isDir()) {
                EXPECT_EQ(prueba::dueñoDelCerrojo(preparado.ruta()), nueva->pid())
                    << "the holder's number on its first line";
            }
        }
        EXPECT_TRUE(nueva->acabar());
        std::map<QString, std::string> esperadas = antes;
        if (!habia && esperado == Toma) esperadas[QStringLiteral("tarvelin.lock")] = "archivo";
        EXPECT_EQ(queHay(carpeta), esperadas);
    }
}

TEST(CopiaUnica, SoloUnaCopiaEnMarchaImpideArrancar) { comprobarCerrojos(Carpeta::Escribible); }

// A file-size limit stands for the full folder: the lock file is made, but what it holds does not fit.
TEST(CopiaUnica, SoloUnaCopiaEnMarchaImpideArrancarEnUnaCarpetaLlena) { comprobarCerrojos(Carpeta::Llena); }

// A read-only mount, which no permission gets past, in a child process of its own namespaces.
TEST(CopiaUnica, SoloUnaCopiaEnMarchaImpideArrancarEnUnaCarpetaDeSoloLectura) {
    if (!prueba::enEspacioPrivado()) {
        const prueba::EnEspacioPrivado r = prueba::repetirEnEspacioPrivado();
        if (!r.hecho) GTEST_SKIP() << r.salida.toStdString();
        EXPECT_TRUE(r.pasada) << r.salida.toStdString();
        return;
    }
    comprobarCerrojos(Carpeta::SoloLectura);
}

// Another start may remove the lock file and make a new one between this start's opening it and its locking it (a
// copy of the program as it was before removes a lock it takes for stale, then holds a new one): the file this
// start locked is then no longer the lock, and it tries again on the file the name leads to now.
TEST(CopiaUnica, UnCerrojoCambiadoAntesDeBloquearloSeVuelveAIntentar) {
    struct SinGancho {
        ~SinGancho() { fijarAntesDeBloquearPrueba(nullptr); }
    } sinGancho;
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("tarvelin.lock"));
    std::unique_ptr<QLockFile> antigua;
    int veces = 0;
    fijarAntesDeBloquearPrueba([&] {
        if (veces++ > 0) return;
        ASSERT_TRUE(QFile::remove(ruta));
        antigua = std::make_unique<QLockFile>(ruta);
        ASSERT_TRUE(antigua->tryLock(0));
    });
    CopiaUnica copia(QStringLiteral("tarvelin.lock"), dir.path());
    EXPECT_FALSE(copia.adquirir()) << "the file it locked is no longer the lock";
    EXPECT_TRUE(copia.enUsoPorOtraCopia());
    EXPECT_EQ(veces, 2);

    // Replaced by a file that no copy holds: the new one is taken.
    veces = 0;
    antigua.reset();
    fijarAntesDeBloquearPrueba([&] {
        if (veces++ > 0) return;
        ASSERT_TRUE(QFile::remove(ruta));
        QFile nuevo(ruta);
        ASSERT_TRUE(nuevo.open(QIODevice::WriteOnly));
    });
    EXPECT_TRUE(copia.adquirir());
    EXPECT_EQ(veces, 2);
    fijarAntesDeBloquearPrueba(nullptr);
    EXPECT_EQ(prueba::OtraCopia(dir.path()).linea(), prueba::OtraCopiaEnMarcha) << "the lock held is the file named";
}

// Copies started at one moment over the lock a copy that died left (killed, or only its file left): exactly one
// runs, every time.
TEST(CopiaUnica, VariasCopiasALaVezSobreElCerrojoDeUnaMuertaArrancaUnaSola) {
    constexpr int Rondas = 12, Copias = 3;
    for (int ronda = 0; ronda < Rondas; ++ronda) {
        SCOPED_TRACE("ronda " + std::to_string(ronda));
        QTemporaryDir carpeta;
        ASSERT_TRUE(carpeta.isValid());
        {
            const prueba::CerrojoPreparado muerta(
                ronda % 2 ? EstadoCerrojo::CopiaMuertaConHijo : EstadoCerrojo::PidMuerto, carpeta.path());
            ASSERT_TRUE(muerta.error().isEmpty()) << muerta.error();
        }
        std::vector<std::unique_ptr<prueba::OtraCopia>> copias;
        for (int i = 0; i < Copias; ++i) {
            copias.push_back(
                std::make_unique<prueba::OtraCopia>(carpeta.path(), prueba::OtraCopia::Opciones{{}, true}));
            ASSERT_EQ(copias.back()->linea(), "LISTO");
        }
        const qint64 momento = prueba::OtraCopia::ahora() + 50'000'000;  // all of them told by then
        for (auto& c : copias) c->empezar(momento);
        QStringList dichos;
        for (auto& c : copias) dichos << c->linea();
        dichos.sort();
        EXPECT_EQ(dichos, (QStringList{Toma, Acaba, Acaba}));
    }
}

TEST(CopiaUnica, ElCerrojoVaALaCarpetaPrivadaDelUsuario) {
    CopiaUnica c;
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    ASSERT_FALSE(carpeta.isEmpty());
    EXPECT_TRUE(c.ruta().startsWith(carpeta));
    EXPECT_FALSE(c.ruta().startsWith(QStringLiteral("/tmp/tarvelin")));
}

// ---- Web address and screen --------------------------------------------------------------------------------------

TEST(Servicios, SoloSeAbrenDireccionesHttpYHttps) {
    for (const char* d : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "mailto:a@b.c",
                          "/usr/bin/xterm", "", "http://", "smb://servidor/carpeta"})
        EXPECT_FALSE(abrirDireccionWeb(QString::fromUtf8(d))) << d;
}

TEST(Servicios, TamañoDePantalla) {
    EXPECT_GT(anchoPantalla(), 0);
    EXPECT_GT(altoPantalla(), 0);
}

}  // namespace
