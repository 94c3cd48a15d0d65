#pragma once
// Shared set-up of the fuzz programs: a core application (picture plugins), and the seed corpus, written by
// the program itself when TARVELIN_FUZZ_SEMILLAS names a folder (the project keeps no binary fixtures).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace fuzz {

inline void iniciarQt(int* argc, char*** argv) {
    static QCoreApplication* app = nullptr;
    if (app) return;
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

// A broken promise of the code under test: stop with a crash libFuzzer records.
inline void comprobar(bool condicion, const char* que) {
    if (!condicion) {
        std::fprintf(stderr, "invariante rota: %s\n", que);
        std::abort();
    }
}

}  // namespace fuzz
