#pragma once
// The submarine simulator's whole game state, as plain records with no behaviour.
//
// Two halves, because they live for different spans:
//  - Modulo_K5193: values that exist from program start to program end. Closing the simulator keeps them
//    (the message history, the danger announcements, the flash timers, the sea bottom...); a new game sets
//    only the fields it lists and every other keeps what the previous game left.
//  - Ventana_K5193: values that live with the simulator window. They are zeroed when the window unloads, so
//    the next opening finds them as a freshly created window would (the enemy records, tubes, batteries,
//    systems, leaks, the time steps...). The few control properties that the engine reads back (timers, the
//    call-out's visibility, the two list boxes, the scroll bars, the radar button's picture) sit in its own
//    part, Mandos_K5193.
//
// Conventions of the state:
//  - every array keeps its slot 0 (and column/row 0 of the grids) unused, so indexes are the game's own
//    numbers: Baterias[1..9], Averias[1..12], Cola_mensajes[1..50], Fondo_marino[1..100][1..76];
//  - single-precision values are float, double precision double, the 16-bit fields int16_t, the 8-bit
//    unsigned ones uint8_t; flags are bool (a flag's number, -1 or 0, would matter only where a flag is
//    printed, and none is);
//  - colours are plataforma::Color, red in the low byte.
// Units: map pixels (x east, y south, 800 x 608), degrees from north clockwise kept in 0..360, depth units
// (two to the metre; 22 periscope depth, beyond 284 the hull gives way), game minutes of a 1440-minute day.
#include "platform/color.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>
#include <cstdint>

