// The torpedo room screen (12), the tube lamps and their pictures, drawn on a surface from a game state.
#include "simulator/displays/sala_torpedos.h"

#include "platform/lienzo.h"
#include "resources/simulador_torpedos.h"

#include <gtest/gtest.h>

namespace st = simulador::sala_torpedos;
namespace img = recursos::simulador;
using plataforma::Color;
using plataforma::RGB;
using simulador::Modulo_K5193;
using simulador::Ventana_K5193;

namespace {

// Body colours of the torpedo pictures: kinds 0 and 2 are cyan, kinds 1 and 3 grey. Magenta marks
// the head of kinds 2 and 3.
const Color Cian = RGB(0, 255, 255);
const Color Gris = RGB(128, 128, 128);
const Color Magenta = RGB(255, 0, 255);
// Red is both the loaded-tube lamp and the preferred-tube mark. Blue is the firing-side lamp.
// Black is the lamp for states 0 and 3, the mark's outline and the tube numbers.
const Color Rojo = RGB(255, 0, 0);
const Color Azul = RGB(0, 0, 255);
const Color Negro = RGB(0, 0, 0);

// Reads a resource QImage, not the drawing surface, so the colour goes through QColor first.
Color en(const QImage& i, int x, int y) { return plataforma::desdeQColor(QColor(i.pixel(x, y))); }

// The tube records after a full load, with a homing torpedo queued behind bow tube 6 and stern tube 4.
struct Sala12 {
    Modulo_K5193 m;
    Ventana_K5193 v;
    // The surface has the same 423×224 size as the screen pictures checked at the end.
    plataforma::Lienzo p{423, 224};

    // Tube n+6 is the queue slot behind bow tube n, and n+4 the slot behind stern tube n. Setting
    // state 2 on both fills twenty places. The front tubes keep their own kind, which the tests
    // read as kind 0, cyan.
    Sala12() {
        for (int n = 1; n <= 6; ++n) {
            v.Tubos_proa[n].Estado_tubo = 2;
            v.Tubos_proa[n + 6].Estado_tubo = 2;
            v.Tubos_proa[n + 6].Tipo_torpedo = 1;
        }
        for (int n = 1; n <= 4; ++n) {
            v.Tubos_popa[n].Estado_tubo = 2;
            v.Tubos_popa[n + 4].Estado_tubo = 2;
            v.Tubos_popa[n + 4].Tipo_torpedo = 1;
        }
        // Tube 12 sits behind bow tube 6 and stern tube 8 behind stern tube 4, so the homing kinds
        // 2 and 3 appear once on each side.
        v.Tubos_proa[12].Tipo_torpedo = 2;
        v.Tubos_popa[8].Tipo_torpedo = 3;
        v.Tubo_preferente_proa = 1;
        v.Tubo_preferente_popa = 1;
        v.Ajuste_blanco = 1;
        // Course and bearing are equal, so the relative angle is 0 and the bow-side lamp is
        // chosen.
        m.Rumbo = 90.0f;
        m.Demora_vista = 90.0f;
    }
    // Returns the three target-setting button faces chosen while drawing, so a test can check the
    // blink without reading pixels.
    st::Caras_blanco dibuja() { return st::Ver_Ptorpedos(p, m, v); }
    Color pixel(int x, int y) const { return p.Point(x, y); }
    // A torpedo picture at (x, y) shows its body in the middle.
    bool torpedo(int x, int y) const { return pixel(x + 15, y + 3) != st::Verde_sala; }
};

}  // namespace

TEST(SalaTorpedosLamparas, ColorSegunEstadoDelTuboYSitios) {
    // Only state 2 gives red and only state 1 green; states 0 and 3 both leave the lamp black.
    EXPECT_EQ(st::Color_lampara(0), Negro);
    EXPECT_EQ(st::Color_lampara(1), RGB(0, 255, 0));
    EXPECT_EQ(st::Color_lampara(2), Rojo);
    EXPECT_EQ(st::Color_lampara(3), Negro);
    EXPECT_EQ(st::Lugar_lampara_proa(1), QPoint(8, 16));
    EXPECT_EQ(st::Lugar_lampara_proa(5), QPoint(16, 40));
    EXPECT_EQ(st::Lugar_lampara_proa(6), QPoint(72, 40));
    EXPECT_EQ(st::Lugar_lampara_popa(2), QPoint(24, 40));
    EXPECT_EQ(st::Lugar_lampara_popa(4), QPoint(80, 16));
}

