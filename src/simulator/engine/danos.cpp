// Attacks on the boat and what they break; the crew's repairs in priority order; the leaks, the water they let
// in, the compartments it floods and the pump that drains it; and the controls of the water and alarm screens.
#include "simulator/engine/motor.h"

#include "simulator/engine/entero.h"

#include <algorithm>
#include <cmath>

namespace simulador {

using plataforma::RGB;

// ---------------------------------------------------------------------------------------------------------
// Attacks.

void Nucleo_K5193::Abre_via_agua() {
    ++m.Num_vias_agua;
    // The new count names the slot: a slot whose leak is still open only gets a new time.
    Via_agua& via = v.Vias_agua[m.Num_vias_agua];
    via.Abierta = true;
    via.Tiempo_restante = static_cast<float>(Sorteo(90, 1) + 120);
}

void Nucleo_K5193::Atacar_al_submarino(uint8_t clase, uint8_t resultado) {
    const bool impacto = resultado == 1;

    // What the hit breaks is drawn before anything is shown.
    int instrumento = 0;
    bool instrumento_roto = false;
    uint8_t sistema = 0;
    if (impacto) {
        instrumento = Sorteo(6) + 1;
        const int r = Sorteo(8);
        if (r < 3 && !v.Averias_instrumentos[instrumento].Averiado) {
            v.Averias_instrumentos[instrumento].Averiado = true;
            v.Averias_instrumentos[instrumento].Tiempo_reparacion = static_cast<float>(Sorteo(60, 1) + 60);
            instrumento_roto = true;
        }
        // Gunfire is not limited by the damage count: with every system already out of action there is
        // nothing left to draw, and the draw below would never end.
        bool alguno_sano = false;
        for (int n = 1; n <= Num_sistemas; ++n) alguno_sano = alguno_sano || !v.Averias[n].Averiado;
        if (alguno_sano) {
            do {
                sistema = static_cast<uint8_t>(Sorteo(12) + 1);
            } while (v.Averias[sistema].Averiado);
            v.Averias[sistema].Averiado = true;
            ++m.Impactos_recibidos;
            ++m.Averias_por_sistema[sistema];
        }
    }

    // The attacker passes over, the charge sinks towards the boat, and falls on the system it broke. The
    // frames wait one tick each; the controls stay blocked for the whole of each animation.
    m.Pantalla_previa = m.Pantalla_actual;
    vista.Pantalla_apoyo(Pantalla_imagen);
    {
        Bloqueo_mandos bloqueo(*this);
        vista.Ver_lanzador(clase);
        Comprueba_cierre();
        vista.Sumergir_cargas(clase, resultado);
        Comprueba_cierre();
    }
    vista.Pantalla_apoyo(Pantalla_lateral);
    {
        Bloqueo_mandos bloqueo(*this);
        vista.Tirar_cargas(sistema);
        Comprueba_cierre();
    }
    vista.Pantalla_apoyo(m.Pantalla_previa);

    // The window shakes: a hit flashes yellow and red twenty times, a near miss only jolts it. Each shake is
    // painted and held for a moment, as the recoil's moves are, or the player would see none of them.
    const int x = vista.Izquierda();
    const int y = vista.Arriba();
    if (impacto) {
        for (int k = 1; k <= 20; ++k) {
            if (vista.Color_ventana() == RGB(255, 255, 0)) {
                vista.Pon_color_ventana(RGB(255, 0, 0));
                Mueve_ventana_momento(x - 100, y - 100);
            } else {
                vista.Pon_color_ventana(RGB(255, 255, 0));
                Mueve_ventana_momento(x + 100, y + 100);
            }
        }
        vista.Pon_color_ventana(m.Color_formulario);
    } else {
        for (int k = 1; k <= 5; ++k) {
            const int paso = k % 2 == 1 ? 50 : -50;
            Mueve_ventana_momento(x + paso, y + paso);
        }
    }
    vista.Mueve_ventana(x, y);

    if (impacto) {
        if (instrumento_roto) {
            const Datos_instrumento& datos = Tabla_instrumentos[instrumento];
            Introduce_mensaje(Frases_instrumento_roto, static_cast<uint8_t>(instrumento), datos.Hablante);
            Añade_libro(QString::fromUtf8(datos.Libro_averia));
            if (instrumento != 2) vista.Pon_esfera(instrumento, true);
            if (instrumento == 1) vista.Habilita_pantalla(7, false);
            if (instrumento == 3) {
                vista.Habilita_pantalla(0, false);
                vista.Habilita_pantalla(6, false);
            }
        }
        if (sistema != 0) {
            const Datos_sistema& datos = Tabla_sistemas[sistema];
            Introduce_mensaje(Frases_sistema_roto, sistema, datos.Hablante);
            Añade_libro(QString::fromUtf8(datos.Libro_averia));
            v.Averias[sistema].Tiempo_reparacion = static_cast<float>(Sorteo(datos.A, 1) + datos.B);
            if (sistema == 4 && m.Profundidad > 0.0f) vista.Habilita_pantalla(2, false);
            if (sistema == 6) {
                for (int n = 1; n <= Num_baterias; ++n) {
                    float& carga = v.Baterias[n].Carga;
                    carga = carga - carga * 20.0f / 100.0f;
                    if (carga < 0.0f) carga = 0.0f;
                }
            }
            if (sistema == 7) vista.Habilita_pantalla(1, false);
        }
        if (m.Num_vias_agua < Max_vias_agua) Abre_via_agua();
        const int d = Sorteo(6) + 1;
        if (d > 1 && m.Num_vias_agua < Max_vias_agua) Abre_via_agua();
        if (sistema != 0) ++m.Num_averias;
    }

    // Now and then a ship's attack is shown as a picture for a moment; an aircraft's never.
    const int dibujo = Sorteo(5);
    if (dibujo == 1 && clase != 5) {
        const Imagen imagen = Sorteo(2) == 1 ? Imagen::Imagen_Lcargas : Imagen::Imagen_Lcargas2;
        Muestra_imagen_momento(imagen);
    }
    vista.Repinta_ventana();
}

// ---------------------------------------------------------------------------------------------------------
// Repair, leaks, flooding and pumping: one step of each, every tick of a running game.

void Nucleo_K5193::Habilita_boton_sonar() {
    if (!v.Averias[7].Averiado && !m.Compartimento_inundado[1] && !v.Averias_instrumentos[1].Averiado)
        vista.Habilita_pantalla(1, true);
}

void Nucleo_K5193::Reparar_alarmas() {
    const float paso = v.Paso_tiempo;

    // Broken instruments are all mended together, submerged or not.
    for (int n = 1; n <= Num_instrumentos; ++n) {
        Averia_instrumento& ins = v.Averias_instrumentos[n];
        if (!ins.Averiado) continue;
        ins.Tiempo_reparacion = ins.Tiempo_reparacion - paso;
        if (ins.Tiempo_reparacion >= 0.0f) continue;
        ins.Averiado = false;
        const Datos_instrumento& datos = Tabla_instrumentos[n];
        Introduce_mensaje(Frases_instrumento_reparado, static_cast<uint8_t>(n), datos.Hablante);
        Añade_libro(QString::fromUtf8(datos.Libro_reparacion));
        if (n != 2) vista.Pon_esfera(n, false);
        if (n == 1) {
            vista.Habilita_pantalla(7, true);
            Habilita_boton_sonar();
        }
        if (n == 3) {
            vista.Habilita_pantalla(0, true);
            vista.Habilita_pantalla(6, true);
        }
    }

    // A damaged periscope still gives the bridge view on the surface.
    if (v.Averias[4].Averiado) vista.Habilita_pantalla(2, m.Profundidad == 0.0f);

    // One system at a time: the first in priority order that is damaged and can be worked on where the boat is.
    bool ocupado = false;
    for (int k = 1; k <= Num_sistemas; ++k) {
        const int s = v.Orden_reparacion[k];
        if (s >= 1 && s <= Num_sistemas) {
            Averia_sistema& sis = v.Averias[s];
            const bool se_puede = m.Profundidad == 0.0f || sis.Reparable_sumergido;
            if (se_puede && sis.Averiado && !ocupado) {
                ocupado = true;
                sis.Tiempo_reparacion = sis.Tiempo_reparacion - paso;
                if (sis.Tiempo_reparacion < 0.0f) {
                    sis.Averiado = false;
                    const Datos_sistema& datos = Tabla_sistemas[s];
                    Introduce_mensaje(Frases_sistema_reparado, static_cast<uint8_t>(s), datos.Hablante);
                    Añade_libro(QString::fromUtf8(datos.Libro_reparacion));
                    sis.Tiempo_reparacion = 0.0f;
                    if (s == 4) vista.Habilita_pantalla(2, true);
                    if (s == 7) Habilita_boton_sonar();
                    if (m.Num_averias > 0) --m.Num_averias;
                }
            }
        }
        vista.Tooltip_alarma(k, QString::number(static_cast<int>(Entero(v.Averias[k].Tiempo_reparacion))));
    }

    // Leaks seal themselves in any order. The count then names the slots still open, so the next hit reuses
    // the lowest free one once everything has sealed and the count can never stay stuck at its top.
    bool sellada = false;
    for (int n = 1; n <= Max_vias_agua; ++n) {
        Via_agua& via = v.Vias_agua[n];
        if (!via.Abierta) continue;
        via.Tiempo_restante = via.Tiempo_restante - paso;
        if (via.Tiempo_restante < 0.0f) {
            via.Tiempo_restante = 0.0f;
            via.Abierta = false;
            via.Entrada = 0.0f;
            sellada = true;
        }
    }
    if (sellada) {
        int abiertas = 0;
        for (int n = 1; n <= Max_vias_agua; ++n) abiertas += v.Vias_agua[n].Abierta ? 1 : 0;
        m.Num_vias_agua = static_cast<uint8_t>(abiertas);
    }

    // Water comes in through every open leak, more the deeper the boat.
    const float d = std::min(m.Profundidad, 140.0f);
    float total = 0.0f;
    for (int n = 1; n <= Max_vias_agua; ++n) {
        Via_agua& via = v.Vias_agua[n];
        if (!via.Abierta) continue;
        via.Entrada = (static_cast<float>(Sorteo(395, 1)) / 10000.0f + d * 395.0f / 140.0f / 10000.0f) * paso;
        m.Agua_a_bordo = m.Agua_a_bordo + via.Entrada;
        total = total + via.Entrada;
    }

    // Each flooding and each drying of a compartment is announced once.
    for (int k = 1; k <= 5; ++k) {
        const Datos_compartimento& datos = Tabla_compartimentos[k];
        if (m.Agua_a_bordo > datos.Umbral && !m.Compartimento_inundado[k]) {
            m.Compartimento_inundado[k] = true;
            m.Compartimento_seco[k] = false;
            Introduce_mensaje(Frases_entra_agua, static_cast<uint8_t>(k), datos.Hablante);
            Añade_libro(QString::fromUtf8(datos.Libro_inundado));
            if (k == 1) vista.Habilita_pantalla(1, false);
        }
        if (m.Agua_a_bordo <= datos.Umbral && !m.Compartimento_seco[k]) {
            m.Compartimento_seco[k] = true;
            m.Compartimento_inundado[k] = false;
            Introduce_mensaje(Frases_sin_agua, static_cast<uint8_t>(k), datos.Hablante);
            Añade_libro(QString::fromUtf8(datos.Libro_seco));
            if (k == 1) Habilita_boton_sonar();
        }
    }

    if (m.Agua_a_bordo > 100.0f) m.Agua_a_bordo = 100.0f;
    const float escala = paso * 1.106f;
    m.Caudal_agua = escala > 0.0f ? total * 100.0f / escala : 0.0f;

    // The crew working the pump by hand keeps no steady pace.
    if (m.Bomba_manual) {
        if (Sorteo(2, 1) == 1)
            m.Nivel_bomba = static_cast<uint8_t>(Sorteo(3));
        else
            m.Nivel_bomba = static_cast<uint8_t>(Sorteo(2));
    }

    float p = static_cast<float>(m.Nivel_bomba) / 7.0f * paso;
    if (m.Agua_a_bordo > 0.0f) {
        m.Agua_a_bordo = m.Agua_a_bordo - p;
        if (m.Agua_a_bordo < 0.0f) m.Agua_a_bordo = 0.0f;
    }
    if (p > m.Agua_a_bordo) p = m.Agua_a_bordo;
    // Once the hull is dry the pump stops by itself.
    if (p <= 0.0f) m.Nivel_bomba = 0;
    m.Caudal_achique = escala > 0.0f ? p * 100.0f / escala : 0.0f;
}

// ---------------------------------------------------------------------------------------------------------
// Controls of the water and alarm screens.

void Nucleo_K5193::B_bomba_agua_MouseDown(int16_t boton, int16_t /*shift*/, float /*x*/, float /*y*/) {
    if (m.Mandos_bloqueados) return;
    if (boton == 1 && m.Nivel_bomba > 0) --m.Nivel_bomba;
    if (boton == 2 && m.Nivel_bomba < 7) ++m.Nivel_bomba;
    // An electric pump needs battery energy.
    if (m.Carga_disponible == 0.0f) m.Nivel_bomba = 0;
}

void Nucleo_K5193::B_Bomba_M_Click() {
    if (m.Mandos_bloqueados) return;
    m.Bomba_manual = !m.Bomba_manual;
    // Pumping by hand only makes sense with water aboard.
    if (m.Agua_a_bordo <= 0.0f) m.Bomba_manual = false;
    m.Nivel_bomba = 0;
}

void Nucleo_K5193::B_prioridad_Click() {
    if (m.Mandos_bloqueados) return;
    v.Cambiando_prioridad = !v.Cambiando_prioridad;
    if (v.Cambiando_prioridad) {
        for (int n = 1; n <= Num_sistemas; ++n) {
            vista.Texto_prioridad(n, QString());
            v.Averias[n].Prioridad_nueva = 0;
        }
        v.Prioridades_asignadas = 0;
    } else {
        for (int n = 1; n <= Num_sistemas; ++n) vista.Texto_prioridad(n, QString::number(v.Averias[n].Prioridad));
    }
}

void Nucleo_K5193::L_prioridad_Click(int16_t indice) {
    if (indice < 1 || indice > Num_sistemas) return;
    if (!v.Cambiando_prioridad || v.Averias[indice].Prioridad_nueva != 0) return;
    ++v.Prioridades_asignadas;
    v.Averias[indice].Prioridad_nueva = static_cast<uint8_t>(v.Prioridades_asignadas);
    vista.Texto_prioridad(indice, QString::number(v.Prioridades_asignadas));
    if (v.Prioridades_asignadas < Num_sistemas) return;
    // All twelve numbered: the new order comes into force.
    for (int n = 1; n <= Num_sistemas; ++n) {
        v.Averias[n].Prioridad = v.Averias[n].Prioridad_nueva;
        v.Averias[n].Prioridad_nueva = 0;
        v.Orden_reparacion[v.Averias[n].Prioridad] = static_cast<uint8_t>(n);
    }
    v.Cambiando_prioridad = false;
}

void Nucleo_K5193::Termina_cambio_prioridad() {
    v.Cambiando_prioridad = false;
    v.Prioridades_asignadas = 0;
    for (int n = 1; n <= Num_sistemas; ++n) vista.Texto_prioridad(n, QString::number(v.Averias[n].Prioridad));
}

}  // namespace simulador
