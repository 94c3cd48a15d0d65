// The carrier aircraft on a headless engine: take-off, the edge of the map, patrol and return, landing,
// sighting, the bomb, the loss of an aircraft whose ship has gone down, and the flag that made a later attack
// drop its bomb at once.
#include "cazadores_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace prueba_simulador;

namespace {

// Ship 1 a cruiser at (100, 100); its aircraft airborne at (x, y), flying course `rumbo` at altitude 30 with
// 50 minutes of flight left.
void En_vuelo(Caza& c, float x, float y, float rumbo, uint8_t estado = 1) {
    // A class of 2 is what makes ship 1 a cruiser here. Tests that need another class call
    // pon_barco themselves, for example class 1 in UnDestructorNoLlevaAvion.
    c.pon_barco(1, 100.0f, 100.0f, 2);
    Unidad_enemiga& a = c.avion(1);
    a.Estado_avion = estado;
    a.Pos_x = x;
    a.Pos_y = y;
    a.Rumbo_actual = rumbo;
    // 20 knots is the speed a take-off gives, as DespegaDeSuBarcoCuandoAcabaSuEspera expects.
    a.Nudos = 20;
    a.Altura_avion = 30.0f;
    // Each step takes 0.08 minutes (0.09 drops to 0.01 below), so 50 minutes of flight does not
    // run out during these tests unless one lowers it, as TrasAcabarse does with 0.05.
    a.Tiempo_maniobra = 50.0f;
    a.Lado_maniobra = 1;
}

}  // namespace

// A class-1 ship gets no active aircraft. Mueve_avion then leaves it on board, removes nothing
// (sacados stays 0), and does not even count down its already negative wait.
TEST(CazadoresAviones, UnDestructorNoLlevaAvion) {
    Caza c;
    c.pon_barco(1, 100.0f, 100.0f, 1);
    EXPECT_FALSE(c.avion(1).Avion_activo);
    c.avion(1).Tiempo_maniobra = -5.0f;
    c.motor.Mueve_avion(1);
    EXPECT_EQ(c.sacados, 0);
    EXPECT_EQ(c.avion(1).Estado_avion, 0);
    EXPECT_EQ(c.avion(1).Tiempo_maniobra, -5.0f);
}

TEST(CazadoresAviones, DespegaDeSuBarcoCuandoAcabaSuEspera) {
    // The take-off is the same whether or not the ship hunts; only Persiguiendo differs.
    for (bool caza : {false, true}) {
        Caza c;
        c.pon_barco(1, 100.0f, 100.0f, 3);
        if (caza) c.cazando(1);
        Unidad_enemiga& a = c.avion(1);
        // 0.05 is less than one 0.08 step, so the wait runs out in this step.
        a.Tiempo_maniobra = 0.05f;
        a.Sobre_objetivo = true;  // left from an earlier flight
        // The three draws are used in order. The expectations show them becoming course 200, a
        // 99-minute flight and side −1.
        c.Sorteos({Caza::Da(200, 360), Caza::Da(59, 60), Caza::Da(1, 2)});
        c.motor.Mueve_avion(1);
        EXPECT_EQ(a.Estado_avion, 1);
        EXPECT_EQ(a.Pos_x, 100.0f);
        EXPECT_EQ(a.Pos_y, 100.0f);
        EXPECT_EQ(a.Rumbo_actual, 200.0f);
        EXPECT_EQ(a.Nudos, 20);
        EXPECT_EQ(a.Tiempo_maniobra, 99.0f);
        EXPECT_EQ(a.Lado_maniobra, -1);
        // The aircraft takes off at altitude 10, and the leftover Sobre_objetivo is cleared.
        EXPECT_EQ(a.Altura_avion, 10.0f);
        EXPECT_FALSE(a.Sobre_objetivo);
        EXPECT_EQ(a.Persiguiendo, caza) << "it takes off to attack while its ship hunts";
    }
    // Still waiting: nothing but the time.
    Caza c;
    // Still waiting: 0.09 − 0.08 leaves 0.01, and the aircraft stays on board.
    c.pon_barco(1, 100.0f, 100.0f, 2);
    c.avion(1).Tiempo_maniobra = 0.09f;
    c.motor.Mueve_avion(1);
    EXPECT_EQ(c.avion(1).Estado_avion, 0);
    EXPECT_NEAR(c.avion(1).Tiempo_maniobra, 0.01f, 1e-6);
}

