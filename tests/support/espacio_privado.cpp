/*
 * Runs the current test again in a child process started through unshare, with a private mount
 * namespace and, when not root, a user namespace too, and lets that child mount a folder read-only
 * over itself. The parent first tries unshare on `true`, so a machine that refuses namespaces
 * gives hecho false rather than a failing test. It then starts this same program filtered to the
 * current test, marking the child by an environment variable that enEspacioPrivado reads.
 * MontajeSoloLectura does the bind mount and read-only remount in the child, and its destructor
 * undoes them.
 */
#include "support/espacio_privado.h"

#include "support/utiles_prueba.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace prueba {

namespace {
// Set to "1" only in the child's environment, so the parent and the child can tell themselves
// apart.
const char* const VariableHijo = "TARVELIN_ESPACIO_PRIVADO";

// What unshare is given before the command: a mount namespace whose mounts stay in it, and, for a user other
// than root, a user namespace where that user is root.
QStringList opcionesUnshare() {
    QStringList o = {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private")};
    // With --map-root-user the caller's uid becomes root inside the new user namespace, which is
    // what lets mount succeed there without real privileges.
    if (::geteuid() != 0) o = QStringList{QStringLiteral("--user"), QStringLiteral("--map-root-user")} + o;
    return o;
}
}  // namespace

bool enEspacioPrivado() { return qEnvironmentVariable(VariableHijo) == QLatin1String("1"); }

EnEspacioPrivado repetirEnEspacioPrivado() {
    EnEspacioPrivado r;
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty()) {
        r.salida = QStringLiteral("unshare is not installed");
        return r;
    }
    {
        QProcess tanteo;
        tanteo.setProcessChannelMode(QProcess::MergedChannels);
        // The same options as the real child, so a refusal shows up here, with its output as the
        // reason to skip.
        tanteo.start(unshare, opcionesUnshare() + QStringList{QStringLiteral("--"), QStringLiteral("true")});
        if (!tanteo.waitForFinished(10000) || tanteo.exitStatus() != QProcess::NormalExit || tanteo.exitCode() != 0) {
            r.salida = QStringLiteral("no namespace can be made here: ") + QString::fromLocal8Bit(tanteo.readAll());
            return r;
        }
    }
    // From here on any failure belongs to the test, and is reported through pasada.
    r.hecho = true;
    const ::testing::TestInfo* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
    // A suite Disco with a test SoloLectura gives "--gtest_filter=Disco.SoloLectura", so the child
    // runs that one test only.
    const QString filtro = QStringLiteral("--gtest_filter=%1.%2")
                               .arg(QString::fromUtf8(prueba->test_suite_name()), QString::fromUtf8(prueba->name()));
    QProcessEnvironment entorno = entornoDeUnaPruebaSola();
    entorno.insert(QString::fromLatin1(VariableHijo), QStringLiteral("1"));
    QProcess hijo;
    hijo.setProcessEnvironment(entorno);
    hijo.setProcessChannelMode(QProcess::MergedChannels);
    hijo.start(unshare,
               opcionesUnshare() + QStringList{QStringLiteral("--"), QCoreApplication::applicationFilePath(), filtro});
    // On timeout the child is killed and waited for, so none is left running.
    if (!hijo.waitForFinished(45000)) {
        hijo.kill();
        hijo.waitForFinished(5000);
        r.salida = QStringLiteral("the child did not end within 45 s: ") + QString::fromLocal8Bit(hijo.readAll());
        return r;
    }
    r.salida = QString::fromLocal8Bit(hijo.readAll());
    // Exit code 0 alone would also follow a filter that matched nothing, which prints "0 tests";
    // the summary line for exactly one passed test rules that out.
    r.pasada = hijo.exitStatus() == QProcess::NormalExit && hijo.exitCode() == 0 &&
               r.salida.contains(QLatin1String("[  PASSED  ] 1 test."));
    return r;
}

MontajeSoloLectura::MontajeSoloLectura(const QString& carpeta) : carpeta_(QFile::encodeName(carpeta)) {
    const char* const c = carpeta_.constData();
    // Binding the folder onto itself makes a mount of its own, whose flags can change without
    // touching the filesystem beneath.
    if (::mount(c, c, nullptr, MS_BIND, nullptr) != 0) {
        error_ = QStringLiteral("bind mount: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    // A remount keeps the flags the mount had: in a user namespace, those of the mount it came from are locked.
    struct statvfs v {};
    // A source mounted nosuid,nodev gives MS_BIND|MS_REMOUNT|MS_RDONLY|MS_NOSUID|MS_NODEV; if
    // statvfs fails, only read-only is asked for.
    unsigned long banderas = MS_BIND | MS_REMOUNT | MS_RDONLY;
    if (::statvfs(c, &v) == 0) {
        if (v.f_flag & ST_NOSUID) banderas |= MS_NOSUID;
        if (v.f_flag & ST_NODEV) banderas |= MS_NODEV;
        if (v.f_flag & ST_NOEXEC) banderas |= MS_NOEXEC;
        if (v.f_flag & ST_NOATIME) banderas |= MS_NOATIME;
        if (v.f_flag & ST_NODIRATIME) banderas |= MS_NODIRATIME;
        if (v.f_flag & ST_RELATIME) banderas |= MS_RELATIME;
    }
    if (::mount(nullptr, c, nullptr, banderas, nullptr) != 0) {
        error_ = QStringLiteral("read-only remount: ") + QString::fromLocal8Bit(std::strerror(errno));
        ::umount2(c, MNT_DETACH);
        return;
    }
    activo_ = true;
}

MontajeSoloLectura::~MontajeSoloLectura() {
    if (activo_) ::umount2(carpeta_.constData(), MNT_DETACH);
}

}  // namespace prueba
