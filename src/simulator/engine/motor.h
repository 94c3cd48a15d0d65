#pragma once
// The submarine simulator's engine: the game state, the game start, the simulation step and the control
// rules, with no widget anywhere. The window F_K5193 owns one Motor_K5193 for the whole program, forwards
// its timers, menus and controls to the handlers below, and implements Vista_K5193 so that the engine can
// show what happens. The tests drive the same engine with a fake Vista_K5193.
//
// Re-entry rules (the window's timers keep firing inside every wait and box):
//  - A step never runs inside another: a tick due while a step, or a wait or box that it started, is still
//    running is dropped. The mission menu holds the same guard (Guardia_paso). Only waits started by a
//    control outside any step (the periscope transition) let steps run meanwhile.
//  - Waits nest; Mandos_bloqueados and the stopped blink timer last until the outermost wait ends.
//  - Closing the window inside a wait or box ends the wait at once; the engine then throws Abandono, which
//    unwinds the step (or handler) to its entry point, where it is caught: the rest of the step is not run,
//    the timers stay off, and the window state is zeroed only once nothing of the engine is on the stack.
//
// The engine's inside (its state, the steps and the re-entry bookkeeping) is the core Nucleo_K5193 of motor_p.h,
// a private base: through a Motor_K5193 the compiler lets the window call only what is named below, and read the
// state through the read-only accessors. motor_p.h is included here only because a base class must be complete;
// the layer check tests/capas/motor_privado.cmake keeps the window from naming the core or its accessor, which
// the compiler alone would not (see motor_p.h). What the window hands the engine, Valores_programa, and the
// Abandono of a closing window are in programa.h.
#include "simulator/engine/motor_p.h"
#include "simulator/engine/programa.h"
#include "simulator/engine/textos.h"

#include <cstdint>

namespace simulador {

class Motor_K5193 : private Nucleo_K5193 {
    // The tests' and the benchmarks' way into the core (motor_interno.h, which no window includes).
    friend struct Puerta_nucleo;

public:
    Motor_K5193(Vista_K5193& vista, plataforma::Generador& generador, plataforma::Reloj& reloj,
                Valores_programa programa)
        : Nucleo_K5193(vista, generador, reloj, programa) {}

    // ---- The state, read-only -----------------------------------------------------------------------------
    // The program-long and the window-long halves, as the views draw from them; only the engine writes them.
    using Nucleo_K5193::Modulo;
    using Nucleo_K5193::Estado;
    using Nucleo_K5193::En_espera;
    using Nucleo_K5193::Cerrando;

    // ---- Window life cycle ------------------------------------------------------------------------------
    // Prepares the window and marks a new game for the next tick. The openers then switch the timers on
    // through Enciende_temporizadores (or the window's own timers and then Simulacion_activa/Intermitencia_activa).
    using Nucleo_K5193::Inicializa_programa;
    // The openers' "switch Intermitencia and Simulacion on".
    using Nucleo_K5193::Enciende_temporizadores;
    // Program start: the hidden window's two timers off.
    using Nucleo_K5193::Apaga_temporizadores;
    // The window is closing: both timers off, never refused. Inside a wait or box the running step is
    // abandoned as soon as control comes back to it.
    using Nucleo_K5193::Form_QueryUnload;
    // The window has unloaded: the window state goes back to zero (at once, or once the engine's stack has
    // unwound when it closed inside a wait).
    using Nucleo_K5193::Form_Unload;

    // ---- Menus ------------------------------------------------------------------------------------------
    using Nucleo_K5193::Comenzar_Click;
    using Nucleo_K5193::M_pausar_Click;
    using Nucleo_K5193::VNormal_Click;
    using Nucleo_K5193::Vrapido_Click;
    using Nucleo_K5193::VMrapido_Click;
    // The mission menu. Reading a mission code gives up a game for item codes at once, whatever is typed next,
    // even while the controls are blocked; then, with no step running meanwhile, the code box: an accepted code
    // starts its mission, a refused one ends a mission in play.
    using Nucleo_K5193::Menu_crear_Click;

    // ---- Timers -----------------------------------------------------------------------------------------
    using Nucleo_K5193::Simulacion_Timer;
    using Nucleo_K5193::Intermitencia_Timer;

