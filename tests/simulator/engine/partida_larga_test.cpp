// Long games through the whole step with the real generator: the fleet, the hunters, their aircraft, the
// sensors, the radio, supplies and the damage all play together, game after game, and the records stay within
// their bounds.
#include "vista_falsa.h"

#include <gtest/gtest.h>
#include <algorithm>

using namespace prueba_simulador;

namespace {

// Every box is answered as a player in a hurry would: OK, and 5 enemies for each new game. The count is asked
// once per game, after the start's message: asked again at once, "5" was refused, and the test stops there
// instead of answering the same for ever.
class VistaPaciente : public VistaFalsa {
public:
    int partidas = 0;
    int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
        pregunta_hecha = false;
        return VistaFalsa::MsgBox(texto, estilo, titulo);
    }
    QString InputBox(const QString& prompt, const QString& titulo, const QString& defecto) override {
        cajas.push_back({prompt, -1, titulo, defecto});
        if (pregunta_hecha) throw Caja_no_esperada(prompt, titulo);
        pregunta_hecha = true;
        ++partidas;
        return QStringLiteral("5");
    }

private:
    bool pregunta_hecha = false;
};

struct Larga : Banco_de<VistaPaciente> {
    explicit Larga(uint32_t semilla) {
        reloj.segundos_ = semilla;  // the game start reseeds the generator from the clock
        motor.Inicializa_programa();
        motor.Enciende_temporizadores();
    }
};

}  // namespace

TEST(PartidaLarga, LosRegistrosQuedanEnSusLimitesPartidaTrasPartida) {
    bool hubo_caza = false;
    for (uint32_t semilla : {11u, 2024u, 40000u, 77777u}) {
        Larga l(semilla);
        Modulo_K5193& m = l.motor.m;
        Ventana_K5193& v = l.motor.v;
        for (int tick = 0; tick < 4000; ++tick) {
            // The player keeps the clock fast and, now and then, comes up close to a ship of the fleet, where
            // the hunters find him.
            if (tick % 50 == 0) m.Compresion_tiempo = 10;
            if (tick % 700 == 0 && v.Num_enemigos > 0) {
                const Unidad_enemiga& e = v.Enemigos[1 + tick / 700 % v.Num_enemigos];
                m.Sub_x = std::clamp(e.Pos_x + 25.0f, 10.0f, 790.0f);
                m.Sub_y = std::clamp(e.Pos_y, 10.0f, 590.0f);
            }
            l.motor.Simulacion_Timer();
            ASSERT_LE(m.Num_vias_agua, 14) << "seed " << semilla << " tick " << tick;
            ASSERT_LE(m.Num_averias, 12) << "seed " << semilla << " tick " << tick;
            ASSERT_GE(m.Agua_a_bordo, 0.0f);
            ASSERT_LE(m.Agua_a_bordo, 100.0f);
            ASSERT_GE(m.Compresion_tiempo, 1);
            ASSERT_LE(m.Compresion_tiempo, 10);
            ASSERT_LE(v.Num_enemigos, 8);
            for (int k = 1; k <= v.Num_enemigos; ++k) {
                ASSERT_LE(v.Enemigos[k].Cargas, 23) << "ship " << k;
                hubo_caza = hubo_caza || v.Enemigos[k].Persiguiendo;
            }
        }
        EXPECT_GE(l.vista.partidas, 2) << "seed " << semilla << ": no game ever ended";
    }
    EXPECT_TRUE(hubo_caza) << "no ship ever found the boat: the long games did not reach the hunt";
}
