// Ring zone and ring styles, the arc texts' layout and glyphs, and the centre texts.
#include "dibujo_apoyo.h"
#include "platform/numeros.h"

#include <cmath>

using namespace plataforma;
using namespace dibujo_pruebas;

namespace {
// Pure red, a colour nothing else on the canvas uses, so an exact match proves a pixel was drawn
// in the ink rather than left white or taken from the die.
constexpr Color Rojo = RGB(255, 0, 0);
}

// A personalised postmark on a blank die, with no texts unless a test sets them.
class Personalizado : public Diseñador {
protected:
    // Runs after the base fixture has drawn its first postmark; texts are cleared, a blank die
    // installed and the custom arc switched on, so each test's own Carga_cuño draws only what that
    // test sets.
    void SetUp() override {
        Diseñador::SetUp();
        sinTextos();
        m.Texto_superior.clear();
        m.Texto_inferior.clear();
        m.Poner_cuño(cuñoCon({}));
        Module1().Arco_personalizado = true;
    }
    // Pixels of the postmark in the exact ink (or `color`) inside a rectangle.
    int cuenta(int x1, int y1, int x2, int y2, Color color = Negro) const {
        // Both corners are inclusive, so cuenta(50, 0, 72, 12) looks at 23 × 13 = 299 pixels.
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += p2(x, y) == color;
        return n;
    }
    // Pixels of a colour between two radii from the centre, above (arriba) or below the centre row.
    int cuentaAnillo(double r1, double r2, bool arriba, Color color) const {
        int n = 0;
        for (int y = 0; y <= 120; ++y) {
            // The upper half keeps rows 0 to 59 and the lower half rows 62 to 120; rows 60 and 61,
            // where the arc anchors sit (row 61 is their centre row), belong to neither.
            if (arriba ? y >= 60 : y <= 61) continue;
            for (int x = 0; x <= 120; ++x) {
                // Distance from (60, 60); for example (60, 10) lies at radius 50 and (100, 60) at
                // radius 40.
                const double d = std::hypot(x - 60, y - 60);
                if (d >= r1 && d <= r2 && p2(x, y) == color) ++n;
            }
        }
        return n;
    }
};

// Radianes converts with pi cut to 3.1415926, so Radianes(180) equals that float exactly, and
// Coseno(90) comes out only near zero, not exactly zero.
TEST(AngulosDibujo, LosGradosUsanPiConOchoCifras) {
    EXPECT_FLOAT_EQ(Matasellos::Radianes(180), 3.1415926f);
    EXPECT_FLOAT_EQ(Matasellos::Radianes(90), static_cast<float>(90 * 3.1415926 / 180));
    EXPECT_FLOAT_EQ(Matasellos::Seno(90), 1.0f);
    EXPECT_NEAR(Matasellos::Coseno(90), 0.0f, 1e-7);
    EXPECT_FLOAT_EQ(Matasellos::Coseno(180), -1.0f);
    EXPECT_FLOAT_EQ(Matasellos::Seno(-30), -0.5f);
}

// ---- ring zone

TEST_F(Personalizado, LaZonaDelAroSeBorraEntreLosRadios45Y65) {
    // Two die pixels at radius 50, inside the zone the ring erases, and two at radius 40, inside
    // the area it leaves alone.
    m.Poner_cuño(cuñoCon({{60, 10, Negro}, {110, 60, Negro}, {60, 20, Negro}, {100, 60, Negro}}));
    m.Carga_cuño();
    EXPECT_EQ(p2(60, 10), Blanco);  // radius 50
    EXPECT_EQ(p2(110, 60), Blanco);
    EXPECT_EQ(p2(60, 20), Negro);  // radius 40
    EXPECT_EQ(p2(100, 60), Negro);

    // Without the custom arc the zone is not erased, so the radius-50 die pixels come back.
    Module1().Arco_personalizado = false;
    m.Carga_cuño();
    EXPECT_EQ(p2(60, 10), Negro);
    EXPECT_EQ(p2(110, 60), Negro);
}

