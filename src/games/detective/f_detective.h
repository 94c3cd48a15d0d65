#pragma once
// The detective game "YO DETECTIVE": the detective walks the ring of rooms, questions the persons seen there
// about an hour of the evening and accuses one of them. The rules and the state of the case live in
// detective::Caso (caso_detective.h); this window shows them and turns the player's clicks into rules. Its
// 100 ms timer scrolls the message line and lets the persons wander from the window's load on, hidden or not.
#include "logic/games/detective/caso_detective.h"
#include "platform/widgets/caja_imagen.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/cuadro_imagen.h"
#include "platform/widgets/ventana.h"

#include <QImage>
#include <array>

class F_Detective : public plataforma::Ventana {
public:
    F_Detective();

    // The case being played, and the received mission (kept while the window is unloaded).
    detective::Caso caso;

    plataforma::Control<plataforma::CuadroImagen> P_Habita{this};
    plataforma::Control<plataforma::Etiqueta> L_aviso{this};
    plataforma::Control<plataforma::BotonComando> C_Izq{this}, C_dch{this}, C_pregunta{this}, C_acusa{this};
    plataforma::Controles<plataforma::BotonComando> C_hora{this};
    plataforma::Control<plataforma::Figura> Shape1{this};
    plataforma::Controles<plataforma::CajaImagen> I_persona{this};
    plataforma::Control<plataforma::CajaImagen> I_seleccionada{this};
    plataforma::Control<plataforma::CuadroImagen> Picture_envio{this};
    plataforma::Control<plataforma::Temporizador> Timer1{this};
    plataforma::Control<plataforma::ElementoMenu> Menu_menu{this}, Menu_Empezar{this}, Menu_mision{this};

    // Prepares a new case (the mission's while a received mission is played).
    void Inicializa_juego();
    // P_Habita shows the detective's room.
    void Ver_Habitacion();
    // Rebuilds the persons seen in the room and the message line.
    void Mira_personas();
    // Draws the won mission's picture and hands it to the main window's stamp; the window hides.
    void Imprime_resultado_Mision();

    // Handlers.
    void Menu_Empezar_Click();
    void Menu_mision_Click();
    void C_dch_Click();
    void C_Izq_Click();
    void C_hora_Click(int Index);
    void I_persona_Click(int Index);
    void C_pregunta_Click();
    void C_acusa_Click();
    void Timer1_Timer();

protected:
    void construir() override;
    void Form_Load() override;

private:
    void verPersonas();
    void moverse(bool derecha);
};
