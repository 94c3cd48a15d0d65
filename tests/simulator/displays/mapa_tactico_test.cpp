// The map screen: islands, the boat, the radar's and the listening pictures, torpedoes, the supply submarine,
// the compass rule and the enemy-sonar bar.
#include "simulator/displays/mapa_tactico.h"

#include "platform/lienzo.h"
#include "simulator/engine/estado.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace mp = simulador::mapa;
using plataforma::Color;
using plataforma::RGB;
using simulador::Modulo_K5193;
using simulador::Ventana_K5193;

namespace {

// The open-sea colour. Every empty map pixel in these tests is expected to be this blue.
constexpr Color Azul = RGB(0, 0, 255);

// The state of a game: the boat at (400, 300) heading east, surfaced, radar off; ship 1 and its aircraft
// somewhere set by each case.
struct Mapa {
    // Members are initialised in declaration order, so `pm` and `pv` exist before `m` and `v` bind
    // to them. Moving the references above the pointers would bind them to null.
    std::unique_ptr<Modulo_K5193> pm = std::make_unique<Modulo_K5193>();
    std::unique_ptr<Ventana_K5193> pv = std::make_unique<Ventana_K5193>();
    Modulo_K5193& m = *pm;
    Ventana_K5193& v = *pv;
    plataforma::Lienzo p{423, 224};

    // Three ships with 2 points each, 500 away at the origin, so none shows unless a case moves
    // one. `Distancia_minima` of 1000 keeps the attack rule below from removing contacts.
    Mapa() {
        m.Sub_x = 400;
        m.Sub_y = 300;
        m.Rumbo = 90;
        m.Profundidad = 0;
        m.Radar_activo = false;
        v.Num_enemigos = 3;
        v.Distancia_minima = 1000;
        for (int k = 1; k <= 3; ++k) {
            v.Enemigos[k].Puntos = 2;
            v.Enemigos[k].Distancia_sub = 500;  // far away, nowhere in view
            v.Enemigos[k].Pos_x = 0;
            v.Enemigos[k].Pos_y = 0;
        }
    }
    // Ship 1 at `distancia` due north of the boat, under way heading north.
    simulador::Unidad_enemiga& barco_al_norte(float distancia, int16_t nudos = 5) {
        // Sets the distance directly instead of deriving it from the positions. North is smaller
        // y.
        auto& e = v.Enemigos[1];
        e.Pos_x = m.Sub_x;
        e.Pos_y = m.Sub_y - distancia;
        e.Distancia_sub = distancia;
        e.Rumbo_actual = 0;
        e.Nudos = nudos;
        return e;
    }
    // Returns `Dibuja_mapa`'s result, which is false when the map is not drawn.
    bool dibuja() { return mp::Dibuja_mapa(p, m, v); }
    Color en(double x, double y) const { return p.Point(x, y); }
    // Where ship 1 would be drawn.
    Color en_barco() const { return en(211 + v.Enemigos[1].Pos_x - m.Sub_x, 112 + v.Enemigos[1].Pos_y - m.Sub_y); }
};

}  // namespace

// The boat is always drawn at screen (211, 112), so a map point shows at its offset from the boat
// plus (211, 112).
TEST(MapaTactico, IslasSubmarinoYEstela) {
    Mapa t;
    t.m.Sub_x = 200;
    t.m.Sub_y = 160;  // island 1 (168..239, 128..199) lies over the boat: screen 179..250 by 80..151
    ASSERT_TRUE(t.dibuja());
    // The island's edges are inclusive: columns 179 and 250 and rows 80 and 151 are land. The
    // first pixel past each edge is sea.
    EXPECT_EQ(t.en(180, 81), mp::Color_isla);
    EXPECT_EQ(t.en(179, 80), mp::Color_isla);
    EXPECT_EQ(t.en(250, 151), mp::Color_isla);
    EXPECT_EQ(t.en(178, 80), Azul);
    EXPECT_EQ(t.en(251, 151), Azul);
    EXPECT_EQ(t.en(179, 152), Azul);
    // The boat: yellow outline, olive fill, and its course stroke trailing west behind it (heading east).
    EXPECT_EQ(t.en(213, 112), mp::Color_submarino);
    EXPECT_EQ(t.en(211, 111), mp::Relleno_submarino);
    EXPECT_EQ(t.en(206, 112), mp::Color_submarino);
    EXPECT_EQ(t.en(205, 112), mp::Color_submarino);
    EXPECT_EQ(t.en(216, 112), mp::Color_isla) << "nothing ahead of the bow";
}

// Near the map's left edge, the view extends into negative map x, where there are no islands, so
// the whole screen is sea.
TEST(MapaTactico, FueraDelMapaLaVistaEsMarAbierto) {
    Mapa t;
    t.m.Sub_x = 2;
    t.m.Sub_y = 300;
    ASSERT_TRUE(t.dibuja());
    EXPECT_EQ(t.en(0, 0), Azul);
    EXPECT_EQ(t.en(100, 200), Azul);
    EXPECT_EQ(t.en(422, 223), Azul);
}