TEST_F(Personalizado, SinPersonalizarNiAroNiTextosDeArco) {
    // Style 1 draws rings when the arc is on; with it off, neither rings nor arc texts reach the
    // 44 to 70 band, and the thick ring flag stays off.
    Module1().Arco_personalizado = false;
    m.Estilo_cuño = 1;
    m.Texto_superior = QStringLiteral("Texto arco superior");
    m.Texto_inferior = QStringLiteral("Texto arco inferior");
    c().texto1 = QStringLiteral("NOMBRE o CORREO");
    m.Carga_cuño();
    EXPECT_EQ(cuentaAnillo(44, 70, true, Negro), 0);
    EXPECT_EQ(cuentaAnillo(44, 70, false, Negro), 0);
    // Rows 76 to 84 hold the first centre text at the default text height.
    EXPECT_GT(cuenta(20, 76, 100, 84), 0);  // the centre text is still there
    EXPECT_FALSE(m.Aro_grueso);
}

// ---- styles

struct CasoEstilo {
    int estilo;
    // Each letter names one point of the table in the comment above the test; a letter left out
    // means that point must stay white.
    const char* tinta;  // letters of the points that must be inked
};
// Lets gtest print a case readably when a parameterised test fails.
void PrintTo(const CasoEstilo& c, std::ostream* os) { *os << "style " << c.estilo << ", inked " << c.tinta; }
class Estilos : public Personalizado, public ::testing::WithParamInterface<CasoEstilo> {};

// A (120,60) circle r 60; B (60,12) r 48 top; C (60,108) r 48 bottom; D (60,75) line y 75; E (60,77) line
// y 77; F (105,85) the banner's right side; G (60,95) style 4's bottom line; I (60,113) thick ring;
// J (60,100) style 9's lower box. The thick ring of styles 8 and 9 covers radii 47 to 59, so B, C and F too.
TEST_P(Estilos, DibujaSusPrimitivasYNadaMas) {
    const auto caso = GetParam();
    m.Estilo_cuño = static_cast<uint8_t>(caso.estilo);
    // Red ink, so a point counts as inked only if this style drew it in the ink.
    Module1().Color_tinta = Rojo;
    m.Carga_cuño();
    const struct {
        char letra;
        int x, y;
    } puntos[] = {{'A', 120, 60}, {'B', 60, 12}, {'C', 60, 108}, {'D', 60, 75}, {'E', 60, 77},
                  {'F', 105, 85}, {'G', 60, 95}, {'I', 60, 113}, {'J', 60, 100}};
    const std::string esperadas = caso.tinta;
    for (const auto& p : puntos) {
        // For example style 2, "A", expects only (120, 60) in red and the other eight points
        // white.
        const bool tinta = esperadas.find(p.letra) != std::string::npos;
        EXPECT_EQ(p2(p.x, p.y), tinta ? Rojo : Blanco) << "estilo " << caso.estilo << " punto " << p.letra;
    }
    // The centre pixel stays white for every style in the table.
    EXPECT_EQ(p2(60, 60), Blanco);
    // Only styles 8 and 9 set the thick ring flag.
    EXPECT_EQ(m.Aro_grueso, caso.estilo == 8 || caso.estilo == 9);
}
// Style 10 draws nothing, the same as style 0.
INSTANTIATE_TEST_SUITE_P(Tabla, Estilos,
                         ::testing::Values(CasoEstilo{0, ""}, CasoEstilo{1, "ABC"}, CasoEstilo{2, "A"},
                                           CasoEstilo{3, "BC"}, CasoEstilo{4, "ABCDG"}, CasoEstilo{5, "ABCDEF"},
                                           CasoEstilo{6, "BCDEF"}, CasoEstilo{7, "CDEF"}, CasoEstilo{8, "BCFI"},
                                           CasoEstilo{9, "BCDEFGIJ"}, CasoEstilo{10, ""}));

