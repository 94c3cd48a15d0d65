#pragma once
// A hunting ground for the enemy hunters' tests: an engine on a fake window that records the attacks on the
// boat, a sea of one level everywhere, a boat at (400, 300), a tick of 0.08 game minutes and every draw scripted.
#include "vista_falsa.h"

#include "simulator/engine/enemigos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace prueba_simulador {

// The fake window, recording the attacks on the boat as (class, outcome): the attacker shows its class as its
// animation starts, the outcome as its charges sink (0 when the window closed before). A hook runs as the
// animation starts (to close the window in the middle of it).
class VistaCaza : public VistaFalsa {
public:
    std::vector<std::pair<int, int>> ataques;
    std::function<void()> en_lanzador;
    void Ver_lanzador(uint8_t clase) override {
        ataques.emplace_back(clase, 0);
        if (en_lanzador) en_lanzador();
    }
    void Sumergir_cargas(uint8_t /*clase*/, uint8_t resultado) override { ataques.back().second = resultado; }
};

struct Caza : Banco_de<VistaCaza> {
    explicit Caza(int barcos = 1) {
        motor.Inicializa_programa();
        m.Compresion_tiempo = 1;
        motor.Paso_reloj();
        vista.textos.clear();
        m.Reloj = 720.0f;
        m.Luz = 250;
        for (auto& columna : m.Fondo_marino) columna.fill(5);
        m.Sub_x = 400.0f;
        m.Sub_y = 300.0f;
        m.Profundidad = 50.0f;
        m.Pantalla_actual = Pantalla_mapa;
        m.Orden_maquinas = 0;
        m.Velocidad = 0.0f;
        m.Nivel_bomba = 0;
        m.Ping_sonar = false;
        m.Torpedo_en_marcha = false;
        m.Impacto_torpedo = false;
        m.Num_averias = 0;
        v.Num_enemigos = static_cast<uint8_t>(barcos);
        v.Buque_principal = static_cast<uint8_t>(barcos);
        v.Tipo_escenario = 3;
        // Ships far apart on a row far from the boat, none hunting.
        for (int k = 1; k <= barcos; ++k) pon_barco(k, 100.0f + 300.0f * (k - 1), 50.0f, 1);
        Guion();
    }

    // The draws of an attack that reaches the boat, queued where the attack comes: a hit that breaks no
    // instrument but system `sistema` (sound until then), opens one leak and shows no picture; a near miss that
    // shows no picture.
    void Sorteos_impacto(int sistema) { Sorteos({0.0f, 0.999f, Da(sistema - 1, 12), 0.0f, 0.0f, 0.0f, 0.0f}); }
    void Sorteos_cercana() { Sorteos({0.0f}); }

    Unidad_enemiga& barco(int k) { return v.Enemigos[k]; }
    Unidad_enemiga& avion(int k) { return v.Aviones_enemigos[k]; }

    // A ship of a class (1 destroyer, 2 cruiser with its aircraft on board, 3 battleship) at (x, y), stopped.
    void pon_barco(int k, float x, float y, uint8_t clase) {
        Unidad_enemiga& e = v.Enemigos[k];
        e = Unidad_enemiga{};
        e.Pos_x = x;
        e.Pos_y = y;
        e.Clase = clase;
        e.Puntos = clase == 1 ? 2 : clase == 2 ? 6 : 16;
        e.Cargas = 20;
        e.Distancia_salida = 4.0f;
        e.Tiempo_maniobra = 300.0f;
        e.Lado_maniobra = 1;
        e.Distancia_sub = std::hypot(x - m.Sub_x, y - m.Sub_y);
        Unidad_enemiga& a = v.Aviones_enemigos[k];
        a = Unidad_enemiga{};
        a.Avion_activo = clase != 1;
        a.Distancia_sub = 1000.0f;
        a.Tiempo_maniobra = 60.0f;
        v.Puntos_escolta[k] = Punto_f{x, y};
    }
    // Ship k placed at distance d due west of the boat.
    void a_distancia(int k, float d) {
        Unidad_enemiga& e = v.Enemigos[k];
        e.Pos_x = m.Sub_x - d;
        e.Pos_y = m.Sub_y;
        e.Distancia_sub = d;
    }
    // Ship k hunting, with its fix on the boat's place and no re-aim pending.
    void cazando(int k) {
        Unidad_enemiga& e = v.Enemigos[k];
        e.Persiguiendo = true;
        e.Objetivo_x = m.Sub_x;
        e.Objetivo_y = m.Sub_y;
        e.Radio_persecucion = 40.0f;
        e.Sentido_fijado = 1;
    }
    int cazadores() const {
        int n = 0;
        for (int k = 1; k <= v.Num_enemigos; ++k) n += v.Enemigos[k].Persiguiendo ? 1 : 0;
        return n;
    }
};

}  // namespace prueba_simulador
