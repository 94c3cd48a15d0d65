#include "platform/imagenes.h"

#include "platform/archivos.h"
#include "platform/error.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace plataforma {

namespace {

// The largest picture we agree to decode: far above any the program shows, far below what would exhaust
// memory (a forged head can announce 60000 x 60000 pixels in a few bytes).
constexpr int64_t MaxPixeles = 40'000'000;
constexpr int LimiteAsignacionMB = 256;
// The largest BMP file read: the cap's pixels at 32 bits, with a megabyte for the largest head, a palette and
// what a writer may put between them and the pixels.
constexpr int64_t LimiteLecturaBmp = std::max<int64_t>(LimiteLectura, MaxPixeles * 4 + (1 << 20));

[[noreturn]] void noValida() { throw ErrorPlataforma(errores::ImagenNoValida, QStringLiteral("Imagen no válida")); }

uint32_t le32(const QByteArray& d, int i) {
    return static_cast<uint8_t>(d[i]) | (static_cast<uint8_t>(d[i + 1]) << 8) | (static_cast<uint8_t>(d[i + 2]) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(d[i + 3])) << 24);
}
uint16_t le16(const QByteArray& d, int i) {
    return static_cast<uint16_t>(static_cast<uint8_t>(d[i]) | (static_cast<uint8_t>(d[i + 1]) << 8));
}
// Stores v little-endian in `bytes` bytes at i.
void ponerLe(QByteArray& d, int i, uint32_t v, int bytes = 4) {
    for (int k = 0; k < bytes; ++k) d[i + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
}

uint8_t byteEn(const QByteArray& d, qsizetype i) { return static_cast<uint8_t>(d[i]); }

// ---- BMP

// Compression kinds of a BMP's info head.
constexpr uint32_t BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitfields = 3;

// What the head of a BMP says, once it has been found sane.
struct CabeceraBmp {
    uint32_t desplazamiento = 0;  // where the pixels start
    uint32_t tamCabecera = 0;     // 12 (OS/2), 40, 52, 56, 64 (OS/2 2.x), 108 or 124
    int64_t ancho = 0, alto = 0;  // both positive
    bool arribaAbajo = false;     // the first stored row is the top one (a negative height in the head)
    int bits = 0;
    uint32_t compresion = BiRgb;
    uint32_t coloresUsados = 0;

    bool rle() const { return compresion == BiRle8 || compresion == BiRle4; }
    int64_t bytesPorFila() const { return ((ancho * bits + 31) / 32) * 4; }
};

// The head of a BMP, or nothing when it is not one this reader decodes: an info head of a size it does not know,
// a size of no pixels or above the cap, a depth or compression that does not go together. The sizes and the
// kinds accepted are exactly those the decoders below read the same way, so the size read here is the size that
// comes out.
std::optional<CabeceraBmp> leerCabeceraBmp(const QByteArray& d) {
    if (claseImagen(d) != ClaseImagen::Bmp || d.size() < 26) return {};
    CabeceraBmp c;
    c.desplazamiento = le32(d, 10);
    c.tamCabecera = le32(d, 14);
    switch (c.tamCabecera) {
    case 12:
    case 40:
    case 52:
    case 56:
    case 64:
    case 108:
    case 124: break;
    default: return {};
    }
    if (14 + int64_t(c.tamCabecera) > d.size()) return {};
    int64_t alto;
    if (c.tamCabecera == 12) {  // the old OS/2 head
        c.ancho = le16(d, 18);
        alto = static_cast<int16_t>(le16(d, 20));
        c.bits = le16(d, 24);
    } else {
        c.ancho = static_cast<int32_t>(le32(d, 18));
        alto = static_cast<int32_t>(le32(d, 22));
        c.bits = le16(d, 28);
        c.compresion = le32(d, 30);
        c.coloresUsados = le32(d, 46);
    }
    c.arribaAbajo = alto < 0;
    c.alto = alto < 0 ? -alto : alto;
    if (c.ancho <= 0 || c.alto <= 0 || c.ancho * c.alto > MaxPixeles) return {};
    switch (c.compresion) {
    case BiRgb:
    case BiBitfields:
        if (c.bits != 1 && c.bits != 4 && c.bits != 8 && c.bits != 16 && c.bits != 24 && c.bits != 32) return {};
        break;
    case BiRle8:
        if (c.bits != 8) return {};
        break;
    case BiRle4:
        if (c.bits != 4) return {};
        break;
    default: return {};  // an embedded JPEG or PNG, or a kind of another system
    }
    // Bit-field masks follow a 40-byte head; the larger heads hold them.
    if (c.compresion == BiBitfields && c.tamCabecera == 40 && d.size() < 14 + 40 + 12) return {};
    return c;
}

// An uncompressed BMP must hold all the rows its head announces; the decoder would otherwise invent them.
bool filasCompletas(const QByteArray& d, const CabeceraBmp& c) {
    return int64_t(c.desplazamiento) + c.bytesPorFila() * c.alto <= d.size();
}

// The palette of an indexed BMP (blue, green, red, unused), after its head: as many entries as it says it uses,
// or as its depth allows. An index the palette does not reach, or an entry past the data, is black.
std::array<QRgb, 256> paletaBmp(const QByteArray& d, const CabeceraBmp& c) {
    std::array<QRgb, 256> paleta;
    paleta.fill(qRgb(0, 0, 0));
    const int64_t maximo = int64_t(1) << c.bits;
    const int64_t colores = c.coloresUsados == 0 ? maximo : std::min<int64_t>(c.coloresUsados, maximo);
    const int64_t desde = 14 + int64_t(c.tamCabecera);
    for (int64_t i = 0; i < colores && desde + 4 * i + 3 < d.size(); ++i) {
        const qsizetype p = static_cast<qsizetype>(desde + 4 * i);
        paleta[static_cast<size_t>(i)] = qRgb(byteEn(d, p + 2), byteEn(d, p + 1), byteEn(d, p));
    }
    return paleta;
}

// Walks the run-length data of an RLE8 or RLE4 picture, never reading past the data. With a picture to draw on
// (ancho x alto, Format_RGB32) and a palette of 256 colours it also paints each run there; pixels the data skips
// (a jump, a row or the picture ended early) keep what the picture held. A row may be encoded whole, with the
// padding of an uncompressed row (some writers encode the stored rows as they are): pixels in that padding are
// dropped. False when the data ends before its end-of-picture mark, or a run or a jump passes the padded row or
// the picture.
bool recorrerRle(const QByteArray& d, const CabeceraBmp& c, QImage* lienzo = nullptr, const QRgb* paleta = nullptr) {
    if (c.desplazamiento > uint32_t(d.size())) return false;
    const auto* p = reinterpret_cast<const uint8_t*>(d.constData()) + c.desplazamiento;
    const auto* const fin = reinterpret_cast<const uint8_t*>(d.constData()) + d.size();
    const bool cuatro = c.compresion == BiRle4;
    const int64_t anchoFila = c.bytesPorFila() * 8 / c.bits;
    int64_t x = 0, y = 0;  // y counts the stored rows, from the first
    QRgb* fila = nullptr;  // the picture's row of the run being painted
    auto empezarTramo = [&]() {
        if (lienzo)
            fila = reinterpret_cast<QRgb*>(lienzo->scanLine(static_cast<int>(c.arribaAbajo ? y : c.alto - 1 - y)));
    };
    // Paints pixel i of the run that starts at x with colour `indice`, unless it lies in the row's padding.
    auto pintar = [&](int64_t i, uint8_t indice) {
        if (x + i < c.ancho) fila[x + i] = paleta[indice];
    };
    for (;;) {
        if (fin - p < 2) return false;  // cut before its end mark
        const uint8_t n = p[0], b = p[1];
        p += 2;
        if (n > 0) {  // a run of n pixels: one index, or two alternating in RLE4
            if (y >= c.alto || x + n > anchoFila) return false;
            if (lienzo) {
                empezarTramo();
                if (cuatro) {
                    for (int i = 0; i < n; ++i) pintar(i, (i & 1) ? (b & 0x0F) : (b >> 4));
                } else {
                    const int64_t dentro = std::max<int64_t>(0, std::min<int64_t>(n, c.ancho - x));
                    std::fill(fila + x, fila + x + dentro, paleta[b]);
                }
            }
            x += n;
        } else if (b == 0) {  // end of the row
            x = 0;
            if (++y > c.alto) return false;
        } else if (b == 1) {  // end of the picture
            return true;
        } else if (b == 2) {  // a jump right and up
            if (fin - p < 2) return false;
            x += p[0];
            y += p[1];
            p += 2;
            if (x > anchoFila || y > c.alto) return false;
        } else {  // b pixels stored one by one, padded to a whole 16-bit word
            const int64_t bytes = cuatro ? (b + 1) / 2 : b;
            const int64_t relleno = bytes + (bytes & 1);
            if (fin - p < relleno || y >= c.alto || x + b > anchoFila) return false;
            if (lienzo) {
                empezarTramo();
                for (int i = 0; i < b; ++i) pintar(i, cuatro ? ((i & 1) ? (p[i / 2] & 0x0F) : (p[i / 2] >> 4)) : p[i]);
            }
            x += b;
            p += relleno;
        }
    }
}

bool bmpCompleto(const QByteArray& d) {
    const std::optional<CabeceraBmp> c = leerCabeceraBmp(d);
    if (!c) return false;
    if (c->rle()) return recorrerRle(d, *c);
    return filasCompletas(d, *c);
}

// A run-length picture, painted over the first colour of its palette: a writer that skips pixels (with a jump, or
// by ending a row or the picture early) leaves them to the background, and a fixed colour of the picture's own is
// the one that shows the same every time.
QImage decodificarRle(const QByteArray& d, const CabeceraBmp& c) {
    const std::array<QRgb, 256> paleta = paletaBmp(d, c);
    QImage img(static_cast<int>(c.ancho), static_cast<int>(c.alto), QImage::Format_RGB32);
    if (img.isNull()) noValida();
    img.fill(paleta[0]);
    if (!recorrerRle(d, c, &img, paleta.data())) noValida();
    return img;
}

// Widens an n-bit channel value to 8 bits by repeating its bits from the top, so that the largest value is 255
// and the smallest 0; a channel wider than 8 bits keeps its top 8.
uint32_t ensanchar(uint32_t v, int n) {
    if (n <= 0) return 0;
    if (n >= 8) return (v >> (n - 8)) & 0xFF;
    uint32_t r = 0;
    for (int pos = 8 - n;; pos -= n) {
        r |= pos >= 0 ? v << pos : v >> -pos;
        if (pos <= 0) break;
    }
    return r & 0xFF;
}

// A 16-bit BMP: 5-5-5 without compression, any three masks with bit fields (the 40-byte head keeps them right
// after itself, the larger heads inside, at the same place in the file).
QImage decodificar16(const QByteArray& d, const CabeceraBmp& c) {
    uint32_t mascaras[3] = {0x7C00, 0x03E0, 0x001F};
    if (c.compresion == BiBitfields)
        for (int i = 0; i < 3; ++i) mascaras[i] = le32(d, 54 + 4 * i) & 0xFFFF;
    // Every 16-bit value to its colour: one table a picture, made from one table a channel.
    std::vector<uint8_t> canales[3];
    int desplazamientos[3];
    for (int i = 0; i < 3; ++i) {
        desplazamientos[i] = mascaras[i] ? std::countr_zero(mascaras[i]) : 0;
        const uint32_t maximo = mascaras[i] >> desplazamientos[i];
        const int anchura = std::bit_width(maximo);
        canales[i].resize(maximo + 1);
        for (uint32_t v = 0; v <= maximo; ++v) canales[i][v] = static_cast<uint8_t>(ensanchar(v, anchura));
    }
    std::vector<QRgb> colores(65536);
    for (uint32_t v = 0; v < 65536; ++v)
        colores[v] = qRgb(canales[0][(v & mascaras[0]) >> desplazamientos[0]],
                          canales[1][(v & mascaras[1]) >> desplazamientos[1]],
                          canales[2][(v & mascaras[2]) >> desplazamientos[2]]);
    QImage img(static_cast<int>(c.ancho), static_cast<int>(c.alto), QImage::Format_RGB32);
    if (img.isNull()) noValida();
    const int64_t porFila = c.bytesPorFila();
    for (int64_t y = 0; y < c.alto; ++y) {
        const auto* origen = reinterpret_cast<const uint8_t*>(d.constData()) + c.desplazamiento + y * porFila;
        auto* destino = reinterpret_cast<QRgb*>(img.scanLine(static_cast<int>(c.arribaAbajo ? y : c.alto - 1 - y)));
        for (int64_t x = 0; x < c.ancho; ++x) destino[x] = colores[origen[2 * x] | (origen[2 * x + 1] << 8)];
    }
    return img;
}

// The same BMP with the 40-byte info head, for the heads of 52 and 56 bytes that Qt's decoder does not know:
// their first 40 bytes are that head, and what follows is the three colour masks (and an alpha mask, which an
// opaque picture does not need). The masks stay right after the new head when the pixels are bit fields and go
// otherwise; the pixel offset moves by what went.
QByteArray conCabecera40(const QByteArray& d, const CabeceraBmp& c) {
    const int64_t mascaras = c.compresion == BiBitfields ? 12 : 0;
    const int64_t quitados = int64_t(c.tamCabecera) - 40 - mascaras;
    if (int64_t(c.desplazamiento) < 14 + int64_t(c.tamCabecera)) noValida();
    QByteArray r = d.left(static_cast<qsizetype>(14 + 40 + mascaras));
    r.append(d.constData() + 14 + c.tamCabecera, d.size() - 14 - c.tamCabecera);
    ponerLe(r, 2, static_cast<uint32_t>(r.size()));
    ponerLe(r, 10, static_cast<uint32_t>(c.desplazamiento - quitados));
    ponerLe(r, 14, 40);
    return r;
}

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

namespace {

// Qt's decoder on a whole picture held in memory. A JPEG's size is checked against the cap before Qt allocates
// anything; a BMP's was checked in its head.
QImage decodificarConQt(const QByteArray& datos, ClaseImagen clase) {
    // The buffer reads the caller's bytes where they are (it shares them, read only).
    QBuffer buf;
    buf.setData(datos);
    buf.open(QIODevice::ReadOnly);
    QImageReader lector(&buf, clase == ClaseImagen::Bmp ? "bmp" : "jpeg");
    lector.setAllocationLimit(LimiteAsignacionMB);
    lector.setAutoTransform(false);
    if (clase == ClaseImagen::Jpg) {
        const QSize tam = lector.size();
        if (!tam.isValid() || tam.isEmpty() || int64_t(tam.width()) * tam.height() > MaxPixeles) noValida();
    }
    QImage img;
    if (!lector.read(&img) || img.isNull()) noValida();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage leerBmp(const QByteArray& datos) {
    const std::optional<CabeceraBmp> c = leerCabeceraBmp(datos);
    if (!c) noValida();
    if (c->rle()) return decodificarRle(datos, *c);
    if (!filasCompletas(datos, *c)) noValida();
    if (c->bits == 16) return decodificar16(datos, *c);
    const bool otraCabecera = c->tamCabecera == 52 || c->tamCabecera == 56;
    const QImage img = decodificarConQt(otraCabecera ? conCabecera40(datos, *c) : datos, ClaseImagen::Bmp);
    // The size is the head's (a top-down picture's height is negative there), checked against the cap before
    // anything was allocated: what Qt decoded must be that size.
    if (img.width() != c->ancho || img.height() != c->alto) noValida();
    return img;
}

QImage leerJpg(const QByteArray& datos) {
    if (!jpgCompleto(datos)) noValida();
    return decodificarConQt(datos, ClaseImagen::Jpg);
}

// How much of a picture file may be read. A BMP is stored whole, so one within the pixel cap may be larger than
// the general read limit (a 24-bit 6000 x 4000 photo takes 72 MB): up to the cap's pixels at 32 bits, plus its
// head and palette. One whose head announces more pixels than the cap is refused here, unread. Whatever else
// keeps the general limit. A file that cannot be opened is left to the read, which names the fault.
int64_t limiteDeLectura(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return LimiteLectura;
    const QByteArray cabeza = f.read(26);
    if (claseImagen(cabeza) != ClaseImagen::Bmp) return LimiteLectura;
    const QSize tam = tamañoBmp(cabeza);
    if (tam.isValid() && int64_t(tam.width()) * tam.height() > MaxPixeles) noValida();
    return LimiteLecturaBmp;
}

}  // namespace

QImage leerImagenDeDatos(const QByteArray& datos) {
    switch (claseImagen(datos)) {
    case ClaseImagen::Bmp: return leerBmp(datos);
    case ClaseImagen::Jpg: return leerJpg(datos);
    case ClaseImagen::Ninguna: break;
    }
    noValida();
}

QImage leerImagen(const QString& ruta) {
    const QFileInfo info(ruta);
    if (info.isDir()) throw ErrorPlataforma(errores::AccesoRutaArchivo, ruta);
    return leerImagenDeDatos(leerArchivo(ruta, limiteDeLectura(ruta)));  // 53 when missing, 75 when unreadable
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
