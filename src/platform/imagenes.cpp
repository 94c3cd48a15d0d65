#include "platform/imagenes.h"

#include "platform/archivos.h"
#include "platform/error.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace plataforma {

// First version; the canvas work replaces it with the checked reader and our own BMP head.
QImage leerImagenDeDatos(const QByteArray& datos) {
    QImage img;
    if (!img.loadFromData(datos)) throw ErrorPlataforma(errores::ImagenNoValida, QStringLiteral("Imagen no válida"));
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage leerImagen(const QString& ruta) { return leerImagenDeDatos(leerArchivo(ruta)); }

QByteArray codificarBmp(const QImage& imagen) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    imagen.convertToFormat(QImage::Format_RGB32).save(&buf, "BMP");
    return b;
}

void guardarBmp(const QImage& imagen, const QString& ruta) { escribirArchivoSeguro(ruta, codificarBmp(imagen)); }

QByteArray codificarJpg(const QImage& imagen, int calidad) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "jpeg");
    w.setQuality(calidad);
    if (!w.write(imagen)) return {};
    return b;
}

int DIWriteJpg(const QImage& imagen, const QString& destino, int calidad, int) {
    const QByteArray jpg = codificarJpg(imagen, calidad);
    if (jpg.isEmpty()) return 0;
    try {
        escribirArchivoSeguro(destino, jpg);
    } catch (const ErrorPlataforma&) {
        return 0;
    }
    return 1;
}

}  // namespace plataforma
