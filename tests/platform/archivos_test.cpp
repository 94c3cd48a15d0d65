#include "platform/archivos.h"
#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "support/espacio_privado.h"
#include "support/limite_archivo.h"
#include "support/tuberia.h"
#include "support/utiles_prueba.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

using namespace plataforma;

namespace {
QString crear(const QTemporaryDir& d, const char* nombre, const QByteArray& datos) {
    const QString ruta = d.filePath(QString::fromLatin1(nombre));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(datos);
    return ruta;
}
}  // namespace

TEST(ArchivoBinario, LeeYEscribeBytesSueltosEnSuSitio) {
    QTemporaryDir d;
    const QString ruta = crear(d, "a.bin", QByteArray("ABCDE"));
    {
        ArchivoBinario f(ruta);
        EXPECT_EQ(f.longitud(), 5);
        EXPECT_EQ(f.leer(1), 'A');
        EXPECT_EQ(f.leer(5), 'E');
        f.escribir(3, 'x');
        EXPECT_EQ(f.leer(2, 3), QByteArray("Bxd").replace('d', 'D'));
    }
    EXPECT_EQ(leerArchivo(ruta), QByteArray("ABxDE"));
}

TEST(ArchivoBinario, NuncaCreaNiAlargaUnArchivo) {
    QTemporaryDir d;
    const QString falta = d.filePath("falta.bin");
    EXPECT_EQ(prueba::numeroDeError([&] { ArchivoBinario f(falta); }), 53);
    EXPECT_FALSE(QFile::exists(falta));
    EXPECT_EQ(prueba::numeroDeError([&] { ArchivoBinario f(d.filePath("no/existe.bin")); }), 76);
    EXPECT_EQ(prueba::numeroDeError([&] { ArchivoBinario f(d.path()); }), 75);

    const QString ruta = crear(d, "b.bin", QByteArray("AB"));
    ArchivoBinario f(ruta);
    EXPECT_EQ(prueba::numeroDeError([&] { f.escribir(3, 'C'); }), 63);
    EXPECT_EQ(prueba::numeroDeError([&] { f.escribir(0, 'C'); }), 63);
    EXPECT_EQ(prueba::numeroDeError([&] { f.leer(3); }), 62);
    EXPECT_EQ(prueba::numeroDeError([&] { f.leer(2, 2); }), 62);
    EXPECT_EQ(f.longitud(), 2);
}

TEST(Archivos, LaEscrituraSeguraReemplazaTodoONada) {
    QTemporaryDir d;
    const QString ruta = crear(d, "c.bin", QByteArray("viejo"));
    escribirArchivoSeguro(ruta, QByteArray("nuevo contenido"));
    EXPECT_EQ(leerArchivo(ruta), QByteArray("nuevo contenido"));
    EXPECT_EQ(prueba::numeroDeError([&] { escribirArchivoSeguro(d.filePath("no/hay/x.bin"), "x"); }), 76);
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), QStringList{"c.bin"});
}

TEST(Archivos, UnaEscrituraQueNoCabeFallaYDejaElArchivoAnteriorSinTemporales) {
    // Sizes below, at and above the file-size limit, and below, at and above the writer's 16 KB buffer: a
    // writer that leaves the buffer's rest to the final rename would report success and leave a short file.
    constexpr int Limite = 1000;
    struct Caso {
        int tamaño;
        bool cabe;
    } casos[] = {{100, true}, {Limite, true}, {Limite + 1, false}, {16384, false}, {16385, false}, {20000, false}};
    for (const Caso& c : casos) {
        for (const bool habiaUno : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 bytes, %2")
                             .arg(c.tamaño)
                             .arg(habiaUno ? "sobre uno anterior" : "nuevo")
                             .toStdString());
            QTemporaryDir d;
            const QString ruta = d.filePath("c.bin");
            if (habiaUno) crear(d, "c.bin", QByteArray("el archivo anterior"));
            const auto antes = prueba::fotoCarpeta(d.path());
            QByteArray nuevos(c.tamaño, '\0');
            for (int i = 0; i < nuevos.size(); ++i) nuevos[i] = static_cast<char>('a' + i % 26);
            int error = 0;
            {
                prueba::LimiteDeArchivo limite(Limite);
                ASSERT_TRUE(limite.activo());
                error = prueba::numeroDeError([&] { escribirArchivoSeguro(ruta, nuevos); });
            }
            if (c.cabe) {
                EXPECT_EQ(error, 0);
                EXPECT_EQ(prueba::fotoCarpeta(d.path()), (QMap<QString, QByteArray>{{"c.bin", nuevos}}));
            } else {
                EXPECT_EQ(error, errores::DiscoLleno);
                EXPECT_EQ(prueba::fotoCarpeta(d.path()), antes) << "the older file as it was, no temporary file";
            }
        }
    }
}

