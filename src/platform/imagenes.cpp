#include "platform/imagenes.h"

#include "platform/archivos.h"
#include "platform/error.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <cstring>

namespace plataforma {

namespace {

// The largest picture we agree to decode: far above any the program shows, far below what would exhaust
// memory (a forged head can announce 60000 x 60000 pixels in a few bytes).
constexpr int64_t MaxPixeles = 40'000'000;
constexpr int LimiteAsignacionMB = 256;

[[noreturn]] void noValida() {
    throw ErrorPlataforma(errores::ImagenNoValida, QStringLiteral("Imagen no válida"));
}

uint32_t le32(const QByteArray& d, int i) {
    return static_cast<uint8_t>(d[i]) | (static_cast<uint8_t>(d[i + 1]) << 8) | (static_cast<uint8_t>(d[i + 2]) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(d[i + 3])) << 24);
}
uint16_t le16(const QByteArray& d, int i) {
    return static_cast<uint16_t>(static_cast<uint8_t>(d[i]) | (static_cast<uint8_t>(d[i + 1]) << 8));
}

bool esBmp(const QByteArray& d) { return d.size() >= 2 && d[0] == 'B' && d[1] == 'M'; }
bool esJpg(const QByteArray& d) {
    return d.size() >= 3 && static_cast<uint8_t>(d[0]) == 0xFF && static_cast<uint8_t>(d[1]) == 0xD8 &&
           static_cast<uint8_t>(d[2]) == 0xFF;
}

// An uncompressed BMP must hold all the rows its head announces; the decoder would otherwise invent them.
void comprobarBmp(const QByteArray& d) {
    if (d.size() < 26) noValida();
    const uint32_t desplazamiento = le32(d, 10);
    const uint32_t tamCabecera = le32(d, 14);
    if (tamCabecera < 12 || 14 + int64_t(tamCabecera) > d.size()) noValida();
    int64_t ancho, alto;
    int bits;
    uint32_t compresion = 0;
    if (tamCabecera == 12) {  // the old OS/2 head
        ancho = le16(d, 18);
        alto = static_cast<int16_t>(le16(d, 20));
        bits = le16(d, 24);
    } else {
        if (d.size() < 34) noValida();
        ancho = static_cast<int32_t>(le32(d, 18));
        alto = static_cast<int32_t>(le32(d, 22));
        bits = le16(d, 28);
        compresion = le32(d, 30);
    }
    if (alto < 0) alto = -alto;
    if (ancho <= 0 || alto <= 0 || ancho * alto > MaxPixeles) noValida();
    if (compresion == 0 || compresion == 3) {  // BI_RGB, BI_BITFIELDS: rows of fixed length
        if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) noValida();
        const int64_t fila = ((ancho * bits + 31) / 32) * 4;
        if (int64_t(desplazamiento) + fila * alto > d.size()) noValida();
    }
}

// A JPEG cut short decodes with grey rows and only a warning: insist on the end marker after the scan.
void comprobarJpg(const QByteArray& d) {
    const int sos = d.indexOf("\xFF\xDA");
    if (sos < 0) noValida();
    const int eoi = d.lastIndexOf("\xFF\xD9");
    if (eoi < sos) noValida();
}

}  // namespace

QImage leerImagenDeDatos(const QByteArray& datos) {
    const char* formato;
    if (esBmp(datos)) {
        comprobarBmp(datos);
        formato = "bmp";
    } else if (esJpg(datos)) {
        comprobarJpg(datos);
        formato = "jpeg";
    } else {
        noValida();
    }
    QByteArray copia(datos);
    QBuffer buf(&copia);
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
    p32(6, 0);      // reserved
    p32(10, 54);    // offset of the pixels
    p32(14, 40);    // BITMAPINFOHEADER
    p32(18, static_cast<uint32_t>(ancho));
    p32(22, static_cast<uint32_t>(alto));  // positive: bottom-up
    p16(26, 1);     // planes
    p16(28, 24);    // bits per pixel
    p32(30, 0);     // BI_RGB
    p32(34, tamImagen);
    p32(38, 3780);  // 96 dpi in pixels per metre
    p32(42, 3780);
    p32(46, 0);     // colours used
    p32(50, 0);     // important colours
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
