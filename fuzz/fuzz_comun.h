#pragma once
// Shared by the fuzz programs and by the replay test of tests/fuzz: a core application (picture plugins), the
// seed writer, and the check that a property holds.
//
// Each target's property lives in fuzz/propiedad_<target>.h as one function on any bytes; libFuzzer's entry
// (fuzz/<target>.cpp, clang only) and the replay test (every CI run, g++) both call it. The seed corpus is
// committed in fuzz/corpus/<target>/; the seed writers made it and make it again:
//   TARVELIN_FUZZ_SEMILLAS=fuzz/corpus/fuzz_regalo build-fuzz/fuzz/fuzz_regalo
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

namespace fuzz {

// A broken property. Under libFuzzer it escapes the entry and ends the run as a crash that libFuzzer records;
// the replay test catches it and reports the input.
class InvarianteRota : public std::logic_error {
public:
    explicit InvarianteRota(const std::string& que) : std::logic_error("invariante rota: " + que) {}
};

inline void comprobar(bool condicion, const char* que) {
    if (!condicion) {
        std::fprintf(stderr, "invariante rota: %s\n", que);
        throw InvarianteRota(que);
    }
}

inline void iniciarQt(int* argc, char*** argv) {
    static QCoreApplication* app = nullptr;
    if (app || QCoreApplication::instance()) return;
    app = new QCoreApplication(*argc, *argv);
    // The picture readers' warnings about broken data would drown libFuzzer's own report.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

// Calls escribir(carpeta) and ends the program when seeds were asked for.
inline void semillasSiSePiden(const std::function<void(const QDir&)>& escribir) {
    const QByteArray carpeta = qgetenv("TARVELIN_FUZZ_SEMILLAS");
    if (carpeta.isEmpty()) return;
    QDir dir(QString::fromLocal8Bit(carpeta));
    dir.mkpath(QStringLiteral("."));
    escribir(dir);
    std::exit(0);
}

inline void guardar(const QDir& dir, const QString& nombre, const QByteArray& datos) {
    QFile f(dir.filePath(nombre));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(datos);
}

}  // namespace fuzz