TEST(CazadoresAviones, ElPrimerDespegueDeLaPrimeraPartidaEsEnElPrimerPaso) {
    Banco b;
    // Starting the first game with "8" gives eight enemies. Every active aircraft is already
    // airborne after the first step, at 20 knots with 40 to 100 minutes of flight.
    b.Abre_y_empieza(QStringLiteral("8"));
    const Ventana_K5193& v = b.motor.v;
    ASSERT_EQ(v.Num_enemigos, 8);
    int en_vuelo = 0;
    for (int k = 1; k <= 8; ++k) {
        const Unidad_enemiga& a = v.Aviones_enemigos[k];
        if (!a.Avion_activo) continue;
        EXPECT_EQ(a.Estado_avion, 1) << k;
        EXPECT_EQ(a.Nudos, 20) << k;
        EXPECT_GE(a.Tiempo_maniobra, 40.0f) << k;
        EXPECT_LT(a.Tiempo_maniobra, 100.0f) << k;
        ++en_vuelo;
    }
    EXPECT_GE(en_vuelo, 3) << "the battleship and at least two cruisers";
}

// Each case sits one step from a map edge and heads out over it. The aircraft keeps its place and
// takes the drawn course, 200, then turns 3 degrees a minute for one 0.08 step: 200 + 0.24 =
// 200.24.
TEST(CazadoresAviones, EnElBordeDelMapaSeQuedaYTomaOtroRumbo) {
    const struct {
        float x, y, rumbo;
    } casos[] = {{799.0f, 300.0f, 90.0f}, {0.1f, 300.0f, 270.0f}, {400.0f, 0.1f, 0.0f}, {400.0f, 607.0f, 180.0f}};
    for (const auto& caso : casos) {
        Caza c;
        En_vuelo(c, caso.x, caso.y, caso.rumbo);
        c.Sorteos({Caza::Da(200, 360),      // the new course
                   Caza::Da(1, 5), 0.0f});  // the wander: 3 degrees a minute to its side
        c.motor.Mueve_avion(1);
        EXPECT_EQ(c.avion(1).Pos_x, caso.x);
        EXPECT_EQ(c.avion(1).Pos_y, caso.y);
        EXPECT_NEAR(c.avion(1).Rumbo_actual, 200.24f, 1e-4);
    }
}

TEST(CazadoresAviones, PatrullaSubiendoYDandoVueltasSinNormalizarElRumbo) {
    Caza c;
    // Patrol climbs 0.4 a step (10 → 10.4) and turns 8 degrees a minute, 0.64 a step: 359.9 + 0.64
    // = 360.54, which stays above 360.
    En_vuelo(c, 300.0f, 100.0f, 359.9f);
    c.avion(1).Altura_avion = 10.0f;
    c.Sorteos({Caza::Da(1, 5), 0.999f});  // 8 degrees a minute to its side
    c.motor.Mueve_avion(1);
    EXPECT_FLOAT_EQ(c.avion(1).Altura_avion, 10.4f);
    EXPECT_NEAR(c.avion(1).Rumbo_actual, 360.54f, 1e-3);

    c.avion(1).Lado_maniobra = -1;
    c.avion(1).Rumbo_actual = 0.1f;
    // From 0.1 the course becomes 0.34, that is 3 degrees a minute × 0.08, even though
    // Lado_maniobra is −1.
    c.Sorteos({Caza::Da(0, 5), 0.0f});  // the odd turn the other way
    c.motor.Mueve_avion(1);
    EXPECT_NEAR(c.avion(1).Rumbo_actual, 0.34f, 1e-4);
}

