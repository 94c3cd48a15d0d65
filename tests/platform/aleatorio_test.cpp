#include "platform/aleatorio.h"
#include "platform/reloj.h"
#include "support/ventanas_entorno.h"

#include <gtest/gtest.h>

#include <functional>

using plataforma::Generador;

TEST(Generador, LasSacadasDesdeElEstadoInicialDanLosValoresDeControl) {
    Generador g;
    const float esperado[] = {0.7055475f, 0.5334240f, 0.5795186f, 0.2895625f, 0.3019480f, 0.7747401f};
    for (float e : esperado) EXPECT_NEAR(g.Rnd(), e, 5e-8);
}

TEST(Generador, ReiniciarConMenosUno) {
    Generador g;
    g.Rnd();
    g.Rnd();
    EXPECT_NEAR(g.Rnd(-1.0f), 0.2240070f, 5e-8);
    // A restart depends only on its argument.
    Generador h;
    EXPECT_FLOAT_EQ(h.Rnd(-1.0f), 0.2240070f);
    EXPECT_FLOAT_EQ(g.Rnd(), h.Rnd());
}

TEST(Generador, CeroRepiteElUltimoValorSinAvanzar) {
    struct Caso {
        const char* nombre;
        std::function<float(Generador&)> antes;  // returns the last value it drew
        float ultimo;                            // what Rnd(0) gives after `antes`
    };
    const Caso casos[] = {
        // Nothing drawn yet: no last value (0), and the sequence still starts at its first check value.
        {"before any draw", [](Generador&) { return 0.0f; }, 0.0f},
        {"after the first draw", [](Generador& g) { return g.Rnd(); }, 0.7055475f},
        {"after three draws",
         [](Generador& g) {
             g.Rnd();
             g.Rnd();
             return g.Rnd();
         },
         0.5795186f},
        {"after a restart", [](Generador& g) { return g.Rnd(-1.0f); }, 0.2240070f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Generador g, referencia;
        const float sacado = c.antes(g);
        c.antes(referencia);
        EXPECT_NEAR(sacado, c.ultimo, 5e-8);
        EXPECT_EQ(g.Rnd(0.0f), sacado);
        EXPECT_EQ(g.Rnd(0.0f), sacado);
        EXPECT_EQ(g.estado(), referencia.estado()) << "Rnd(0) does not advance";
        // The draws go on where they were, by either form of a draw.
        EXPECT_EQ(g.Rnd(), referencia.Rnd());
        EXPECT_EQ(g.Rnd(1.0f), referencia.Rnd());
    }
    // After the first draw, the next two are the second and third check values.
    Generador g;
    const float a = g.Rnd();
    EXPECT_EQ(g.Rnd(0.0f), a);
    EXPECT_NEAR(g.Rnd(), 0.5334240f, 5e-8);
    EXPECT_NEAR(g.Rnd(1.0f), 0.5795186f, 5e-8);
}

TEST(Generador, NuevaSemillaConUnNumero) {
    Generador g;
    g.Randomize(12.34);
    EXPECT_EQ(g.estado(), 0xEE3C00u);
    EXPECT_NEAR(g.Rnd(), 0.9098322f, 5e-8);
    EXPECT_NEAR(g.Rnd(), 0.1080700f, 5e-8);
    EXPECT_NEAR(g.Rnd(), 0.2930806f, 5e-8);
}

TEST(Generador, NuevaSemillaConservaLosBytesBajoYAlto) {
    Generador g;
    g.fijarEstado(0xABCDEF);
    g.Randomize(0.0);  // high word 0: the middle sixteen bits become 0
    EXPECT_EQ(g.estado(), 0xAB00EFu & 0xFF0000FFu);
}

TEST(Generador, NuevaSemillaDelRelojUsaLosSegundosDesdeMedianoche) {
    prueba::RelojDePrueba reloj;
    plataforma::RelojManual* r = &reloj.reloj();
    r->segundos_ = 43200.5;
    Generador a, b;
    a.Randomize();
    b.Randomize();
    EXPECT_EQ(a.estado(), b.estado());
    r->segundos_ = 43201.5;
    Generador c;
    c.Randomize();
    EXPECT_NE(a.estado(), c.estado());
}

TEST(Generador, SacadasConGuionParaPruebas) {
    Generador g;
    float v = 0.0f;
    g.fijarFuentePrueba([&] { return v += 0.25f; });
    EXPECT_EQ(g.Rnd(), 0.25f);
    EXPECT_EQ(g.Rnd(), 0.5f);
    g.fijarFuentePrueba({});
    EXPECT_NEAR(g.Rnd(), 0.7055475f, 5e-8);
}

TEST(Sorteo, TomaUnaSacadaPorValorDesdeElEstadoInicial) {
    // 0.7055475, 0.5334240 and 0.5795186 times 10, 16 and 4, rounded down.
    Generador g;
    EXPECT_EQ(plataforma::Sorteo(g, 10), 7);
    EXPECT_EQ(plataforma::Sorteo(g, 16, 1), 9);
    EXPECT_EQ(plataforma::Sorteo(g, 4), 2);
    EXPECT_NEAR(g.Rnd(), 0.2895625f, 5e-8);
}

TEST(Sorteo, ElSumandoEntraAntesDeRedondearEnPrecisionSimple) {
    Generador g;
    float v = 0.0f;
    g.fijarFuentePrueba([&] { return v; });
    // 3 times this draw is 1 - 2^-24: below 1 alone, but 2 once 1 is added in single precision.
    v = 5592405.0f / 16777216.0f;
    EXPECT_EQ(plataforma::Sorteo(g, 3), 0);
    EXPECT_EQ(plataforma::Sorteo(g, 3, 1), 2);
    // The generator's highest draw stays below n; only a scripted 1 reaches it.
    v = 16777215.0f / 16777216.0f;
    EXPECT_EQ(plataforma::Sorteo(g, 49), 48);
    v = 1.0f;
    EXPECT_EQ(plataforma::Sorteo(g, 49), 49);
}

TEST(SorteoEnTabla, EsElSorteoParaTodaSacadaDelGeneradorYUnUnoGuionadoEsLaUltimaEntrada) {
    Generador g;
    float v = 0.0f;
    g.fijarFuentePrueba([&] { return v; });
    // The table sizes the rules draw an index of.
    for (int n : {2, 4, 5, 6, 7, 8, 10, 16, 22, 49, 150}) {
        SCOPED_TRACE(n);
        for (float d : {0.0f, 0.5f, 16777215.0f / 16777216.0f}) {
            v = d;
            const int sorteo = plataforma::Sorteo(g, n);
            EXPECT_EQ(plataforma::SorteoEnTabla(g, n), sorteo);
        }
        v = 16777215.0f / 16777216.0f;
        EXPECT_EQ(plataforma::SorteoEnTabla(g, n), n - 1) << "the generator's highest draw";
        v = 1.0f;
        EXPECT_EQ(plataforma::SorteoEnTabla(g, n), n - 1) << "a scripted 1";
    }
    // One draw each.
    int tiradas = 0;
    g.fijarFuentePrueba([&] { return ++tiradas, 1.0f; });
    plataforma::SorteoEnTabla(g, 8);
    EXPECT_EQ(tiradas, 1);
}
