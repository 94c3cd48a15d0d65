/*
 * The pairs game window: it draws the board and the countdown bar, hands clicks and timer ticks to
 * the parejas rules, which work on the inherited EstadoParejas, and shows what they decide.
 * construir builds the board, the bar, two disabled 1-second timers and, for each stored sheet, a
 * hidden sheet box and a hidden loose-tile box whose pictures are made on first use.
 * Inicializa_juego reads Modo_parejas, so the opener sets it first. A wrong pair is covered by the
 * wait timer; a win leads to a gift card in mode 1 and to the die stamp otherwise.
 */
#include "games/parejas/f_parejas.h"

#include "app/module1.h"
#include "app/ventanas.h"
#include "games/logica/f_logica.h"
#include "games/premios/premios.h"
#include "platform/aleatorio.h"
#include "platform/color.h"
#include "platform/widgets/dialogos.h"
#include "platform/widgets/diseno.h"
#include "resources/fichas_parejas.h"

using namespace plataforma;

F_parejas::F_parejas() : Ventana(QStringLiteral("F_parejas")) {}

void F_parejas::construir() {
    fijarTitulo(QStringLiteral("FOTO PAREJAS"));
    fijarTamañoCliente(345, 374);
    fijarFuente(cliente(), fuentes::Normal);

    // 324 x 324 with its sunken border: 320 x 320 pixels to draw on, the ten by ten cells.
    crearConDiseño(P_Casillero, cliente(), px(8, 16, 324, 324), {.borde = true});
    // X and Y arrive in board pixels and are turned into cells by the handler.
    P_Casillero->MouseDown = [this](int b, int s, double x, double y) { P_Casillero_MouseDown(b, s, x, y); };

    crearConDiseño(P_barra, cliente(), px(30, 355, 286, 9));

    // Both timers start disabled: Inicializa_juego enables the countdown, and a wrong pair enables
    // the wait.
    Temporizador.crear(cliente(), 1000, false);
    Temporizador->Timer = [this] { Temporizador_Timer(); };
    Temporizador_espera.crear(cliente(), 1000, false);
    Temporizador_espera->Timer = [this] { Temporizador_espera_Timer(); };

    for (int s = 0; s < recursos::HojasParejas; ++s) {
        CajaImagen* hoja = I_patron.crear(s, cliente());
        // The sheets are drawn when a game first needs them.
        hoja->setPicture([s] { return recursos::hoja_parejas(s); }, QSize(recursos::LadoHoja, recursos::LadoHoja));
        hoja->setVisible(false);
        CajaImagen* suelto = Suelto.crear(s, cliente());
        suelto->setPicture([s] { return recursos::suelto_parejas(s); },
                           QSize(recursos::LadoFicha, recursos::LadoFicha));
        suelto->setVisible(false);
    }
    centrar();
}

void F_parejas::Inicializa_juego() {
    const int16_t modo = Module1().Modo_parejas;
    Randomize();
    // A wrong pair still waiting for its cover belongs to the game being dropped: its cover must not fall on a
    // tile of the new game, which would stay blank while counting as up.
    Temporizador_espera->fijarEnabled(false);
    Espera_borrado = 0;
    P_Casillero->lienzo().Cls();
    parejas::Prepara_juego(*this, modo, generador());
    // In the timed modes the bar's scale is the countdown's full length from Prepara_juego, so a
    // full line means all seconds are left.
    if (modo == 2 || modo == 3) P_barra.fijarEscala(Segundos_restantes);
    // The countdown runs in every mode; in mode 1 Tick_cuenta is told the mode and the bar stays
    // hidden.
    Temporizador->fijarEnabled(true);
    P_barra.setVisible(modo != 1);
    Dibuja_rejilla();
}

void F_parejas::Muestra_ficha(int t, int c, int r) {
    // Juego_dibujos picks the sheet, and the same index is used for the sheet box and its loose
    // tile.
    const int s = Juego_dibujos;
    parejas::Muestra_ficha(P_Casillero->lienzo(), I_patron[s]->Picture(), Suelto[s]->Picture(), t, c, r);
}

void F_parejas::P_Casillero_MouseDown(int, int, double X, double Y) {
    const int c = parejas::celdaDePixel(X), r = parejas::celdaDePixel(Y);
    const parejas::Pulsacion p = parejas::Pulsa(*this, c, r);
    // An ignored click draws nothing and leaves the timers as they are.
    if (p == parejas::Pulsacion::Ignorada) return;
    // The pressed tile is drawn before the outcome is handled, so both tiles of a wrong pair stay
    // visible until the wait timer covers them.
    Muestra_ficha(Casillas[c][r], c, r);
    Dibuja_rejilla();
    switch (p) {
    case parejas::Pulsacion::Pareja: Beep(); break;
    case parejas::Pulsacion::Ganada:
        Beep();
        if (Module1().Modo_parejas == 1) {
            MsgBox(QStringLiteral("MUY BIEN, ACABASTE EL JUEGO"), vbInformation, QStringLiteral("ENHORABUENA"));
            Ventanas::F_Logica().Coge_cromo_regalo();
        } else {
            // The countdown is stopped before the prize, so no later tick can hide the window
            // while the prize dialogs are open.
            Temporizador->fijarEnabled(false);
            Dile_codigo();
        }
        break;
    case parejas::Pulsacion::Distintas: Temporizador_espera->fijarEnabled(true); break;
    default: break;
    }
}

void F_parejas::Temporizador_espera_Timer() {
    // Cells are covered and the timer stopped only on the tick where Tick_espera reports that the
    // wait is over.
    if (!parejas::Tick_espera(*this)) return;
    Borrar_pareja();
    Temporizador_espera->fijarEnabled(false);
}

void F_parejas::Borrar_pareja() {
    Puede_pulsar = true;
    parejas::Tapa_casilla(P_Casillero->lienzo(), X_primera, Y_primera);
    parejas::Tapa_casilla(P_Casillero->lienzo(), X_segunda, Y_segunda);
    Dibuja_rejilla();
}

void F_parejas::Dibuja_rejilla() { parejas::Dibuja_rejilla(P_Casillero->lienzo()); }

void F_parejas::Temporizador_Timer() {
    const parejas::TickCuenta t = parejas::Tick_cuenta(*this, Module1().Modo_parejas, P_barra.colorLinea());
    if (!t.cuenta) return;
    P_barra.fijarLinea(t.fin, t.color);
    // When Tick_cuenta reports that time is up, the window hides.
    if (t.ocultar) ocultar();
}

void F_parejas::Dile_codigo() { premios::Dile_codigo(colecciones::TipoColeccion::Cuños); }

// Closing the pairs game ends whatever pairs mode was set.
void F_parejas::Form_Unload() { Module1().Modo_parejas = 0; }
