// The scripted draws the simulator's tests play their games on (support/guion_sorteos.h): the generator's own
// draws until the script starts, then the queued ones, then the fill value the test named; a script that runs out
// with none named fails the test, naming the draw, and ends the call that asked for it, also where a window's
// handler catches the error.
#include "vista_falsa.h"

#include "platform/numeros.h"
#include "platform/widgets/ventana.h"
#include "support/guion_sorteos.h"

#include <QString>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using prueba::GuionSorteos;
using prueba::Sorteo_no_esperado;

TEST(GuionSorteos, LosPropiosHastaElGuionLuegoLosDelGuionYElRellenoYLosPropiosOtraVezAlAcabar) {
    plataforma::Generador gen, propio;
    gen.fijarEstado(0x123456);
    propio.fijarEstado(0x123456);
    {
        GuionSorteos guion(gen);
        EXPECT_EQ(gen.Rnd(), propio.Rnd()) << "before the script starts";
        guion.Sorteos({0.25f, 0.75f});
        guion.Relleno(0.5f);
        for (float esperado : {0.25f, 0.75f, 0.5f, 0.5f}) EXPECT_EQ(gen.Rnd(), esperado);
        EXPECT_EQ(guion.sacados, 4);
        EXPECT_TRUE(guion.sorteos.empty());
    }
    EXPECT_EQ(gen.Rnd(), propio.Rnd()) << "after the script has gone";
}

TEST(GuionSorteos, DaElSorteoQueHaceQueIntDeRndPorNDeK) {
    for (int n : {2, 6, 8, 12, 30})
        for (int k = 0; k < n; ++k) EXPECT_EQ(plataforma::Int(GuionSorteos::Da(k, n) * n), k) << k << " of " << n;
}

TEST(GuionSorteos, AgotadoSinRellenoFallaNombrandoElSorteoYAcabaLaLlamada) {
    plataforma::Generador gen;
    EXPECT_NONFATAL_FAILURE(
        {
            GuionSorteos guion({0.25f, 0.75f}, gen);
            gen.Rnd();
            gen.Rnd();
            EXPECT_THROW(gen.Rnd(), Sorteo_no_esperado);
        },
        "draw 3 was not scripted and no fill value was named");
}

TEST(GuionSorteos, LaFaltaQuedaAunqueElManejadorDeUnaVentanaAtrapeElError) {
    plataforma::Generador gen;
    QString informado;
    plataforma::fijarInformeErrores([&](const QString& m) { informado = m; });
    bool siguio = false;
    EXPECT_NONFATAL_FAILURE(
        {
            GuionSorteos guion(gen);
            guion.Guion();
            plataforma::ejecutarManejador([&] {
                gen.Rnd();
                siguio = true;
            });
        },
        "draw 1 was not scripted");
    plataforma::fijarInformeErrores(nullptr);
    EXPECT_FALSE(siguio) << "the handler ends at the draw";
    EXPECT_TRUE(informado.contains(QStringLiteral("draw 1 was not scripted"))) << informado.toStdString();
}

TEST(GuionSorteos, UnPasoDelSimuladorQueLoAgotaAcabaEnEseSorteo) {
    prueba_simulador::Banco b;
    b.Abre_y_empieza();
    ASSERT_FALSE(b.m.Inicio_pendiente);
    b.Guion();
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(b.motor.Simulacion_Timer(), Sorteo_no_esperado), "draw 1 was not scripted");
    EXPECT_EQ(b.sacados, 1);
}
