#include "platform/servicios.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plataforma {

bool abrirDireccionWeb(const QString& direccion) {
    const QUrl url(direccion, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString esquema = url.scheme().toLower();
    if (esquema != QLatin1String("http") && esquema != QLatin1String("https")) return false;
    return QDesktopServices::openUrl(url);
}

CopiaUnica::CopiaUnica(const QString& nombre, const QString& carpeta) {
    QString dir = carpeta;
    if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(dir);
    ruta_ = QDir(dir).filePath(nombre);
}

CopiaUnica::~CopiaUnica() { soltar(); }

namespace {
std::function<void()>& antesDeBloquear() {
    static std::function<void()> gancho;
    return gancho;
}

// Opens the lock file, never through a link: for reading and writing, made where it is missing; for reading only
// where it cannot be written (a read-only folder or disk, or a folder under its name), which is all a lock needs.
// -1 when there is nothing to open. It never waits (a pipe under its name), never becomes a terminal of this
// process, and never goes to the programs this one starts (a browser that kept it would keep the lock held after
// this copy ended).
int abrirCerrojo(const QByteArray& ruta) {
    constexpr int Siempre = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd;
    do {
        fd = ::open(ruta.constData(), O_RDWR | O_CREAT | Siempre, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0 || errno == ELOOP) return fd;
    do {
        fd = ::open(ruta.constData(), O_RDONLY | Siempre);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Whether the name still leads to the file open as `fd`.
bool sigueEnSuNombre(int fd, const QByteArray& ruta) {
    struct stat abierto {};
    struct stat nombrado {};
    return ::fstat(fd, &abierto) == 0 && ::lstat(ruta.constData(), &nombrado) == 0 &&
           abierto.st_dev == nombrado.st_dev && abierto.st_ino == nombrado.st_ino;
}

// Who holds the lock, for a person who reads the file: process number, program and machine, a line each. Emptied
// first, so that it never shows a mixture with what a copy before wrote (and on a full disk the room that frees is
// the room it needs). Not written where the file cannot be.
void escribirQuienLoTiene(int fd) {
    const QString programa =
        QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : QString();
    const QByteArray texto = QByteArray::number(QCoreApplication::applicationPid()) + '\n' + programa.toUtf8() + '\n' +
                             QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(fd, 0) != 0) return;
    qsizetype hecho = 0;
    while (hecho < texto.size()) {
        const ssize_t n = ::pwrite(fd, texto.constData() + hecho, static_cast<size_t>(texto.size() - hecho), hecho);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        hecho += n;
    }
}
}  // namespace

bool CopiaUnica::adquirir() {
    if (descriptor_ >= 0) return true;
    otraCopia_ = false;
    const QByteArray ruta = QFile::encodeName(ruta_);
    // The lock counts only on the file the name leads to. This program never removes it, but a copy of an earlier
    // version removes one it takes for stale, and a person may: when the name leads elsewhere once the lock is
    // taken, the file locked is no longer the one another start would find, so it is tried again.
    for (int intento = 0; intento < 8; ++intento) {
        const int fd = abrirCerrojo(ruta);
        if (fd < 0) return false;
        if (antesDeBloquear()) antesDeBloquear()();
        int r;
        do {
            r = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (r != 0 && errno == EINTR);
        if (r != 0) {
            otraCopia_ = errno == EWOULDBLOCK;  // anything else (no locks on that disk) leaves no guard
            ::close(fd);
            return false;
        }
        if (sigueEnSuNombre(fd, ruta)) {
            descriptor_ = fd;
            escribirQuienLoTiene(fd);
            return true;
        }
        ::close(fd);
    }
    return false;
}

void fijarAntesDeBloquearPrueba(std::function<void()> gancho) { antesDeBloquear() = std::move(gancho); }

bool CopiaUnica::adquirida() const { return descriptor_ >= 0; }

bool CopiaUnica::enUsoPorOtraCopia() const { return otraCopia_; }

void CopiaUnica::soltar() {
    if (descriptor_ < 0) return;
    // Unlocked first: a child process forked a moment ago, and not yet started on its own program, shares the open
    // file and would keep it locked until then. The file stays.
    ::flock(descriptor_, LOCK_UN);
    ::close(descriptor_);
    descriptor_ = -1;
}

int anchoPantalla() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 0;
}

int altoPantalla() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 0;
}

}  // namespace plataforma
