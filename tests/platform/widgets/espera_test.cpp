// The busy wait on the tick count, and the tests' clock that moves it on.
#include "platform/reloj.h"
#include "platform/widgets/espera.h"
#include "support/ventanas_entorno.h"
#include "ventana_prueba.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <type_traits>

using namespace plataforma;
using prueba::VentanaPrueba;

namespace {

class Espera : public ::testing::Test {
protected:
    void SetUp() override {
        fijarReloj(reloj);
        // Each test moves the clock with a step of its own: a wait before the test has set one could never end,
        // so it fails the test and ends at once.
        fijarPasoEspera([this] {
            ADD_FAILURE() << "a wait on the manual clock before the test set a step that moves it";
            reloj->avanzar(int64_t{1} << 40);
        });
    }
    void TearDown() override {
        fijarPasoEspera(nullptr);
        fijarReloj(nullptr);
        Ventana::reiniciarCierre();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::shared_ptr<RelojManual> reloj = std::make_shared<RelojManual>();
};

TEST_F(Espera, DuraLoQueDiceElRelojYSirveEventosMientras) {
    int servidos = 0;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] { ++servidos; });
    t.start(0);
    fijarPasoEspera([&] { reloj->avanzar(7); });
    EXPECT_TRUE(EsperaTicks(100));
    EXPECT_EQ(reloj->ticks(), 105);  // the first turn at or past 100 ms
    EXPECT_GT(servidos, 0);
}

TEST_F(Espera, LasEsperasSeAnidan) {
    // A wait of 100 ms serves a tick whose handler waits 30 ms; the outer wait then finishes its own time.
    VentanaPrueba v;
    std::vector<std::pair<QString, int64_t>> orden;
    v.alTick = [&] {
        orden.emplace_back("interior empieza", reloj->ticks());
        EXPECT_TRUE(EsperaTicks(30, &v));
        orden.emplace_back("interior acaba", reloj->ticks());
    };
    v.Timer1.get();
    fijarPasoEspera([&] {
        reloj->avanzar(10);
        if (reloj->ticks() == 20) v.Timer1->disparar();
    });
    EXPECT_TRUE(EsperaTicks(100, &v));
    orden.emplace_back("exterior acaba", reloj->ticks());
    const std::vector<std::pair<QString, int64_t>> esperado{
        {"interior empieza", 20}, {"interior acaba", 50}, {"exterior acaba", 100}};
    EXPECT_EQ(orden, esperado);
}

TEST_F(Espera, AcabaAntesSiSuVentanaSeDescargaOSiEmpiezaElCierre) {
    VentanaPrueba v;
    v.cargar();
    fijarPasoEspera([&] {
        reloj->avanzar(10);
        if (reloj->ticks() == 30) v.descargar();
    });
    EXPECT_FALSE(EsperaTicks(1000, &v));
    EXPECT_EQ(reloj->ticks(), 30);

    // Unloaded and loaded again during the wait: it is another load, so the wait still ends.
    v.cargar();
    fijarPasoEspera([&] {
        reloj->avanzar(10);
        if (reloj->ticks() == 60) {
            v.descargar();
            v.cargar();
        }
    });
    EXPECT_FALSE(EsperaTicks(1000, &v));
    EXPECT_EQ(reloj->ticks(), 60);

    fijarPasoEspera([&] {
        reloj->avanzar(10);
        if (reloj->ticks() == 100) Ventana::empezarCierre();
    });
    EXPECT_FALSE(EsperaTicks(1000));
    EXPECT_EQ(reloj->ticks(), 100);
    EXPECT_FALSE(EsperaTicks(1000)) << "no wait starts once the program is closing";
    EXPECT_EQ(reloj->ticks(), 100);
}

TEST(EsperaReal, ConElRelojDelSistemaEsperaDeVerdad) {
    QElapsedTimer cronometro;
    cronometro.start();
    EXPECT_TRUE(EsperaTicks(40));
    EXPECT_GE(cronometro.elapsed(), 39);
}

TEST(RelojDePrueba, LasEsperasAvanzanElRelojYLasCitasSeCumplen) {
    prueba::RelojDePrueba reloj(25);
    VentanaPrueba v;
    v.cargar();
    reloj.alLlegarA(100, [&] { v.descargar(); });
    EXPECT_TRUE(EsperaTicks(50, &v));
    EXPECT_EQ(reloj.ticks(), 50);
    EXPECT_FALSE(EsperaTicks(1000, &v));
    EXPECT_EQ(reloj.ticks(), 100);
}

// A clock made inside a fixture that has one (or inside another test clock) leaves that one in place, with its
// wait step, when it ends: the fixture's end and any wait after it run on the fixture's clock.
TEST_F(Espera, UnRelojDePruebaDevuelveAlAcabarElRelojYElPasoQueEncontro) {
    static_assert(
        !std::is_copy_constructible_v<prueba::RelojDePrueba> && !std::is_copy_assignable_v<prueba::RelojDePrueba>,
        "a copy would put the clock back a second time, under a clock made after it");
    std::map<const Reloj*, std::string> nombres{{reloj.get(), "the fixture's clock"}};
    auto instalado = [&] {
        const auto n = nombres.find(&plataforma::reloj());
        return n == nombres.end() ? std::string("another clock") : n->second;
    };
    fijarPasoEspera([&] { reloj->avanzar(7); });
    {
        prueba::RelojDePrueba fuera(10);
        nombres[&fuera.reloj()] = "the outer test clock";
        {
            prueba::RelojDePrueba dentro(25);
            nombres[&dentro.reloj()] = "the inner test clock";
            EXPECT_EQ(instalado(), "the inner test clock");
            EXPECT_TRUE(EsperaTicks(50));
            EXPECT_EQ(dentro.ticks(), 50);
        }
        EXPECT_EQ(instalado(), "the outer test clock");
        ASSERT_TRUE(pasoEspera()) << "no wait step: a wait on the manual clock would never end";
        EXPECT_TRUE(EsperaTicks(30));
        EXPECT_EQ(fuera.ticks(), 30) << "the outer clock's step of 10 ms";
        EXPECT_EQ(reloj->ticks(), 0);
    }
    EXPECT_EQ(instalado(), "the fixture's clock");
    ASSERT_TRUE(pasoEspera()) << "no wait step: a wait on the manual clock would never end";
    EXPECT_TRUE(EsperaTicks(20));
    EXPECT_EQ(reloj->ticks(), 21) << "the fixture's step of 7 ms";
}

}  // namespace