TEST_F(Personalizado, LasCajasDelEstiloNueveOcupanLasFilas75A108) {
    m.Estilo_cuño = 9;
    m.Carga_cuño();
    // Points clear of the thick ring (radii 47 to 59), which is drawn in the same ink.
    EXPECT_EQ(p2(60, 74), Blanco);
    EXPECT_EQ(p2(60, 75), Negro);
    EXPECT_EQ(p2(16, 80), Negro);
    EXPECT_EQ(p2(104, 80), Negro);
    EXPECT_EQ(p2(60, 97), Negro);
    EXPECT_EQ(p2(60, 104), Negro);
    // The whole band of rows 76 to 96 between columns 16 and 104 is filled, with no white gap.
    EXPECT_EQ(cuenta(16, 76, 104, 96, Blanco), 0);
    EXPECT_EQ(cuenta(36, 97, 84, 106, Blanco), 0);
}

// In style 9 the centre texts sit on filled boxes, so they can only be seen as white pixels there.
TEST_F(Personalizado, LosTextosCentralesDelEstiloNueveSonBlancosSobreLasCajas) {
    m.Estilo_cuño = 9;
    c().texto1 = QStringLiteral("NOMBRE o CORREO");
    c().texto2 = QStringLiteral("CIUDAD o FECHA");
    m.Carga_cuño();
    // More than ten white pixels inside a box that is otherwise all ink means the text was drawn.
    EXPECT_GT(cuenta(16, 76, 104, 84, Blanco), 10);
    EXPECT_GT(cuenta(16, 86, 104, 94, Blanco), 10);

    // Other styles print them in the ink.
    m.Estilo_cuño = 0;
    m.Carga_cuño();
    EXPECT_GT(cuenta(16, 76, 104, 84), 10);
    EXPECT_GT(cuenta(16, 86, 104, 94), 10);
}

// ---- centre texts

TEST_F(Diseñador, LosTextosCentralesEmpiezanASuAlturaYVanCentrados) {
    m.Poner_cuño(cuñoCon({}));
    c().texto1 = QStringLiteral("NOMBRE o CORREO");
    c().texto2 = QStringLiteral("CIUDAD");
    // Two heights show that the first line follows Altura_textos, not a fixed row.
    for (int altura : {76, 60}) {
        m.Altura_textos = static_cast<int16_t>(altura);
        m.Carga_cuño();
        // izquierda starts past the last column and derecha before the first, so the first inked
        // pixel sets both.
        int primera = -1, izquierda = 121, derecha = -1;
        for (int y = 0; y <= 120; ++y)
            for (int x = 0; x <= 120; ++x)
                if (p2(x, y) == Negro) {
                    if (primera < 0) primera = y;
                    // Only rows of the first line count for centring; from altura + 10 on, the
                    // second line begins.
                    if (y < altura + 10) {
                        izquierda = std::min(izquierda, x);
                        derecha = std::max(derecha, x);
                    }
                }
        EXPECT_GE(primera, altura);
        EXPECT_LE(primera, altura + 2);
        // Centred on 60.5 within a pixel or two (the advance after the last glyph is blank).
        EXPECT_NEAR((izquierda + derecha) / 2.0, 60, 2.0);
        // The second line starts ten pixels lower.
        int segunda = -1;
        // Scanning starts at altura + 10 and stops at the first row with any ink.
        for (int y = altura + 10; y <= 120 && segunda < 0; ++y)
            for (int x = 0; x <= 120; ++x)
                if (p2(x, y) == Negro) {
                    segunda = y;
                    break;
                }
        EXPECT_GE(segunda, altura + 10);
        EXPECT_LE(segunda, altura + 12);
    }
}

// ---- arc text layout

struct CasoPasos {
    const char* texto;
    int paso;
    float primero;
};
void PrintTo(const CasoPasos& c, std::ostream* os) {
    *os << '"' << c.texto << "\", step " << c.paso << ", first " << c.primero;
}
class PasosArco : public Personalizado, public ::testing::WithParamInterface<CasoPasos> {};

