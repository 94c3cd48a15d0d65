#include "app/arranque.h"

#include "app/ventanas.h"
#include "platform/dialogos.h"

#include <QApplication>
#include <exception>

namespace arranque {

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