// Which sensor shows ship 1 (under way or stopped, afloat, sinking or sunk) at a distance.
TEST(MapaTactico, ContactosSegunLosSensoresDelMomento) {
    // Each case sets up the sensors, ship 1's distance, speed, points and sinking time, and
    // whether its dot should appear.
    const struct {
        const char* caso;
        bool radar;
        float profundidad, agua;
        bool hidrofonos_rotos, radar_roto;
        float distancia;
        int16_t nudos;
        int16_t puntos;
        float hundimiento;
        bool visto;
    } casos[] = {
        {"radar at depth 5, 89 away", true, 5, 0, false, false, 89, 5, 2, 0, true},
        {"radar at depth 5, 90 away", true, 5, 0, false, false, 90, 5, 2, 0, false},
        {"radar at depth 6", true, 6, 0, false, false, 30, 5, 2, 0, false},
        {"radar broken", true, 0, 0, false, true, 30, 5, 2, 0, false},
        {"radar, a stopped ship", true, 0, 0, false, false, 30, 0, 2, 0, true},
        {"listening, a stopped ship", false, 20, 0, false, false, 30, 0, 2, 0, false},
        {"radar, a sinking ship", true, 0, 0, false, false, 30, 5, 0, 12, true},
        {"radar, a sunk ship", true, 0, 0, false, false, 30, 5, 0, 0, false},
        {"listening, a sunk ship still moving", false, 20, 0, false, false, 30, 5, -2, 0, true},
        {"listening within 45", false, 20, 0, false, false, 44.9f, 5, 2, 0, true},
        {"listening at 45", false, 20, 0, false, false, 45, 5, 2, 0, false},
        {"submerged, water 60", false, 20, 60, false, false, 30, 5, 2, 0, false},
        {"surfaced, water 60", false, 0, 60, false, false, 40, 5, 2, 0, true},
        {"submerged, hydrophones broken", false, 20, 0, true, false, 30, 5, 2, 0, false},
        {"lookouts, hydrophones broken", false, 0, 0, true, false, 30, 5, 2, 0, true},
    };
    // A fresh `Mapa` for each case, so no setting carries over.
    for (const auto& c : casos) {
        Mapa t;
        t.m.Radar_activo = c.radar;
        t.m.Profundidad = c.profundidad;
        t.m.Agua_a_bordo = c.agua;
        t.v.Averias[11].Averiado = c.hidrofonos_rotos;
        t.v.Averias[3].Averiado = c.radar_roto;
        auto& e = t.barco_al_norte(c.distancia, c.nudos);
        e.Puntos = c.puntos;
        e.Tiempo_hundimiento = c.hundimiento;
        ASSERT_TRUE(t.dibuja());
        // The ship is seen when its dot has the ship colour. Radar works up to depth 5 and under
        // 90 away. Listening works under 45 but misses stopped ships. Water aboard deafens only a
        // submerged boat.
        EXPECT_EQ(t.en_barco() == mp::Color_barco, c.visto) << c.caso;
        if (c.visto) {
            // Heading north, its wake runs 6 pixels south of the dot.
            const double x = 211, y = 112 - c.distancia;
            EXPECT_EQ(t.en(x, y + 5), mp::Color_barco) << c.caso;
            EXPECT_EQ(t.en(x + 1, y + 5), Azul) << c.caso;
        }
    }
}

// An attacking ship with `Distancia_minima` 20 hides the contact 30 away, while 20.5 leaves it
// shown. Without an attack, even 5 leaves it shown.
TEST(MapaTactico, UnAtacanteCercanoBorraLaImagenDeEscucha) {
    Mapa t;
    t.barco_al_norte(30);
    t.m.Enemigo_atacando = true;
    t.v.Distancia_minima = 20;
    ASSERT_TRUE(t.dibuja());
    EXPECT_EQ(t.en_barco(), Azul);
    t.v.Distancia_minima = 20.5f;
    ASSERT_TRUE(t.dibuja());
    EXPECT_EQ(t.en_barco(), mp::Color_barco);
    t.m.Enemigo_atacando = false;
    t.v.Distancia_minima = 5;
    ASSERT_TRUE(t.dibuja());
    EXPECT_EQ(t.en_barco(), mp::Color_barco);
}

