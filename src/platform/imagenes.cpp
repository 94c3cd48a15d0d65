#include "platform/imagenes.h"

#include "platform/archivos.h"
#include "platform/error.h"
#include "platform/imagenes_bmp_p.h"
#include "platform/imagenes_p.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <cstring>
#include <optional>

namespace plataforma {

namespace {

constexpr int LimiteAsignacionMB = 256;
// The largest BMP file read: the cap's pixels at 32 bits, with a megabyte for the largest head, a palette and
// what a writer may put between them and the pixels.
constexpr int64_t LimiteLecturaBmp = std::max<int64_t>(LimiteLectura, MaxPixeles * 4 + (1 << 20));
// The most scans a JPEG may have. A progressive JPEG's decoder goes over the whole picture at every scan, so empty
// scans under a large head hold the window for seconds: 1000 of them under 8000 x 5000 pixels, 10 KB, take 3 to
// 4 s, and 5000, 50 KB, 15 to 20 s. Real progressive files have tens of scans. 500 is the limit TurboJPEG sets
// when asked to limit scans; djpeg sets none unless told.
constexpr int MaxBarridosJpg = 500;

// Stores v little-endian in `bytes` bytes at i.
void ponerLe(QByteArray& d, int i, uint32_t v, int bytes = 4) {
    for (int k = 0; k < bytes; ++k) d[i + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
}

uint8_t byteEn(const QByteArray& d, qsizetype i) { return static_cast<uint8_t>(d[i]); }

// ---- JPEG

// The next marker at or after `p`, past what a decoder skips on its way to one: bytes that are not 0xFF (a scan's
// data, or stray bytes between segments), a 0xFF followed by 00 (a stuffed byte in a scan; stray elsewhere) or by
// D0-D7 (a restart marker, which carries no length), and fill bytes 0xFF before a marker. The position of the
// marker's 0xFF (the last one, after fill bytes), or `fin` when there is none.
const uint8_t* siguienteMarca(const uint8_t* p, const uint8_t* const fin) {
    while (p < fin) {
        // memchr: a scan's data is long, and a byte-by-byte walk through it would slow every card load.
        const auto* ff = static_cast<const uint8_t*>(std::memchr(p, 0xFF, static_cast<size_t>(fin - p)));
        if (!ff) return fin;
        const uint8_t* q = ff + 1;
        while (q < fin && *q == 0xFF) ++q;  // fill bytes
        if (q == fin) return fin;
        if (*q != 0x00 && (*q < 0xD0 || *q > 0xD7)) return q - 1;
        p = q + 1;
    }
    return fin;
}

// Walks the JPEG from its start-of-image marker to its end-of-image marker, one marker after another as the
// decoder finds them: each segment's body is stepped over by its length and never looked into (an embedded
// thumbnail inside an application segment, a comment holding FF D9), and from its end to the next marker
// whatever the decoder skips is skipped (a scan's data; in the head too, where libjpeg reads past stray bytes with
// a warning). Whole when at least one scan comes before the end-of-image marker, and no more scans than the limit.
// The walk follows markers, not the coded data: a scan cut short and closed with FF D9 passes, and the decoder
// shows the rows it lacks grey.
bool jpgCompleto(const QByteArray& d) {
    const auto* const fin = reinterpret_cast<const uint8_t*>(d.constData()) + d.size();
    const uint8_t* p = reinterpret_cast<const uint8_t*>(d.constData()) + std::min<qsizetype>(2, d.size());
    int barridos = 0;
    for (;;) {
        p = siguienteMarca(p, fin);
        if (fin - p < 2) return false;  // cut before its end-of-image marker
        const uint8_t marca = p[1];
        // Bytes after the end are tolerated, as some cameras add them.
        if (marca == 0xD9) return barridos > 0;
        if (marca == 0x01 || marca == 0xD8) {  // markers without a length
            p += 2;
            continue;
        }
        if (fin - p < 4) return false;
        const int longitud = (p[2] << 8) | p[3];
        if (longitud < 2) {
            // Too short to hold its own length. libjpeg steps over an application segment, a comment or a
            // number-of-lines segment (DNL, which it ignores) of that length by its marker and length alone, and
            // looks for the next marker from there; a table or a frame or scan head of that length it refuses.
            if ((marca >= 0xE0 && marca <= 0xEF) || marca == 0xFE || marca == 0xDC) {
                p += 4;
                continue;
            }
            return false;
        }
        if (fin - p < 2 + longitud) return false;
        if (marca == 0xDA && ++barridos > MaxBarridosJpg) return false;
        p += 2 + longitud;
    }
}

}  // namespace

void noValida() { throw ErrorPlataforma(errores::ImagenNoValida, QStringLiteral("Imagen no válida")); }
void sinMemoria() { throw ErrorPlataforma(errores::SinMemoria, QStringLiteral("Sin memoria para la imagen")); }

ClaseImagen claseImagen(const QByteArray& d) {
    if (d.size() >= 2 && d[0] == 'B' && d[1] == 'M') return ClaseImagen::Bmp;
    if (d.size() >= 3 && byteEn(d, 0) == 0xFF && byteEn(d, 1) == 0xD8 && byteEn(d, 2) == 0xFF) return ClaseImagen::Jpg;
    return ClaseImagen::Ninguna;
}

QSize tamañoBmp(const QByteArray& d) {
    const std::optional<bmp::Cabecera> c = bmp::leerCabecera(d);
    if (!c) return {};
    return QSize(static_cast<int>(c->ancho), static_cast<int>(c->alto));
}

bool imagenCompleta(const QByteArray& datos) {
    switch (claseImagen(datos)) {
    case ClaseImagen::Bmp: return bmp::completo(datos);
    case ClaseImagen::Jpg: return jpgCompleto(datos);
    case ClaseImagen::Ninguna: break;
    }
    return false;
}

namespace {

// The decoded picture in 32 bits: a colour JPEG comes so, a grey one as 8 bits a pixel, widened here by a plain
// loop. QImage::convertToFormat would split a large picture among threads and wait for them: for ever when none
// can start, as when memory is short. 7 when there is no memory for the wider picture.
QImage enRGB32(const QImage& img) {
    if (img.format() == QImage::Format_RGB32) return img;
    QImage rgb(img.size(), QImage::Format_RGB32);
    if (rgb.isNull()) sinMemoria();
    const bool gris = img.format() == QImage::Format_Grayscale8;  // no other kind comes from the decoder today
    for (int y = 0; y < img.height(); ++y) {
        QRgb* destino = reinterpret_cast<QRgb*>(rgb.scanLine(y));
        const uchar* origen = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x)
            destino[x] = gris ? qRgb(origen[x], origen[x], origen[x]) : 0xFF000000u | img.pixel(x, y);
    }
    return rgb;
}

// Qt's JPEG decoder on a whole picture held in memory, its size checked against the cap before Qt allocates
// anything.
QImage leerJpg(const QByteArray& datos) {
    if (!jpgCompleto(datos)) noValida();
    // The buffer reads the caller's bytes where they are (it shares them, read only).
    QBuffer buf;
    buf.setData(datos);
    buf.open(QIODevice::ReadOnly);
    QImageReader lector(&buf, "jpeg");
    lector.setAllocationLimit(LimiteAsignacionMB);
    lector.setAutoTransform(false);
    const QSize tam = lector.size();
    if (!tam.isValid() || tam.isEmpty() || int64_t(tam.width()) * tam.height() > MaxPixeles) noValida();
    // The decoder allocates the picture only once the data has proved sound enough to decode, and says no more
    // than that it failed when it finds no memory: such a JPEG is refused as no picture. Allocating the picture
    // here first would tell the two apart, at the cost of the whole picture's memory for every broken file with a
    // large head.
    QImage img;
    if (!lector.read(&img) || img.isNull()) noValida();
    return enRGB32(img);
}

// How much of a picture file may be read, from its first bytes. A BMP is stored whole, so one within the pixel
// cap may be larger than the general read limit (a 24-bit 6000 x 4000 photo takes 72 MB): up to the cap's pixels
// at 32 bits, plus its head and palette. Whatever else keeps the general limit.
int64_t limiteDeLectura(const QByteArray& principio) {
    return claseImagen(principio) == ClaseImagen::Bmp ? LimiteLecturaBmp : LimiteLectura;
}

}  // namespace

QImage leerImagenDeDatos(const QByteArray& datos) {
    switch (claseImagen(datos)) {
    case ClaseImagen::Bmp: return bmp::decodificar(datos);
    case ClaseImagen::Jpg: return leerJpg(datos);
    case ClaseImagen::Ninguna: break;
    }
    noValida();
}

QImage leerImagen(const QString& ruta) {
    // The head first, from the one opening of the file: a BMP whose head this reader does not decode (a size it
    // does not know, more pixels than the cap) is refused before the rest of it is read.
    return leerImagenDeDatos(leerArchivo(ruta, bmp::BytesCabeceraMaxima, [](const QByteArray& principio) {
        if (claseImagen(principio) == ClaseImagen::Bmp && !bmp::leerCabecera(principio)) noValida();
        return limiteDeLectura(principio);
    }));
}

QByteArray codificarBmp(const QImage& imagen) {
    // 24 bits, BI_RGB, the plain 54-byte head (14-byte file head + 40-byte info head), rows bottom-up in
    // blue-green-red order, each padded to a multiple of 4 bytes.
    const QImage img = imagen.convertToFormat(QImage::Format_RGB32);
    const int ancho = img.width(), alto = img.height();
    const uint32_t fila = ((static_cast<uint32_t>(ancho) * 3 + 3) / 4) * 4;
    const uint32_t tamImagen = fila * static_cast<uint32_t>(alto);
    const uint32_t tamArchivo = 54 + tamImagen;
    QByteArray b(static_cast<qsizetype>(tamArchivo), '\0');
    auto p32 = [&](int i, uint32_t v) { ponerLe(b, i, v); };
    auto p16 = [&](int i, uint16_t v) { ponerLe(b, i, v, 2); };
    b[0] = 'B';
    b[1] = 'M';
    p32(2, tamArchivo);
    p32(6, 0);    // reserved
    p32(10, 54);  // offset of the pixels
    p32(14, 40);  // BITMAPINFOHEADER
    p32(18, static_cast<uint32_t>(ancho));
    p32(22, static_cast<uint32_t>(alto));  // positive: bottom-up
    p16(26, 1);                            // planes
    p16(28, 24);                           // bits per pixel
    p32(30, 0);                            // BI_RGB
    p32(34, tamImagen);
    p32(38, 3780);  // 96 dpi in pixels per metre
    p32(42, 3780);
    p32(46, 0);  // colours used
    p32(50, 0);  // important colours
    char* datos = b.data() + 54;
    for (int y = 0; y < alto; ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(img.constScanLine(alto - 1 - y));
        char* d = datos + static_cast<size_t>(y) * fila;
        for (int x = 0; x < ancho; ++x) {
            d[3 * x] = static_cast<char>(qBlue(src[x]));
            d[3 * x + 1] = static_cast<char>(qGreen(src[x]));
            d[3 * x + 2] = static_cast<char>(qRed(src[x]));
        }
    }
    return b;
}

void guardarBmp(const QImage& imagen, const QString& ruta) { escribirArchivoSeguro(ruta, codificarBmp(imagen)); }

QByteArray codificarJpg(const QImage& imagen, int calidad) {
    if (imagen.isNull()) return {};
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "jpeg");
    w.setQuality(calidad);
    if (!w.write(imagen.convertToFormat(QImage::Format_RGB32))) return {};
    return b;
}

int DIWriteJpg(const QImage& imagen, const QString& destino, int calidad, int) {
    const QByteArray jpg = codificarJpg(imagen, calidad);
    if (jpg.isEmpty()) return 0;
    try {
        // A temporary file beside the destination, renamed over it: never a half-written JPEG.
        escribirArchivoSeguro(destino, jpg);
    } catch (const ErrorPlataforma&) {
        return 0;
    }
    return 1;
}

}  // namespace plataforma