namespace simulador {

using plataforma::Color;

// ---------------------------------------------------------------------------------------------------------
// Sizes and numbers shared by the whole engine.

constexpr int Columnas_fondo = 100;  // sea-bottom cells of 8 x 8 pixels: columns 1..100
constexpr int Filas_fondo = 76;      //                                   rows 1..76
constexpr int Num_sistemas = 12;     // 1 fuel tank, 2 oxygen, 3 radar, 4 periscope and snorkel, 5 bow torpedoes,
                                     // 6 batteries, 7 sonar, 8 engines, 9 rudder, 10 TDC, 11 hydrophones,
                                     // 12 stern torpedoes
constexpr int Num_instrumentos = 6;  // 1 depth gauge, 2 clock, 3 compass, 4 oxygen meter, 5 ammeter, 6 fuel meter
constexpr int Num_baterias = 9;
constexpr int Max_vias_agua = 14;
constexpr int Max_enemigos = 8;
constexpr int Num_nombres = 48;
constexpr int Tam_cola = 50;       // message queue and history
constexpr int Tam_historia = 25;   // water, pump and inflow samples
constexpr int Tam_recorrido = 90;  // track and depth samples
constexpr int Max_restos = 40;     // ring of wreck places
constexpr int Lineas_inundacion = 18;

// Screens of the support area.
enum Pantalla : uint8_t {
    Pantalla_lateral = 0,
    Pantalla_mapa = 1,
    Pantalla_sonar = 2,
    Pantalla_periscopio = 3,
    Pantalla_baterias = 4,
    Pantalla_alarmas = 5,
    Pantalla_aguas = 6,
    Pantalla_recorrido = 7,
    Pantalla_profundidades = 8,
    Pantalla_radio = 9,
    Pantalla_hundidos = 10,
    Pantalla_estadisticas = 11,
    Pantalla_torpedos = 12,
    Pantalla_libro = 13,
    Pantalla_imagen = 50,
};

namespace pantallas {
// The screens the support area has, 0 to 13 and the picture screen 50. Asked for any other number, it switches
// to nothing and is only refreshed.
constexpr bool Pantalla_definida(int n) {
    return (n >= Pantalla_lateral && n <= Pantalla_libro) || n == Pantalla_imagen;
}
// The periscope screen's horizon on entry: -40 (the step raises it), or 101 at once when the boat is at 6 depth
// units or less or a picture has just left the periscope up.
constexpr int16_t Horizonte_inicial(float profundidad, bool periscopio_alzado) {
    return (profundidad <= 6.0f || periscopio_alzado) ? int16_t(101) : int16_t(-40);
}
}  // namespace pantallas

// A point of float pixels (formation stations) and of whole pixels (wreck places).
struct Punto_f {
    float x = 0.0f;
    float y = 0.0f;
};
struct Punto_i {
    int16_t x = 0;
    int16_t y = 0;
};

// ---------------------------------------------------------------------------------------------------------
// Records that later rules fill.

// One enemy ship or aircraft; ships and aircraft share the layout (the aircraft-only and ship-only fields
// are marked). A ship is afloat while Puntos > 0, sinking while Puntos <= 0 and Tiempo_hundimiento > 0,
// sunk when both are <= 0.
struct Unidad_enemiga {
    float Pos_x = 0.0f, Pos_y = 0.0f;            // position on the map
    float Objetivo_x = 0.0f, Objetivo_y = 0.0f;  // target point (the boat at the last fix; an aircraft's bomb point)
    float Punto_a_x = 0.0f, Punto_a_y = 0.0f;    // search point A: target carried along Rumbo_fijado
    float Punto_b_x = 0.0f, Punto_b_y = 0.0f;    // search point B: target carried along Rumbo_azar
    float Rumbo_fijado = 0.0f;                   // the boat's course when the fix was taken
    float Rumbo_azar = 0.0f;                     // random heading drawn with the fix, 0..359
    float Tiempo_fijado = 0.0f;                  // game minutes since the fix
    int16_t Sentido_fijado = 0;                  // +1 search points ahead of the fix, -1 behind
    bool Reapuntar = false;                      // the hunter turns to its target point this tick
    float Rumbo_actual = 0.0f;                   // course steered
    float Rumbo_deseado = 0.0f;                  // course wanted; the course turns towards it
    float Rumbo_rodeo = 0.0f;                    // course of a coast detour
    int16_t Lado_rodeo = 0;                      // 1 starboard detour, other values port
    bool Parado_costa = false;                   // ran into land, turning to or sailing its detour
    int16_t Nudos = 0;                           // speed in knots (ships 0..20, aircraft 20)
    int16_t Nudos_previos = 0;                   // speed kept while stopped at a coast
    float Distancia_sub = 0.0f;                  // distance from the boat
    float Distancia_objetivo = 0.0f;             // distance to the target point
    float Distancia_escolta = 0.0f;              // distance to its formation station
    float Tamaño = 0.0f;                         // apparent size in the periscope, 0..15
    int16_t Pantalla_x = 0;                      // x in the periscope picture
    float Demora = 0.0f;                         // true bearing from the boat
    float Demora_relativa = 0.0f;                // bearing relative to the boat's course
    Color Color_unidad = 0;                      // drawing colour by distance rank
    uint8_t Clase = 0;                           // 1 destroyer, 2 cruiser, 3 battleship
    QString Nombre;                              // ship name, up to 10 characters
    int16_t Toneladas = 0;                       // 1800..15984
    int16_t Puntos = 0;                          // hit points (type code 2, 6, 9 or 16 when new)
    float Tiempo_averia = 0.0f;                  // minutes it stays slowed by a hit
    float Espera_bengala = 0.0f;                 // minutes to its next night flare
    bool Bengala_en_aire = false;                // a flare of this ship is rising
    float Altura_bengala = 0.0f;                 // height of the rising flare
    int16_t Lado_maniobra = 0;                   // +1/-1 side of zig-zags and deflections
    float Tiempo_maniobra = 0.0f;                // ships: to the next manoeuvre; aircraft: flight / take-off time
    float Distancia_rodeo = 0.0f;                // part of a coast detour still to sail
    bool Rodeo_iniciado = false;                 // Distancia_rodeo set for the current coast stop
    uint8_t Cargas = 0;                          // depth charges left, 0..23
    bool Persiguiendo = false;                   // ship hunts the boat; aircraft attacks
    float Radio_persecucion = 0.0f;              // the hunter re-aims when its target lies farther
    float Distancia_salida = 0.0f;               // run-out after a depth-charge pass, 3..6
    bool Pasada_hecha = false;                   // a pass was made and the ship runs out
    float Tiempo_hundimiento = 0.0f;             // sinking time left
    bool Sobre_objetivo = false;                 // over its target point; attacks when leaving it
    bool Avion_activo = false;                   // aircraft only: its ship carries it
    uint8_t Estado_avion = 0;                    // aircraft only: 0 on board, 1 patrolling, 2 returning
    float Altura_avion = 0.0f;                   // aircraft only: drawing altitude
    bool Bomba_lanzada = false;                  // aircraft only: this flight's bomb is gone
    int16_t Radio_x = 0, Radio_y = 0;            // ship only: last radio report
    int16_t Radio_nudos = 0, Radio_rumbo = 0, Radio_distancia = 0;

