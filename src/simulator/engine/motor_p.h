#pragma once
// The inside of the simulator's engine, for the engine's own files, its tests and its benchmarks only.
//
// Nucleo_K5193 is the whole engine with nothing hidden: the game state, the steps of the tick and of every rule,
// their helpers and the re-entry bookkeeping. The engine the window owns, Motor_K5193 (motor.h), derives from it
// privately and names its public face, where each of its calls is described; the engine's .cpp files define the
// core's members. The tests and the benchmarks reach the core of an engine through Interno (motor_interno.h), so
// that a test can set a situation up and run one part of the step at a time.
//
// motor.h includes this header for the base class, so its contents are visible to every file that includes
// motor.h. What keeps the window out is in two parts. The compiler refuses to turn a Motor_K5193 into its private
// base implicitly or by static_cast, and to call a member of the core that motor.h does not name; it does not
// refuse a C-style or reinterpret cast to the base, nor a file's own definition of Puerta_nucleo. The layer check
// tests/capas/motor_privado.cmake refuses the rest in every source folder but the engine's (the tests and the
// benchmarks are not read): including this header or motor_interno.h, and naming Nucleo_K5193, Puerta_nucleo or
// Interno( at all, save the window header's two lines that befriend the tests' accessor. What the window hands the
// engine by name is in programa.h.
#include "simulator/engine/enemigos.h"
#include "simulator/engine/estado.h"
#include "simulator/engine/fachada.h"
#include "simulator/engine/geometria.h"
#include "simulator/engine/programa.h"

#include <cstdint>
#include <functional>

namespace plataforma {
class Generador;
class Reloj;
}  // namespace plataforma

namespace simulador {

class Nucleo_K5193 {
public:
    Nucleo_K5193(Vista_K5193& vista, plataforma::Generador& generador, plataforma::Reloj& reloj,
                 Valores_programa programa);
    Nucleo_K5193(const Nucleo_K5193&) = delete;
    Nucleo_K5193& operator=(const Nucleo_K5193&) = delete;

    // ---- The public face (motor.h names these again and says what each does) ---------------------------------
    const Modulo_K5193& Modulo() const { return m; }
    const Ventana_K5193& Estado() const { return v; }
    bool En_espera() const { return Profundidad_espera > 0; }
    bool Cerrando() const { return Cerrado; }

    void Inicializa_programa();
    void Enciende_temporizadores();
    void Apaga_temporizadores();
    void Form_QueryUnload();
    void Form_Unload();

    void Comenzar_Click();
    void M_pausar_Click();
    void VNormal_Click();
    void Vrapido_Click();
    void VMrapido_Click();
    void Menu_crear_Click();

    void Simulacion_Timer();
    void Intermitencia_Timer();

    void C_botones_Click(int Index);
    void Entra_pantalla(uint8_t n);
    bool Da_paso_a_alarmas(uint8_t n);

    void L_mensajes_MouseDown(int16_t boton, int16_t shift, float x, float y);
    void H_burbuja_Scroll(int16_t valor);
    void H_timon_Scroll(int16_t valor);
    void H_burbuja_Movida(int16_t valor);
    void H_timon_Movida(int16_t valor);
    void B_disparo_Click();
    void B_disparo_MouseDown(int16_t boton);
    void B_Torpr_Click();
    void B_Torpo_Click();
    void B_TDest_Click();
    void B_TCruce_Click();
    void B_TAcora_Click();
    void B_dch_MouseDown(int16_t boton);
    void B_izq_MouseDown(int16_t boton);
    void B_seguimientos_Click();
    void B_bateria_Click(int16_t Index);
    void B_Bajar_Click();
    void B_subir_Click();
    void B_Perisco_Click();
    void B_retardar_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void L_maquinas_Click();
    void B_bomba_agua_MouseDown(int16_t boton, int16_t shift, float x, float y);
    void B_Bomba_M_Click();
    void B_prioridad_Click();
    void L_prioridad_Click(int16_t indice);
    void B_abastece_Click();
    void B_restos_Click();
    void B_radar_Click();
    void B_sonar_MouseDown(int16_t Button, int16_t Shift, float X, float Y);

    void EsperaTicks(int32_t ms);
    enum class Pasos { Siguen, Detenidos };
    bool Ejecuta_mando(const std::function<void()>& mando, Pasos pasos = Pasos::Siguen);
    bool Ejecuta_con_guardia(const std::function<void()>& accion) { return Ejecuta_mando(accion, Pasos::Detenidos); }
    uint8_t Nivel_fondo(float x, float y) const { return simulador::Nivel_fondo(m, x, y); }
    void Sonar_sonar();

