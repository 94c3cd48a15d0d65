#include "app/arranque.h"
#include "app/form1.h"
#include "app/ventanas.h"
#include "platform/aplicacion.h"
#include "resources/iconos_app.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tarvelin"));
    plataforma::prepararAplicacion(app);
    app.setWindowIcon(recursos::icono_tarvelin());
    // The program ends when the main window closes (its unload ends the event loop), not when the last
    // window happens to be hidden.
    app.setQuitOnLastWindowClosed(false);
    return arranque::ejecutarPrograma(app, [] { Ventanas::Form1().mostrar(); });
}