    // ---- Screens of the support area ----------------------------------------------------------------------
    // The screen buttons C_botones(0..12), button k for screen k + 1; ignored while the controls are blocked.
    // The periscope's button first runs its transition, whose waits let the ticks go on.
    using Nucleo_K5193::C_botones_Click;
    // The support area has switched to the defined screen n (the window calls it for every switch, whoever
    // asked for it): the screen in force, and what entering the sonar, the periscope or the alarms screen resets
    // (the alarms end a renumbering left half done and show the ranks in force).
    using Nucleo_K5193::Entra_pantalla;
    // Screen n is about to be drawn: when the boat cannot show it (Pantalla_utilizable) the alarms screen comes
    // up instead, and a lost periscope view also switches its screen button off. True when it gave way.
    using Nucleo_K5193::Da_paso_a_alarmas;

    // ---- Controls of the window (each in its rule's file) --------------------------------------------------
    using Nucleo_K5193::L_mensajes_MouseDown;
    // The scroll bars moved by the captain. While a thumb is dragged (Scroll) its value already is the planes'
    // or the rudder's, so a tick during the drag steers by it, and no change rule runs; a finished move
    // (Change) runs the rule.
    using Nucleo_K5193::H_burbuja_Scroll;
    using Nucleo_K5193::H_timon_Scroll;
    using Nucleo_K5193::H_burbuja_Movida;
    using Nucleo_K5193::H_timon_Movida;
    // Left click on the fire button: the request waits, latched, for the next step.
    using Nucleo_K5193::B_disparo_Click;
    // Any button pressed on the fire button (1 left, 2 right, 4 middle): the right one toggles the lock, even
    // while the controls are blocked by a wait.
    using Nucleo_K5193::B_disparo_MouseDown;
    using Nucleo_K5193::B_Torpr_Click;
    using Nucleo_K5193::B_Torpo_Click;
    using Nucleo_K5193::B_TDest_Click;
    using Nucleo_K5193::B_TCruce_Click;
    using Nucleo_K5193::B_TAcora_Click;
    // View bearing buttons: button 1 turns 1 degree, 2 turns 10, 4 turns 5.
    using Nucleo_K5193::B_dch_MouseDown;
    using Nucleo_K5193::B_izq_MouseDown;
    using Nucleo_K5193::B_seguimientos_Click;
    // A click on the button of battery Index (1..9): a low battery goes on charge.
    using Nucleo_K5193::B_bateria_Click;
    // Engine order one step down / up; periscope-depth order on and off; time compression by mouse button
    // (1 left back to 1, 2 right one more, 4 middle leaves it); diesel / electric switch.
    using Nucleo_K5193::B_Bajar_Click;
    using Nucleo_K5193::B_subir_Click;
    using Nucleo_K5193::B_Perisco_Click;
    using Nucleo_K5193::B_retardar_MouseDown;
    using Nucleo_K5193::L_maquinas_Click;
    // Control handlers of the water and alarm screens.
    using Nucleo_K5193::B_bomba_agua_MouseDown;
    using Nucleo_K5193::B_Bomba_M_Click;
    using Nucleo_K5193::B_prioridad_Click;
    using Nucleo_K5193::L_prioridad_Click;
    // The request buttons only raise their flag; the step serves the request.
    using Nucleo_K5193::B_abastece_Click;
    using Nucleo_K5193::B_restos_Click;
    // The radar switched on or off; the button's picture follows at once, the scope at the next tick.
    using Nucleo_K5193::B_radar_Click;
    // Left button (1): one ping by hand, which also ends the automatic sonar. Right button (2): the automatic
    // sonar on or off, without a ping. Ignored while the controls are blocked.
    using Nucleo_K5193::B_sonar_MouseDown;

    // ---- What the window's drawings call back --------------------------------------------------------------
    // The simulator's busy wait: blocks the controls and stops the blink timer until the outermost wait
    // ends. Throws Abandono when the window closed meanwhile, so it is called only from inside the step or a
    // handler run through Ejecuta_mando / Ejecuta_con_guardia, which catch it.
    using Nucleo_K5193::EsperaTicks;
    // Runs a control handler that may wait (the periscope transition): an Abandono from inside ends it
    // quietly. Returns false when it was abandoned. Steps go on during its waits, unless pasos is Detenidos:
    // then it holds the step guard and no tick runs until it ends (the mission menu, whose boxes and game
    // start must not meet a step).
    using Nucleo_K5193::Pasos;
    using Nucleo_K5193::Ejecuta_mando;
    using Nucleo_K5193::Ejecuta_con_guardia;
    // The depth of the sea bottom under a point (the side view's band).
    using Nucleo_K5193::Nivel_fondo;
    // The ping of the depth charges' animation.
    using Nucleo_K5193::Sonar_sonar;
};

}  // namespace simulador
