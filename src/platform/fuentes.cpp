#include "platform/fuentes.h"

#include "platform/fuente_pequena.h"

namespace plataforma {

// First version: the API with simple bodies.
void instalarSustitucionesFuentes() {}
int pixelesDePuntos(double puntos) { return static_cast<int>(puntos * 96.0 / 72.0 + 0.5); }
QFont fuentePixeles(const QString& nombre, int pixeles, bool negrita, bool cursiva, bool) {
    QFont f(nombre);
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    f.setItalic(cursiva);
    return f;
}
QFont fuenteQt(const QString& nombre, double puntos, bool negrita, bool cursiva, bool sinSuavizado) {
    return fuentePixeles(nombre, pixelesDePuntos(puntos), negrita, cursiva, sinSuavizado);
}
bool esFuentePequena(const QString& nombre) { return nombre.compare(QStringLiteral("Small Fonts"), Qt::CaseInsensitive) == 0; }
namespace fuente_pequena {
int anchoTexto(const QString&, double, bool) { return 0; }
int altoLinea(double) { return AltoCelda; }
int dibujar(const QString&, int, int, double, bool, const std::function<void(int, int)>&) { return 0; }
}  // namespace fuente_pequena

}  // namespace plataforma