TEST_P(PasosArco, PasosDeGradosEnterosEnSentidoHorarioPorArriba) {
    const auto caso = GetParam();
    // With no span typed, the upper arc has a span of 170 degrees.
    m.Texto_superior = QString::fromUtf8(caso.texto);
    const ArcoTexto arco = m.Disposicion_arco_superior();
    const int n = m.Texto_superior.size();
    ASSERT_EQ(static_cast<int>(arco.glifos.size()), n);
    for (int i = 0; i < n; ++i) {
        // fmod wraps past 360; for example 279.5 + 9 × 9 = 360.5 becomes 0.5.
        const float esperado = std::fmod(caso.primero + caso.paso * i, 360.0f);
        EXPECT_FLOAT_EQ(arco.glifos[i].centro, esperado) << i;
        EXPECT_EQ(arco.glifos[i].caracter, m.Texto_superior.mid(i, 1));
    }
}
// The first centre fits 360 − 170 / 2 + step / 2: with step 10 that is 275 + 5 = 280, and with
// step 9 it is 279.5.
INSTANTIATE_TEST_SUITE_P(Amplitud170, PasosArco,
                         ::testing::Values(CasoPasos{"Diecisiete letras", 10, 280.0f},      // 17
                                           CasoPasos{"Texto arco superior", 9, 279.5f},     // 19
                                           CasoPasos{"Veinte letras justas", 8, 279.0f}));  // 20 (8.5 -> 8)

// Step 9 from 279.5: glyph 8 at 279.5 + 72 = 351.5, glyph 9 at 360.5, wrapped to 0.5, and glyph 18
// at 441.5, wrapped to 81.5.
TEST_F(Personalizado, DiecinueveCaracteresVanDe279_5A81_5) {
    m.Texto_superior = QStringLiteral("Texto arco superior");
    const ArcoTexto arco = m.Disposicion_arco_superior();
    ASSERT_EQ(arco.glifos.size(), 19u);
    EXPECT_FLOAT_EQ(arco.glifos[8].centro, 351.5f);
    EXPECT_FLOAT_EQ(arco.glifos[9].centro, 0.5f);
    EXPECT_FLOAT_EQ(arco.glifos[18].centro, 81.5f);
}

// Each anchor sits half the glyph's pixel width, counted as degrees, before its centre. Its
// escapement is in tenths of a degree, and it lies on radius 62 above or 45 below, around the
// point (60, 61).
TEST_F(Personalizado, LosAnclajesSiguenAlAnchoDelGlifoYAlRadio) {
    m.Texto_superior = QStringLiteral("Wi");
    m.Texto_inferior = QStringLiteral("Wi");
    const ArcoTexto arriba = m.Disposicion_arco_superior();
    ASSERT_EQ(arriba.glifos.size(), 2u);
    for (const GlifoArco& g : arriba.glifos) {
        const float w = static_cast<float>(m.Picture2.TextWidth(g.caracter));
        EXPECT_GT(w, 0);
        EXPECT_FLOAT_EQ(g.angulo, g.centro - w / 2);
        EXPECT_EQ(g.escapement, CInt(static_cast<float>((360 - g.angulo) * 10)));
        EXPECT_NEAR(g.x, 60 + Matasellos::Seno(g.angulo) * 62, 1e-4);
        EXPECT_NEAR(g.y, 61 - Matasellos::Coseno(g.angulo) * 62, 1e-4);
    }
    const ArcoTexto abajo = m.Disposicion_arco_inferior();
    ASSERT_EQ(abajo.glifos.size(), 2u);
    // Taken from the last character; anchor after the centre; turned half a turn more.
    EXPECT_EQ(abajo.glifos[0].caracter, QStringLiteral("i"));
    EXPECT_EQ(abajo.glifos[1].caracter, QStringLiteral("W"));
    for (const GlifoArco& g : abajo.glifos) {
        const float w = static_cast<float>(m.Picture2.TextWidth(g.caracter));
        EXPECT_FLOAT_EQ(g.angulo, g.centro + w / 2);
        // The extra 180 degrees turns the lower glyphs so they read upright at the bottom.
        EXPECT_EQ(g.escapement, CInt(static_cast<float>((360 - g.angulo + 180) * 10)));
        EXPECT_NEAR(g.x, 60 + Matasellos::Seno(g.angulo) * 45, 1e-4);
        EXPECT_NEAR(g.y, 61 - Matasellos::Coseno(g.angulo) * 45, 1e-4);
    }
}