    // Ship only: the last detour search found no free side; the ship stays stopped at the coast and searches
    // again at the next step.
    bool Sin_rodeo = false;
};

// One torpedo tube and the torpedo in it. In the queued slots behind the tubes only Estado_tubo (2 present,
// 0 gone) and Tipo_torpedo are used.
struct Tubo_torpedo {
    uint8_t Estado_tubo = 0;  // 0 empty, 1 reloading, 2 loaded, 3 running
    bool Acertado = false;    // the current run has hit
    float Rumbo_torpedo = 0.0f;
    float Pos_x = 0.0f, Pos_y = 0.0f;
    float Autonomia = 0.0f;  // run time left, minutes
    bool Armado = false;
    float Tiempo_carga = 0.0f;  // minutes of reloading still needed
    float Distancia_sub = 0.0f;
    float Demora_relativa = 0.0f;
    int16_t Pantalla_x = 0;
    float Demora_torpedo = 0.0f;
    bool Defectuoso = false;
    float Estela = 0.0f;       // wake size in the periscope view
    uint8_t Tipo_torpedo = 0;  // 0..3; 2 and 3 home on a ship
    uint8_t Ajuste = 0;        // target setting 1..3 copied at launch
    float Profundidad_torpedo = 0.0f;
};

struct Bateria {
    uint8_t Estado = 0;              // 0 good, 1 fair, 2 low, 3 recharging
    float Carga = 0.0f;              // 0..111
    bool Desgaste_aplicado = false;  // already worn in the current diesel run
};

struct Averia_sistema {
    bool Averiado = false;
    uint8_t Prioridad = 0;        // repair rank 1..12, 1 first
    uint8_t Prioridad_nueva = 0;  // rank given while renumbering, 0 not yet
    float Tiempo_reparacion = 0.0f;
    bool Reparable_sumergido = false;
    Color Color_alarma = 0;  // yellow when repairable submerged, red when not
};

struct Averia_instrumento {
    bool Averiado = false;
    float Tiempo_reparacion = 0.0f;
};

struct Via_agua {
    bool Abierta = false;
    float Tiempo_restante = 0.0f;  // minutes until it seals itself
    float Entrada = 0.0f;          // water it let in this tick, percentage points
};

// ---------------------------------------------------------------------------------------------------------
// Module state: lives for the whole program.

struct Modulo_K5193 {
    // Game control.
    bool Inicio_pendiente = false;   // a new game is set up at the next tick
    bool Submarino_perdido = false;  // the step plays the loss sequence
    bool Mandos_bloqueados = false;  // a wait or an attack animation runs: handlers ignore input
    bool Fase_parpadeo = false;      // blink phase, flipped every 600 ms
    int16_t Compresion_tiempo = 0;   // 1..10
    bool Enemigo_cerca = false;      // an attacker is close: compression may not be raised
    bool Peligro = false;            // some danger holds this tick
    Color Color_formulario = 0;      // the window's own background, put back after flashes

    // Boat position and motion.
    float Sub_x = 0.0f, Sub_y = 0.0f;
    float Sub_x_previa = 0.0f, Sub_y_previa = 0.0f;
    float Rumbo = 0.0f;
    float Profundidad = 0.0f;
    float Profundidad_previa = 0.0f;
    float Velocidad = 0.0f;      // pixels per tick, negative astern
    int16_t Orden_maquinas = 0;  // -2..5
    uint8_t Tipo_maquinas = 0;   // 1 diesel, 2 electric
    bool Cambio_maquinas = false;
    bool Orden_periscopio = false;
    bool En_superficie = false;
    bool En_inmersion = false;

