// The compass, the depth gauge and the small gauges: needle end points, readouts and the drawn dials.
#include "resources/simulador_barco.h"
#include "simulator/displays/instrumentos.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace simulador::instrumentos;
using plataforma::RGB;

namespace {

// Compares both ends of a needle segment, each coordinate within `tol`.
void ExpectPunto(const Segmento& s, float x1, float y1, float x2, float y2, float tol = 0.01f) {
    EXPECT_NEAR(s.x1, x1, tol);
    EXPECT_NEAR(s.y1, y1, tol);
    EXPECT_NEAR(s.x2, x2, tol);
    EXPECT_NEAR(s.y2, y2, tol);
}

}  // namespace

// From centre (32, 32), the course needle is 26.25 long and turns clockwise from straight up.
// Heading 0 ends at y 32 - 26.25 = 5.75, heading 90 at x 58.25, and 360 matches 0.
TEST(InstrumentosBrujula, AgujaDelRumbo) {
    ExpectPunto(Aguja_rumbo(0.0f), 32, 32, 32, 5.75f);
    ExpectPunto(Aguja_rumbo(90.0f), 32, 32, 58.25f, 32);
    ExpectPunto(Aguja_rumbo(360.0f), 32, 32, 32, 5.75f);
    ExpectPunto(Aguja_rumbo(180.0f), 32, 32, 32, 58.25f);
}

// At the same heading, the view needle measures 25.2 against 26.25. A zero cross product of the
// two direction vectors shows they lie on one line.
TEST(InstrumentosBrujula, LaAgujaDeLaVistaEsMasCortaSobreLaMismaLinea) {
    const Segmento r = Aguja_rumbo(45.0f), v = Aguja_vista(45.0f);
    const float lr = std::hypot(r.x2 - r.x1, r.y2 - r.y1), lv = std::hypot(v.x2 - v.x1, v.y2 - v.y1);
    EXPECT_NEAR(lr, 26.25f, 1e-3);
    EXPECT_NEAR(lv, 25.2f, 1e-3);
    EXPECT_NEAR((r.x2 - r.x1) * (v.y2 - v.y1) - (r.y2 - r.y1) * (v.x2 - v.x1), 0.0f, 1e-3) << "same line";
}

// Readouts drop the fraction (90.9 shows "90"), and 360 is shown as is rather than wrapped to 0.
TEST(InstrumentosBrujula, Lecturas) {
    EXPECT_EQ(Texto_rumbo(0.0f), "0");
    EXPECT_EQ(Texto_rumbo(90.0f), "90");
    EXPECT_EQ(Texto_rumbo(90.9f), "90");
    EXPECT_EQ(Texto_rumbo(360.0f), "360");
}

TEST(InstrumentosManometro, AgujaYLectura) {
    ExpectPunto(Aguja_manometro(0.0f), 32, 32, 21.8f, 56.6f, 0.05f);
    // Depth 140: straight up, onto the 70 mark.
    const Segmento arriba = Aguja_manometro(140.0f);
    EXPECT_NEAR(arriba.x2, 32.0f, 1e-3);
    EXPECT_NEAR(arriba.y2, 32.0f - 64.0f / 2.4f, 1e-3);
    EXPECT_NEAR(Angulo_manometro(280.0f), 157.5f, 1e-4);
    struct Caso {
        float profundidad;
        const char* texto;
    };
    // The readout is half the depth, truncated: 45 gives 22. A value past the dial, 284 giving
    // 142, is still printed.
    for (const Caso& c : {Caso{0.0f, "0"}, Caso{22.0f, "11"}, Caso{45.0f, "22"}, Caso{284.0f, "142"}})
        EXPECT_EQ(Texto_profundidad(c.profundidad), c.texto) << c.profundidad;
}

// The small gauge turns about (24, 24) with radius 23 through 270 degrees. 0 points lower left,
// 999 lower right, and the middle 499.5 straight up. The offset `s` is 23 * sqrt(0.5), about
// 16.26.
TEST(InstrumentosIndicadores, VacioAbajoALaIzquierdaLlenoAbajoALaDerecha) {
    const float s = 23.0f * std::sqrt(0.5f);
    ExpectPunto(Aguja_indicador(0.0f), 24, 24, 24 - s, 24 + s);
    ExpectPunto(Aguja_indicador(999.0f), 24, 24, 24 + s, 24 + s);
    ExpectPunto(Aguja_indicador(499.5f), 24, 24, 24, 1);
}

TEST(InstrumentosIndicadores, Amperimetro) {
    ExpectPunto(Aguja_amperimetro(0.0f), 38, 37, 3, 37);
    ExpectPunto(Aguja_amperimetro(499.5f), 38, 37, 38, 2);
    ExpectPunto(Aguja_amperimetro(999.0f), 38, 37, 73, 37);
}

