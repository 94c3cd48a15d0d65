#include "platform/servicios.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <cerrno>
#include <csignal>
#include <optional>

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
    lock_ = std::make_unique<QLockFile>(ruta_);
    lock_->setStaleLockTime(0);  // only a dead owner makes the lock stale
}

CopiaUnica::~CopiaUnica() { soltar(); }

namespace {
// The file name of the program process `pid` runs, as /proc shows it: empty when it cannot be read (the process is
// gone, or another user's); nothing where there is no /proc to ask.
std::optional<QString> programaDelProceso(qint64 pid) {
    if (QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().isEmpty()) return std::nullopt;
    QString destino = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    // A program replaced on disk while it runs (rebuilt, updated) is shown with this mark.
    if (destino.endsWith(QLatin1String(" (deleted)"))) destino.chop(10);
    return QFileInfo(destino).fileName();
}

// Whether the copy that wrote a lock may still run. A lock of this machine was left by a copy that died when its
// process is gone, or when its number now belongs to a program of another name (numbers are given again), as
// QLockFile tells them. What cannot be told (a lock unreadable, another machine's, no /proc) counts as running.
bool dueñoEnMarcha(const QLockFile& lock) {
    qint64 pid = 0;
    QString maquina, programa;
    if (!lock.getLockInfo(&pid, &maquina, &programa) || pid <= 0) return true;
    if (!maquina.isEmpty() && maquina != QSysInfo::machineHostName()) return true;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
    const std::optional<QString> enMarcha = programaDelProceso(pid);
    return !enMarcha || *enMarcha == QFileInfo(programa).fileName();
}
}  // namespace

bool CopiaUnica::adquirir() {
    if (adquirida_) return true;
    adquirida_ = lock_->tryLock(0);
    // A lock that is there and not taken is another copy's, unless that copy died: its lock is taken over, but that
    // takes a few bytes written beside it, and in a full folder it stays.
    otraCopia_ = !adquirida_ && lock_->error() == QLockFile::LockFailedError && dueñoEnMarcha(*lock_);
    return adquirida_;
}

bool CopiaUnica::adquirida() const { return adquirida_; }

bool CopiaUnica::enUsoPorOtraCopia() const { return otraCopia_; }

void CopiaUnica::soltar() {
    if (adquirida_) lock_->unlock();
    adquirida_ = false;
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
