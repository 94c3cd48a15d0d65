#pragma once
// The submarine simulator's window: the main panel of instruments and buttons, the support area with its
// thirteen screens, the menus and the two timers. The game itself is the engine's (src/simulator/engine): the
// window hands it the timer ticks and the player's clicks, and shows what the engine asks for through the view
// interface it implements.
#include "platform/widgets/caja_imagen.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/cuadro_imagen.h"
#include "platform/widgets/ventana.h"
#include "simulator/displays/animaciones_ataque.h"
#include "simulator/displays/pantalla_apoyo.h"
#include "simulator/displays/periscopio.h"
#include "simulator/displays/siluetas.h"
#include "simulator/engine/fachada.h"

#include <QIcon>
#include <QPoint>
#include <array>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace plataforma {
class Reloj;
}
namespace simulador {
struct Modulo_K5193;
struct Ventana_K5193;
class Nucleo_K5193;
class Motor_K5193;
namespace sala_torpedos {
enum class Cara_blanco : uint8_t;
}
}  // namespace simulador

class F_K5193 : public plataforma::Ventana, public simulador::Vista_K5193 {
public:
    F_K5193();
    ~F_K5193() override;

    // ---- Menus and timers
    plataforma::Control<plataforma::ElementoMenu> Opciones{this}, Velo_simu{this}, VNormal{this}, Vrapido{this},
        VMrapido{this}, Comenzar{this}, Menu_crear{this}, M_pausar{this};
    // Simulation step, 200 ms, and blink phase with the messages' time-out, 600 ms; both on in the design.
    plataforma::Control<plataforma::Temporizador> Simulacion{this}, Intermitencia{this};

    // ---- Main panel
    plataforma::Controles<plataforma::BotonComando> C_botones{this};  // 0..12: screens 1..13
    plataforma::Control<plataforma::CuadroImagen> P_pantallas{this};
    plataforma::Control<plataforma::Etiqueta> L_mensajes{this};
    plataforma::Control<plataforma::CuadroImagen> P_brujula{this}, P_manometro{this}, P_baterias{this}, P_oxigeno{this},
        P_fuel{this}, P_mensajero{this}, P_radar{this}, Pbarra{this};
    plataforma::Control<plataforma::Marco> Frame_pr{this}, Frame_po{this};
    plataforma::Control<plataforma::Etiqueta> E_cx{this}, E_cy{this}, Label_burbuja{this}, E_reloj{this}, E_vsub{this},
        L_maquinas{this}, L_retardo{this}, E_rsub{this}, E_prsub{this}, L_torpr{this}, L_torpo{this};
    plataforma::Control<plataforma::BarraDesplazamiento> H_timon{this}, H_burbuja{this};
    plataforma::Control<plataforma::CajaImagen> I_velo{this};
    plataforma::Control<plataforma::BotonComando> B_radar{this}, B_Perisco{this}, B_Bajar{this}, B_subir{this},
        B_restos{this}, B_disparo{this}, B_abastece{this}, B_retardar{this};
    plataforma::Control<plataforma::Figura> S_aviso{this};
    // Tube lamps: bow 1..6 in Frame_pr, stern 1..4 in Frame_po.
    plataforma::Controles<plataforma::Figura> Sh_torpr{this}, Sh_torpo{this};

    // ---- Support area (children of P_pantallas)
    plataforma::Control<plataforma::BotonComando> B_TDest{this}, B_TCruce{this}, B_TAcora{this}, B_Torpr{this},
        B_Torpo{this}, B_seguimientos{this}, B_izq{this}, B_dch{this}, B_sonar{this}, B_prioridad{this},
        B_bomba_agua{this}, B_Bomba_M{this};
    plataforma::Controles<plataforma::BotonComando> B_bateria{this};  // 1..9
    plataforma::Control<plataforma::CuadroImagen> P_amperimetro{this};
    plataforma::Controles<plataforma::Etiqueta> L_prioridad{this}, L_alarma{this};  // 1..12
    plataforma::Control<plataforma::Linea> L_bomba{this};
    plataforma::Control<plataforma::ListaSimple> List1{this}, Texto_impresora{this};
    plataforma::Control<plataforma::CajaImagen> I_carga{this};

