// The statistics screen: its figures, where each text goes and the three pies.
#include "platform/lienzo.h"
#include "simulator/displays/estadisticas.h"
#include "simulator/engine/estado.h"

#include <gtest/gtest.h>
#include <memory>

using namespace plataforma;
using namespace simulador;
using estadisticas::Texto_impreso;

namespace {

// Each dibuja draws onto a 423×224 canvas and keeps every text it prints, in order, so tests can
// check both positions and what follows a label.
struct Estadisticas : ::testing::Test {
    std::unique_ptr<Modulo_K5193> m = std::make_unique<Modulo_K5193>();
    Lienzo l{423, 224};
    std::vector<Texto_impreso> textos;

    // The alarm labels' captions, as the window reads them.
    const estadisticas::Nombres_sistemas nombres = {
        "",      "COMBUSTIBLE", "OXIG",   "RADAR",  "PERISCOPIO-SNORCKEL", "TORP PR", "BATT", "SONAR", "MAQUINAS",
        "TIMON", "TDC",         "HIDROF", "TORP PO"};

    // Clears the list first so each call records only its own texts. The names list is indexed
    // like Averias_por_sistema; entry 0 is empty and only entries 1 to 12 are drawn.
    void dibuja() {
        textos.clear();
        estadisticas::Dibuja_estadisticas(l, *m, nombres, &textos);
    }
    // Returns the first text equal to t, or null if it was not printed.
    const Texto_impreso* busca(const QString& t) const {
        for (const auto& x : textos)
            if (x.texto == t) return &x;
        return nullptr;
    }
    // The text printed right after `t`.
    QString siguiente(const QString& t) const {
        for (size_t i = 0; i + 1 < textos.size(); ++i)
            if (textos[i].texto == t) return textos[i + 1].texto;
        // The sentinel lets a missing label fail the comparison instead of reading past the list.
        return QStringLiteral("<none>");
    }
};

const Color Fallo = RGB(12, 129, 31), Rojo = RGB(255, 0, 0), Azul = RGB(0, 0, 255);

}  // namespace

TEST_F(Estadisticas, Cifras) {
    struct Caso {
        int disparados, acertados;
        double emergido, sumergido, d_emergida, d_sumergida;
        int P1, P2, sumergido_visto, P3;
        long long E, S;
    };
    for (const Caso& c : {
             // Fields in order: fired, hits, surfaced and submerged time, surfaced and submerged
             // distance, then the expected P1, P2, Sumergido, P3 and miles. For example, 1 hit of
             // 3 gives P1 33, and 30 surfaced against 60 submerged gives P2 33 and Sumergido 67.
             Caso{0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0},      // nothing fired, both times 0
             Caso{3, 1, 0.08, 0, 0, 0, 33, 100, 0, 0, 0, 0},  // one tick on the surface
             Caso{4, 4, 30, 60, 0, 0, 100, 33, 67, 0, 0, 0},
             Caso{0, 0, 0, 50, 0, 5, 0, 0, 100, 0, 0, 0},         // 5 map px: 0 miles
             Caso{0, 0, 10, 10, 60, 125, 0, 50, 50, 33, 10, 20},  // 10 of 30 miles on the surface
         }) {
        m->Torpedos_disparados = c.disparados;
        m->Torpedos_acertados = c.acertados;
        m->Tiempo_emergido = c.emergido;
        m->Tiempo_sumergido = c.sumergido;
        m->Distancia_emergida = c.d_emergida;
        m->Distancia_sumergida = c.d_sumergida;
        const estadisticas::Cifras f = estadisticas::Calcula(*m);
        EXPECT_EQ(f.P1, c.P1);
        EXPECT_EQ(f.P2, c.P2);
        EXPECT_EQ(f.Sumergido, c.sumergido_visto);
        EXPECT_EQ(f.P3, c.P3);
        EXPECT_EQ(f.Millas_emergidas, c.E);
        EXPECT_EQ(f.Millas_sumergidas, c.S);
    }
}

TEST_F(Estadisticas, LosTiemposTomanLaHoraDeLosMinutosRedondeados) {
    // 119.6 minutes rounds to 120, which prints as 2 hours and 00 minutes. 545 is 9 hours 5
    // minutes, and 59.4 rounds down to 59.
    EXPECT_EQ(estadisticas::Texto_tiempo(119.6), QStringLiteral("2 :00"));
    EXPECT_EQ(estadisticas::Texto_tiempo(0), QStringLiteral("0 :00"));
    EXPECT_EQ(estadisticas::Texto_tiempo(545), QStringLiteral("9 :05"));
    EXPECT_EQ(estadisticas::Texto_tiempo(59.4), QStringLiteral("0 :59"));
    EXPECT_EQ(estadisticas::Texto_tiempo(1530), QStringLiteral("25 :30"));
}

