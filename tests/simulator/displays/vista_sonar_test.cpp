// The sonar screen's drawing: its frame with the scale in metres, the boat at its depth, the seabed columns and
// the wrecks, and who can use the sonar.
#include "simulator/displays/vista_sonar.h"

#include "platform/lienzo.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <vector>

using plataforma::RGB;
namespace sn = simulador::sonar;

namespace {

const plataforma::Color Blanco = RGB(255, 255, 255);
const plataforma::Color Negro = RGB(0, 0, 0);

// The sonar's state for a drawing on a bare surface.
struct Seccion {
    simulador::Modulo_K5193 m;
    simulador::Ventana_K5193 v;
    plataforma::Lienzo lienzo{423, 224};

    Seccion() {
        m.Sonar_fondo.fill(8);  // open water under every sample
        sn::Dibuja_sonar(lienzo);
    }
    void pinta(const sn::Dibujo_barco& barco = {}) { sn::Pinta_sonar(lienzo, m, v, barco); }
    plataforma::Color en(int x, int y) const { return lienzo.Point(x, y); }
    // The rows of column x that are black (the boat).
    std::vector<int> filas_negras(int x) const {
        std::vector<int> r;
        for (int y = 0; y < 224; ++y)
            if (en(x, y) == Negro) r.push_back(y);
        return r;
    }
};

// Reads the depth printed by the scale's tick k: the number whose print, alone on the strip's colour at the same
// place and in the same blue, leaves the same blue pixels in the band of rows that holds this label and no other
// ("?" when no number up to 999 does).
QString etiquetaEscala(const plataforma::Lienzo& l, int k) {
    const int arriba = 27 * k + 13;
    const int alto = std::min(27, l.alto() - arriba);
    const int izquierda = 336, ancho = l.ancho() - izquierda;
    for (int n = 0; n <= 999; ++n) {
        plataforma::Lienzo sola(ancho, alto, sn::Escala);
        sola.setForeColor(sn::Agua);
        sola.setFontSize(8);
        sola.setCurrentX(344 - izquierda);
        sola.setCurrentY(27 * k + 15 - arriba);
        sola.PrintNumero(n);
        bool igual = true;
        for (int y = 0; y < alto && igual; ++y)
            for (int x = 0; x < ancho && igual; ++x)
                igual = (l.Point(izquierda + x, arriba + y) == sn::Agua) == (sola.Point(x, y) == sn::Agua);
        if (igual) return QString::number(n);
    }
    return QStringLiteral("?");
}

std::vector<int> rango(int desde, int hasta) {
    std::vector<int> r;
    for (int y = desde; y <= hasta; ++y) r.push_back(y);
    return r;
}

}  // namespace

TEST(SonarVista, ElMarcoConLaEscalaEnMetros) {
    Seccion s;
    EXPECT_EQ(s.en(100, 0), sn::Cielo);
    EXPECT_EQ(s.en(100, 24), sn::Cielo);
    EXPECT_EQ(s.en(100, 25), sn::Agua);
    EXPECT_EQ(s.en(420, 220), sn::Escala);
    EXPECT_EQ(s.en(336, 100), sn::Escala);
    for (int k = 0; k <= 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(s.en(336, 27 * k + 25), Blanco);
        EXPECT_EQ(s.en(344, 27 * k + 25), Blanco);
        EXPECT_EQ(s.en(345, 27 * k + 25), sn::Escala);
    }
    // The numbers are blue, the word SONAR white, both inside the strip.
    bool azul = false, blanco_en_palabra = false;
    for (int y = 10; y < 224; ++y)
        for (int x = 345; x < 378; ++x) azul = azul || s.en(x, y) == sn::Agua;
    for (int y = 24; y < 150; ++y)
        for (int x = 378; x < 400; ++x) blanco_en_palabra = blanco_en_palabra || s.en(x, y) == Blanco;
    EXPECT_TRUE(azul);
    EXPECT_TRUE(blanco_en_palabra);
    EXPECT_EQ(s.lienzo.ForeColor(), Blanco);
    EXPECT_EQ(s.lienzo.FontSize(), 10);
}

TEST(SonarVista, LaEscalaDaEnMetrosElTopeDeCadaNivelDelFondo) {
    // A bottom level is 19 m deeper than the one above it: the labels must say what the section shows.
    Seccion s;
    QStringList etiquetas;
    for (int k = 0; k <= 7; ++k) etiquetas << etiquetaEscala(s.lienzo, k);
    const QString metros = QStringLiteral("0 19 38 57 76 95 114 133");
    EXPECT_EQ(etiquetas.join(QLatin1Char(' ')), metros);
}