// Every save is synced before it takes its name, and what the sync answers decides: a disk that cannot sync at
// all says so (EINVAL, ENOTSUP) though the data is written, and the save completes; a sync cut short by a signal
// is made again; a disk error (57) or a full disk or quota (61) keep the older file, with no temporary left.
TEST(Archivos, LaRespuestaDeLaSincronizacionDecideElGuardado) {
    struct Caso {
        const char* nombre;
        std::vector<int> respuestas;  // what each sync of the file answers, in turn (the last one after that)
        int error;
    } casos[] = {
        {"sincronizado", {0}, 0},
        {"EINVAL", {EINVAL}, 0},
        {"ENOTSUP", {ENOTSUP}, 0},
        {"EOPNOTSUPP", {EOPNOTSUPP}, 0},
        {"EINTR y luego bien", {EINTR, EINTR, 0}, 0},
        {"EINTR y luego EIO", {EINTR, EIO}, errores::ErrorEntradaSalida},
        {"EIO", {EIO}, errores::ErrorEntradaSalida},
        {"ENOSPC", {ENOSPC}, errores::DiscoLleno},
        {"EDQUOT", {EDQUOT}, errores::DiscoLleno},
    };
    for (const Caso& c : casos) {
        for (const bool habiaUno : {true, false}) {
            SCOPED_TRACE(std::string(c.nombre) + (habiaUno ? ", sobre uno anterior" : ", nuevo"));
            QTemporaryDir d;
            const QString ruta = d.filePath("c.bin");
            if (habiaUno) crear(d, "c.bin", QByteArray("el archivo anterior"));
            const auto antes = prueba::fotoCarpeta(d.path());
            size_t preguntas = 0;
            const prueba::SinGanchosDeArchivoAlSalir sinGanchos;
            fijarSincronizacionPrueba([&](const QString& r) {
                if (r != ruta) return 0;  // the folder's
                return c.respuestas[std::min(preguntas++, c.respuestas.size() - 1)];
            });
            const int error =
                prueba::numeroDeError([&] { escribirArchivoSeguro(ruta, QByteArray("nuevo contenido")); });
            EXPECT_EQ(error, c.error);
            EXPECT_EQ(preguntas, c.respuestas.size()) << "syncs of the file";
            if (c.error == 0)
                EXPECT_EQ(prueba::fotoCarpeta(d.path()), (QMap<QString, QByteArray>{{"c.bin", "nuevo contenido"}}));
            else
                EXPECT_EQ(prueba::fotoCarpeta(d.path()), antes) << "the older file as it was, no temporary file";
        }
    }
}

// A save through a link writes the file the link leads to, and syncs the folder where that file was renamed into
// place, not the link's.
TEST(Archivos, UnGuardadoPorUnEnlaceSincronizaLaCarpetaDelArchivo) {
    QTemporaryDir d;
    ASSERT_TRUE(QDir(d.path()).mkdir("real"));
    ASSERT_TRUE(QDir(d.path()).mkdir("enlaces"));
    const QString real = d.filePath("real/c.bin"), enlace = d.filePath("enlaces/c.bin");
    crear(d, "real/c.bin", QByteArray("viejo"));
    ASSERT_TRUE(QFile::link(real, enlace));
    QStringList sincronizados;
    const prueba::SinGanchosDeArchivoAlSalir sinGanchos;
    fijarSincronizacionPrueba([&](const QString& r) {
        sincronizados << r;
        return 0;
    });
    escribirArchivoSeguro(enlace, QByteArray("nuevo"));
    EXPECT_EQ(leerArchivo(real), QByteArray("nuevo"));
    EXPECT_TRUE(QFileInfo(enlace).isSymLink());
    ASSERT_EQ(sincronizados.size(), 2) << sincronizados.join(", ").toStdString();
    EXPECT_EQ(sincronizados[0], enlace);
    EXPECT_EQ(QFileInfo(sincronizados[1]).canonicalFilePath(), QFileInfo(d.filePath("real")).canonicalFilePath());
}