TEST(SalaTorpedosPantalla, TrasUnaCargaCompletaSeVenVeinteTorpedos) {
    Sala12 e;
    e.dibuja();
    EXPECT_EQ(e.p.BackColor(), st::Verde_sala);
    int vistos = 0;
    // Bow tube t is drawn at x 360 and its queue at x 310, on rows spaced 18 apart; t = 6 gives
    // row 104. Stern pictures use rows 32 + 18(t−1). That makes 6·2 + 4·2 = 20 pictures.
    for (int t = 1; t <= 6; ++t) {
        EXPECT_TRUE(e.torpedo(360, (t - 1) * 18 + 14)) << "bow tube " << t;
        EXPECT_EQ(e.pixel(360 + 15, (t - 1) * 18 + 17), Cian) << "kind 0 is cyan";
        EXPECT_TRUE(e.torpedo(310, (t - 1) * 18 + 14)) << "bow queue " << t;
        vistos += e.torpedo(360, (t - 1) * 18 + 14) + e.torpedo(310, (t - 1) * 18 + 14);
    }
    for (int t = 1; t <= 4; ++t) {
        EXPECT_TRUE(e.torpedo(30, (t - 1) * 18 + 32)) << "stern tube " << t;
        EXPECT_TRUE(e.torpedo(80, (t - 1) * 18 + 32)) << "stern queue " << t;
        vistos += e.torpedo(30, (t - 1) * 18 + 32) + e.torpedo(80, (t - 1) * 18 + 32);
    }
    EXPECT_EQ(vistos, 20);
    // Row 17 is the body line of the queue slot behind bow tube 1, which is tube 7, kind 1.
    EXPECT_EQ(e.pixel(310 + 15, 17), Gris) << "kind 1 is grey";
    // The homing heads: bow pictures point right, stern ones left.
    EXPECT_EQ(e.pixel(310 + 27, 5 * 18 + 17), Magenta);
    // Stern tube 8 sits at (80, 86), so its head pixel is (84, 89).
    EXPECT_EQ(e.pixel(80 + 4, 3 * 18 + 35), Magenta);
    // A kind 1 picture has no separate head colour, so the head pixel keeps the body grey.
    EXPECT_EQ(e.pixel(310 + 27, 17), Gris);
    // The tube numbers: bow 1..6 on the right, stern 7..10 on the left, in black.
    auto tinta = [&e](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (e.pixel(x, y) == Negro) return true;
        return false;
    };
    // The numeral for bow tube 1 lies to the right of its picture; the one for stern tube 4 lies
    // left of its own.
    EXPECT_TRUE(tinta(400, 11, 422, 24));
    EXPECT_TRUE(tinta(5, 3 * 18 + 29, 28, 3 * 18 + 42));
}

TEST(SalaTorpedosPantalla, UnTuboEnCarreraOEnRecargaSeDibujaVacio) {
    Sala12 e;
    // Any state other than 2 draws the tube empty.
    e.v.Tubos_proa[3].Estado_tubo = 3;
    e.v.Tubos_popa[2].Estado_tubo = 1;
    e.v.Tubos_proa[9].Estado_tubo = 0;  // the queued torpedo behind tube 3 has moved in
    e.dibuja();
    EXPECT_FALSE(e.torpedo(360, 2 * 18 + 14));
    EXPECT_FALSE(e.torpedo(310, 2 * 18 + 14));
    EXPECT_FALSE(e.torpedo(30, 1 * 18 + 32));
    // Only the front stern tube changed, so the queue behind it is still drawn.
    EXPECT_TRUE(e.torpedo(80, 1 * 18 + 32));
    EXPECT_TRUE(e.torpedo(360, 1 * 18 + 14));
}

TEST(SalaTorpedosPantalla, LosTubosPreferidosSeMarcanEnRojo) {
    Sala12 e;
    e.v.Tubo_preferente_proa = 6;
    e.v.Tubo_preferente_popa = 4;
    e.dibuja();
    // The mark sits just left of the picture, on its middle row: for tube 6, 5·18 + 17 = 107.
    EXPECT_EQ(e.pixel(355, 107), Rojo);
    EXPECT_EQ(e.pixel(355, 104), Negro) << "black outline";
    EXPECT_EQ(e.pixel(355, 17), st::Verde_sala) << "no mark on tube 1";
    // The stern mark lies between the tube at x 30 and its queue at x 80; stern tube 4 gives row
    // 3·18 + 35 = 89.
    EXPECT_EQ(e.pixel(66, 89), Rojo);
    EXPECT_EQ(e.pixel(66, 35), st::Verde_sala);
}

