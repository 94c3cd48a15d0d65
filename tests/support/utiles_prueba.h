#pragma once
// Small helpers shared by the tests that check failures, "nothing changed on disk", which picture a lossy file
// holds, the file layer's test hooks, the death test style, and the lock a dead copy left.
#include "platform/archivos.h"
#include "platform/error.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <QSysInfo>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace prueba {

// The platform error number raised by an action, or 0 when it raised none.
inline int numeroDeError(const std::function<void()>& accion) {
    try {
        accion();
    } catch (const plataforma::ErrorPlataforma& e) {
        return e.numero();
    }
    return 0;
}

// Takes the file layer's test hooks (failures on demand, sync answers) off at the end of a test, however it ends.
// Made after what the hooks capture, it is undone before that goes.
struct SinGanchosDeArchivoAlSalir {
    SinGanchosDeArchivoAlSalir() = default;
    SinGanchosDeArchivoAlSalir(const SinGanchosDeArchivoAlSalir&) = delete;
    SinGanchosDeArchivoAlSalir& operator=(const SinGanchosDeArchivoAlSalir&) = delete;
    ~SinGanchosDeArchivoAlSalir() {
        plataforma::fijarFallosPrueba(nullptr);
        plataforma::fijarSincronizacionPrueba(nullptr);
    }
};

// While it lives, new temporary folders of this process, and of the programs it starts, go into a folder of its own,
// removed with all it holds when it ends. Anyone may cross the folder (a child that left root), but only its owner
// list it.
class CarpetasTemporalesPropias {
public:
    CarpetasTemporalesPropias() : habia_(qEnvironmentVariableIsSet("TMPDIR")), anterior_(qgetenv("TMPDIR")) {
        QFile::setPermissions(carpeta_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                   QFileDevice::ExeOther);
        qputenv("TMPDIR", QFile::encodeName(carpeta_.path()));
    }
    ~CarpetasTemporalesPropias() {
        if (habia_)
            qputenv("TMPDIR", anterior_);
        else
            qunsetenv("TMPDIR");
    }
    CarpetasTemporalesPropias(const CarpetasTemporalesPropias&) = delete;
    CarpetasTemporalesPropias& operator=(const CarpetasTemporalesPropias&) = delete;

private:
    bool habia_;
    QByteArray anterior_;
    QTemporaryDir carpeta_;  // made in the folder in use before, and removed once TMPDIR is put back
};

// Sets the death test style while it lives, and puts back the one it found on every way out of the test (a failed
// assertion returns early). Under "threadsafe" the child starts anew and repeats the test up to its statement,
// making its own temporary folders on the way, and ends without removing them: while this lives they go into a
// folder that goes with it, so the child leaves nothing behind, however it ended.
class EstiloDeMuerte {
public:
    explicit EstiloDeMuerte(const char* estilo) : anterior_(GTEST_FLAG_GET(death_test_style)) {
        GTEST_FLAG_SET(death_test_style, estilo);
        if (std::string(estilo) == "threadsafe") carpetas_.emplace();
    }
    ~EstiloDeMuerte() { GTEST_FLAG_SET(death_test_style, anterior_); }
    EstiloDeMuerte(const EstiloDeMuerte&) = delete;
    EstiloDeMuerte& operator=(const EstiloDeMuerte&) = delete;

private:
    std::string anterior_;
    std::optional<CarpetasTemporalesPropias> carpetas_;
};

// The environment of this test program for another run of it, alone: this one may run as one shard of several,
// and the other must run the test it is asked for, whatever shard that was.
inline QProcessEnvironment entornoDeUnaPruebaSola() {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    entorno.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    return entorno;
}

// The contents of a lock file the one-copy lock would have left for the process `pid` of the program named
// `programa`, on the machine `maquina` (empty: this one).
inline QByteArray contenidoDeCerrojo(qint64 pid, const QByteArray& programa = "tarvelin", QByteArray maquina = {}) {
    if (maquina.isEmpty()) maquina = QSysInfo::machineHostName().toUtf8();
    return QByteArray::number(pid) + "\n" + programa + "\n" + maquina + "\n";
}

// The file name of the program this test runs in, as a lock it takes names it.
inline QByteArray programaDeEstaPrueba() {
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).fileName().toUtf8();
}

// Another program that runs while this lives (`sleep`): a copy that died may have left its lock with the number
// the system has given to such a program since.
class OtroProgramaEnMarcha {
public:
    OtroProgramaEnMarcha() {
        proceso_.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        proceso_.waitForStarted(10000);
    }
    ~OtroProgramaEnMarcha() {
        proceso_.kill();
        proceso_.waitForFinished(10000);
    }
    OtroProgramaEnMarcha(const OtroProgramaEnMarcha&) = delete;
    OtroProgramaEnMarcha& operator=(const OtroProgramaEnMarcha&) = delete;
    // Its number, or 0 when it did not start.
    qint64 pid() const { return proceso_.state() == QProcess::Running ? proceso_.processId() : 0; }

private:
    QProcess proceso_;
};

// The number of a process that has just ended: a copy that died left its lock with such a number.
inline qint64 pidDeUnProcesoTerminado() {
    const pid_t hijo = ::fork();
    if (hijo == 0) ::_exit(0);  // nothing else in the child: the parent may run other threads
    ::waitpid(hijo, nullptr, 0);
    return hijo;
}

// Names and contents of every entry of a folder: comparing two of these shows any change on disk.
inline QMap<QString, QByteArray> fotoCarpeta(const QString& carpeta) {
    QMap<QString, QByteArray> m;
    for (const QFileInfo& f : QDir(carpeta).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!f.isFile()) {
            m[f.fileName()] = QByteArray("<dir>");
            continue;
        }
        QFile archivo(f.filePath());
        m[f.fileName()] = archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("<ilegible>");
    }
    return m;
}

// Which of two pictures of one size a lossy copy (a JPEG read back) was made from: at every pixel where `a` and `b`
// differ by more than the copy's noise, whether the copy is nearer to `a` or to `b` there.
struct Desempate {
    int distintos = 0;    // pixels where a and b differ clearly
    int masCercaDeA = 0;  // of those, where the copy is nearer to a
    int masCercaDeB = 0;  // of those, where the copy is nearer to b
    bool tamañoDistinto = false;
};

inline Desempate desempatar(const QImage& copia, const QImage& a, const QImage& b) {
    Desempate d;
    if (copia.size() != a.size() || a.size() != b.size()) {
        d.tamañoDistinto = true;
        return d;
    }
    // The largest channel difference between two pixels.
    auto distancia = [](QRgb p, QRgb q) {
        return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
    };
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y), pc = copia.pixel(x, y);
            if (distancia(pa, pb) < 64) continue;
            ++d.distintos;
            const int da = distancia(pc, pa), db = distancia(pc, pb);
            if (da < db) ++d.masCercaDeA;
            if (db < da) ++d.masCercaDeB;
        }
    return d;
}

inline std::ostream& operator<<(std::ostream& os, const Desempate& d) {
    if (d.tamañoDistinto) return os << "pictures of different sizes";
    return os << d.distintos << " pixels differ clearly; the copy is nearer to the first at " << d.masCercaDeA
              << ", to the second at " << d.masCercaDeB;
}

}  // namespace prueba
