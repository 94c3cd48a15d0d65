// The boat's sensors: the simulation tick's Paso_sensores (the radar, or the hydrophones and on the surface the
// lookouts, drawn every tick on the heading-up scope P_radar and announced by the crew), the radar button, and
// the active sonar's ping with its button.
#include "simulator/engine/motor.h"

#include "simulator/engine/colores.h"

#include <algorithm>
#include <cmath>

namespace simulador {

namespace {

// The scope: centre and usable radius in its pixels, and pixels per map pixel of each sensor's range.
constexpr float Centro_radar = 40.0f;
constexpr float Radio_radar = 39.0f;
constexpr float Escala_radar = 0.433f;      // radar, 90 map pixels
constexpr float Escala_hidrofono = 0.866f;  // hydrophones and lookouts, 45 map pixels
constexpr float Alcance_radar = 90.0f;
constexpr float Alcance_hidrofono = 45.0f;
constexpr float Alcance_abastecedor = 20.0f;  // the supply submarine lies low: both sensors pick it up late

constexpr int Sistema_radar = 3;
constexpr int Sistema_hidrofonos = 11;

// The faces of B_radar, as Cara_B_radar keeps them.
constexpr uint8_t Cara_radar_activo = 1;
constexpr uint8_t Cara_serviola = 2;
constexpr uint8_t Cara_hidrofono = 3;

Imagen_boton Imagen_de_cara(uint8_t cara) {
    switch (cara) {
    case Cara_radar_activo: return Imagen_boton::M_radar;
    case Cara_serviola: return Imagen_boton::M_serviola;
    default: return Imagen_boton::M_hidrofon;
    }
}

}  // namespace

void Nucleo_K5193::Cara_radar(uint8_t cara) {
    v.Cara_B_radar = cara;
    vista.Pon_imagen(Boton::B_radar, Imagen_de_cara(cara));
}

void Nucleo_K5193::Marca_radar(float distancia, float demora_relativa, float k, bool circulo) {
    const float x = Centro_radar + Seno_grados(demora_relativa) * distancia * k;
    const float y = Centro_radar - Coseno_grados(demora_relativa) * distancia * k;
    if (circulo)
        vista.Circulo_radar(x, y, 1.0f, Blanco);
    else
        vista.Punto_radar(x, y, Blanco);
}

void Nucleo_K5193::Anuncia_contacto(bool radar) {
    bool& contacto = radar ? m.Contacto_radar : m.Contacto_hidrofono;
    bool& sin_contacto = radar ? m.Sin_contacto_radar : m.Sin_contacto_hidrofono;
    (radar ? m.Contacto_radar_ahora : m.Contacto_hidrofono_ahora) = true;
    if (contacto) return;
    contacto = true;
    sin_contacto = false;
    // What is said depends on where the boat is now: on the surface with the radar off the lookouts see it.
    if (radar) {
        Introduce_mensaje(Frases_generales, 3, 2);
        Añade_libro(QStringLiteral(" Contacto por radar"));
    } else if (m.Profundidad > 0.0f) {
        Introduce_mensaje(Frases_generales, 4, 6);
        Añade_libro(QStringLiteral(" Contacto hidrofónico"));
    } else {
        Introduce_mensaje(Frases_generales, 14, 2);
        Añade_libro(QStringLiteral(" Contacto visual"));
    }
    if (m.Compresion_tiempo > 1) {
        m.Compresion_tiempo = 1;
        vista.Pon_texto(Etiqueta::L_retardo, QStringLiteral("1"));
    }
}

void Nucleo_K5193::Marca_contactos(bool radar) {
    const float alcance = radar ? Alcance_radar : Alcance_hidrofono;
    const float escala = radar ? Escala_radar : Escala_hidrofono;
    for (int i = 1; i <= Barcos_en_juego(v); ++i) {
        const Unidad_enemiga& barco = v.Enemigos[i];
        // The radar still shows a sinking ship, never a sunk one; the hydrophones hear no stopped ship
        // (anchored, sinking or sunk), which makes no noise and no wake.
        const bool captado = radar ? !Hundido(barco) : barco.Nudos > 0;
        if (barco.Distancia_sub < alcance && captado) {
            Marca_radar(barco.Distancia_sub, barco.Demora_relativa, escala, true);
            Anuncia_contacto(radar);
        }
        const Unidad_enemiga& avion = v.Aviones_enemigos[i];
        if (avion.Avion_activo && avion.Estado_avion != 0 && avion.Distancia_sub < alcance) {
            Marca_radar(avion.Distancia_sub, avion.Demora_relativa, escala, false);
            Anuncia_contacto(radar);
        }
    }
    if (m.Abastecedor_presente && m.Abastecedor_distancia < Alcance_abastecedor) {
        Marca_radar(m.Abastecedor_distancia, m.Abastecedor_marcacion, escala, false);
        Anuncia_contacto(radar);
    }
}

// ---------------------------------------------------------------------------------------------------------
// The scope, redrawn completely every tick.

void Nucleo_K5193::Paso_sensores() {
    vista.Limpia_radar();

    if (m.Radar_activo) {
        // The hydrophones' contact is forgotten silently, so that switching back to them announces afresh.
        m.Sin_contacto_hidrofono = true;
        m.Contacto_radar_ahora = false;
        m.Contacto_hidrofono = false;
        if (m.Profundidad < 6.0f && !v.Averias[Sistema_radar].Averiado) {
            m.Barrido_radar += v.Paso_tiempo * 200.0f;
            Normaliza_angulo(m.Barrido_radar);
            vista.Linea_radar(Centro_radar, Centro_radar, Centro_radar + Radio_radar * Seno_grados(m.Barrido_radar),
                              Centro_radar - Radio_radar * Coseno_grados(m.Barrido_radar), Amarillo);
            // The red ring flashes while the sweep passes the bow sector, 0 to 50 degrees.
            if (std::fabs(m.Barrido_radar - 360.0f) > 310.0f)
                vista.Circulo_radar(Centro_radar, Centro_radar, 19.0f, Rojo);
            Marca_contactos(true);
            if (!m.Contacto_radar_ahora && !m.Sin_contacto_radar) {
                m.Sin_contacto_radar = true;
                m.Contacto_radar = false;
                Introduce_mensaje(Frases_generales, 7, 2);
                Añade_libro(QStringLiteral(" Se pierde el contacto por radar "));
            }
        } else {
            // Too deep for the mast, or the radar broken: the scope stays empty and nothing is said.
            m.Sin_contacto_radar = true;
            m.Contacto_radar = false;
        }
        return;
    }

    const uint8_t cara = m.Profundidad == 0.0f ? Cara_serviola : Cara_hidrofono;
    if (v.Cara_B_radar != cara) Cara_radar(cara);
    m.Sin_contacto_radar = true;
    m.Contacto_hidrofono_ahora = false;
    m.Contacto_radar = false;

    // Submerged, the hydrophones go deaf next to a hunter, with much water aboard or when damaged; the
    // lookouts on the surface always see.
    const bool sordo = m.Profundidad != 0.0f && ((v.Distancia_minima <= 20.0f && m.Enemigo_atacando) ||
                                                 m.Agua_a_bordo >= 60.0f || v.Averias[Sistema_hidrofonos].Averiado);
    if (sordo) {
        m.Sin_contacto_hidrofono = true;
        m.Contacto_hidrofono = false;
        return;
    }

    // The listening ring shrinks towards the boat and starts again at the rim.
    m.Radio_hidrofono -= v.Paso_tiempo * 100.0f;
    if (m.Radio_hidrofono <= 0.0f) m.Radio_hidrofono = Radio_radar;
    vista.Circulo_radar(Centro_radar, Centro_radar, m.Radio_hidrofono, Blanco);
    Marca_contactos(false);
    if (!m.Contacto_hidrofono_ahora && !m.Sin_contacto_hidrofono) {
        m.Sin_contacto_hidrofono = true;
        m.Contacto_hidrofono = false;
        if (m.Profundidad > 0.0f) {
            Introduce_mensaje(Frases_generales, 8, 6);
            Añade_libro(QStringLiteral(" Se pierde el contacto hidrofónico"));
        } else {
            Introduce_mensaje(Frases_generales, 15, 2);
            Añade_libro(QStringLiteral(" Se pierde el contacto visual"));
        }
    }

    // The boat's own running torpedoes are heard too, but never announced.
    auto torpedo = [this](const Tubo_torpedo& t) {
        if (t.Estado_tubo == 3 && t.Distancia_sub < Alcance_hidrofono)
            Marca_radar(t.Distancia_sub, t.Demora_relativa, Escala_hidrofono, true);
    };
    for (int n = 1; n <= 6; ++n) torpedo(v.Tubos_proa[n]);
    for (int n = 1; n <= 4; ++n) torpedo(v.Tubos_popa[n]);
}

void Nucleo_K5193::B_radar_Click() {
    if (m.Mandos_bloqueados) return;
    m.Radar_activo = !m.Radar_activo;
    if (m.Radar_activo)
        Cara_radar(Cara_radar_activo);
    else
        Cara_radar(m.Profundidad > 0.0f ? Cara_hidrofono : Cara_serviola);
}

// ---------------------------------------------------------------------------------------------------------
// The active sonar.

void Nucleo_K5193::Sonar_sonar() {
    const float s = Seno_grados(m.Rumbo);
    const float c = Coseno_grados(m.Rumbo);
    // A wreck cell that two samples in a row fall into is reported at the first of them only.
    int cx0 = 0, cy0 = 0;
    for (int k = -1; k <= 6; ++k) {
        const int i = k + 1;
        const float x = m.Sub_x + s * 8.0f * static_cast<float>(k);
        const float y = m.Sub_y - c * 8.0f * static_cast<float>(k);
        m.Sonar_fondo[i] = Nivel_fondo(x, y);
        const int cx = std::clamp(static_cast<int>(std::floor(x / 8.0f)), 0, Columnas_fondo);
        const int cy = std::clamp(static_cast<int>(std::floor(y / 8.0f)), 0, Filas_fondo);
        const uint8_t restos = v.Mapa_hundidos[cx][cy];
        if (restos > 0 && (cx != cx0 || cy != cy0)) {
            m.Sonar_restos[i] = restos;
            cx0 = cx;
            cy0 = cy;
        } else {
            m.Sonar_restos[i] = 0;
        }
    }
}

void Nucleo_K5193::B_sonar_MouseDown(int16_t Button, int16_t /*Shift*/, float /*X*/, float /*Y*/) {
    if (m.Mandos_bloqueados) return;
    if (Button == 2) {
        m.Sonar_fijo = !m.Sonar_fijo;
    } else if (Button == 1) {
        vista.Beep();
        Sonar_sonar();
        m.Ping_sonar = true;
        m.Sonar_fijo = false;
    }
}

}  // namespace simulador
