#pragma once
// Small helpers shared by the tests that check failures and "nothing changed on disk".
#include "platform/error.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <functional>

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

}  // namespace prueba
