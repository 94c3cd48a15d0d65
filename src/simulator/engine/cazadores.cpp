// The hunters' part of the enemy step: how the ships find the boat and tell each other, the hunt with its
// depth-charge passes and gunfire, the debris deception and the regrouping after a hunt. The carrier aircraft
// are in aviones.cpp. Every attack on the boat goes through Atacar_al_submarino, which runs to its end (its
// animation and waits included) before the hunt goes on; when the window closes meanwhile it throws Abandono
// and the rest of the enemy step is not run.
#include "simulator/engine/motor.h"

#include "simulator/engine/entero.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace simulador {

// ---------------------------------------------------------------------------------------------------------
// The fix and the alerts.

void Nucleo_K5193::Toma_fijacion(uint8_t k) {
    Unidad_enemiga& e = v.Enemigos[k];
    e.Objetivo_x = m.Sub_x;
    e.Objetivo_y = m.Sub_y;
    e.Tiempo_fijado = 0.0f;
    e.Rumbo_fijado = m.Rumbo;
    e.Rumbo_azar = static_cast<float>(Sorteo(360));
    e.Sentido_fijado = Sorteo(3) == 0 ? int16_t{-1} : int16_t{1};
}

void Nucleo_K5193::Deteccion(const uint8_t& k) {
    const int n = Barcos_en_juego(v);
    Unidad_enemiga& e = v.Enemigos[k];
    e.Persiguiendo = true;
    Toma_fijacion(k);
    v.Aviones_enemigos[k].Persiguiendo = true;
    // The ships round it join in, sunk ones too (their record is still there); each draws its own fix.
    for (int j = 1; j <= n; ++j) {
        Unidad_enemiga& otro = v.Enemigos[j];
        if (otro.Persiguiendo || Distancia(otro.Pos_x, otro.Pos_y, e.Pos_x, e.Pos_y) >= 250.0f) continue;
        otro.Persiguiendo = true;
        Toma_fijacion(static_cast<uint8_t>(j));
        v.Aviones_enemigos[j].Persiguiendo = true;
    }
    // The finder re-aims at once and starts a fresh approach.
    e.Radio_persecucion = 0.0f;
    e.Pasada_hecha = false;
}

void Nucleo_K5193::Deteccion_avion(const uint8_t& k) {
    Unidad_enemiga& avion = v.Aviones_enemigos[k];
    if (avion.Persiguiendo || avion.Bomba_lanzada) return;
    avion.Persiguiendo = true;
    avion.Objetivo_x = m.Sub_x;
    avion.Objetivo_y = m.Sub_y;
    Unidad_enemiga& e = v.Enemigos[k];
    if (e.Puntos <= 0) return;  // its ship is gone: the aircraft attacks alone
    if (!e.Persiguiendo) Toma_fijacion(k);
    e.Persiguiendo = true;
    const int n = Barcos_en_juego(v);
    for (int j = 1; j <= n; ++j) {
        Unidad_enemiga& otro = v.Enemigos[j];
        if (otro.Persiguiendo || Distancia(otro.Pos_x, otro.Pos_y, e.Pos_x, e.Pos_y) >= 250.0f) continue;
        otro.Persiguiendo = true;
        Toma_fijacion(static_cast<uint8_t>(j));
    }
}

