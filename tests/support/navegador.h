#pragma once
// Takes the addresses the desktop would open, instead of a browser, while it lives.
//
// A QObject of the tests' own, so moc reads it: it includes nothing of the program, whose headers hold
// identifiers with "ñ" that moc cannot read.
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace prueba {

class Navegador : public QObject {
    Q_OBJECT
public:
    Navegador() {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "abrir");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "abrir");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "abrir");
    }
    ~Navegador() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }
    QList<QUrl> abiertas;

public slots:
    void abrir(const QUrl& url) { abiertas.push_back(url); }
};

}  // namespace prueba