TEST_F(Personalizado, ElTextoInferiorVaDesdeLaDerechaDeAbajoYVuelveAtras) {
    m.Texto_inferior = QStringLiteral("Texto arco inferior");
    ArcoTexto arco = m.Disposicion_arco_inferior();
    ASSERT_EQ(arco.glifos.size(), 19u);
    // Step 9 again: 99.5 + 18 × 9 = 261.5, running through the bottom at 180.
    EXPECT_FLOAT_EQ(arco.glifos[0].centro, 99.5f);
    EXPECT_FLOAT_EQ(arco.glifos[18].centro, 261.5f);
    EXPECT_EQ(arco.glifos[0].caracter, QStringLiteral("r"));
    EXPECT_EQ(arco.glifos[18].caracter, QStringLiteral("T"));
    // A larger turn moves it counterclockwise; the upper one turns clockwise.
    m.Giro_inferior = 5;
    m.Giro_superior = 5;
    m.Texto_superior = QStringLiteral("Texto arco superior");
    EXPECT_FLOAT_EQ(m.Disposicion_arco_inferior().glifos[0].centro, 94.5f);
    EXPECT_FLOAT_EQ(m.Disposicion_arco_superior().glifos[0].centro, 284.5f);
}

struct CasoCara {
    // The expected font face, the two arc radii, and whether the glyphs show as white on the ring.
    int estilo;
    bool debil;
    const char* cara;
    int radioArriba, radioAbajo;
    bool blanco;
};
void PrintTo(const CasoCara& c, std::ostream* os) {
    *os << "style " << c.estilo << (c.debil ? " faint" : "") << ", " << c.cara;
}
class CaraArco : public Personalizado, public ::testing::WithParamInterface<CasoCara> {};

// A faint tone changes the face and moves the radii from 62/45 to 60/47, but only without the
// thick ring; styles 8 and 9 keep the heavy face at 62/45 even when faint.
TEST_P(CaraArco, RadioYColorDeLaCaraSiguenAlTonoYAlAro) {
    const auto caso = GetParam();
    m.Estilo_cuño = static_cast<uint8_t>(caso.estilo);
    c().debil = caso.debil;
    m.Texto_superior = QStringLiteral("Texto arco superior");
    m.Texto_inferior = QStringLiteral("Texto arco inferior");
    m.Carga_cuño();
    const ArcoTexto arriba = m.Disposicion_arco_superior();
    const ArcoTexto abajo = m.Disposicion_arco_inferior();
    EXPECT_EQ(arriba.cara, QString::fromUtf8(caso.cara));
    EXPECT_EQ(abajo.cara, QString::fromUtf8(caso.cara));
    EXPECT_EQ(arriba.radio, caso.radioArriba);
    EXPECT_EQ(abajo.radio, caso.radioAbajo);
    // The glyphs show in white on the thick ring, in the ink on white otherwise.
    if (caso.blanco) {
        // Radii 48 to 58 lie inside the thick ring (47 to 59), so white pixels there can only be
        // cut out by glyphs.
        EXPECT_GT(cuentaAnillo(48, 58, true, Blanco), 20);
        EXPECT_GT(cuentaAnillo(48, 58, false, Blanco), 20);
    } else {
        EXPECT_GT(cuentaAnillo(45, 65, true, Negro), 20);
        EXPECT_GT(cuentaAnillo(45, 65, false, Negro), 20);
    }
}
INSTANTIATE_TEST_SUITE_P(
    Tabla, CaraArco,
    ::testing::Values(CasoCara{0, false, "Arial Black", 62, 45, false}, CasoCara{0, true, "Arial", 60, 47, false},
                      CasoCara{5, true, "Arial", 60, 47, false}, CasoCara{8, false, "Arial Black", 62, 45, true},
                      CasoCara{8, true, "Arial Black", 62, 45, true}, CasoCara{9, true, "Arial Black", 62, 45, true}));

TEST_F(Personalizado, UnAroGruesoSinTextosNoTieneBlanco) {
    m.Estilo_cuño = 8;
    m.Carga_cuño();
    // The contrast case: the thick ring alone leaves no white in that band.
    EXPECT_EQ(cuentaAnillo(48, 58, true, Blanco), 0);
    EXPECT_EQ(cuentaAnillo(48, 58, false, Blanco), 0);
}

