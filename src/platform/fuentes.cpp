#include "platform/fuentes.h"

#include "platform/fuente_pequena.h"

#include <QFontDatabase>
#include <algorithm>
#include <cmath>

namespace plataforma {

namespace {

struct Sustitucion {
    const char* cara;     // the face a design names
    const char* familia;  // the installed font that draws it
};

// The faces the designs name and the installed fonts that stand in for them (the Liberation fonts have
// the same metrics as the first three).
constexpr Sustitucion sustituciones[] = {
    {"Arial", "Liberation Sans"},
    {"Arial Black", "DejaVu Sans"},
    {"Courier", "Liberation Mono"},
    {"Courier New", "Liberation Mono"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Small Fonts", "DejaVu Sans Condensed"},
};

QString familiaDe(const QString& nombre) {
    for (const Sustitucion& s : sustituciones)
        if (nombre.compare(QLatin1String(s.cara), Qt::CaseInsensitive) == 0) return QString::fromLatin1(s.familia);
    return nombre;
}

bool esArialBlack(const QString& nombre) {
    return nombre.compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void instalarSustitucionesFuentes() {
    for (const Sustitucion& s : sustituciones)
        QFont::insertSubstitution(QString::fromLatin1(s.cara), QString::fromLatin1(s.familia));
}

int pixelesDePuntos(double puntos) {
    // The exact quotient, rounded to the nearest whole number.
    return static_cast<int>(std::lround(puntos * 96.0 / 72.0));
}

QFont fuentePixeles(const QString& nombre, int pixeles, bool negrita, bool cursiva, bool sinSuavizado) {
    QFont f(familiaDe(nombre));
    f.setPixelSize(std::max(1, pixeles));
    // The heavy face has no free twin; the heaviest weight of its stand-in is nearest.
    f.setWeight(esArialBlack(nombre) ? QFont::Black : (negrita ? QFont::Bold : QFont::Normal));
    f.setItalic(cursiva);
    f.setHintingPreference(QFont::PreferFullHinting);  // whole-pixel advances
    f.setKerning(false);                               // no kerning: a text is as wide as the sum of its glyphs
    if (sinSuavizado) f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QFont fuenteQt(const QString& nombre, double puntos, bool negrita, bool cursiva, bool sinSuavizado) {
    return fuentePixeles(nombre, pixelesDePuntos(puntos), negrita, cursiva, sinSuavizado);
}

bool esFuentePequeña(const QString& nombre) {
    return nombre.trimmed().compare(QLatin1String("Small Fonts"), Qt::CaseInsensitive) == 0;
}

namespace fuente_pequeña {

namespace {
bool diminuta(double puntos) { return puntos < PuntosNormal; }
int altoCelda(double puntos) { return diminuta(puntos) ? AltoCeldaDiminuta : AltoCelda; }
// Sizes above the designs draw the normal one at a whole multiple.
int escala(double puntos) { return diminuta(puntos) ? 1 : std::clamp(pixelesDePuntos(puntos) / AltoCelda, 1, 5); }
}  // namespace

int anchoTexto(const QString& texto, double puntos, bool negrita) {
    const int s = escala(puntos);
    const bool d = diminuta(puntos);
    int ancho = 0;
    for (const QChar ch : texto) ancho += (glifo(ch.unicode(), d).ancho + 1) * s + (negrita ? 1 : 0);
    return ancho;
}

int altoLinea(double puntos) { return std::max(altoCelda(puntos) * escala(puntos), pixelesDePuntos(puntos)); }

int dibujar(const QString& texto, int x, int y, double puntos, bool negrita,
            const std::function<void(int, int)>& pintar) {
    const int s = escala(puntos);
    const bool d = diminuta(puntos);
    const int filas = altoCelda(puntos);
    int cx = x;
    for (const QChar ch : texto) {
        const Glifo& g = glifo(ch.unicode(), d);
        const int anchoPx = g.ancho * s + (negrita ? 1 : 0);
        for (int fila = 0; fila < filas; ++fila) {
            const uint8_t bits = g.filas[fila];
            if (!bits) continue;
            // The row's inked columns. Bold thickens each stroke by one pixel to its right, but never closes
            // a one-pixel gap, so that the small counters of e, a, s stay open.
            uint32_t fila_px = 0;
            for (int col = 0; col < g.ancho; ++col)
                if (bits & (0x80u >> col))
                    for (int dx = 0; dx < s; ++dx) fila_px |= 1u << (col * s + dx);
            if (negrita) fila_px |= (fila_px << 1) & ~(fila_px >> 1);
            for (int dy = 0; dy < s; ++dy)
                for (int px = 0; px < anchoPx && px < 32; ++px)
                    if (fila_px & (1u << px)) pintar(cx + px, y + fila * s + dy);
        }
        cx += (g.ancho + 1) * s + (negrita ? 1 : 0);
    }
    return cx - x;
}

}  // namespace fuente_pequeña

}  // namespace plataforma
