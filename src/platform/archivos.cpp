#include "platform/archivos.h"

#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace plataforma {

namespace {
[[noreturn]] void fallo(int numero, const QString& ruta) { throw ErrorPlataforma(numero, ruta); }

std::function<int(OperacionArchivo, const QString&)>& fallosPrueba() {
    static std::function<int(OperacionArchivo, const QString&)> f;
    return f;
}

void antesDe(OperacionArchivo operacion, const QString& ruta) {
    if (!fallosPrueba()) return;
    if (const int numero = fallosPrueba()(operacion, ruta)) fallo(numero, ruta);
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
    if (!archivo_->seek(posicion - 1) || !archivo_->getChar(&c))
        fallo(errores::ErrorEntradaSalida, archivo_->fileName());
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
    antesDe(OperacionArchivo::Escritura, archivo_->fileName());
    if (posicion < 1 || posicion - 1 + bytes.size() > archivo_->size())
        fallo(errores::NumeroRegistroIncorrecto, archivo_->fileName());
    if (!archivo_->seek(posicion - 1) || archivo_->write(bytes) != bytes.size() || !archivo_->flush())
        fallo(errores::ErrorEntradaSalida, archivo_->fileName());
}

bool existeArchivo(const QString& ruta) { return !ruta.isEmpty() && QFileInfo(ruta).isFile(); }

QByteArray leerArchivo(const QString& ruta, int64_t limite) {
    comprobarArchivo(ruta);
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) fallo(errores::PermisoDenegado, ruta);
    const int64_t tamaño = f.size();
    if (tamaño > limite) fallo(errores::SinMemoria, ruta);
    // Read into an array of the file's own size: asking QFile::read for the limit would first reserve the whole
    // limit and copy the data again when it shrinks the array to what came.
    QByteArray datos(static_cast<qsizetype>(tamaño), Qt::Uninitialized);
    const int64_t leidos = f.read(datos.data(), tamaño);
    if (leidos < 0) fallo(errores::ErrorEntradaSalida, ruta);
    datos.truncate(static_cast<qsizetype>(leidos));
    // A file that grew since its size was taken (or one that tells no size) is read on, in bounded pieces, up to
    // one byte more than the limit at most, and refused all the same when it passed it.
    char siguiente = 0;
    if (leidos == tamaño && f.read(&siguiente, 1) == 1) {
        datos.append(siguiente);
        if (datos.size() > limite) fallo(errores::SinMemoria, ruta);
        for (;;) {
            const int64_t falta = limite + 1 - datos.size();
            const QByteArray trozo = f.read(std::min<int64_t>(falta, 1 << 20));
            if (trozo.isEmpty()) break;
            datos.append(trozo);
            if (datos.size() > limite) fallo(errores::SinMemoria, ruta);
        }
    }
    return datos;
}

QByteArray leerPrincipio(const QString& ruta, int64_t cuantos) {
    comprobarArchivo(ruta);
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) fallo(errores::PermisoDenegado, ruta);
    return f.read(cuantos);
}

void borrarArchivo(const QString& ruta) {
    comprobarArchivo(ruta);
    antesDe(OperacionArchivo::Borrado, ruta);
    if (!QFile::remove(ruta)) fallo(errores::PermisoDenegado, ruta);
}

void renombrarArchivo(const QString& desde, const QString& hacia) {
    comprobarArchivo(desde);
    if (QFileInfo::exists(hacia)) fallo(errores::ArchivoYaExiste, hacia);
    antesDe(OperacionArchivo::Renombrado, desde);
    if (!QFile::rename(desde, hacia)) fallo(errores::AccesoRutaArchivo, hacia);
}

namespace {
// Where the suffix's dot is in the path, or -1 when the file name has none.
qsizetype puntoDelSufijo(const QString& ruta) {
    const qsizetype inicioNombre = std::max(ruta.lastIndexOf(u'/'), ruta.lastIndexOf(u'\\')) + 1;
    const qsizetype punto = ruta.lastIndexOf(u'.');
    return punto > inicioNombre ? punto : -1;
}
}  // namespace

void fijarFallosPrueba(std::function<int(OperacionArchivo, const QString&)> f) { fallosPrueba() = std::move(f); }

QString conSufijo(const QString& ruta, const QString& sufijo) {
    const qsizetype punto = puntoDelSufijo(ruta);
    return (punto < 0 ? ruta : ruta.left(punto)) + u'.' + sufijo;
}

bool tieneSufijo(const QString& ruta) { return puntoDelSufijo(ruta) >= 0; }

void escribirArchivoSeguro(const QString& ruta, const QByteArray& datos) {
    if (ruta.isEmpty()) fallo(errores::NombreArchivoIncorrecto, ruta);
    const QFileInfo info(ruta);
    if (!info.dir().exists()) fallo(errores::RutaNoEncontrada, ruta);
    if (info.isDir()) fallo(errores::AccesoRutaArchivo, ruta);
    antesDe(OperacionArchivo::Escritura, ruta);
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) fallo(errores::AccesoRutaArchivo, ruta);
    if (f.write(datos) != datos.size()) {
        f.cancelWriting();
        fallo(errores::DiscoLleno, ruta);
    }
    if (!f.commit()) fallo(errores::AccesoRutaArchivo, ruta);
}

}  // namespace plataforma
