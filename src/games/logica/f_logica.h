#pragma once
// The photo logic game: find a hidden row of six tiles from a palette of six, in 25 rows of guesses scored with
// red and blue pegs. The tiles come from one of the pairs game's sheets. Loading the window deals a game, so one is
// ready before the window is ever shown. A win opens a gift trading-card file. The rules are in juego_logica.
#include "logic/games/logica/juego_logica.h"
#include "platform/widgets/caja_imagen.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/cuadro_imagen.h"
#include "platform/widgets/dialogo_comun.h"
#include "platform/widgets/ventana.h"

class F_Logica : public plataforma::Ventana, public logica::EstadoLogica {
public:
    F_Logica();

    plataforma::Control<plataforma::Marco> Frame2{this};
    plataforma::Control<plataforma::CuadroImagen> P_pantalla{this};       // nine rows of 40 pixels
    plataforma::Control<plataforma::BarraDesplazamiento> VScroll1{this};  // the first row shown, 0..17
    plataforma::Control<plataforma::Marco> Frame1{this};
    plataforma::Controles<plataforma::CuadroImagen> P_selecciona{this};  // the palette, 0..5
    plataforma::Control<plataforma::BotonComando> Command1{this};        // "NUEVO JUEGO"
    plataforma::Control<plataforma::CajaImagen> I_patron{this};          // the sheet of this game, hidden
    // The gift trading-card dialog.
    plataforma::DialogoComun CommonDialog1;

    // A new game, dropping the one in progress.
    void Inicializa_juego();
    // Opens a gift trading-card file chosen by the player (also called by the pairs game and the detective).
    void Coge_cromo_regalo();

    void P_selecciona_DblClick(int Index);
    void VScroll1_Change();
    void Command1_Click();
    void Visualiza_pantalla();
    void Compara_valores();

protected:
    void construir() override;
    void Form_Load() override;
};
