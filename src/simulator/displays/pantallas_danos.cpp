// The battery, alarm and water screens, drawn from the engine's state.
#include "simulator/displays/pantallas_danos.h"

#include "platform/lienzo.h"
#include "platform/numeros.h"
#include "resources/simulador_pantalla.h"

#include <cmath>
#include <array>
#include <numbers>

namespace simulador::pantallas {

using plataforma::RGB;
using recursos::simulador::AnchoPantalla;

// Clears to the battery colour, then draws two 10-by-3 terminal blocks per battery on a 40-pixel
// pitch; battery 1 gets x 32..42 and 54..64.
void Dibuja_baterias(plataforma::Lienzo& lienzo) {
    lienzo.setBackColor(RGB(204, 153, 0));
    lienzo.Cls();
    lienzo.setFillColor(RGB(0, 0, 0));
    lienzo.setFillStyle(plataforma::rellenos::Solido);
    for (int i = 1; i <= Num_baterias; ++i) {
        lienzo.BoxF(40 * i - 8, 20, 40 * i + 2, 23, RGB(0, 0, 0));
        lienzo.BoxF(40 * i + 14, 20, 40 * i + 24, 23, RGB(0, 0, 0));
    }
}

Color Color_estado_bateria(uint8_t estado) {
    // State 3 (recharging) and any larger value fall to the default white.
    switch (estado) {
    case 0: return RGB(0, 255, 0);
    case 1: return RGB(255, 255, 0);
    case 2: return RGB(255, 0, 0);
    default: return RGB(255, 255, 255);
    }
}

void Leyenda_baterias(plataforma::Lienzo& lienzo) {
    static const char* const textos[4] = {" BIEN", " REGULAR", " MAL", " RELLENANDO"};
    lienzo.setFillStyle(plataforma::rellenos::Solido);
    lienzo.setForeColor(RGB(0, 0, 255));
    lienzo.setFontSize(8);
    for (int e = 0; e < 4; ++e) {
        // Each swatch sits 80 pixels right of the previous one, starting at x 33, and its text is
        // printed right after it; the texts begin with a space to leave a gap.
        const int x = 33 + 80 * e;
        lienzo.BoxF(x, 70, x + 10, 80, Color_estado_bateria(static_cast<uint8_t>(e)));
        lienzo.setCurrentX(x + 10);
        lienzo.setCurrentY(70);
        lienzo.Print(QString::fromUtf8(textos[e]));
    }
}

Color Color_texto_alarma(const Averia_sistema& sistema, bool fase_parpadeo) {
    // An undamaged system is always black; a damaged one alternates between its own colour and
    // black with the blink phase.
    return sistema.Averiado && fase_parpadeo ? sistema.Color_alarma : RGB(0, 0, 0);
}

void Dibuja_aguas(plataforma::Lienzo& lienzo) {
    lienzo.setBackColor(Gris_aguas);
    lienzo.Cls();
}

int Banda_aviso(float distancia_minima, float agua_a_bordo) {
    // The negated comparisons also give 0 for NaN. Example: distance 10 gives floor(3.33) + 1 = 4,
    // distance 20.9 gives 7, so nearer ships give lower bands, from 1 up to 7.
    if (!(distancia_minima < 21.0f) || !(agua_a_bordo > 0.0f)) return 0;
    return static_cast<int>(plataforma::redondeoPar(std::floor(distancia_minima / 3.0f) + 1.0f));
}

Color Color_banda(int banda) {
    // Bands 1..3 share the same green; 7 and above are red.
    if (banda <= 3) return RGB(0, 153, 0);
    switch (banda) {
    case 4: return RGB(255, 255, 0);
    case 5: return RGB(255, 102, 0);
    case 6: return RGB(255, 102, 204);
    default: return RGB(255, 0, 0);
    }
}

Extremo Aguja_bomba(uint8_t nivel_bomba) {
    // Level 0 points at 158 degrees and each level turns the needle a further 45 degrees (315 /
    // 7), so level 7 reaches 473, that is 113. Angles run clockwise from straight up, because y
    // grows downwards.
    const double a = (static_cast<double>(nivel_bomba) * 315.0 / 7.0 + 158.0) * std::numbers::pi / 180.0;
    return {273.0 + 25.0 * std::sin(a), 46.0 - 25.0 * std::cos(a)};
}

void Pinta_aguas(plataforma::Lienzo& lienzo, const Modulo_K5193& m, const Ventana_K5193& v) {
    // The flooding texts are erased every tick and drawn again only on the on phase, so they blink.
    lienzo.setFillStyle(plataforma::rellenos::Solido);
    // Each tick this wipes only the text column from x 320 rightwards.
    lienzo.BoxF(320, 20, AnchoPantalla, 100, Gris_aguas);
    if (m.Fase_parpadeo) {
        lienzo.setBackColor(Gris_aguas);
        // One flooding line per 100/18 of water aboard: 50 gives floor(9) = 9 rows, capped at
        // Lineas_inundacion; row 0 of the table is not used.
        const int filas = static_cast<int>(std::floor(m.Agua_a_bordo * 18.0f / 100.0f));
        for (int k = 1; k <= filas && k <= Lineas_inundacion; ++k) {
            const auto& fila = m.Tabla_inundacion[k];
            lienzo.Line(fila[1], fila[2], fila[3], fila[2], RGB(0, 0, 255));
        }
        const std::array<const std::array<int16_t, Tam_historia + 1>*, 3> historias = {
            &m.Historia_agua, &m.Historia_achique, &m.Historia_caudal};
        const std::array<Color, 3> colores = {RGB(0, 0, 255), RGB(255, 255, 0), RGB(255, 0, 0)};
        for (int h = 0; h < 3; ++h) {
            const auto& H = *historias[h];
            for (int i = 1; i <= Tam_historia - 1; ++i) {
                // Each history is a step graph. Sample i is a short flat at row 176 minus its
                // value, joined to sample i + 1. The last sample gets only its flat, at x
                // 173..179.
                lienzo.Line(7 * i - 2, 176 - H[i], 7 * i + 4, 176 - H[i], colores[h]);
                lienzo.LineTo(7 * i + 5, 176 - H[i + 1], colores[h]);
            }
            lienzo.Line(173, 176 - H[Tam_historia], 179, 176 - H[Tam_historia], colores[h]);
        }
        static const struct {
            float umbral;
            const char* texto;
        } avisos[5] = {{40.0f, "AGUA EN SONAR"},
                       {50.0f, "AGUA EN TIMON"},
                       {55.0f, "AGUA EN MAQUIN."},
                       {60.0f, "AGUA EN HIDROF."},
                       {78.0f, "AGUA EN BATT."}};
        lienzo.setForeColor(RGB(255, 0, 0));
        lienzo.setFontSize(8);
        lienzo.setCurrentY(20);
        // Only CurrentX is reset before each text, so each one continues from wherever the
        // previous Print left the pen. A text appears only once the water exceeds its threshold.
        for (const auto& aviso : avisos) {
            if (!(m.Agua_a_bordo > aviso.umbral)) continue;
            lienzo.setCurrentX(320);
            lienzo.Print(QString::fromUtf8(aviso.texto));
        }
    }
    const int banda = Banda_aviso(v.Distancia_minima, m.Agua_a_bordo);
    if (banda > 0) {
        // The lamp is drawn in both phases, in the band colour or in the background grey, so it
        // blinks without a separate erase.
        const Color c = m.Fase_parpadeo ? Color_banda(banda) : Gris_aguas;
        lienzo.setFillColor(c);
        lienzo.Circle(310, 20, 7, c);
    }
}

}  // namespace simulador::pantallas
