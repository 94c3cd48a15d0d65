#pragma once
// File operations the program needs: single bytes at 1-based positions of an existing file (never creating or
// extending it), whole-file reads, and the usual delete, rename and existence. Failures raise
// ErrorPlataforma with their run-time error numbers (53 not found, 62 past the end, 70 permission denied,
// 75 access, 76 no such folder).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QFile;

namespace plataforma {

// An existing file opened for reading and writing single bytes in place.
class ArchivoBinario {
public:
    // soloLectura: opened for reading only (writing then raises error 75). Opening raises the errors of
    // leerArchivo but 7.
    explicit ArchivoBinario(const QString& ruta, bool soloLectura = false);
    ~ArchivoBinario();
    ArchivoBinario(const ArchivoBinario&) = delete;
    ArchivoBinario& operator=(const ArchivoBinario&) = delete;

    int64_t longitud() const;
    uint8_t leer(int64_t posicion);                      // error 62 past the end, 63 below 1
    void escribir(int64_t posicion, uint8_t valor);      // error 63 outside 1..longitud: never extends
    QByteArray leer(int64_t posicion, int64_t cuantos);  // error 62 if it would pass the end
    void escribir(int64_t posicion, const QByteArray& bytes);

private:
    std::unique_ptr<QFile> archivo_;
};

// The largest file a loader reads whole (collections, gifts, pictures): far above any file of the program,
// far below what would exhaust memory.
inline constexpr int64_t LimiteLectura = 64 * 1024 * 1024;

bool existeArchivo(const QString& ruta);  // a regular file
// The whole file: error 53 missing, 76 no such folder (or a path through a file), 70 when the permissions or a
// read-only disk refuse it, 75 a folder or anything else that is not a regular file (a named pipe, a device: what
// the path names is looked at before it is opened, so a device is never opened, and checked again on the opened
// file, which is opened without waiting) and any other failure to open (a loop of links, a name too long), 7 (out
// of memory) when it is longer than `limite`, or when there is no memory for it now; then nothing beyond the limit
// is read, not even a file that grows while it is read.
QByteArray leerArchivo(const QString& ruta, int64_t limite = LimiteLectura);
// The same, for a reader whose limit depends on what the file is: the file, opened once, gives its first
// `cuantos` bytes (fewer when it is shorter) to `limiteSegunPrincipio`, which returns the limit, or raises to
// refuse the file from its head with the rest unread; then the whole file is read from the same opening.
QByteArray leerArchivo(const QString& ruta, int64_t cuantos,
                       const std::function<int64_t(const QByteArray& principio)>& limiteSegunPrincipio);
void borrarArchivo(const QString& ruta);                            // Kill: error 53 when missing
void renombrarArchivo(const QString& desde, const QString& hacia);  // Name: error 58 when the target exists

// The path with the suffix of its file name (what follows the last dot of the name; "/" and "\\" both end a
// folder) replaced by `sufijo` ("x.jpeg", "bmp" -> "x.bmp"), or "." + `sufijo` added when the name has none.
// A dot that starts the name (".jpg") begins no suffix.
QString conSufijo(const QString& ruta, const QString& sufijo);
// Whether the file name of the path has a suffix, by the same rule.
bool tieneSufijo(const QString& ruta);

// Writes a whole file safely: into a private temporary file in the target's folder, every byte of it on the
// disk, then renamed over the target, so a failure never leaves a half-written file under the user's name: the
// older file stays as it was and no temporary file is left. A disk that cannot sync at all (it says so: EINVAL,
// ENOTSUP) takes the save all the same. Raises the error of the failure (76 folder missing, 75 not writable, 61
// disk full or over its quota, 57 an error of the disk when syncing). A path that is a link writes its target,
// and the target's folder is synced.
void escribirArchivoSeguro(const QString& ruta, const QByteArray& datos);

// Tests: a failure on demand in the operations that change the disk, to check what a caller promises when one
// of its steps fails. Before each such operation the function is asked with the operation and its path (a
// rename: its source); a non-zero answer is raised as that error number before anything is done. nullptr
// removes it.
enum class OperacionArchivo { Escritura, Borrado, Renombrado };
void fijarFallosPrueba(std::function<int(OperacionArchivo operacion, const QString& ruta)> fallo);
// Tests: what each sync of a save answers, in place of syncing: the function is given what is synced (the saved
// file's path as the caller gave it, then its folder's path) and returns 0 or the errno the sync failed with; an
// EINTR asks it again. The folder's answer is not acted on. nullptr syncs for real.
void fijarSincronizacionPrueba(std::function<int(const QString& ruta)> respuesta);

}  // namespace plataforma
