// The torpedo rooms: the player's controls, the launch of one torpedo per fire request, the run of every
// torpedo under way (homing, rising, the sea bottom, the hit search and its damage) and the reloads.
#include "simulator/engine/enemigos.h"
#include "simulator/engine/motor.h"
#include "simulator/engine/torpedos.h"

#include "platform/aleatorio.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace simulador {

using plataforma::RGB;

const QString Frases_torpedos = QStringLiteral(
    "CARGADO EL UNO,CAPITAN."
    "CARGADO EL DOS,CAPITAN."
    "CARGADO EL TRES,CAPITAN."
    "CARGADO EL CUATRO,CAPITAN."
    "CARGADO EL CINCO,CAPITAN."
    "CARGADO EL SEIS,CAPITAN."
    "CARGADO EL SIETE,CAPITAN."
    "CARGADO EL OCHO,CAPITAN."
    "CARGADO EL NUEVE,CAPITAN."
    "CARGADO EL DIEZ,CAPITAN."
    "DISPARADO EL UNO,CAPITAN."
    "DISPARADO EL DOS,CAPITAN."
    "DISPARADO EL TRES,CAPITAN."
    "DISPARADO EL CUATRO,CAPITAN."
    "DISPARADO EL CINCO,CAPITAN."
    "DISPARADO EL SEIS,CAPITAN."
    "DISPARADO EL SIETE,CAPITAN."
    "DISPARADO EL OCHO,CAPITAN."
    "DISPARADO EL NUEVE,CAPITAN."
    "DISPARADO EL DIEZ,CAPITAN.");

const QString Frases_impactos = QStringLiteral(
    "EL UNO HA DADO EN EL BLANCO,CAPITAN."
    "EL DOS HA DADO EN EL BLANCO,CAPITAN."
    "EL TRES HA DADO EN EL BLANCO,CAPITAN."
    "EL CUATRO HA DADO EN EL BLANCO,CAPITAN."
    "EL CINCO HA DADO EN EL BLANCO,CAPITAN."
    "EL SEIS HA DADO EN EL BLANCO,CAPITAN."
    "EL SIETE HA DADO EN EL BLANCO,CAPITAN."
    "EL OCHO HA DADO EN EL BLANCO,CAPITAN."
    "EL NUEVE HA DADO EN EL BLANCO,CAPITAN."
    "EL DIEZ HA DADO EN EL BLANCO,CAPITAN."
    "EL UNO HA FALLADO,CAPITAN."
    "EL DOS HA FALLADO,CAPITAN."
    "EL TRES HA FALLADO,CAPITAN."
    "EL CUATRO HA FALLADO,CAPITAN."
    "EL CINCO HA FALLADO,CAPITAN."
    "EL SEIS HA FALLADO,CAPITAN."
    "EL SIETE HA FALLADO,CAPITAN."
    "EL OCHO HA FALLADO,CAPITAN."
    "EL NUEVE HA FALLADO,CAPITAN."
    "EL DIEZ HA FALLADO,CAPITAN.");

namespace {

// What distinguishes the two rooms: bow tube n is torpedo n and speaks as the bow room (3); stern tube n is
// torpedo n + 6 and speaks as the stern room (4).
struct Sala {
    std::array<Tubo_torpedo, 13>* proa = nullptr;
    std::array<Tubo_torpedo, 9>* popa = nullptr;
    int tubos;          // 6 or 4
    int primer_numero;  // torpedo number of tube 1 minus 1
    int16_t hablante;
    int sistema;  // 5 bow torpedoes, 12 stern torpedoes
    uint8_t* reserva;
    uint8_t* preferente;
    Etiqueta etiqueta;

    Tubo_torpedo& tubo(int n) const { return proa ? (*proa)[n] : (*popa)[n]; }
    // The torpedo queued behind tube n.
    Tubo_torpedo& cola(int n) const { return tubo(n + tubos); }
};

Sala Sala_de(Ventana_K5193& v, bool popa) {
    if (popa)
        return Sala{nullptr, &v.Tubos_popa, 4, 6, 4, 12, &v.Reserva_popa, &v.Tubo_preferente_popa, Etiqueta::L_torpo};
    return Sala{&v.Tubos_proa, nullptr, 6, 0, 3, 5, &v.Reserva_proa, &v.Tubo_preferente_proa, Etiqueta::L_torpr};
}

}  // namespace

