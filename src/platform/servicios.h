#pragma once
// Web page, one running copy, the screen.
#include <QString>
#include <functional>

namespace plataforma {

// Opens an http or https address in the user's browser. Any other scheme is refused. Returns whether it opened.
bool abrirDireccionWeb(const QString& direccion);

// The lock that keeps a second copy of the program from running. A copy runs exactly while it holds the system's
// lock (flock) on a file in the user's private runtime folder: the system lets go of it when the process ends,
// however it ends, so nothing about the file itself (who wrote it, when, what it holds) is asked. The file is made
// where it is missing and never removed: two starts that each found it missing then lock one same file. What it
// holds (process number, program, machine) is for a person reading it. A lock file that cannot be opened at all (no
// folder, nothing there and nothing can be made) leaves the program without the guard.
class CopiaUnica {
public:
    // nombre: the lock file's name; carpeta: where (empty: the per-user runtime folder).
    explicit CopiaUnica(const QString& nombre = QStringLiteral("tarvelin.lock"), const QString& carpeta = {});
    ~CopiaUnica();
    CopiaUnica(const CopiaUnica&) = delete;
    CopiaUnica& operator=(const CopiaUnica&) = delete;
    // True when this object holds the lock now (also after an earlier successful call). Another CopiaUnica of
    // the same file, even in this process, is refused while this one holds it.
    bool adquirir();
    bool adquirida() const;
    // Whether the last adquirir() failed because another copy holds the lock (not because there was no lock file
    // to take).
    bool enUsoPorOtraCopia() const;
    void soltar();
    QString ruta() const { return ruta_; }

private:
    QString ruta_;
    int descriptor_ = -1;  // the open lock file while it is held
    bool otraCopia_ = false;
};

// For tests: what runs between the opening of the lock file and its locking, where another start may remove or
// replace what its name leads to; nothing (the usual) when empty.
void fijarAntesDeBloquearPrueba(std::function<void()> gancho);

// The primary screen's size in pixels.
int anchoPantalla();
int altoPantalla();

}  // namespace plataforma
