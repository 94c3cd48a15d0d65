// The radio table (screen 9): its texts and formats, the colours of a sunk ship's row and where the rows go.
#include "simulator/displays/tabla_radio.h"

#include "platform/lienzo.h"
#include "simulator/engine/estado.h"

#include <gtest/gtest.h>

#include <memory>

namespace rd = simulador::radio;
using plataforma::Color;
using plataforma::Lienzo;
using plataforma::RGB;
using simulador::Unidad_enemiga;
using simulador::Ventana_K5193;

namespace {

// The frame's fill colour, checked both as the canvas's back colour and on pixels away from any
// text.
const Color Negro = RGB(0, 0, 0);

// A silhouette asked for.
struct Silueta {
    // The fields follow the order of the eight callback parameters in ver(), so each recorded call
    // holds x, y, size, course, bearing, class, colour and damage in that order.
    int16_t x, y;
    float tamaño, rumbo, demora;
    uint8_t clase;
    Color color;
    float daño;
};

// A fresh fixture is built for each test: a window with eight ships and a 423 by 224 canvas.
// textos and siluetas record what one drawing printed and asked for, and ver() refills them.
struct TablaRadio : ::testing::Test {
    std::unique_ptr<Ventana_K5193> v = std::make_unique<Ventana_K5193>();
    // Every box passed to hay() and every Point() read stays inside these bounds; the time box
    // reaches x 422 and the eighth row's box reaches y 210.
    Lienzo l{423, 224};
    std::vector<rd::Texto_impreso> textos;
    std::vector<Silueta> siluetas;

    void SetUp() override {
        // Ships fill indices 1 to 8, and the loop never touches index 0. A test that lowers
        // Num_enemigos keeps all eight ships filled, so only the count decides how many rows are
        // drawn.
        v->Num_enemigos = 8;
        for (int i = 1; i <= 8; ++i) {
            Unidad_enemiga& e = v->Enemigos[i];
            // The class cycles 2, 3, 1, 2, …: i = 1 gives 1 + 1 % 3 = 2, i = 3 gives 1. The
            // silhouette test compares each call's class with this value.
            e.Clase = static_cast<uint8_t>(1 + i % 3);
            e.Nombre = QStringLiteral("BARCO%1").arg(i);
            // 1801 to 1808 tons are all non-zero, so Sin_ceros prints them; it prints an empty
            // text for 0.
            e.Toneladas = static_cast<int16_t>(1800 + i);
            // Puntos 6, with Tiempo_hundimiento left at its default, keeps every row in its normal
            // colours.
            e.Puntos = 6;
            // These radio values come out as "007", "045", "600", "5" and "090" unless a test
            // overrides them, as the expected row in FilasConSusValoresYColores shows.
            e.Radio_distancia = 7;
            e.Radio_x = 45;
            e.Radio_y = 600;
            e.Radio_nudos = 5;
            e.Radio_rumbo = 90;
        }
    }
    void ver() {
        // Both records are cleared first so that each call to ver() holds only its own drawing;
        // FilaRojaSoloAlAcabarDeHundirse calls it once per case.
        textos.clear();
        siluetas.clear();
        // Ver_radio draws on the canvas from the window's ships, calls the lambda once for each
        // ship silhouette, and appends every printed text to textos.
        rd::Ver_radio(
            l, *v,
            [this](int16_t x, int16_t y, float s, float r, float d, uint8_t c, Color col, float da) {
                siluetas.push_back({x, y, s, r, d, c, col, da});
            },
            &textos);
    }
    // The texts printed on a row's line (y), in print order.
    std::vector<rd::Texto_impreso> fila(double y) const {
        // The filter compares y exactly. The row lines are whole numbers, 35 + 20 × ship index
        // (55, 75, 95, … 195), so this matches cleanly.
        std::vector<rd::Texto_impreso> f;
        for (const auto& t : textos)
            if (t.y == y) f.push_back(t);
        return f;
    }
    // Whether any pixel of the colour lies in the box (both corners included).
    bool hay(Color c, int x1, int y1, int x2, int y2) const {
        // The box is scanned row by row, both corners included, and the scan stops at the first
        // pixel of the colour.
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (l.Point(x, y) == c) return true;
        return false;
    }
};

}  // namespace

TEST(TablaRadioFormatos, HoraDelInforme) {
    // The argument is minutes since midnight: 545 = 9 × 60 + 5 gives "9 :05". The hour is not
    // padded, a space comes before the colon, and the minutes have two digits.
    EXPECT_EQ(rd::Texto_hora_radio(545), "9 :05");
    EXPECT_EQ(rd::Texto_hora_radio(0), "0 :00");
    EXPECT_EQ(rd::Texto_hora_radio(600), "10 :00");
    EXPECT_EQ(rd::Texto_hora_radio(1439), "23 :59");
}