TEST(CazadoresAviones, AlVolverPorEncimaDe12MantieneElRumbo) {
    const struct {
        float altura;
        float rumbo;  // after the step
    } casos[] = {{20.0f, 0.0f}, {12.5f, 0.0f}, {11.5f, 356.4f}};
    for (const auto& caso : casos) {
        Caza c;
        En_vuelo(c, 300.0f, 100.0f, 0.0f, 2);  // its ship lies due west
        c.avion(1).Altura_avion = caso.altura;
        c.motor.Mueve_avion(1);
        EXPECT_NEAR(c.avion(1).Rumbo_actual, caso.rumbo, 1e-3) << caso.altura;
        // Above 11 the altitude drops by 0.4; at 11 or below it is expected to stay put.
        EXPECT_NEAR(c.avion(1).Altura_avion, caso.altura > 11.0f ? caso.altura - 0.4f : caso.altura, 1e-4);
        EXPECT_EQ(c.avion(1).Estado_avion, 2);
    }
}

// Within 1 of its ship and at altitude 11, it lands. The state goes to 0, the bomb flag clears,
// and the drawn wait starts with this step already taken off: 59.92.
TEST(CazadoresAviones, AterrizaJuntoASuBarcoYEsperaParaElProximoVuelo) {
    Caza c;
    En_vuelo(c, 101.0f, 100.0f, 270.0f, 2);
    c.avion(1).Bomba_lanzada = true;
    c.avion(1).Altura_avion = 11.0f;
    c.Sorteos({Caza::Da(10, 60)});
    c.motor.Mueve_avion(1);
    EXPECT_EQ(c.avion(1).Estado_avion, 0);
    EXPECT_FALSE(c.avion(1).Bomba_lanzada);
    EXPECT_NEAR(c.avion(1).Tiempo_maniobra, 59.92f, 1e-4) << "its time on board starts at once";
}

// Ship 1 sunk (Puntos 0). The aircraft flies straight on at 0.32 a step; from 109.8 that passes
// 110 and the aircraft is lost, while from 109.0 it is not.
TEST(CazadoresAviones, ElAvionDeUnBarcoHundidoSePierdeMasAllaDe110) {
    for (float x : {109.0f, 109.8f}) {
        Caza c;
        En_vuelo(c, 400.0f + x, 300.0f, 90.0f, 2);
        c.barco(1).Puntos = 0;
        c.Sorteos({Caza::Da(5, 60)});
        c.motor.Mueve_avion(1);
        const Unidad_enemiga& a = c.avion(1);
        const bool perdido = x + 0.32f > 110.0f;
        EXPECT_EQ(a.Avion_activo, !perdido) << x;
        EXPECT_EQ(a.Estado_avion, perdido ? 0 : 2) << x;
        EXPECT_EQ(a.Rumbo_actual, 90.0f) << "it flies straight on";
        if (perdido) {
            // A lost aircraft gets the 55 from the Da(5, 60) draw and is counted once in sacados.
            EXPECT_EQ(a.Tiempo_maniobra, 55.0f);
        }
        EXPECT_EQ(c.sacados, perdido ? 1 : 0);
        // A lost aircraft never flies again.
        c.motor.Mueve_avion(1);
        if (perdido) {
            EXPECT_EQ(c.avion(1).Estado_avion, 0);
        }
    }
}

TEST(CazadoresAviones, VeUnSubmarinoPocoProfundoA10DeNocheYA30DeDia) {
    // The cases expect a sighting only when the boat is shallower than 6: under 10 away at Luz 0,
    // and under 30 at Luz 250. Exactly 10 and 30 are not seen.
    const struct {
        int16_t luz;
        float profundidad, d;
        bool visto;
    } casos[] = {
        {0, 5.9f, 9.9f, true},     {0, 5.9f, 10.0f, false},  {250, 5.9f, 29.9f, true},
        {250, 5.9f, 30.0f, false}, {250, 6.0f, 5.0f, false}, {250, 0.0f, 29.9f, true},
    };
    for (const auto& caso : casos) {
        Caza c;
        // Relleno fills every draw with 0.999, so no draw changes the outcome.
        c.Relleno(0.999f);
        c.m.Luz = caso.luz;
        c.m.Profundidad = caso.profundidad;
        En_vuelo(c, 400.0f + caso.d, 300.0f, 90.0f);
        c.avion(1).Nudos = 0;  // it stays where it is
        c.motor.Mueve_avion(1);
        // A sighting sets Persiguiendo on both the aircraft and its ship and takes the boat's x,
        // 400, as the target.
        EXPECT_EQ(c.avion(1).Persiguiendo, caso.visto) << caso.luz << " " << caso.profundidad << " " << caso.d;
        EXPECT_EQ(c.barco(1).Persiguiendo, caso.visto);
        if (caso.visto) {
            EXPECT_EQ(c.avion(1).Objetivo_x, 400.0f);
        }
    }
}

