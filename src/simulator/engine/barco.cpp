// The boat itself: the simulation tick's steps from Paso_baterias to Paso_indicadores (energy, speed and rudder,
// the periscope-depth order, depth, surfacing and diving, air, fuel, the gauges, the move on the map and the
// readouts), the batteries, the loss and dangers of Paso_sin_torpedos and Paso_peligros (the loss sequence
// itself, Paso_perdida, sits with the tick), and the controls of the lower panel.
#include "simulator/engine/motor.h"

#include "simulator/engine/colores.h"
#include "simulator/engine/entero.h"

#include <algorithm>
#include <cmath>

namespace simulador {

// ---------------------------------------------------------------------------------------------------------
// The batteries are recounted, the energy capped by them and the electric pump fed.

void Nucleo_K5193::Paso_baterias() {
    Consumo_baterias();
    if (m.Carga_disponible > v.Carga_total) m.Carga_disponible = v.Carga_total;
    if (!m.Bomba_manual) {
        // Velocidad is still last tick's, signed: going astern the pump gives energy back.
        m.Carga_disponible -= m.Velocidad * 999.0f / 60000.0f * static_cast<float>(m.Nivel_bomba);
        if (m.Carga_disponible < 0.0f) m.Carga_disponible = 0.0f;
    }
}

// Speed from the engine order, and the rudder.
void Nucleo_K5193::Paso_rumbo() {
    // Before any game the engine type is still 0: no speed rather than a division by zero.
    m.Velocidad = static_cast<float>(m.Orden_maquinas) * v.Paso_base / 5.0f /
                  static_cast<float>(std::max<int>(1, m.Tipo_maquinas));
    if (m.Agua_a_bordo > 55.0f || v.Averias[8].Averiado) {
        m.Velocidad = 0.0f;
        m.Orden_maquinas = 0;
    }
    if (m.Agua_a_bordo < 50.0f && !v.Averias[9].Averiado) {
        m.Rumbo += static_cast<float>(v.Valor_H_timon) * m.Velocidad * 4.0f;
        Normaliza_angulo(m.Rumbo);
    }
    if (m.Vista_al_rumbo) m.Demora_vista = m.Rumbo;
    m.Sub_x_previa = m.Sub_x;
    m.Sub_y_previa = m.Sub_y;
    m.Profundidad_previa = m.Profundidad;
}

// Steering the planes to periscope depth (22) and levelling off there.
void Nucleo_K5193::Paso_orden_periscopio() {
    if (!m.Orden_periscopio) return;
    if (m.Profundidad > 22.0f) Pon_H_burbuja(-5);
    if (m.Profundidad < 22.0f) Pon_H_burbuja(5);
    if (std::fabs(m.Profundidad - 22.0f) < 4.0f) {
        m.Orden_periscopio = false;
        Pon_H_burbuja(0);
    }
    if (v.Valor_H_burbuja == 0) {
        vista.Pon_texto(Etiqueta::Label_burbuja, QStringLiteral("NIVELADO"));
        vista.Pon_colores(Etiqueta::Label_burbuja, Azul, Sin_cambio);
        Añade_libro(QStringLiteral(" Se alcanza el nivel de periscopio"));
    } else if (v.Valor_H_burbuja < 0) {
        vista.Pon_texto(Etiqueta::Label_burbuja, QStringLiteral("EMERGIENDO"));
        vista.Pon_colores(Etiqueta::Label_burbuja, Negro, Sin_cambio);
    } else {
        vista.Pon_texto(Etiqueta::Label_burbuja, QStringLiteral("SUMERGIENDO"));
        vista.Pon_colores(Etiqueta::Label_burbuja, Rojo, Sin_cambio);
    }
}

// The planes bite harder with speed, act at a standstill too, and water always pulls down.
void Nucleo_K5193::Paso_profundidad() {
    const float p = static_cast<float>(v.Valor_H_burbuja);
    m.Profundidad +=
        std::fabs(m.Velocidad) * p / 3.0f + p / 2.0f * v.Paso_tiempo + m.Agua_a_bordo / 30.0f * v.Paso_tiempo;
}

// On the surface.
void Nucleo_K5193::Paso_superficie() {
    if (m.Profundidad > 0.0f) return;
    vista.Pon_tooltip(Boton::B_radar, QStringLiteral("Radar/Serviolas"));
    if (!m.En_superficie) {
        Introduce_mensaje(Frases_generales, 1, 2);
        Añade_libro(QStringLiteral(" Se alcanza la superficie"));
        // The flags change before the picture's wait, so the arrival is shown once.
        m.En_superficie = true;
        m.En_inmersion = false;
        Muestra_imagen_momento(Sorteo(2) == 1 ? Imagen::Imagen_Emerge : Imagen::Imagen_Tiger1);
    }
    m.Profundidad = 0.0f;
    Pon_H_burbuja(0);
    vista.Pon_texto(Etiqueta::Label_burbuja, QStringLiteral("NIVELADO"));
    vista.Pon_colores(Etiqueta::Label_burbuja, Azul, Sin_cambio);
    m.Oxigeno = std::min(999.0f, m.Oxigeno + v.Paso_tiempo * 999.0f / 30.0f);
    vista.Tooltip_pantalla(2, QStringLiteral("Puente"));
    m.Tiempo_emergido += v.Paso_tiempo;
    m.Distancia_emergida += std::fabs(m.Velocidad);
}

// Submerged: the dive's announcement, air, crushing and the switch to the electric motors.
void Nucleo_K5193::Paso_inmersion() {
    if (m.Profundidad <= 0.0f) return;
    m.Tiempo_sumergido += v.Paso_tiempo;
    m.Distancia_sumergida += std::fabs(m.Velocidad);
    vista.Pon_tooltip(Boton::B_radar, QStringLiteral("Radar/Hidrofonos"));
    if (!m.En_inmersion) {
        Introduce_mensaje(Frases_generales, 2, 2);
        Añade_libro(QStringLiteral(" Comienza la inmersión"));
        m.En_inmersion = true;
        m.En_superficie = false;
        Muestra_imagen_momento(Imagen::Imagen_Sumerge);
    }
    // A full tank lasts 48 game hours; the snorkel (the periscope screen up) refills as fast.
    const float q = v.Paso_tiempo * 999.0f / 2880.0f;
    if (m.Pantalla_actual == Pantalla_periscopio)
        m.Oxigeno = std::min(999.0f, m.Oxigeno + q);
    else
        m.Oxigeno -= q;
    if (v.Averias[2].Averiado) m.Oxigeno -= v.Paso_tiempo;
    if (m.Oxigeno < 0.0f) {
        m.Oxigeno = 0.0f;
        m.Submarino_perdido = true;
    }
    if (m.Profundidad > 284.0f) m.Submarino_perdido = true;
    if (m.Tipo_maquinas == 1) {
        m.Cambio_maquinas = true;
        m.Tipo_maquinas = 2;
        vista.Pon_texto(Etiqueta::L_maquinas, QStringLiteral("ELECTRIC."));
        vista.Pon_colores(Etiqueta::L_maquinas, Amarillo, Rojo);
        Añade_libro(QStringLiteral(" Se arrancan los motores eléctricos"));
    }
    if (m.Profundidad > 30.0f) {
        vista.Habilita_pantalla(2, false);
    } else {
        if (!v.Averias[4].Averiado) vista.Habilita_pantalla(2, true);
        vista.Tooltip_pantalla(2, QStringLiteral("Periscopio-Snorckel"));
    }
}

// The engine-change picture.
void Nucleo_K5193::Paso_cambio_maquinas() {
    if (!m.Cambio_maquinas) return;
    m.Cambio_maquinas = false;
    m.Pantalla_previa = m.Pantalla_actual;
    vista.Pantalla_apoyo(Pantalla_imagen);
    vista.Muestra_imagen(Imagen::Imagen_Cambia);
    EsperaTicks(1000);
    // Back to the periscope without the raising picture: it was up all along.
    if (m.Pantalla_previa == Pantalla_periscopio) m.Periscopio_alzado = true;
    vista.Pantalla_apoyo(m.Pantalla_previa);
}

// Fuel and battery energy.
void Nucleo_K5193::Paso_combustible() {
    const float orden = static_cast<float>(m.Orden_maquinas);
    if (m.Tipo_maquinas == 1) {
        if (m.Orden_maquinas != 0) {
            m.Combustible -= std::fabs(m.Velocidad * 999.0f / (66000.0f / orden));
            m.Carga_permitida = m.Carga_disponible < v.Carga_total;
            // The diesel charges ahead, slower the higher the order; never astern.
            if (m.Orden_maquinas > 0) {
                m.Carga_disponible += v.Paso_tiempo * 999.0f / 240.0f / orden;
                if (m.Carga_disponible > v.Carga_total) m.Carga_disponible = v.Carga_total;
            }
        }
    } else {
        if (m.Orden_maquinas != 0) {
            m.Carga_disponible -= std::fabs(m.Velocidad * 999.0f / (600.0f / orden));
            if (v.Averias[6].Averiado) m.Carga_disponible -= v.Paso_tiempo / 4.0f;
        }
        if (m.Carga_disponible <= 0.0f) {
            m.Carga_disponible = 0.0f;
            m.Orden_maquinas = 0;
            m.Velocidad = 0.0f;
        }
    }
    if (m.Carga_disponible == 0.0f && !m.Bomba_manual) m.Nivel_bomba = 0;
    if (v.Averias[1].Averiado) m.Combustible -= v.Paso_tiempo / 4.0f;
    // Without fuel nothing moves, charged batteries or not.
    if (m.Combustible <= 0.0f) {
        m.Combustible = 0.0f;
        m.Orden_maquinas = 0;
        m.Velocidad = 0.0f;
    }
    if (m.Combustible == 0.0f && m.Carga_disponible == 0.0f) m.Submarino_perdido = true;
}

// The needles of fuel, energy and oxygen, each when a whole unit changed and its meter works.
void Nucleo_K5193::Paso_agujas() {
    auto aguja = [this](float valor, float& dibujado, int instrumento) {
        if (Entero(valor) == Entero(dibujado) || v.Averias_instrumentos[instrumento].Averiado) return;
        vista.Pon_aguja(instrumento, valor);
        dibujado = valor;
    };
    aguja(m.Combustible, m.Combustible_dibujado, 6);
    aguja(m.Carga_disponible, m.Carga_dibujada, 5);
    aguja(m.Oxigeno, m.Oxigeno_dibujado, 4);
}

// The move on the map, and the bottom or a coast stopping it.
void Nucleo_K5193::Paso_posicion() {
    m.Sub_x += m.Velocidad * Seno_grados(m.Rumbo);
    m.Sub_y -= m.Velocidad * Coseno_grados(m.Rumbo);
    m.Sub_x = std::clamp(m.Sub_x, 2.0f, 797.0f);
    m.Sub_y = std::clamp(m.Sub_y, 2.0f, 605.0f);
    const uint8_t nivel = Nivel_fondo(m.Sub_x, m.Sub_y);
    if (m.Profundidad / 2.0f >= 19.0f * static_cast<float>(nivel)) {
        m.Sub_x = m.Sub_x_previa;
        m.Sub_y = m.Sub_y_previa;
        m.Profundidad = m.Profundidad_previa;
        m.Orden_maquinas = 0;
        Pon_H_timon(0);
    }
}

// The readouts of the main panel.
void Nucleo_K5193::Paso_indicadores() {
    if (m.Orden_maquinas != m.Orden_dibujada) {
        vista.Pon_velocidad(m.Orden_maquinas >= 0 ? m.Orden_maquinas : 5 - m.Orden_maquinas);
        m.Orden_dibujada = m.Orden_maquinas;
    }
    // The knots straight from the order (4 a step, half on electric): always whole, never "19.99998".
    vista.Pon_texto(Etiqueta::E_vsub,
                    QString::number(m.Orden_maquinas * 4 / std::max<int>(1, m.Tipo_maquinas)) + QStringLiteral(" Nds"));
    vista.Pon_texto(Etiqueta::E_cx, QString::number(static_cast<int>(Entero(m.Sub_x))));
    vista.Pon_texto(Etiqueta::E_cy, QString::number(static_cast<int>(Entero(m.Sub_y))));
    if ((Entero(m.Rumbo) != Entero(m.Rumbo_dibujado) || Entero(m.Demora_vista) != Entero(m.Demora_vista_dibujada)) &&
        !v.Averias_instrumentos[3].Averiado) {
        vista.Ver_brujula();
        m.Rumbo_dibujado = m.Rumbo;
        m.Demora_vista_dibujada = m.Demora_vista;
    }
    if (Entero(m.Profundidad) != Entero(m.Profundidad_previa) && !v.Averias_instrumentos[1].Averiado)
        vista.Ver_manometro();
}

// ---------------------------------------------------------------------------------------------------------
// Batteries.

void Nucleo_K5193::Consumo_baterias() {
    v.Carga_total = 0.0f;
    for (int n = 1; n <= Num_baterias; ++n) {
        Bateria& b = v.Baterias[n];
        if (m.Agua_a_bordo >= 78.0f) b.Carga = 0.0f;
        // The charge before this step's wear and recharging counts.
        if (b.Estado != 3) v.Carga_total += b.Carga;
        // Each battery in service at a diesel start takes its wear once in that run.
        if (m.Carga_permitida && !b.Desgaste_aplicado) {
            b.Desgaste_aplicado = true;
            b.Carga -= static_cast<float>(Sorteo(8) + 4);
        }
        if (b.Carga < 0.0f) b.Carga = 0.0f;
        if (b.Estado != 3) {
            b.Estado = b.Carga > 80.0f ? 0 : b.Carga > 50.0f ? 1 : 2;
        } else {
            b.Carga += v.Paso_tiempo * 111.0f / 555.0f;
            if (b.Carga > 111.0f) {
                b.Carga = 111.0f;
                b.Estado = 0;
            }
            if (m.Agua_a_bordo >= 78.0f) b.Estado = 2;
        }
        const int por_ciento = static_cast<int>(Entero(b.Carga * 100.0f / 111.0f));
        vista.Tooltip_bateria(n, QString::number(por_ciento) + QStringLiteral(" %"));
    }
    if (m.Pantalla_actual == Pantalla_baterias && !v.Averias_instrumentos[5].Averiado)
        vista.Agujas_amperimetro(v.Carga_total, m.Carga_disponible);
}

void Nucleo_K5193::B_bateria_Click(int16_t Index) {
    if (m.Mandos_bloqueados || Index < 1 || Index > Num_baterias) return;
    Bateria& b = v.Baterias[Index];
    if (m.Agua_a_bordo < 78.0f && b.Estado == 2) b.Estado = 3;
}

// ---------------------------------------------------------------------------------------------------------
// No torpedo aboard and too little credit to order more.

void Nucleo_K5193::Paso_sin_torpedos() {
    if (v.Torpedos_a_bordo == 0 && m.Divisas < 26000) m.Submarino_perdido = true;
}

// The four dangers, the magenta flashing and the hourly re-arming of the warnings.
void Nucleo_K5193::Paso_peligros() {
    m.Peligro = false;
    auto peligro = [this](bool condicion, bool& aviso, uint8_t frase, int16_t hablante, const char* texto) {
        if (!condicion) {
            aviso = false;
            return;
        }
        m.Peligro = true;
        if (aviso) return;
        aviso = true;
        Introduce_mensaje(Frases_instrumento_roto, frase, hablante);
        Añade_libro(QString::fromUtf8(texto));
    };
    peligro(m.Agua_a_bordo > 0.0f && m.Nivel_bomba == 0 && !m.Bomba_manual, m.Aviso_achique, 7, 1,
            " Peligro, no achicamos agua");
    peligro(m.Num_averias > 6, m.Aviso_sucumbir, 8, 2, " Peligro, estamos a punto de sucumbir");
    peligro(m.Agua_a_bordo > 78.0f, m.Aviso_ahogo, 9, 1, " Peligro, nos vamos a ahogar");
    peligro(m.Profundidad > 266.0f, m.Aviso_profundidad, 10, 2, " Estamos a excesiva profundidad");

    vista.Pon_color_ventana(m.Peligro && m.Fase_parpadeo ? Magenta : m.Color_formulario);

    if (m.Minutos == 59) {
        if (!v.Aviso_horario) {
            v.Aviso_horario = true;
            m.Aviso_achique = false;
            m.Aviso_sucumbir = false;
            m.Aviso_ahogo = false;
            m.Aviso_profundidad = false;
        }
    } else {
        v.Aviso_horario = false;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Controls of the lower panel.

void Nucleo_K5193::B_Bajar_Click() {
    if (m.Mandos_bloqueados || v.Averias[8].Averiado) return;
    if (m.Orden_maquinas > -2) --m.Orden_maquinas;
    // The line is written at the limit too, with the unchanged order.
    Añade_libro(QStringLiteral(" Se ordena el paso a ") + QString::number(m.Orden_maquinas));
}

void Nucleo_K5193::B_subir_Click() {
    if (m.Mandos_bloqueados || v.Averias[8].Averiado) return;
    if (m.Orden_maquinas < 5) ++m.Orden_maquinas;
    Añade_libro(QStringLiteral(" Se ordena el paso a ") + QString::number(m.Orden_maquinas));
}

void Nucleo_K5193::B_Perisco_Click() {
    if (m.Mandos_bloqueados) return;
    Añade_libro(QStringLiteral(" Se ordena profundidad de periscopio"));
    m.Orden_periscopio = !m.Orden_periscopio;
    if (!m.Orden_periscopio) {
        Pon_H_burbuja(0);
        vista.Pon_texto(Etiqueta::Label_burbuja, QStringLiteral("NIVELADO"));
        vista.Pon_colores(Etiqueta::Label_burbuja, Azul, Sin_cambio);
    }
}

void Nucleo_K5193::B_retardar_MouseDown(int16_t Button, int16_t /*Shift*/, float /*X*/, float /*Y*/) {
    if (m.Mandos_bloqueados) return;
    if (Button == 1) {
        m.Compresion_tiempo = 1;
    } else if (Button == 2) {
        // With an attacker close by time may be slowed down, never sped up.
        if (m.Compresion_tiempo < 10 && !m.Enemigo_cerca) ++m.Compresion_tiempo;
    }
    vista.Pon_texto(Etiqueta::L_retardo, QString::number(m.Compresion_tiempo));
}

void Nucleo_K5193::H_burbuja_Change() {
    const int16_t valor = v.Valor_H_burbuja;
    if (valor == 0) {
        vista.Pon_texto(Etiqueta::Label_burbuja, QStringLiteral("NIVELADO"));
        vista.Pon_colores(Etiqueta::Label_burbuja, Azul, Sin_cambio);
    } else if (valor < 0) {
        vista.Pon_texto(Etiqueta::Label_burbuja, QStringLiteral("EMERGIENDO"));
        vista.Pon_colores(Etiqueta::Label_burbuja, Negro, Sin_cambio);
        Añade_libro(QStringLiteral(" Se ordena emerger a + ") + QString::number(-valor));
    } else {
        vista.Pon_texto(Etiqueta::Label_burbuja, QStringLiteral("SUMERGIENDO"));
        vista.Pon_colores(Etiqueta::Label_burbuja, Rojo, Sin_cambio);
        Añade_libro(QStringLiteral(" Se ordena inmersión a - ") + QString::number(valor));
    }
}

void Nucleo_K5193::H_timon_Change() {
    // The log keeps the course the boat was steadied on, not the moment the rudder went over.
    if (v.Valor_H_timon == 0)
        Añade_libro(QStringLiteral(" Se ordena cambiar el rumbo a ") +
                    QString::number(static_cast<int>(Entero(m.Rumbo))));
}

void Nucleo_K5193::L_maquinas_Click() {
    if (m.Tipo_maquinas == 1) {
        m.Cambio_maquinas = true;
        m.Tipo_maquinas = 2;
        vista.Pon_texto(Etiqueta::L_maquinas, QStringLiteral("ELECTRIC."));
        vista.Pon_colores(Etiqueta::L_maquinas, Amarillo, Rojo);
        Añade_libro(QStringLiteral(" Se arrancan los motores eléctricos"));
        return;
    }
    // The diesel needs air: only a surfaced boat (kept at depth 0 by the step) can start it.
    if (m.Profundidad != 0.0f) return;
    m.Cambio_maquinas = true;
    m.Tipo_maquinas = 1;
    vista.Pon_texto(Etiqueta::L_maquinas, QStringLiteral("DIESEL"));
    vista.Pon_colores(Etiqueta::L_maquinas, Negro, Verde);
    Añade_libro(QStringLiteral(" Se arrancan los motores diesel"));
    for (int n = 1; n <= Num_baterias; ++n)
        if (v.Baterias[n].Estado != 3) v.Baterias[n].Desgaste_aplicado = false;
}

}  // namespace simulador