bool Disparo_a_popa(float demora_vista, float rumbo) {
    const float d = std::fabs(demora_vista - rumbo);
    return d > 90.0f && d < 270.0f;
}

bool Cruce_paralelo(float a) { return a < 23.0f || (a > 157.0f && a < 203.0f) || a > 337.0f; }

float Tolerancia_cruce(uint8_t clase, float a) {
    if (Cruce_paralelo(a)) return 0.5f;
    float tolerancia = 1.0f;
    if ((a > 68.0f && a < 115.0f) || (a > 247.0f && a < 293.0f)) tolerancia = 1.5f;
    if (clase == 2) tolerancia *= 1.2f;
    if (clase == 3) tolerancia *= 1.3f;
    return tolerancia;
}

int Dano_impacto(uint8_t clase, uint8_t ajuste) {
    // Rows: class 1..3; columns: setting 1..3. A setting made for a bigger ship lets a smaller one pass.
    static constexpr int danos[4][4] = {{0, 0, 0, 0}, {0, 2, 0, 0}, {0, 2, 3, 0}, {0, 2, 3, 4}};
    if (clase < 1 || clase > 3 || ajuste < 1 || ajuste > 3) return 0;
    return danos[clase][ajuste];
}

// ---------------------------------------------------------------------------------------------------------
// The player's controls.

void Nucleo_K5193::B_disparo_Click() {
    if (m.Mandos_bloqueados || m.Disparo_enclavado) return;
    m.Orden_disparo = true;
}

void Nucleo_K5193::B_disparo_MouseDown(int16_t boton) {
    // The lock answers even during an animation: it is the player's safety catch.
    if (boton == 2) m.Disparo_enclavado = !m.Disparo_enclavado;
}

void Nucleo_K5193::B_Torpr_Click() {
    if (m.Mandos_bloqueados) return;
    if (++v.Tubo_preferente_proa > 6) v.Tubo_preferente_proa = 1;
}

void Nucleo_K5193::B_Torpo_Click() {
    if (m.Mandos_bloqueados) return;
    if (++v.Tubo_preferente_popa > 4) v.Tubo_preferente_popa = 1;
}

void Nucleo_K5193::B_TDest_Click() {
    if (!m.Mandos_bloqueados) v.Ajuste_blanco = 1;
}

void Nucleo_K5193::B_TCruce_Click() {
    if (!m.Mandos_bloqueados) v.Ajuste_blanco = 2;
}

void Nucleo_K5193::B_TAcora_Click() {
    if (!m.Mandos_bloqueados) v.Ajuste_blanco = 3;
}

namespace {
float Giro_boton(int16_t boton) {
    switch (boton) {
    case 1: return 1.0f;
    case 2: return 10.0f;
    case 4: return 5.0f;
    default: return 0.0f;
    }
}
}  // namespace

void Nucleo_K5193::B_dch_MouseDown(int16_t boton) {
    if (m.Mandos_bloqueados) return;
    m.Demora_vista += Giro_boton(boton);
    Normaliza_angulo(m.Demora_vista);
}

void Nucleo_K5193::B_izq_MouseDown(int16_t boton) {
    if (m.Mandos_bloqueados) return;
    m.Demora_vista -= Giro_boton(boton);
    Normaliza_angulo(m.Demora_vista);
}

void Nucleo_K5193::B_seguimientos_Click() {
    if (m.Mandos_bloqueados) return;
    m.Vista_al_rumbo = !m.Vista_al_rumbo;
    vista.Visible(Boton::B_dch, !m.Vista_al_rumbo);
    vista.Visible(Boton::B_izq, !m.Vista_al_rumbo);
    if (m.Vista_al_rumbo) m.Demora_vista = m.Rumbo;
}

// ---------------------------------------------------------------------------------------------------------
// The window's recoil.