TEST(CazadoresAviones, LaBombaSoloAlcanzaAMenosDe3DelSubmarino) {
    // The bomb hits only below 3 (3.0 and 3.5 give nothing). At depth 50 the draw picks 1 at 0.0
    // or 2 at 0.999, while at the surface 0.999 still gives 1. With 8 damages nothing is recorded.
    const struct {
        float d;
        float profundidad;
        uint8_t averias;
        float sorteo;
        int resultado;  // 0 none
    } casos[] = {
        {3.5f, 0.0f, 0, 0.0f, 0},    {3.0f, 0.0f, 0, 0.0f, 0},   {2.9f, 50.0f, 0, 0.0f, 1},
        {2.9f, 50.0f, 0, 0.999f, 2}, {2.9f, 0.0f, 0, 0.999f, 1}, {2.9f, 50.0f, 8, 0.0f, 0},
    };
    for (const auto& caso : casos) {
        Caza c;
        c.m.Profundidad = caso.profundidad;
        c.m.Num_averias = caso.averias;
        // Attacking, already over its point and now 2.8 past it.
        En_vuelo(c, 400.0f + caso.d, 300.0f, 90.0f);
        Unidad_enemiga& a = c.avion(1);
        a.Nudos = 0;
        a.Persiguiendo = true;
        a.Sobre_objetivo = true;
        a.Objetivo_x = a.Pos_x;
        a.Objetivo_y = a.Pos_y + 2.8f;
        // A surfaced boat within 30 is seen, but the aircraft already attacks.
        if (caso.d < 3.0f && caso.averias < 8) c.Sorteos({caso.sorteo});
        if (caso.resultado == 1) c.Sorteos_impacto(1);
        if (caso.resultado == 2) c.Sorteos_cercana();
        c.motor.Mueve_avion(1);
        if (caso.resultado == 0) {
            EXPECT_TRUE(c.vista.ataques.empty()) << caso.d;
        } else {
            ASSERT_EQ(c.vista.ataques.size(), 1u) << caso.d;
            // The attack is recorded as the pair (5, result).
            EXPECT_EQ(c.vista.ataques[0], std::make_pair(5, caso.resultado));
        }
        // Hit or miss, the attack ends the same way: the chase and the over-target flag clear,
        // Bomba_lanzada is set, and Enemigo_atacando goes on the boat.
        EXPECT_FALSE(a.Persiguiendo) << "the attack is over";
        EXPECT_TRUE(a.Bomba_lanzada);
        EXPECT_FALSE(a.Sobre_objetivo);
        EXPECT_TRUE(c.m.Enemigo_atacando);
    }
}

TEST(CazadoresAviones, ElAvionQueAtacaVuelaASuObjetivoYLoMarcaAlPasar) {
    Caza c;
    En_vuelo(c, 300.0f, 300.0f, 0.0f);  // heading north, target due east
    Unidad_enemiga& a = c.avion(1);
    a.Persiguiendo = true;
    a.Objetivo_x = 350.0f;
    a.Objetivo_y = 300.0f;
    c.motor.Mueve_avion(1);
    // Heading 0 with the target due east, it turns 45 × 0.08 = 3.6 degrees towards it in one step.
    EXPECT_NEAR(a.Rumbo_actual, 3.6f, 1e-4) << "45 * dt degrees towards it";
    EXPECT_FALSE(a.Sobre_objetivo);
    EXPECT_FALSE(a.Bomba_lanzada);

    a.Pos_x = 347.5f;
    a.Rumbo_actual = 90.0f;
    // From 347.5, heading east and 2.5 short of 350, one step leaves it about 2.2 short. That is
    // close enough to set Sobre_objetivo but drops no bomb in the same step.
    c.motor.Mueve_avion(1);  // about 2.2 short of it: over it, no bomb yet
    EXPECT_TRUE(a.Sobre_objetivo);
    EXPECT_FALSE(a.Bomba_lanzada);
}

