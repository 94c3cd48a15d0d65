// The stamp's coloured border and perforated edge, the two frames and the composite's bounding box.
#include "dibujo_apoyo.h"

using namespace plataforma;
using namespace dibujo_pruebas;

namespace {
constexpr Color ColorSello = RGB(200, 180, 20);
constexpr Color Azul = RGB(0, 0, 255);
constexpr Color Verde = RGB(0, 160, 0);
}  // namespace

// A plain 112 x 160 stamp at (89, 65) under a die without marks, so every pixel of the stamp's area shows
// either the stamp or what the border, notches and frames put there.
class SelloLiso : public Diseñador {
protected:
    void SetUp() override {
        Diseñador::SetUp();
        sinTextos();
        m.Poner_cuño(cuñoCon({}));
        m.Poner_sello(liso(112, 160, ColorSello));
        m.Calcula_relacion();
    }
};

// ---- perforation

TEST_F(SelloLiso, LasMuescasSeCortanCadaSeisPixelesEnCadaLado) {
    m.Borde_perforado = true;
    m.Carga_cuño();
    // First top notch: box (89, 65)-(91, 68) and the pixel (90, 69).
    for (int x = 89; x <= 91; ++x)
        for (int y = 65; y <= 68; ++y) EXPECT_EQ(p1(x, y), Blanco) << x << "," << y;
    EXPECT_EQ(p1(90, 69), Blanco);
    EXPECT_EQ(p1(89, 69), ColorSello);
    EXPECT_EQ(p1(91, 69), ColorSello);
    EXPECT_EQ(p1(90, 70), ColorSello);
    EXPECT_EQ(p1(93, 65), ColorSello);
    EXPECT_EQ(p1(94, 65), ColorSello);
    // The next ones, 6 pixels apart.
    for (int x = 95; x <= 191; x += 6) {
        EXPECT_EQ(p1(x, 65), Blanco) << x;
        EXPECT_EQ(p1(x + 2, 68), Blanco) << x;
        EXPECT_EQ(p1(x + 3, 65), ColorSello) << x;
    }
    // Bottom (Y + H - 4 .. Y + H - 1 = 221..224, pixel at 220), left and right sides.
    EXPECT_EQ(p1(89, 221), Blanco);
    EXPECT_EQ(p1(91, 224), Blanco);
    EXPECT_EQ(p1(90, 220), Blanco);
    EXPECT_EQ(p1(92, 224), ColorSello);
    EXPECT_EQ(p1(89, 71), Blanco);
    EXPECT_EQ(p1(92, 73), Blanco);
    EXPECT_EQ(p1(93, 72), Blanco);
    EXPECT_EQ(p1(93, 71), ColorSello);
    EXPECT_EQ(p1(89, 74), ColorSello);
    EXPECT_EQ(p1(197, 71), Blanco);
    EXPECT_EQ(p1(200, 73), Blanco);
    EXPECT_EQ(p1(196, 72), Blanco);
    EXPECT_EQ(p1(196, 71), ColorSello);
    // The centre of the stamp is untouched.
    EXPECT_EQ(p1(150, 200), ColorSello);
}

TEST_F(SelloLiso, LasMuescasTomanElFondoDelCompuestoYAtraviesanElBorde) {
    m.Picture1.setBackColor(Verde);
    m.Borde_perforado = true;
    m.Borde_color = true;
    m.Ancho_borde = 6;
    m.Color_borde = Azul;
    m.Carga_cuño();
    EXPECT_EQ(p1(89, 65), Verde);
    EXPECT_EQ(p1(90, 69), Verde);
    EXPECT_EQ(p1(93, 65), Azul);
    EXPECT_EQ(p1(92, 70), Azul);
    EXPECT_EQ(p1(95, 71), ColorSello);
    // Notches past the stamp's far edge land on the background.
    EXPECT_EQ(p1(209, 65), Verde);
}

// ---- coloured border

class AnchoBorde : public SelloLiso, public ::testing::WithParamInterface<int> {};

