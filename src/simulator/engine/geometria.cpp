#include "simulator/engine/geometria.h"

#include "platform/aleatorio.h"

#include <algorithm>
#include <cmath>

namespace simulador {

namespace {
constexpr double Pi = 3.141592654;  // the game's own value, so bearings land on the same pixels
constexpr uint8_t Sin_nivel = 255;  // a cell not placed yet while the bottom is generated
}  // namespace

float Grados_a_radianes(const float& grados) { return static_cast<float>(grados * Pi / 180.0); }

float Seno_grados(float grados) { return static_cast<float>(std::sin(static_cast<double>(Grados_a_radianes(grados)))); }

float Coseno_grados(float grados) {
    return static_cast<float>(std::cos(static_cast<double>(Grados_a_radianes(grados))));
}

float Distancia(float x1, float y1, float x2, float y2) {
    const double dx = static_cast<double>(x1) - x2;
    const double dy = static_cast<double>(y1) - y2;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

float Normaliza_angulo(float& angulo) {
    while (angulo > 360.0f) angulo -= 360.0f;
    while (angulo < 0.0f) angulo += 360.0f;
    return angulo;
}

uint8_t Nivel_fondo(const Modulo_K5193& m, float x, float y) {
    x = std::clamp(x, 0.0f, 799.0f);
    y = std::clamp(y, 0.0f, 607.0f);
    const int i = static_cast<int>(x / 8.0f) + 1;
    const int j = static_cast<int>(y / 8.0f) + 1;
    return m.Fondo_marino[i][j];
}

void Calcula_demora(const Modulo_K5193& m, int16_t centro, float tx, float ty, float ox, float oy, float demora_vista,
                    int16_t& pantalla_x, float& demora, float& demora_relativa) {
    float a = oy - ty;  // northward distance to the target
    if (a == 0.0f) a = 0.0000001f;
    float t = static_cast<float>(std::atan(static_cast<double>(tx - ox) / a) * 180.0 / Pi);
    if (a < 0.0f) t += 180.0f;  // the target lies south
    float d = demora_vista - t;
    float relativa = t - m.Rumbo;
    demora_relativa = Normaliza_angulo(relativa);
    if (d > 300.0f) d -= 360.0f;
    if (d < -300.0f) d += 360.0f;
    // 4.7 has no exact binary form: a whole number of degrees must not lose a pixel to it.
    pantalla_x = static_cast<int16_t>(std::floor(centro - d * 4.7 + 1e-6));
    demora = Normaliza_angulo(t);
}

void Genera_fondo_marino(Modulo_K5193& m, plataforma::Generador& g) {
    auto& f = m.Fondo_marino;
    for (int i = 1; i <= Columnas_fondo; ++i)
        for (int j = 1; j <= Filas_fondo; ++j) f[i][j] = Sin_nivel;

    // The three islands never change from game to game.
    struct Isla {
        int i0, i1, j0, j1;
    };
    constexpr Isla islas[] = {{22, 30, 17, 25}, {68, 76, 27, 35}, {46, 54, 53, 61}};
    for (const Isla& isla : islas)
        for (int i = isla.i0; i <= isla.i1; ++i)
            for (int j = isla.j0; j <= isla.j1; ++j) f[i][j] = 0;

    auto extension = [&g] { return plataforma::Sorteo(g, 12, 1) == 1 ? 2 : 1; };

    // Bands: 1 around the islands, then up to 8, down to 2, and again 2 around 1 and up, until every cell
    // has its level.
    int n = 1, s = 0;
    bool subiendo = true;
    for (;;) {
        bool completa = true;
        for (int j = 1; j <= Filas_fondo; ++j) {
            for (int i = 1; i <= Columnas_fondo; ++i) {
                if (f[i][j] == Sin_nivel) {
                    completa = false;
                    continue;
                }
                if (f[i][j] != s) continue;
                const int arriba = extension();
                const int abajo = extension();
                const int izquierda = extension();
                const int derecha = extension();
                const int j0 = std::max(1, j - arriba), j1 = std::min(Filas_fondo, j + abajo);
                const int i0 = std::max(1, i - izquierda), i1 = std::min(Columnas_fondo, i + derecha);
                for (int jj = j0; jj <= j1; ++jj)
                    for (int ii = i0; ii <= i1; ++ii)
                        if (f[ii][jj] == Sin_nivel) f[ii][jj] = static_cast<uint8_t>(n);
            }
        }
        if (completa) break;
        if (subiendo) {
            if (n < 8) {
                ++n;
                s = n - 1;
            } else {
                subiendo = false;
                n = 7;
                s = 8;
            }
        } else if (n > 2) {
            --n;
            s = n + 1;
        } else {
            subiendo = true;
            n = 2;
            s = 1;
        }
    }
}

}  // namespace simulador