void Nucleo_K5193::Mueve_ventana_momento(int izquierda, int arriba) {
    vista.Mueve_ventana(izquierda, arriba);
    vista.Repinta_ventana();
    // Without a pause the move would never reach the screen; the wait also keeps the controls blocked.
    EsperaTicks(20);
}

void Nucleo_K5193::Retroceso() {
    const int izquierda = vista.Izquierda();
    const int arriba = vista.Arriba();
    for (int desvio : {50, -50, 50, -50, 50}) Mueve_ventana_momento(izquierda + desvio, arriba);
    vista.Mueve_ventana(izquierda, arriba);
    vista.Repinta_ventana();
}

void Nucleo_K5193::Sale_por_tubo(bool popa, bool cielo, Imagen imagen) {
    m.Pantalla_previa = m.Pantalla_actual;
    vista.Pantalla_apoyo(Pantalla_lateral);
    if (cielo) vista.Rellena_pantallas(0, 0, 423, 23, m.Color_cielo);
    if (m.Pantalla_previa == Pantalla_periscopio) {
        m.Periscopio_alzado = true;
        vista.Linea_pantallas(243, 42, 243, 22, RGB(102, 0, 0));
    }
    vista.Muestra_carga(popa);
    if (popa) {
        for (int x = 50; x >= -32; x -= 5) {
            vista.Mueve_carga(x, 100);
            EsperaTicks(32);
        }
    } else {
        for (int x = 350; x <= 420; x += 5) {
            vista.Mueve_carga(x, 100);
            EsperaTicks(32);
        }
    }
    vista.Oculta_carga();
    vista.Muestra_imagen(imagen);
    EsperaTicks(1000);
    vista.Pantalla_apoyo(m.Pantalla_previa);
}

// ---------------------------------------------------------------------------------------------------------
// The launch.

void Nucleo_K5193::Dispara_torpedos() {
    m.Orden_disparo = false;
    Dispara_sala(Disparo_a_popa(m.Demora_vista, m.Rumbo));
}

void Nucleo_K5193::Dispara_sala(bool popa) {
    const Sala sala = Sala_de(v, popa);
    // A damaged room, or one with nothing loaded, just drops the request: the other room is not tried.
    if (v.Averias[sala.sistema].Averiado) return;
    int t = 0;
    for (int i = *sala.preferente; i <= *sala.preferente + sala.tubos - 1; ++i) {
        const int n = i > sala.tubos ? i - sala.tubos : i;
        if (sala.tubo(n).Estado_tubo == 2) {
            t = n;
            break;
        }
    }
    if (t == 0) return;

    const int numero = sala.primer_numero + t;
    ++m.Torpedos_disparados;
    Introduce_mensaje(Frases_torpedos, static_cast<uint8_t>(numero + 10), sala.hablante);
    Añade_libro(QStringLiteral(" Se dispara el torpedo número ") + QString::number(numero));
    sala.tubo(t).Acertado = false;

    Retroceso();

    if (m.Profundidad > 10.0f) Sale_por_tubo(popa, m.Profundidad < 30.0f, Imagen::Imagen_Calcula);

    // The tube's launch fields are written only now: nothing of the run existed during the animation.
    Tubo_torpedo& tubo = sala.tubo(t);
    tubo.Estado_tubo = 3;
    tubo.Rumbo_torpedo = m.Demora_vista;
    tubo.Pos_x = m.Sub_x;
    tubo.Pos_y = m.Sub_y;
    tubo.Ajuste = v.Ajuste_blanco;
    tubo.Profundidad_torpedo = m.Profundidad;
    tubo.Armado = false;
    tubo.Autonomia = (tubo.Tipo_torpedo == 0 || tubo.Tipo_torpedo == 2) ? 20.0f : 16.0f;
    const float r = static_cast<float>(Sorteo(10));
    tubo.Defectuoso = r < 6.0f && m.Enemigo_atacando;

    if (popa)
        vista.Ver_torpedos_popa(t);
    else
        vista.Ver_torpedos_proa(t);
}

// ---------------------------------------------------------------------------------------------------------
// The run and the reloads.

