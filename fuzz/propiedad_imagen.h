#pragma once
// The picture reader on any bytes, as every window reads a picture file the user picks: refused with a numbered
// error, or decoded into a picture of the size its head announces, the same each time it is read (a pixel taken
// from memory the picture never wrote would change between reads), and only when the completeness check agrees.
#include "../tests/support/bmp_a_mano.h"
#include "../tests/support/jpeg_gris.h"
#include "fuzz_comun.h"
#include "platform/error.h"
#include "platform/imagenes.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <cstddef>
#include <cstdint>

namespace fuzz::imagen {

// The seed corpus (fuzz/corpus/fuzz_imagen): every BMP layout the reader knows, whole and cut, the program's own
// BMP and JPEG, a progressive JPEG, whole and cut after its next-to-last scan, a grey JPEG, and JPEGs with bytes a
// decoder skips between the segments of their head or segments too short to hold their own length.
inline void escribirSemillas(const QDir& dir) {
    namespace bmp = prueba::bmp;
    QImage img(13, 7, QImage::Format_RGB32);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            img.setPixel(x, y, qRgb((x / 4) * 85, (y / 4) * 255, x < 6 ? 255 : 0));  // 16 colours
    QImage dos(13, 7, QImage::Format_RGB32);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) dos.setPixel(x, y, (x + y) % 3 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const auto m565 = std::array<uint32_t, 4>{0xF800, 0x07E0, 0x001F, 0};
    const auto m888 = std::array<uint32_t, 4>{0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000};
    struct Semilla {
        const char* nombre;
        QByteArray datos;
    };
    const QByteArray rle8 = bmp::codificar(img, {8, 40, false, bmp::BiRle8});
    const QByteArray rle4 = bmp::codificar(img, {4, 40, false, bmp::BiRle4});
    using bmp::conCampo;
    const QByteArray ocho = bmp::codificar(img, {8});
    const QByteArray ocho0 = conCampo(ocho, 10, 0);  // the pixels after the palette
    const QByteArray rle8_0 = conCampo(rle8, 10, 0);
    QByteArray despues;  // bytes after the pixels, where a palette of 256 entries reads on
    for (int i = 0; i < 1024; ++i) despues.append(static_cast<char>((i * 7) % 251));
    QByteArray progresivo;
    {
        QBuffer buf(&progresivo);
        buf.open(QIODevice::WriteOnly);
        QImageWriter w(&buf, "jpeg");
        w.setProgressiveScanWrite(true);
        w.write(img);
    }
    // Bytes put in before the first table of the program's JPEG, after its application segment.
    const QByteArray jpg = plataforma::codificarJpg(img, 88);
    const auto enLaCabeza = [&](const QByteArray& insertados) {
        return QByteArray(jpg).insert(jpg.indexOf("\xFF\xDB"), insertados);
    };
    // A grey JPEG, which the decoder gives as 8 bits a pixel.
    const QByteArray gris = prueba::enJpeg(img.convertToFormat(QImage::Format_Grayscale8), 75);
    // A comment whose length says 6 bytes fewer than it holds: those are left before the next marker.
    const QByteArray comentarioCorto = QByteArray::fromHex("FFFE000F") + QByteArray("un comentario largo");
    const Semilla semillas[] = {
        {"propio.bmp", plataforma::codificarBmp(img)},
        {"propio.jpg", jpg},
        {"arriba_abajo_1.bmp", bmp::codificar(dos, {1, 40, true})},
        {"arriba_abajo_4.bmp", bmp::codificar(img, {4, 40, true})},
        {"arriba_abajo_8.bmp", bmp::codificar(img, {8, 40, true})},
        {"arriba_abajo_24.bmp", bmp::codificar(img, {24, 40, true})},
        {"arriba_abajo_32.bmp", bmp::codificar(img, {32, 40, true})},
        {"arriba_abajo_1x1.bmp", bmp::codificar(img.copy(0, 0, 1, 1), {24, 40, true})},
        {"os2_8.bmp", bmp::codificar(img, {8, 12})},
        {"cabecera_52_32.bmp", bmp::codificar(img, {32, 52, false, bmp::BiBitfields, m888})},
        {"cabecera_56_32.bmp", bmp::codificar(img, {32, 56, false, bmp::BiBitfields, m888})},
        {"cabecera_52_8.bmp", bmp::codificar(img, {8, 52})},
        {"v5_565.bmp", bmp::codificar(img, {16, 124, false, bmp::BiBitfields, m565})},
        {"555.bmp", bmp::codificar(img, {16})},
        {"565.bmp", bmp::codificar(img, {16, 40, false, bmp::BiBitfields, m565})},
        {"rle8.bmp", rle8},
        {"rle4.bmp", rle4},
        {"rle8_arriba_abajo.bmp", bmp::codificar(img, {8, 40, true, bmp::BiRle8})},
        {"rle8_cortado.bmp", rle8.left(rle8.size() / 2)},
        {"rle8_sin_marca_de_fin.bmp", rle8.left(rle8.size() - 2)},
        {"rle4_cortado.bmp", rle4.left(rle4.size() / 2)},
        // A jump, rows ended early and an early end, and runs in absolute mode.
        {"rle8_salto.bmp", bmp::conCabeceras({8, 40, false, bmp::BiRle8}, 5, 4, {0xFF000000, 0xFFFF0000, 0xFF00FF00},
                                             QByteArray::fromHex("0201 0000 00020100 0202 0000 0003010201 00 0001"))},
        {"rle4_absoluto.bmp", bmp::conCabeceras({4, 40, false, bmp::BiRle4}, 5, 1, {0xFF000000, 0xFFFF0000},
                                                QByteArray::fromHex("0005 101010 00 0001"))},
        // Runs past the row, a row too many, a jump past the last row.
        {"rle8_mas_alla.bmp",
         bmp::conCabeceras({8, 40, false, bmp::BiRle8}, 3, 2, {0xFF000000, 0xFFFF0000, 0xFF00FF00},
                           QByteArray::fromHex("0501 0000 0003 020102 00 0000 0302 0000 0002 0001 0001"))},
        // Pixels stored one by one past the row's width, carried on to the next rows and past the last one.
        {"rle8_absoluto_mas_alla.bmp",
         bmp::conCabeceras({8, 40, false, bmp::BiRle8}, 3, 3, {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF},
                           QByteArray::fromHex("0004 01020301 0000 0007 01020302010200 0001"))},
        {"rle4_absoluto_mas_alla.bmp",
         bmp::conCabeceras({4, 40, false, bmp::BiRle4}, 5, 3, {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF},
                           QByteArray::fromHex("0006 12312300 0002 0201 0133 0001"))},
        // Each row's padding stored inside its absolute run: an end of row goes back to the row after the one the
        // run started on. A jump past the last pixel after such a run.
        {"rle8_relleno_en_el_tramo.bmp",
         bmp::conCabeceras({8, 40, false, bmp::BiRle8}, 3, 3, {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF},
                           QByteArray::fromHex("0004 01020300 0000 0004 03010200 0000 0004 02030100 0000 0001"))},
        {"rle8_salto_tras_el_ultimo_pixel.bmp",
         bmp::conCabeceras({8, 40, false, bmp::BiRle8}, 3, 2, {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF},
                           QByteArray::fromHex("0004 01020301 0002 0200 0000 0302 0001"))},
        // Offsets below the head's end (the pixels follow the palette), whole and cut, and inside the palette, at its
        // start too.
        {"desplazamiento_0_8.bmp", ocho0},
        {"desplazamiento_0_8_cortado.bmp", ocho0.left(ocho0.size() - 3)},
        {"desplazamiento_10_24.bmp", conCampo(bmp::codificar(img, {24}), 10, 10)},
        {"desplazamiento_0_555.bmp", conCampo(bmp::codificar(img, {16}), 10, 0)},
        {"desplazamiento_0_rle8.bmp", rle8_0},
        {"desplazamiento_0_rle8_cortado.bmp", rle8_0.left(rle8_0.size() / 2)},
        {"desplazamiento_en_la_paleta.bmp", conCampo(ocho, 10, 14 + 40 + 8)},
        {"desplazamiento_al_principio_de_la_paleta.bmp", conCampo(ocho, 10, 14 + 40)},
        // 0 colours used, fewer stored before the pixels, the rest read on after them.
        {"paleta_corta_8.bmp", conCampo(ocho + despues, 46, 0)},
        // Bit fields on 24 bits, and 10-bit channels on 32.
        {"campos_24.bmp", bmp::codificar(img, {24, 40, false, bmp::BiBitfields, m888})},
        {"campos_10_10_10.bmp",
         bmp::codificar(img, {32, 40, false, bmp::BiBitfields, {0x3FF00000, 0x000FFC00, 0x000003FF, 0}})},
        {"progresivo.jpg", progresivo},
        {"progresivo_cortado.jpg", progresivo.left(progresivo.lastIndexOf("\xFF\xDA"))},
        {"bytes_sueltos_en_la_cabeza.jpg", enLaCabeza(QByteArray("basura"))},
        {"ff00_en_la_cabeza.jpg", enLaCabeza(QByteArray("\xFF\x00", 2))},
        {"relleno_en_la_cabeza.jpg", enLaCabeza(QByteArray("\xFF\xFF\xFF"))},
        {"segmento_corto.jpg", enLaCabeza(comentarioCorto)},
        {"app1_de_longitud_0.jpg", enLaCabeza(QByteArray::fromHex("FFE10000"))},
        {"comentario_de_longitud_1.jpg", enLaCabeza(QByteArray::fromHex("FFFE0001") + QByteArray("hola"))},
        {"dnl_de_longitud_0.jpg", enLaCabeza(QByteArray::fromHex("FFDC0000"))},
        {"gris.jpg", gris},
    };
    for (const Semilla& s : semillas) fuzz::guardar(dir, QString::fromLatin1(s.nombre), s.datos);
}

// The property on one input. Raises InvarianteRota when it breaks.
inline void propiedad(const uint8_t* datos, size_t tamaño) {
    const QByteArray d(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamaño));
    QImage img;
    try {
        img = plataforma::leerImagenDeDatos(d);
    } catch (const plataforma::ErrorPlataforma& e) {
        fuzz::comprobar(e.numero() == plataforma::errores::ImagenNoValida, "se rechaza con el error 481");
        return;
    }
    fuzz::comprobar(!img.isNull() && img.format() == QImage::Format_RGB32, "una imagen aceptada es RGB32");
    fuzz::comprobar(int64_t(img.width()) * img.height() <= 40'000'000, "nunca más píxeles que el tope");
    fuzz::comprobar(plataforma::imagenCompleta(d), "solo se decodifica una imagen completa");
    if (plataforma::claseImagen(d) == plataforma::ClaseImagen::Bmp)
        fuzz::comprobar(img.size() == plataforma::tamañoBmp(d), "un BMP sale del tamaño de su cabecera");
    // Read again when small: a few bytes of run-length data may fill millions of pixels, and a second read of those
    // would only halve the fuzzer's pace; a pixel left unwritten shows on a small picture as well.
    if (int64_t(img.width()) * img.height() <= 1'000'000)
        fuzz::comprobar(plataforma::leerImagenDeDatos(d) == img, "leerla otra vez da los mismos píxeles");
}

}  // namespace fuzz::imagen
