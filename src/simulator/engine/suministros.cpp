// The boat's two emergency resources: the supply submarine that refills fuel and torpedoes once every torpedo
// is spent and enough credit was earned, and the debris released through a tube to make the hunters believe
// the boat sank. The buttons only raise a request; the tick serves it (debris in Paso_restos, supplies in
// Paso_abastecimiento).
#include "simulator/engine/motor.h"

#include "platform/aleatorio.h"

#include <algorithm>
#include <cmath>

namespace simulador {

namespace {

const QString Titulo_pedidos = QStringLiteral("SOLICITUD DE SUMINISTROS");
const QString Sin_pedidos = QStringLiteral("        CAPITAN,ACTUALMENTE NO PUEDE HACER PEDIDOS");

// Less credit than this and no order is taken.
constexpr int32_t Divisas_pedido = 26000;
// What one debris release costs.
constexpr int32_t Coste_restos = 13000;
constexpr uint8_t Max_restos_lanzados = 3;

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// The buttons.

void Nucleo_K5193::B_abastece_Click() {
    if (!m.Mandos_bloqueados) m.Orden_pedido = true;
}

void Nucleo_K5193::B_restos_Click() {
    if (!m.Mandos_bloqueados) m.Orden_restos = true;
}

// ---------------------------------------------------------------------------------------------------------
// Supplies.

void Nucleo_K5193::Paso_abastecimiento() {
    if (m.Orden_pedido) Pedidos();
    vista.Habilita(Boton::B_abastece, m.Profundidad < 30.0f && !m.Abastecedor_presente);
    if (!m.Abastecedor_presente) return;

    m.Abastecedor_distancia = Distancia(m.Abastecedor_x, m.Abastecedor_y, m.Sub_x, m.Sub_y);
    m.Abastecedor_tamaño = std::max(0.0f, 15.0f - m.Abastecedor_distancia / 3.0f);
    Calcula_demora(212, m.Abastecedor_x, m.Abastecedor_y, m.Sub_x, m.Sub_y, m.Demora_vista, m.Abastecedor_pantalla_x,
                   m.Abastecedor_demora, m.Abastecedor_marcacion);
    if (m.Abastecedor_distancia < 4.0f && m.Profundidad == 0.0f) Abastece_submarino();
}

void Nucleo_K5193::Pedidos() {
    m.Orden_pedido = false;
    QString texto;
    // The credit is looked at first: a boat short of it hears about the credit even with torpedoes left.
    if (m.Divisas < Divisas_pedido) {
        texto = Sin_pedidos + QStringLiteral("\r\n               NO HAY SUFICIENTES DIVISAS PARA ELLO");
    } else if (v.Torpedos_a_bordo > 0) {
        texto = Sin_pedidos + QStringLiteral("\r\n             AUN HAY EXISTENCIA DE TORPEDOS");
    } else {
        m.Abastecedor_presente = true;
        Situa_abastecimiento();
        texto = QStringLiteral(
            "        CAPITAN,SE LE ASIGNA UN SUBMARINO DE APROVISIONAMIENTO\r\n"
            "                    LOCALICE SU SITUACION EN LOS MAPAS");
    }
    MsgBox(texto, Caja_informacion | Caja_solo_aceptar, Titulo_pedidos);
}

void Nucleo_K5193::Situa_abastecimiento() {
    auto valido = [this](float x, float y) {
        return Nivel_fondo(x, y) == 8 && Distancia(x, y, m.Sub_x, m.Sub_y) >= 250.0f;
    };
    const bool situado = Hasta_que_encaje(Intentos_abastecimiento, [&] {
        m.Abastecedor_x = static_cast<float>(Sorteo(800));
        m.Abastecedor_y = static_cast<float>(Sorteo(608));
        return valido(m.Abastecedor_x, m.Abastecedor_y);
    });
    if (!situado) {
        // A sea with no fitting spot would keep the draw going for ever: take the deepest cell of the grid
        // (level 8 whenever there is one), the one farthest from the boat, and put the submarine at its centre.
        int mejor_nivel = -1;
        float mejor_distancia = -1.0f;
        for (int i = 1; i <= Columnas_fondo; ++i) {
            for (int j = 1; j <= Filas_fondo; ++j) {
                const float x = static_cast<float>((i - 1) * 8 + 4);
                const float y = static_cast<float>((j - 1) * 8 + 4);
                const int nivel = m.Fondo_marino[i][j];
                const float distancia = Distancia(x, y, m.Sub_x, m.Sub_y);
                if (nivel > mejor_nivel || (nivel == mejor_nivel && distancia > mejor_distancia)) {
                    mejor_nivel = nivel;
                    mejor_distancia = distancia;
                    m.Abastecedor_x = x;
                    m.Abastecedor_y = y;
                }
            }
        }
    }
    m.Abastecedor_rumbo = static_cast<float>(Sorteo(360));
}

void Nucleo_K5193::Abastece_submarino() {
    Introduce_mensaje(Frases_generales, 5, 2);
    Añade_libro(QStringLiteral(" Se ha aprovisionado"));
    // The engines stop before the picture: the boat lies alongside while the crews hand the load over.
    m.Orden_maquinas = 0;
    Muestra_imagen_momento(Imagen::Imagen_Abastece);
    m.Combustible = 999.0f;
    m.Abastecedor_presente = false;
    m.Divisas = 0;
    Carga_completa_tubos(true);
}

// ---------------------------------------------------------------------------------------------------------
// Debris.

void Nucleo_K5193::Lanzar_restos() {
    m.Orden_restos = false;
    if (m.Restos_lanzados >= Max_restos_lanzados) return;
    const int respuesta = MsgBox(QStringLiteral("CAPITAN...¿ESTA SEGURO DE QUE QUIERE LANZAR RESTOS?"),
                                 Caja_si_no | Caja_exclamacion, QStringLiteral("LANZAR RESTOS"));
    if (respuesta == Respuesta_si) {
        ++m.Restos_lanzados;
        // Too little credit does not stop the release: the credit just runs out.
        m.Divisas = std::max<int32_t>(0, m.Divisas - Coste_restos);
        m.Combustible = std::max(0.0f, m.Combustible - m.Combustible / 2.5f);
        m.Oxigeno -= m.Oxigeno / 3.0f;

        // The debris leaves through a bow tube (the last step of 350..423 by 5 is 420, as for a torpedo).
        Sale_por_tubo(false, false, Imagen::Imagen_Torp);

        Introduce_mensaje(Frases_generales, 6, 3);
        Añade_libro(QStringLiteral(" Se lanzaron restos"));
    }
    if (m.Restos_lanzados == Max_restos_lanzados) vista.Habilita(Boton::B_restos, false);
}

}  // namespace simulador
