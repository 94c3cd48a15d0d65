#pragma once
// The one way from the simulator's engine to its window.
//
// The engine (game start, simulation step, control handlers) never touches a widget: whenever a rule says
// "the label shows", "the lamp is drawn", "the support area switches to screen n", "wait 1000 ms", "a
// message box asks", it calls this interface. The window F_K5193 implements it on its controls and
// canvases; the tests implement it with a recording fake, so a whole game runs headless.
//
// Every call is pure, so a window that forgets one does not build; the tests' fakes start from a view that does
// nothing (tests/support/vista_nula.h) and override only what a test looks at. The state the views draw from is
// the engine's (estado.h): the window reads it, it never keeps a second copy of a game value.
//
// Names follow the controls and procedures of the game's design; enums name the controls that share one call.
#include "platform/color.h"
#include "platform/tipo_coleccion.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace simulador {

using plataforma::Color;

// Message box styles and answers the engine uses (the same numbers as the platform's dialogs, which the engine
// does not include: they belong to the widget layer).
constexpr int Caja_solo_aceptar = 0;  // vbOKOnly
constexpr int Caja_si_no = 4;         // vbYesNo
constexpr int Caja_critica = 16;      // vbCritical
constexpr int Caja_pregunta = 32;     // vbQuestion
constexpr int Caja_exclamacion = 48;  // vbExclamation
constexpr int Caja_informacion = 64;  // vbInformation
constexpr int Respuesta_aceptar = 1;  // vbOK
constexpr int Respuesta_si = 6;       // vbYes

// "Leave this colour as it is" for Pon_colores (no real colour has bits above the low 24).
constexpr Color Sin_cambio = -1;
// The window's colour in its design, which Color_ventana gives while the window has no controls.
constexpr Color Color_ventana_diseño = plataforma::RGB(212, 208, 200);

// Labels whose caption or colours the engine sets.
enum class Etiqueta : uint8_t {
    E_reloj,        // clock
    L_retardo,      // time compression
    L_maquinas,     // engines in use (DIESEL / ELECTRIC.)
    Label_burbuja,  // dive planes' state
    E_vsub,         // speed in knots
    E_cx,           // position: x
    E_cy,           // position: y
    E_rsub,         // course readout of the compass
    E_prsub,        // depth readout of the gauge
    L_torpr,        // bow reserve
    L_torpo,        // stern reserve
};

// Buttons of the main panel and of the support area that the engine changes.
enum class Boton : uint8_t {
    B_retardar,
    B_disparo,
    B_sonar,
    B_radar,
    B_Perisco,
    B_restos,
    B_abastece,
    B_Bajar,
    B_subir,
    B_dch,
    B_izq,
    B_seguimientos,
    B_bomba_agua,
    B_Bomba_M,
    B_prioridad,
};

// Stored button pictures.
enum class Imagen_boton : uint8_t {
    M_retardo,
    M_retardo2,
    M_disparo,
    M_disparo2,
    M_sonar,
    M_sonar2,
    M_radar,
    M_serviola,
    M_hidrofon,
};

// Stored 423 x 224 pictures shown on the support area.
enum class Imagen : uint8_t {
    Imagen_Emerge,
    Imagen_Tiger1,
    Imagen_Sumerge,
    Imagen_Cambia,
    Imagen_Socorro,
    Imagen_Calcula,
    Imagen_Acierto,
    Imagen_Lcargas,
    Imagen_Lcargas2,
    Imagen_Torp,
    Imagen_Abastece,
    Imagen_Hori,
    Imagen_Peris,
};

// Items of the speed submenu.
enum class Velocidad_menu : uint8_t { VNormal, Vrapido, VMrapido };

// A mission code the reader accepted: the fleet (3..8), the scenario (2 anchored, 3 under way) and the secret word.
struct Mision_leida {
    int16_t Enemigos = 0;
    int16_t Escenario = 0;
    QString Palabra_secreta;
};

namespace informe {
// The tile (1..30) of the warship sheet the result stamp shows, for a draw of the generator in [0, 1).
int Cuadro_de(float rnd);
}  // namespace informe

class Vista_K5193 {
public:
    virtual ~Vista_K5193() = default;

