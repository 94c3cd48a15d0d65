/*
 * Helpers for picture files: the crop rectangle around the drawn box, widened when an outer frame
 * is drawn; the crop onto a canvas; and a path given the .bmp extension.
 */
#include "app/archivos_imagen.h"

#include <QFileInfo>

namespace archivos_imagen {

// One and a half frame widths, with integer division: e = 5 gives 5 + 2 = 7.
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
    // The canvas is at least 1×1, even for an empty rectangle.
    destino.redimensionar(std::max(1, rect.width()), std::max(1, rect.height()));
    destino.BitBlt(0, 0, rect.width(), rect.height(), origen, rect.x(), rect.y());
}

QString Ruta_bmp(const QString& ruta) {
    const QFileInfo info(ruta);
    const QString nombre = info.fileName();
    const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
    // A name that is all extension (".jpg") or has none keeps its whole name and gets ".bmp".
    if (punto <= 0) return ruta + QStringLiteral(".bmp");
    // Only the file name's last dot counts, so a dot in a folder name stays: "a.b/c.jpg" gives
    // "a.b/c.bmp".
    return ruta.left(ruta.size() - (nombre.size() - punto)) + QStringLiteral(".bmp");
}

}  // namespace archivos_imagen
