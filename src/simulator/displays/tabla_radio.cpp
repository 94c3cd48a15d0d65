/*
 * Prints the radio table through one helper that sets the colour and print position before each
 * text and, when given a vector, records it. Dibuja_radio lays the title and headings on a cleared
 * black surface. Ver_radio adds the report time and one row per ship in play, with a broadside
 * silhouette from the supplied drawer, and never clears.
 */
#include "simulator/displays/tabla_radio.h"

#include "simulator/engine/enemigos.h"
#include "simulator/engine/estado.h"

#include <algorithm>
#include <cstdlib>

namespace simulador::radio {

QString Texto_hora_radio(int16_t hora) {
    // Integer division keeps the sign of a negative minute on both parts, as the table's arithmetic did.
    const int horas = hora / 60;
    const int minutos = hora % 60;
    // -65 gives -1 and -5, printed as "-1 :-05".
    return QString::number(horas) + QStringLiteral(" :") + Con_ceros(minutos, 2);
}

QString Con_ceros(int valor, int cifras) {
    // The width is a minimum only: 7 at 3 digits reads "007", 1234 stays "1234", and -7 becomes
    // "-007".
    const QString cuerpo = QStringLiteral("%1").arg(std::abs(valor), cifras, 10, QLatin1Char('0'));
    return valor < 0 ? QLatin1Char('-') + cuerpo : cuerpo;
}

QString Sin_ceros(int valor) { return valor == 0 ? QString() : QString::number(valor); }

bool Fila_hundida(const Unidad_enemiga& e) { return Hundido(e); }

namespace {

void Imprime(plataforma::Lienzo& l, double x, double y, const QString& texto, Color color,
             std::vector<Texto_impreso>* registro) {
    l.setForeColor(color);
    l.setCurrentX(x);
    l.setCurrentY(y);
    l.Print(texto);
    // The record keeps the position and colour that were asked for; with no vector nothing is
    // kept.
    if (registro) registro->push_back({x, y, texto, color});
}

}  // namespace

void Dibuja_radio(plataforma::Lienzo& l, std::vector<Texto_impreso>* registro) {
    // The black background clears the surface and puts the print position back at the top left.
    l.setBackColor(plataforma::Negro);
    l.Cls();
    l.setFontSize(8);
    Imprime(l, 60, 0, QStringLiteral("ULTIMAS INFORMACIONES RECIBIDAS POR RADIO"), Amarillo, registro);
    struct Cabecera {
        int x;
        const char* texto;
    };
    static constexpr Cabecera cabeceras[] = {{90, "NOMBRE"}, {170, "TONS"}, {220, "DIST."}, {260, "CX"},
                                             {300, "CY"},    {335, "VEL"},  {376, "RUMBO"}};
    for (const Cabecera& c : cabeceras) Imprime(l, c.x, 30, QString::fromLatin1(c.texto), Verde, registro);
}

void Ver_radio(plataforma::Lienzo& l, const Ventana_K5193& v, const Dibujo_barco& barco,
               std::vector<Texto_impreso>* registro) {
    Imprime(l, 370, 0, Texto_hora_radio(v.Hora_radio), Rojo, registro);
    // Rows run from 1 to the number of ships in play, so Enemigos is read from index 1.
    const int barcos = Barcos_en_juego(v);
    for (int i = 1; i <= barcos; ++i) {
        const Unidad_enemiga& e = v.Enemigos[i];
        const bool hundido = Fila_hundida(e);
        // The silhouette uses size 3, so its base line lies 15 rows lower (65 for the first ship),
        // beside texts at 35 + 20 i (55).
        const int y_barco = 30 + 20 * i;
        // An empty drawer leaves text only. Heading 90 with bearing 0 gives the broadside view,
        // and zero damage means no fire and no random draws.
        if (barco)
            barco(static_cast<int16_t>(35), static_cast<int16_t>(y_barco), 3.0f, 90.0f, 0.0f, e.Clase,
                  hundido ? Rojo : Azul, 0.0f);
        const double y = 35 + 20 * i;
        const Color nombre = hundido ? Rojo : Cian;
        const Color valores = hundido ? Rojo : Amarillo;
        Imprime(l, 80, y, e.Nombre, nombre, registro);
        // The tonnage takes the name's colour, cyan while afloat.
        Imprime(l, 170, y, Sin_ceros(e.Toneladas), nombre, registro);
        Imprime(l, 220, y, Con_ceros(e.Radio_distancia, 3), valores, registro);
        Imprime(l, 260, y, Con_ceros(e.Radio_x, 3), valores, registro);
        Imprime(l, 300, y, Con_ceros(e.Radio_y, 3), valores, registro);
        Imprime(l, 340, y, Con_ceros(e.Radio_nudos, 2), valores, registro);
        Imprime(l, 385, y, Con_ceros(e.Radio_rumbo, 3), valores, registro);
    }
}

}  // namespace simulador::radio
