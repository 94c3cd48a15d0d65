#include "app/form1.h"
#include "app/ventanas.h"
#include "platform/aplicacion.h"
#include "resources/iconos_app.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tarvelin"));
    plataforma::prepararAplicacion(app);
    app.setWindowIcon(recursos::Icono_tarvelin());
    // The program ends when the main window closes (its unload ends the event loop), not when the last
    // window happens to be hidden.
    app.setQuitOnLastWindowClosed(false);

    // Loading the main window runs its start-up, which may end the program at once (a second copy).
    Ventanas::Form1().mostrar();
    int codigo = Ventanas::programaTerminado() ? Ventanas::codigoSalida() : app.exec();
    if (Ventanas::programaTerminado()) codigo = Ventanas::codigoSalida();
    Ventanas::liberar();
    return codigo;
}