TEST(SalaTorpedosPantalla, LaSalaQueDisparariaParpadeaEnAzul) {
    struct Caso {
        float rumbo, vista;
        QPoint lampara;
    };
    // Bearings within 90° of the course on either side, 90 included, light the lamp at (290, 60).
    // From 91° aft they light the one at (130, 60): course 10 with bearing 350 is 20° off and
    // takes 290, while course 0 with bearing 91 takes 130.
    const Caso casos[] = {{90, 270, {130, 60}}, {0, 180, {130, 60}},  {0, 90, {290, 60}},
                          {0, 270, {290, 60}},  {10, 350, {290, 60}}, {0, 91, {130, 60}}};
    for (const Caso& c : casos) {
        // Lampara_lado takes the bearing first and the course second.
        EXPECT_EQ(st::Lampara_lado(c.vista, c.rumbo), c.lampara) << c.rumbo << " " << c.vista;
        Sala12 e;
        e.m.Rumbo = c.rumbo;
        e.m.Demora_vista = c.vista;
        // The blue lamp is shown while the blink phase is off, and it is at least ten pixels wide.
        e.m.Fase_parpadeo = false;
        e.dibuja();
        const QPoint otra = c.lampara.x() == 130 ? QPoint(290, 60) : QPoint(130, 60);
        EXPECT_EQ(e.pixel(c.lampara.x(), c.lampara.y()), Azul) << c.rumbo << " " << c.vista;
        EXPECT_EQ(e.pixel(c.lampara.x() + 9, c.lampara.y()), Azul);
        EXPECT_EQ(e.pixel(otra.x(), otra.y()), st::Verde_sala);
        e.m.Fase_parpadeo = true;
        e.dibuja();
        EXPECT_EQ(e.pixel(c.lampara.x(), c.lampara.y()), st::Verde_sala) << "blink phase on: the lamp is dark";
    }
}

TEST(SalaTorpedosPantalla, ElBotonDeAjusteDelBlancoParpadea) {
    using C = st::Cara_blanco;
    for (uint8_t ajuste : {1, 2, 3}) {
        // With the phase on, all three buttons show their first face. With it off, only the button
        // matching the setting (1 for Dest, 2 for Cruce, 3 for Acora) swaps to its second face.
        const st::Caras_blanco encendida = st::Caras_de_ajuste(ajuste, true);
        EXPECT_EQ(encendida.B_TDest, C::M_dest);
        EXPECT_EQ(encendida.B_TCruce, C::M_cruce);
        EXPECT_EQ(encendida.B_TAcora, C::M_acor);
        const st::Caras_blanco apagada = st::Caras_de_ajuste(ajuste, false);
        EXPECT_EQ(apagada.B_TDest, ajuste == 1 ? C::M_dest2 : C::M_dest);
        EXPECT_EQ(apagada.B_TCruce, ajuste == 2 ? C::M_cruce2 : C::M_cruce);
        EXPECT_EQ(apagada.B_TAcora, ajuste == 3 ? C::M_acor2 : C::M_acor);
    }
    Sala12 e;
    e.v.Ajuste_blanco = 3;
    e.m.Fase_parpadeo = false;
    EXPECT_EQ(e.dibuja().B_TAcora, C::M_acor2);
}

TEST(SalaTorpedosImagenes, TamañosYEsquemaDeColores) {
    for (int k = 0; k <= 3; ++k) {
        const QImage& pr = img::Imagen_TipoPr(k);
        const QImage& po = img::Imagen_TipoPo(k);
        EXPECT_EQ(pr.size(), QSize(32, 8));
        EXPECT_EQ(po.size(), QSize(32, 8));
        // The picture's background is the room green, so an empty place reads the same as a drawn
        // one's edge.
        EXPECT_EQ(en(pr, 0, 0), st::Verde_sala);
        const Color cuerpo = k == 0 || k == 2 ? Cian : Gris;
        EXPECT_EQ(en(pr, 15, 3), cuerpo) << k;
        // The stern picture is mirrored, so its body is sampled one column further right and its
        // head sits at x 4 instead of x 27.
        EXPECT_EQ(en(po, 16, 3), cuerpo) << k;
        const Color cabeza = k >= 2 ? Magenta : cuerpo;
        EXPECT_EQ(en(pr, 27, 3), cabeza) << "bow head on the right, kind " << k;
        EXPECT_EQ(en(po, 4, 3), cabeza) << "stern head on the left, kind " << k;
    }
    using C = st::Cara_blanco;
    for (C c : {C::M_dest, C::M_dest2, C::M_cruce, C::M_cruce2, C::M_acor, C::M_acor2}) {
        const QImage& i = st::Imagen_de(c);
        EXPECT_EQ(i.size(), QSize(60, 21));
        const bool segunda = c == C::M_dest2 || c == C::M_cruce2 || c == C::M_acor2;
        // First faces have a green background and second faces a red one; both show a blue hull.
        EXPECT_EQ(en(i, 0, 0), segunda ? Rojo : RGB(0, 255, 0));
        EXPECT_EQ(en(i, 30, 15), Azul) << "the hull";
    }
    EXPECT_EQ(img::Imagen_torpr().size(), QSize(32, 32));
    EXPECT_EQ(img::Imagen_torpo().size(), QSize(32, 32));
    // The stern icon must be exactly the bow icon flipped left to right.
    EXPECT_EQ(img::Imagen_torpo(), img::Imagen_torpr().mirrored(true, false));
    EXPECT_EQ(img::Imagen_Calcula().size(), QSize(423, 224));
    EXPECT_EQ(img::Imagen_Acierto().size(), QSize(423, 224));
    EXPECT_NE(img::Imagen_Calcula(), img::Imagen_Acierto());
    for (const QImage* i : {&img::Cara_dch(), &img::Cara_izq(), &img::Cara_seguimientos()})
        EXPECT_EQ(i->size(), QSize(25, 25));
}