    // Energy and air.
    float Carga_disponible = 0.0f;
    bool Carga_permitida = false;
    float Combustible = 0.0f;
    float Oxigeno = 0.0f;
    float Carga_dibujada = 0.0f, Combustible_dibujado = 0.0f, Oxigeno_dibujado = 0.0f;

    // Water and pumps.
    float Agua_a_bordo = 0.0f;  // percent
    uint8_t Nivel_bomba = 0;    // 0..7
    bool Bomba_manual = false;
    float Caudal_achique = 0.0f;
    float Caudal_agua = 0.0f;
    uint8_t Num_vias_agua = 0;
    uint8_t Num_averias = 0;
    std::array<bool, 6> Compartimento_inundado{};  // 1 sonar, 2 rudder, 3 engines, 4 hydrophones, 5 batteries
    std::array<bool, 6> Compartimento_seco{};
    // The 18 water lines of the flooding picture: [r][1] left x, [r][2] y, [r][3] right x.
    std::array<std::array<int16_t, 4>, Lineas_inundacion + 1> Tabla_inundacion{};

    // Clock, light and colours.
    float Reloj = 0.0f;  // 0..1440 minutes
    int16_t Dia = 0;
    int16_t Horas = 0, Minutos = 0;
    QString Texto_hora;  // hour as "#0 :"
    float Reloj_dibujado = 0.0f;
    int16_t Luz = 0;  // 250 by day, 0 at night
    Color Color_cielo = 0, Color_mar = 0, Color_fondo_marino = 0;
    float Tiempo_bengala = 0.0f;
    float Aviso_impacto = 0.0f;
    float Aviso_hundimiento = 0.0f;
    Color Color_cargas = 0;

    // Views and instruments.
    uint8_t Pantalla_actual = 0;
    uint8_t Pantalla_previa = 0;
    float Demora_vista = 0.0f;
    bool Vista_al_rumbo = false;
    float Demora_vista_dibujada = 0.0f, Rumbo_dibujado = 0.0f;
    int16_t Orden_dibujada = 0;
    int16_t Horizonte_periscopio = 0;  // up to 101
    bool Periscopio_alzado = false;

    // Histories, newest at the top index.
    float Reloj_historia = 0.0f;
    std::array<int16_t, Tam_historia + 1> Historia_agua{}, Historia_achique{}, Historia_caudal{};
    float Reloj_recorrido = 0.0f;
    std::array<int16_t, Tam_recorrido + 1> Recorrido_x{}, Recorrido_y{}, Recorrido_profundidad{};

    // Sensors.
    bool Radar_activo = false;
    float Barrido_radar = 0.0f;
    float Radio_hidrofono = 0.0f;
    bool Contacto_radar = false, Sin_contacto_radar = false;
    bool Contacto_radar_ahora = false;
    bool Contacto_hidrofono = false, Sin_contacto_hidrofono = false;
    bool Contacto_hidrofono_ahora = false;
    bool Ping_sonar = false;
    bool Sonar_fijo = false;
    uint8_t Cuenta_sonar = 0;
    std::array<uint8_t, 8> Sonar_fondo{}, Sonar_restos{};  // samples 0..7 (all used)

    // Weapons.
    bool Orden_disparo = false;
    bool Disparo_enclavado = false;
    bool Torpedo_en_marcha = false;
    bool Impacto_torpedo = false;

    // Enemies, sinking and names.
    bool Enemigo_atacando = false;
    int16_t Hundidos_partida = 0;
    int16_t Indice_restos = 0;
    std::array<QString, Num_nombres + 1> Nombres_barcos{};
    uint8_t Indice_nombres = 0;

