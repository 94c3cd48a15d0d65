#include "logic/games/premios/eleccion_premio.h"

#include "logic/games/azar/sorteo_acotado.h"
#include "platform/aleatorio.h"

#include <gtest/gtest.h>

#include <vector>

using colecciones::TipoColeccion;
using premios::Elige_premio;

namespace {

// A draw source that gives these values in order, then fails the test if asked for more; counts the draws.
struct Guion {
    std::vector<float> valores;
    size_t usados = 0;
    plataforma::Generador g;
    explicit Guion(std::vector<float> v) : valores(std::move(v)) {
        g.fijarFuentePrueba([this]() -> float {
            if (usados >= valores.size()) {
                ADD_FAILURE() << "one draw too many";
                return 0.0f;
            }
            return valores[usados++];
        });
    }
};

// The draw value that gives item n (1..16) as Int(Rnd * 16) + 1.
float item(int n) { return (static_cast<float>(n) - 0.5f) / 16.0f; }
// The draw value that gives d (1..10) as Int(Rnd * 10) + 1.
float dado(int d) { return (static_cast<float>(d) - 0.5f) / 10.0f; }

std::array<bool, 17> poseidos(std::initializer_list<int> items) {
    std::array<bool, 17> p{};
    for (int n : items) p[static_cast<size_t>(n)] = true;
    return p;
}

}  // namespace

TEST(EleccionPremio, EnModoDificilEsElNumeroGuardadoSinSacarNada) {
    for (const int16_t modo : {0, 1, 2, 4}) {
        Guion s({});
        EXPECT_EQ(Elige_premio(TipoColeccion::Cuños, modo, 7, poseidos({7}), s.g), 7);
        EXPECT_EQ(Elige_premio(TipoColeccion::Cromos, modo, 13, {}, s.g), 13);
        EXPECT_EQ(s.usados, 0u);
    }
}

TEST(EleccionPremio, FacilOchoDeDiezUnItemAlAzarSinEl13DeLosCuños) {
    {
        Guion s({dado(3), item(13), item(13), item(5)});
        EXPECT_EQ(Elige_premio(TipoColeccion::Cuños, 3, 1, {}, s.g), 5);
        EXPECT_EQ(s.usados, 4u);
    }
    {
        Guion s({dado(10), item(13)});
        EXPECT_EQ(Elige_premio(TipoColeccion::Cromos, 3, 1, {}, s.g), 13) << "card 13 can be the prize";
    }
}

TEST(EleccionPremio, FacilDosDeDiezBuscaUnoQueYaTienes) {
    {
        Guion s({dado(2), item(4), item(9)});
        EXPECT_EQ(Elige_premio(TipoColeccion::Cuños, 3, 1, poseidos({9}), s.g), 9);
    }
    {
        // The owned die stamp 13 never ends the search for die stamps...
        Guion s({dado(1), item(13), item(2)});
        EXPECT_EQ(Elige_premio(TipoColeccion::Cuños, 3, 1, poseidos({13, 2}), s.g), 2);
    }
    {
        // ... but card 13 does.
        Guion s({dado(1), item(13)});
        EXPECT_EQ(Elige_premio(TipoColeccion::Cromos, 3, 1, poseidos({13}), s.g), 13);
    }
}

TEST(EleccionPremio, LaBusquedaParaTrasNoventaYUnaSacadasPasaLoQuePase) {
    // Nothing owned: 91 draws, then one more random item.
    std::vector<float> v{dado(1)};
    for (int i = 0; i < 90; ++i) v.push_back(item(i % 2 == 0 ? 1 : 16));
    v.push_back(item(6));   // the 91st: owned, yet the search has stopped
    v.push_back(item(13));  // redrawn for die stamps
    v.push_back(item(11));
    Guion s(v);
    std::array<bool, 17> p{};
    p[6] = true;
    EXPECT_EQ(Elige_premio(TipoColeccion::Cuños, 3, 1, p, s.g), 11);
    EXPECT_EQ(s.usados, v.size());
}

TEST(EleccionPremio, FacilSinNadaPoseidoNuncaDaElCuño13) {
    plataforma::Generador g;
    g.fijarEstado(0x2A2A2A);
    for (int i = 0; i < 2000; ++i) {
        const int16_t n = Elige_premio(TipoColeccion::Cuños, 3, 1, {}, g);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 16);
        ASSERT_NE(n, 13);
    }
}

TEST(EleccionPremio, UnaTiradaDeExactamenteUnoEsElItem16) {
    // Only a scripted source draws exactly 1: Int(1 x 16) + 1 would be 17, past the owned flags. It counts as 16;
    // for the die it is 11, the random item.
    struct Caso {
        const char* que;
        std::vector<float> tiradas;
        std::array<bool, 17> poseidos;
    };
    const Caso casos[] = {
        {"random item", {dado(5), 1.0f}, {}},
        {"die of 1", {1.0f, 1.0f}, {}},
        {"search for an owned item", {dado(1), 1.0f}, poseidos({16})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        for (const TipoColeccion coleccion : {TipoColeccion::Cuños, TipoColeccion::Cromos}) {
            Guion s(c.tiradas);
            EXPECT_EQ(Elige_premio(coleccion, 3, 1, c.poseidos, s.g), 16);
            EXPECT_EQ(s.usados, c.tiradas.size());
        }
    }
}

TEST(EleccionPremio, UnaFuenteAtascadaEnElCuño13NoCuelgaElSorteo) {
    // After the bound on draws the die stamp after 13 is taken. Straight to the random item, and after a
    // search that found nothing (the owned die stamp 13 never ends it).
    struct Caso {
        const char* que;
        float dado;
        int antesDelItem;
    };
    const Caso casos[] = {{"random item", dado(3), 1}, {"after the search", dado(2), 1 + 91}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        int tiradas = 0;
        plataforma::Generador g;
        // Past the bound the source turns to item 1, so that an unbounded redraw fails here instead of hanging.
        g.fijarFuentePrueba([&] {
            ++tiradas;
            return tiradas == 1 ? c.dado : tiradas <= c.antesDelItem + azar::Max_sorteos ? item(13) : item(1);
        });
        EXPECT_EQ(Elige_premio(TipoColeccion::Cuños, 3, 1, poseidos({13}), g), 14);
        EXPECT_EQ(tiradas, c.antesDelItem + azar::Max_sorteos);
    }
}
