#include "platform/archivos.h"

#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace plataforma {

namespace {
[[noreturn]] void fallo(int numero, const QString& ruta) {
    throw ErrorPlataforma(numero, ruta);
}

void comprobarArchivo(const QString& ruta) {
    const QFileInfo info(ruta);
    if (ruta.isEmpty()) fallo(errores::NombreArchivoIncorrecto, ruta);
    if (!info.exists()) {
        if (!info.dir().exists()) fallo(errores::RutaNoEncontrada, ruta);
        fallo(errores::ArchivoNoEncontrado, ruta);
    }
    if (!info.isFile()) fallo(errores::AccesoRutaArchivo, ruta);
}
}  // namespace

ArchivoBinario::ArchivoBinario(const QString& ruta, bool soloLectura) : archivo_(std::make_unique<QFile>(ruta)) {
    comprobarArchivo(ruta);
    // ReadWrite without Truncate keeps the contents; the file exists, so nothing is created.
    const auto modo = soloLectura ? QIODevice::ReadOnly : (QIODevice::ReadWrite | QIODevice::ExistingOnly);
    if (!archivo_->open(modo)) fallo(errores::PermisoDenegado, ruta);
}

ArchivoBinario::~ArchivoBinario() = default;

int64_t ArchivoBinario::longitud() const { return archivo_->size(); }

uint8_t ArchivoBinario::leer(int64_t posicion) {
    if (posicion < 1) fallo(errores::NumeroRegistroIncorrecto, archivo_->fileName());
    if (posicion > archivo_->size()) fallo(errores::EntradaPasadoFinal, archivo_->fileName());
    char c = 0;
    if (!archivo_->seek(posicion - 1) || !archivo_->getChar(&c)) fallo(errores::ErrorEntradaSalida, archivo_->fileName());
    return static_cast<uint8_t>(c);
}

QByteArray ArchivoBinario::leer(int64_t posicion, int64_t cuantos) {
    if (posicion < 1 || cuantos < 0) fallo(errores::NumeroRegistroIncorrecto, archivo_->fileName());
    if (posicion - 1 + cuantos > archivo_->size()) fallo(errores::EntradaPasadoFinal, archivo_->fileName());
    if (!archivo_->seek(posicion - 1)) fallo(errores::ErrorEntradaSalida, archivo_->fileName());
    QByteArray b = archivo_->read(cuantos);
    if (b.size() != cuantos) fallo(errores::ErrorEntradaSalida, archivo_->fileName());
    return b;
}

void ArchivoBinario::escribir(int64_t posicion, uint8_t valor) {
    escribir(posicion, QByteArray(1, static_cast<char>(valor)));
}

void ArchivoBinario::escribir(int64_t posicion, const QByteArray& bytes) {
    if (!archivo_->isWritable()) fallo(errores::AccesoRutaArchivo, archivo_->fileName());
    if (posicion < 1 || posicion - 1 + bytes.size() > archivo_->size())
        fallo(errores::NumeroRegistroIncorrecto, archivo_->fileName());
    if (!archivo_->seek(posicion - 1) || archivo_->write(bytes) != bytes.size() || !archivo_->flush())
        fallo(errores::ErrorEntradaSalida, archivo_->fileName());
}

bool existeArchivo(const QString& ruta) { return !ruta.isEmpty() && QFileInfo(ruta).isFile(); }

int64_t longitudArchivo(const QString& ruta) {
    comprobarArchivo(ruta);
    return QFileInfo(ruta).size();
}

QByteArray leerArchivo(const QString& ruta) {
    comprobarArchivo(ruta);
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) fallo(errores::PermisoDenegado, ruta);
    return f.readAll();
}

void borrarArchivo(const QString& ruta) {
    comprobarArchivo(ruta);
    if (!QFile::remove(ruta)) fallo(errores::PermisoDenegado, ruta);
}

void renombrarArchivo(const QString& desde, const QString& hacia) {
    comprobarArchivo(desde);
    if (QFileInfo::exists(hacia)) fallo(errores::ArchivoYaExiste, hacia);
    if (!QFile::rename(desde, hacia)) fallo(errores::AccesoRutaArchivo, hacia);
}

void copiarArchivo(const QString& desde, const QString& hacia) {
    escribirArchivoSeguro(hacia, leerArchivo(desde));
}

void escribirArchivoSeguro(const QString& ruta, const QByteArray& datos) {
    if (ruta.isEmpty()) fallo(errores::NombreArchivoIncorrecto, ruta);
    const QFileInfo info(ruta);
    if (!info.dir().exists()) fallo(errores::RutaNoEncontrada, ruta);
    if (info.isDir()) fallo(errores::AccesoRutaArchivo, ruta);
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) fallo(errores::AccesoRutaArchivo, ruta);
    if (f.write(datos) != datos.size()) {
        f.cancelWriting();
        fallo(errores::DiscoLleno, ruta);
    }
    if (!f.commit()) fallo(errores::AccesoRutaArchivo, ruta);
}

}  // namespace plataforma