TEST(Archivos, LoQueNoEsUnArchivoNormalSeRechazaAlAbrirloSinEsperar) {
    QTemporaryDir d;
    // A named pipe: opening it to read would wait for a writer; the opening must not wait, and what the path
    // names is checked on the opened file.
    prueba::Tuberia tuberia(d.filePath(QStringLiteral("tubería ñ.cpw")));
    ASSERT_TRUE(tuberia.creada());
    const QString carpeta = d.filePath("carpeta.cpw");
    ASSERT_TRUE(QDir(d.path()).mkdir("carpeta.cpw"));
    crear(d, "archivo.cpw", QByteArray("ABC"));
    struct Caso {
        QString ruta;
        int error;
    } casos[] = {
        {tuberia.ruta(), errores::AccesoRutaArchivo},
        {carpeta, errores::AccesoRutaArchivo},
        {d.filePath("falta.cpw"), errores::ArchivoNoEncontrado},
        {d.filePath("no/existe.cpw"), errores::RutaNoEncontrada},
        {d.filePath("archivo.cpw/dentro.cpw"), errores::RutaNoEncontrada},  // a file where a folder should be
        {QString(), errores::NombreArchivoIncorrecto},
    };
    for (const Caso& c : casos) {
        const std::string nombre = c.ruta.toStdString();
        EXPECT_EQ(prueba::numeroDeError([&] { leerArchivo(c.ruta); }), c.error) << nombre;
        EXPECT_EQ(prueba::numeroDeError([&] { leerArchivo(c.ruta, 2, [](const QByteArray&) { return 10; }); }), c.error)
            << nombre;
        EXPECT_EQ(prueba::numeroDeError([&] { ArchivoBinario f(c.ruta, true); }), c.error) << nombre;
        EXPECT_EQ(prueba::numeroDeError([&] { ArchivoBinario f(c.ruta); }), c.error) << nombre;
    }
    EXPECT_FALSE(tuberia.esperoUnLector());
    EXPECT_FALSE(QFile::exists(d.filePath("falta.cpw"))) << "nothing is created";
}

// A symbolic link is what it leads to: a link to a regular file opens as that file (a picture, a collection or a
// gift kept elsewhere), through a link to a link too; a link to what is no regular file is refused as that is, and
// a link that leads nowhere as a missing file.
TEST(Archivos, UnEnlaceSeAbreComoLoQueEnlaza) {
    QTemporaryDir d;
    const QString real = crear(d, "real.cpw", QByteArray("ABCDE"));
    ASSERT_TRUE(QDir(d.path()).mkdir("carpeta"));
    prueba::Tuberia tuberia(d.filePath(QStringLiteral("tubería.cpw")));
    ASSERT_TRUE(tuberia.creada());
    const auto enlace = [&](const QString& destino, const char* nombre) {
        const QString ruta = d.filePath(QString::fromLatin1(nombre));
        EXPECT_TRUE(QFile::link(destino, ruta)) << nombre;
        return ruta;
    };
    const QString alArchivo = enlace(real, "enlace.cpw");
    const QString alEnlace = enlace(alArchivo, "enlace al enlace.cpw");
    for (const QString& ruta : {alArchivo, alEnlace}) {
        SCOPED_TRACE(ruta.toStdString());
        EXPECT_EQ(leerArchivo(ruta), QByteArray("ABCDE"));
        EXPECT_EQ(leerArchivo(ruta, 2, [](const QByteArray&) { return 10; }), QByteArray("ABCDE"));
        EXPECT_EQ(ArchivoBinario(ruta, true).leer(2), 'B');
        ArchivoBinario(ruta).escribir(1, 'a');
        EXPECT_EQ(leerArchivo(real), QByteArray("aBCDE")) << "written in the file the link leads to";
        ArchivoBinario(real).escribir(1, 'A');
        EXPECT_TRUE(QFileInfo(ruta).isSymLink()) << "the link stays a link";
    }
    struct Caso {
        QString ruta;
        int error;
    } casos[] = {
        {enlace(tuberia.ruta(), "a la tubería.cpw"), errores::AccesoRutaArchivo},
        {enlace(d.filePath("carpeta"), "a la carpeta.cpw"), errores::AccesoRutaArchivo},
        {enlace(d.filePath("falta.cpw"), "a nada.cpw"), errores::ArchivoNoEncontrado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta.toStdString());
        EXPECT_EQ(prueba::numeroDeError([&] { leerArchivo(c.ruta); }), c.error);
        EXPECT_EQ(prueba::numeroDeError([&] { ArchivoBinario f(c.ruta, true); }), c.error);
        EXPECT_EQ(prueba::numeroDeError([&] { ArchivoBinario f(c.ruta); }), c.error);
    }
    EXPECT_FALSE(tuberia.esperoUnLector());
    EXPECT_FALSE(QFile::exists(d.filePath("falta.cpw"))) << "nothing is created";
}

