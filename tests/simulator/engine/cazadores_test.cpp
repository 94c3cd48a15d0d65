// The enemy hunters on a headless engine: how ships find the boat and alert each other, the hunt with its
// depth-charge passes and gunfire, the end of a hunt, the debris deception and the regrouping, and a scripted
// game in which a destroyer finds a surfaced boat, closes in, shoots and drops its charges.
#include "cazadores_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace prueba_simulador;

namespace {

// Ship 1 is about to leave the target point of its fix, d west of the boat, with the given charges: the next
// hunting step makes a pass. The target lies 4 north of the ship, beyond the run-out of 3.5.
void Prepara_pasada(Caza& c, float d, int cargas) {
    // Ship 1 starts hunting at distance d west of the boat; the lines below then move its target
    // off the boat. Prepara_pasada must run before the test queues any draws, because it consumes
    // none.
    c.a_distancia(1, d);
    c.cazando(1);
    Unidad_enemiga& e = c.barco(1);
    // The target is set 4 straight north of the ship. With Sobre_objetivo set and Pasada_hecha
    // cleared, the ship counts as over the target and already past its 3.5 run-out, which is the
    // state the pass tests need.
    e.Objetivo_x = e.Pos_x;
    e.Objetivo_y = e.Pos_y - 4.0f;
    e.Sobre_objetivo = true;
    e.Pasada_hecha = false;
    e.Distancia_salida = 3.5f;
    // The count is narrowed to uint8_t, so values above 255 would wrap. The callers pass 1 to 10.
    e.Cargas = static_cast<uint8_t>(cargas);
    // A known starting heading. With the sheer-off angle of Da(10, 30) from Sorteos_pasada, the
    // no-guess case of TrasUnaCazaLarga expects 100, which is this 90 turned by 10.
    e.Rumbo_deseado = 90.0f;
}

// The draws of a pass before its charges: the sheer-off side, the run-out and the sheer-off angle.
void Sorteos_pasada(Caza& c) { c.Sorteos({Caza::Da(0, 2), 0.5f, Caza::Da(10, 30)}); }

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Detection tests of a ship not hunting.

TEST(CazadoresDeteccion, UnSubmarinoEnSuperficieSeVeSegunLaLuz) {
    // The cases fit a sight range of 20 + 22 × Luz / 250. That gives 20 in the dark, 31 at 125 and
    // 42 at 250. At Luz 3 it gives 20.264, which is why 20.2 is seen and 20.3 is not. Each pair
    // brackets the limit from both sides.
    const struct {
        int16_t luz;
        float d;
        bool hallado;
    } casos[] = {
        {0, 19.9f, true},   {0, 20.0f, false},   {250, 41.9f, true}, {250, 42.0f, false},
        {125, 30.9f, true}, {125, 31.0f, false}, {3, 20.2f, true},   {3, 20.3f, false},
    };
    for (const auto& caso : casos) {
        Caza c;
        // Every unscripted draw is 0.999, the least favourable value. Any test that succeeds on a
        // low draw fails, so only the sight range decides.
        c.Relleno(0.999f);
        // Depth 0 is the surfaced boat, the only case that the light-dependent sight rule covers
        // here.
        c.m.Profundidad = 0.0f;
        c.m.Luz = caso.luz;
        c.a_distancia(1, caso.d);
        // This runs the whole detection sequence once for ship 1. A true Persiguiendo afterwards
        // means at least one test found the boat.
        c.motor.Pruebas_deteccion(1);
        EXPECT_EQ(c.barco(1).Persiguiendo, caso.hallado) << "luz " << caso.luz << " d " << caso.d;
    }
}

TEST(CazadoresDeteccion, UnSubmarinoProfundoYCalladoSoloSeHallaEncimaDeEl) {
    // Every draw as favourable as it can be: only the distance decides.
    for (float profundidad : {6.0f, 40.0f, 280.0f}) {
        // 0.99 and 1.0 bracket the limit. Finding is strict below 1, and it is the same at 6, 40
        // and 280 of depth.
        for (float d : {0.0f, 0.5f, 0.99f, 1.0f, 3.0f, 9.0f, 24.0f, 39.0f, 44.0f}) {
            Caza c;
            c.Relleno(0.0f);
            c.m.Profundidad = profundidad;
            c.a_distancia(1, d);
            c.motor.Pruebas_deteccion(1);
            EXPECT_EQ(c.barco(1).Persiguiendo, d < 1.0f) << "profundidad " << profundidad << " d " << d;
        }
    }
}

// The cases show a stepped hearing range. At 0.41 the boat is heard below 40. At 0.39 it is heard
// at 29.9 but not at 39.9. At 0.11 it is heard at 9.9, but not at 0.1. The sign of the speed does
// not matter (-0.41 is heard like 0.41). Even 2.0 is not heard at exactly 40, so 40 is the top and
// the limit is strict.
TEST(CazadoresDeteccion, CuantoMasRapidoElSubmarinoDeMasLejosSeLeOye) {
    const struct {
        float velocidad;  // in Paso_base
        float d;
        bool hallado;
    } casos[] = {
        {0.41f, 39.9f, true}, {0.41f, 40.0f, false}, {-0.41f, 39.9f, true}, {0.39f, 39.9f, false},
        {0.39f, 29.9f, true}, {0.11f, 9.9f, true},   {0.1f, 9.9f, false},   {2.0f, 40.0f, false},
    };
    for (const auto& caso : casos) {
        Caza c;
        c.Relleno(0.999f);
        // Speed is given as a multiple of Paso_base so the cases do not depend on its value.
        c.m.Velocidad = c.v.Paso_base * caso.velocidad;
        c.a_distancia(1, caso.d);
        c.motor.Pruebas_deteccion(1);
        EXPECT_EQ(c.barco(1).Persiguiendo, caso.hallado) << "velocidad " << caso.velocidad << " d " << caso.d;
    }
}

// The same ship is found twice in one call. On the surface it is seen, and later it is heard by
// the ping. The second find overwrites the first fix instead of ending the tests.
TEST(CazadoresDeteccion, UnHallazgoNoDetieneLasPruebasSiguientes) {
    Caza c;
    c.m.Profundidad = 0.0f;
    c.m.Rumbo = 77.0f;
    c.m.Ping_sonar = true;
    c.a_distancia(1, 10.0f);
    // Draws are taken in queue order. Each fix uses two of them: the random bearing, then the
    // side. The shallow-boat test's draw sits between the two fixes.
    c.Sorteos({Caza::Da(180, 360), Caza::Da(1, 3),   // seen on the surface: the fix
               0.999f,                               // the shallow-boat test fails
               0.1f,                                 // the ping is heard
               Caza::Da(90, 360), Caza::Da(0, 3)});  // and the fix is taken again
    c.motor.Pruebas_deteccion(1);
    // All six draws were consumed, which proves the tests went on after the first find.
    EXPECT_EQ(c.sacados, 6);
    const Unidad_enemiga& e = c.barco(1);
    EXPECT_TRUE(e.Persiguiendo);
    // The values come from the second fix: Da(90, 360) gives a random bearing of 90, and Da(0, 3)
    // gives side -1. In the alert test, Da(1, 3) and Da(2, 3) give side 1.
    EXPECT_EQ(e.Rumbo_azar, 90.0f);
    EXPECT_EQ(e.Sentido_fijado, -1);
    // The fixed course copies the boat's heading at the moment of the find, 77 here. The target
    // point is the boat's place.
    EXPECT_EQ(e.Rumbo_fijado, 77.0f);
    EXPECT_EQ(e.Objetivo_x, 400.0f);
    EXPECT_EQ(e.Objetivo_y, 300.0f);
}

// The two worked comments fit a multiplier of 20 times the depth: 50 gives 1000 and 10 gives 200.
// A shallower boat is found with larger draws. The case at exactly 12 fails even with draw 0, so
// the range is strict.
TEST(CazadoresDeteccion, LaBombaDeAchiqueSeOyeCercaYPocoProfunda) {
    // Pump at level 4: heard within 12, more easily the shallower the boat.
    const struct {
        float d, profundidad, sorteo;
        bool hallado;
    } casos[] = {
        {11.9f, 50.0f, 0.004f, true},  // 0.004 * 1000 < 5
        {11.9f, 50.0f, 0.006f, false},
        {12.0f, 50.0f, 0.0f, false},
        {11.9f, 10.0f, 0.02f, true},  // 0.02 * 200 < 5
    };
    for (const auto& caso : casos) {
        Caza c;
        c.m.Nivel_bomba = 4;
        c.m.Profundidad = caso.profundidad;
        c.a_distancia(1, caso.d);
        // The draws are filled after the setup, so the scripted value is the first draw the
        // detection sees.
        c.Relleno(caso.sorteo);
        c.motor.Pruebas_deteccion(1);
        EXPECT_EQ(c.barco(1).Persiguiendo, caso.hallado) << caso.d << " " << caso.profundidad;
    }
}

// A seen wake only sets the pending alarm flag Impacto_torpedo. The ship does not hunt while
// Torpedo_en_marcha is true. The hunt starts on a later call, once the torpedoes have stopped.
TEST(CazadoresDeteccion, UnaEstelaVistaNoDaLaAlarmaHastaQueParanLosTorpedos) {
    Caza c;
    c.m.Torpedo_en_marcha = true;
    c.a_distancia(1, 15.0f);
    c.Sorteos({0.0005f});  // the wake is seen
    c.motor.Pruebas_deteccion(1);
    // The flag stays set across calls. It is what the third call below reacts to.
    EXPECT_TRUE(c.m.Impacto_torpedo);
    EXPECT_FALSE(c.barco(1).Persiguiendo);

    // With the alarm already pending, a failed wake draw adds nothing and still does not start a
    // hunt.
    c.Sorteos({0.999f});  // still running: nothing more
    c.motor.Pruebas_deteccion(1);
    EXPECT_FALSE(c.barco(1).Persiguiendo);

    // The last torpedo has stopped: a ship within 45 starts the hunt.
    c.m.Torpedo_en_marcha = false;
    // 44.9 is just inside the 45 reach of the stopped-torpedo alarm.
    c.a_distancia(1, 44.9f);
    // The two draws are the bearing and side of the fix taken when the alarm starts the hunt.
    c.Sorteos({0.5f, 0.5f});
    c.motor.Pruebas_deteccion(1);
    EXPECT_TRUE(c.barco(1).Persiguiendo);
}

// Ship 1 counts as sinking: it has no points left and a sinking time, and the torpedo flag is set.
// Prueba_hundiendose then sends both the ship and its aircraft after the boat.
TEST(CazadoresDeteccion, UnBarcoHundiendoseDaLaAlarma) {
    Caza c;
    c.Relleno(0.999f);
    c.barco(1).Puntos = 0;
    c.barco(1).Tiempo_hundimiento = 30.0f;
    c.m.Impacto_torpedo = true;
    c.a_distancia(1, 44.9f);
    c.motor.Prueba_hundiendose(1);
    EXPECT_TRUE(c.barco(1).Persiguiendo);
    EXPECT_TRUE(c.avion(1).Persiguiendo);

    // A second bench with the same alarm flag, where ship 1 is left afloat at 45. The test expects
    // no hunt.
    Caza lejos;
    lejos.m.Impacto_torpedo = true;
    lejos.a_distancia(1, 45.0f);
    lejos.motor.Prueba_hundiendose(1);
    EXPECT_FALSE(lejos.barco(1).Persiguiendo);
}

// ---------------------------------------------------------------------------------------------------------
// Alerting.

TEST(CazadoresAlerta, LaDeteccionLlamaATodoBarcoAMenosDe250ConSuPropioSorteo) {
    // Distances here are measured from the finder, ship 1 at (100, 100), not from the boat. They
    // are 200, 249.9 and 250, so the 250 reach is strict.
    Caza c(4);
    c.m.Rumbo = 77.0f;
    c.pon_barco(1, 100.0f, 100.0f, 1);
    c.pon_barco(2, 300.0f, 100.0f, 2);  // 200 away, a cruiser
    c.pon_barco(3, 100.0f, 349.9f, 3);  // 249.9 away, sunk: it joins all the same
    c.barco(3).Puntos = 0;
    c.pon_barco(4, 350.0f, 100.0f, 2);  // 250 away: out of reach
    // These are stale values that a find must reset on the finder: a chase radius and a finished
    // pass.
    c.barco(1).Radio_persecucion = 20.0f;
    c.barco(1).Pasada_hecha = true;
    // A nonzero fix age on a called ship, to show that the call resets it to 0.
    c.barco(2).Tiempo_fijado = 5.0f;
    // The draws go in ship order, two per called ship (bearing, then side): ships 1, 2 and 3. Ship
    // 4 draws nothing, which the count of 6 confirms.
    c.Sorteos(
        {Caza::Da(10, 360), Caza::Da(0, 3), Caza::Da(20, 360), Caza::Da(1, 3), Caza::Da(30, 360), Caza::Da(2, 3)});
    c.motor.Deteccion(1);
    EXPECT_EQ(c.sacados, 6);

    const struct {
        int k;
        float azar;
        int sentido;
    } cazadores[] = {{1, 10.0f, -1}, {2, 20.0f, 1}, {3, 30.0f, 1}};
    for (const auto& caso : cazadores) {
        const Unidad_enemiga& e = c.barco(caso.k);
        EXPECT_TRUE(e.Persiguiendo) << caso.k;
        EXPECT_TRUE(c.avion(caso.k).Persiguiendo) << caso.k;
        EXPECT_EQ(e.Objetivo_x, 400.0f) << caso.k;
        EXPECT_EQ(e.Objetivo_y, 300.0f) << caso.k;
        EXPECT_EQ(e.Rumbo_fijado, 77.0f) << caso.k;
        EXPECT_EQ(e.Tiempo_fijado, 0.0f) << caso.k;
        EXPECT_EQ(e.Rumbo_azar, caso.azar) << caso.k;
        EXPECT_EQ(e.Sentido_fijado, caso.sentido) << caso.k;
    }
    // Out of reach, the ship and its aircraft both stay idle.
    EXPECT_FALSE(c.barco(4).Persiguiendo);
    EXPECT_FALSE(c.avion(4).Persiguiendo);
    // The finder re-aims at once and starts a fresh approach.
    EXPECT_EQ(c.barco(1).Radio_persecucion, 0.0f);
    EXPECT_FALSE(c.barco(1).Pasada_hecha);
}

TEST(CazadoresAlerta, ElAvionQueYaBombardeoOAtacaNoCambiaNada) {
    // One pass with an aircraft that has already bombed, and one with an aircraft already
    // attacking. In both, Deteccion_avion must draw nothing and alert no ship.
    for (bool bomba : {true, false}) {
        Caza c(2);
        c.pon_barco(1, 100.0f, 100.0f, 2);
        c.pon_barco(2, 200.0f, 100.0f, 1);
        c.avion(1).Bomba_lanzada = bomba;
        c.avion(1).Persiguiendo = !bomba;
        c.motor.Deteccion_avion(1);
        EXPECT_EQ(c.sacados, 0);
        EXPECT_EQ(c.avion(1).Persiguiendo, !bomba);
        // Objetivo_x still at 0 proves no target point was written.
        EXPECT_EQ(c.avion(1).Objetivo_x, 0.0f);
        EXPECT_EQ(c.cazadores(), 0);
    }
}

// Deteccion on the ship resends the aircraft even though its bomb is spent, unlike the aircraft's
// own detection in the previous test.
TEST(CazadoresAlerta, LaAlertaDeSuBarcoVuelveAEnviarAlAvionQueYaBombardeo) {
    Caza c;
    c.Relleno(0.999f);
    c.pon_barco(1, 100.0f, 100.0f, 2);
    c.avion(1).Bomba_lanzada = true;
    c.motor.Deteccion(1);
    EXPECT_TRUE(c.avion(1).Persiguiendo);
}

// With its carrier sunk, the aircraft takes the boat's place as its target without drawing and
// without calling any ship. The count of hunters stays 0.
TEST(CazadoresAlerta, ElAvionDeUnBarcoHundidoAtacaSolo) {
    Caza c(2);
    c.pon_barco(1, 100.0f, 100.0f, 2);
    c.barco(1).Puntos = 0;
    c.pon_barco(2, 200.0f, 100.0f, 1);
    c.motor.Deteccion_avion(1);
    EXPECT_EQ(c.sacados, 0);
    EXPECT_TRUE(c.avion(1).Persiguiendo);
    EXPECT_EQ(c.avion(1).Objetivo_x, 400.0f);
    EXPECT_EQ(c.avion(1).Objetivo_y, 300.0f);
    EXPECT_EQ(c.cazadores(), 0);
}

// The aircraft of ship 1 finds the boat. Its own ship and ship 2, 100 away, start hunting with two
// draws each. Ship 3, 500 away, is not called.
TEST(CazadoresAlerta, ElAvionQueHallaElSubmarinoLlamaASuBarcoYALosVecinos) {
    Caza c(3);
    c.pon_barco(1, 100.0f, 100.0f, 2);
    c.pon_barco(2, 200.0f, 100.0f, 2);
    c.pon_barco(3, 600.0f, 100.0f, 1);  // 500 away
    c.Sorteos({Caza::Da(1, 360), Caza::Da(1, 3), Caza::Da(2, 360), Caza::Da(1, 3)});
    c.motor.Deteccion_avion(1);
    EXPECT_EQ(c.sacados, 4);
    EXPECT_TRUE(c.barco(1).Persiguiendo);
    EXPECT_TRUE(c.barco(2).Persiguiendo);
    EXPECT_FALSE(c.barco(3).Persiguiendo);
    // Only ships are called. The neighbour's aircraft stays on board.
    EXPECT_FALSE(c.avion(2).Persiguiendo) << "the neighbours' aircraft are not sent";

    // A ship already hunting keeps its fix; its aircraft, back from a flight, is sent by the ship's alert.
    Caza d(1);
    // Ship 1 already hunts with an odd target x of 123. Its aircraft's find must not redraw or
    // move the fix.
    d.pon_barco(1, 100.0f, 100.0f, 2);
    d.cazando(1);
    d.barco(1).Objetivo_x = 123.0f;
    d.motor.Deteccion_avion(1);
    EXPECT_EQ(d.sacados, 0);
    EXPECT_EQ(d.barco(1).Objetivo_x, 123.0f);
}

// Avisar2 renews the fix of the caller and of hunting ships near it. Ship 2 at 40 is renewed and
// ship 4 at 45 is not, and ship 3 is skipped because it is not hunting.
TEST(CazadoresAlerta, Avisar2RenuevaLaFijacionDeLosCazadoresCercanos) {
    Caza c(4);
    c.pon_barco(1, 100.0f, 100.0f, 1);
    c.pon_barco(2, 140.0f, 100.0f, 1);  // hunting, 40 away
    c.pon_barco(3, 110.0f, 100.0f, 1);  // close but not hunting
    c.pon_barco(4, 145.0f, 100.0f, 1);  // hunting, 45 away
    for (int k : {1, 2, 4}) c.cazando(k);
    // Zeroing the target x of ships 2 and 4 makes a renewal show: a renewed ship gets x 400, the
    // boat's place.
    for (int k : {2, 4}) c.barco(k).Objetivo_x = 0.0f;
    c.Sorteos({Caza::Da(1, 360), Caza::Da(1, 3),    // ship 1's own fix
               Caza::Da(2, 360), Caza::Da(0, 3),    // again, as one of the hunters close to itself
               Caza::Da(3, 360), Caza::Da(1, 3)});  // ship 2
    // The loop over hunters includes ship 1 itself at distance 0. So ship 1 draws twice, and its
    // final values come from the second pair (bearing 2, side -1).
    c.motor.Avisar2(1);
    EXPECT_EQ(c.sacados, 6);
    EXPECT_EQ(c.barco(1).Rumbo_azar, 2.0f);
    EXPECT_EQ(c.barco(1).Sentido_fijado, -1);
    EXPECT_EQ(c.barco(2).Rumbo_azar, 3.0f);
    EXPECT_EQ(c.barco(2).Objetivo_x, 400.0f);
    EXPECT_FALSE(c.barco(3).Persiguiendo);
    EXPECT_EQ(c.barco(4).Objetivo_x, 0.0f);
}

// ---------------------------------------------------------------------------------------------------------
// The hunt.

TEST(CazadoresPersecucion, LasPruebasDelCazadorRenuevanSuFijacion) {
    const struct {
        const char* nombre;
        float d;
        float sorteo;  // the test's own draw, when it has one
        bool renueva;
    } casos[] = {
        {"periscope", 9.9f, 0.0006f, true},
        {"periscope", 9.9f, 0.0007f, false},
        {"torpedoes stopped", 44.9f, -1.0f, true},
        {"torpedoes stopped", 45.0f, -1.0f, false},
        {"wake", 29.9f, 0.0099f, true},
        {"wake", 29.9f, 0.0101f, false},
        {"engines", 39.9f, -1.0f, true},
        {"engines", 40.0f, -1.0f, false},
        {"ping", 39.9f, -1.0f, true},
        {"close", 2.1f, 0.27f, true},
        {"close", 2.1f, 0.28f, false},
        {"close", 2.2f, 0.0f, false},
        {"pump", 11.9f, 0.004f, true},
        {"pump", 11.9f, 0.006f, false},
    };
    for (const auto& caso : casos) {
        Caza c;
        // A draw of 0.5 fills everything not scripted, such as the bearing and side of a renewed
        // fix.
        c.Relleno(0.5f);
        c.a_distancia(1, caso.d);
        c.cazando(1);
        // The target is moved 10 off the boat and the fix is aged to 20. A renewal then shows as y
        // going back to 300 and the age dropping.
        c.barco(1).Objetivo_y = 310.0f;
        c.barco(1).Tiempo_fijado = 20.0f;
        const std::string nombre = caso.nombre;
        // Each case switches on the single cue it tests. The shared setup leaves every other cue
        // quiet.
        if (nombre == "periscope") {
            c.m.Pantalla_actual = Pantalla_periscopio;
            c.m.Luz = 0;
        } else if (nombre == "torpedoes stopped") {
            c.m.Impacto_torpedo = true;
        } else if (nombre == "wake") {
            c.m.Torpedo_en_marcha = true;
        } else if (nombre == "engines") {
            // An engine order of magnitude 2 is loud enough to be heard, as the charge test's note
            // on orders above 1 also relies on.
            c.m.Orden_maquinas = -2;
        } else if (nombre == "ping") {
            c.m.Ping_sonar = true;
        } else if (nombre == "pump") {
            c.m.Nivel_bomba = 4;
        }
        // A draw of -1 marks cues with no draw of their own. Nothing is queued for them, and the
        // filler is used.
        if (caso.sorteo >= 0.0f) c.Sorteos({caso.sorteo});
        c.motor.Persecucion(1);
        const Unidad_enemiga& e = c.barco(1);
        EXPECT_EQ(e.Objetivo_y == 300.0f, caso.renueva) << caso.nombre << " " << caso.d << " " << caso.sorteo;
        // The step adds its tick to the fix age, so a renewed fix reads a small positive value and
        // not exactly 0. That is why the check is below 1.
        EXPECT_EQ(e.Tiempo_fijado < 1.0f, caso.renueva) << caso.nombre << " " << caso.d;
    }
}

TEST(CazadoresPersecucion, UnBarcoConUnaCargaLaLanzaYTerminaRearmado) {
    // The rearm draw Da(rearme, 9) adds that many charges to a base of 15, as the expected 15 +
    // rearme shows. It is tried at both ends of its range, 0 and 8.
    for (int rearme : {0, 8}) {
        Caza c;
        Prepara_pasada(c, 2.8f, 1);
        c.avion(1).Persiguiendo = true;
        c.avion(1).Sobre_objetivo = true;
        Sorteos_pasada(c);
        // The queue follows the order of the step: the pass draws, the hit, the hit's effects, the
        // guess, the rearm, then the new run-out.
        c.Sorteos({0.0f});  // the charge hits
        c.Sorteos_impacto(1);
        c.Sorteos({0.999f,                       // no guess
                   Caza::Da(rearme, 9), 0.5f});  // rearmed, new run-out
        c.motor.Persecucion(1);
        // An empty queue proves every scripted draw was used, so the order above is the one the
        // step follows.
        EXPECT_EQ(c.sorteos.size(), 0u);
        ASSERT_EQ(c.vista.ataques.size(), 1u);
        // The pair is class 1, the destroyer, with outcome 1, a hit.
        EXPECT_EQ(c.vista.ataques[0], std::make_pair(1, 1));
        const Unidad_enemiga& e = c.barco(1);
        EXPECT_FALSE(e.Persiguiendo);
        EXPECT_EQ(e.Cargas, 15 + rearme);
        // A draw of 0.5 gives a run-out of 4.5. Together with the 3.0 that a 0 draw gives in the
        // debris test, this fits 3 + 3 × draw.
        EXPECT_EQ(e.Distancia_salida, 4.5f);
        EXPECT_EQ(e.Tiempo_maniobra, 1.0f);
        EXPECT_FALSE(c.avion(1).Persiguiendo);
        EXPECT_FALSE(c.avion(1).Sobre_objetivo);
        EXPECT_FALSE(c.m.Enemigo_atacando);
        // Having no charges left ends the hunt. The aircraft is recalled and Caza_terminada is
        // raised.
        EXPECT_TRUE(c.motor.Caza_terminada);
    }
}

TEST(CazadoresPersecucion, LaPasadaLanzaDeUnaACuatroCargas) {
    const struct {
        int cargas;
        float sorteo;
        int lanzadas;
    } casos[] = {{10, Caza::Da(0, 4), 1}, {10, Caza::Da(3, 4), 4}, {3, Caza::Da(2, 3), 3}, {2, Caza::Da(1, 2), 2}};
    for (const auto& caso : casos) {
        Caza c;
        c.Relleno(0.999f);
        Prepara_pasada(c, 2.8f, caso.cargas);
        Sorteos_pasada(c);
        c.Sorteos({caso.sorteo});
        // Each dropped charge needs its own hit draw and hit effects. Charge n breaks system n, so
        // the draws stay distinct.
        for (int n = 1; n <= caso.lanzadas; ++n) {
            c.Sorteos({0.0f});  // the charge hits
            c.Sorteos_impacto(n);
        }
        c.motor.Persecucion(1);
        EXPECT_EQ(static_cast<int>(c.vista.ataques.size()), caso.lanzadas) << caso.cargas << " " << caso.sorteo;
        // When charges remain, the ship stays in the hunt and marks its pass as done.
        if (caso.cargas > caso.lanzadas) {
            EXPECT_EQ(c.barco(1).Cargas, caso.cargas - caso.lanzadas);
            EXPECT_TRUE(c.barco(1).Persiguiendo);
            EXPECT_TRUE(c.barco(1).Pasada_hecha);
        }
    }
}

TEST(CazadoresPersecucion, LaCargaAcertaSegunProfundidadYMaquinas) {
    // Hit when Int(Rnd * (Int(depth / 2) + 5)) < |engine order| + 8; otherwise a near miss in 9 of 20.
    const struct {
        float profundidad;
        int16_t orden;
        float impacto, cercana;
        int resultado;  // 0 nothing
    } casos[] = {
        {0.5f, 0, 0.999f, 0.0f, 1},
        {7.9f, 0, 0.999f, 0.0f, 1},
        {8.0f, 0, 0.999f, Caza::Da(8, 20), 2},
        {8.0f, 0, 0.999f, Caza::Da(9, 20), 0},
        {8.0f, 0, Caza::Da(7, 9), 0.0f, 1},
        {100.0f, 1, Caza::Da(8, 55), 0.0f, 1},
        {100.0f, -1, Caza::Da(9, 55), Caza::Da(0, 20), 2},
        {100.0f, 1, Caza::Da(9, 55), Caza::Da(19, 20), 0},
        {100.0f, -2, Caza::Da(9, 55), 0.0f, 1},
    };
    for (const auto& caso : casos) {
        Caza c;
        c.Relleno(0.999f);
        c.m.Profundidad = caso.profundidad;
        c.m.Orden_maquinas = caso.orden;
        Prepara_pasada(c, 2.8f, 2);
        // Engines at more than 1 are heard: the fix is renewed first (four draws).
        if (std::abs(caso.orden) > 1) c.Sorteos({0.5f, 0.5f, 0.5f, 0.5f});
        Sorteos_pasada(c);
        // Da(0, 2) drops a single charge, then come its hit draw and its near-miss draw.
        c.Sorteos({Caza::Da(0, 2), caso.impacto, caso.cercana});
        c.motor.Persecucion(1);
        if (caso.resultado == 0) {
            EXPECT_TRUE(c.vista.ataques.empty()) << caso.profundidad << " " << caso.impacto;
        } else {
            ASSERT_EQ(c.vista.ataques.size(), 1u) << caso.profundidad << " " << caso.impacto;
            EXPECT_EQ(c.vista.ataques[0].second, caso.resultado) << caso.profundidad << " " << caso.impacto;
        }
    }
}

TEST(CazadoresPersecucion, LasCargasLejanasOConOchoAveriasNoHacenNada) {
    // A charge 3.0 away does nothing, as does one at 2.8 when the boat has 8 or 12 damages. Every
    // later draw is 0, the most favourable, so the outcome comes from these rules alone.
    for (auto [d, averias] : {std::pair{3.0f, 0}, std::pair{2.8f, 8}, std::pair{2.8f, 12}}) {
        Caza c;
        c.m.Num_averias = static_cast<uint8_t>(averias);
        Prepara_pasada(c, d, 5);
        Sorteos_pasada(c);
        c.Sorteos({Caza::Da(3, 4)});
        c.Relleno(0.0f);
        c.motor.Persecucion(1);
        EXPECT_TRUE(c.vista.ataques.empty()) << d << " " << averias;
        // Four of the five charges are spent, as Da(3, 4) chose, even though none had an effect.
        EXPECT_EQ(c.barco(1).Cargas, 1) << "the four charges are gone all the same";
    }
}

TEST(CazadoresPersecucion, EnSuperficieNoHayCargasCercanasSoloImpactos) {
    // Every impact draw, including 0.999, and both engine orders give a plain hit on the surface.
    // The test expects exactly one attack with outcome 1.
    for (float impacto : {0.0f, 0.5f, 0.999f}) {
        for (int16_t orden : {0, 5}) {
            Caza c;
            c.Relleno(0.999f);
            c.m.Profundidad = 0.0f;
            c.m.Orden_maquinas = orden;
            Prepara_pasada(c, 2.8f, 2);
            // On the surface the gun fires in the same step and takes the first draw. A miss
            // leaves the single attack to the charge.
            c.Sorteos({0.999f});  // the gun misses
            if (orden > 1) c.Sorteos({0.5f, 0.5f, 0.5f, 0.5f});
            Sorteos_pasada(c);
            c.Sorteos({Caza::Da(0, 2), impacto});
            c.motor.Persecucion(1);
            ASSERT_EQ(c.vista.ataques.size(), 1u) << impacto;
            EXPECT_EQ(c.vista.ataques[0], std::make_pair(1, 1));
        }
    }
}

TEST(CazadoresPersecucion, ConOchoAveriasElCanonSigueDisparando) {
    Caza c;
    // Ship 1 is made a cruiser, class 2, and Prepara_pasada then moves it into place.
    c.pon_barco(1, 0.0f, 0.0f, 2);
    c.m.Profundidad = 0.0f;
    c.m.Num_averias = 8;
    Prepara_pasada(c, 2.8f, 5);
    c.Sorteos({0.0f});  // the gun hits
    c.Sorteos_impacto(1);
    Sorteos_pasada(c);
    c.Sorteos({Caza::Da(3, 4)});
    c.Relleno(0.0f);
    c.motor.Persecucion(1);
    ASSERT_EQ(c.vista.ataques.size(), 1u);
    // The gun still hits with eight damages, while the four charges that follow do nothing.
    EXPECT_EQ(c.vista.ataques[0], std::make_pair(2, 1)) << "the cruiser's gun";
    EXPECT_EQ(c.barco(1).Cargas, 1);
}

TEST(CazadoresPersecucion, ElCanonAciertaConProbabilidadTresEntreIntDPor30) {
    const struct {
        float d, sorteo;
        bool acierta;
    } casos[] = {
        {0.0f, 0.999f, true},   {0.05f, 0.999f, true}, {0.1f, 0.999f, true},   {1.0f, 0.0999f, true},
        {1.0f, 0.1001f, false}, {1.0f, 0.1f, false},   {10.0f, 0.0099f, true}, {10.0f, 0.0101f, false},
        {34.9f, 0.0f, true},    {35.0f, 0.0f, false},  {44.0f, 0.0f, false},
    };
    for (const auto& caso : casos) {
        Caza c;
        c.m.Profundidad = 0.0f;
        c.a_distancia(1, caso.d);
        c.cazando(1);
        // The gun's draw goes first, and 0.5 fills the rest of the step.
        c.Sorteos({caso.sorteo});
        c.Relleno(0.5f);
        c.motor.Persecucion(1);
        EXPECT_EQ(c.vista.ataques.size(), caso.acierta ? 1u : 0u) << caso.d << " " << caso.sorteo;
        // Seen on the surface within 45: the target point is the boat and the radius 8.
        EXPECT_EQ(c.barco(1).Objetivo_x, 400.0f);
        EXPECT_EQ(c.barco(1).Radio_persecucion, 8.0f) << caso.d;
    }
}

TEST(CazadoresPersecucion, UnAtacanteCercaDevuelveElTiempoAUno) {
    const struct {
        float d;
        int16_t compresion;
        bool cerca;
        int16_t queda;
    } casos[] = {{44.9f, 5, true, 1}, {45.0f, 5, false, 5}, {10.0f, 10, true, 1}, {10.0f, 1, true, 1}};
    for (const auto& caso : casos) {
        Caza c;
        c.m.Compresion_tiempo = caso.compresion;
        c.a_distancia(1, caso.d);
        c.cazando(1);
        c.Relleno(0.5f);
        c.motor.Persecucion(1);
        // Any hunting ship sets Enemigo_atacando, whatever its distance.
        EXPECT_TRUE(c.m.Enemigo_atacando);
        EXPECT_EQ(c.m.Enemigo_cerca, caso.cerca) << caso.d;
        EXPECT_EQ(c.m.Compresion_tiempo, caso.queda) << caso.d;
        const bool rotulo = caso.compresion > 1 && caso.cerca;
        EXPECT_EQ(c.vista.textos.count(Etiqueta::L_retardo), rotulo ? 1u : 0u) << caso.d;
        if (rotulo) {
            EXPECT_EQ(c.vista.textos[Etiqueta::L_retardo], "1");
        }
    }
}

TEST(CazadoresPersecucion, LaVelocidadDependeDeLaDistanciaAlObjetivo) {
    const struct {
        float distancia;
        int16_t nudos;
    } casos[] = {{10.0f, 13}, {15.0f, 7}, {15.5f, 17}, {20.0f, 17}, {20.5f, 20}, {39.0f, 20}};
    for (const auto& caso : casos) {
        Caza c;
        c.cazando(1);
        c.barco(1).Nudos = 7;
        c.barco(1).Objetivo_x = c.barco(1).Pos_x + caso.distancia;
        c.barco(1).Objetivo_y = c.barco(1).Pos_y;
        c.motor.Persecucion(1);
        EXPECT_EQ(c.barco(1).Nudos, caso.nudos) << caso.distancia;
        // Distancia_objetivo is computed along a pure east offset, so it matches exactly.
        EXPECT_EQ(c.barco(1).Distancia_objetivo, caso.distancia);
    }
}

TEST(CazadoresPersecucion, ReapuntaCuandoElObjetivoQuedaFueraDelRadio) {
    Caza c;
    c.cazando(1);
    Unidad_enemiga& e = c.barco(1);
    e.Rumbo_deseado = 0.0f;
    // A radius of 0 forces a re-aim. The drawn Da(24, 25) gives a new radius of 32, and Reapuntar
    // is cleared.
    e.Radio_persecucion = 0.0f;  // just found
    e.Objetivo_x = e.Pos_x;
    // Positive y is south here, so a target below the ship gives a heading of 180.
    e.Objetivo_y = e.Pos_y + 50.0f;  // due south
    c.Sorteos({Caza::Da(24, 25)});
    c.motor.Persecucion(1);
    EXPECT_EQ(e.Radio_persecucion, 32.0f);
    EXPECT_FALSE(e.Reapuntar);
    EXPECT_FLOAT_EQ(e.Rumbo_deseado, 180.0f);

    // Within the radius it keeps its course.
    e.Rumbo_deseado = 10.0f;
    // 30 lies inside the radius of 32 set above, so the heading stays at the 10 just written.
    e.Objetivo_y = e.Pos_y + 30.0f;
    c.motor.Persecucion(1);
    EXPECT_EQ(e.Rumbo_deseado, 10.0f);
}

TEST(CazadoresPersecucion, LosPuntosDeBusquedaSiguenElRumboFijadoYElAzar) {
    Caza c;
    c.Relleno(0.999f);
    c.cazando(1);
    Unidad_enemiga& e = c.barco(1);
    e.Rumbo_fijado = 90.0f;
    e.Rumbo_azar = 180.0f;
    e.Sentido_fijado = -1;
    // With this fixed course, random bearing and side, at age 50 point A lies 10 west of the
    // boat's place and point B 10 north. Every draw is 0.999, so no cue renews the fix.
    e.Tiempo_fijado = 49.92f;  // 50 after this step
    c.motor.Persecucion(1);
    EXPECT_NEAR(e.Punto_a_x, 390.0f, 1e-3);
    EXPECT_NEAR(e.Punto_a_y, 300.0f, 1e-3);
    EXPECT_NEAR(e.Punto_b_x, 400.0f, 1e-3);
    EXPECT_NEAR(e.Punto_b_y, 290.0f, 1e-3);
}

TEST(CazadoresPersecucion, TrasUnaCazaLargaAdivinaAdondeFueElSubmarino) {
    // Each case picks one of four outcomes: head for point A, point B, the boat, or keep the
    // sheer-off heading of 100.
    enum { A, B, Submarino, Ninguno };
    const struct {
        std::vector<float> sorteos;
        int destino;
    } casos[] = {
        {{Caza::Da(0, 10), Caza::Da(4, 10)}, A},
        {{Caza::Da(3, 10), Caza::Da(3, 10), Caza::Da(9, 10)}, B},
        {{Caza::Da(0, 10), Caza::Da(0, 10), Caza::Da(0, 10)}, Submarino},
        {{Caza::Da(4, 10)}, Ninguno},
    };
    for (const auto& caso : casos) {
        Caza c;
        // At 20 from the boat the single charge falls far away, so no attack draws come between
        // the pass and the guess.
        Prepara_pasada(c, 20.0f, 5);
        Unidad_enemiga& e = c.barco(1);
        e.Rumbo_fijado = 0.0f;
        e.Rumbo_azar = 270.0f;
        e.Tiempo_fijado = 40.0f;
        Sorteos_pasada(c);
        c.Sorteos({Caza::Da(0, 4)});  // one charge, far from the boat
        for (float s : caso.sorteos) c.Sorteos({s});
        c.motor.Persecucion(1);
        EXPECT_TRUE(c.sorteos.empty());
        // Bearings to each candidate from the ship's final place, so the expected heading needs no
        // hand computation.
        const float a = c.motor.Demora_a(e.Pos_x, e.Pos_y, e.Punto_a_x, e.Punto_a_y);
        const float b = c.motor.Demora_a(e.Pos_x, e.Pos_y, e.Punto_b_x, e.Punto_b_y);
        const float s = c.motor.Demora_a(e.Pos_x, e.Pos_y, c.m.Sub_x, c.m.Sub_y);
        const float esperado = caso.destino == A ? a : caso.destino == B ? b : caso.destino == Submarino ? s : 100.0f;
        EXPECT_FLOAT_EQ(e.Rumbo_deseado, esperado) << caso.destino;
    }
}

TEST(CazadoresPersecucion, CerrarLaVentanaDuranteUnAtaqueDetieneElPasoEnemigo) {
    Caza c(2);
    c.Relleno(0.5f);
    Prepara_pasada(c, 2.8f, 10);
    c.pon_barco(2, 700.0f, 50.0f, 1);
    // The hook closes the window as the first launcher animation starts, which happens in the
    // middle of the enemy step.
    c.vista.en_lanzador = [&c] { c.motor.Form_QueryUnload(); };
    Sorteos_pasada(c);
    // Four charges and all four hits are queued, so only the close can explain why a single attack
    // is recorded.
    c.Sorteos({Caza::Da(3, 4), 0.0f, 0.0f, 0.0f, 0.0f});  // four charges, all hits
    // The close surfaces as an Abandono exception thrown out of Motoriza_enemigos.
    EXPECT_THROW(c.motor.Motoriza_enemigos(), Abandono);
    EXPECT_EQ(c.vista.ataques.size(), 1u) << "the first charge's attack ends the step";
    // Ship 2 still has the 300 that pon_barco set, so its turn never ran.
    EXPECT_EQ(c.barco(2).Tiempo_maniobra, 300.0f) << "the next ship never had its turn";
}

// ---------------------------------------------------------------------------------------------------------
// The end of a hunt, the debris deception and the regrouping.

TEST(CazadoresFinal, LaPrimeraCazaTerminadaConvierteElFondeoEnConvoy) {
    const struct {
        int termina;  // the ship whose last charge goes
        int sigue;    // a ship still hunting, 0 none
        bool reagrupa;
    } casos[] = {{1, 0, true}, {1, 2, false}, {2, 1, true}};
    for (const auto& caso : casos) {
        Caza c(3);
        c.Relleno(0.5f);
        // Scenario 2 is the anchorage, and regrouping switches it to 3.
        c.v.Tipo_escenario = 2;
        c.pon_barco(1, 100.0f, 50.0f, 1);
        c.pon_barco(2, 200.0f, 50.0f, 1);
        c.pon_barco(3, 700.0f, 50.0f, 3);
        // The ship that ends its hunt is on its way out of a pass with its last charge.
        Unidad_enemiga& e = c.barco(caso.termina);
        c.cazando(caso.termina);
        e.Objetivo_x = e.Pos_x;
        e.Objetivo_y = e.Pos_y - 4.0f;
        e.Sobre_objetivo = true;
        e.Distancia_salida = 3.5f;
        e.Cargas = 1;
        if (caso.sigue) c.cazando(caso.sigue);
        // A copy of the escort points, so a move can be detected after the step. Only point 1 is
        // compared below.
        const auto antes = c.v.Puntos_escolta;
        c.motor.Motoriza_enemigos();
        EXPECT_TRUE(c.motor.Caza_terminada);
        EXPECT_EQ(c.v.Tipo_escenario, caso.reagrupa ? 3 : 2) << caso.termina << " " << caso.sigue;
        const bool movidas = antes[1].x != c.v.Puntos_escolta[1].x || antes[1].y != c.v.Puntos_escolta[1].y;
        EXPECT_EQ(movidas, caso.reagrupa);
    }
}

TEST(CazadoresFinal, LosRestosCercaDeUnBarcoEngananALaFlotaConCara) {
    const struct {
        float moneda, d;
        uint8_t lanzados;
        bool engano;
    } casos[] = {
        {0.4f, 14.9f, 1, true},
        {0.5f, 14.9f, 1, false},
        {0.4f, 15.0f, 1, false},
        {0.4f, 14.9f, 0, false},
    };
    for (const auto& caso : casos) {
        Caza c(3);
        // Every unscripted draw is 0, so after a deception the rearm gives 15 charges and a
        // run-out of 3 on every ship.
        c.Relleno(0.0f);
        c.pon_barco(1, 100.0f, 50.0f, 2);
        c.pon_barco(2, 700.0f, 50.0f, 1);
        c.a_distancia(3, caso.d);
        // pon_barco resets the whole unit, so a_distancia runs first to supply the place. The ship
        // is then rebuilt there as a destroyer.
        c.pon_barco(3, c.barco(3).Pos_x, c.barco(3).Pos_y, 1);
        for (int k : {1, 2}) {
            c.cazando(k);
            c.barco(k).Cargas = 3;
            c.avion(k).Persiguiendo = true;
            c.avion(k).Sobre_objetivo = true;
        }
        c.m.Enemigo_atacando = true;
        // More debris launched than previously counted, 1 against 0, is what makes the coin toss
        // happen. With 0 there is no deception.
        c.m.Restos_lanzados = caso.lanzados;
        c.m.Restos_lanzados_previos = 0;
        // The coin must be below 0.5, and some ship must lie strictly within 15 of the boat.
        c.Sorteos({caso.moneda});
        c.motor.Ordena_flota();
        EXPECT_EQ(c.cazadores(), caso.engano ? 0 : 2) << caso.moneda << " " << caso.d;
        EXPECT_EQ(c.m.Enemigo_atacando, !caso.engano);
        EXPECT_EQ(c.motor.Caza_terminada, caso.engano);
        for (int k = 1; k <= 3; ++k) {
            if (caso.engano) {
                // A deception rearms and resets every ship, including ship 3 that was not hunting,
                // and recalls every aircraft.
                EXPECT_EQ(c.barco(k).Cargas, 15) << k;
                EXPECT_EQ(c.barco(k).Distancia_salida, 3.0f) << k;
                EXPECT_EQ(c.barco(k).Tiempo_maniobra, 1.0f) << k;
                EXPECT_FALSE(c.avion(k).Persiguiendo) << k;
                EXPECT_FALSE(c.avion(k).Sobre_objetivo) << k;
            }
        }
        if (!caso.engano) {
            EXPECT_EQ(c.barco(1).Cargas, 3);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// A whole game, headless, with the real attacks: a destroyer and a cruiser find a surfaced boat, chase it,
// shoot, drop their charges and send the aircraft.

TEST(CazadoresPartida, UnSubmarinoEnSuperficieEsHalladoPerseguidoTiroteadoYBombardeado) {
    Banco_de<VistaCaza> b;
    VistaCaza& vista = b.vista;
    Nucleo_K5193& motor = b.motor;
    // A fresh engine in mission mode, so initialization asks no questions and sets up scenario 3
    // with three ships.
    motor.Inicializa_programa();
    motor.v.Modo_mision = true;  // three ships of scenario 3, no count asked
    motor.v.Num_enemigos_mision = 3;
    motor.v.Escenario_mision = 3;
    motor.Enciende_temporizadores();
    motor.Simulacion_Timer();
    // The generator gets a fixed state after the first timer step, so each run of the loop sees
    // the same sequence of draws.
    b.gen.fijarEstado(0x123456);

    Modulo_K5193& m = motor.m;
    Ventana_K5193& v = motor.v;
    ASSERT_EQ(v.Num_enemigos, 3);
    m.Reloj = 720.0f;
    m.Luz = 250;
    // The boat lies stopped on the surface in open water; a destroyer is 30 west, the fleet's cruiser near.
    for (auto& columna : m.Fondo_marino) columna.fill(6);
    m.Sub_x = 400.0f;
    m.Sub_y = 300.0f;
    m.Profundidad = 0.0f;
    m.Orden_maquinas = 0;
    Unidad_enemiga& destructor = v.Enemigos[1];
    destructor.Clase = 1;
    destructor.Puntos = 2;
    destructor.Pos_x = 370.0f;
    destructor.Pos_y = 300.0f;
    destructor.Persiguiendo = false;
    Unidad_enemiga& crucero = v.Enemigos[3];
    crucero.Clase = 2;
    crucero.Puntos = 6;
    crucero.Pos_x = 400.0f;
    crucero.Pos_y = 360.0f;
    v.Enemigos[2].Pos_x = 600.0f;
    v.Enemigos[2].Pos_y = 500.0f;
    for (int k = 1; k <= 3; ++k) {
        // Distances are recomputed after the ships are moved by hand, since detection reads
        // Distancia_sub.
        v.Enemigos[k].Distancia_sub = std::hypot(v.Enemigos[k].Pos_x - m.Sub_x, v.Enemigos[k].Pos_y - m.Sub_y);
        v.Enemigos[k].Cargas = 20;
    }
    // The cruiser's aircraft is on board, ready to take off.
    Unidad_enemiga& avion = v.Aviones_enemigos[3];
    avion.Avion_activo = true;
    avion.Estado_avion = 0;
    avion.Tiempo_maniobra = 0.0f;
    avion.Persiguiendo = false;
    avion.Bomba_lanzada = false;
    // Starting above 1 lets the last check show that a close attacker brings compression back to
    // 1.
    m.Compresion_tiempo = 3;

    bool hallado = false, disparo = false, cargas = false, bomba = false;
    float menor = 1000.0f;
    // The loop stops after 6000 ticks, once the gun, the charges and the bomb have all been seen,
    // or if the boat is lost.
    for (int tick = 0; tick < 6000 && !(disparo && cargas && bomba) && !m.Submarino_perdido; ++tick) {
        const uint8_t cargas_antes = destructor.Cargas;
        const size_t ataques_antes = vista.ataques.size();
        // The boat is pinned on the surface, stopped and undamaged before every tick, so the hunt
        // can run to every kind of attack.
        m.Profundidad = 0.0f;  // stays on the surface, whatever the damage
        m.Orden_maquinas = 0;
        m.Num_averias = 0;  // and afloat, so that the attacks go on
        for (auto& a : v.Averias) a.Averiado = false;
        m.Agua_a_bordo = 0.0f;
        motor.Simulacion_Timer();
        hallado = hallado || destructor.Persiguiendo;
        menor = std::min(menor, destructor.Distancia_sub);
        // Only the attacks recorded during this tick are examined.
        for (size_t i = ataques_antes; i < vista.ataques.size(); ++i) {
            const auto [clase, resultado] = vista.ataques[i];
            // The test takes class 5 as the aircraft's bomb, whose outcome may be a hit or a near
            // miss.
            if (clase == 5) {
                bomba = true;
                EXPECT_TRUE(resultado == 1 || resultado == 2);
            } else {
                EXPECT_TRUE(clase == 1 || clase == 2) << clase;
                EXPECT_EQ(resultado, 1) << "on the surface every charge and shell hits";
                // A pass changes the charges left; a hit in a step without a pass is a shell.
                if (clase == 1) (destructor.Cargas != cargas_antes ? cargas : disparo) = true;
            }
        }
    }

    EXPECT_TRUE(hallado);
    // The closest approach over the run must fall below 3, close enough for charges.
    EXPECT_LT(menor, 3.0f) << "the destroyer closed in";
    EXPECT_TRUE(disparo) << "the destroyer's gun";
    EXPECT_TRUE(cargas) << "the destroyer's depth charges";
    EXPECT_TRUE(bomba) << "the cruiser's aircraft";
    EXPECT_EQ(m.Compresion_tiempo, 1);
}
