/*
 * Runs the engine core's game flow: preparing the window, starting a game, the simulation step the
 * timer drives, the support-area screens, menus and scroll bars, and the crew message queue and
 * logbook. The handlers share the game state and show every visible effect through the Vista_K5193
 * interface. A game starts in two stages: Inicializa_programa or Comenzar_Click sets
 * Inicio_pendiente, and the next tick's Paso_inicio runs Empieza_juego before any other step reads
 * the state. Each tick holds the step guard for its whole run, so a tick that comes during one of
 * its waits or boxes is dropped, and an Abandono from a closed window ends the tick quietly.
 */
#include "simulator/engine/motor.h"

#include "platform/aleatorio.h"
#include "platform/numeros.h"
#include "platform/reloj.h"
#include "simulator/engine/entero.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace simulador {

using plataforma::CLng;
using plataforma::RGB;

namespace {

// Pads to at least two digits with a leading zero: 7 gives "07", while 123 stays "123" because the
// width is only a minimum.
QString Dos_cifras(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

Nucleo_K5193::Nucleo_K5193(Vista_K5193& vista_, plataforma::Generador& generador, plataforma::Reloj& reloj_,
                           Valores_programa programa_)
    : vista(vista_), gen(generador), reloj(reloj_), programa(programa_) {
    // The engine starts from a zeroed window state with both timer flags set, and the view is told
    // it was emptied.
    Limpia_ventana();
}

void Nucleo_K5193::Randomize_reloj() {
    // Randomize with no argument reseeds from the single-precision seconds since midnight; the caller's clock
    // gives them, and the platform's reseed by a number takes the same 32 bits from the high half of a double.
    const float segundos = static_cast<float>(reloj.segundosDesdeMedianoche());
    // The low 32 bits stay zero, so the double's high word carries exactly the float's bit
    // pattern.
    const uint64_t alto = static_cast<uint64_t>(std::bit_cast<uint32_t>(segundos)) << 32;
    gen.Randomize(std::bit_cast<double>(alto));
}

float Nucleo_K5193::Rnd() { return gen.Rnd(); }

int Nucleo_K5193::Sorteo(int n, int k) { return plataforma::Sorteo(gen, n, k); }

bool Nucleo_K5193::Impacto_de_lleno(float profundidad) {
    // The draw range grows with depth and the threshold with the engine order in either direction.
    // Depth 100 gives a range of 50 + 5 = 55, and order ±2 gives a threshold of 10, so a hit needs
    // the drawn whole value to be below 10.
    const float fondo = Entero(profundidad / 2.0f) + 5.0f;
    return Entero(Rnd() * fondo) < static_cast<float>(std::abs(m.Orden_maquinas) + 8);
}

void Nucleo_K5193::Limpia_ventana() {
    // The whole window state is replaced by its default before the two timer flags are set. The
    // flags must come after it, or the reset would clear them.
    v = Ventana_K5193{};
    // The design values of the window's timers: both enabled (the step's 200 ms interval is the timer's own).
    v.Simulacion_activa = true;
    v.Intermitencia_activa = true;
    vista.Estado_ventana_vaciado();
}

// ---------------------------------------------------------------------------------------------------------
// Window life cycle.

void Nucleo_K5193::Inicializa_programa() {
    // Opened again while a step of the closed window still unwinds: that window's state goes now, before this
    // one is prepared, and not over the new one once the old step has ended.
    if (Descarga_pendiente) {
        Descarga_pendiente = false;
        Limpia_ventana();
    }
    // The generator is seeded here, once per window, so the seabed and enemies drawn in
    // Empieza_juego come from this seed.
    vista.Dimensiona_y_centra();
    vista.Pantalla_apoyo(Pantalla_imagen);
    Randomize_reloj();
    m.Color_formulario = vista.Color_ventana();

    // Names: a period closes each one and stores it at the next index.
    int indice = 1;
    QString nombre;
    // "A.B." stores A at 1 and B at 2. Text after the last period is dropped, and indices past
    // Num_nombres are still counted but not stored.
    for (QChar c : Texto_nombres_barcos) {
        if (c == QLatin1Char('.')) {
            if (indice <= Num_nombres) m.Nombres_barcos[indice] = nombre;
            ++indice;
            nombre.clear();
        } else {
            nombre += c;
        }
    }

    vista.Coloca_lista_hundidos();
    m.Color_cargas = RGB(145, 72, 0);
    v.Num_enemigos = 5;
    // The game itself starts at the next tick, in Paso_inicio, not here.
    m.Inicio_pendiente = true;
    vista.Repinta_ventana();
}

void Nucleo_K5193::Enciende_temporizadores() {
    // Each timer's flag in the state and the view's timer are set together, so the two never
    // disagree.
    v.Intermitencia_activa = true;
    vista.Intermitencia_activa(true);
    v.Simulacion_activa = true;
    vista.Simulacion_activa(true);
}

void Nucleo_K5193::Apaga_temporizadores() {
    v.Intermitencia_activa = false;
    vista.Intermitencia_activa(false);
    v.Simulacion_activa = false;
    vista.Simulacion_activa(false);
}

// ---------------------------------------------------------------------------------------------------------
// Screens of the support area.

void Nucleo_K5193::Muestra_imagen_momento(Imagen imagen) {
    // The screen to come back to is saved before the wait. If the wait throws Abandono, the
    // restore below never runs.
    m.Pantalla_previa = m.Pantalla_actual;
    vista.Pantalla_apoyo(Pantalla_imagen);
    vista.Muestra_imagen(imagen);
    EsperaTicks(1000);
    vista.Pantalla_apoyo(m.Pantalla_previa);
}

void Nucleo_K5193::C_botones_Click(int Index) {
    // Button k opens screen k + 1. Only button 2, the periscope's, goes through a transition with
    // waits, run through Ejecuta_mando so that an Abandono ends it quietly.
    if (m.Mandos_bloqueados || Index < 0 || Index > 12) return;
    if (Index != 2) {
        vista.Pantalla_apoyo(static_cast<uint8_t>(Index + 1));
        return;
    }
    // The transition waits with the game running: it is no step, so the ticks go on meanwhile.
    Ejecuta_mando([this] { Transicion_periscopio(); });
}

void Nucleo_K5193::Transicion_periscopio() {
    // At or above the surface the bridge is shown for one wait. Submerged, the side view shows the
    // periscope rising and then its picture, for two waits. Both paths end on the periscope
    // screen.
    if (m.Profundidad <= 0) {
        vista.Pantalla_apoyo(Pantalla_imagen);
        vista.Muestra_puente();
        EsperaTicks(1000);
    } else {
        vista.Pantalla_apoyo(Pantalla_lateral);
        vista.Muestra_periscopio_alzandose();
        EsperaTicks(1000);
        vista.Muestra_imagen(Imagen::Imagen_Peris);
        EsperaTicks(1000);
    }
    vista.Pantalla_apoyo(Pantalla_periscopio);
}

void Nucleo_K5193::Entra_pantalla(uint8_t n) {
    m.Pantalla_actual = n;
    if (n == Pantalla_sonar) {
        m.Sonar_fijo = false;
    } else if (n == Pantalla_periscopio) {
        // The horizon is computed while Periscopio_alzado still holds its old value, and only then
        // is the flag cleared; swapping these lines would always use false. Paso_historias then
        // raises the horizon by 5 each tick.
        m.Horizonte_periscopio = pantallas::Horizonte_inicial(m.Profundidad, m.Periscopio_alzado);
        m.Periscopio_alzado = false;
    } else if (n == Pantalla_alarmas) {
        // Coming to the alarms ends a renumbering left half done.
        Termina_cambio_prioridad();
    }
}

bool Nucleo_K5193::Da_paso_a_alarmas(uint8_t n) {
    // When the screen can be shown, nothing changes and false is returned. The periscope's button
    // index is its screen number minus one, matching C_botones_Click's mapping.
    if (Pantalla_utilizable(m, v, n)) return false;
    if (n == Pantalla_periscopio) vista.Habilita_pantalla(Pantalla_periscopio - 1, false);
    vista.Pantalla_apoyo(Pantalla_alarmas);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Game start.

void Nucleo_K5193::Pregunta_num_enemigos() {
    const QString prompt = QStringLiteral("INTRODUCE EL NUMERO DE ENEMIGOS (3-8)\r\n        MAYOR DE 8 ... ALEATORIO");
    const QString titulo = QStringLiteral("INTRODUCCION DEL NUMERO DE BUQUES ENEMIGOS");
    for (;;) {
        // The box offers the current count as its default, so a plain accept keeps it. The loop
        // only ends on an accepted value.
        const double valor = plataforma::ValSinLimite(InputBox(prompt, titulo, QString::number(v.Num_enemigos)));
        // Anything above 8, however large, asks for a drawn count: it is never converted.
        if (valor > 8.0) {
            v.Numero_aleatorio = true;
            return;
        }
        // Values up to 2 ask again, and so does a value that rounds below 3, so only 3 to 8 is
        // ever stored. Above 8 the count stays as it was and only the random flag is raised.
        if (valor <= 2.0) continue;
        const double redondeado = plataforma::redondeoPar(valor);
        if (redondeado < 3.0) continue;
        v.Num_enemigos = static_cast<uint8_t>(redondeado);
        return;
    }
}

void Nucleo_K5193::Carga_completa_tubos(bool reabastecimiento) {
    // Reserves and the on-board total are set before the lambda runs, so each reserve label shows
    // 6 and 4.
    v.Reserva_proa = 6;
    v.Reserva_popa = 4;
    v.Torpedos_a_bordo = 20;
    m.Disparo_enclavado = true;

    auto carga = [this](auto& tubos, int num_tubos, int probabilidad, Etiqueta etiqueta, uint8_t reserva,
                        void (Vista_K5193::*lampara)(int)) {
        for (int n = 1; n <= num_tubos; ++n) {
            // Tube n holds a type 0 torpedo and slot n + num_tubos a type 1 behind it, so the
            // arrays are used from 1 to 2 * num_tubos. Only the first half gets a load time and a
            // lamp.
            tubos[n].Estado_tubo = 2;
            tubos[n].Tipo_torpedo = 0;
            tubos[n + num_tubos].Estado_tubo = 2;
            tubos[n + num_tubos].Tipo_torpedo = 1;
            // Load times are 60 plus a drawn value, so tubes finish loading at different moments.
            tubos[n].Tiempo_carga = static_cast<float>(Sorteo(60, 1) + 60);
            (vista.*lampara)(n);
        }
        // One chance for a homing torpedo, queued behind the last tube.
        if (Sorteo(10) < probabilidad) tubos[2 * num_tubos].Tipo_torpedo = Sorteo(2) == 1 ? 2 : 3;
        vista.Pon_texto(etiqueta, QString::number(reserva));
    };
    carga(v.Tubos_proa, 6, reabastecimiento ? 5 : 6, Etiqueta::L_torpr, v.Reserva_proa,
          &Vista_K5193::Ver_torpedos_proa);
    carga(v.Tubos_popa, 4, 5, Etiqueta::L_torpo, v.Reserva_popa, &Vista_K5193::Ver_torpedos_popa);

    v.Tubo_preferente_proa = 1;
    v.Tubo_preferente_popa = 1;
    v.Ajuste_blanco = 1;
}

void Nucleo_K5193::Empieza_juego() {
    MsgBox(QStringLiteral("PREPARATE QUE COMIENZA EL JUEGO"), Caja_pregunta | Caja_solo_aceptar,
           QStringLiteral("COMENZANDO A JUGAR"));
    // The start time is taken after the box is closed, so time spent reading it is not counted.
    v.Fecha_inicio = reloj.fecha();
    v.Hora_inicio = reloj.hora();
    v.Ticks_inicio = reloj.ticks();

    v.Numero_aleatorio = false;
    // Item-code mode wins over a mission: it forces 8 enemies and ends mission mode. A mission
    // uses its own count, and only a free game asks. Numero_aleatorio is cleared first because
    // only the question can set it.
    if (programa.Modo_codigos && *programa.Modo_codigos) {
        v.Num_enemigos = 8;
        v.Modo_mision = false;
    } else if (v.Modo_mision) {
        v.Num_enemigos = static_cast<uint8_t>(v.Num_enemigos_mision);
    } else {
        Pregunta_num_enemigos();
    }

    v.Texto_impresora.clear();
    vista.Libro_vaciado();
    v.Mensajero_visible = false;
    vista.Mensajero_visible(false);
    m.Compresion_tiempo = 1;
    vista.Pon_texto(Etiqueta::L_retardo, QStringLiteral("1"));
    m.Enemigo_cerca = false;

    vista.Pantalla_apoyo(Pantalla_imagen);
    vista.Muestra_espera();

    m.Inicio_pendiente = false;
    m.Submarino_perdido = false;
    m.Orden_restos = false;
    m.Orden_disparo = false;
    m.Impacto_torpedo = false;
    m.Enemigo_atacando = false;
    vista.Aviso_ataque(false);
    m.Cambio_maquinas = false;
    vista.Pon_color_ventana(m.Color_formulario);
    // Buttons 0 to 7 are enabled again, including a periscope button that Da_paso_a_alarmas
    // switched off in the last game.
    for (int k = 0; k <= 7; ++k) vista.Habilita_pantalla(k, true);

    // Start values, in the order the game sets them.
    m.Vista_al_rumbo = false;
    m.Num_averias = 0;
    m.Agua_a_bordo = 0.0f;
    for (int n = 1; n <= Num_baterias; ++n) {
        v.Baterias[n].Estado = 0;
        v.Baterias[n].Carga = 111.0f;
        v.Baterias[n].Desgaste_aplicado = true;
    }
    for (int k = 1; k <= Num_sistemas; ++k) {
        v.Averias[k].Averiado = false;
        v.Averias[k].Tiempo_reparacion = 0.0f;
        // Priorities and the repair order both start as the identity, 1 to Num_sistemas.
        v.Averias[k].Prioridad = static_cast<uint8_t>(k);
    }
    for (int k = 1; k <= Num_sistemas; ++k) v.Orden_reparacion[k] = static_cast<uint8_t>(k);
    for (int k = 1; k <= Num_sistemas; ++k) m.Averias_por_sistema[k] = 0;
    for (int k = 1; k <= Num_sistemas; ++k) {
        // Character k - 1 of Texto_reparables set to '1' marks system k as repairable while
        // submerged, with a yellow alarm; any other character gives red.
        const bool sumergido = Texto_reparables[k - 1] == QLatin1Char('1');
        v.Averias[k].Reparable_sumergido = sumergido;
        v.Averias[k].Color_alarma = sumergido ? RGB(255, 255, 0) : RGB(255, 0, 0);
    }
    m.Num_vias_agua = 0;
    for (int k = 1; k <= Max_vias_agua; ++k) v.Vias_agua[k].Abierta = false;
    for (int k = 1; k <= Num_instrumentos; ++k) v.Averias_instrumentos[k].Averiado = false;
    m.Texto_tabla = Texto_inundacion;
    for (int r = 1; r <= Lineas_inundacion; ++r) {
        // Row r reads two 3-character numbers from a 6-character field. For r = 1, characters 0 to
        // 2 go to column 1 and 3 to 5 to column 3, and column 2 gets 177. A field toInt cannot
        // read gives 0.
        m.Tabla_inundacion[r][1] = static_cast<int16_t>(m.Texto_tabla.mid(6 * r - 6, 3).toInt());
        m.Tabla_inundacion[r][3] = static_cast<int16_t>(m.Texto_tabla.mid(6 * r - 3, 3).toInt());
        m.Tabla_inundacion[r][2] = static_cast<int16_t>(178 - r);
    }
    for (int k = 1; k <= Tam_historia; ++k) {
        m.Historia_agua[k] = 0;
        m.Historia_achique[k] = 0;
        m.Historia_caudal[k] = 0;
    }
    for (int k = 1; k <= 5; ++k) {
        m.Compartimento_inundado[k] = false;
        m.Compartimento_seco[k] = true;
    }
    m.Reloj_historia = 0.0f;
    m.Nivel_bomba = 0;
    m.Carga_disponible = 999.0f;
    m.Combustible = 999.0f;
    m.Oxigeno = 999.0f;
    m.Carga_dibujada = 0.0f;
    m.Combustible_dibujado = 0.0f;
    m.Oxigeno_dibujado = 0.0f;
    // Uses the generator seeded in Inicializa_programa, so it must run after that.
    Genera_fondo_marino();
    m.Pantalla_actual = Pantalla_mapa;
    m.Pantalla_previa = Pantalla_mapa;
    vista.Pon_velocidad(0);
    for (int instrumento : {1, 3, 4, 5, 6}) vista.Pon_esfera(instrumento, false);
    vista.Pon_imagen(Boton::B_radar, Imagen_boton::M_radar);
    m.Radar_activo = true;
    Carga_completa_tubos(false);
    m.Tiempo_bengala = 0.0f;
    m.Dia = 0;
    // The clock counts minutes of the day: 720 is 12:00, and Paso_reloj wraps it at 1440.
    m.Reloj = 720.0f;
    m.En_superficie = true;
    m.En_inmersion = false;
    m.Profundidad = 0.0f;
    m.Rumbo = 90.0f;
    m.Demora_vista = 90.0f;
    m.Orden_periscopio = false;
    vista.Habilita(Boton::B_restos, true);
    m.Restos_lanzados = 0;
    m.Restos_lanzados_previos = 0;
    m.Tipo_maquinas = 1;
    vista.Pon_texto(Etiqueta::L_maquinas, QStringLiteral("DIESEL"));
    vista.Pon_colores(Etiqueta::L_maquinas, RGB(0, 0, 0), RGB(0, 255, 0));
    m.Sub_x = 640.0f;
    m.Sub_y = 240.0f;
    m.Sonar_fijo = false;
    m.Cuenta_sonar = 0;
    // Every track slot starts at the start position, so the drawn path begins at the boat and not
    // at the origin.
    for (int k = 1; k <= Tam_recorrido; ++k) {
        m.Recorrido_x[k] = static_cast<int16_t>(std::floor(m.Sub_x));
        m.Recorrido_y[k] = static_cast<int16_t>(std::floor(m.Sub_y));
        m.Recorrido_profundidad[k] = static_cast<int16_t>(std::floor(m.Profundidad));
    }
    // These setters do nothing when the value is already 0, so the change rules run only when a
    // previous game left the planes or rudder moved.
    Pon_H_burbuja(0);
    Pon_H_timon(0);
    vista.Pon_texto(Etiqueta::Label_burbuja, QStringLiteral("NIVELADO"));
    vista.Pon_colores(Etiqueta::Label_burbuja, RGB(0, 0, 255), Sin_cambio);
    vista.Ver_brujula();
    vista.Ver_manometro();
    m.Orden_maquinas = 0;
    m.Divisas = 0;
    m.Orden_pedido = false;
    m.Abastecedor_presente = false;
    m.Torpedos_disparados = 0;
    m.Torpedos_acertados = 0;
    m.Impactos_recibidos = 0;
    m.Tiempo_emergido = 0.0;
    m.Tiempo_sumergido = 0.0;
    m.Distancia_emergida = 0.0;
    m.Distancia_sumergida = 0.0;
    vista.Ver_mapa();

    for (auto& columna : v.Mapa_hundidos) columna.fill(0);
    v.List1.clear();
    vista.Hundidos_vaciado();
    m.Indice_restos = 0;
    v.Toneladas_hundidas = 0;

    // The name index is drawn before Inicializa_enemigos runs.
    m.Indice_nombres = static_cast<uint8_t>(Sorteo(37) + 1);
    Inicializa_enemigos();

    for (int i = 1; i <= Tam_cola; ++i) m.Cola_mensajes[i].clear();
    m.Mensaje_visible = false;
    m.Ticks_mensaje = 0;
    m.Contacto_radar = false;
    m.Sin_contacto_radar = true;
    m.Contacto_hidrofono = false;
    m.Sin_contacto_hidrofono = true;

    vista.Pantalla_apoyo(Pantalla_mapa);
}

void Nucleo_K5193::Genera_fondo_marino() { simulador::Genera_fondo_marino(m, gen); }

// ---------------------------------------------------------------------------------------------------------
// Menus.

void Nucleo_K5193::Comenzar_Click() {
    // Also the restart after a loss: the next tick starts a new game, and the simulation timer is
    // switched on even if it was paused.
    m.Inicio_pendiente = true;
    v.Simulacion_activa = true;
    vista.Simulacion_activa(true);
    vista.Texto_pausa(QStringLiteral("Pausa"));
    // Inside a wait the outermost wait unblocks and restarts the blink timer when it ends.
    if (Profundidad_espera == 0) {
        m.Mandos_bloqueados = false;
        v.Intermitencia_activa = true;
        vista.Intermitencia_activa(true);
    }
}

void Nucleo_K5193::M_pausar_Click() {
    // The menu text names the next action: "Pausa" while running, "Continua" while paused.
    v.Simulacion_activa = !v.Simulacion_activa;
    vista.Simulacion_activa(v.Simulacion_activa);
    vista.Texto_pausa(v.Simulacion_activa ? QStringLiteral("Pausa") : QStringLiteral("Continua"));
}

void Nucleo_K5193::VNormal_Click() {
    if (m.Mandos_bloqueados) return;
    // Each tick advances the game by the same amount whatever its interval, so shorter intervals
    // only make the game run faster in real time. Ignored while a wait blocks the controls.
    vista.Intervalo_simulacion(200);
    vista.Marca_velocidad(Velocidad_menu::VNormal);
}

void Nucleo_K5193::Vrapido_Click() {
    if (m.Mandos_bloqueados) return;
    vista.Intervalo_simulacion(75);
    vista.Marca_velocidad(Velocidad_menu::Vrapido);
}

void Nucleo_K5193::VMrapido_Click() {
    if (m.Mandos_bloqueados) return;
    vista.Intervalo_simulacion(37);
    vista.Marca_velocidad(Velocidad_menu::VMrapido);
}

// ---------------------------------------------------------------------------------------------------------
// Scroll bars.

void Nucleo_K5193::Pon_H_burbuja(int16_t valor) {
    // An unchanged value is ignored, so a program-set value never reruns the change rule.
    // Otherwise the state, the view and the rule follow in that order.
    if (valor == v.Valor_H_burbuja) return;
    v.Valor_H_burbuja = valor;
    vista.Pon_H_burbuja(valor);
    H_burbuja_Change();
}

void Nucleo_K5193::Pon_H_timon(int16_t valor) {
    if (valor == v.Valor_H_timon) return;
    v.Valor_H_timon = valor;
    vista.Pon_H_timon(valor);
    H_timon_Change();
}

void Nucleo_K5193::H_burbuja_Scroll(int16_t valor) { v.Valor_H_burbuja = valor; }

void Nucleo_K5193::H_timon_Scroll(int16_t valor) { v.Valor_H_timon = valor; }

void Nucleo_K5193::H_burbuja_Movida(int16_t valor) {
    // Unlike Pon_H_burbuja, this runs the change rule even when the value did not change.
    v.Valor_H_burbuja = valor;
    H_burbuja_Change();
}

void Nucleo_K5193::H_timon_Movida(int16_t valor) {
    v.Valor_H_timon = valor;
    H_timon_Change();
}

// ---------------------------------------------------------------------------------------------------------
// The simulation step.

void Nucleo_K5193::Simulacion_Timer() {
    // A tick due while a step (or its wait or box) runs is dropped: the game stands still meanwhile.
    if (Guardia_paso > 0 || Cerrado) return;
    Marco marco(*this);
    // The guard is held until the tick returns or unwinds, which is what turns away a nested tick
    // at the check above.
    const Guardia guardia(Guardia_paso);
    // Cleared each tick; only Paso_enemigos sets it, on a win.
    Ganada_oculta = false;
    try {
        // The order matters: a pending game starts before time advances, and Paso_reloj computes
        // the tick's time steps, which Paso_luz, Paso_historias and the later steps read.
        Paso_libro();
        Paso_inicio();
        Paso_botones();
        Paso_reloj();
        Paso_luz();
        Paso_historias();
        Paso_baterias();
        Paso_rumbo();
        Paso_orden_periscopio();
        Paso_profundidad();
        Paso_superficie();
        Paso_inmersion();
        Paso_cambio_maquinas();
        Paso_combustible();
        Paso_agujas();
        Paso_posicion();
        Paso_indicadores();
        Paso_enemigos();
        // A win has hidden the window and stopped its timers: nothing more of this tick may run, or a loss in
        // the same tick would show its box over a hidden window and switch the timers back on.
        if (Ganada_oculta) return;
        Paso_vista();
        Paso_torpedos();
        Paso_sensores();
        Paso_restos();
        Paso_radio();
        Paso_sin_torpedos();
        Paso_abastecimiento();
        Paso_peligros();
        Paso_mensaje();
        Paso_perdida();
    } catch (const Abandono&) {
        // The window closed inside a wait or box of this step: the rest of the step is not run.
    }
}

void Nucleo_K5193::Paso_libro() {
    // Only one line goes per tick, so a burst of entries past 500 is trimmed over several ticks.
    if (v.Texto_impresora.size() > 500) {
        v.Texto_impresora.removeFirst();
        vista.Libro_quitada_primera();
    }
}

void Nucleo_K5193::Paso_inicio() {
    if (m.Inicio_pendiente) Empieza_juego();
}

void Nucleo_K5193::Paso_botones() {
    // The retard button blinks with the blink phase only while time is compressed.
    if (m.Compresion_tiempo == 1)
        vista.Pon_imagen(Boton::B_retardar, Imagen_boton::M_retardo);
    else
        vista.Pon_imagen(Boton::B_retardar, m.Fase_parpadeo ? Imagen_boton::M_retardo : Imagen_boton::M_retardo2);

    // The fire button stays still while locked and blinks while free.
    if (m.Disparo_enclavado) {
        vista.Pon_imagen(Boton::B_disparo, Imagen_boton::M_disparo);
        vista.Pon_tooltip(Boton::B_disparo, QStringLiteral("Disparo T.(ENCLAVADO)"));
    } else {
        vista.Pon_imagen(Boton::B_disparo, m.Fase_parpadeo ? Imagen_boton::M_disparo : Imagen_boton::M_disparo2);
        vista.Pon_tooltip(Boton::B_disparo, QStringLiteral("DISPARO TORPEDOS"));
    }

    // The sonar button is only updated while the sonar screen is shown.
    if (m.Pantalla_actual != Pantalla_sonar) return;
    if (!m.Sonar_fijo) {
        vista.Pon_imagen(Boton::B_sonar, Imagen_boton::M_sonar);
        vista.Pon_tooltip(Boton::B_sonar, QStringLiteral("ESCANEAR"));
        return;
    }
    if (m.Fase_parpadeo) {
        // Counts ticks that fall in the blink's on phase, so the automatic ping comes on the sixth
        // such tick and then the count starts over.
        ++m.Cuenta_sonar;
        if (m.Cuenta_sonar > 5) {
            m.Cuenta_sonar = 0;
            vista.Pon_imagen(Boton::B_sonar, Imagen_boton::M_sonar);
            vista.Beep();
            Sonar_sonar();
            // Set before the later steps of this tick and cleared in Paso_enemigos, so only
            // Paso_reloj through Paso_indicadores and the enemies' motion see the ping.
            m.Ping_sonar = true;
        }
    } else {
        vista.Pon_imagen(Boton::B_sonar, Imagen_boton::M_sonar2);
    }
    vista.Pon_tooltip(Boton::B_sonar, QStringLiteral("SONAR FIJO"));
}

void Nucleo_K5193::Paso_reloj() {
    // At compression 1 a tick is 0.08 minutes: base 0.16, torpedoes 0.208, ships 0.192 and planes
    // 0.32.
    v.Paso_tiempo = static_cast<float>(m.Compresion_tiempo) * 0.08f;
    v.Paso_base = 2.0f * v.Paso_tiempo;
    v.Paso_torpedos = v.Paso_base * 1.3f;
    v.Paso_barcos = v.Paso_base * 1.2f;
    v.Paso_aviones = 2.0f * v.Paso_base;

    m.Reloj += v.Paso_tiempo;
    if (m.Reloj >= 1440.0f) {
        m.Reloj = 0.0f;  // the overshoot is dropped
        ++m.Dia;
    }
    // The hour comes from the rounded minutes, so 1439.6 reads 24 :00 until the clock wraps.
    m.Horas = static_cast<int16_t>(CLng(m.Reloj) / 60);
    // 754.3 minutes gives CLng 754, so 12 hours, and CLng(34.3) gives 34 minutes.
    m.Minutos = static_cast<int16_t>(CLng(m.Reloj - 60.0f * m.Horas));
    m.Texto_hora = QString::number(m.Horas) + QStringLiteral(" :");

    // The label is written only when the clock moved. A broken instrument 2 shows "<<<<<<"
    // instead, and the drawn value is still updated.
    if (m.Reloj != m.Reloj_dibujado) {
        vista.Pon_texto(Etiqueta::E_reloj, v.Averias_instrumentos[2].Averiado ? QStringLiteral("<<<<<<")
                                                                              : m.Texto_hora + Dos_cifras(m.Minutos));
        m.Reloj_dibujado = m.Reloj;
    }
}

void Nucleo_K5193::Paso_luz() {
    const float reloj = m.Reloj;
    // Day is 9:00 to 19:00 and night is before 7:00 or from 21:00. The two 120-minute spans
    // between them are twilight, with u from 0 to 120.
    const bool dia = reloj >= 540.0f && reloj < 1140.0f;
    if (dia) {
        m.Color_cielo = RGB(0, 247, 250);
        m.Luz = 250;
        m.Color_mar = RGB(0, 0, 238);
        m.Color_fondo_marino = RGB(85, 128, 11);
    } else if (reloj < 420.0f || reloj >= 1260.0f) {
        m.Color_cielo = RGB(0, 0, 0);
        m.Luz = 0;
        m.Color_mar = RGB(0, 0, 40);
        m.Color_fondo_marino = RGB(54, 60, 11);
    } else {
        // Dawn and dusk: u minutes from full night.
        // The factors are double precision, as the game computed them: 50 minutes give exactly 105 of light.
        const double u = reloj < 540.0f ? reloj - 420.0f : 1260.0f - reloj;
        // At u = 120 the sky is (0, 249, 252).
        m.Color_cielo = RGB(0, CLng(u * 2.075), CLng(u * 2.1));
        m.Luz = static_cast<int16_t>(std::floor(u * 2.1));
        m.Color_mar = RGB(0, 0, CLng(u * 1.663 + 40.0));
        m.Color_fondo_marino = RGB(CLng(u * 0.258 + 54.0), CLng(u * 0.566 + 60.0), 11);
    }

    // A flare counts down only outside full day, so time left on it when day begins is kept until
    // dusk. While it burns it overrides sky, sea and light, but not the seabed colour.
    if (!dia) {
        m.Tiempo_bengala -= v.Paso_tiempo;
        if (m.Tiempo_bengala > 0.0f) {
            m.Color_cielo = RGB(0, 99, 157);
            m.Color_mar = RGB(0, 0, 100);
            m.Luz = 157;
        } else {
            m.Tiempo_bengala = 0.0f;
        }
    }

    // Both warnings count down in any light, and while one is positive the sky flickers at random
    // between yellow and red each tick.
    auto destello = [this](float& aviso) {
        aviso -= v.Paso_tiempo;
        if (aviso > 0.0f)
            m.Color_cielo = Sorteo(2) == 0 ? RGB(255, 255, 0) : RGB(255, 0, 0);
        else
            aviso = 0.0f;
    };
    destello(m.Aviso_impacto);
    destello(m.Aviso_hundimiento);
}

namespace {
// A history slides one place towards slot 1 (slot 0 stays unused) and takes the newest value, whole, at its end.
template <class Serie>
void Desliza_historia(Serie& serie, int tamaño, float nuevo) {
    // Slot 1's value is dropped and the values move down one slot. With [3, 5, 7] and a new 8.9,
    // the series becomes [5, 7, 8].
    for (int k = 1; k < tamaño; ++k) serie[k] = serie[k + 1];
    serie[tamaño] = static_cast<int16_t>(std::floor(nuevo));
}
}  // namespace

void Nucleo_K5193::Paso_historias() {
    m.Reloj_historia += v.Paso_tiempo;
    // At compression 1 this fires every fourth tick (0.32 minutes), with the overshoot dropped.
    // The track's 5-minute period takes 63 ticks.
    if (m.Reloj_historia >= 0.25f) {
        m.Reloj_historia = 0.0f;
        Desliza_historia(m.Historia_agua, Tam_historia, m.Agua_a_bordo);
        Desliza_historia(m.Historia_achique, Tam_historia, m.Caudal_achique);
        Desliza_historia(m.Historia_caudal, Tam_historia, m.Caudal_agua);
    }
    m.Reloj_recorrido += v.Paso_tiempo;
    if (m.Reloj_recorrido >= 5.0f) {
        m.Reloj_recorrido = 0.0f;
        Desliza_historia(m.Recorrido_x, Tam_recorrido, m.Sub_x);
        Desliza_historia(m.Recorrido_y, Tam_recorrido, m.Sub_y);
        Desliza_historia(m.Recorrido_profundidad, Tam_recorrido, m.Profundidad);
    }
    // The horizon rises by 5 each tick, up to 101.
    m.Horizonte_periscopio = static_cast<int16_t>(std::min(101, m.Horizonte_periscopio + 5));
}

// The boat's steps, Paso_baterias to Paso_indicadores, are in barco.cpp.

void Nucleo_K5193::Paso_enemigos() {
    Motoriza_enemigos();
    m.Restos_lanzados_previos = m.Restos_lanzados;
    // A mission is won when the sunk count reaches the enemy count. The report turns mission mode
    // off and marks the tick so that the rest of it is skipped.
    if (v.Modo_mision && m.Hundidos_partida == v.Num_enemigos) {
        Informe_mision();
        v.Modo_mision = false;  // the report is made once
        Ganada_oculta = true;
    }
    if (programa.Modo_codigos && *programa.Modo_codigos && m.Hundidos_partida == v.Num_enemigos) {
        *programa.Modo_codigos = false;
        Premio_codigos(coleccionDeTipoCodigos(programa.Tipo_codigos ? *programa.Tipo_codigos : 0));
        Ganada_oculta = true;
    }
    // The torpedo impact flag lasts only while a torpedo is running.
    if (!m.Torpedo_en_marcha) m.Impacto_torpedo = false;
    m.Ping_sonar = false;
}

void Nucleo_K5193::Paso_vista() {
    // Each tick redraws only the screen in force.
    switch (m.Pantalla_actual) {
    case Pantalla_mapa: vista.Ver_mapa(); break;
    case Pantalla_sonar: vista.Ver_sonar(); break;
    case Pantalla_periscopio: vista.Ver_periscopio(); break;
    case Pantalla_baterias: vista.Ver_baterias(); break;
    case Pantalla_alarmas: vista.Ver_alarmas(); break;
    case Pantalla_aguas: vista.Ver_aguas(); break;
    case Pantalla_recorrido: vista.Ver_recorrido(); break;
    case Pantalla_profundidades: vista.Ver_profundidades(); break;
    case Pantalla_radio: vista.Ver_radio(); break;
    case Pantalla_hundidos: vista.Ver_hundidos(); break;
    case Pantalla_estadisticas: vista.Ver_estadisticas(); break;
    case Pantalla_torpedos: vista.Ver_Ptorpedos(); break;
    default: break;  // the side view, the logbook and a picture stay as they were drawn
    }
}

void Nucleo_K5193::Paso_torpedos() {
    // A latched fire order is served first; torpedoes then move and alarms are repaired every
    // tick.
    if (m.Orden_disparo) Dispara_torpedos();
    Mover_torpedos();
    Reparar_alarmas();
}

// Paso_sensores to Paso_peligros: sensors (sensores.cpp), debris (here), radio (radio.cpp), the no-torpedo loss
// and the dangers (barco.cpp), supplies (suministros.cpp).
void Nucleo_K5193::Paso_restos() {
    if (m.Orden_restos) Lanzar_restos();
}

void Nucleo_K5193::Paso_mensaje() {
    Ver_mensaje();
    Zoom_aviso();
}

void Nucleo_K5193::Paso_perdida() {
    // Water above 88 or more than 7 damages sinks the boat. Other steps may also set the flag, and
    // Empieza_juego clears it.
    if (m.Agua_a_bordo > 88.0f || m.Num_averias > 7) m.Submarino_perdido = true;
    if (!m.Submarino_perdido) return;
    Muestra_imagen_momento(Imagen::Imagen_Socorro);
    MsgBox(QStringLiteral("Capitan su submarino ha sido destruido"), Caja_solo_aceptar, QStringLiteral("HUNDIMIENTO"));
    // Paso_perdida is the last step, so the new game starts at the start of the next tick.
    Comenzar_Click();
}

// ---------------------------------------------------------------------------------------------------------
// Crew messages and logbook.

void Nucleo_K5193::Introduce_mensaje(const QString& texto, uint8_t n, int16_t codigo) {
    // Queues the n-th period-ended sentence of texto, counted from 1: "A.B.C." with n = 2 queues
    // "B". With n = 0 or fewer sentences than n, nothing is queued.
    int puntos = 0;
    QString frase;
    for (QChar c : texto) {
        if (c != QLatin1Char('.')) {
            frase += c;
            continue;
        }
        if (++puntos != n) {
            frase.clear();
            continue;
        }
        // The queue, the history and the codes all shift one slot down, so the message in slot 1
        // is lost even if it was never shown.
        for (int i = 1; i < Tam_cola; ++i) {
            m.Cola_mensajes[i] = m.Cola_mensajes[i + 1];
            m.Historial_mensajes[i] = m.Historial_mensajes[i + 1];
            m.Codigos_mensajes[i] = m.Codigos_mensajes[i + 1];
        }
        if (frase == QStringLiteral("CAPITAN,TIENE QUE DESTRUIR AL BUQUE")) {
            const int principal = Indice_principal(v);
            frase += QLatin1Char(' ') + v.Enemigos[principal].Nombre;
        }
        m.Cola_mensajes[Tam_cola] = frase;
        m.Historial_mensajes[Tam_cola] = frase;
        m.Codigos_mensajes[Tam_cola] = codigo;
        return;
    }
}

void Nucleo_K5193::Ver_mensaje() {
    // Shows the lowest-numbered waiting message, only when no message is on screen, and empties
    // its slot. Codes outside 1 to 9 keep the last speaker's place.
    if (m.Mensaje_visible) return;
    for (int i = 1; i <= Tam_cola; ++i) {
        if (m.Cola_mensajes[i].isEmpty()) continue;
        m.Mensaje_visible = true;
        m.Ticks_mensaje = 0;
        vista.Texto_mensajes(m.Cola_mensajes[i]);
        m.Cola_mensajes[i].clear();
        m.Indice_historial = Tam_cola;
        v.Mensajero_visible = true;
        vista.Mensajero_visible(true);
        m.Crecimiento_aviso = 1.0f;
        const int codigo = m.Codigos_mensajes[i];
        if (codigo >= 1 && codigo <= 9) {
            m.Hablante_x = Lugares_hablantes[codigo].x;
            m.Hablante_y = Lugares_hablantes[codigo].y;
        }
        return;
    }
}

void Nucleo_K5193::Zoom_aviso() {
    if (!v.Mensajero_visible) return;
    // The growth goes from 1 by 0.5 per tick up to 4. The first draw is at 1.5 with size 80 ×
    // 94.5, and at 4 the box is 30 × 37, moved 30 and 33 from the start.
    m.Crecimiento_aviso = std::min(4.0f, m.Crecimiento_aviso + 0.5f);
    const float z = m.Crecimiento_aviso;
    vista.Pinta_aviso((m.Hablante_x - 46) + (z - 1.0f) * 10.0f, (m.Hablante_y - 54) + (z - 1.0f) * 11.0f,
                      110.0f - 20.0f * z, 129.0f - 23.0f * z);
}

void Nucleo_K5193::Intermitencia_Timer() {
    m.Fase_parpadeo = !m.Fase_parpadeo;
    // A message is hidden on the fourth blink tick after it was shown or last clicked.
    if (++m.Ticks_mensaje > 3) {
        m.Ticks_mensaje = 0;
        m.Mensaje_visible = false;
        vista.Texto_mensajes(QString());
        v.Mensajero_visible = false;
        vista.Mensajero_visible(false);
    }
}

void Nucleo_K5193::L_mensajes_MouseDown(int16_t boton, int16_t /*shift*/, float /*x*/, float /*y*/) {
    // Left jumps to the newest history entry, and right steps one older, down to slot 1. Any other
    // button just shows the current entry again and restarts the hide countdown.
    if (boton == 1)
        m.Indice_historial = Tam_cola;
    else if (boton == 2 && m.Indice_historial > 1)
        --m.Indice_historial;
    vista.Texto_mensajes(m.Historial_mensajes[m.Indice_historial]);
    m.Ticks_mensaje = 0;
}

QString Nucleo_K5193::Linea_libro(const QString& texto) const {
    // With a time text of "12 :" and 5 minutes, the line reads "<12 :05>" followed by the text,
    // using the time from the last Paso_reloj.
    return QLatin1Char('<') + m.Texto_hora + Dos_cifras(m.Minutos) + QLatin1Char('>') + texto;
}

void Nucleo_K5193::Añade_libro(const QString& texto) {
    const QString linea = Linea_libro(texto);
    // The line is kept in the state and shown in the view together. Paso_libro trims the state
    // past 500 lines.
    v.Texto_impresora.append(linea);
    vista.Libro_anadido(linea);
}

}  // namespace simulador
