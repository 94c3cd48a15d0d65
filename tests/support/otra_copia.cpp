/*
 * Starts the lock helper as a child process, talks to it line by line over its standard input and
 * output, and sets up a folder's lock file in each EstadoCerrojo state. OtraCopia passes the
 * helper the folder and its flags; linea reads what it says and keeps the number of any program it
 * started; empezar sends the moment to try; acabar, matar or the destructor end it.
 * CerrojoPreparado writes the lock file itself, or puts a folder, a link, a running copy or a
 * QLockFile under its name. It keeps whatever holds that state as members until it is destroyed,
 * and error() holds the last problem recorded.
 */
#include "support/otra_copia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <csignal>
#include <ctime>
#include <sys/wait.h>

namespace prueba {

QString programaAyudanteCerrojo() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ayudante_cerrojo"));
}

// A missing or unreadable file gives 0, and so does a first line that is not a number, because
// toLongLong returns 0 when it fails.
qint64 dueñoDelCerrojo(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return f.readLine().trimmed().toLongLong();
}

OtraCopia::OtraCopia(const QString& carpeta, const Opciones& opciones) {
    QStringList argumentos{carpeta};
    if (opciones.esperar) argumentos << QStringLiteral("--esperar");
    if (opciones.hijo) argumentos << QStringLiteral("--hijo");
    proceso_.start(opciones.programa.isEmpty() ? programaAyudanteCerrojo() : opciones.programa, argumentos);
    // pid_ stays 0 when the program has not started within 10 s, and linea then reports that at
    // once instead of waiting.
    if (proceso_.waitForStarted(10000)) pid_ = proceso_.processId();
}

OtraCopia::~OtraCopia() {
    // acabar first closes the helper's input so it lets go of the lock; the helper is killed only
    // when it has not ended within 10 s.
    if (!acabar()) {
        proceso_.kill();
        proceso_.waitForFinished(10000);
    }
    if (pidHijo_ > 0) {
        // An orphan this test program adopted, or another's: ended either way, and reaped where it is a child.
        ::kill(static_cast<pid_t>(pidHijo_), SIGKILL);
        ::waitpid(static_cast<pid_t>(pidHijo_), nullptr, 0);
    }
}

QString OtraCopia::linea(int ms) {
    if (pid_ == 0) return QStringLiteral("no empezó: ") + proceso_.errorString();
    // waitForReadyRead returns on any bytes, so a line that arrives in pieces loops again, and
    // each round may wait up to `ms` once more.
    while (!proceso_.canReadLine()) {
        if (proceso_.state() != QProcess::Running)
            return QStringLiteral("acabó sin decir nada: ") + QString::fromLocal8Bit(proceso_.readAllStandardError());
        if (!proceso_.waitForReadyRead(ms))
            return QStringLiteral("calló %1 ms: ").arg(ms) + QString::fromLocal8Bit(proceso_.readAllStandardError());
    }
    const QString dicho = QString::fromLocal8Bit(proceso_.readLine()).trimmed();
    // "HIJO 1234" sets pidHijo_ to 1234, which the destructor later kills and reaps.
    if (dicho.startsWith(QLatin1String("HIJO "))) pidHijo_ = dicho.mid(5).toLongLong();
    return dicho;
}

void OtraCopia::empezar(qint64 momento) {
    // The moment goes as decimal digits and a newline, for example "5000000000\n" for 5 s on the
    // monotonic clock.
    proceso_.write(QByteArray::number(momento) + '\n');
    proceso_.waitForBytesWritten(10000);
}

qint64 OtraCopia::ahora() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    // 2 s and 5 ns give 2000000005 ns, on the same clock the helper is told to wait for.
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void OtraCopia::matar() {
    proceso_.kill();
    proceso_.waitForFinished(10000);
}

bool OtraCopia::acabar() {
    // A helper that has already ended counts as having ended in time.
    if (proceso_.state() == QProcess::NotRunning) return true;
    proceso_.closeWriteChannel();
    return proceso_.waitForFinished(10000);
}

const char* nombreDe(EstadoCerrojo estado) {
    switch (estado) {
    case EstadoCerrojo::Nada: return "nada";
    case EstadoCerrojo::Vacio: return "un cerrojo vacío";
    case EstadoCerrojo::Basura: return "un cerrojo de basura";
    case EstadoCerrojo::PidCero: return "un cerrojo del proceso 0";
    case EstadoCerrojo::PidMuerto: return "el cerrojo de una copia que murió";
    case EstadoCerrojo::PidDeOtroPrograma: return "un cerrojo cuyo número tiene otro programa";
    case EstadoCerrojo::PidDeEstaPrueba: return "un cerrojo con el número de esta prueba";
    case EstadoCerrojo::OtraMaquina: return "un cerrojo de otra máquina";
    case EstadoCerrojo::UnaCarpeta: return "una carpeta con el nombre del cerrojo";
    case EstadoCerrojo::EnlaceRoto: return "un enlace roto con el nombre del cerrojo";
    case EstadoCerrojo::CopiaMuertaConHijo: return "una copia que murió dejando un programa en marcha";
    case EstadoCerrojo::CopiaEnMarcha: return "una copia en marcha";
    case EstadoCerrojo::CopiaPorEnlace: return "una copia arrancada por un enlace";
    case EstadoCerrojo::CopiaRenombrada: return "una copia cuyo programa se renombró";
    case EstadoCerrojo::CopiaBorrada: return "una copia cuyo programa se borró";
    case EstadoCerrojo::CopiaConQLockFile: return "una copia que usa QLockFile";
    }
    // Reached only for a value that none of the cases above lists.
    return "?";
}