// What is not a regular file is refused from its path, before it is opened: opening a device acts on it (a serial
// port, a tape). A named pipe stands for a device here, since the system tells who opens it.
TEST(Archivos, LoQueNoEsUnArchivoNormalNiSeAbre) {
    QTemporaryDir d;
    const QString tuberia = d.filePath(QStringLiteral("tubería.cpw"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tuberia).constData(), 0600), 0);
    const int vigia = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(vigia, 0);
    ASSERT_GE(::inotify_add_watch(vigia, QFile::encodeName(tuberia).constData(), IN_OPEN), 0);
    auto aperturas = [vigia] {
        alignas(inotify_event) char eventos[4096];
        int n = 0;
        for (ssize_t leidos; (leidos = ::read(vigia, eventos, sizeof eventos)) > 0;)
            for (char* e = eventos; e < eventos + leidos;
                 e += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(e)->len)
                ++n;
        return n;
    };
    struct Caso {
        const char* nombre;
        std::function<void()> abrir;
    } casos[] = {
        {"leerArchivo", [&] { leerArchivo(tuberia); }},
        {"leerArchivo por su principio", [&] { leerArchivo(tuberia, 2, [](const QByteArray&) { return 10; }); }},
        {"ArchivoBinario de lectura", [&] { ArchivoBinario f(tuberia, true); }},
        {"ArchivoBinario", [&] { ArchivoBinario f(tuberia); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(prueba::numeroDeError(c.abrir), errores::AccesoRutaArchivo);
        EXPECT_EQ(aperturas(), 0) << "the pipe was opened";
    }
    // The watch does see an opening.
    ::close(::open(QFile::encodeName(tuberia).constData(), O_RDONLY | O_NONBLOCK));
    EXPECT_EQ(aperturas(), 1);
    ::close(vigia);
}

// A file the permissions refuse gives 70. Root reads it all the same, so as root the check runs in a child process
// that drops to an unprivileged user first; it reports what it got and ends with 0 when each opening gave 70.
TEST(ArchivosDeathTest, UnArchivoQueLosPermisosRechazanDa70) {
    QTemporaryDir d;
    // The folder may be crossed by anyone, so that only the file's own permissions refuse it.
    ASSERT_TRUE(QFile::setPermissions(d.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                    QFileDevice::ExeOther));
    const QString cerrado = crear(d, "cerrado.cpw", QByteArray("ABC"));
    ASSERT_TRUE(QFile::setPermissions(cerrado, QFileDevice::WriteOwner));
    const auto comprobar = [&] {
        const int lectura = prueba::numeroDeError([&] { leerArchivo(cerrado); });
        const int soloLectura = prueba::numeroDeError([&] { ArchivoBinario f(cerrado, true); });
        const int escritura = prueba::numeroDeError([&] { ArchivoBinario f(cerrado); });
        std::fprintf(stderr, "leerArchivo: %d, ArchivoBinario de lectura: %d, ArchivoBinario: %d\n", lectura,
                     soloLectura, escritura);
        return lectura == errores::PermisoDenegado && soloLectura == errores::PermisoDenegado &&
               escritura == errores::PermisoDenegado;
    };
    if (::geteuid() != 0) {
        EXPECT_TRUE(comprobar());
        return;
    }
    // The child starts anew rather than as a copy of this process, whose other threads may hold a lock.
    prueba::EstiloDeMuerte estilo("threadsafe");
    EXPECT_EXIT(
        {
            constexpr uid_t Nadie = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(Nadie) != 0 || ::setuid(Nadie) != 0 || ::geteuid() == 0) {
                std::fprintf(stderr, "could not leave root\n");
                std::_Exit(2);
            }
            std::_Exit(comprobar() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A file on a read-only disk (a locked card, a disc) reads, but refuses to be opened for writing with 70, as the
// permissions do, and a save over it fails without touching it. Root gets past any permission but not a read-only
// disk: the test runs in a child of its own mount namespace, where its folder is mounted read-only.
TEST(Archivos, UnArchivoEnUnDiscoDeSoloLecturaSeLeePeroNoSeEscribe) {
    if (!prueba::enEspacioPrivado()) {
        const prueba::EnEspacioPrivado r = prueba::repetirEnEspacioPrivado();
        if (!r.hecho) GTEST_SKIP() << r.salida.toStdString();
        EXPECT_TRUE(r.pasada) << r.salida.toStdString();
        return;
    }
    QTemporaryDir d;
    const QString ruta = crear(d, "colección.cpw", QByteArray("ABCDE"));
    const prueba::MontajeSoloLectura montaje(d.path());
    ASSERT_TRUE(montaje.activo()) << montaje.error().toStdString();
    EXPECT_EQ(leerArchivo(ruta), QByteArray("ABCDE"));
    EXPECT_EQ(ArchivoBinario(ruta, true).leer(2), 'B');
    EXPECT_EQ(prueba::numeroDeError([&] { ArchivoBinario f(ruta); }), errores::PermisoDenegado);
    EXPECT_NE(prueba::numeroDeError([&] { escribirArchivoSeguro(ruta, QByteArray("nuevo")); }), 0);
    EXPECT_EQ(leerArchivo(ruta), QByteArray("ABCDE"));
}

TEST(Archivos, ElPrincipioDaElLimiteYElRestoSeLeeDeLaMismaApertura) {
    QTemporaryDir d;
    const QString ruta = crear(d, "p.bin", QByteArray("cabeza y cuerpo"));
    QByteArray visto;
    const auto limite = [&](const QByteArray& principio) {
        visto = principio;
        return principio == "cabeza" ? int64_t(100) : int64_t(3);
    };
    EXPECT_EQ(leerArchivo(ruta, 6, limite), QByteArray("cabeza y cuerpo"));
    EXPECT_EQ(visto, QByteArray("cabeza"));
    // A shorter file gives what it has; a limit below the file's size refuses it.
    EXPECT_EQ(prueba::numeroDeError([&] { leerArchivo(ruta, 100, limite); }), errores::SinMemoria);
    EXPECT_EQ(visto, QByteArray("cabeza y cuerpo"));
    // The limit may refuse the file from its head: its error goes to the caller.
    EXPECT_EQ(prueba::numeroDeError(
                  [&] { leerArchivo(ruta, 2, [](const QByteArray&) -> int64_t { throw ErrorPlataforma(481); }); }),
              481);
}

TEST(Archivos, RenombrarYBorrar) {
    QTemporaryDir d;
    const QString a = crear(d, "a.bin", QByteArray(150, 'z'));
    crear(d, "b.bin", QByteArray(150, 'z'));
    EXPECT_EQ(prueba::numeroDeError([&] { renombrarArchivo(a, d.filePath("b.bin")); }), 58);
    borrarArchivo(d.filePath("b.bin"));
    renombrarArchivo(a, d.filePath("b.bin"));
    EXPECT_FALSE(existeArchivo(a));
    EXPECT_TRUE(existeArchivo(d.filePath("b.bin")));
    EXPECT_EQ(prueba::numeroDeError([&] { borrarArchivo(a); }), 53);
}

// ---- Bounded reads ----

TEST(Archivos, LeerUnArchivoEnteroRechazaUnoSobreElLimiteAntesDeLeerlo) {
    QTemporaryDir d;
    // Sparse: it takes no room on disk, but a reader that took it whole would need 16 GiB of memory.
    const QString enorme = d.filePath("enorme.cpw");
    {
        QFile f(enorme);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(int64_t(16) << 30));
    }
    EXPECT_EQ(prueba::numeroDeError([&] { leerArchivo(enorme); }), errores::SinMemoria);

    // Just above and at the cap: the cap is the only difference.
    const QString encima = d.filePath("encima.jpg"), justo = d.filePath("justo.jpg");
    for (const auto& [ruta, tamaño] : {std::pair{encima, LimiteLectura + 1}, std::pair{justo, LimiteLectura}}) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(tamaño));
    }
    EXPECT_EQ(prueba::numeroDeError([&] { leerArchivo(encima); }), errores::SinMemoria);
    EXPECT_EQ(leerArchivo(justo).size(), LimiteLectura);

    // Any limit: at most one byte past it is ever taken in.
    const QString pequeño = crear(d, "p.bin", QByteArray(100, 'p'));
    EXPECT_EQ(prueba::numeroDeError([&] { leerArchivo(pequeño, 99); }), errores::SinMemoria);
    EXPECT_EQ(leerArchivo(pequeño, 100), QByteArray(100, 'p'));
}

// A file that tells no size (its size reads 0, as the system's own files under /proc do) is read on in pieces: it is
// refused when it passes the limit, never handed back cut at the limit.
TEST(Archivos, UnArchivoSinTamañoSobreElLimiteSeRechazaEnLugarDeCortarse) {
    const QString orden = QStringLiteral("/proc/self/cmdline");  // this program's command line: the same each read
    ASSERT_EQ(QFileInfo(orden).size(), 0) << "a file that tells its size tests nothing here";
    const QByteArray entero = leerArchivo(orden);
    ASSERT_GT(entero.size(), 2);
    const int64_t n = entero.size();
    EXPECT_EQ(leerArchivo(orden, n), entero) << "at the limit: whole";
    for (const int64_t limite : {n - 1, int64_t(1), int64_t(0)})
        EXPECT_EQ(prueba::numeroDeError([&] { leerArchivo(orden, limite); }), errores::SinMemoria)
            << "limit " << limite << " of " << n << " bytes";
    // Through its first bytes: the rest is read from the same opening, whatever size the file told.
    EXPECT_EQ(leerArchivo(orden, 2, [&](const QByteArray&) { return n; }), entero) << "by its first bytes, whole";
    EXPECT_EQ(prueba::numeroDeError([&] { leerArchivo(orden, 2, [&](const QByteArray&) { return n - 1; }); }),
              errores::SinMemoria)
        << "by its first bytes, past the limit";
}

// ---- Suffixes ----

TEST(Archivos, UnaSolaReglaReemplazaOAñadeElSufijoDelNombreDeArchivo) {
    struct Caso {
        QString ruta, sufijo, resultado;
        bool tenia;
    } casos[] = {
        {"/a/x.jpg", "bmp", "/a/x.bmp", true},
        {"/a/x.JPEG", "bmp", "/a/x.bmp", true},
        {"/a/b.c.rpw", "bmp", "/a/b.c.bmp", true},
        {"/a/sello de hoy", "jpg", "/a/sello de hoy.jpg", false},
        {"/a.d/x", "bmp", "/a.d/x.bmp", false},  // a dot in a folder is no suffix
        {"C:\\Mis regalos.v2\\r", "bmp", "C:\\Mis regalos.v2\\r.bmp", false},
        {"/a/.jpg", "bmp", "/a/.jpg.bmp", false},  // a name that starts with its only dot
        {"/a/x.", "jpg", "/a/x.jpg", true},
        {"x.spw", "jpg", "x.jpg", true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(conSufijo(c.ruta, c.sufijo), c.resultado) << c.ruta.toStdString();
        EXPECT_EQ(tieneSufijo(c.ruta), c.tenia) << c.ruta.toStdString();
    }
}

// ---- Failures on demand (tests of the callers' promises) ----

TEST(Archivos, UnFalloProvocadoDetieneLaOperacionAntesDeCambiarNada) {
    QTemporaryDir d;
    const QString a = crear(d, "a.bin", QByteArray("AAAA"));
    fijarFallosPrueba([&](OperacionArchivo op, const QString& ruta) {
        return ruta == a && op != OperacionArchivo::Escritura ? errores::PermisoDenegado : 0;
    });
    const auto antes = prueba::fotoCarpeta(d.path());
    EXPECT_EQ(prueba::numeroDeError([&] { borrarArchivo(a); }), errores::PermisoDenegado);
    EXPECT_EQ(prueba::numeroDeError([&] { renombrarArchivo(a, d.filePath("b.bin")); }), errores::PermisoDenegado);
    EXPECT_EQ(prueba::fotoCarpeta(d.path()), antes);
    escribirArchivoSeguro(a, QByteArray("BB"));  // writing was not asked to fail
    fijarFallosPrueba([](OperacionArchivo op, const QString&) { return op == OperacionArchivo::Escritura ? 61 : 0; });
    EXPECT_EQ(prueba::numeroDeError([&] { escribirArchivoSeguro(a, QByteArray("CC")); }), 61);
    EXPECT_EQ(prueba::numeroDeError([&] { ArchivoBinario(a).escribir(1, uint8_t('x')); }), 61);
    fijarFallosPrueba(nullptr);
    EXPECT_EQ(leerArchivo(a), QByteArray("BB"));
}