    // ---- The state -----------------------------------------------------------------------------------------
    Modulo_K5193 m;   // lives for the program
    Ventana_K5193 v;  // lives with the window

    // ---- Frames, waits and boxes ---------------------------------------------------------------------------
    // Everything of the engine that is on the stack (steps, waits, blocks and handlers run through
    // Ejecuta_mando): counted while it lives, the closing rule runs when the last one ends.
    struct Marco {
        explicit Marco(Nucleo_K5193& nucleo);
        ~Marco();
        Marco(const Marco&) = delete;
        Marco& operator=(const Marco&) = delete;
        Nucleo_K5193& motor;
    };
    // Holds the step guard raised for as long as it lives: no tick runs a step meanwhile.
    struct Guardia {
        explicit Guardia(int& c) : n(c) { ++n; }
        ~Guardia() { --n; }
        Guardia(const Guardia&) = delete;
        Guardia& operator=(const Guardia&) = delete;
        int& n;
    };
    // Blocks the controls and stops the blink timer for its lifetime without waiting (attack animations,
    // whose frames wait inside it); nests with the waits.
    class Bloqueo_mandos {
    public:
        explicit Bloqueo_mandos(Nucleo_K5193& nucleo);
        ~Bloqueo_mandos();
        Bloqueo_mandos(const Bloqueo_mandos&) = delete;
        Bloqueo_mandos& operator=(const Bloqueo_mandos&) = delete;

    private:
        Nucleo_K5193& motor;
        Marco marco;  // the block counts as engine on the stack: a closing inside it waits for its end
    };
    // Shows a stored picture on the support area for a second and goes back to the screen that was up.
    void Muestra_imagen_momento(Imagen imagen);
    // Boxes that run from the engine; they throw Abandono when the window closed while they were open.
    int MsgBox(const QString& texto, int estilo, const QString& titulo);
    QString InputBox(const QString& prompt, const QString& titulo, const QString& defecto);

    // ---- What the engine is given --------------------------------------------------------------------------
    Vista_K5193& vista;
    plataforma::Generador& gen;
    plataforma::Reloj& reloj;
    Valores_programa programa;
    float Rnd();
    // Int(Rnd * n + k) over the engine's generator, in single precision: one draw, k..n-1+k.
    int Sorteo(int n, int k = 0);
    // A charge or a bomb that reaches the boat hits it squarely with a chance that falls with depth and rises
    // with the engines' noise: Int(Rnd * (Int(profundidad / 2) + 5)) below |engine order| + 8. One draw.
    bool Impacto_de_lleno(float profundidad);
    // The generator reseeded from the caller's clock, as the platform's Randomize does from the system's.
    void Randomize_reloj();

    // ---- Game start -------------------------------------------------------------------------------------
    void Empieza_juego();
    // The enemy-count box, asked until a usable answer comes (also used by the tests).
    void Pregunta_num_enemigos();
    // Full load of both torpedo rooms; the homing draw for the bow queued torpedo is 6 in 10 at a game start
    // and 5 in 10 at a resupply.
    void Carga_completa_tubos(bool reabastecimiento);

    // ---- Crew messages and logbook ----------------------------------------------------------------------
    void Introduce_mensaje(const QString& texto, uint8_t n, int16_t codigo);
    void Ver_mensaje();
    void Zoom_aviso();  // Paso_mensaje's call-out growth
    // Builds "<h :mm>" + texto from the game clock (texto starts with a blank) and adds it to the logbook.
    QString Linea_libro(const QString& texto) const;
    void Añade_libro(const QString& texto);

    // ---- Geometry over this game's state ----------------------------------------------------------------
    void Calcula_demora(int16_t centro, float tx, float ty, float ox, float oy, float demora_vista, int16_t& pantalla_x,
                        float& demora, float& demora_relativa) const {
        simulador::Calcula_demora(m, centro, tx, ty, ox, oy, demora_vista, pantalla_x, demora, demora_relativa);
    }
    void Genera_fondo_marino();

    // ---- Control values held by the engine ----------------------------------------------------------------
    // Sets a scroll bar; a real change runs its change rule (as the control's Change event would).
    void Pon_H_burbuja(int16_t valor);
    void Pon_H_timon(int16_t valor);
    void H_burbuja_Change();
    void H_timon_Change();