// Aircraft 2 at (450, 280) shows at screen (261, 92). It is seen in states 1 and 2 but not 0 or
// inactive, by radar at 89, and by listening at 44 but not 45.
TEST(MapaTactico, AvionesEnVueloYEmbarcados) {
    const struct {
        bool radar;
        uint8_t estado;
        bool activo;
        float distancia;
        bool visto;
    } casos[] = {
        {true, 1, true, 89, true},   {true, 2, true, 30, true},  {true, 0, true, 30, false},
        {true, 1, false, 30, false}, {false, 1, true, 44, true}, {false, 1, true, 45, false},
    };
    for (const auto& c : casos) {
        Mapa t;
        t.m.Radar_activo = c.radar;
        auto& a = t.v.Aviones_enemigos[2];
        a.Estado_avion = c.estado;
        a.Avion_activo = c.activo;
        a.Distancia_sub = c.distancia;
        a.Pos_x = 450;
        a.Pos_y = 280;
        // It is drawn with radius 1: the pixel to the right is in aircraft colour, and the one
        // after is sea.
        ASSERT_TRUE(t.dibuja());
        EXPECT_EQ(t.en(261, 92) == mp::Color_avion, c.visto) << int(c.estado) << " " << c.distancia;
        if (c.visto) {
            EXPECT_EQ(t.en(262, 92), mp::Color_avion);
            EXPECT_EQ(t.en(263, 92), Azul) << "radius 1";
        }
    }
}

// The running bow torpedo, 20 east of the boat, shows at (231, 112), but only with the radar off.
// The stern torpedo at 46 is too far away. The torpedo still in tube 1 (state 2) is not drawn at
// (211, 102).
TEST(MapaTactico, TorpedosPropiosSoloAlEscuchar) {
    for (bool radar : {false, true}) {
        Mapa t;
        t.m.Radar_activo = radar;
        auto& proa = t.v.Tubos_proa[4];
        proa.Estado_tubo = 3;
        proa.Distancia_sub = 20;
        proa.Pos_x = 420;
        proa.Pos_y = 300;
        auto& popa = t.v.Tubos_popa[2];
        popa.Estado_tubo = 3;
        popa.Distancia_sub = 46;  // too far to hear
        popa.Pos_x = 354;
        popa.Pos_y = 300;
        auto& cargado = t.v.Tubos_proa[1];
        cargado.Estado_tubo = 2;  // in its tube
        cargado.Distancia_sub = 10;
        cargado.Pos_x = 400;
        cargado.Pos_y = 290;
        ASSERT_TRUE(t.dibuja());
        EXPECT_EQ(t.en(231, 112) == mp::Color_torpedo, !radar);
        EXPECT_EQ(t.en(165, 112), Azul);
        EXPECT_EQ(t.en(211, 102), Azul);
    }
}

// Depth 100 with the radar on gives no sensor contact. The supply boat at (590, 400) still shows
// at (401, 212) whenever the blink phase is on.
TEST(MapaTactico, ElSubmarinoDeAbastecimientoParpadeaDondeEste) {
    for (bool fase : {true, false}) {
        Mapa t;
        t.m.Radar_activo = true;
        t.m.Profundidad = 100;  // no sensor at all
        t.m.Abastecedor_presente = true;
        t.m.Abastecedor_x = 590;
        t.m.Abastecedor_y = 400;
        t.m.Fase_parpadeo = fase;
        ASSERT_TRUE(t.dibuja());
        EXPECT_EQ(t.en(401, 212) == mp::Color_abastecedor, fase);
    }
}

// A damaged compass (`Averias_instrumentos[3]`) makes `Dibuja_mapa` return false. It leaves every
// sampled pixel at the background colour set beforehand, even with a ship in range.
TEST(MapaTactico, SinBrujulaNoDibujaNada) {
    Mapa t;
    t.p.setBackColor(RGB(10, 20, 30));
    t.barco_al_norte(30);
    t.v.Averias_instrumentos[3].Averiado = true;
    EXPECT_FALSE(t.dibuja());
    for (int x = 0; x < 423; x += 7)
        for (int y = 0; y < 224; y += 5) ASSERT_EQ(t.en(x, y), RGB(10, 20, 30));
}

TEST(MapaTactico, LaBarraDelSonarDesdeElBordeIzquierdo) {
    plataforma::Lienzo p(103, 17);
    mp::Dibuja_barra_sonar(p, true, 100);
    EXPECT_EQ(p.Point(0, 0), mp::Color_barco);
    EXPECT_EQ(p.Point(99, 16), mp::Color_barco);
    EXPECT_EQ(p.Point(100, 8), plataforma::Blanco);
    mp::Dibuja_barra_sonar(p, true, 49.6f);
    EXPECT_EQ(p.Point(49, 8), mp::Color_barco);
    EXPECT_EQ(p.Point(50, 8), plataforma::Blanco);
    mp::Dibuja_barra_sonar(p, true, 0.0025f);
    EXPECT_EQ(p.Point(0, 8), plataforma::Blanco);
    // With the first flag false, column 50 stays white even at value 100.
    mp::Dibuja_barra_sonar(p, false, 100);
    EXPECT_EQ(p.Point(50, 8), plataforma::Blanco);
}
