#include "app/arranque.h"

#include "app/form1.h"
#include "app/ventanas.h"
#include "platform/widgets/aplicacion.h"
#include "platform/widgets/dialogos.h"
#include "resources/iconos_app.h"

#include <QApplication>
#include <exception>

namespace arranque {

void prepararPrograma(QApplication& app) {
    app.setApplicationName(QStringLiteral("tarvelin"));
    plataforma::prepararAplicacion(app);
    app.setWindowIcon(recursos::icono_tarvelin());
    // The program ends when the main window closes (its unload ends the event loop), not when the last
    // window happens to be hidden.
    app.setQuitOnLastWindowClosed(false);
}

void abrirVentanaPrincipal() { Ventanas::Form1().mostrar(); }

int ejecutarPrograma(QApplication& app, const std::function<void()>& abrir) {
    try {
        abrir();
    } catch (const std::exception&) {
        plataforma::MsgBox(QString::fromUtf8(Texto_fallo_arranque), plataforma::vbCritical, QStringLiteral("AVISO"));
        // What the start-up had loaded goes; a failure there too changes nothing about the outcome.
        try {
            Ventanas::liberar();
        } catch (const std::exception&) {
        }
        return 1;
    }
    int codigo = Ventanas::programaTerminado() ? Ventanas::codigoSalida() : app.exec();
    if (Ventanas::programaTerminado()) codigo = Ventanas::codigoSalida();
    Ventanas::liberar();
    return codigo;
}

}  // namespace arranque