    // ---- The controls by name
    // The names the engine (simulador::Boton, simulador::Etiqueta) and the support screens' rules
    // (simulador::pantallas::Control_apoyo) give the window's controls.
    using Nombre_control = std::variant<simulador::Boton, simulador::Etiqueta, simulador::pantallas::Control_apoyo>;
    // The widgets a name stands for, a control array's elements in index order; none while the window is not
    // loaded. The one map from these names to the controls, for the window and its tests.
    std::vector<QWidget*> controles(Nombre_control n) const;

    // ---- Opening
    // Prepares the window and marks a new game to begin at the next tick; the openers then switch the timers on
    // and show it. The timers, menus and controls are wired to the engine's handlers.
    void Inicializa_programa();

    // The support area's drawing, kept for the whole run: it persists between ticks and while hidden.
    plataforma::Lienzo& Lienzo_pantallas() { return *lienzo_pantallas_; }
    const plataforma::Lienzo& Lienzo_mensajero() const { return *lienzo_mensajero_; }

    // The simulation's two timers, on while the simulator is open: the openers switch them on once the window
    // is prepared, and the program's start switches them off in the hidden window.
    void Enciende_temporizadores();
    void Apaga_temporizadores();

    // The game state (the module's lives for the program, the window's is zeroed when the window unloads), as
    // the engine the window owns for the whole run keeps it; the window draws from it, read-only.
    const simulador::Modulo_K5193& Modulo() const;
    const simulador::Ventana_K5193& Estado() const;

    // ---- The engine's view of the window
    void Pantalla_apoyo(uint8_t n) override;
    void Muestra_imagen(simulador::Imagen i) override;
    void Muestra_espera() override;
    void Muestra_puente() override;
    void Muestra_periscopio_alzandose() override;
    void Texto_mensajes(const QString& t) override;
    void Mensajero_visible(bool v) override;
    void Pinta_aviso(float x, float y, float ancho, float alto) override;
    void Libro_anadido(const QString& linea) override;
    void Libro_quitada_primera() override;
    void Libro_vaciado() override;
    void Hundidos_anadido(const QString& linea) override;
    void Hundidos_vaciado() override;
    void Pon_texto(simulador::Etiqueta e, const QString& t) override;
    void Pon_colores(simulador::Etiqueta e, plataforma::Color tinta, plataforma::Color fondo) override;
    void Pon_imagen(simulador::Boton b, simulador::Imagen_boton i) override;
    void Pon_tooltip(simulador::Boton b, const QString& t) override;
    void Habilita(simulador::Boton b, bool h) override;
    void Visible(simulador::Boton b, bool v) override;
    void Habilita_pantalla(int indice, bool h) override;
    void Tooltip_pantalla(int indice, const QString& t) override;
    void Aviso_ataque(bool visible) override;
    void Color_bateria(int n, plataforma::Color c) override;
    void Tooltip_bateria(int n, const QString& t) override;
    void Texto_prioridad(int n, const QString& t) override;
    void Color_alarma(int n, plataforma::Color tinta, plataforma::Color fondo) override;
    void Pon_H_burbuja(int v) override;
    void Pon_H_timon(int v) override;
    void Simulacion_activa(bool a) override;
    void Intervalo_simulacion(int ms) override;
    void Intermitencia_activa(bool a) override;
    void Texto_pausa(const QString& t) override;
    void Marca_velocidad(simulador::Velocidad_menu v) override;
    void Dimensiona_y_centra() override;
    void Coloca_lista_hundidos() override;
    void Repinta_ventana() override;
    plataforma::Color Color_ventana() const override;
    void Pon_color_ventana(plataforma::Color c) override;
    int Izquierda() const override;
    int Arriba() const override;
    void Mueve_ventana(int izquierda, int arriba) override;
    void Oculta_ventana() override;
    bool Espera(int ms) override;
    int MsgBox(const QString& texto, int estilo, const QString& titulo) override;
    QString InputBox(const QString& prompt, const QString& titulo, const QString& defecto) override;
    void Beep() override;
    // Torpedo rooms: the lamps, screen 12 and the launch drawn on the side view.
    void Ver_torpedos_proa(int n) override;
    void Ver_torpedos_popa(int n) override;
    void Ver_Ptorpedos() override;
    void Rellena_pantallas(int x1, int y1, int x2, int y2, plataforma::Color c) override;
    void Linea_pantallas(int x1, int y1, int x2, int y2, plataforma::Color c) override;
    void Muestra_carga(bool popa) override;
    void Mueve_carga(int x, int y) override;
    void Oculta_carga() override;

