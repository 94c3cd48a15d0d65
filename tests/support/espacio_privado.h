#pragma once
// A read-only disk for a test, which no permission gets past (root writes a file whatever its permissions say): the
// test runs again, alone, in a child process with a mount namespace of its own (and, when not run as root, a user
// namespace of its own, where it is root), made by util-linux's unshare; there it mounts its folder over itself
// read-only. The mount lives in the child's namespace only, and goes with it.
#include <QByteArray>
#include <QString>

namespace prueba {

// Whether this process is such a child.
bool enEspacioPrivado();

// What became of the current test run again in a child of its own namespaces.
struct EnEspacioPrivado {
    bool hecho = false;   // false: no namespace can be made on this machine (the caller skips, saying why)
    bool pasada = false;  // the child ran the test, and it passed
    QString salida;       // what the child printed, or why no namespace could be made
};

// Runs the test that calls it again, alone, in a child process of its own namespaces, and waits for it.
EnEspacioPrivado repetirEnEspacioPrivado();

// In such a child: `carpeta` mounted over itself read-only while this lives.
class MontajeSoloLectura {
public:
    explicit MontajeSoloLectura(const QString& carpeta);
    ~MontajeSoloLectura();
    MontajeSoloLectura(const MontajeSoloLectura&) = delete;
    MontajeSoloLectura& operator=(const MontajeSoloLectura&) = delete;

    bool activo() const { return activo_; }
    QString error() const { return error_; }

private:
    QByteArray carpeta_;
    bool activo_ = false;
    QString error_;
};

}  // namespace prueba