// ---- spans typed in the boxes

struct CasoSpan {
    const char* tecleado;
    int span;
    const char* queda;  // what the box shows afterwards
};
void PrintTo(const CasoSpan& c, std::ostream* os) { *os << "typed \"" << c.tecleado << '"'; }
class AmplitudArco : public Personalizado, public ::testing::WithParamInterface<CasoSpan> {};

// Both span boxes get the same typed text, and both spans must come out the same.
TEST_P(AmplitudArco, LosNumerosHasta360SeAceptanYLosDemasSeReescriben) {
    const auto caso = GetParam();
    m.Texto_superior = QStringLiteral("Texto arco superior");
    c().textoA = QString::fromUtf8(caso.tecleado);
    c().textoA2 = QString::fromUtf8(caso.tecleado);
    m.Carga_cuño();
    EXPECT_EQ(m.Angulo_superior, caso.span);
    EXPECT_EQ(m.Angulo_inferior, caso.span);
    EXPECT_EQ(c().textoA, QString::fromUtf8(caso.queda));
    EXPECT_EQ(c().textoA2, QString::fromUtf8(caso.queda));
}
// 400, -40000, letters, an empty box and "12x" are replaced by 170, also in the box. " 90" and
// "2.5" are read as 90 and 2, and the box keeps the typed text.
INSTANTIATE_TEST_SUITE_P(Tabla, AmplitudArco,
                         ::testing::Values(CasoSpan{"200", 200, "200"}, CasoSpan{"360", 360, "360"},
                                           CasoSpan{"400", 170, "170"}, CasoSpan{"-30", -30, "-30"},
                                           CasoSpan{"abc", 170, "170"}, CasoSpan{"", 170, "170"},
                                           CasoSpan{"12x", 170, "170"}, CasoSpan{" 90", 90, " 90"},
                                           CasoSpan{"2.5", 2, "2.5"}, CasoSpan{"-40000", 170, "170"}));

TEST_F(Personalizado, UnaAmplitudNegativaColocaLosGlifosEnSentidoAntihorario) {
    m.Texto_superior = QStringLiteral("Texto arco superior");
    c().textoA = QStringLiteral("-30");
    m.Carga_cuño();
    const ArcoTexto arco = m.Disposicion_arco_superior();
    ASSERT_EQ(arco.glifos.size(), 19u);
    // With a negative span, each next glyph's centre is smaller than the one before.
    EXPECT_LT(arco.glifos[1].centro, arco.glifos[0].centro);
}

TEST_F(Personalizado, UnTextoSuperiorVacioNoDibujaNadaEnSuArcoPeroElInferiorSi) {
    m.Texto_inferior = QStringLiteral("Texto arco inferior");
    // An invalid span goes with an empty upper text, to show that the check still runs when there
    // is nothing to lay out.
    c().textoA = QStringLiteral("abc");
    EXPECT_NO_THROW(m.Carga_cuño());
    EXPECT_TRUE(m.Disposicion_arco_superior().glifos.empty());
    // Band 40 to 70 above the centre row is free of ink, while the lower arc still draws.
    EXPECT_EQ(cuentaAnillo(40, 70, true, Negro), 0);
    EXPECT_GT(cuentaAnillo(40, 70, false, Negro), 20);
    // The span box is still checked.
    EXPECT_EQ(c().textoA, QStringLiteral("170"));
}

TEST_F(Personalizado, EscapementMasAllaDeDieciseisBitsAcabaElTextoSinAvisar) {
    m.Texto_superior = QStringLiteral("Texto arco superior");
    m.Texto_inferior = QStringLiteral("Texto arco inferior");
    m.Giro_superior = 32000;  // (360 - a) x 10 far beyond the range
    EXPECT_NO_THROW(m.Carga_cuño());
    // The upper layout ends with no glyphs and no exception, and the lower arc is still drawn.
    EXPECT_TRUE(m.Disposicion_arco_superior().glifos.empty());
    EXPECT_GT(cuentaAnillo(40, 70, false, Negro), 20);
}

