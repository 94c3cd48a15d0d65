/*
 * Draws the pieces of a result picture: a warship tile, centred text lines, and the date and
 * time-played texts.
 */
#include "logic/app/mision/sello_resultado.h"

#include "platform/numeros.h"
#include "resources/destructor_hoja.h"

#include <algorithm>

namespace resultado {

void Copia_cuadro(plataforma::Lienzo& destino, int n) {
    // An n outside 1..30 shows tile 1 instead of failing.
    if (n < 1 || n > 30) n = 1;
    destino.Cls();
    // Five tiles per row: n = 7 gives column 1, row 1, so the copied rectangle starts at (160,
    // 120).
    const int columna = (n - 1) % 5, fila = (n - 1) / 5;
    destino.PaintPicture(recursos::hoja_buques(), 0, 0, Ancho, Alto, Ancho * columna, Alto * fila, Ancho, Alto);
}

void Linea_centrada(plataforma::Lienzo& lienzo, const QString& texto, int y) {
    const double w = plataforma::redondeoPar(lienzo.TextWidth(texto));
    // A text wider than 160 pixels starts at a negative x.
    lienzo.setCurrentX((Ancho - w) / 2);
    lienzo.setCurrentY(y);
    lienzo.Print(texto);
}

QString Texto_fecha(const QDate& fecha) {
    if (!fecha.isValid()) return QString();
    return QStringLiteral("%1/%2/%3")
        .arg(fecha.day(), 2, 10, QLatin1Char('0'))
        .arg(fecha.month(), 2, 10, QLatin1Char('0'))
        .arg(fecha.year(), 4, 10, QLatin1Char('0'));
}

QString Texto_duracion(int64_t milisegundos) {
    // Negative inputs count as 0; 3725400 ms gives 3725 s, shown as "1:02:05".
    const int64_t segundos = std::max<int64_t>(milisegundos, 0) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(segundos / 3600)
        .arg((segundos / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace resultado