TEST_P(AnchoBorde, ElBordeCubreExactamenteLosPixelesExterioresDelSello) {
    const int w = GetParam();
    m.Borde_color = true;
    m.Ancho_borde = static_cast<int16_t>(w);
    m.Color_borde = Azul;
    m.Carga_cuño();
    const int X = 89, Y = 65, der = 200, abajo = 224, mitadX = 175, mitadY = 190;
    // Left and right at a middle row, top and bottom at a middle column (clear of the postmark).
    EXPECT_EQ(p1(X, mitadY), Azul);
    EXPECT_EQ(p1(X + w - 1, mitadY), Azul);
    EXPECT_EQ(p1(X + w, mitadY), ColorSello);
    EXPECT_EQ(p1(X - 1, mitadY), Blanco);
    EXPECT_EQ(p1(der, mitadY), Azul);
    EXPECT_EQ(p1(der - w + 1, mitadY), Azul);
    EXPECT_EQ(p1(der - w, mitadY), ColorSello);
    EXPECT_EQ(p1(der + 1, mitadY), Blanco);
    EXPECT_EQ(p1(mitadX, Y), Azul);
    EXPECT_EQ(p1(mitadX, Y + w - 1), Azul);
    EXPECT_EQ(p1(mitadX, Y + w), ColorSello);
    EXPECT_EQ(p1(mitadX, Y - 1), Blanco);
    EXPECT_EQ(p1(mitadX, abajo), Azul);
    EXPECT_EQ(p1(mitadX, abajo - w + 1), Azul);
    EXPECT_EQ(p1(mitadX, abajo - w), ColorSello);
    EXPECT_EQ(p1(mitadX, abajo + 1), Blanco);
    // Corners are closed.
    EXPECT_EQ(p1(der, abajo), Azul);
    EXPECT_EQ(p1(der - w + 1, abajo - w + 1), Azul);
    EXPECT_EQ(p1(der - w, abajo - w), ColorSello);
}
INSTANTIATE_TEST_SUITE_P(Anchos, AnchoBorde, ::testing::Values(3, 4, 6, 8, 10));

TEST_F(SelloLiso, SinBordeNoDibujaNada) {
    m.Color_borde = Azul;
    m.Carga_cuño();
    EXPECT_EQ(p1(89, 190), ColorSello);
    EXPECT_EQ(p1(200, 224), ColorSello);
}

// ---- frames

TEST_F(SelloLiso, ElMarcoInteriorEsUnContornoASuDistanciaAlrededorDelSello) {
    m.Marco_interior = true;
    m.Color_marco_interior = Azul;
    m.Carga_cuño();
    m.Ver_Marco_interior();
    EXPECT_TRUE(c().frame6);
    // Box (85, 61)-(205, 229) with a 1-pixel pen.
    EXPECT_EQ(p1(85, 61), Azul);
    EXPECT_EQ(p1(205, 229), Azul);
    EXPECT_EQ(p1(205, 61), Azul);
    EXPECT_EQ(p1(85, 229), Azul);
    EXPECT_EQ(p1(85, 190), Azul);
    EXPECT_EQ(p1(170, 229), Azul);
    EXPECT_EQ(p1(86, 190), Blanco);
    EXPECT_EQ(p1(84, 190), Blanco);
    EXPECT_EQ(p1(170, 228), Blanco);
    EXPECT_EQ(p1(170, 230), Blanco);

    m.Ancho_marco_interior = 10;
    m.Carga_cuño();
    m.Ver_Marco_interior();
    EXPECT_EQ(p1(79, 190), Azul);
    EXPECT_EQ(p1(211, 235), Azul);
    EXPECT_EQ(p1(85, 190), Blanco);
}

TEST_F(SelloLiso, SinMarcoInteriorOcultaSusOpcionesYNoDibujaNada) {
    c().frame6 = true;
    m.Ver_Marco_interior();
    EXPECT_FALSE(c().frame6);
    EXPECT_EQ(p1(85, 190), Blanco);
}