    // ---- Steps of the simulation tick, in order -----------------------------------------------------------
    void Paso_libro();             // 1
    void Paso_inicio();            // 2
    void Paso_botones();           // 3
    void Paso_reloj();             // 4
    void Paso_luz();               // 5
    void Paso_historias();         // 6
    void Paso_baterias();          // 7
    void Paso_rumbo();             // 8
    void Paso_orden_periscopio();  // 9
    void Paso_profundidad();       // 10
    void Paso_superficie();        // 11
    void Paso_inmersion();         // 12
    void Paso_cambio_maquinas();   // 13
    void Paso_combustible();       // 14
    void Paso_agujas();            // 15
    void Paso_posicion();          // 16
    void Paso_indicadores();       // 17
    void Paso_enemigos();          // 18
    void Paso_vista();             // 19
    void Paso_torpedos();          // 20
    void Paso_sensores();          // 21
    void Paso_restos();            // 22
    void Paso_radio();             // 23
    void Paso_sin_torpedos();      // 24
    void Paso_abastecimiento();    // 25
    void Paso_peligros();          // 26
    void Paso_mensaje();           // 27
    void Paso_perdida();           // 28

    // ---- Procedures of other rules, called by the step (each in its rule's own file) ---------------------
    void Consumo_baterias();
    void Inicializa_enemigos();
    void Motoriza_enemigos();
    void Dispara_torpedos();
    void Mover_torpedos();
    void Reparar_alarmas();
    void Lanzar_restos();
    void Pedidos();
    void Abastece_submarino();

    // ---- The enemy fleet (enemigos.cpp) -----------------------------------------------------------------
    // Set-up helpers, also used by the enemy step: a new manoeuvre timer and zig-zag side, a new preferred
    // detour side, a new formation station (on water and on the map) for ship k.
    void Pon_tiempo_enemigo(const uint8_t& k);
    void Pon_sentido_enemigo(const uint8_t& k);
    void Pon_escolta_enemigo(const uint8_t& k);
    // Turns `rumbo` towards `deseado` by velocidad * Paso_tiempo * 3 degrees, the short way round.
    void Buscar_rumbo(const int16_t& velocidad, const float& deseado, float& rumbo) const;
    // Parts of the enemy step, in the order the step runs them.
    void Deriva_escolta(uint8_t k);    // the station follows the main ship
    void Mueve_barco(uint8_t k);       // move, map edges, coast stop
    void Busca_rodeo(uint8_t k);       // the detour search of a coast stop
    void Maniobra_enemigo(uint8_t k);  // zig-zag legs and convoy speeds of a ship not hunting
    void Mantiene_escolta(uint8_t k);  // station keeping of a ship not hunting
    void Gira_enemigo(uint8_t k);      // turning and the detour's progress
    void Bengala_nocturna(uint8_t k);  // a ship's own flare at night
    void Sigue_barco(uint8_t k);       // distance, bearings, damage time, flare and sinking of any ship
    void Hunde_barco(uint8_t k);       // what a completed sinking records
    void Ordena_flota();               // ranking, colours and the main ship
    void Avisos_enemigos();            // the lamp S_aviso and the bar La_barra
    // The hunters' part of the step: detection, hunt, aircraft, debris deception and regrouping (cazadores.cpp,
    // aviones.cpp); the step calls them in their places.
    void Pruebas_deteccion(uint8_t k);
    void Persecucion(uint8_t k);
    void Prueba_hundiendose(uint8_t k);
    void Mueve_avion(uint8_t k);
    bool Moneda_restos();
    void Engano_restos(uint8_t j, bool moneda);
    void Reagrupa_flota();
    bool Caza_terminada = false;  // a hunt ended in this enemy step
    // Runs a placement attempt (its draws and its test) up to `veces` times and stops at the first that fits;
    // false when none did, and the caller's own fallback places the piece.
    template <class Intento>
    static bool Hasta_que_encaje(int veces, Intento&& intento) {
        for (int i = 0; i < veces; ++i)
            if (intento()) return true;
        return false;
    }
    // Bounds of the placement loops, so that a sea bottom with no fitting cell still ends the set-up.
    static constexpr int Intentos_principal = 20000;
    static constexpr int Intentos_escolta = 2000;
    // ---- The hunters: detection, alerting, the hunt and the carrier aircraft (cazadores.cpp, aviones.cpp) --
    // Ship k has found the boat; the aircraft of ship k has found it; hunting ship k renews its fix and those
    // of the hunters within 45 of it.
    void Deteccion(const uint8_t& k);
    void Deteccion_avion(const uint8_t& k);
    void Avisar2(const uint8_t& k);
    // Ship k takes the fix: the boat's place and course now, a random heading and the sign of the search.
    void Toma_fijacion(uint8_t k);
    // The attack of aircraft k is over (bomb, flight time, end of its ship's hunt, deception): it no longer
    // counts as over its target point either, so its next attack does not drop at once.
    void Termina_ataque_avion(uint8_t k);
    // True bearing, 0..360, from an observer at (ox, oy) to the point (tx, ty).
    float Demora_a(float ox, float oy, float tx, float ty) const;