    // ---- Support area (screens, views and the picture protocol) -----------------------------------------
    // Switches the support area to screen n: hides and shows the area's controls, puts the background and
    // draws the screen's frame, then refreshes. A defined screen is first handed to the engine's Entra_pantalla,
    // which records it and applies its entry rules, so screens asked for by the window follow them as well.
    virtual void Pantalla_apoyo(uint8_t) = 0;
    // The support area's background picture becomes the stored picture, refreshed at once (screen 50 or 0).
    virtual void Muestra_imagen(Imagen) = 0;
    // The periscope button's transition, each drawing refreshed at once. Surfaced: the bridge, the sky over
    // the sea covered by the stored picture Imagen_Hori. Submerged: the mast rising on the side view.
    virtual void Muestra_puente() = 0;
    virtual void Muestra_periscopio_alzandose() = 0;
    // The game start's notice: blue area, "Espera un momento..." in yellow at (100, 100), refreshed.
    virtual void Muestra_espera() = 0;
    // Per-tick views of the screens (redrawn only while their screen is up).
    virtual void Ver_mapa() = 0;
    virtual void Ver_sonar() = 0;
    virtual void Ver_periscopio() = 0;
    virtual void Ver_baterias() = 0;
    virtual void Ver_alarmas() = 0;
    virtual void Ver_aguas() = 0;
    virtual void Ver_recorrido() = 0;
    virtual void Ver_profundidades() = 0;
    virtual void Ver_radio() = 0;
    virtual void Dibuja_radio() = 0;
    // Screen 10's: List1 shows the sunk ships by itself (the engine hands it its lines as ships sink), so the
    // window draws nothing here.
    virtual void Ver_hundidos() = 0;
    virtual void Ver_estadisticas() = 0;
    virtual void Ver_Ptorpedos() = 0;
    // Main-panel instruments.
    virtual void Ver_brujula() = 0;
    virtual void Ver_manometro() = 0;
    // Tube lamp n of the bow (1..6) or the stern (1..4) repainted from the tube records.
    virtual void Ver_torpedos_proa(int n) = 0;
    virtual void Ver_torpedos_popa(int n) = 0;
    // A won mission: the result stamp printed on tile `cuadro` (1..30) from the state, with the time played in
    // milliseconds of the tick count, and handed to the postmark designer.
    virtual void Ver_informe(int cuadro, int64_t jugado_ms) = 0;
    // Attack animations (class 1..3 ship, 5 aircraft; outcome 1 hit, 2 near miss; system 0..12).
    virtual void Ver_lanzador(uint8_t clase) = 0;
    virtual void Sumergir_cargas(uint8_t clase, uint8_t resultado) = 0;
    virtual void Tirar_cargas(uint8_t sistema) = 0;

    // ---- Crew messages and logbook ----------------------------------------------------------------------
    virtual void Texto_mensajes(const QString&) = 0;  // L_mensajes caption
    virtual void Mensajero_visible(bool) = 0;         // P_mensajero shown or hidden
    // The call-out: the part (x, y, ancho, alto) of the cut-away picture I_Sub_D painted stretched over the
    // whole of P_mensajero (110 x 129), plain copy.
    virtual void Pinta_aviso(float x, float y, float ancho, float alto) = 0;
    // Texto_impresora (the logbook list): the engine keeps the lines; these tell the list what changed.
    virtual void Libro_anadido(const QString&) = 0;
    virtual void Libro_quitada_primera() = 0;
    virtual void Libro_vaciado() = 0;
    // List1, the sunk-ships list.
    virtual void Hundidos_anadido(const QString&) = 0;
    virtual void Hundidos_vaciado() = 0;

    // ---- Main panel controls ----------------------------------------------------------------------------
    virtual void Pon_texto(Etiqueta, const QString&) = 0;
    // Fore and back colour of a label; Sin_cambio keeps that one.
    virtual void Pon_colores(Etiqueta, Color tinta, Color fondo) = 0;
    virtual void Pon_imagen(Boton, Imagen_boton) = 0;
    virtual void Pon_tooltip(Boton, const QString&) = 0;
    virtual void Habilita(Boton, bool) = 0;
    virtual void Visible(Boton, bool) = 0;
    // Screen buttons C_botones(0..12).
    virtual void Habilita_pantalla(int indice, bool) = 0;
    virtual void Tooltip_pantalla(int indice, const QString&) = 0;
    // I_velo shows M_velo(k): k 0..5 for orders 0..5, 6 for -1, 7 for -2.
    virtual void Pon_velocidad(int k) = 0;
    // The dial face of instrument n (1 depth gauge, 3 compass, 4 oxygen, 5 ammeter, 6 fuel): sound or broken.
    virtual void Pon_esfera(int instrumento, bool rota) = 0;
    // Needles of the small gauges P_baterias (5), P_oxigeno (4), P_fuel (6) for a value 0..999.
    virtual void Pon_aguja(int instrumento, float valor) = 0;
    virtual void Aviso_ataque(bool visible) = 0;  // S_aviso
    // The scroll bars' thumbs (the engine holds their values and runs their change rules itself).
    virtual void Pon_H_burbuja(int) = 0;
    virtual void Pon_H_timon(int) = 0;
    // Battery buttons B_bateria(1..9), priority labels L_prioridad(1..12), alarm labels L_alarma(1..12).
    virtual void Color_bateria(int n, Color) = 0;
    virtual void Tooltip_bateria(int n, const QString&) = 0;
    virtual void Texto_prioridad(int n, const QString&) = 0;
    virtual void Color_alarma(int n, Color tinta, Color fondo) = 0;