// ---- rotated glyphs on the canvas

TEST_F(Personalizado, ElGlifoALasDoceQuedaDerechoBajoElBorde) {
    // One glyph is centred at 0 degrees, straight up.
    m.Texto_superior = QStringLiteral("M");
    m.Carga_cuño();
    ASSERT_FLOAT_EQ(m.Disposicion_arco_superior().glifos[0].centro, 0.0f);
    // It sits inside rows 0 to 12, and nothing is inked from row 14 down.
    EXPECT_GT(cuenta(50, 0, 72, 12), 10);
    EXPECT_EQ(cuenta(0, 14, 120, 120), 0);
}

TEST_F(Personalizado, ElGlifoALasSeisQuedaDerechoCercaDeAbajo) {
    m.Texto_inferior = QStringLiteral("M");
    m.Carga_cuño();
    // One lower glyph is centred at 180 degrees, at the bottom, and nothing is inked above row
    // 104.
    ASSERT_FLOAT_EQ(m.Disposicion_arco_inferior().glifos[0].centro, 180.0f);
    EXPECT_GT(cuenta(48, 104, 72, 120), 10);
    EXPECT_EQ(cuenta(0, 0, 120, 103), 0);
}

TEST_F(Personalizado, ElGlifoALasTresGiraEnSentidoHorarioConLaCabezaHaciaFuera) {
    m.Texto_superior = QStringLiteral("M");
    // A turn of 90 moves the single glyph's centre to 90 degrees, the right side.
    m.Giro_superior = 90;
    m.Carga_cuño();
    ASSERT_FLOAT_EQ(m.Disposicion_arco_superior().glifos[0].centro, 90.0f);
    // Anchored just past the right edge at row 61: the glyph runs down from there and leftwards into the
    // canvas.
    EXPECT_GT(cuenta(106, 55, 120, 78), 10);
    EXPECT_EQ(cuenta(0, 0, 120, 52), 0);
    EXPECT_EQ(cuenta(0, 0, 104, 120), 0);
}

// Every pixel is either the red ink or white, so the rotated glyphs are drawn with no blended edge
// pixels.
TEST_F(Personalizado, LosGlifosGiradosNoTienenPixelesGrises) {
    m.Texto_superior = QStringLiteral("Texto arco superior");
    m.Texto_inferior = QStringLiteral("Texto arco inferior");
    Module1().Color_tinta = Rojo;
    m.Carga_cuño();
    for (int y = 0; y <= 120; ++y)
        for (int x = 0; x <= 120; ++x) {
            const Color p = p2(x, y);
            ASSERT_TRUE(p == Rojo || p == Blanco) << x << "," << y;
        }
}

// A second canvas gets only the glyphs of both layouts; equality means Picture2 holds exactly
// those glyphs, drawn with the layout's angles, faces and escapements, and nothing else.
TEST_F(Personalizado, LosGlifosDelArcoSonLosPixelesDeLosGlifosGiradosDelLienzo) {
    m.Texto_superior = QStringLiteral("Texto arco superior");
    // Accented letters, an inverted question mark, spaces and digits all go through the same glyph
    // path.
    m.Texto_inferior = QStringLiteral("Áéñ ¿qué? 1234");
    m.Giro_inferior = 15;
    for (bool debil : {false, true}) {
        c().debil = debil;
        // Twice: the second redraw reuses what the first one drew.
        for (int vez = 0; vez < 2; ++vez) {
            m.Carga_cuño();
            Lienzo referencia(121, 121, Blanco);
            referencia.setForeColor(Negro);
            for (const ArcoTexto& arco : {m.Disposicion_arco_superior(), m.Disposicion_arco_inferior()})
                for (const GlifoArco& g : arco.glifos)
                    referencia.glifoGirado(g.x, g.y, g.caracter, arco.cara, -11, g.escapement);
            // The failure message names the tone and which pass differed.
            EXPECT_EQ(m.Picture2.Image(), referencia.imagen()) << debil << vez;
        }
    }
}
