#pragma once
// The BMP side of the picture reader, private to it: only the reader's sources include this header. It holds the one
// reading of a BMP's head, where its palette and its pixels lie, whether its data is whole, and the decoders,
// so that the completeness check and every decoder agree on each of them.
#include "platform/imagenes_p.h"

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <optional>

namespace plataforma::bmp {

// The file head and the largest info head the reader knows: the bytes that hold any head whole.
inline constexpr int BytesCabeceraMaxima = 14 + 124;

// Compression kinds of a BMP's info head.
inline constexpr uint32_t BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitfields = 3;

// What the head of a BMP says, once found sane.
struct Cabecera {
    uint32_t desplazamiento = 0;  // bfOffBits, as stored
    uint32_t tamCabecera = 0;     // 12 (OS/2), 40, 52, 56, 64 (OS/2 2.x), 108 or 124
    int64_t ancho = 0, alto = 0;  // both positive
    bool arribaAbajo = false;     // the first stored row is the top one (a negative height in the head)
    int bits = 0;
    uint32_t compresion = BiRgb;
    uint32_t coloresUsados = 0;
    // The data holds the whole head (and the masks after a 40-byte head with bit fields), every field of it
    // checked; otherwise only the first bytes were there, enough for the size.
    bool entera = false;

    bool rle() const { return compresion == BiRle8 || compresion == BiRle4; }
    int64_t bytesPorFila() const { return ((ancho * bits + 31) / 32) * 4; }
    // Where the palette starts: right after the info head (the colour masks of a 40-byte head sit after it,
    // but only pictures of 16 bits and more have masks, and those have no palette).
    int64_t inicioPaleta() const { return 14 + int64_t(tamCabecera); }
    // Past the info head and the masks that follow a 40-byte head with bit fields.
    int64_t finCabecera() const { return inicioPaleta() + (tamCabecera == 40 && compresion == BiBitfields ? 12 : 0); }
    int bytesPorColor() const { return tamCabecera == 12 ? 3 : 4; }
    // The palette's entries: as many as the head says are used (leerCabecera refuses a head that says more than
    // the depth indexes), or as the depth allows when it says 0; a picture of more than 8 bits has none.
    int64_t colores() const {
        if (bits > 8) return 0;
        return coloresUsados == 0 ? int64_t(1) << bits : int64_t(coloresUsados);
    }
    // Where the pixels start, for every decoder: at the head's offset when it lies at or past the head and the masks
    // after it, even inside the palette, as ImageMagick, GraphicsMagick and Pillow take it (a palette of more entries
    // than lie before it reads on into what follows; Pillow alone takes an offset right at the head's end to mean after
    // the palette). An offset short of that says nothing, and then the pixels follow the palette, as Qt takes it: 0,
    // from some writers (Pillow reads it so too; ImageMagick and GraphicsMagick refuse it), or the masks' place after a
    // 40-byte head, from a writer that forgot them (ImageMagick, GraphicsMagick, Pillow and netpbm read the masks as
    // pixels).
    int64_t inicioPixeles() const {
        return int64_t(desplazamiento) >= finCabecera() ? int64_t(desplazamiento)
                                                        : finCabecera() + colores() * bytesPorColor();
    }
};

// The head of a BMP, or nothing when these bytes are no BMP head this reader decodes: an info head of a size it
// does not know, a size of no pixels or above the cap, a depth or compression that do not go together, more colours
// than the depth indexes, a number of planes other than 1. From its first 26 bytes on, the size is known; the rest is
// checked once it is there.
std::optional<Cabecera> leerCabecera(const QByteArray& datos);

// Whether the BMP's data is whole: a sane head, and every row it announces from where the pixels start; run-length
// data is walked until it ends the picture. A decoder would otherwise make up what is missing.
bool completo(const QByteArray& datos);

// Decodes a whole BMP into a Format_RGB32 picture of the head's size. Raises ErrorPlataforma 481 for anything
// that is not one.
QImage decodificar(const QByteArray& datos);

}  // namespace plataforma::bmp
