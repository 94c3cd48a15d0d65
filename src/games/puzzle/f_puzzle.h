#pragma once
// The photo puzzle "FOTO PUZZLE": a picture cut into N x N pieces (N = 6, 8 or 11) dealt over a board, put back by
// picking a misplaced piece with the left button and dropping it on another misplaced cell. Own-picture puzzles
// (Modo_puzzle 1 and 2: the built-in photograph or a JPEG of the player's) come from the main window's menu;
// card puzzles (3 and 4: the tile of one trading card, always 11 x 11, against a countdown) from the card window.
// The rules of the board live in logic/games/puzzle/tablero.h; this window holds the surfaces, menus and timer.
#include "games/premios/barra_tiempo.h"
#include "logic/games/puzzle/tablero.h"
#include "platform/widgets/caja_imagen.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/cuadro_imagen.h"
#include "platform/widgets/dialogo_comun.h"
#include "platform/widgets/ventana.h"

class F_puzzle : public plataforma::Ventana {
public:
    F_puzzle();

    // A new game from the program-wide state (Modo_puzzle, Modo_cromo).
    void Inicializa_puzzle();
    // The layout of the current Modo_puzzle, with the picture stretched into P_carga.
    void Actualiza_entrada();
    // A new deal, its count and a full drawing.
    void Repartir();
    void Visualizar();
    void Cuenta_colocados();
    void Mira_colocacion();
    // The sample window, small or large, and hidden.
    void Mostrar_pequeña();
    void Mostrar_grande();
    void Oculta_muestra();
    // The trading card won by an 11 x 11 card puzzle.
    void Dile_codigo();
    // Opens a gift die-stamp file chosen by the player (also called by the destroyer game).
    void Coge_regalo();

    // Handlers.
    void Dsp_MouseDown(int Button, int Shift, double X, double Y);
    void Dsp_MouseMove(int Button, int Shift, double X, double Y);
    void Dsp_MouseUp(int Button, int Shift, double X, double Y);
    void Form_Click();
    void Menu_distancia_Click();
    void Menu_sonido_Click();
    void Menu_36_Click();
    void Menu_64_Click();
    void Menu_121_Click();
    void Menu_carga_Click();
    void Menu_comenzar_Click();
    void Menu_pequeña_Click();
    void Menu_grande_Click();
    void Timer1_Timer();

    // Whether a piece is held: the tag of Captura, "PULSADO ANTERIORMENTE" or empty.
    QString tagCaptura();

    // The board and the countdown (kept while the window is only hidden; the unloading starts them afresh).
    puzzle::Tablero tablero;
    puzzle::CuentaAtras cuenta;

    // The picture of the puzzle at its own size, the source surface, the board and the floating piece.
    plataforma::Control<plataforma::CuadroImagen> P_entrada{this}, P_carga{this}, Dsp{this}, Captura{this};
    plataforma::Control<plataforma::Figura> Marca_elegido{this};
    plataforma::Control<plataforma::CajaImagen> I_copia{this}, I_ayuda{this}, I_ayuda2{this};
    plataforma::Control<plataforma::CajaImagen> I_izquierda{this}, I_derecha{this}, I_arriba{this}, I_abajo{this},
        I_igual{this};
    plataforma::Control<plataforma::Etiqueta> Label1{this}, L_colocados{this}, Label2{this}, L_distancia{this};
    plataforma::Control<plataforma::Temporizador> Timer1{this};
    // The countdown bar P_barra with its line Linea_segundos.
    premios::BarraTiempo P_barra;
    plataforma::DialogoComun CommonDialog1;

    plataforma::Control<plataforma::ElementoMenu> Menu_menu{this}, Menu_carga{this}, espacio1{this},
        Menu_dificultad{this}, Menu_36{this}, Menu_64{this}, Menu_121{this}, espacio2{this}, Menu_sonido{this},
        espacio4{this}, Menu_comenzar{this}, espacio3{this}, Menu_ayudas{this}, Menu_muestra{this}, Menu_pequeña{this},
        Menu_grande{this}, Menu_distancia{this};

protected:
    void construir() override;
    void Form_Unload() override;

private:
    void fijarTagCaptura(const QString& tag);
    // Places a child of the board at (x, y) of the board's inner area.
    void colocarEnTablero(QWidget* w, double x, double y);
    // P_entrada takes the size of the picture put into it.
    void ajustarEntrada();
    void cambiarLado(int lado);
    void mostrarMuestra(bool grande);

    // The origin of the cell a held piece was picked from, kept until the drop.
    int origenX_ = 0, origenY_ = 0;
};
