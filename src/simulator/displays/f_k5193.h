#pragma once
// The submarine simulator's window. For now it offers what the main window and the collection windows rely on:
// the start procedure, the two timers (on in the design, switched by the openers) and the mission menu's
// handler; the simulator itself comes later.
#include "platform/controles.h"
#include "platform/ventana.h"

class F_K5193 : public plataforma::Ventana {
public:
    F_K5193();

    // Simulation step, 200 ms, and blink phase with the messages' time-out, 600 ms.
    plataforma::Control<plataforma::Temporizador> Simulacion{this}, Intermitencia{this};
    // "Misión Tarvelin": reads a received mission code.
    plataforma::Control<plataforma::ElementoMenu> Menu_crear{this};

    // Prepares the window and marks a new game to begin at the next tick of Simulacion. It neither switches the
    // timers on nor shows the window: the callers do that next.
    void Inicializa_programa();
    void Menu_crear_Click();
    void Simulacion_Timer();
    void Intermitencia_Timer();

    // A new game waits for the next simulation step.
    bool Inicio_pendiente = false;

protected:
    void construir() override;
    // Closing the simulator, by its close box or with the program, stops both timers; nothing refuses it.
    void Form_QueryUnload() override;
};
