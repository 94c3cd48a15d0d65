#include "platform/archivos.h"

#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <new>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A path that names nothing: 76 when even its folder is missing, else 53.
[[noreturn]] void faltaArchivo(const QString& ruta) {
    fallo(QFileInfo(ruta).dir().exists() ? errores::ArchivoNoEncontrado : errores::RutaNoEncontrada, ruta);
}

void comprobarArchivo(const QString& ruta) {
    const QFileInfo info(ruta);
    if (ruta.isEmpty()) fallo(errores::NombreArchivoIncorrecto, ruta);
    if (!info.exists()) faltaArchivo(ruta);
    if (!info.isFile()) fallo(errores::AccesoRutaArchivo, ruta);
}

// Opens an existing regular file. What the path names is looked at first, so that a device is never opened
// (opening a serial port or a tape acts on it); then what was opened is checked again, so a file swapped for a named
// pipe or a device after that look is refused all the same. The opening never waits (a named pipe without a writer
// would hold it for ever) and never creates a file. Raises 52 for an empty path, 53 missing, 76 no such folder, 70
// when the permissions or a read-only disk refuse it, 75 for anything that is not a regular file and any other
// failure to open.
void abrirRegular(QFile& f, const QString& ruta, bool escritura) {
    if (ruta.isEmpty()) fallo(errores::NombreArchivoIncorrecto, ruta);
    const QByteArray nombre = QFile::encodeName(ruta);
    struct stat st {};
    if (::stat(nombre.constData(), &st) == 0 && !S_ISREG(st.st_mode)) fallo(errores::AccesoRutaArchivo, ruta);
    const int fd = ::open(nombre.constData(), (escritura ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int causa = errno;
        if (causa == ENOENT || causa == ENOTDIR) faltaArchivo(ruta);
        const bool rechazado = causa == EACCES || causa == EPERM || causa == EROFS;  // or a read-only disk
        fallo(rechazado ? errores::PermisoDenegado : errores::AccesoRutaArchivo, ruta);
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fallo(errores::AccesoRutaArchivo, ruta);
    }
    // Local files ignore the flag, but a file system of another kind may not: it is dropped (the only flag of
    // the opening that F_SETFL changes).
    ::fcntl(fd, F_SETFL, 0);
    if (!f.open(fd, escritura ? QIODevice::ReadWrite : QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fallo(errores::AccesoRutaArchivo, ruta);
    }
}

std::function<int(const QString&)>& sincronizacionPrueba() {
    static std::function<int(const QString&)> f;
    return f;
}

// Syncs an open file or folder: 0, or the errno of the failure. A sync cut short by a signal is made again.
int sincronizar(int fd, const QString& ruta) {
    for (;;) {
        const int causa = sincronizacionPrueba() ? sincronizacionPrueba()(ruta) : (::fsync(fd) == 0 ? 0 : errno);
        if (causa != EINTR) return causa;
    }
}

// Makes a rename or a removal in the folder survive a power cut, as far as the system allows; a folder that
// cannot be synced (some file systems refuse) is no failure of the write that was made.
void sincronizarCarpeta(const QString& carpeta) {
    const int fd = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    sincronizar(fd, carpeta);
    ::close(fd);
}
}  // namespace

ArchivoBinario::ArchivoBinario(const QString& ruta, bool soloLectura) : archivo_(std::make_unique<QFile>(ruta)) {
    // ReadWrite keeps the contents; the file exists, so nothing is created.
    abrirRegular(*archivo_, ruta, !soloLectura);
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

namespace {
// The rest of an opened file after its first bytes, up to the limit.
QByteArray leerResto(QFile& f, const QString& ruta, const QByteArray& principio, int64_t tamaño, int64_t limite) {
    // Read into an array of the file's own size: asking QFile::read for the limit would first reserve the whole
    // limit and copy the data again when it shrinks the array to what came.
    QByteArray datos(static_cast<qsizetype>(std::max<int64_t>(tamaño, principio.size())), Qt::Uninitialized);
    std::copy(principio.begin(), principio.end(), datos.begin());
    int64_t leidos = principio.size();
    if (tamaño > leidos) {
        const int64_t resto = f.read(datos.data() + leidos, tamaño - leidos);
        if (resto < 0) fallo(errores::ErrorEntradaSalida, ruta);
        leidos += resto;
    }
    datos.truncate(static_cast<qsizetype>(leidos));
    // A file that grew since its size was taken (or one that tells no size, whose first bytes may already be more
    // than the size it tells) is read on, in bounded pieces, up to one byte more than the limit at most, and refused
    // all the same when it passed it.
    char siguiente = 0;
    if (leidos >= tamaño && f.read(&siguiente, 1) == 1) {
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
}  // namespace

QByteArray leerArchivo(const QString& ruta, int64_t limite) {
    return leerArchivo(ruta, 0, [limite](const QByteArray&) { return limite; });
}

QByteArray leerArchivo(const QString& ruta, int64_t cuantos,
                       const std::function<int64_t(const QByteArray& principio)>& limiteSegunPrincipio) {
    QFile f(ruta);
    abrirRegular(f, ruta, false);
    const QByteArray principio = cuantos > 0 ? f.read(cuantos) : QByteArray();
    const int64_t limite = limiteSegunPrincipio(principio);
    const int64_t tamaño = f.size();
    if (tamaño > limite) fallo(errores::SinMemoria, ruta);
    try {
        return leerResto(f, ruta, principio, tamaño, limite);
    } catch (const std::bad_alloc&) {
        fallo(errores::SinMemoria, ruta);  // within the limit, but no memory for it now
    }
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

void fijarSincronizacionPrueba(std::function<int(const QString& ruta)> respuesta) {
    sincronizacionPrueba() = std::move(respuesta);
}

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
    // Every byte must be on the disk before the temporary file takes the target's name. write() leaves up to a
    // buffer's worth in memory, and commit() would rename the temporary file over the target even when writing
    // that rest fails (a full disk): so the rest is flushed here and checked, and then synced, since some file
    // systems report a full disk only then.
    if (f.write(datos) != datos.size() || !f.flush()) {
        f.cancelWriting();
        fallo(errores::DiscoLleno, ruta);
    }
    const int causa = sincronizar(f.handle(), ruta);
    // Some disks cannot sync at all (shared folders of a virtual machine, some network and user-space file
    // systems) and say so, though the data is written: the save goes on, as on any disk without a cache.
    const bool noSabeSincronizar = causa == EINVAL || causa == ENOTSUP || causa == EOPNOTSUPP;
    if (causa != 0 && !noSabeSincronizar) {
        f.cancelWriting();
        // A full disk or quota may show only now; anything else (EIO) means the data may not be there.
        fallo(causa == ENOSPC || causa == EDQUOT ? errores::DiscoLleno : errores::ErrorEntradaSalida, ruta);
    }
    if (!f.commit()) fallo(errores::AccesoRutaArchivo, ruta);
    // The rename took place in the folder of the file the path leads to: through a link, the target's.
    const QString escrito = QFileInfo(ruta).canonicalFilePath();
    sincronizarCarpeta(escrito.isEmpty() ? info.absolutePath() : QFileInfo(escrito).absolutePath());
}

}  // namespace plataforma
