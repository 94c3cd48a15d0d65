#pragma once
// The picture files' own rules: the crop of the composite that is saved, and the name of the BMP written when
// the JPEG writer fails.
#include "logic/app/matasellos.h"
#include "platform/lienzo.h"

#include <QRect>
#include <QString>

namespace archivos_imagen {

// The JPEG quality of every save.
constexpr int Calidad_jpg = 88;

// Room around the composite's box for the outer frame of pen width e (3, 5, 7, 9 -> 4, 7, 10, 13).
int Margen_marco_exterior(int e);
// The rectangle of the composite that is saved: the box, widened by the outer frame's room when it is on.
QRect Rectangulo_recorte(const CajaTotal& caja, bool marcoExterior, int anchoMarcoExterior);
// Cuts `rect` out of `origen` into `destino`, which takes the rectangle's size and is cleared first: what lies
// past the edges of the composite stays in the cleared colour.
void Recorta(const plataforma::Lienzo& origen, const QRect& rect, plataforma::Lienzo& destino);
// The name of the fallback BMP: the chosen name with its extension replaced ("x.jpeg" -> "x.bmp"), or ".bmp"
// added when it has none.
QString Ruta_bmp(const QString& ruta);

}  // namespace archivos_imagen
