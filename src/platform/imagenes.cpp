#include "platform/imagenes.h"

#include "platform/archivos.h"
#include "platform/error.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace plataforma {

namespace {

// The largest picture we agree to decode: far above any the program shows, far below what would exhaust
// memory (a forged head can announce 60000 x 60000 pixels in a few bytes).
constexpr int64_t MaxPixeles = 40'000'000;
constexpr int LimiteAsignacionMB = 256;

[[noreturn]] void noValida() { throw ErrorPlataforma(errores::ImagenNoValida, QStringLiteral("Imagen no válida")); }

uint32_t le32(const QByteArray& d, int i) {
    return static_cast<uint8_t>(d[i]) | (static_cast<uint8_t>(d[i + 1]) << 8) | (static_cast<uint8_t>(d[i + 2]) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(d[i + 3])) << 24);
}
uint16_t le16(const QByteArray& d, int i) {
    return static_cast<uint16_t>(static_cast<uint8_t>(d[i]) | (static_cast<uint8_t>(d[i + 1]) << 8));
}

// An uncompressed BMP must hold all the rows its head announces; the decoder would otherwise invent them.
bool bmpCompleto(const QByteArray& d) {
    if (d.size() < 26) return false;
    const uint32_t desplazamiento = le32(d, 10);
    const uint32_t tamCabecera = le32(d, 14);
    if (tamCabecera < 12 || 14 + int64_t(tamCabecera) > d.size()) return false;
    int64_t ancho, alto;
    int bits;
    uint32_t compresion = 0;
    if (tamCabecera == 12) {  // the old OS/2 head
        ancho = le16(d, 18);
        alto = static_cast<int16_t>(le16(d, 20));
        bits = le16(d, 24);
    } else {
        if (d.size() < 34) return false;
        ancho = static_cast<int32_t>(le32(d, 18));
        alto = static_cast<int32_t>(le32(d, 22));
        bits = le16(d, 28);
        compresion = le32(d, 30);
    }
    if (alto < 0) alto = -alto;
    if (ancho <= 0 || alto <= 0 || ancho * alto > MaxPixeles) return false;
    if (compresion == 0 || compresion == 3) {  // BI_RGB, BI_BITFIELDS: rows of fixed length
        if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
        const int64_t fila = ((ancho * bits + 31) / 32) * 4;
        if (int64_t(desplazamiento) + fila * alto > d.size()) return false;
    }
    return true;
}

uint8_t byteEn(const QByteArray& d, qsizetype i) { return static_cast<uint8_t>(d[i]); }

// Whether an end-of-image marker (FF D9) lies at or after `desde`. Every 0xFF is found with memchr: a scan's
// data is long, and a two-byte search through QByteArray::indexOf walks it byte by byte.
bool finDeImagenDesde(const QByteArray& d, qsizetype desde) {
    const char* p = d.constData() + desde;
    const char* const fin = d.constData() + d.size();
    while (p < fin) {
        const void* ff = std::memchr(p, 0xFF, static_cast<size_t>(fin - p));
        if (!ff) return false;
        p = static_cast<const char*>(ff) + 1;
        if (p < fin && static_cast<uint8_t>(*p) == 0xD9) return true;
    }
    return false;
}

// Walks the JPEG's segments from the start-of-image marker to the first scan (an embedded thumbnail lies inside
// an application segment and is skipped whole), then looks for the end-of-image marker after it.
bool jpgCompleto(const QByteArray& d) {
    qsizetype i = 2;
    for (;;) {
        if (i + 1 >= d.size() || byteEn(d, i) != 0xFF) return false;
        while (i + 1 < d.size() && byteEn(d, i + 1) == 0xFF) ++i;  // fill bytes before a marker
        if (i + 1 >= d.size()) return false;
        const uint8_t marca = byteEn(d, i + 1);
        if (marca == 0xD9 || marca == 0x00) return false;         // the end, or no marker, before any scan
        if (marca == 0x01 || (marca >= 0xD0 && marca <= 0xD8)) {  // markers without a length
            i += 2;
            continue;
        }
        if (i + 3 >= d.size()) return false;
        const int longitud = (byteEn(d, i + 2) << 8) | byteEn(d, i + 3);
        if (longitud < 2) return false;
        i += 2 + longitud;
        if (marca == 0xDA) return finDeImagenDesde(d, i);  // start of scan
    }
}

}  // namespace

ClaseImagen claseImagen(const QByteArray& d) {
    if (d.size() >= 2 && d[0] == 'B' && d[1] == 'M') return ClaseImagen::Bmp;
    if (d.size() >= 3 && byteEn(d, 0) == 0xFF && byteEn(d, 1) == 0xD8 && byteEn(d, 2) == 0xFF) return ClaseImagen::Jpg;
    return ClaseImagen::Ninguna;
}

QSize tamañoBmp(const QByteArray& d) {
    if (claseImagen(d) != ClaseImagen::Bmp || d.size() < 26) return {};
    const uint32_t tamCabecera = le32(d, 14);
    if (tamCabecera == 12) return QSize(le16(d, 18), std::abs(static_cast<int16_t>(le16(d, 20))));
    const int32_t alto = static_cast<int32_t>(le32(d, 22));
    if (alto == std::numeric_limits<int32_t>::min()) return {};
    return QSize(static_cast<int32_t>(le32(d, 18)), std::abs(alto));
}

bool imagenCompleta(const QByteArray& datos) {
    switch (claseImagen(datos)) {
    case ClaseImagen::Bmp: return bmpCompleto(datos);
    case ClaseImagen::Jpg: return jpgCompleto(datos);
    case ClaseImagen::Ninguna: break;
    }
    return false;
}

QImage leerImagenDeDatos(const QByteArray& datos) {
    if (!imagenCompleta(datos)) noValida();
    const char* formato = claseImagen(datos) == ClaseImagen::Bmp ? "bmp" : "jpeg";
    // The buffer reads the caller's bytes where they are (it shares them, read only).
    QBuffer buf;
    buf.setData(datos);
    buf.open(QIODevice::ReadOnly);
    QImageReader lector(&buf, formato);
    lector.setAllocationLimit(LimiteAsignacionMB);
    lector.setAutoTransform(false);
    const QSize tam = lector.size();
    if (!tam.isValid() || tam.isEmpty() || int64_t(tam.width()) * tam.height() > MaxPixeles) noValida();
    QImage img;
    if (!lector.read(&img) || img.isNull()) noValida();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage leerImagen(const QString& ruta) {
    const QFileInfo info(ruta);
    if (info.isDir()) throw ErrorPlataforma(errores::AccesoRutaArchivo, ruta);
    return leerImagenDeDatos(leerArchivo(ruta));  // 53 when missing, 75 when unreadable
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
    auto p32 = [&](int i, uint32_t v) {
        for (int k = 0; k < 4; ++k) b[i + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    };
    auto p16 = [&](int i, uint16_t v) {
        b[i] = static_cast<char>(v & 0xFF);
        b[i + 1] = static_cast<char>(v >> 8);
    };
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