    // ---- The enemy fleet's displays: the map screen, the lamp S_aviso, the bar La_barra and the sunk-ships list
    void Ver_mapa() override;
    void Mueve_aviso(int izquierda) override;
    void Ancho_barra(float ancho) override;
    void Barra_visible(bool visible) override;
    void Hundidos_quitada_ultima() override;
    // The sunk-ships screen's redraw: nothing to draw, List1 shows its lines by itself.
    void Ver_hundidos() override {}

    // ---- The boat's instruments
    void Ver_brujula() override;
    void Ver_manometro() override;
    void Pon_velocidad(int k) override;
    void Pon_esfera(int instrumento, bool rota) override;
    void Pon_aguja(int instrumento, float valor) override;
    void Agujas_amperimetro(float carga_total, float carga_disponible) override;

    // ---- Battery, alarm and water screens (f_k5193_danos.cpp)
    void Ver_baterias() override;
    void Ver_alarmas() override;
    void Ver_aguas() override;
    void Tooltip_alarma(int n, const QString& t) override;
    // Attack animations (f_k5193_danos.cpp).
    void Ver_lanzador(uint8_t clase) override;
    void Sumergir_cargas(uint8_t clase, uint8_t resultado) override;
    void Tirar_cargas(uint8_t sistema) override;

protected:
    void construir() override;
    // Closing the simulator, by its close box or with the program, stops both timers; nothing refuses it.
    void Form_QueryUnload() override;
    void Form_Unload() override;

private:
    // The tests' and the benchmarks' way into the core of the window's engine, to set a situation up (defined in
    // tests/support with the engine's private accessor; the layer check refuses a definition anywhere in src).
    friend simulador::Nucleo_K5193& Interno(F_K5193& k);
    simulador::Motor_K5193& Motor() { return *motor_; }

    // The panel's and the support area's controls, made, placed and dressed from their design rows, with the
    // faces and pictures they start with, and wired to the engine.
    struct Fila_diseño;
    static std::vector<Fila_diseño> diseño();
    void crear_controles();
    void construir_menus();
    void estado_inicial();
    void conecta_motor();
    // Controls the engine names, or nullptr while the window is not loaded (the engine never loads it).
    QWidget* control(Nombre_control n) const;
    plataforma::BotonComando* boton(simulador::Boton b) const;
    plataforma::Etiqueta* etiqueta(simulador::Etiqueta e) const;
    void refrescar_pantallas();
    // Frames the screens draw on entry; each comes with its screen's own drawing.
    void Dibuja_baterias();
    void Dibuja_alarmas();
    void Dibuja_aguas();

    std::shared_ptr<plataforma::Lienzo> lienzo_pantallas_;
    std::shared_ptr<plataforma::Lienzo> lienzo_mensajero_;
    std::unique_ptr<plataforma::Reloj> reloj_;
    std::unique_ptr<simulador::Motor_K5193> motor_;
    // Set while the engine moves a scroll bar, so that the bar's Change does not hand the value back.
    bool moviendo_barra_ = false;
    // La_barra as the engine last set it.
    float ancho_barra_ = 0.0f;
    bool barra_visible_ = false;
    // Where the content sat before a recoil shifted it (platforms that do not let the window itself move).
    std::optional<QPoint> origen_contenido_;

