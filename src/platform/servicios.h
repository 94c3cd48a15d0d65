#pragma once
// Web page, one running copy, the screen.
#include <QString>
#include <memory>

class QLockFile;

namespace plataforma {

// Opens an http or https address in the user's browser. Any other scheme is refused. Returns whether it opened.
bool abrirDireccionWeb(const QString& direccion);

// The lock that keeps a second copy of the program from running: a lock file in the user's private runtime
// folder. A stale lock of a dead process is taken over. A lock that cannot be written (the folder full, or not
// writable) keeps no copy from running, nor does the lock of a dead copy that a full folder keeps from being taken
// over: only a lock another running copy holds does.
class CopiaUnica {
public:
    // nombre: the lock file's name; carpeta: where (empty: the per-user runtime folder).
    explicit CopiaUnica(const QString& nombre = QStringLiteral("tarvelin.lock"), const QString& carpeta = {});
    ~CopiaUnica();
    // True when this process holds the lock now (also after an earlier successful call).
    bool adquirir();
    bool adquirida() const;
    // Whether the last adquirir() failed because another running copy holds the lock (not because it could not be
    // written or taken over).
    bool enUsoPorOtraCopia() const;
    void soltar();
    QString ruta() const { return ruta_; }

private:
    QString ruta_;
    std::unique_ptr<QLockFile> lock_;
    bool adquirida_ = false;
    bool otraCopia_ = false;
};

// The primary screen's size in pixels.
int anchoPantalla();
int altoPantalla();

}  // namespace plataforma