void CerrojoPreparado::empezarCopia(const OtraCopia::Opciones& opciones) {
    // The helper gets the lock file's folder, not the file's path.
    copia_ = std::make_unique<OtraCopia>(QFileInfo(ruta_).path(), opciones);
    const QString dicho = copia_->linea();
    // The first line must be Adquirido; with hijo, a second line must carry the started program's
    // number, which linea stores.
    if (dicho != Adquirido) return fallar(QStringLiteral("la copia no tomó el cerrojo: ") + dicho);
    if (opciones.hijo) {
        const QString hijo = copia_->linea();
        if (copia_->pidHijo() <= 0) return fallar(QStringLiteral("la copia no empezó su programa: ") + hijo);
    }
}

CerrojoPreparado::CerrojoPreparado(EstadoCerrojo estado, const QString& carpeta)
    : ruta_(QDir(carpeta).filePath(QStringLiteral("tarvelin.lock"))) {
    const auto escribir = [this](const QByteArray& contenido) {
        QFile f(ruta_);
        // A failed open or a short write records an error, and the folder is then not in its
        // state.
        if (!f.open(QIODevice::WriteOnly) || f.write(contenido) != contenido.size())
            fallar(QStringLiteral("no se pudo escribir ") + ruta_);
    };
    // A copy of the helper program in a folder of its own, to rename or delete while it runs.
    const auto copiaDelPrograma = [this]() -> QString {
        // The copy lives in programas_, so it is removed along with that temporary folder.
        const QString copia = programas_.filePath(QStringLiteral("copia del ayudante ñ"));
        if (!QFile::copy(programaAyudanteCerrojo(), copia)) fallar(QStringLiteral("no se pudo copiar el ayudante"));
        return copia;
    };
    switch (estado) {
    case EstadoCerrojo::Nada: break;
    case EstadoCerrojo::Vacio: escribir({}); break;
    case EstadoCerrojo::Basura: escribir(QByteArray("\x01\xff basura\n\n-7\n\x7f")); break;
    case EstadoCerrojo::PidCero: escribir(contenidoDeCerrojo(0)); break;
    case EstadoCerrojo::PidMuerto: escribir(contenidoDeCerrojo(pidDeUnProcesoTerminado())); break;
    case EstadoCerrojo::PidDeOtroPrograma:
        // The running program stays in otroPrograma_, so the number written in the lock file
        // belongs to a live process while this object lives.
        otroPrograma_.emplace();
        if (otroPrograma_->pid() <= 0)
            fallar(QStringLiteral("sleep no empezó"));
        else
            escribir(contenidoDeCerrojo(otroPrograma_->pid()));
        break;
    case EstadoCerrojo::PidDeEstaPrueba: escribir(contenidoDeCerrojo(::getpid(), programaDeEstaPrueba())); break;
    case EstadoCerrojo::OtraMaquina:
        escribir(contenidoDeCerrojo(pidDeUnProcesoTerminado(), "tarvelin", "otra-maquina.example"));
        break;
    case EstadoCerrojo::UnaCarpeta:
        if (!QDir().mkdir(ruta_)) fallar(QStringLiteral("no se pudo hacer la carpeta ") + ruta_);
        break;
    case EstadoCerrojo::EnlaceRoto:
        if (!QFile::link(QDir(carpeta).filePath(QStringLiteral("no existe")), ruta_))
            fallar(QStringLiteral("no se pudo hacer el enlace ") + ruta_);
        break;
    case EstadoCerrojo::CopiaMuertaConHijo:
        // No program named and no esperar, but hijo: the copy starts its own program and is then
        // killed, which leaves the lock file and that program behind. OtraCopia's destructor later
        // kills and reaps that program.
        empezarCopia({{}, false, true});
        if (copia_) copia_->matar();
        break;
    case EstadoCerrojo::CopiaEnMarcha: empezarCopia({}); break;
    case EstadoCerrojo::CopiaPorEnlace: {
        const QString enlace = programas_.filePath(QStringLiteral("enlace al ayudante"));
        if (!QFile::link(programaAyudanteCerrojo(), enlace))
            fallar(QStringLiteral("no se pudo enlazar"));
        else
            empezarCopia({enlace});
        break;
    }
    case EstadoCerrojo::CopiaRenombrada: {
        const QString copia = copiaDelPrograma();
        // The copy already holds the lock before its file is renamed, so a running process
        // outlives its program's old name.
        empezarCopia({copia});
        if (!QFile::rename(copia, copia + QStringLiteral(".~1~"))) fallar(QStringLiteral("no se pudo renombrar"));
        break;
    }
    case EstadoCerrojo::CopiaBorrada: {
        const QString copia = copiaDelPrograma();
        empezarCopia({copia});
        if (!QFile::remove(copia)) fallar(QStringLiteral("no se pudo borrar"));
        break;
    }
    case EstadoCerrojo::CopiaConQLockFile:
        qlockfile_ = std::make_unique<QLockFile>(ruta_);
        // A stale time of 0 and tryLock(0) make the lock attempt immediate, with no waiting.
        qlockfile_->setStaleLockTime(0);
        if (!qlockfile_->tryLock(0)) fallar(QStringLiteral("QLockFile no tomó el cerrojo"));
        break;
    }
}

// Members are destroyed in reverse order (qlockfile_, copia_, otroPrograma_, programas_), so a
// running copy ends before its program's folder is removed.
CerrojoPreparado::~CerrojoPreparado() = default;

}  // namespace prueba