void Nucleo_K5193::Mover_torpedos() {
    m.Torpedo_en_marcha = false;
    for (bool popa : {false, true}) {
        const int tubos = popa ? 4 : 6;
        for (int n = 1; n <= tubos; ++n) {
            const Tubo_torpedo& tubo = popa ? v.Tubos_popa[n] : v.Tubos_proa[n];
            if (tubo.Estado_tubo == 3) Carrera_torpedo(popa, n);
            Recarga_tubo(popa, n);
        }
    }
}

void Nucleo_K5193::Carrera_torpedo(bool popa, int n) {
    const Sala sala = Sala_de(v, popa);
    Tubo_torpedo& t = sala.tubo(n);
    const int numero = sala.primer_numero + n;
    const bool guiado = t.Tipo_torpedo == 2 || t.Tipo_torpedo == 3;

    m.Torpedo_en_marcha = true;

    // Homing. With no ship found yet, or the nearest one already sunk, the torpedo keeps its course.
    if (guiado && v.Barco_mas_cercano >= 1 && v.Barco_mas_cercano <= Max_enemigos) {
        const Unidad_enemiga& b = v.Enemigos[v.Barco_mas_cercano];
        const bool hundido = b.Puntos <= 0 && b.Tiempo_hundimiento <= 0.0f;
        if (!hundido && b.Distancia_sub < 45.0f) {
            int16_t pantalla_x = 0;
            float demora = 0.0f, relativa = 0.0f;
            Calcula_demora(212, b.Pos_x, b.Pos_y, t.Pos_x, t.Pos_y, m.Demora_vista, pantalla_x, demora, relativa);
            t.Rumbo_torpedo = Normaliza_angulo(demora);
        }
    }

    // Rising towards the surface, homing kinds faster.
    t.Profundidad_torpedo -= v.Paso_torpedos * 280.0f / (guiado ? 8.0f : 10.0f);
    if (t.Profundidad_torpedo < 1.0f) t.Profundidad_torpedo = 1.0f;

    t.Pos_x += Seno_grados(t.Rumbo_torpedo) * v.Paso_torpedos;
    t.Pos_y -= Coseno_grados(t.Rumbo_torpedo) * v.Paso_torpedos;
    // Not Distancia: here the differences are rounded to single precision before they are squared, and over map
    // coordinates about one distance in eight then differs from Distancia's in its last bit, which the wake and
    // the tests against this distance (the scopes' ranges) would see.
    t.Distancia_sub = std::hypot(t.Pos_x - m.Sub_x, t.Pos_y - m.Sub_y);
    t.Pos_x = std::clamp(t.Pos_x, 0.0f, 799.0f);
    t.Pos_y = std::clamp(t.Pos_y, 0.0f, 607.0f);

    // Land, or a bottom it runs into, ends the run in this tick.
    if (t.Profundidad_torpedo / 2.0f >= Nivel_fondo(t.Pos_x, t.Pos_y) * 19.0f) t.Autonomia = 0.0f;

    Calcula_demora(212, t.Pos_x, t.Pos_y, m.Sub_x, m.Sub_y, m.Demora_vista, t.Pantalla_x, t.Demora_torpedo,
                   t.Demora_relativa);
    t.Estela = std::max(0.0f, 15.0f - t.Distancia_sub / 3.0f);

    // Hit search, nearest ship first. A defective torpedo running near-parallel to a ship is blind to it and
    // to every ship beyond it in this tick.
    bool acierto = false, defecto = false;
    for (int k = 1; k <= Barcos_en_juego(v); ++k) {
        const int s = v.Orden_distancia[k];
        if (s < 1 || s > Max_enemigos) continue;
        Unidad_enemiga& b = v.Enemigos[s];
        if (b.Puntos <= 0) continue;
        const float a = std::fabs(b.Rumbo_actual - t.Rumbo_torpedo);
        const float tolerancia = Tolerancia_cruce(b.Clase, a);
        if (Cruce_paralelo(a) && t.Defectuoso) defecto = true;
        const bool dentro = std::fabs(b.Pos_x - t.Pos_x) <= tolerancia && std::fabs(b.Pos_y - t.Pos_y) <= tolerancia;
        if (!dentro || acierto || !t.Armado || defecto) continue;
        const int dano = Dano_impacto(b.Clase, t.Ajuste);
        if (dano == 0) continue;  // set for a bigger ship: it runs on under this one
        b.Puntos = static_cast<int16_t>(b.Puntos - dano);
        acierto = true;

        ++m.Torpedos_acertados;
        Introduce_mensaje(Frases_impactos, static_cast<uint8_t>(numero), sala.hablante);
        Añade_libro(QStringLiteral(" El torpedo número ") + QString::number(numero) + QStringLiteral(" ha dado al ") +
                    Nombre_clase(b.Clase) + b.Nombre);
        m.Divisas += 6500;
        if (s == v.Buque_principal) m.Divisas += 100;
        m.Impacto_torpedo = true;
        t.Acertado = true;
        b.Tiempo_averia = static_cast<float>(Sorteo(180) + 80);
        b.Tiempo_maniobra = 0.0f;
        const float r = static_cast<float>(Sorteo(10));
        if (r < 3.0f && m.Pantalla_actual == Pantalla_periscopio) {
            m.Periscopio_alzado = true;
            Muestra_imagen_momento(Imagen::Imagen_Acierto);
        }
        t.Autonomia = 0.0f;
        m.Aviso_impacto = 1.0f;
        if (b.Puntos <= 0) {
            b.Nudos = 0;
            b.Tiempo_hundimiento = static_cast<float>(Sorteo(60) + 60);
        }
    }
    if (acierto) {
        for (int s = 1; s <= Barcos_en_juego(v); ++s) {
            if (v.Enemigos[s].Puntos <= 0) continue;
            v.Enemigos[s].Bengala_en_aire = true;
            v.Enemigos[s].Altura_bengala = 0.0f;
        }
    }

    t.Autonomia -= v.Paso_tiempo;
    // Armed after one game minute of run: the long-running kinds start at 20, the short ones at 16.
    const bool largo = t.Tipo_torpedo == 0 || t.Tipo_torpedo == 2;
    if (t.Autonomia < (largo ? 19.0f : 15.0f)) t.Armado = true;

    if (t.Autonomia >= 0.0f) return;
    if (!t.Acertado) {
        Introduce_mensaje(Frases_impactos, static_cast<uint8_t>(numero + 10), sala.hablante);
        Añade_libro(QStringLiteral(" El torpedo número ") + QString::number(numero) + QStringLiteral(" ha fallado"));
    }
    if (v.Torpedos_a_bordo > 0) --v.Torpedos_a_bordo;
    if (*sala.reserva > 0) {
        --*sala.reserva;
        t.Estado_tubo = 1;
        vista.Pon_texto(sala.etiqueta, QString::number(*sala.reserva));
    } else {
        t.Estado_tubo = 0;
    }
    if (popa)
        vista.Ver_torpedos_popa(n);
    else
        vista.Ver_torpedos_proa(n);
}

void Nucleo_K5193::Recarga_tubo(bool popa, int n) {
    const Sala sala = Sala_de(v, popa);
    Tubo_torpedo& t = sala.tubo(n);
    if (t.Estado_tubo != 1) return;
    if (t.Tiempo_carga > 0.0f) {
        t.Tiempo_carga -= v.Paso_tiempo;
        return;
    }
    const int numero = sala.primer_numero + n;
    Introduce_mensaje(Frases_torpedos, static_cast<uint8_t>(numero), sala.hablante);
    Añade_libro(QStringLiteral(" Cargado el torpedo número ") + QString::number(numero));
    t.Estado_tubo = 2;
    // The queued slot's kind is taken again at every later reload of this tube, though the slot shows empty.
    t.Tipo_torpedo = sala.cola(n).Tipo_torpedo;
    sala.cola(n).Estado_tubo = 0;
    if (popa)
        vista.Ver_torpedos_popa(n);
    else
        vista.Ver_torpedos_proa(n);
    t.Tiempo_carga = static_cast<float>(Sorteo(60, 1) + 60);
}

}  // namespace simulador