    // Supplies and debris.
    int32_t Divisas = 0;
    bool Orden_pedido = false;
    bool Abastecedor_presente = false;
    float Abastecedor_x = 0.0f, Abastecedor_y = 0.0f, Abastecedor_rumbo = 0.0f;
    float Abastecedor_distancia = 0.0f, Abastecedor_tamaño = 0.0f;
    float Abastecedor_demora = 0.0f, Abastecedor_marcacion = 0.0f;
    int16_t Abastecedor_pantalla_x = 0;
    uint8_t Restos_lanzados = 0;
    uint8_t Restos_lanzados_previos = 0;
    bool Orden_restos = false;

    // Dangers already announced.
    bool Aviso_achique = false, Aviso_sucumbir = false, Aviso_ahogo = false, Aviso_profundidad = false;

    // Statistics.
    int32_t Torpedos_disparados = 0, Torpedos_acertados = 0;
    int16_t Impactos_recibidos = 0;
    double Tiempo_emergido = 0.0, Tiempo_sumergido = 0.0;
    double Distancia_emergida = 0.0, Distancia_sumergida = 0.0;
    std::array<int32_t, Num_sistemas + 1> Averias_por_sistema{};

    // Crew messages: queue waiting to be shown (newest at 50, "" a free slot), the last 50 ever queued, and
    // the speaker code of each waiting message.
    std::array<QString, Tam_cola + 1> Cola_mensajes{};
    std::array<QString, Tam_cola + 1> Historial_mensajes{};
    std::array<int16_t, Tam_cola + 1> Codigos_mensajes{};
    int16_t Hablante_x = 0, Hablante_y = 0;  // speaker's place in the cut-away picture
    float Crecimiento_aviso = 0.0f;          // call-out zoom 1..4
    uint8_t Indice_historial = 0;            // history slot being browsed, 0 before the first message
    bool Mensaje_visible = false;
    int16_t Ticks_mensaje = 0;

    // Sea bottom: levels 0 (land) to 8, [i][j] for column i 1..100 and row j 1..76.
    std::array<std::array<uint8_t, Filas_fondo + 1>, Columnas_fondo + 1> Fondo_marino{};
    QString Texto_tabla;  // work text of the game start
};

// ---------------------------------------------------------------------------------------------------------
// Window state: lives with the simulator window; zeroed when it unloads.

// The control properties the engine reads back, kept apart from the game's values: the window shows each one
// through the facade as the engine sets it. (What only the widgets need, such as the timer's interval and the
// message strip's caption, the widgets keep themselves.)
struct Mandos_K5193 {
    bool Simulacion_activa = false;     // Simulacion.Enabled
    bool Intermitencia_activa = false;  // Intermitencia.Enabled
    bool Mensajero_visible = false;     // P_mensajero.Visible
    QStringList Texto_impresora;        // the logbook list, oldest first
    QStringList List1;                  // the sunk-ships list
    int16_t Valor_H_burbuja = 0;        // dive planes, -5..5
    int16_t Valor_H_timon = 0;          // rudder, -3..3

    // The picture B_radar shows as the hydrophone step last set it (0 none yet, 1 M_radar, 2 M_serviola,
    // 3 M_hidrofon): the step puts a picture only when it changes, so the button does not flicker every tick.
    uint8_t Cara_B_radar = 0;
};

// The game's values of the window's lifetime, with the control mirrors above under the same name.
struct Ventana_K5193 : Mandos_K5193 {
    // Time steps, computed anew every tick from Compresion_tiempo.
    float Paso_tiempo = 0.0f;    // game minutes per tick = Compresion_tiempo * 0.08
    float Paso_base = 0.0f;      // 2 * Paso_tiempo
    float Paso_barcos = 0.0f;    // Paso_base * 1.2
    float Paso_aviones = 0.0f;   // Paso_base * 2
    float Paso_torpedos = 0.0f;  // Paso_base * 1.3

    // Game set-up and missions.
    uint8_t Num_enemigos = 0;       // 3..8 (5 until the first game asks)
    bool Numero_aleatorio = false;  // the fleet set-up draws the count
    bool Modo_mision = false;
    int16_t Num_enemigos_mision = 0;
    int16_t Escenario_mision = 0;  // 2 anchored target, 3 under way
    QString Palabra_secreta;       // 17 characters
    // The game's start: the date, which the mission report prints, and the time of day, which nothing reads;
    // it is kept, with Hora_fin, as the game's record of when it was played.
    QDate Fecha_inicio;
    QTime Hora_inicio;
    // The start on the program's tick count: the time played is measured from it, so that a clock set back or
    // forward during the game, or a game past midnight, does not change it.
    int64_t Ticks_inicio = 0;
    // The time of day a won mission ended: recorded beside Hora_inicio, read by nothing (the report measures the
    // time played on the tick count).
    QTime Hora_fin;

