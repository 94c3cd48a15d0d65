// The simulator window's ends of a received mission and of a won earn-codes game, the result report, and the
// history and statistics screens of the support area.
#include "app/entrada_form1.h"
#include "app/mision/lector_mision.h"
#include "app/module1.h"
#include "collections/entrega_codigo.h"
#include "platform/aleatorio.h"
#include "platform/reloj.h"
#include "simulator/displays/estadisticas.h"
#include "simulator/displays/f_k5193.h"
#include "simulator/displays/graficas.h"
#include "simulator/displays/informe.h"
#include "simulator/engine/motor.h"

// ---- The mission menu -----------------------------------------------------------------------------------------------

void F_K5193::Menu_crear_Click() {
    // Reading a mission code gives up a game for item codes, whatever is typed next, even while blocked.
    Module1().Modo_codigos = false;
    if (Modulo().Mandos_bloqueados) return;
    // No step runs while the code box, the bad-code message or the game start it calls are open.
    Motor().Ejecuta_con_guardia([this] {
        simulador::Motor_K5193& motor = Motor();
        motor.v.Palabra_secreta.clear();
        // Closed while the box was open, the menu is given up silently (the box throws): no bad-code message
        // comes after the window has gone.
        const QString respuesta = motor.InputBox(QString::fromLatin1(mision::Pregunta_codigo),
                                                 QString::fromLatin1(mision::Titulo_datos_mision), QString());
        const mision::Codigo_leido leido = mision::Lee_codigo(respuesta, mision::Juego::Submarino);
        if (!leido.aceptado()) {
            mision::Avisa_codigo_incorrecto();
            // The game in play goes on, as a free game when it was a mission.
            motor.Rechaza_mision();
            return;
        }
        motor.Empieza_mision(static_cast<int16_t>(leido.F1), static_cast<int16_t>(leido.F2), leido.Palabra_secreta);
    });
}

// ---- Code awards ----------------------------------------------------------------------------------------------------

void F_K5193::Entrega_codigo_premio(bool cuños, int item) {
    // The hand-over shows the collection window first (also when it was hidden or closed), so the prize always
    // reaches memory, the checklist and the file.
    Entrega_codigo(cuños ? colecciones::TipoColeccion::Cuños : colecciones::TipoColeccion::Cromos, item);
}

// ---- The result report ----------------------------------------------------------------------------------------------

void F_K5193::Ver_informe() {
    simulador::Motor_K5193& motor = Motor();
    const int cuadro = simulador::informe::Cuadro_de(motor.gen.Rnd());
    simulador::Ventana_K5193& v = Estado();
    v.Hora_fin = reloj_->hora();
    plataforma::Lienzo& sello = Lienzo_sello();
    simulador::informe::Dibuja_sello(sello, cuadro, v, reloj_->fecha(), v.Hora_fin);

    // The stamp of the postmark designer, at its own size, with the postmark drawn over it.
    EntradaForm1& form1 = Ventanas::Form1_entrada();
    form1.Entrega_sello(sello.Image());
    form1.Carga_cuño();
    Module1().Mision_submarino = false;
    // The finished game stays as it is, unseen, with its timers off: the next opening prepares a new game.
    motor.Apaga_temporizadores();
    Oculta_ventana();
}

// ---- Track, depth and statistics screens ----------------------------------------------------------------------------

void F_K5193::Ver_recorrido() {
    // The track needs the compass.
    if (Estado().Averias_instrumentos[3].Averiado) {
        Pantalla_apoyo(simulador::Pantalla_alarmas);
        return;
    }
    simulador::graficas::Dibuja_recorrido(Lienzo_pantallas(), Modulo(), Estado());
    refrescar_pantallas();
}

void F_K5193::Ver_profundidades() {
    // The depth history needs the depth gauge.
    if (Estado().Averias_instrumentos[1].Averiado) {
        Pantalla_apoyo(simulador::Pantalla_alarmas);
        return;
    }
    simulador::graficas::Dibuja_profundidades(Lienzo_pantallas(), Modulo());
    refrescar_pantallas();
}

void F_K5193::Ver_estadisticas() {
    // The systems are named as their alarm labels read.
    simulador::estadisticas::Nombres_sistemas nombres;
    for (int k = 1; k <= simulador::Num_sistemas; ++k)
        if (plataforma::Etiqueta* e = L_alarma.siCargada(k)) nombres[static_cast<size_t>(k)] = e->Caption();
    simulador::estadisticas::Dibuja_estadisticas(Lienzo_pantallas(), Modulo(), nombres);
    refrescar_pantallas();
}
