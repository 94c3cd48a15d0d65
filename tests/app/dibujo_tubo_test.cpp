// The drawing pipeline: die recolouring, stamp size and place, the AND combination, the brightness pass,
// redraw on demand and the picture hand-over entry.
#include "dibujo_apoyo.h"
#include "resources/cuno_base.h"
#include "resources/sello_base.h"

using namespace plataforma;
using namespace dibujo_pruebas;

namespace {
constexpr Color Rojo = RGB(255, 0, 0);
constexpr Color Gris = RGB(0x80, 0x80, 0x80);
}  // namespace

// ---- built-in pictures

TEST(RecursosDibujo, ElCuñoEsBlancoPuroConMarcasSolidasYElSelloTieneSuTamaño) {
    const QImage& cuño = recursos::cuno_base();
    ASSERT_EQ(cuño.size(), QSize(120, 120));
    int tinta = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            const QRgb p = cuño.pixel(x, y) & 0xFFFFFF;
            // No pale fringe: a pixel is either exact white or full black.
            ASSERT_TRUE(p == 0xFFFFFF || p == 0) << x << "," << y;
            tinta += p == 0;
        }
    EXPECT_GT(tinta, 500);
    EXPECT_EQ(cuño.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(recursos::sello_base().size(), QSize(112, 160));
}

// ---- recolouring

TEST_F(Diseñador, ConTonoFuerteSoloElBlancoExactoSigueBlanco) {
    sinTextos();
    Module1().Color_tinta = Rojo;
    m.Poner_cuño(cuñoCon({{10, 10, RGB(254, 255, 255)}, {11, 10, RGB(0, 0, 0)}, {12, 10, Gris}}));
    m.Carga_cuño();
    EXPECT_EQ(p2(10, 10), Rojo);
    EXPECT_EQ(p2(11, 10), Rojo);
    EXPECT_EQ(p2(12, 10), Rojo);
    EXPECT_EQ(p2(13, 10), Blanco);
    EXPECT_EQ(p2(60, 60), Blanco);
}

TEST_F(Diseñador, UnTonoDebilMezclaLaTintaConElPixelDelCuño) {
    sinTextos();
    c().debil = true;
    m.Poner_cuño(cuñoCon({{20, 30, Gris}, {21, 30, RGB(10, 200, 30)}}));
    Module1().Color_tinta = Rojo;
    m.Carga_cuño();
    // Red ink OR grey: 0x8080FF in the red-low notation.
    EXPECT_EQ(p2(20, 30), 0x8080FF);
    EXPECT_EQ(p2(21, 30), RGB(255, 200, 30));
    // Black ink changes nothing under a merge.
    Module1().Color_tinta = Negro;
    m.Carga_cuño();
    EXPECT_EQ(p2(20, 30), Gris);
    EXPECT_EQ(p2(21, 30), RGB(10, 200, 30));
    EXPECT_EQ(p2(22, 30), Blanco);
}

TEST_F(Diseñador, UnCuñoDeOtroTamañoConservaSus121PixelesDeArribaALaIzquierda) {
    sinTextos();
    QImage grande = liso(200, 150, Blanco);
    grande.setPixel(120, 120, aQRgb(Negro));
    grande.setPixel(121, 5, aQRgb(Negro));  // beyond the template
    m.Poner_cuño(grande);
    m.Carga_cuño();
    EXPECT_EQ(p2(120, 120), Negro);
    QImage pequeño = liso(50, 50, Negro);
    m.Poner_cuño(pequeño);
    m.Carga_cuño();
    EXPECT_EQ(p2(49, 49), Negro);
    EXPECT_EQ(p2(50, 49), Blanco);
    EXPECT_EQ(p2(120, 120), Blanco);
}

TEST_F(Diseñador, CadaRedibujoEmpiezaDeUnaCopiaNuevaDelCuño) {
    sinTextos();
    m.Poner_cuño(cuñoCon({{5, 5, Negro}}));
    m.Carga_cuño();
    m.Picture2.PSet(50, 50, Rojo);
    m.Carga_cuño();
    EXPECT_EQ(p2(50, 50), Blanco);
    EXPECT_EQ(p2(5, 5), Negro);
}

// ---- stamp size and place

struct CasoTamaño {
    int ancho, alto, x, y;
};
void PrintTo(const CasoTamaño& c, std::ostream* os) {
    *os << c.ancho << " x " << c.alto << " at (" << c.x << ", " << c.y << ")";
}
class TamañoSello : public Diseñador, public ::testing::WithParamInterface<CasoTamaño> {};

