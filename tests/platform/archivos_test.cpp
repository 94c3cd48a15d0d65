#include "platform/archivos.h"
#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "support/utiles_prueba.h"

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

TEST(ArchivoBinario, ReadsAndWritesSingleBytesInPlace) {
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

TEST(ArchivoBinario, NeverCreatesOrExtendsAFile) {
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

TEST(Archivos, SafeWriteReplacesWholeOrNothing) {
    QTemporaryDir d;
    const QString ruta = crear(d, "c.bin", QByteArray("viejo"));
    escribirArchivoSeguro(ruta, QByteArray("nuevo contenido"));
    EXPECT_EQ(leerArchivo(ruta), QByteArray("nuevo contenido"));
    EXPECT_EQ(prueba::numeroDeError([&] { escribirArchivoSeguro(d.filePath("no/hay/x.bin"), "x"); }), 76);
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), QStringList{"c.bin"});
}

TEST(Archivos, RenameCopyDeleteAndLength) {
    QTemporaryDir d;
    const QString a = crear(d, "a.bin", QByteArray(150, 'z'));
    EXPECT_EQ(longitudArchivo(a), 150);
    copiarArchivo(a, d.filePath("b.bin"));
    EXPECT_EQ(prueba::numeroDeError([&] { renombrarArchivo(a, d.filePath("b.bin")); }), 58);
    borrarArchivo(d.filePath("b.bin"));
    renombrarArchivo(a, d.filePath("b.bin"));
    EXPECT_FALSE(existeArchivo(a));
    EXPECT_TRUE(existeArchivo(d.filePath("b.bin")));
    EXPECT_EQ(prueba::numeroDeError([&] { borrarArchivo(a); }), 53);
    EXPECT_EQ(prueba::numeroDeError([&] { longitudArchivo(a); }), 53);
}