// Con_ceros pads to the given width but never cuts a wider number (1234 at width 3 stays "1234"),
// and a negative number keeps its sign before the zeros ("-007"). Sin_ceros prints the plain
// number, except that 0 gives an empty text.
TEST(TablaRadioFormatos, CerosALaIzquierdaYToneladasSinRelleno) {
    EXPECT_EQ(rd::Con_ceros(7, 3), "007");
    EXPECT_EQ(rd::Con_ceros(0, 3), "000");
    EXPECT_EQ(rd::Con_ceros(5, 2), "05");
    EXPECT_EQ(rd::Con_ceros(1234, 3), "1234");
    EXPECT_EQ(rd::Con_ceros(-7, 3), "-007");
    EXPECT_EQ(rd::Sin_ceros(15984), "15984");
    EXPECT_EQ(rd::Sin_ceros(1800), "1800");
    EXPECT_EQ(rd::Sin_ceros(0), "");
}

TEST_F(TablaRadio, MarcoNegroConTituloYCabeceras) {
    // The back colour is blue and the pen is at (200, 150) before the call, so the checks below
    // show that Dibuja_radio resets the back colour to black and paints that point and the rest of
    // the surface.
    l.setBackColor(RGB(0, 0, 255));
    l.setCurrentX(200);
    l.setCurrentY(150);
    rd::Dibuja_radio(l, &textos);
    EXPECT_EQ(l.BackColor(), Negro);
    EXPECT_EQ(l.FontSize(), 8.0);
    // Eight texts: the title, then the seven headings, in print order.
    ASSERT_EQ(textos.size(), 8u);
    EXPECT_EQ(textos[0].texto, "ULTIMAS INFORMACIONES RECIBIDAS POR RADIO");
    EXPECT_EQ(textos[0].x, 60);
    EXPECT_EQ(textos[0].y, 0);
    EXPECT_EQ(textos[0].color, rd::Amarillo);
    // Heading x positions. The row values in FilasConSusValoresYColores sit near them but not on
    // them (the name at 80 against 90, VEL 340 against 335, RUMBO 385 against 376).
    const std::vector<std::pair<int, QString>> cabeceras = {{90, "NOMBRE"}, {170, "TONS"}, {220, "DIST."}, {260, "CX"},
                                                            {300, "CY"},    {335, "VEL"},  {376, "RUMBO"}};
    for (size_t k = 0; k < cabeceras.size(); ++k) {
        EXPECT_EQ(textos[k + 1].x, cabeceras[k].first);
        EXPECT_EQ(textos[k + 1].y, 30);
        EXPECT_EQ(textos[k + 1].texto, cabeceras[k].second);
        EXPECT_EQ(textos[k + 1].color, rd::Verde);
    }
    // On the surface: yellow on the top line from x 60, green on the headings' line, black elsewhere.
    EXPECT_TRUE(hay(rd::Amarillo, 60, 0, 200, 12));
    // No yellow to the left of x 60 shows that the title's pixels start at its printed x.
    EXPECT_FALSE(hay(rd::Amarillo, 0, 0, 59, 12));
    EXPECT_TRUE(hay(rd::Verde, 90, 30, 130, 42));
    EXPECT_EQ(l.Point(10, 200), Negro);
    EXPECT_EQ(l.Point(200, 150), Negro);
}

TEST_F(TablaRadio, FilasConSusValoresYColores) {
    // 545 minutes is expected to print as "9 :05" in red at the top right, x 370.
    v->Hora_radio = 545;
    v->Enemigos[1].Nombre = QStringLiteral("ORION");
    v->Enemigos[1].Toneladas = 5832;
    v->Enemigos[1].Radio_nudos = 15;
    ver();
    // One time text plus seven texts for each of the eight ships gives 57; the frame's headings
    // are not reprinted by Ver_radio.
    ASSERT_EQ(textos.size(), 1u + 8u * 7u);
    EXPECT_EQ(textos[0].texto, "9 :05");
    EXPECT_EQ(textos[0].x, 370);
    EXPECT_EQ(textos[0].y, 0);
    EXPECT_EQ(textos[0].color, rd::Rojo);

    // Ship 1's line is y 55 = 35 + 20 × 1.
    const auto f = fila(55);
    ASSERT_EQ(f.size(), 7u);
    // The name and tonnage are expected in cyan and the five radio values in yellow; 5832 tons
    // prints unpadded, while distance, x and course get three digits.
    const std::vector<std::tuple<double, QString, Color>> esperado = {
        {80, "ORION", rd::Cian},    {170, "5832", rd::Cian},   {220, "007", rd::Amarillo}, {260, "045", rd::Amarillo},
        {300, "600", rd::Amarillo}, {340, "15", rd::Amarillo}, {385, "090", rd::Amarillo}};
    for (size_t k = 0; k < esperado.size(); ++k) {
        EXPECT_EQ(f[k].x, std::get<0>(esperado[k])) << k;
        EXPECT_EQ(f[k].texto, std::get<1>(esperado[k])) << k;
        EXPECT_EQ(f[k].color, std::get<2>(esperado[k])) << k;
    }
    EXPECT_TRUE(hay(rd::Rojo, 370, 0, 422, 12));
}