TEST(SonarVista, ElBarcoEnSuProfundidad) {
    struct Caso {
        float profundidad;
        std::vector<int> casco, vela;
    };
    // The hull spans columns 42..58, the sail 48..50.
    for (const Caso& c : {Caso{0.0f, rango(21, 24), rango(18, 24)}, Caso{284.0f, rango(223, 223), rango(220, 223)},
                          Caso{38.0f, rango(48, 51), rango(45, 51)}}) {
        SCOPED_TRACE(c.profundidad);
        Seccion s;
        s.m.Profundidad = c.profundidad;
        s.pinta();
        EXPECT_EQ(s.filas_negras(44), c.casco);
        EXPECT_EQ(s.filas_negras(49), c.vela);
        EXPECT_TRUE(s.filas_negras(41).empty());
        EXPECT_TRUE(s.filas_negras(59).empty());
    }
    EXPECT_EQ(sn::Fila_quilla(0.0f), 24);
    EXPECT_EQ(sn::Fila_quilla(284.0f), 226) << "rows from 224 on fall outside the picture";
}

TEST(SonarVista, ColumnasDelFondoYRestos) {
    Seccion s;
    s.m.Sonar_fondo = {0, 1, 3, 8, 7, 2, 5, 8};
    s.m.Sonar_restos = {0, 0, 2, 0, 0, 1, 0, 0};
    struct Llamada {
        int16_t x, y;
        float tam, rumbo, demora;
        uint8_t clase;
        plataforma::Color color;
        float dano;
    };
    std::vector<Llamada> barcos;
    s.pinta([&](int16_t x, int16_t y, float t, float r, float d, uint8_t c, plataforma::Color col, float dn) {
        barcos.push_back({x, y, t, r, d, c, col, dn});
    });
    for (int i = 0; i <= 7; ++i) {
        SCOPED_TRACE(i);
        const int x = 42 * i + 30;  // right of the boat's mark
        const int tope = 25 + 27 * s.m.Sonar_fondo[i];
        if (tope <= 223) {
            EXPECT_EQ(s.en(x, tope), sn::Fondo);
            EXPECT_EQ(s.en(x, 223), sn::Fondo);
        }
        if (tope > 25 && tope <= 224) {
            EXPECT_EQ(s.en(x, tope - 1), sn::Agua);
        }
    }
    EXPECT_EQ(s.en(30, 25), sn::Fondo) << "land fills the column up to the surface line";
    EXPECT_EQ(s.en(42 * 3 + 30, 223), sn::Agua) << "level 8 shows no bottom";
    EXPECT_EQ(s.en(42 * 8 + 5, 100), sn::Escala) << "the scale strip stays";

    ASSERT_EQ(barcos.size(), 2u);
    EXPECT_EQ(barcos[0].x, 42 * 2 + 23);
    EXPECT_EQ(barcos[0].y, 27 * 3 + 13);
    EXPECT_EQ(barcos[0].clase, 2);
    EXPECT_EQ(barcos[1].x, 42 * 5 + 23);
    EXPECT_EQ(barcos[1].y, 27 * 2 + 13);
    EXPECT_EQ(barcos[1].clase, 1);
    for (const Llamada& b : barcos) {
        EXPECT_FLOAT_EQ(b.tam, 2.3f);
        EXPECT_EQ(b.rumbo, 90.0f);
        EXPECT_EQ(b.demora, 0.0f);
        EXPECT_EQ(b.color, sn::Restos);
        EXPECT_EQ(b.dano, 0.0f);
    }
}

TEST(SonarVista, UnPecioEnLaCeldaDelBarcoQuedaDetrasDeEl) {
    Seccion s;
    s.m.Profundidad = 76.0f;  // keel on row 78, just above a level-2 bottom
    s.m.Sonar_fondo[1] = 2;
    s.m.Sonar_restos[1] = 3;
    plataforma::Lienzo& l = s.lienzo;
    s.pinta([&](int16_t x, int16_t y, float, float, float, uint8_t, plataforma::Color c, float) {
        l.BoxF(x - 20, y - 10, x + 20, y + 10, c);
    });
    EXPECT_EQ(s.en(50, 76), Negro);
    EXPECT_EQ(s.en(49, 73), Negro);
    EXPECT_EQ(s.en(60, 70), sn::Restos);
}

TEST(SonarVista, SinManometroNoHayBarco) {
    Seccion s;
    s.m.Profundidad = 100.0f;
    s.v.Averias_instrumentos[1].Averiado = true;
    s.m.Sonar_fondo[1] = 2;
    s.pinta();
    for (int x = 0; x < 336; ++x) EXPECT_TRUE(s.filas_negras(x).empty()) << x;
    EXPECT_EQ(s.en(50, 100), sn::Fondo);
}

TEST(SonarVista, QuienPuedeUsarElSonar) {
    simulador::Modulo_K5193 m;
    simulador::Ventana_K5193 v;
    m.Agua_a_bordo = 39.9f;
    EXPECT_TRUE(sn::Sonar_utilizable(m, v));
    m.Agua_a_bordo = 40.0f;
    EXPECT_FALSE(sn::Sonar_utilizable(m, v));
    m.Agua_a_bordo = 0.0f;
    v.Averias[7].Averiado = true;
    EXPECT_FALSE(sn::Sonar_utilizable(m, v));
}