TEST(CazadoresAviones, TrasAcabarseElVueloElSiguienteAtaqueNoBombardeaEnSeguida) {
    Caza c;
    c.Relleno(0.5f);
    En_vuelo(c, 300.0f, 300.0f, 90.0f);
    Unidad_enemiga& a = c.avion(1);
    a.Nudos = 0;
    a.Persiguiendo = true;
    a.Sobre_objetivo = true;  // it had come over its point
    a.Objetivo_x = 301.0f;
    a.Objetivo_y = 300.0f;
    // 0.05 of flight is left, so this step ends the flight. The aircraft turns for home (state 2)
    // and clears Persiguiendo and Sobre_objetivo without bombing.
    a.Tiempo_maniobra = 0.05f;
    c.motor.Mueve_avion(1);
    EXPECT_EQ(a.Estado_avion, 2);
    EXPECT_FALSE(a.Persiguiendo);
    EXPECT_FALSE(a.Sobre_objetivo);
    EXPECT_FALSE(a.Bomba_lanzada);

    // Home, on board, and off again to attack for its hunting ship: it flies to the point before it drops.
    a.Pos_x = 101.0f;
    a.Pos_y = 100.0f;
    a.Nudos = 20;
    // At (101, 100), 1 from its ship, it lands.
    c.motor.Mueve_avion(1);
    ASSERT_EQ(a.Estado_avion, 0);
    c.cazando(1);
    a.Tiempo_maniobra = 0.01f;
    // Re-launched while the ship hunts, it takes off already chasing. Because Sobre_objetivo was
    // cleared, the next three steps fly towards the point without a bomb.
    c.motor.Mueve_avion(1);
    ASSERT_EQ(a.Estado_avion, 1);
    EXPECT_TRUE(a.Persiguiendo);
    for (int paso = 0; paso < 3; ++paso) c.motor.Mueve_avion(1);
    EXPECT_TRUE(c.vista.ataques.empty());
    EXPECT_FALSE(a.Bomba_lanzada);
    EXPECT_TRUE(a.Persiguiendo);
}

TEST(CazadoresAviones, ElAvionSigueElObjetivoDeSuBarcoCazador) {
    Caza c;
    c.Relleno(0.5f);
    En_vuelo(c, 300.0f, 300.0f, 90.0f);
    // While the ship hunts, each step copies the ship's target into the aircraft's target.
    c.cazando(1);
    c.barco(1).Objetivo_x = 250.0f;
    c.barco(1).Objetivo_y = 260.0f;
    c.motor.Mueve_avion(1);
    EXPECT_EQ(c.avion(1).Objetivo_x, 250.0f);
    EXPECT_EQ(c.avion(1).Objetivo_y, 260.0f);
}

TEST(CazadoresAviones, LaDemoraDelPeriscopioSeTomaDesdeElSubmarino) {
    Caza c;
    c.Relleno(0.5f);
    // The aircraft is 50 due east of the boat. Its bearing from the boat is 90, and relative to
    // course 45 it is 45, which the view maps to screen x 212. Beyond 45 away it is drawn at size
    // 0.
    c.m.Rumbo = 45.0f;
    c.m.Demora_vista = 90.0f;
    En_vuelo(c, 450.0f, 300.0f, 0.0f);
    c.avion(1).Nudos = 0;
    c.motor.Mueve_avion(1);
    EXPECT_NEAR(c.avion(1).Demora, 90.0f, 1e-3);
    EXPECT_NEAR(c.avion(1).Demora_relativa, 45.0f, 1e-3);
    EXPECT_EQ(c.avion(1).Pantalla_x, 212);
    EXPECT_NEAR(c.avion(1).Distancia_sub, 50.0f, 1e-4);
    EXPECT_EQ(c.avion(1).Tamaño, 0.0f) << "small beyond 45";
}
