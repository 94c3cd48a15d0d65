/*
 * Asks for a mission code, lets Lee_codigo check and decode the answer for the given game, and
 * shows the bad-code message whenever the result is not accepted.
 */
#include "app/mision/lector_mision.h"

#include "platform/widgets/dialogos.h"

namespace mision {

void Avisa_codigo_incorrecto() {
    plataforma::MsgBox(QString::fromLatin1(Texto_codigo_incorrecto), plataforma::vbCritical + plataforma::vbOKOnly,
                       QString::fromLatin1(Titulo_codigo_incorrecto));
}

Codigo_leido Pide_codigo_mision(Juego juego) {
    const QString respuesta =
        plataforma::InputBox(QString::fromLatin1(Pregunta_codigo), QString::fromLatin1(Titulo_datos_mision), QString());
    Codigo_leido leido = Lee_codigo(respuesta, juego);
    if (!leido.aceptado()) Avisa_codigo_incorrecto();
    return leido;
}

}  // namespace mision
