#pragma once
// The photo pairs game: a board of 10 x 10 covered cells hiding 50 pairs of tiles. The opener sets Modo_parejas
// (1 from the menu, no clock; 2 hard, 480 s; 3 easy, 900 s), calls Inicializa_juego and shows the window. The
// window also holds the four stored tile sheets (the logic game takes its own from the same store). The game's
// rules are in tablero_parejas.
#include "games/premios/barra_tiempo.h"
#include "logic/games/parejas/tablero_parejas.h"
#include "platform/widgets/caja_imagen.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/cuadro_imagen.h"
#include "platform/widgets/ventana.h"

class F_parejas : public plataforma::Ventana, public parejas::EstadoParejas {
public:
    F_parejas();

    plataforma::Control<plataforma::CuadroImagen> P_Casillero{this};          // the board, 320 x 320 inside
    premios::BarraTiempo P_barra;                                             // the time bar, Linea_segundos
    plataforma::Control<plataforma::Temporizador> Temporizador{this};         // the countdown, 1000 ms
    plataforma::Control<plataforma::Temporizador> Temporizador_espera{this};  // the cover of a wrong pair
    plataforma::Controles<plataforma::CajaImagen> I_patron{this};             // the four sheets, hidden
    plataforma::Controles<plataforma::CajaImagen> Suelto{this};               // their tile 49, hidden

    // A new game in the mode of Modo_parejas, dropping any game in progress.
    void Inicializa_juego();
    // The die stamp won by a timed game started from the die-stamp window.
    void Dile_codigo();

    void P_Casillero_MouseDown(int Button, int Shift, double X, double Y);
    void Temporizador_Timer();
    void Temporizador_espera_Timer();
    void Borrar_pareja();
    void Dibuja_rejilla();

protected:
    void construir() override;
    void Form_Unload() override;

private:
    // Tile t shown on cell (c, r) of the sheet of this game.
    void Muestra_ficha(int t, int c, int r);
};
