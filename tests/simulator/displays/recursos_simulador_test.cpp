// The simulator's own pictures: their sizes, the fixed points the side view and the call-out rely on, and the
// supply and debris pictures.
#include "resources/simulador_botones.h"
#include "resources/simulador_imagenes.h"
#include "resources/simulador_suministros.h"
#include "simulator/engine/motor.h"

#include <gtest/gtest.h>

#include <set>

namespace img = recursos::simulador;
using plataforma::desdeQRgb;

namespace {

plataforma::Color pixel(const QImage& i, int x, int y) { return desdeQRgb(i.pixel(x, y)); }

// Rows of the side view that hold any pixel of the silhouette.
std::pair<int, int> filasSilueta() {
    const QImage& s = img::M_submarino();
    int primera = -1, ultima = -1;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (pixel(s, x, y) == img::ColorSilueta) {
                if (primera < 0) primera = y;
                ultima = y;
            }
    return {primera, ultima};
}

// How many different colours a picture has (a drawn picture, not a flat fill).
int colores(const QImage& i) {
    std::set<QRgb> c;
    for (int y = 0; y < i.height(); y += 2)
        for (int x = 0; x < i.width(); x += 2) c.insert(i.pixel(x, y));
    return static_cast<int>(c.size());
}

}  // namespace

TEST(RecursosSimulador, LasImagenesTienenSusTamañosDeDiseño) {
    EXPECT_EQ(img::I_Sub_D().size(), QSize(846, 448));
    for (const QImage* i : {&img::M_submarino(), &img::Imagen_Hori(), &img::Imagen_Peris()})
        EXPECT_EQ(i->size(), QSize(423, 224));
    for (const QImage* i : {&img::M_retardo(), &img::M_retardo2(), &img::M_disparo(), &img::M_disparo2(),
                            &img::M_sonar(), &img::M_sonar2()})
        EXPECT_EQ(i->size(), QSize(25, 25));
}

TEST(RecursosSimulador, LasCarasDeBotonQueParpadeanDifierenEntreSusDosFases) {
    EXPECT_NE(img::M_retardo(), img::M_retardo2());
    EXPECT_NE(img::M_disparo(), img::M_disparo2());
    EXPECT_NE(img::M_sonar(), img::M_sonar2());
}

TEST(RecursosSimulador, TreceIconosDePantallaDistintos) {
    for (int k = 0; k <= 12; ++k) {
        const QImage& i = img::icono_pantalla(k);
        EXPECT_EQ(i.size(), QSize(32, 32)) << k;
        for (int j = 0; j < k; ++j) EXPECT_NE(i, img::icono_pantalla(j)) << k << " = " << j;
    }
}

TEST(RecursosSimulador, EnLaVistaLateralLaQuillaEsLaFila134YElTopeDelMastilEs243_42) {
    const QImage& s = img::M_submarino();
    const auto [primera, ultima] = filasSilueta();
    EXPECT_EQ(primera, 42);
    EXPECT_EQ(ultima, 134);
    EXPECT_EQ(pixel(s, 243, 42), img::ColorSilueta);
    // The mast top is a single point: its neighbours on that row and the pixel above are water.
    EXPECT_EQ(pixel(s, 242, 42), img::ColorAgua);
    EXPECT_EQ(pixel(s, 244, 42), img::ColorAgua);
    EXPECT_EQ(pixel(s, 243, 41), img::ColorAgua);
    // The mast runs down unbroken to the sail, so the transition's line meets the boat.
    for (int y = 42; y <= 80; ++y) EXPECT_EQ(pixel(s, 243, y), img::ColorSilueta) << y;
}

TEST(RecursosSimulador, LaVistaLateralEsLaSiluetaSobreElAguaYNadaMas) {
    const QImage& s = img::M_submarino();
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const auto c = pixel(s, x, y);
            ASSERT_TRUE(c == img::ColorSilueta || c == img::ColorAgua) << x << "," << y;
        }
}

TEST(RecursosSimulador, CadaSitioDeHablanteDelCorteCaeEnUnTripulante) {
    const QImage& corte = img::I_Sub_D();
    for (int codigo = 1; codigo <= 9; ++codigo) {
        // The engine's table and the picture agree on every place.
        const QPoint lugar = img::lugaresHablante[static_cast<size_t>(codigo)];
        EXPECT_EQ(lugar.x(), simulador::Lugares_hablantes[codigo].x) << codigo;
        EXPECT_EQ(lugar.y(), simulador::Lugares_hablantes[codigo].y) << codigo;
        // The jersey covers the place and a margin around it.
        for (int dy = -5; dy <= 5; ++dy)
            for (int dx = -5; dx <= 5; ++dx)
                EXPECT_EQ(pixel(corte, lugar.x() + dx, lugar.y() + dy), img::ColorTripulante)
                    << "speaker " << codigo << " at " << dx << "," << dy;
    }
}

TEST(RecursosSimulador, LosJerseisDeLaTripulacionSoloEstanDondeEstaLaTripulacion) {
    // Nothing but the nine crew members wears the jersey colour, so a call-out centred elsewhere shows no one.
    const QImage& corte = img::I_Sub_D();
    int fuera = 0;
    for (int y = 0; y < corte.height(); ++y)
        for (int x = 0; x < corte.width(); ++x) {
            if (pixel(corte, x, y) != img::ColorTripulante) continue;
            bool cerca = false;
            for (int c = 1; c <= 9 && !cerca; ++c) {
                const QPoint l = img::lugaresHablante[static_cast<size_t>(c)];
                cerca = std::abs(x - l.x()) <= 11 && y >= l.y() - 9 && y <= l.y() + 11;
            }
            if (!cerca) ++fuera;
        }
    EXPECT_EQ(fuera, 0);
}

TEST(RecursosSuministros, TamañosYDibujo) {
    EXPECT_EQ(img::Imagen_Abastece().size(), QSize(423, 224));
    EXPECT_EQ(img::Imagen_Torp().size(), QSize(423, 224));
    EXPECT_EQ(img::B_abastece().size(), QSize(25, 25));
    EXPECT_EQ(img::B_restos().size(), QSize(25, 25));
    for (const QImage* i : {&img::Imagen_Abastece(), &img::Imagen_Torp()}) EXPECT_GT(colores(*i), 10);
    EXPECT_NE(img::Imagen_Abastece(), img::Imagen_Torp());
    EXPECT_NE(img::B_abastece(), img::B_restos());
}
