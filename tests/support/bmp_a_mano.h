#pragma once
// BMP files written byte by byte, in the layouts other programs write and this program never does: the old OS/2
// head and the larger info heads, top-down rows, palettes of 1, 4 and 8 bits, 16-bit pixels, bit fields and
// run-length data. Written here from the file format alone, so that the picture reader is checked against an
// encoder that shares none of its code. Header only and Qt Gui only: the fuzz seed writer uses it too.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QRgb>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace prueba::bmp {

inline constexpr uint32_t BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitfields = 3;

struct Forma {
    int bits = 24;             // 1, 4, 8 (with a palette), 16, 24 or 32
    uint32_t cabecera = 40;    // the info head's size: 12 (OS/2), 40, 52, 56, 64 (OS/2 2.x), 108 or 124
    bool arribaAbajo = false;  // a negative height: the first stored row is the top one
    uint32_t compresion = BiRgb;
    // Red, green, blue and alpha masks: inside a head of 52 bytes or more, after a 40-byte one with bit fields.
    std::array<uint32_t, 4> mascaras = {};
    // The pixel offset left at 0, as some writers leave it: the pixels follow the palette.
    bool desplazamientoCero = false;
};

inline void poner16(QByteArray& b, uint16_t v) {
    b.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8));
}
inline void poner32(QByteArray& b, uint32_t v) {
    for (int k = 0; k < 4; ++k) b.append(static_cast<char>((v >> (8 * k)) & 0xFF));
}
// The file with the 32-bit field at `posicion` of its heads set to v: the file's size (2), the pixel offset (10),
// the colours used (46).
inline QByteArray conCampo(QByteArray d, int posicion, uint32_t v) {
    for (int k = 0; k < 4; ++k) d[posicion + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    return d;
}

// The file and info heads, the palette (blue, green, red, 0; three bytes each under the OS/2 head) and the
// pixel bytes as given.
inline QByteArray conCabeceras(const Forma& f, int ancho, int alto, const QList<QRgb>& paleta,
                               const QByteArray& pixeles) {
    QByteArray info;
    poner32(info, f.cabecera);
    const int32_t altoGuardado = f.arribaAbajo ? -alto : alto;
    if (f.cabecera == 12) {
        poner16(info, static_cast<uint16_t>(ancho));
        poner16(info, static_cast<uint16_t>(static_cast<int16_t>(altoGuardado)));
        poner16(info, 1);
        poner16(info, static_cast<uint16_t>(f.bits));
    } else {
        poner32(info, static_cast<uint32_t>(ancho));
        poner32(info, static_cast<uint32_t>(altoGuardado));
        poner16(info, 1);
        poner16(info, static_cast<uint16_t>(f.bits));
        poner32(info, f.compresion);
        poner32(info, static_cast<uint32_t>(pixeles.size()));
        poner32(info, 2835);  // 72 dpi
        poner32(info, 2835);
        poner32(info, static_cast<uint32_t>(paleta.size()));
        poner32(info, 0);
        if (f.cabecera > 40 || f.compresion == BiBitfields)
            for (uint32_t m : f.mascaras) poner32(info, m);
        if (f.cabecera > 40)
            info.resize(f.cabecera, '\0');  // 52: three masks; 56: four; larger: zeros after
        else
            info.resize(f.compresion == BiBitfields ? 52 : 40);
    }
    QByteArray colores;
    for (QRgb c : paleta) {
        colores.append(static_cast<char>(qBlue(c)))
            .append(static_cast<char>(qGreen(c)))
            .append(static_cast<char>(qRed(c)));
        if (f.cabecera != 12) colores.append('\0');
    }
    const uint32_t desplazamiento = 14 + info.size() + colores.size();
    QByteArray b("BM");
    poner32(b, desplazamiento + static_cast<uint32_t>(pixeles.size()));
    poner32(b, 0);
    poner32(b, f.desplazamientoCero ? 0 : desplazamiento);
    return b + info + colores + pixeles;
}

// The masks a 16-bit picture without bit fields means: 5 bits each.
inline std::array<uint32_t, 4> mascaras555() { return {0x7C00, 0x03E0, 0x001F, 0}; }

// An n-bit channel of `mascara` from an 8-bit value: its top n bits.
inline uint32_t canal(int valor, uint32_t mascara) {
    if (mascara == 0) return 0;
    int desplazamiento = 0, anchura = 0;
    while (!((mascara >> desplazamiento) & 1)) ++desplazamiento;
    while (desplazamiento + anchura < 32 && ((mascara >> (desplazamiento + anchura)) & 1)) ++anchura;
    const uint32_t v = anchura >= 8 ? uint32_t(valor) << (anchura - 8) : uint32_t(valor) >> (8 - anchura);
    return (v << desplazamiento) & mascara;
}

// Run-length rows (stored order) of palette indices: a run of each repeated index, up to 255 at a time (RLE4
// repeats its index in both halves of the byte), an end of row after each, the end of the picture last.
inline QByteArray filasRle(const QList<QList<int>>& filas, bool cuatro) {
    QByteArray b;
    for (const QList<int>& fila : filas) {
        for (qsizetype x = 0; x < fila.size();) {
            qsizetype n = 1;
            while (x + n < fila.size() && fila[x + n] == fila[x] && n < 255) ++n;
            b.append(static_cast<char>(n)).append(static_cast<char>(cuatro ? (fila[x] << 4) | fila[x] : fila[x]));
            x += n;
        }
        b.append('\0').append('\0');
    }
    b.append('\0').append('\1');
    return b;
}

// The picture in the given layout. For 1, 4 and 8 bits the palette is the picture's colours in the order first
// met (at most 2^bits of them); 16 and 32 bits keep the top bits of each channel under the masks (5-5-5 when
// there are none); 24 bits is blue, green, red. Rows are padded to 4 bytes (run-length rows are not).
inline QByteArray codificar(const QImage& imagen, const Forma& f) {
    const QImage img = imagen.convertToFormat(QImage::Format_RGB32);
    const int ancho = img.width(), alto = img.height();
    QList<QRgb> paleta;
    QList<QList<int>> indices;  // stored order
    const bool indexada = f.bits <= 8;
    if (indexada) {
        for (int i = 0; i < alto; ++i) {
            const int y = f.arribaAbajo ? i : alto - 1 - i;
            QList<int> fila;
            for (int x = 0; x < ancho; ++x) {
                const QRgb c = img.pixel(x, y) | 0xFF000000u;
                qsizetype k = paleta.indexOf(c);
                if (k < 0) {
                    k = paleta.size();
                    paleta.append(c);
                }
                fila.append(static_cast<int>(k));
            }
            indices.append(fila);
        }
        if (paleta.size() > (1 << f.bits)) throw std::invalid_argument("too many colours for the depth");
    }
    if (f.compresion == BiRle8 || f.compresion == BiRle4)
        return conCabeceras(f, ancho, alto, paleta, filasRle(indices, f.compresion == BiRle4));

    const std::array<uint32_t, 4> m = f.compresion == BiBitfields ? f.mascaras : mascaras555();
    const int porFila = ((ancho * f.bits + 31) / 32) * 4;
    QByteArray pixeles;
    for (int i = 0; i < alto; ++i) {
        const int y = f.arribaAbajo ? i : alto - 1 - i;
        QByteArray fila(porFila, '\0');
        for (int x = 0; x < ancho; ++x) {
            const QRgb c = img.pixel(x, y);
            switch (f.bits) {
            case 1:
            case 4:
            case 8: {
                const int bit = x * f.bits;
                const int desplazamiento = 8 - f.bits - bit % 8;
                fila[bit / 8] = static_cast<char>(uint8_t(fila[bit / 8]) | (indices[i][x] << desplazamiento));
                break;
            }
            case 16:
            case 32: {
                uint32_t v = canal(qRed(c), m[0]) | canal(qGreen(c), m[1]) | canal(qBlue(c), m[2]);
                if (f.bits == 32 && f.compresion == BiRgb) v = (uint32_t(qRed(c)) << 16) | (qGreen(c) << 8) | qBlue(c);
                for (int k = 0; k < f.bits / 8; ++k)
                    fila[x * (f.bits / 8) + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
                break;
            }
            default:  // 24
                fila[3 * x] = static_cast<char>(qBlue(c));
                fila[3 * x + 1] = static_cast<char>(qGreen(c));
                fila[3 * x + 2] = static_cast<char>(qRed(c));
            }
        }
        pixeles += fila;
    }
    return conCabeceras(f, ancho, alto, paleta, pixeles);
}

// A whole uncompressed BMP of ancho x alto at `bits`, as large as its rows make it, written as a sparse file (no room
// taken on disk): the heads, the given first pixel bytes, zeros (black) for the rest. False when it cannot be written.
inline bool escribirGrande(const QString& ruta, int bits, int ancho, int alto, const QByteArray& principio = {}) {
    const QByteArray cabeza = conCabeceras({bits}, ancho, alto, {}, {});
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(cabeza + principio) == cabeza.size() + principio.size() &&
           f.resize(cabeza.size() + int64_t((ancho * bits + 31) / 32) * 4 * alto);
}

}  // namespace prueba::bmp
