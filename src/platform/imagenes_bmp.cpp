#include "platform/imagenes_bmp_p.h"

#include <algorithm>
#include <array>
#include <bit>

namespace plataforma::bmp {

namespace {

uint32_t le32(const QByteArray& d, qsizetype i) {
    return static_cast<uint8_t>(d[i]) | (static_cast<uint8_t>(d[i + 1]) << 8) | (static_cast<uint8_t>(d[i + 2]) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(d[i + 3])) << 24);
}
uint16_t le16(const QByteArray& d, qsizetype i) {
    return static_cast<uint16_t>(static_cast<uint8_t>(d[i]) | (static_cast<uint8_t>(d[i + 1]) << 8));
}

const uint8_t* bytes(const QByteArray& d) { return reinterpret_cast<const uint8_t*>(d.constData()); }

// Whether the depth and the compression go together under this head.
bool clasesCompatibles(const Cabecera& c) {
    switch (c.compresion) {
    case BiRgb:
        if (c.tamCabecera == 12) return c.bits == 1 || c.bits == 4 || c.bits == 8 || c.bits == 24;
        return c.bits == 1 || c.bits == 4 || c.bits == 8 || c.bits == 16 || c.bits == 24 || c.bits == 32;
    case BiBitfields: return c.bits == 16 || c.bits == 24 || c.bits == 32;
    case BiRle8: return c.bits == 8;
    case BiRle4: return c.bits == 4;
    default: return false;  // an embedded JPEG or PNG, or a kind of another system
    }
}

// Whether the depth can index every colour the head announces: one that announces more is malformed, as other
// readers say too.
bool paletaPosible(const Cabecera& c) { return c.bits > 8 || c.coloresUsados <= (1u << c.bits); }

// The rows of a picture, in the order they are stored.
class Filas {
public:
    Filas(const QByteArray& d, const Cabecera& c)
        : d_(d), c_(c), img_(int(c.ancho), int(c.alto), QImage::Format_RGB32) {
        // The head was found sane and within the cap: no picture means no memory for its pixels.
        if (img_.isNull()) sinMemoria();
    }
    // Stored row y, as a row of the picture.
    QRgb* fila(int64_t y) {
        return reinterpret_cast<QRgb*>(img_.scanLine(static_cast<int>(c_.arribaAbajo ? y : c_.alto - 1 - y)));
    }
    // The bytes of stored row y of an uncompressed picture (checked whole before).
    const uint8_t* origen(int64_t y) const { return bytes(d_) + c_.inicioPixeles() + y * c_.bytesPorFila(); }
    QImage& imagen() { return img_; }

private:
    const QByteArray& d_;
    const Cabecera& c_;
    QImage img_;
};

// The palette (blue, green, red and, but under the OS/2 head, an unused byte), read from right after the head:
// every entry the head announces, whatever lies there, as other readers take it. An index the palette does not
// reach, or an entry past the data, is black.
std::array<QRgb, 256> paleta(const QByteArray& d, const Cabecera& c) {
    std::array<QRgb, 256> p;
    p.fill(qRgb(0, 0, 0));
    const int paso = c.bytesPorColor();
    for (int64_t i = 0; i < std::min<int64_t>(c.colores(), int64_t(p.size())); ++i) {
        const int64_t en = c.inicioPaleta() + paso * i;
        if (en + 3 > d.size()) break;
        p[static_cast<size_t>(i)] = qRgb(bytes(d)[en + 2], bytes(d)[en + 1], bytes(d)[en]);
    }
    return p;
}

QImage decodificarIndexada(const QByteArray& d, const Cabecera& c) {
    const std::array<QRgb, 256> p = paleta(d, c);
    Filas f(d, c);
    for (int64_t y = 0; y < c.alto; ++y) {
        const uint8_t* o = f.origen(y);
        QRgb* destino = f.fila(y);
        switch (c.bits) {
        case 8:
            for (int64_t x = 0; x < c.ancho; ++x) destino[x] = p[o[x]];
            break;
        case 4:  // the high half of a byte first
            for (int64_t x = 0; x < c.ancho; ++x) destino[x] = p[(o[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F];
            break;
        default:  // 1: the highest bit first
            for (int64_t x = 0; x < c.ancho; ++x) destino[x] = p[(o[x >> 3] >> (7 - (x & 7))) & 1];
        }
    }
    return f.imagen();
}

// 24 bits: blue, green, red. Bit fields on 24 bits are read the same way, masks aside, as other readers do.
QImage decodificar24(const QByteArray& d, const Cabecera& c) {
    Filas f(d, c);
    for (int64_t y = 0; y < c.alto; ++y) {
        const uint8_t* o = f.origen(y);
        QRgb* destino = f.fila(y);
        for (int64_t x = 0; x < c.ancho; ++x, o += 3) destino[x] = qRgb(o[2], o[1], o[0]);
    }
    return f.imagen();
}

// Widens an n-bit channel value (n from 1 to 8) to 8 bits by repeating its bits from the top, so that the largest
// value is 255 and the smallest 0.
uint32_t ensanchar(uint32_t v, int n) {
    uint32_t r = 0;
    for (int pos = 8 - n;; pos -= n) {
        r |= pos >= 0 ? v << pos : v >> -pos;
        if (pos <= 0) break;
    }
    return r & 0xFF;
}

// One colour channel under its mask: the top 8 bits of a wider channel, a narrower one widened.
struct Canal {
    uint32_t mascara = 0;
    int desplazamiento = 0;  // to the lowest of the (at most 8) bits kept
    std::array<uint8_t, 256> valor{};

    explicit Canal(uint32_t m) : mascara(m) {
        if (!m) return;
        const int bajo = std::countr_zero(m);
        const int anchura = std::bit_width(m >> bajo);
        const int quitados = std::max(0, anchura - 8);
        desplazamiento = bajo + quitados;
        const int conservados = anchura - quitados;
        for (uint32_t v = 0; v < (1u << conservados); ++v) valor[v] = static_cast<uint8_t>(ensanchar(v, conservados));
    }
    uint8_t de(uint32_t pixel) const { return valor[((pixel & mascara) >> desplazamiento) & 0xFF]; }
};

// 16 and 32 bits: each channel under its mask (5-5-5 and 8-8-8 when the head gives none), the rest (alpha, or
// unused) dropped. Bit-field masks sit right after a 40-byte head, and inside the larger heads at the same place.
QImage decodificarCampos(const QByteArray& d, const Cabecera& c) {
    std::array<uint32_t, 3> m = c.bits == 16 ? std::array<uint32_t, 3>{0x7C00, 0x03E0, 0x001F}
                                             : std::array<uint32_t, 3>{0xFF0000, 0x00FF00, 0x0000FF};
    if (c.compresion == BiBitfields)
        for (int i = 0; i < 3; ++i) m[size_t(i)] = le32(d, 54 + 4 * i) & (c.bits == 16 ? 0xFFFFu : 0xFFFFFFFFu);
    const Canal rojo(m[0]), verde(m[1]), azul(m[2]);
    Filas f(d, c);
    for (int64_t y = 0; y < c.alto; ++y) {
        const uint8_t* o = f.origen(y);
        QRgb* destino = f.fila(y);
        if (c.bits == 16) {
            for (int64_t x = 0; x < c.ancho; ++x, o += 2) {
                const uint32_t v = o[0] | (o[1] << 8);
                destino[x] = qRgb(rojo.de(v), verde.de(v), azul.de(v));
            }
        } else {
            for (int64_t x = 0; x < c.ancho; ++x, o += 4) {
                const uint32_t v = o[0] | (o[1] << 8) | (o[2] << 16) | (uint32_t(o[3]) << 24);
                destino[x] = qRgb(rojo.de(v), verde.de(v), azul.de(v));
            }
        }
    }
    return f.imagen();
}

// Walks the run-length data of an RLE8 or RLE4 picture, never reading past the data. With rows to paint on and a
// palette it also paints each run there; pixels the data skips (a jump, a row or the picture ended early) keep
// what the rows held. The walk ends at the end-of-picture mark, or once the rows are all done: by the end of the
// last row, by a run that reaches the last pixel of the last row (what follows is not read), by a jump past that
// pixel (the code after that jump must be there; what follows is not read, and a missing end mark is no loss) or
// by pixels stored one by one that run past it.
// The two kinds of run part ways at the row's width:
// - A run of one repeated index (or two alternating) loses its pixels past the width (some writers run on past
//   it, or encode a stored row's padding), and what follows starts from the row's end, as Pillow clips such a run
//   (ImageMagick and GraphicsMagick carry it on): a jump from there lands inside the padded row.
// - Pixels stored one by one carry on at the start of the next stored row, wrapping at the picture's width (not the
//   padded row's), as Pillow, ImageMagick and GraphicsMagick place them, and pixels past the last row are dropped.
//   The next run and a jump start after the last pixel placed, but the run moves no row an end of row counts from:
//   an end of row goes to the start of the row after the one the run started on, whose own data then overwrite
//   the carried pixels, as ImageMagick and GraphicsMagick read it (Pillow goes on from the last pixel's row). Some
//   writers store each row's padding inside its last run: such pictures read whole so where the padding is
//   narrower than the picture (RLE8 from 3 pixels wide, RLE4 from 5). Where it is as wide or wider, the padding
//   one of the last runs carries on reaches the last pixel before the last rows' own data are read, which ends
//   the picture: those rows show padding, and the three other readers lose them too.
// False when the data ends before the picture does, or a jump leaves the padded row.
bool recorrerRle(const QByteArray& d, const Cabecera& c, Filas* filas = nullptr, const QRgb* p = nullptr) {
    if (c.inicioPixeles() > d.size()) return false;
    const uint8_t* en = bytes(d) + c.inicioPixeles();
    const uint8_t* const fin = bytes(d) + d.size();
    const bool cuatro = c.compresion == BiRle4;
    const int64_t anchoFila = c.bytesPorFila() * 8 / c.bits;
    int64_t x = 0, y = 0;  // where the next pixel goes: stored row y, from the first, and column x
    int64_t fila = 0;      // the row an end of row counts from: y, or the row a run carried on past started on
    // Paints `n` pixels on row y from x: pixels `primero` to `primero + n - 1` of the run, pixel i in the colour of
    // `indice(i)`.
    auto pintar = [&](int64_t n, int64_t primero, auto indice) {
        if (!filas || n == 0) return;
        QRgb* destino = filas->fila(y) + x;
        for (int64_t i = 0; i < n; ++i) destino[i] = p[indice(primero + i)];
    };
    // Whether the next pixel would go past the last one of the picture: a run or a jump that gets there ends it.
    const auto completa = [&] { return y == c.alto - 1 && x >= c.ancho; };
    for (;;) {
        if (fin - en < 2) return false;  // the data ends before the picture does
        const uint8_t n = en[0], b = en[1];
        en += 2;
        if (n > 0) {  // a run of n pixels: one index, or two alternating in RLE4, as far as the row's width
            const int64_t dentro = std::clamp<int64_t>(c.ancho - x, 0, n);
            pintar(dentro, 0, [&](int64_t i) { return cuatro ? ((i & 1) ? (b & 0x0F) : (b >> 4)) : b; });
            x += dentro;
            if (completa()) return true;
        } else if (b == 0) {  // end of the row
            x = 0;
            y = ++fila;
            if (y >= c.alto) return true;
        } else if (b == 1) {  // end of the picture
            return true;
        } else if (b == 2) {  // a jump right and up
            if (fin - en < 2) return false;
            x += en[0];
            y += en[1];
            fila += en[1];
            en += 2;
            if (y >= c.alto || completa()) return fin - en >= 2;  // past the last pixel
            if (x > anchoFila) return false;
        } else {  // b pixels stored one by one, padded to a whole 16-bit word, carried on past the width
            const int64_t cuantos = cuatro ? (b + 1) / 2 : b;
            const int64_t relleno = cuantos + (cuantos & 1);
            if (fin - en < relleno) return false;
            const uint8_t* const guardados = en;
            en += relleno;
            const auto indice = [&](int64_t i) {
                return cuatro ? ((i & 1) ? (guardados[i / 2] & 0x0F) : (guardados[i / 2] >> 4)) : guardados[i];
            };
            for (int64_t i = 0; i < b;) {
                while (x >= c.ancho) {  // a pixel to place past the width: on to the next stored row
                    x -= c.ancho;
                    if (++y >= c.alto) return true;
                }
                const int64_t dentro = std::min<int64_t>(b - i, c.ancho - x);
                pintar(dentro, i, indice);
                x += dentro;
                i += dentro;
            }
            if (completa()) return true;
        }
    }
}

// A run-length picture, painted over the first colour of its palette: a writer that skips pixels (with a jump, or
// by ending a row or the picture early) leaves them to the background, and a fixed colour of the picture's own is
// the one that shows the same every time, as other readers show it.
QImage decodificarRle(const QByteArray& d, const Cabecera& c) {
    const std::array<QRgb, 256> p = paleta(d, c);
    Filas f(d, c);
    f.imagen().fill(p[0]);
    if (!recorrerRle(d, c, &f, p.data())) noValida();
    return f.imagen();
}

bool filasCompletas(const QByteArray& d, const Cabecera& c) {
    return c.inicioPixeles() + c.bytesPorFila() * c.alto <= d.size();
}

}  // namespace

std::optional<Cabecera> leerCabecera(const QByteArray& d) {
    if (d.size() < 26 || d[0] != 'B' || d[1] != 'M') return {};
    Cabecera c;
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
    int64_t alto;
    if (c.tamCabecera == 12) {  // the old OS/2 head: 16-bit sizes
        c.ancho = le16(d, 18);
        alto = static_cast<int16_t>(le16(d, 20));
    } else {
        c.ancho = static_cast<int32_t>(le32(d, 18));
        alto = static_cast<int32_t>(le32(d, 22));
    }
    c.arribaAbajo = alto < 0;
    c.alto = alto < 0 ? -alto : alto;
    if (c.ancho <= 0 || c.alto <= 0 || c.ancho * c.alto > MaxPixeles) return {};
    if (d.size() < c.inicioPaleta()) return c;  // the size is known; the rest is not there yet
    const int planos = le16(d, c.tamCabecera == 12 ? 22 : 26);
    c.bits = le16(d, c.tamCabecera == 12 ? 24 : 28);
    if (c.tamCabecera != 12) {
        c.compresion = le32(d, 30);
        c.coloresUsados = le32(d, 46);
    }
    if (planos != 1 || !clasesCompatibles(c) || !paletaPosible(c)) return {};
    c.entera = d.size() >= c.finCabecera();
    return c;
}

bool completo(const QByteArray& d) {
    const std::optional<Cabecera> c = leerCabecera(d);
    if (!c || !c->entera) return false;
    return c->rle() ? recorrerRle(d, *c) : filasCompletas(d, *c);
}

QImage decodificar(const QByteArray& d) {
    const std::optional<Cabecera> c = leerCabecera(d);
    if (!c || !c->entera) noValida();
    if (c->rle()) return decodificarRle(d, *c);
    if (!filasCompletas(d, *c)) noValida();
    switch (c->bits) {
    case 1:
    case 4:
    case 8: return decodificarIndexada(d, *c);
    case 24: return decodificar24(d, *c);
    default: return decodificarCampos(d, *c);  // 16, 32
    }
}

}  // namespace plataforma::bmp
