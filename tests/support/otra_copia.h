#pragma once
// Another copy of the program, as far as its lock against a second copy goes: the small program ayudante_cerrojo
// (support/ayudantes), started over a folder, holds the lock or tries for it there and says how it went. Each wait
// for it is bounded, so a copy that hangs over the lock fails the test in seconds instead of hanging it.
#include "support/utiles_prueba.h"

#include <QLockFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace prueba {

// What a copy says of the lock.
inline const QString Adquirido = QStringLiteral("ADQUIRIDO");           // it holds the lock: it runs
inline const QString SinCerrojo = QStringLiteral("SIN CERROJO");        // no lock file to open: it runs unguarded
inline const QString OtraCopiaEnMarcha = QStringLiteral("OTRA COPIA");  // another copy holds it: a program ends

// The helper program, beside this test program.
QString programaAyudanteCerrojo();

// The process a lock file names as its holder (its first line), or 0 when it names none or cannot be read.
qint64 dueñoDelCerrojo(const QString& ruta);

class OtraCopia {
public:
    struct Opciones {
        QString programa;      // the program to start: the helper (empty), or a copy or link of it
        bool esperar = false;  // waits to be told when to try (empezar)
        bool hijo = false;     // once it holds the lock, starts a program of its own that outlives it
    };
    explicit OtraCopia(const QString& carpeta) : OtraCopia(carpeta, Opciones{}) {}
    OtraCopia(const QString& carpeta, const Opciones& opciones);
    // Lets it go as acabar() does, and kills it (and the program it started) when it does not end.
    ~OtraCopia();
    OtraCopia(const OtraCopia&) = delete;
    OtraCopia& operator=(const OtraCopia&) = delete;

    // The next line it says (Adquirido, SinCerrojo, OtraCopiaEnMarcha, "LISTO", "HIJO <number>"), waiting up to
    // `ms`; when it says nothing, a text in lower case that says why, with what it wrote on its error output.
    QString linea(int ms = 10000);
    // With esperar: has it try at `momento`, in nanoseconds of the system's monotonic clock (ahora()).
    void empezar(qint64 momento);
    static qint64 ahora();
    // It ends as a program that crashed ends (SIGKILL), and this waits for it; the program it started goes on.
    void matar();
    // It lets go of what it holds and ends; false when it did not end within 10 s.
    bool acabar();
    qint64 pid() const { return pid_; }
    // The program it started with hijo, or 0.
    qint64 pidHijo() const { return pidHijo_; }

private:
    QProcess proceso_;
    qint64 pid_ = 0;
    qint64 pidHijo_ = 0;
};

// What may stand under the lock's name when a copy starts: what copies that ended left there, or anything else, and
// copies that run, however they were started and whatever became of their program file since.
enum class EstadoCerrojo {
    Nada,                // no file
    Vacio,               // empty (a copy killed while it started)
    Basura,              // bytes of nothing
    PidCero,             // a process number 0
    PidMuerto,           // a copy that died: its process is gone
    PidDeOtroPrograma,   // its number now another program's (`sleep`), which runs
    PidDeEstaPrueba,     // its number that of this test program, named as the program: a process that runs
    OtraMaquina,         // another machine's name
    UnaCarpeta,          // a folder under the lock's name
    EnlaceRoto,          // a link to nothing
    CopiaMuertaConHijo,  // a copy killed while a program it started runs on
    CopiaEnMarcha,       // a copy that runs and holds the lock
    CopiaPorEnlace,      // the same, started through a link to its program
    CopiaRenombrada,     // the same, its program file renamed while it runs
    CopiaBorrada,        // the same, its program file deleted while it runs
    CopiaConQLockFile,   // a copy that holds it through QLockFile, as the program did before
};

const char* nombreDe(EstadoCerrojo estado);

// A folder in one of those states, and whatever makes it so (a copy running, another program) as long as this lives.
class CerrojoPreparado {
public:
    // `carpeta` exists; the lock file is "tarvelin.lock" there.
    CerrojoPreparado(EstadoCerrojo estado, const QString& carpeta);
    ~CerrojoPreparado();
    CerrojoPreparado(const CerrojoPreparado&) = delete;
    CerrojoPreparado& operator=(const CerrojoPreparado&) = delete;

    // Empty when the folder is in its state, else what went wrong.
    QString error() const { return error_; }
    QString ruta() const { return ruta_; }

private:
    void fallar(const QString& motivo) { error_ = motivo; }
    void empezarCopia(const OtraCopia::Opciones& opciones);

    QString ruta_;
    QString error_;
    QTemporaryDir programas_;  // copies of the helper program, and links to it
    std::optional<OtroProgramaEnMarcha> otroPrograma_;
    std::unique_ptr<OtraCopia> copia_;
    std::unique_ptr<QLockFile> qlockfile_;
};

}  // namespace prueba
