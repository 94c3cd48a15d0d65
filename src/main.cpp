#include "platform/aplicacion.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tarvelin"));
    plataforma::prepararAplicacion(app);
    QLabel etiqueta(QStringLiteral("TARVELIN DE CORREOS"));
    etiqueta.resize(516, 440);
    etiqueta.show();
    return app.exec();
}