TEST_F(SelloLiso, ElMarcoExteriorRodeaLaCajaEnvolventeConSuLapizPorFuera) {
    m.Marco_exterior = true;
    m.Color_marco_exterior = Azul;
    m.Ver_Marco_exterior();
    EXPECT_TRUE(c().frame5);
    // Box of the start composite: 30..200 x 30..224 (171 x 195). Pen 3 centred on (27, 27)-(204, 228).
    EXPECT_EQ(p1(27, 100), Azul);
    EXPECT_EQ(p1(26, 100), Azul);
    EXPECT_EQ(p1(28, 100), Azul);
    EXPECT_EQ(p1(25, 100), Blanco);
    EXPECT_EQ(p1(29, 100), Blanco);
    EXPECT_EQ(p1(204, 100), Azul);
    EXPECT_EQ(p1(203, 100), Azul);
    EXPECT_EQ(p1(205, 100), Azul);
    EXPECT_EQ(p1(202, 100), Blanco);
    EXPECT_EQ(p1(100, 228), Azul);
    EXPECT_EQ(p1(100, 27), Azul);
    EXPECT_EQ(p1(100, 230), Blanco);
}

TEST_F(SelloLiso, ElMarcoExteriorRedibujaAntesLoPendienteYApagadoOcultaSusOpciones) {
    m.Marco_exterior = true;
    m.Marco_interior = true;
    m.Carga_cuño();
    m.Ver_Marco_interior();
    ASSERT_EQ(p1(85, 190), Negro);
    // A pending change: the outer frame's redraw erases the inner frame drawn before it.
    m.Redibujar = true;
    m.Ver_Marco_exterior();
    EXPECT_FALSE(m.Redibujar);
    EXPECT_EQ(p1(85, 190), Blanco);
    // With the inner frame on the box grows to 30..205 x 30..229: the pen sits at 209 and 233.
    EXPECT_EQ(p1(209, 190), Negro);
    EXPECT_EQ(p1(120, 233), Negro);

    m.Marco_exterior = false;
    m.Ver_Marco_exterior();
    EXPECT_FALSE(c().frame5);
}

// ---- bounding box

TEST_F(Diseñador, LaCajaEnvolventeSigueAlMatasellosYAlMarcoInterior) {
    // The stamp 112 x 160 at (89, 65) and the die 121 x 121 at (X_cuño, Y_cuño); the inner frame adds its gap of 4
    // around the stamp.
    struct Caso {
        const char* nombre;
        bool marcoInterior;
        int16_t xCuño, yCuño;
        int izquierda, arriba, derecha, abajo, ancho, alto;
    };
    const Caso casos[] = {
        {"at start", false, 30, 30, 30, 30, 200, 224, 171, 195},
        {"inner frame", true, 30, 30, 30, 30, 205, 229, 176, 200},
        {"die moved to the top right", false, 169, 0, 89, 0, 289, 224, 201, 225},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        m.Marco_interior = c.marcoInterior;
        m.X_cuño = c.xCuño;
        m.Y_cuño = c.yCuño;
        const CajaTotal& caja = m.Calcula_caja_total();
        EXPECT_EQ(caja.izquierda, c.izquierda);
        EXPECT_EQ(caja.arriba, c.arriba);
        EXPECT_EQ(caja.derecha, c.derecha);
        EXPECT_EQ(caja.abajo, c.abajo);
        EXPECT_EQ(caja.ancho, c.ancho);
        EXPECT_EQ(caja.alto, c.alto);
        EXPECT_EQ(m.Caja_total.ancho, c.ancho);
    }
}

TEST_F(Diseñador, ElCodigoDeMisionSoloCuentaMientrasEstaPuesto) {
    // A code printed below the stamp: 60 wide, 9 high at (115, 235).
    m.Caja_codigo = {115, 235, 60, 9};
    EXPECT_EQ(m.Calcula_caja_total().abajo, 224);
    Module1().Texto_mision = QStringLiteral("@@ABCDEFG@@@HIJ@@@@1530");
    const CajaTotal& caja = m.Calcula_caja_total();
    EXPECT_EQ(caja.abajo, 244);
    EXPECT_EQ(caja.alto, 215);
    EXPECT_EQ(caja.derecha, 200);
    // A wide code above the stamp moves the left, top and right.
    m.Caja_codigo = {10, 5, 250, 9};
    const CajaTotal& otra = m.Calcula_caja_total();
    EXPECT_EQ(otra.izquierda, 10);
    EXPECT_EQ(otra.arriba, 5);
    EXPECT_EQ(otra.derecha, 260);
    EXPECT_EQ(otra.ancho, 251);
    Module1().Texto_mision.clear();
    EXPECT_EQ(m.Calcula_caja_total().izquierda, 30);
}
