// The pictures of attacks and flooding: their sizes, and the points of the water screen's picture that the
// screen's own drawing relies on (the pump dial under the needle, the chart's axes, the hull round the water).
#include "simulator/displays/imagenes_danos.h"

#include "platform/lienzo.h"
#include "resources/simulador_danos.h"
#include "simulator/displays/pantallas_danos.h"
#include "simulator/engine/motor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

using namespace simulador;
namespace im = simulador::imagenes_danos;
namespace rs = recursos::simulador;
using plataforma::Color;
using plataforma::desdeQRgb;
using plataforma::RGB;

namespace {

Color pixel(const QImage& i, int x, int y) { return desdeQRgb(i.pixel(x, y)); }

struct Fila {
    int izquierda, derecha, y;
};

// The water lines of a new game, read from the same text the game start reads.
std::vector<Fila> filas_inundacion() {
    std::vector<Fila> f;
    for (int r = 1; r <= Lineas_inundacion; ++r)
        f.push_back({Texto_inundacion.mid(6 * r - 6, 3).toInt(), Texto_inundacion.mid(6 * r - 3, 3).toInt(), 178 - r});
    return f;
}

std::set<QRgb> colores(const QImage& i) {
    std::set<QRgb> c;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x) c.insert(i.pixel(x, y));
    return c;
}

}  // namespace

TEST(ImagenesDanos, TamañosDeDiseño) {
    EXPECT_EQ(im::M_aguas().size(), QSize(423, 224));
    EXPECT_EQ(rs::Imagen_Lcargas().size(), QSize(423, 224));
    EXPECT_EQ(rs::Imagen_Lcargas2().size(), QSize(423, 224));
    EXPECT_EQ(rs::Imagen_carga().size(), QSize(32, 32));
}

TEST(ImagenesDanos, LasDosImagenesDelAtaqueSonDibujosDistintos) {
    EXPECT_NE(rs::Imagen_Lcargas(), rs::Imagen_Lcargas2());
    EXPECT_GT(colores(rs::Imagen_Lcargas()).size(), 10u);
    EXPECT_GT(colores(rs::Imagen_Lcargas2()).size(), 10u);
}

TEST(ImagenesDanosAguas, ElAroDeLaBombaTieneElColorDeCadaNivelDondeApuntaLaAguja) {
    const QImage& a = im::M_aguas();
    const double grado = std::numbers::pi / 180.0;
    const int r = (im::Radio_interior_aro + im::Radio_exterior_aro) / 2;
    for (int nivel = 0; nivel <= 7; ++nivel) {
        // The needle's own end point for this level, carried on to the middle of the rim.
        const pantallas::Extremo fin = pantallas::Aguja_bomba(static_cast<uint8_t>(nivel));
        const double a_nivel = (158.0 + 45.0 * nivel) * grado;
        EXPECT_NEAR(fin.x - 273.0, 25.0 * std::sin(a_nivel), 1e-9);
        const int x = static_cast<int>(std::lround(273 + r * std::sin(a_nivel)));
        const int y = static_cast<int>(std::lround(46 - r * std::cos(a_nivel)));
        const Color esperado = nivel <= 2 ? RGB(0, 0, 255) : pantallas::Color_banda(nivel);
        EXPECT_EQ(pixel(a, x, y), esperado) << "level " << nivel;
    }
    // Centred on (273, 46): its black edge stands as far on every side.
    const int borde = im::Radio_exterior_aro + 1;
    for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        EXPECT_EQ(pixel(a, 273 + dx * borde, 46 + dy * borde), RGB(0, 0, 0)) << dx << "," << dy;
        EXPECT_EQ(pixel(a, 273 + dx * (borde + 1), 46 + dy * (borde + 1)), im::Gris_aguas) << dx << "," << dy;
    }
}

TEST(ImagenesDanosAguas, EjesDeLaGraficaYLeyendaEnSusColores) {
    const QImage& a = im::M_aguas();
    for (int y = 76; y <= 178; ++y) EXPECT_EQ(pixel(a, 4, y), RGB(0, 0, 0)) << y;
    for (int x = 4; x <= 179; ++x) EXPECT_EQ(pixel(a, x, 178), RGB(0, 0, 0)) << x;
    // The chart's own rows (a value v stands on row 176 - v, x 5 to 179) are clear.
    for (int x = 5; x <= 179; ++x)
        for (int y = 76; y <= 176; ++y) ASSERT_EQ(pixel(a, x, y), im::Gris_aguas) << x << "," << y;
    // The legend's boxes: water aboard blue, inflow red, outflow yellow.
    EXPECT_EQ(pixel(a, 15, 13), RGB(0, 0, 255));
    EXPECT_EQ(pixel(a, 15, 29), RGB(255, 0, 0));
    EXPECT_EQ(pixel(a, 15, 45), RGB(255, 255, 0));
}

TEST(ImagenesDanosAguas, LasDieciochoFilasDeAguaCaenDentroDelCasco) {
    const QImage& a = im::M_aguas();
    for (const Fila& f : filas_inundacion()) {
        for (int x = f.izquierda; x <= f.derecha; ++x) ASSERT_EQ(pixel(a, x, f.y), im::Gris_aguas) << x << "," << f.y;
        EXPECT_EQ(pixel(a, f.izquierda - 1, f.y), im::Color_casco) << f.y;
        EXPECT_EQ(pixel(a, f.derecha + 1, f.y), im::Color_casco) << f.y;
    }
    for (int x = 304; x <= 393; ++x) EXPECT_EQ(pixel(a, x, 178), im::Color_casco) << "the keel under row 1, " << x;
}

TEST(ImagenesDanosAguas, LoQueLaPantallaBorraCadaTicEsGrisLiso) {
    // The box Ver_aguas greys every tick (the flooding texts) and the lamp's place hold nothing of the picture.
    const QImage& a = im::M_aguas();
    for (int y = 13; y <= 100; ++y)
        for (int x = 303; x <= 422; ++x)
            if (x >= 320 || y <= 27) {
                ASSERT_EQ(pixel(a, x, y), im::Gris_aguas) << x << "," << y;
            }
}

TEST(ImagenesDanosAguas, ConElAguaAlCienPorCienNingunaLineaSaleDelCasco) {
    plataforma::Lienzo l(423, 224);
    l.setPicture(im::M_aguas());
    Modulo_K5193 m;
    Ventana_K5193 v;
    int r = 1;
    for (const Fila& f : filas_inundacion()) {
        m.Tabla_inundacion[r][1] = static_cast<int16_t>(f.izquierda);
        m.Tabla_inundacion[r][2] = static_cast<int16_t>(f.y);
        m.Tabla_inundacion[r][3] = static_cast<int16_t>(f.derecha);
        ++r;
    }
    m.Agua_a_bordo = 100.0f;
    m.Fase_parpadeo = true;
    v.Distancia_minima = 1000.0f;
    pantallas::Pinta_aguas(l, m, v);
    // Every hull pixel the picture has is still there: the water stays inside.
    const QImage& a = im::M_aguas();
    for (int y = 150; y <= 179; ++y)
        for (int x = 200; x <= 422; ++x)
            if (pixel(a, x, y) == im::Color_casco) {
                ASSERT_EQ(l.Point(x, y), im::Color_casco) << x << "," << y;
            }
    EXPECT_EQ(l.Point(300, 160), RGB(0, 0, 255));
}