TEST_P(TamañoSello, ElSelloSeCentraEn145) {
    const auto caso = GetParam();
    m.Poner_sello(liso(caso.ancho, caso.alto, Rojo));
    m.Calcula_tamaños();
    EXPECT_EQ(m.Ancho_sello, caso.ancho);
    EXPECT_EQ(m.Alto_sello, caso.alto);
    EXPECT_EQ(m.X_sello, caso.x);
    EXPECT_EQ(m.Y_sello, caso.y);
}
INSTANTIATE_TEST_SUITE_P(Tabla, TamañoSello,
                         ::testing::Values(CasoTamaño{112, 160, 89, 65}, CasoTamaño{160, 120, 65, 85},
                                           CasoTamaño{120, 160, 85, 65}, CasoTamaño{123, 153, 84, 68}));

TEST_F(Diseñador, ElSelloInicialEs112Por160En89_65) {
    EXPECT_EQ(m.Ancho_sello, 112);
    EXPECT_EQ(m.Alto_sello, 160);
    EXPECT_EQ(m.X_sello, 89);
    EXPECT_EQ(m.Y_sello, 65);
    EXPECT_TRUE(m.Image_carga.Stretch());
}

TEST_F(Diseñador, AjustarLlevaElLadoMayorA160) {
    m.Poner_sello(liso(1024, 768, Rojo));
    m.Calcula_relacion();
    m.Calcula_tamaños();
    EXPECT_EQ(m.Ancho_sello, 160);
    EXPECT_EQ(m.Alto_sello, 120);
    EXPECT_TRUE(m.Image_carga.Stretch());

    m.Poner_sello(liso(123, 153, Rojo));
    m.Calcula_relacion();
    EXPECT_NEAR(m.Image_carga.Width(), 128.6, 0.05);
    m.Carga_cuño();
    EXPECT_EQ(m.Ancho_sello, 129);
    EXPECT_EQ(m.Alto_sello, 160);
    EXPECT_EQ(m.X_sello, 80);
    EXPECT_EQ(m.Y_sello, 65);
    // Drawn stretched to 129 x 160 (the postmark covers the top left; look at the far corner).
    EXPECT_EQ(p1(80 + 128, 65 + 159), Rojo);
    EXPECT_EQ(p1(80 + 129, 65 + 159), Blanco);
    EXPECT_EQ(p1(80 + 128, 65 + 160), Blanco);

    // A second fit changes nothing.
    m.Calcula_relacion();
    m.Calcula_tamaños();
    EXPECT_EQ(m.Ancho_sello, 129);
    EXPECT_EQ(m.Alto_sello, 160);
}

TEST_F(Diseñador, UnaImagenSinTamañoSeDejaComoEsta) {
    m.Poner_sello(QImage());
    EXPECT_NO_THROW(m.Calcula_relacion());
    EXPECT_NO_THROW(m.Carga_cuño());
    EXPECT_EQ(m.Ancho_sello, 0);
    EXPECT_EQ(p1(200, 200), Blanco);
}

// ---- composite: AND and brightness

TEST_F(Diseñador, ElModoAndConservaElSelloBajoElBlancoYLoOscureceBajoLaTinta) {
    sinTextos();
    const Color sello = RGB(200, 100, 50);
    m.Poner_sello(liso(112, 160, sello));
    m.Poner_cuño(cuñoCon({{100, 100, Negro}, {10, 10, Negro}}));
    Module1().Color_tinta = Rojo;
    c().brillo = false;
    m.Carga_cuño();
    // Postmark at (30, 30): die (100, 100) lies over the stamp, (10, 10) over the background.
    EXPECT_EQ(p1(130, 130), RGB(200, 0, 0));
    EXPECT_EQ(p1(131, 130), sello);
    EXPECT_EQ(p1(40, 40), Rojo);
    EXPECT_EQ(p1(41, 40), Blanco);
    // The brightness pass puts the pure ink back over the stamp.
    c().brillo = true;
    m.Carga_cuño();
    EXPECT_EQ(p1(130, 130), Rojo);
    EXPECT_EQ(p1(131, 130), sello);
}

TEST_F(Diseñador, ElBrilloDejaPixelesMezcladosDebilesDistintosDeLaTinta) {
    sinTextos();
    m.Poner_sello(liso(112, 160, RGB(0, 255, 255)));
    m.Poner_cuño(cuñoCon({{100, 100, Gris}, {101, 100, Negro}}));
    Module1().Color_tinta = Rojo;
    c().debil = true;
    m.Carga_cuño();
    // Grey merged with red is 0x8080FF, not the ink: it keeps the AND with the stamp.
    EXPECT_EQ(p1(130, 130), RGB(0, 128, 128));
    // Black merged with red is the ink itself: brightened.
    EXPECT_EQ(p1(131, 130), Rojo);
}

