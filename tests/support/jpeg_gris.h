#pragma once
// Grey JPEG files made by code, as a scanner or a camera in black and white writes them: one channel, which the
// decoder gives as 8 bits a pixel.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace prueba {

// The picture as a JPEG, as Qt's writer makes it (a grey picture gives a grey JPEG); empty when it cannot.
inline QByteArray enJpeg(const QImage& img, int calidad) {
    QByteArray jpg;
    QBuffer buf(&jpg);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "jpeg");
    w.setQuality(calidad);
    if (!w.write(img)) return {};
    return jpg;
}

// A grey JPEG of `ancho` x `alto`: each pixel's grey from its column and row, or `gris` everywhere when given.
inline QByteArray jpegGris(int ancho, int alto, int gris = -1) {
    QImage img(ancho, alto, QImage::Format_Grayscale8);
    if (gris >= 0) {
        img.fill(static_cast<uint>(gris));
    } else {
        for (int y = 0; y < alto; ++y) {
            uchar* fila = img.scanLine(y);
            for (int x = 0; x < ancho; ++x) fila[x] = static_cast<uchar>((x + 3 * y) & 0xFF);
        }
    }
    return enJpeg(img, 90);
}

// A grey JPEG as the decoder gives it, 8 bits a pixel.
inline QImage decodificadoGris(const QByteArray& jpg) {
    QBuffer buf;
    buf.setData(jpg);
    buf.open(QIODevice::ReadOnly);
    return QImageReader(&buf, "jpeg").read();
}

}  // namespace prueba