// Eight speed pictures, 0 to 7. The pairs compared must differ, as must the cracked and intact
// dials.
TEST(InstrumentosDibujo, LasImagenesTienenSusTamaños) {
    EXPECT_EQ(M_brujula().size(), QSize(33, 33));
    EXPECT_EQ(M_manometro().size(), QSize(64, 64));
    EXPECT_EQ(M_indicador(5).size(), QSize(53, 53));
    EXPECT_EQ(I_amperimetro().size(), QSize(45, 35));
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(M_velo(k).size(), QSize(70, 13)) << k;
    EXPECT_NE(M_velo(3), M_velo(4));
    EXPECT_NE(M_velo(6), M_velo(1)) << "astern differs from ahead";
    EXPECT_NE(M_brujula(true), M_brujula(false)) << "the cracked dial";
    EXPECT_NE(M_manometro(true), M_manometro(false));
    namespace ib = recursos::simulador;
    for (const QImage* i : {&ib::Imagen_Emerge(), &ib::Imagen_Tiger1(), &ib::Imagen_Sumerge(), &ib::Imagen_Cambia(),
                            &ib::Imagen_Socorro()})
        EXPECT_EQ(i->size(), QSize(423, 224));
    EXPECT_NE(ib::Imagen_Emerge(), ib::Imagen_Tiger1());
}

// Every seventh pixel on both axes is sampled. None has red or green above blue.
TEST(InstrumentosDibujo, LaImagenDelSupervivienteEstaEnTonosDeAzul) {
    const QImage& i = recursos::simulador::Imagen_Socorro();
    for (int y = 0; y < i.height(); y += 7)
        for (int x = 0; x < i.width(); x += 7) {
            const QColor c = i.pixelColor(x, y);
            ASSERT_GE(c.blue(), c.red()) << x << "," << y;
            ASSERT_GE(c.blue(), c.green()) << x << "," << y;
        }
}

// One canvas serves both dials. The black course needle passes (32, 12), and the view needle's
// colour sits at (50, 32). Redrawing it as the depth gauge puts its needle at 140 through (32,
// 15).
TEST(InstrumentosDibujo, AgujasDeLaBrujulaEnElLienzo) {
    plataforma::Lienzo l(65, 65);
    Pinta_brujula(l, false, Aguja_rumbo(0.0f), Aguja_vista(90.0f));
    EXPECT_EQ(l.Point(32, 12), RGB(0, 0, 0)) << "course needle up";
    EXPECT_EQ(l.Point(50, 32), RGB(192, 64, 0)) << "view needle right";
    Pinta_manometro(l, false, Aguja_manometro(140.0f));
    EXPECT_EQ(l.Point(32, 15), RGB(0, 0, 0)) << "depth needle up at 140";
}

// At depth 140 the needle runs from y 32 to 5.33. Taking 1.02 of its length gives y 4.8, cut to 4,
// just past the tip and onto the light mark.
TEST(InstrumentosDibujo, LaMarcaDe70EstaDondeApuntaLaAgujaA140) {
    const QImage dial = M_manometro();
    const Segmento arriba = Aguja_manometro(140.0f);
    // The mark runs from 0.95 to 1.1 of the needle's length, beyond its tip.
    const QColor marca = dial.pixelColor(32, static_cast<int>(arriba.y1 + (arriba.y2 - arriba.y1) * 1.02f));
    EXPECT_GT(marca.red(), 200);
    EXPECT_GT(marca.green(), 200);
    // And the 10-metre mark where the needle points at depth 20, low on the left.
    const Segmento diez = Aguja_manometro(20.0f);
    EXPECT_LT(diez.x2, 32.0f);
    EXPECT_GT(diez.y2, 32.0f);
}

TEST(InstrumentosDibujo, CadaMarcaDeLaEsferaEstaDondeApuntaLaAgujaASuProfundidad) {
    const QImage dial = M_manometro();
    // The point just beyond the needle's tip at a depth, and whether the dial is white there (the mark's one-pixel
    // line may pass a pixel beside the exact point).
    auto punta = [](float profundidad) {
        // The point 1.02 of the way along the needle at that depth, rounded to the nearest pixel.
        const Segmento s = Aguja_manometro(profundidad);
        return QPoint(static_cast<int>(std::lround(s.x1 + (s.x2 - s.x1) * 1.02f)),
                      static_cast<int>(std::lround(s.y1 + (s.y2 - s.y1) * 1.02f)));
    };
    // True when any pixel of the 3x3 block around `p` has all three channels above 200.
    auto blancoCerca = [&](QPoint p) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = dial.pixelColor(p + QPoint(dx, dy));
                if (c.red() > 200 && c.green() > 200 && c.blue() > 200) return true;
            }
        return false;
    };
    // Marks 10 to 130 metres by 20; a depth unit is half a metre.
    for (int metros = 10; metros <= 130; metros += 20) EXPECT_TRUE(blancoCerca(punta(metros * 2.0f))) << metros;
    // The 10 mark lies low on the left, where the needle stands at depth 20.
    EXPECT_LT(punta(20.0f).x(), 20);
    // At depth 20 the angle is 1.125 * (20 - 140) = -135 degrees. With length 27.2, the point
    // rounds to (13, 51), low on the left.
    EXPECT_GT(punta(20.0f).y(), 40);
}