TEST_F(Diseñador, ElMatasellosEn169AcabaEnElUltimoPixelDelCompuesto) {
    sinTextos();
    m.Poner_cuño(cuñoCon({{120, 120, Negro}, {0, 0, Negro}}, 121));
    m.X_cuño = 169;
    m.Y_cuño = 169;
    m.Carga_cuño();
    EXPECT_EQ(p1(289, 289), Negro);
    EXPECT_EQ(p1(169, 169), Negro);
    EXPECT_EQ(p1(289, 288), Blanco);
}

TEST_F(Diseñador, ElCompuestoSeBorraConSuColorDeFondo) {
    m.Picture1.setBackColor(RGB(0, 128, 0));
    m.Carga_cuño();
    EXPECT_EQ(p1(289, 0), RGB(0, 128, 0));
    EXPECT_EQ(p1(5, 289), RGB(0, 128, 0));
}

// ---- redraw on demand

TEST_F(Diseñador, RefrescarSoloRedibujaSiSePideYBorraElIndicador) {
    const QImage antes = m.Picture2.Image();
    c().texto1 = QStringLiteral("OTRO");
    m.Refrescar();
    EXPECT_EQ(m.Picture2.Image(), antes);
    m.Redibujar = true;
    m.Refrescar();
    EXPECT_FALSE(m.Redibujar);
    EXPECT_NE(m.Picture2.Image(), antes);
    // A direct redraw leaves a pending flag pending.
    m.Redibujar = true;
    m.Carga_cuño();
    EXPECT_TRUE(m.Redibujar);
}

// ---- hand-over entry

TEST_F(Diseñador, UnaImagenEntregadaSeVeASuTamañoSinMarcos) {
    m.Marco_interior = true;
    m.Marco_exterior = true;
    Module1().Texto_mision = QStringLiteral("ABCDEFGHIJKLMNOPQRST1500");
    Module1().Mision_detective = true;
    const Color sello = RGB(20, 40, 200);
    m.Poner_sello(liso(160, 120, sello));
    m.Carga_cuño();
    EXPECT_FALSE(m.Image_carga.Stretch());
    EXPECT_EQ(m.Ancho_sello, 160);
    EXPECT_EQ(m.Alto_sello, 120);
    EXPECT_EQ(p1(65 + 159, 85 + 119), sello);
    EXPECT_EQ(p1(65 + 160, 85 + 119), Blanco);
    // Nothing around the stamp: no inner frame at gap 4, no outer frame, no printed code below.
    EXPECT_EQ(p1(65 + 164, 150), Blanco);
    EXPECT_EQ(p1(150, 85 + 124), Blanco);
    for (int y = 205; y < 240; ++y) EXPECT_EQ(p1(145, y), Blanco) << y;

    // 123 x 153 stays 123 x 153 at (84, 68).
    m.Poner_sello(liso(123, 153, sello));
    m.Carga_cuño();
    EXPECT_EQ(m.Ancho_sello, 123);
    EXPECT_EQ(m.X_sello, 84);
    EXPECT_EQ(m.Y_sello, 68);
}

TEST_F(Diseñador, UnaImagenMayorQueElCompuestoSeDibujaRecortada) {
    m.Poner_sello(liso(400, 320, Rojo));
    m.Carga_cuño();
    EXPECT_EQ(m.X_sello, -55);
    EXPECT_EQ(p1(289, 289), Rojo);
    EXPECT_EQ(p1(289, 0), Rojo);
}

TEST_F(Diseñador, UnCuñoEntregadoReemplazaLaPlantilla) {
    sinTextos();
    m.Poner_cuño(cuñoCon({{60, 60, RGB(1, 2, 3)}}));
    m.Carga_cuño();
    EXPECT_EQ(p2(60, 60), Negro);
    EXPECT_EQ(p2(60, 2), Blanco);  // the built-in die's outer ring is gone
    EXPECT_EQ(m.Picture3.Point(60, 60), RGB(1, 2, 3));
}

TEST_F(Diseñador, LosPasosDeLosManejadoresDelRatonDanElMismoCompuestoQueSolapar) {
    Module1().Color_tinta = Rojo;
    Module1().Arco_personalizado = true;
    m.Estilo_cuño = 5;
    m.Carga_cuño();
    const QImage entero = m.Picture1.Image();
    // Clearing, stamp and AND while the postmark follows the mouse, the brightness pass once it is fixed.
    m.Picture1.Cls();
    m.Inserta_sello();
    m.Estampar_cuño(false);
    const QImage sinBrillo = m.Picture1.Image();
    EXPECT_NE(sinBrillo, entero);
    m.Pasada_brillo();
    EXPECT_EQ(m.Picture1.Image(), entero);
}