    // ---- Window, timers and menus -----------------------------------------------------------------------
    virtual void Simulacion_activa(bool) = 0;
    virtual void Intervalo_simulacion(int ms) = 0;
    virtual void Intermitencia_activa(bool) = 0;
    virtual void Texto_pausa(const QString&) = 0;      // M_pausar caption, "Pausa" / "Continua"
    virtual void Marca_velocidad(Velocidad_menu) = 0;  // checks one speed item, unchecks the others
    // Window preparation: 443 x 496 with its border and menu bar, centred on the screen; List1 over the whole
    // support area.
    virtual void Dimensiona_y_centra() = 0;
    // The window's game state has just been zeroed (when the window unloaded, or once the engine's stack unwound
    // after a closing inside a wait): what a view keeps along with that state goes too.
    virtual void Estado_ventana_vaciado() = 0;
    virtual void Coloca_lista_hundidos() = 0;
    virtual void Repinta_ventana() = 0;
    virtual Color Color_ventana() const = 0;
    virtual void Pon_color_ventana(Color) = 0;
    // Window position in twips (recoil and shaking move it and put it back).
    virtual int Izquierda() const = 0;
    virtual int Arriba() const = 0;
    virtual void Mueve_ventana(int izquierda, int arriba) = 0;
    virtual void Oculta_ventana() = 0;

    // ---- Waits and boxes --------------------------------------------------------------------------------
    // The busy wait: serves window events for ms milliseconds. Returns false when it ended early because the
    // window was closed or the program is quitting. (The engine's own EsperaTicks wraps it with the blocking
    // rules; nothing else calls this.)
    virtual bool Espera(int ms) = 0;
    // Message box, input box and beep (through plataforma::Dialogos in the window, so tests can script them).
    virtual int MsgBox(const QString& texto, int estilo, const QString& titulo) = 0;
    virtual QString InputBox(const QString& prompt, const QString& titulo, const QString& defecto) = 0;
    virtual void Beep() = 0;

    // ---- The enemy fleet's displays ---------------------------------------------------------------------
    // S_aviso moves to this left edge, in the window's pixels (its visibility goes through Aviso_ataque).
    virtual void Mueve_aviso(int izquierda) = 0;
    // La_barra, the red bar inside Pbarra: its width in pixels (0..100), and shown or hidden.
    virtual void Ancho_barra(float ancho) = 0;
    virtual void Barra_visible(bool) = 0;
    // List1's last line (the totals line) is removed.
    virtual void Hundidos_quitada_ultima() = 0;
    // ---- Torpedo launch on the side view --------------------------------------------------------------------
    // The box (x1, y1)-(x2, y2) of the support area filled solid in a colour, and a line in a colour.
    virtual void Rellena_pantallas(int x1, int y1, int x2, int y2, Color) = 0;
    virtual void Linea_pantallas(int x1, int y1, int x2, int y2, Color) = 0;
    // I_carga takes the torpedo icon of the bow room (Imagen_torpr) or the stern room (Imagen_torpo) and shows.
    virtual void Muestra_carga(bool popa) = 0;
    // I_carga moved to (x, y) of the support area, which is repainted.
    virtual void Mueve_carga(int x, int y) = 0;
    virtual void Oculta_carga() = 0;

    // ---- The boat's instruments -----------------------------------------------------------------------
    // The ammeter's two needles on P_amperimetro: L_amperioM (red) for the batteries' total, L_amperioT
    // (yellow) for the energy available, both values 0..999.
    virtual void Agujas_amperimetro(float carga_total, float carga_disponible) = 0;

    // ---- Damage and repair --------------------------------------------------------------------------------
    // Tooltip of the alarm label L_alarma(n): the remaining repair time of its system.
    virtual void Tooltip_alarma(int n, const QString&) = 0;

    // ---- Missions and code awards -------------------------------------------------------------------------
    // The answer of the mission code box checked and decoded by the program's mission reader; a refused one
    // (an empty answer included) shows the bad-code message before it returns nothing.
    virtual std::optional<Mision_leida> Lee_mision(const QString& respuesta) = 0;
    // The award's hand-over of item n (1..16): the collection window (die stamps or trading cards) shown in
    // front, the item's seven letters typed into its code boxes and VALIDAR pressed; its own validation marks the
    // item owned, redraws the checklist and writes the mark into the collection file.
    virtual void Entrega_codigo_premio(colecciones::TipoColeccion tipo, int item) = 0;

    // ---- Radar and hydrophones: the heading-up scope P_radar (85 x 85) over its picture I_radar ------------
    // Cleared back to its picture at the start of every tick, with fill style transparent and fill colour
    // white; then the tick's marks in the scope's pixels (centre (40, 40)): lines, outlined circles and dots.
    virtual void Limpia_radar() = 0;
    virtual void Linea_radar(float x1, float y1, float x2, float y2, Color) = 0;
    virtual void Circulo_radar(float x, float y, float radio, Color) = 0;
    virtual void Punto_radar(float x, float y, Color) = 0;
};

}  // namespace simulador