// One silhouette per ship, in ship order, at x 35 and y 30 + 20i, which is 5 above that ship's
// text line. Each has size 3, course 90, no bearing, blue colour and no damage.
TEST_F(TablaRadio, UnaSiluetaDeCostadoPorBarco) {
    ver();
    ASSERT_EQ(siluetas.size(), 8u);
    for (int i = 1; i <= 8; ++i) {
        const Silueta& s = siluetas[i - 1];
        EXPECT_EQ(s.x, 35);
        EXPECT_EQ(s.y, 30 + 20 * i);
        EXPECT_EQ(s.tamaño, 3.0f);
        EXPECT_EQ(s.rumbo, 90.0f);
        EXPECT_EQ(s.demora, 0.0f);
        EXPECT_EQ(s.clase, v->Enemigos[i].Clase);
        EXPECT_EQ(s.color, rd::Azul);
        EXPECT_EQ(s.daño, 0.0f);
    }
}

TEST_F(TablaRadio, LaOctavaFilaEnY195) {
    ver();
    const auto f = fila(195);
    ASSERT_EQ(f.size(), 7u);
    EXPECT_EQ(f[0].texto, "BARCO8");
    EXPECT_TRUE(fila(215).empty());
    // The name's pixels start on that line and the table fits the surface.
    EXPECT_TRUE(hay(rd::Cian, 80, 195, 140, 210));
    EXPECT_FALSE(hay(rd::Cian, 80, 189, 140, 194));
}

// The cases expect red only when Puntos is 0 or below and Tiempo_hundimiento is 0 or below: (0, 0)
// and (−3, −0.5) are red, (0, 2.5) and (−3, 0.01) are not yet red, and (2, −1) is still afloat.
TEST_F(TablaRadio, FilaRojaSoloAlAcabarDeHundirse) {
    struct Caso {
        int16_t puntos;
        float hundimiento;
        bool roja;
    };
    for (const Caso& c : {Caso{6, 0.0f, false}, Caso{0, 2.5f, false}, Caso{-3, 0.01f, false}, Caso{0, 0.0f, true},
                          Caso{-3, -0.5f, true}, Caso{2, -1.0f, false}}) {
        // Labels any failure with the case's points and sinking time.
        SCOPED_TRACE(testing::Message() << c.puntos << " " << c.hundimiento);
        v->Enemigos[3].Puntos = c.puntos;
        v->Enemigos[3].Tiempo_hundimiento = c.hundimiento;
        // The predicate is checked on its own and then through the drawing, so both agree for each
        // case.
        EXPECT_EQ(rd::Fila_hundida(v->Enemigos[3]), c.roja);
        ver();
        const auto f = fila(95);
        ASSERT_EQ(f.size(), 7u);
        EXPECT_EQ(f[0].color, c.roja ? rd::Rojo : rd::Cian);
        EXPECT_EQ(f[1].color, c.roja ? rd::Rojo : rd::Cian);
        // Texts 2 to 6 are the five radio values, yellow normally and red when sunk.
        for (size_t k = 2; k < 7; ++k) EXPECT_EQ(f[k].color, c.roja ? rd::Rojo : rd::Amarillo) << k;
        EXPECT_EQ(siluetas[2].color, c.roja ? rd::Rojo : rd::Azul);
        // The other rows keep their colours.
        EXPECT_EQ(fila(75)[0].color, rd::Cian);
    }
}

TEST_F(TablaRadio, VerRadioNoBorraLoQueHay) {
    // Dibuja_radio alone draws the frame. The magenta pixel set afterwards survives Ver_radio, and
    // so do the green headings, so the screen needs the frame drawn first and the rows drawn over
    // it.
    rd::Dibuja_radio(l);
    l.PSet(5, 220, RGB(255, 0, 255));
    ver();
    EXPECT_EQ(l.Point(5, 220), RGB(255, 0, 255));
    EXPECT_TRUE(hay(rd::Verde, 90, 30, 130, 42));
}

TEST_F(TablaRadio, SoloLosBarcosDeLaPartida) {
    // With Num_enemigos set to 3, only ships 1 to 3 are drawn even though eight are filled in;
    // ship 4's line, 115, stays empty.
    v->Num_enemigos = 3;
    ver();
    EXPECT_EQ(siluetas.size(), 3u);
    EXPECT_EQ(textos.size(), 1u + 3u * 7u);
    EXPECT_TRUE(fila(115).empty());
}
