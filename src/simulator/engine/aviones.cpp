// The carrier aircraft of the cruisers and battleships: take-off, patrol, sighting, the attack with its one
// bomb, the return and the landing, and the loss of an aircraft whose ship has gone down. The enemy step
// handles aircraft i right after ship i, whether the ship is afloat or not.
#include "simulator/engine/enemigos.h"
#include "simulator/engine/motor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace simulador {

void Nucleo_K5193::Termina_ataque_avion(uint8_t k) {
    Unidad_enemiga& avion = v.Aviones_enemigos[k];
    avion.Persiguiendo = false;
    avion.Sobre_objetivo = false;
}

void Nucleo_K5193::Mueve_avion(uint8_t k) {
    Unidad_enemiga& avion = v.Aviones_enemigos[k];
    if (!avion.Avion_activo) return;
    const Unidad_enemiga& barco = v.Enemigos[k];
    const float dt = v.Paso_tiempo;

    if (barco.Persiguiendo) {
        avion.Objetivo_x = barco.Objetivo_x;
        avion.Objetivo_y = barco.Objetivo_y;
    }

    if (avion.Estado_avion == 1 || avion.Estado_avion == 2) {
        // Move; at the map edge it stays where it was this step and flies off in a new direction.
        const float x0 = avion.Pos_x, y0 = avion.Pos_y;
        const float paso = avion.Nudos * v.Paso_aviones / 20.0f;
        avion.Pos_x += paso * Seno_grados(avion.Rumbo_actual);
        avion.Pos_y -= paso * Coseno_grados(avion.Rumbo_actual);
        if (avion.Pos_x < 0.0f || avion.Pos_y < 0.0f || avion.Pos_x > 799.0f || avion.Pos_y > 607.0f) {
            avion.Pos_x = x0;
            avion.Pos_y = y0;
            avion.Rumbo_actual = static_cast<float>(Sorteo(360));
        }
        avion.Distancia_sub = Distancia(avion.Pos_x, avion.Pos_y, m.Sub_x, m.Sub_y);
        avion.Tamaño = std::max(0.0f, 5.0f - avion.Distancia_sub / 9.0f);

        // Sighting from the air: the periscope, or a boat shallow enough to be seen.
        const float d = avion.Distancia_sub;
        if (d < 20.0f && m.Pantalla_actual == Pantalla_periscopio &&
            Rnd() * (std::floor(d * 500.0f) + 50.0f) < Termino_luz(m.Luz, 8) + 1.0)
            Deteccion_avion(k);
        if (m.Profundidad < 6.0f && d < Termino_luz(m.Luz, 20) + 10.0) Deteccion_avion(k);

        avion.Tiempo_maniobra -= dt;
        if (avion.Tiempo_maniobra < 0.0f) {
            // Out of fuel for this flight: home.
            avion.Estado_avion = 2;
            Termina_ataque_avion(k);
        }

        if (!avion.Persiguiendo) {
            if (avion.Estado_avion == 1) {
                if (avion.Altura_avion < 30.0f) avion.Altura_avion += dt * 5.0f;
                // Wandering circles, mostly to its own side; the course is left as it comes.
                const bool contra = Sorteo(5) == 0;
                const float giro = static_cast<float>(Sorteo(6, 3)) * dt * static_cast<float>(avion.Lado_maniobra);
                avion.Rumbo_actual = contra ? avion.Rumbo_actual - giro : avion.Rumbo_actual + giro;
            } else if (A_flote(barco)) {
                const float b = Demora_a(avion.Pos_x, avion.Pos_y, barco.Pos_x, barco.Pos_y);
                if (avion.Altura_avion > 11.0f) avion.Altura_avion -= dt * 5.0f;
                avion.Rumbo_deseado = b;
                // It turns for home only once it has come down below 12.
                if (std::floor(b) != std::floor(avion.Rumbo_actual) && avion.Altura_avion < 12.0f)
                    Buscar_rumbo(15, avion.Rumbo_deseado, avion.Rumbo_actual);
                if (Distancia(avion.Pos_x, avion.Pos_y, barco.Pos_x, barco.Pos_y) < 2.0f) {
                    avion.Tiempo_maniobra = static_cast<float>(Sorteo(60) + 50);
                    avion.Estado_avion = 0;
                    avion.Bomba_lanzada = false;
                }
            } else if (avion.Distancia_sub > 110.0f) {
                // No ship to land on: it flies straight on and is gone.
                avion.Tiempo_maniobra = static_cast<float>(Sorteo(60) + 50);
                avion.Estado_avion = 0;
                avion.Avion_activo = false;
            }
        } else {
            m.Enemigo_atacando = true;
            avion.Rumbo_deseado = Demora_a(avion.Pos_x, avion.Pos_y, avion.Objetivo_x, avion.Objetivo_y);
            if (std::floor(avion.Rumbo_deseado) != std::floor(avion.Rumbo_actual))
                Buscar_rumbo(15, avion.Rumbo_deseado, avion.Rumbo_actual);
            avion.Distancia_objetivo = Distancia(avion.Pos_x, avion.Pos_y, avion.Objetivo_x, avion.Objetivo_y);
            if (avion.Distancia_objetivo < 3.0f) avion.Sobre_objetivo = true;
            if (avion.Distancia_objetivo > 2.5f && avion.Sobre_objetivo) {
                // The bomb: only a boat within 3 of the aircraft feels it.
                avion.Sobre_objetivo = false;
                if (avion.Distancia_sub < 3.0f && m.Num_averias < 8) {
                    if (Impacto_de_lleno(m.Profundidad))
                        Atacar_al_submarino(5, 1);
                    else
                        Atacar_al_submarino(5, 2);
                }
                Termina_ataque_avion(k);
                avion.Bomba_lanzada = true;
            }
        }
    }

    if (avion.Estado_avion == 0 && avion.Avion_activo && A_flote(barco)) {
        avion.Tiempo_maniobra -= dt;
        if (avion.Tiempo_maniobra < 0.0f) {
            avion.Estado_avion = 1;
            avion.Pos_x = barco.Pos_x;
            avion.Pos_y = barco.Pos_y;
            avion.Rumbo_actual = static_cast<float>(Sorteo(360));
            avion.Nudos = 20;
            avion.Tiempo_maniobra = static_cast<float>(Sorteo(60) + 40);
            avion.Lado_maniobra = Sorteo(2) == 0 ? int16_t{1} : int16_t{-1};
            avion.Altura_avion = 10.0f;
            // A flag left from an earlier flight must not make this one's attack drop at once.
            avion.Sobre_objetivo = false;
            if (barco.Persiguiendo) avion.Persiguiendo = true;
        }
    }

    // For the periscope.
    Calcula_demora(212, avion.Pos_x, avion.Pos_y, m.Sub_x, m.Sub_y, m.Demora_vista, avion.Pantalla_x, avion.Demora,
                   avion.Demora_relativa);
}

}  // namespace simulador