    // ---- Torpedoes: the launch, the run and the reloads (torpedos.cpp) ---------------------------------------
    // One room's shot (Dispara_torpedos picks the room), one tube's run step and one tube's reload step.
    void Dispara_sala(bool popa);
    void Carrera_torpedo(bool popa, int n);
    void Recarga_tubo(bool popa, int n);
    // The window is put at (izquierda, arriba) twips, repainted, and left there for 20 ms of the simulator's
    // wait (the recoil of a shot and the shaking of a hit move it this way).
    void Mueve_ventana_momento(int izquierda, int arriba);
    // The recoil of a shot: five moves 50 twips right and left of its place, then back.
    void Retroceso();
    // A load leaving a tube, seen on the side view (a torpedo, or the debris through a bow tube): the side view
    // comes up (its sky repainted when `cielo`), a raised periscope gets its line, the load moves out of the bow
    // or the stern, then `imagen` shows for a second and the screen that was up comes back.
    void Sale_por_tubo(bool popa, bool cielo, Imagen imagen);

    // ---- Attacks on the boat, damage, repair, leaks, flooding and pumping (danos.cpp) ---------------------
    // An attack that reaches the boat: clase 1..3 a ship (depth charges or gunfire), 5 an aircraft's bomb;
    // resultado 1 a hit, 2 a near miss.
    void Atacar_al_submarino(uint8_t clase, uint8_t resultado);
    // The sonar screen button comes back only while the sonar is sound, its compartment dry and the depth
    // gauge working.
    void Habilita_boton_sonar();
    void Abre_via_agua();
    // Ends a renumbering of the repair ranks left half done and shows the ranks in force (on entering the alarms
    // screen).
    void Termina_cambio_prioridad();

    // ---- Missions and code awards -------------------------------------------------------------------------
    // A won mission's report: the stamp's tile drawn, the end time kept, the stamp printed and handed over, and
    // the finished game left as it is, unseen, with its timers off.
    void Informe_mision();
    // The award of three item codes after a won earn-codes game: die stamps (13 never counted, drawn or typed)
    // or trading cards. Ends with the simulator hidden and both timers off, so the finished game sends no box
    // from a hidden window.
    void Premio_codigos(colecciones::TipoColeccion tipo);
    // A mission code was accepted (the window's reader decoded it): the mission's fleet, scenario and word,
    // then a new game at once. Called inside Ejecuta_con_guardia.
    void Empieza_mision(int16_t enemigos, int16_t escenario, const QString& palabra);
    // A bad code ends a mission in play: no report comes when its ships are sunk.
    void Rechaza_mision();

    // ---- Supplies and debris (suministros.cpp) -------------------------------------------------------------
    // Places the waiting supply submarine on a deepest cell at least 250 pixels from the boat.
    void Situa_abastecimiento();
    // Places drawn before Situa_abastecimiento stops drawing and takes the best cell of the grid, so that a
    // sea with no fitting spot still ends the order.
    static constexpr int Intentos_abastecimiento = 10000;

    // ---- Radar, hydrophones and the active sonar (sensores.cpp) -------------------------------------------
    // A contact of this tick for the radar or for the hydrophones (lookouts on the surface): the first one is
    // announced and brings the time compression back to 1.
    void Anuncia_contacto(bool radar);
    // A mark on the scope for something at a distance and a bearing relative to the course (k pixels a map
    // pixel): an outlined circle of radius 1 for a ship or a torpedo, a dot for an aircraft or the supplier.
    void Marca_radar(float distancia, float demora_relativa, float k, bool circulo);
    // One sensor's sweep of this tick: every ship it picks up, every aircraft in the air within its range and the
    // supplier within 20, each marked at the sensor's scale and announced as its contact.
    void Marca_contactos(bool radar);
    void Cara_radar(uint8_t cara);

    // ---- The stack and the closing rule --------------------------------------------------------------------
    void Comprueba_cierre() const;
    void Transicion_periscopio();
    void Entra_bloqueo();
    void Sale_bloqueo();
    void Fin_marco();
    void Limpia_ventana();

    int Guardia_paso = 0;        // steps (and the mission menu) running
    int Profundidad_espera = 0;  // nested waits running
    int Marcos = 0;              // engine frames on the stack
    bool Cerrado = false;        // the window closed while something was on the stack
    bool Ganada_oculta = false;  // this tick's win hid the window: the rest of the tick is not run
    bool Descarga_pendiente = false;
};

}  // namespace simulador