    // The instruments' needles stay where they were last put (a broken instrument is not moved); a dial
    // swapped for its cracked picture is drawn again under them. Indexed by instrument (1..6).
    std::array<bool, 7> esfera_rota_{};
    std::array<float, 7> valor_aguja_{};
    float rumbo_aguja_ = 0.0f, vista_aguja_ = 0.0f, profundidad_aguja_ = 0.0f;
    // Draws dial `instrumento` (1 depth, 3 compass, 4..6 the gauges) with its needles as they stand: at once,
    // or when its surface is first shown or read.
    enum class Pintado { Ahora, AlUsarse };
    void pinta_instrumento(int instrumento, Pintado cuando = Pintado::Ahora);
    // The ammeter of the battery screen shares the dial's fate of instrument 5. The step hands over its needles
    // on every tick of that screen; it is drawn again only when a needle moved or its surface is new.
    void pinta_amperimetro();
    std::array<float, 2> amperimetro_{};
    bool amperimetro_pintado_ = false;

    // Button faces: each stored picture becomes an icon once for the run, and a button is given a face only when
    // it shows another one (the step names the blinking buttons' faces on every tick). The faces shown are
    // forgotten with the controls.
    void pon_cara(plataforma::BotonComando* b, int16_t& puesta, uint8_t cara, QIcon& icono, const QImage& imagen);
    void pon_cara_blanco(int boton, simulador::sala_torpedos::Cara_blanco cara);
    std::array<QIcon, 9> iconos_boton_;     // by simulador::Imagen_boton
    std::array<QIcon, 6> iconos_blanco_;    // by the target buttons' picture
    std::array<int16_t, 15> cara_boton_{};  // by simulador::Boton: the face shown, -1 none given yet
    std::array<int16_t, 3> cara_blanco_{};  // B_TDest, B_TCruce, B_TAcora
    // The battery buttons' colours as last given (1..9), told on every tick of the battery screen.
    std::array<plataforma::Color, 10> color_bateria_{};

    // ---- The track, depth history and statistics screens (f_k5193_graficas.cpp)
public:
    void Ver_recorrido() override;
    void Ver_profundidades() override;
    void Ver_estadisticas() override;

    // ---- Missions, code awards and the result report (f_k5193_misiones.cpp)
    void Ver_informe(int cuadro, int64_t jugado_ms) override;
    std::optional<simulador::Mision_leida> Lee_mision(const QString& respuesta) override;
    void Entrega_codigo_premio(colecciones::TipoColeccion tipo, int item) override;
    // P_sello, the hidden 160 x 120 surface the result stamp is printed on.
    plataforma::Lienzo& Lienzo_sello() { return *lienzo_sello_; }

private:
    std::unique_ptr<plataforma::Lienzo> lienzo_sello_ = std::make_unique<plataforma::Lienzo>(160, 120);

    // ---- The radio table (f_k5193_radio.cpp)
public:
    void Dibuja_radio() override;
    void Ver_radio() override;

    // ---- Radar, hydrophones and the sonar screen (f_k5193_sensores.cpp)
    void Ver_sonar() override;
    void Limpia_radar() override;
    void Linea_radar(float x1, float y1, float x2, float y2, plataforma::Color c) override;
    void Circulo_radar(float x, float y, float radio, plataforma::Color c) override;
    void Punto_radar(float x, float y, plataforma::Color c) override;

private:
    void Dibuja_sonar();

    // ---- The periscope view (f_k5193_periscopio.cpp)
public:
    void Ver_periscopio() override;
    void Estado_ventana_vaciado() override;
    // What the view kept from its last drawings (the ships' sight marks and the coast probe).
    const simulador::periscopio::Memoria_periscopio& Memoria_periscopio() const { return memoria_periscopio_; }

private:
    // The view's own values between drawings: the game state is only read by it.
    simulador::periscopio::Memoria_periscopio memoria_periscopio_;
    void Dibuja_periscopio();
    // A unit's silhouette on the support surface, its fire sparkles drawn from the game's generator.
    void Dibuja_silueta(int16_t x, int16_t y, float s, float rumbo, float demora, uint8_t clase,
                        plataforma::Color color, float daño);
    // The same, as the sonar and radio screens take it.
    simulador::Dibujo_barco Dibujo_silueta();
    // The attack animations' frame end (refresh and a tick's wait) and their broadside silhouettes.
    simulador::animaciones::Ganchos Ganchos_animacion();
};
