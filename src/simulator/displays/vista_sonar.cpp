// The sonar screen's frame and section.
#include "simulator/displays/vista_sonar.h"

#include "platform/lienzo.h"
#include "platform/numeros.h"
#include "resources/simulador_pantalla.h"
#include "simulator/displays/caja_llena.h"

#include <cmath>

namespace simulador::sonar {

using recursos::simulador::AltoPantalla;
using recursos::simulador::AnchoPantalla;
using plataforma::RGB;

namespace {

constexpr int Ancho_columna = 42;  // one sample a column, 8 columns over x 0..336
constexpr int Alto_nivel = 27;     // rows per bottom level; level L's top is at 25 + 27 L
constexpr int Linea_superficie = 25;

constexpr int Instrumento_manometro = 1;
constexpr int Sistema_sonar = 7;

}  // namespace

void Dibuja_sonar(plataforma::Lienzo& lienzo) {
    lienzo.setBackColor(Agua);
    lienzo.Cls();
    Caja_llena(lienzo, 0, 0, AnchoPantalla, 24, Cielo);
    Caja_llena(lienzo, 336, 0, AnchoPantalla, AltoPantalla, Escala);

    // Depth of the top of each bottom level, in metres, by a tick of the scale.
    lienzo.setForeColor(Agua);
    lienzo.setFontSize(8);
    for (int k = 0; k <= 7; ++k) {
        const int y = Alto_nivel * k + Linea_superficie;
        lienzo.Line(336, y, 344, y, RGB(255, 255, 255));
        lienzo.setCurrentY(lienzo.CurrentY() - 10);
        lienzo.PrintNumero(19 * k);
    }

    lienzo.setForeColor(RGB(255, 255, 255));
    lienzo.setFontSize(10);
    const char* letras[] = {"S", "O", "N", "A", "R"};
    for (int n = 0; n < 5; ++n) {
        lienzo.setCurrentX(378);
        lienzo.setCurrentY(24 * (n + 1));
        lienzo.Print(QString::fromLatin1(letras[n]));
    }
}

bool Sonar_utilizable(const Modulo_K5193& m, const Ventana_K5193& v) {
    return m.Agua_a_bordo < 40.0f && !v.Averias[Sistema_sonar].Averiado;
}

int Fila_quilla(float profundidad) {
    // Halves go to the even row, as every whole-number conversion of the game does.
    return static_cast<int>(plataforma::redondeoPar(static_cast<double>(profundidad) * 27.0 / 38.0 + 24.0));
}

void Pinta_sonar(plataforma::Lienzo& lienzo, const Modulo_K5193& m, const Ventana_K5193& v, const Dibujo_barco& barco) {
    // Painted over completely every time, so there is nothing to clear and the scale strip stays.
    Caja_llena(lienzo, 0, 0, 336, 24, Cielo);
    Caja_llena(lienzo, 0, Linea_superficie, 336, AltoPantalla, Agua);

    for (int i = 0; i <= 7; ++i) {
        const int nivel = m.Sonar_fondo[i];
        // Level 0 (land) fills the column up to the surface line; level 8 lies below the picture.
        Caja_llena(lienzo, Ancho_columna * i, Linea_superficie + Alto_nivel * nivel, Ancho_columna * (i + 1),
                   AltoPantalla, Fondo);
        if (m.Sonar_restos[i] != 0 && barco) {
            // Broadside, its base line on the top edge of the bottom column.
            barco(static_cast<int16_t>(Ancho_columna * i + 23), static_cast<int16_t>(Alto_nivel * nivel + 13), 2.3f,
                  90.0f, 0.0f, m.Sonar_restos[i], Restos, 0.0f);
        }
    }

    if (v.Averias_instrumentos[Instrumento_manometro].Averiado) return;

    // The boat stands in the left part of column 1, its own position, and is drawn last, over any wreck there.
    const int y = Fila_quilla(m.Profundidad);
    Caja_llena(lienzo, 42, y, 58, y - 3, Casco);
    Caja_llena(lienzo, 48, y - 3, 50, y - 6, Casco);
}

}  // namespace simulador::sonar
