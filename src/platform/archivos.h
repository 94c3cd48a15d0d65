#pragma once
// File operations the program needs: single bytes at 1-based positions of an existing file (never creating or
// extending it), whole-file reads, and the usual copy, delete, rename, existence and length. Failures raise
// ErrorPlataforma with the original's numbers (53 not found, 62 past the end, 75 access, 76 no such folder).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

class QFile;

namespace plataforma {

// An existing file opened for reading and writing single bytes in place.
class ArchivoBinario {
public:
    // soloLectura: opened for reading only (writing then raises error 75).
    explicit ArchivoBinario(const QString& ruta, bool soloLectura = false);
    ~ArchivoBinario();
    ArchivoBinario(const ArchivoBinario&) = delete;
    ArchivoBinario& operator=(const ArchivoBinario&) = delete;

    int64_t longitud() const;
    uint8_t leer(int64_t posicion);                    // error 62 past the end, 63 below 1
    void escribir(int64_t posicion, uint8_t valor);    // error 63 outside 1..longitud: never extends
    QByteArray leer(int64_t posicion, int64_t cuantos);  // error 62 if it would pass the end
    void escribir(int64_t posicion, const QByteArray& bytes);

private:
    std::unique_ptr<QFile> archivo_;
};

bool existeArchivo(const QString& ruta);       // a regular file
int64_t longitudArchivo(const QString& ruta);  // FileLen: error 53 when missing
QByteArray leerArchivo(const QString& ruta);   // whole file: error 53 missing, 75 a folder or unreadable
void borrarArchivo(const QString& ruta);       // Kill: error 53 when missing
void renombrarArchivo(const QString& desde, const QString& hacia);  // Name: error 58 when the target exists
void copiarArchivo(const QString& desde, const QString& hacia);     // FileCopy: replaces the target

// Writes a whole file safely: into a private temporary file in the target's folder, then renamed over the
// target, so a failure never leaves a half-written file under the user's name. Raises the error of the
// failure (76 folder missing, 75 not writable, 61 disk full).
void escribirArchivoSeguro(const QString& ruta, const QByteArray& datos);

}  // namespace plataforma