    // The fleet.
    std::array<Unidad_enemiga, Max_enemigos + 1> Enemigos{};
    std::array<Unidad_enemiga, Max_enemigos + 1> Aviones_enemigos{};
    uint8_t Tipo_escenario = 0;  // 2 anchored main ship with escorts, 3 convoy
    uint8_t Buque_principal = 0;
    std::array<Punto_f, Max_enemigos + 1> Puntos_escolta{};
    std::array<uint8_t, Max_enemigos + 1> Orden_distancia{};
    uint8_t Barco_mas_cercano = 0;
    float Distancia_minima = 0.0f;
    int32_t Toneladas_hundidas = 0;
    std::array<std::array<uint8_t, Filas_fondo + 1>, Columnas_fondo + 1> Mapa_hundidos{};
    std::array<Punto_i, Max_restos + 1> Restos_hundidos{};

    // Torpedo rooms: bow tube n (1..6) with its queued torpedo at n + 6; stern tube n (1..4) at n + 4.
    std::array<Tubo_torpedo, 13> Tubos_proa{};
    std::array<Tubo_torpedo, 9> Tubos_popa{};
    uint8_t Reserva_proa = 0, Reserva_popa = 0;
    uint8_t Torpedos_a_bordo = 0;
    uint8_t Tubo_preferente_proa = 0, Tubo_preferente_popa = 0;
    uint8_t Ajuste_blanco = 0;  // 1 destroyer, 2 cruiser, 3 battleship

    // Batteries.
    std::array<Bateria, Num_baterias + 1> Baterias{};
    float Carga_total = 0.0f;

    // Systems, instruments, leaks and the repair order.
    std::array<Averia_sistema, Num_sistemas + 1> Averias{};
    std::array<uint8_t, Num_sistemas + 1> Orden_reparacion{};
    std::array<Averia_instrumento, Num_instrumentos + 1> Averias_instrumentos{};
    std::array<Via_agua, Max_vias_agua + 1> Vias_agua{};
    bool Cambiando_prioridad = false;
    int16_t Prioridades_asignadas = 0;

    // Radio reports.
    float Tiempo_radio = 0.0f;
    int16_t Hora_radio = 0;

    // Hourly re-arming of the danger announcements.
    bool Aviso_horario = false;
};

// The ships in play are 1..Barcos_en_juego and the main ship is Indice_principal. Both fields are bytes that can
// hold more than the fleet's arrays, so every walk over the fleet and every look at the main ship is bounded here.
inline int Barcos_en_juego(const Ventana_K5193& v) {
    return v.Num_enemigos < Max_enemigos ? v.Num_enemigos : Max_enemigos;
}
inline int Indice_principal(const Ventana_K5193& v) {
    return v.Buque_principal < Max_enemigos ? v.Buque_principal : Max_enemigos;
}

// Whether the boat can show screen n: the map and the track need the compass (instrument 3), the depth history
// the depth gauge (instrument 1), and the periscope sees nothing from depth 30 down, nor below the surface with
// the periscope (system 4) broken. A screen it cannot show gives way to the alarms screen.
inline bool Pantalla_utilizable(const Modulo_K5193& m, const Ventana_K5193& v, uint8_t n) {
    switch (n) {
    case Pantalla_mapa:
    case Pantalla_recorrido: return !v.Averias_instrumentos[3].Averiado;
    case Pantalla_profundidades: return !v.Averias_instrumentos[1].Averiado;
    case Pantalla_periscopio: return !(m.Profundidad >= 30.0f || (v.Averias[4].Averiado && m.Profundidad != 0.0f));
    default: return true;
    }
}

}  // namespace simulador