void Nucleo_K5193::Avisar2(const uint8_t& k) {
    Toma_fijacion(k);
    const int n = Barcos_en_juego(v);
    const Unidad_enemiga& e = v.Enemigos[k];
    // The hunters close by hear it too; ship k is one of them and so draws its heading and sign again.
    for (int j = 1; j <= n; ++j) {
        const Unidad_enemiga& otro = v.Enemigos[j];
        if (otro.Persiguiendo && Distancia(otro.Pos_x, otro.Pos_y, e.Pos_x, e.Pos_y) < 45.0f)
            Toma_fijacion(static_cast<uint8_t>(j));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Detection tests.

void Nucleo_K5193::Pruebas_deteccion(uint8_t k) {
    // Every test runs, even after an earlier one has found the boat: each find takes the fix again.
    const float d = v.Enemigos[k].Distancia_sub;
    const bool periscopio = m.Pantalla_actual == Pantalla_periscopio;
    const float prof = m.Profundidad;

    // 1. Seen on the surface.
    if (prof == 0.0f && d < Termino_luz(m.Luz, 22) + 20.0) Deteccion(k);
    // 2. The periscope is seen.
    if (periscopio && d < 10.0f && Rnd() * (Entero(d * 500.0f) + 50.0f) < Termino_luz(m.Luz, 5) + 3.0) Deteccion(k);
    // 3. A shallow boat is seen.
    if (prof < 6.0f && d < 25.0f && Rnd() * (Entero(d * 100.0f) + 20.0f) < Termino_luz(m.Luz, 8) + 3.0) Deteccion(k);
    // 4. A ping is heard.
    if (m.Ping_sonar && d < 40.0f && Rnd() * 50.0f < 10.0f) Deteccion(k);
    // 5. Right on top of the boat.
    if (d < 1.0f && prof > 1.0f &&
        Rnd() * Entero(prof * 10.0f / static_cast<float>(std::max<int16_t>(m.Compresion_tiempo, 1))) < 10.0f)
        Deteccion(k);
    // 6. The torpedoes of an attack have stopped and the ship knows it was attacked.
    if (d < 45.0f && !m.Torpedo_en_marcha && m.Impacto_torpedo) Deteccion(k);
    // 7. A torpedo wake is seen: the alarm comes once the torpedoes have stopped (test 6).
    if (d < 20.0f && m.Torpedo_en_marcha && Rnd() * 10000.0f < 10.0f) m.Impacto_torpedo = true;
    // 8. The faster the boat, the farther it is heard.
    for (int i = 1; i <= 4; ++i)
        if (d < 10.0f * i && std::fabs(m.Velocidad) > v.Paso_base * 0.1f * i) Deteccion(k);
    // 9. The pump is heard.
    if (m.Nivel_bomba > 2 && d < m.Nivel_bomba * 3.0f && Rnd() * Entero(prof * 20.0f) < 5.0f) Deteccion(k);
}

void Nucleo_K5193::Prueba_hundiendose(uint8_t k) {
    // A torpedoed ship gives the alarm as it goes down.
    if (v.Enemigos[k].Distancia_sub < 45.0f && !m.Torpedo_en_marcha && m.Impacto_torpedo) Deteccion(k);
}

// ---------------------------------------------------------------------------------------------------------
// The hunt.

void Nucleo_K5193::Persecucion(uint8_t k) {
    Unidad_enemiga& e = v.Enemigos[k];
    const float d = e.Distancia_sub;
    const bool periscopio = m.Pantalla_actual == Pantalla_periscopio;
    const float prof = m.Profundidad;

    m.Enemigo_atacando = true;
    // An attacker close by stops fast time.
    if (d < 45.0f) {
        m.Enemigo_cerca = true;
        if (m.Compresion_tiempo > 1) {
            m.Compresion_tiempo = 1;
            vista.Pon_texto(Etiqueta::L_retardo, QStringLiteral("1"));
        }
    }

    // The hunter finds the boat again (a fresh fix, re-aimed at once, and the ships round it join in): the
    // raised periscope is seen close by, more easily by day; the torpedoes of an attack have stopped and the ship
    // knows it was attacked; a torpedo running within 30 gives the boat away.
    if (periscopio && d < 10.0f && Rnd() * Entero(d * 500.0f) < Termino_luz(m.Luz, 11) + 3.0) Deteccion(k);
    if (d < 45.0f && !m.Torpedo_en_marcha && m.Impacto_torpedo) Deteccion(k);
    if (d < 30.0f && m.Torpedo_en_marcha && Rnd() * 1000.0f < 10.0f) Deteccion(k);

    // A boat on the surface is seen, and shot at.
    bool visto = false;
    if (prof == 0.0f && d < 45.0f) {
        e.Objetivo_x = m.Sub_x;
        e.Objetivo_y = m.Sub_y;
        e.Radio_persecucion = 8.0f;
        visto = true;
        if (d < 35.0f && Rnd() * Entero(d * 30.0f) < 3.0f) Atacar_al_submarino(e.Clase, 1);
    }

    // The hunter renews its fix, and the hunters close to it theirs: the engines at more than order 1, ahead or
    // astern, or a ping are heard within 40, and the ship turns towards the new fix.
    if ((std::abs(m.Orden_maquinas) > 1 || m.Ping_sonar) && d < 40.0f) {
        Avisar2(k);
        e.Reapuntar = true;
    }
    // Right over the boat, within 2.2, the ship notices it: the shallower the boat, the likelier.
    if (d < 2.2f && Rnd() * Entero(prof / 2.0f + 8.0f) < 9.0f) Avisar2(k);
    // The pump is heard, farther the harder it works and the shallower the boat; the ship turns on the fix.
    if (m.Nivel_bomba > 2 && d < m.Nivel_bomba * 3.0f && Rnd() * Entero(prof * 20.0f) < 5.0f) {
        Avisar2(k);
        e.Reapuntar = true;
    }

    e.Tiempo_fijado += v.Paso_tiempo;

    if (!e.Parado_costa) {
        e.Distancia_objetivo = Distancia(e.Pos_x, e.Pos_y, e.Objetivo_x, e.Objetivo_y);
        // Where the boat would be had it kept its course, or a random one, at a fifth of a pixel a minute.
        const float t = e.Tiempo_fijado / 5.0f * static_cast<float>(e.Sentido_fijado);
        e.Punto_a_x = e.Objetivo_x + Seno_grados(e.Rumbo_fijado) * t;
        e.Punto_a_y = e.Objetivo_y - Coseno_grados(e.Rumbo_fijado) * t;
        e.Punto_b_x = e.Objetivo_x + Seno_grados(e.Rumbo_azar) * t;
        e.Punto_b_y = e.Objetivo_y - Coseno_grados(e.Rumbo_azar) * t;
        if (e.Radio_persecucion < e.Distancia_objetivo) {
            if (!visto) e.Radio_persecucion = static_cast<float>(Sorteo(25) + 8);
            e.Reapuntar = true;
        }
        if (e.Reapuntar) {
            e.Reapuntar = false;
            e.Rumbo_deseado = Demora_a(e.Pos_x, e.Pos_y, e.Objetivo_x, e.Objetivo_y);
        }
        if (e.Distancia_objetivo < 15.0f) e.Nudos = 13;
        if (e.Distancia_objetivo > 15.0f) e.Nudos = 17;
        if (e.Distancia_objetivo > 20.0f) e.Nudos = 20;
    }

    // The run-out ends once the target point lies behind by more than Distancia_salida.
    if (e.Distancia_objetivo > e.Distancia_salida) e.Pasada_hecha = false;
    if (e.Distancia_objetivo <= 1.0f && !e.Pasada_hecha) e.Sobre_objetivo = true;

    // Leaving the target point: the pass with its pattern of charges.
    if (e.Distancia_objetivo > 2.5f && e.Sobre_objetivo) {
        e.Sobre_objetivo = false;
        e.Lado_maniobra = Sorteo(2) == 0 ? int16_t{1} : int16_t{-1};
        e.Reapuntar = false;
        e.Pasada_hecha = true;
        e.Distancia_salida = Rnd() * 3.0f + 3.0f;
        e.Rumbo_deseado = e.Rumbo_deseado + static_cast<float>(Sorteo(30) * e.Lado_maniobra);
        Normaliza_angulo(e.Rumbo_deseado);

        const int quedan = std::min<int>(e.Cargas, 4);
        const int cargas = quedan > 1 ? Sorteo(quedan) + 1 : 1;
        // Never below zero: a ship is rearmed before its store can run dry.
        e.Cargas = static_cast<uint8_t>(std::max(0, e.Cargas - cargas));
        for (int c = 1; c <= cargas; ++c) {
            if (d >= 3.0f || m.Num_averias >= 8) continue;  // too far, or nothing left to break
            if (Impacto_de_lleno(prof))
                Atacar_al_submarino(e.Clase, 1);
            else if (prof > 0.0f && Sorteo(20) < 9)
                Atacar_al_submarino(e.Clase, 2);
        }

        // After a long hunt the captain guesses where the boat went.
        if (!e.Parado_costa && Sorteo(10) < 4 && e.Tiempo_fijado > 35.0f) {
            if (Sorteo(10) > 3)
                e.Rumbo_deseado = Demora_a(e.Pos_x, e.Pos_y, e.Punto_a_x, e.Punto_a_y);
            else if (Sorteo(10) > 3)
                e.Rumbo_deseado = Demora_a(e.Pos_x, e.Pos_y, e.Punto_b_x, e.Punto_b_y);
            else
                e.Rumbo_deseado = Demora_a(e.Pos_x, e.Pos_y, m.Sub_x, m.Sub_y);
        }
    }

    // The charges are spent: the hunt ends and the ship is rearmed at once.
    if (e.Cargas == 0) {
        e.Persiguiendo = false;
        Termina_ataque_avion(k);
        e.Cargas = static_cast<uint8_t>(Sorteo(9) + 15);
        e.Distancia_salida = Rnd() * 3.0f + 3.0f;
        e.Tiempo_maniobra = 1.0f;
        m.Enemigo_atacando = false;
        Caza_terminada = true;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Debris and regrouping.

bool Nucleo_K5193::Moneda_restos() { return Rnd() * 10.0f < 5.0f; }

void Nucleo_K5193::Engano_restos(uint8_t j, bool moneda) {
    if (!(v.Enemigos[j].Distancia_sub < 15.0f && m.Restos_lanzados != m.Restos_lanzados_previos && moneda)) return;
    // The fleet takes the debris for a sunk boat: every hunt ends and every ship is rearmed.
    m.Enemigo_atacando = false;
    Caza_terminada = true;
    const int n = Barcos_en_juego(v);
    for (int i = 1; i <= n; ++i) {
        Unidad_enemiga& e = v.Enemigos[i];
        e.Persiguiendo = false;
        Termina_ataque_avion(static_cast<uint8_t>(i));
        e.Cargas = static_cast<uint8_t>(Sorteo(9) + 15);
        e.Distancia_salida = Rnd() * 3.0f + 3.0f;
        e.Tiempo_maniobra = 1.0f;
    }
}

void Nucleo_K5193::Reagrupa_flota() {
    if (m.Enemigo_atacando || !Caza_terminada) return;
    // The first hunt over: the fleet sails on as a convoy, each ship with a new station.
    v.Tipo_escenario = 3;
    const int n = Barcos_en_juego(v);
    for (int i = 1; i <= n; ++i) Pon_escolta_enemigo(static_cast<uint8_t>(i));
}

float Nucleo_K5193::Demora_a(float ox, float oy, float tx, float ty) const {
    int16_t pantalla_x = 0;
    float demora = 0.0f, relativa = 0.0f;
    Calcula_demora(212, tx, ty, ox, oy, m.Demora_vista, pantalla_x, demora, relativa);
    return Normaliza_angulo(demora);
}

}  // namespace simulador
