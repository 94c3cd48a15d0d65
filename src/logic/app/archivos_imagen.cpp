/*
 * Computes the rectangle of the composite that is saved by widening the box on every side by the
 * outer frame's margin, cuts that rectangle onto another canvas, and builds the fallback BMP name.
 */
#include "logic/app/archivos_imagen.h"

#include "platform/archivos.h"

namespace archivos_imagen {

int Margen_marco_exterior(int e) { return e + e / 2; }

QRect Rectangulo_recorte(const CajaTotal& caja, bool marcoExterior, int anchoMarcoExterior) {
    QRect r(caja.izquierda, caja.arriba, caja.ancho, caja.alto);
    if (marcoExterior) {
        const int m = Margen_marco_exterior(anchoMarcoExterior);
        r.adjust(-m, -m, m, m);
    }
    return r;
}

void Recorta(const plataforma::Lienzo& origen, const QRect& rect, plataforma::Lienzo& destino) {
    // The canvas is at least 1 by 1, so a rectangle with zero or negative size still gives a
    // canvas.
    destino.redimensionar(std::max(1, rect.width()), std::max(1, rect.height()));
    destino.BitBlt(0, 0, rect.width(), rect.height(), origen, rect.x(), rect.y());
}

QString Ruta_bmp(const QString& ruta) { return plataforma::conSufijo(ruta, QStringLiteral("bmp")); }

}  // namespace archivos_imagen