TEST_F(Estadisticas, LosTextosVanASusSitios) {
    // Sets the count for index 4, whose name is PERISCOPIO-SNORCKEL, so the text printed after
    // that label must be 2.
    m->Averias_por_sistema[4] = 2;
    m->Impactos_recibidos = 3;
    dibuja();
    auto en = [&](const QString& t, double x, double y) {
        const Texto_impreso* p = busca(t);
        ASSERT_NE(p, nullptr) << t.toStdString();
        EXPECT_EQ(p->x, x) << t.toStdString();
        EXPECT_EQ(p->y, y) << t.toStdString();
    };
    en(QStringLiteral("ESTADISTICAS"), 160, 0);
    en(QStringLiteral("Torpedos disparados "), 0, 15);
    en(QStringLiteral("Divisas"), 0, 60);
    en(QStringLiteral("Tiempo emergido"), 0, 90);
    en(QStringLiteral("Millas emergidas"), 0, 160);
    en(QStringLiteral("Impactos recibidos "), 230, 195);
    // The twelve system names stack in a column at x 230, 15 pixels apart, from y 15 down to 180.
    for (int k = 1; k <= 12; ++k) en(nombres[static_cast<size_t>(k)], 230, 15 * k);
    EXPECT_EQ(siguiente(QStringLiteral("% Aciertos ")), QStringLiteral(" 0 "));
    EXPECT_EQ(siguiente(QStringLiteral("% Sumergido")), QStringLiteral(" 100 "));
    EXPECT_EQ(siguiente(QStringLiteral("PERISCOPIO-SNORCKEL")), QStringLiteral(" 2 "));
    EXPECT_EQ(siguiente(QStringLiteral("Impactos recibidos ")), QStringLiteral(" 3 "));
    EXPECT_EQ(siguiente(QStringLiteral("Tiempo sumergido")), QStringLiteral("0 :00"));

    // The blocks do not run into each other: every line is 15 pixels or less.
    const Texto_impreso* a = busca(QStringLiteral("Torpedos acertados "));
    // The spacing is taken as the distance from the line at y 15 to the next line, so it must be
    // between 1 and 15 pixels.
    ASSERT_NE(a, nullptr);
    EXPECT_GT(a->y, 15);
    EXPECT_LE(a->y - 15, 15);
    const Texto_impreso* pc = busca(QStringLiteral("% Aciertos "));
    ASSERT_NE(pc, nullptr);
    // Adding one more line after each block must still stay above the next block's heading at 60
    // or 160.
    EXPECT_LT(pc->y + (a->y - 15), 60);
    const Texto_impreso* s = busca(QStringLiteral("% Sumergido"));
    ASSERT_NE(s, nullptr);
    EXPECT_LT(s->y + (a->y - 15), 160);
    // A pixel near the bottom-right corner that no text or pie reaches must keep this fill.
    EXPECT_EQ(l.Point(420, 220), RGB(190, 209, 190));
}

TEST_F(Estadisticas, LasTartasMuestranLasProporciones) {
    dibuja();
    // Nothing fired: the hits pie is all misses; both times 0: the time pie all submerged.
    EXPECT_EQ(l.Point(185, 38), Fallo);
    EXPECT_EQ(l.Point(175, 28), Fallo);
    EXPECT_EQ(l.Point(175, 100), Azul);
    EXPECT_EQ(l.Point(165, 120), Azul);
    EXPECT_EQ(l.Point(175, 170), Azul);

    m->Torpedos_disparados = 2;
    m->Torpedos_acertados = 1;
    m->Tiempo_emergido = 10;
    dibuja();
    // One hit of two fills half of the hits pie. The upper sample is red and the lower one is
    // still Fallo.
    EXPECT_EQ(l.Point(175, 28), Rojo) << "the hit half, counter-clockwise from 3 o'clock";
    EXPECT_EQ(l.Point(175, 48), Fallo);
    EXPECT_EQ(l.Point(175, 100), Rojo) << "all the time on the surface: a full red disc";
    EXPECT_EQ(l.Point(175, 120), Rojo);
    // A point on the edge of the time pie, 20 pixels above its sample at 110, is white.
    EXPECT_EQ(l.Point(175, 110 - 20), RGB(255, 255, 255)) << "white outline";
}
