#pragma once
// The destroyer game's window, "YO ALMIRANTE". The game itself lives in `Juego` (juego_destructor.h), which asks
// this window to redraw, to announce, to splash and to show its boxes; the window owns the controls, the message
// line's waits, the received missions and the result picture.
//
// While a wait runs (a message, a splash) the commands that start or change a game are refused, so an action
// never finds another game under it when its wait ends; a wait cut short by closing the window stops the action.
#include "logic/games/destructor/juego_destructor.h"
#include "platform/lienzo.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/cuadro_imagen.h"
#include "platform/widgets/ventana.h"

#include <QImage>
#include <functional>
#include <memory>

class F_Destructor : public plataforma::Ventana, private Avisos_destructor {
public:
    F_Destructor();

    // The game: board, fleets and rules. Its fields outlive the window's controls (a mission survives a close).
    Juego_destructor Juego;

    // A new game at Nivel_destructor (or at the received mission's level).
    void Inicializar();

    // The warship tile sheet (800 x 720, 30 tiles of 160 x 120), also cut by the simulator's report.
    const QImage& Image1() const;

    // ---- controls
    plataforma::Control<plataforma::CuadroImagen> P_mar{this}, P_mapa{this}, P_fondo{this}, Picture1{this},
        P_sello{this};
    plataforma::Control<plataforma::Figura> S_ventana{this}, S_movimiento{this}, S_Disparo{this};
    plataforma::Control<plataforma::Etiqueta> L_DIFICULTAD{this}, Label1{this}, L_turnos{this}, Label3{this},
        L_tuyos{this}, Label4{this}, L_pasos{this}, Label5{this}, L_enemigos{this}, L_indice{this}, L_cargas{this},
        Label2{this}, L_informa{this};
    plataforma::Control<plataforma::Marco> Frame_mueve{this}, Frame_cargas{this};
    plataforma::Control<plataforma::BotonComando> C_Disparo{this}, C_Arriba{this}, C_Izq{this}, C_Dere{this},
        C_Abajo{this}, C_cambia{this}, C_olvida{this}, C_Turno{this};
    plataforma::Control<plataforma::ElementoMenu> Menu_iniciar{this}, M_dificultad{this}, Menu_facil{this},
        Menu_mediano{this}, Menu_dificil{this}, Menu_muy_dificil{this}, Menu_loco{this}, Espaciado{this},
        Menu_mision_D{this};

    // ---- handlers
    void Menu_iniciar_Click();
    void Menu_nivel_Click(int nivel);
    void Menu_mision_D_Click();
    void C_cambia_MouseDown(int boton);
    void C_Arriba_Click();
    void C_Abajo_Click();
    void C_Izq_Click();
    void C_Dere_Click();
    void C_Disparo_Click();
    void C_olvida_Click();
    void P_mar_MouseDown(int boton, int mayusculas, double x, double y);
    void C_Turno_Click();
    void L_informa_MouseDown(int boton);

    // The result picture of a won mission, handed to the main window's postmark; then the window hides.
    void Ver_final() override;

    // True while one of the game's waits (a message, a splash) runs.
    bool En_espera() const { return esperas_ > 0; }

    // The drawn surfaces (kept while the window is unloaded).
    plataforma::Lienzo& Lienzo_mar() { return mar_; }
    plataforma::Lienzo& Lienzo_sello() { return sello_; }

protected:
    void construir() override;

private:
    // What the game asks of the window.
    void Ver_casillas() override;
    void Anunciar(const QString& mensaje) override;
    void Perdiste() override;
    void Ganaste(bool regalo) override;
    void Salpicadura(int x, int y) override;
    void Pitido() override;
    void Disposicion_movimiento() override;
    void Nuevo_juego() override;
    QTime Hora() override;
    QDate Fecha() override;
    int64_t Ticks() override;

    // Labels, squares and the throw button from the game's state.
    void Ver_controles();
    // The game asks for a redraw after every step (once per submarine moved at the end of a turn); nothing reaches
    // the screen before the handler returns or waits, so the views are drawn once then, which is what shows.
    class Accion;
    // A command of the player: refused while the game waits (a message, a splash), otherwise one action.
    void Orden(const std::function<void()>& orden);
    void Redibuja();
    void Redibuja_si_pendiente();
    // A busy wait; false when it was cut short (the window closed, the program quitting): the action stops.
    bool Espera(int ms);
    // The turn and move controls.
    void Mandos_visibles(bool visibles);

    // The surfaces are shared with the picture boxes showing them, whose deletion may come after this object's.
    std::shared_ptr<plataforma::Lienzo> compartidoMar_ = std::make_shared<plataforma::Lienzo>(359, 359);
    std::shared_ptr<plataforma::Lienzo> compartidoMapa_ = std::make_shared<plataforma::Lienzo>(93, 93);
    std::shared_ptr<plataforma::Lienzo> compartidoFondo_ = std::make_shared<plataforma::Lienzo>(91, 11);
    std::shared_ptr<plataforma::Lienzo> compartidoSello_ = std::make_shared<plataforma::Lienzo>(160, 120);
    plataforma::Lienzo& mar_ = *compartidoMar_;
    plataforma::Lienzo& mapa_ = *compartidoMapa_;
    plataforma::Lienzo& fondo_ = *compartidoFondo_;
    plataforma::Lienzo& sello_ = *compartidoSello_;
    int esperas_ = 0;
    int acciones_ = 0;
    bool redibujo_pendiente_ = false;
};
