#pragma once
// The gift opener's decoding on any bytes: the first 100 bytes unscrambled with the kind's gift key, then the
// picture read as the main window will read it; and the target name made from a path. First input byte: bit 0
// the kind; bit 1 set: the rest is the clear picture, which the harness scrambles first, so that the fuzzer
// works on what the picture decoder sees.
#include "fuzz_comun.h"
#include "logic/games/regalos/regalos.h"
#include "platform/error.h"
#include "platform/imagenes.h"

#include <QImage>
#include <cstddef>
#include <cstdint>

namespace fuzz::regalo {

// The seed corpus (fuzz/corpus/fuzz_regalo): a clear bitmap, a clear JPEG and a scrambled gift card.
inline void escribirSemillas(const QDir& dir) {
    using colecciones::TipoColeccion;
    QImage img(32, 24, QImage::Format_RGB32);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x) img.setPixel(x, y, qRgb(x * 8, y * 10, (x + y) * 4));
    fuzz::guardar(dir, "cuno_claro", QByteArray(1, char(2)) + plataforma::codificarBmp(img));
    fuzz::guardar(dir, "cromo_claro", QByteArray(1, char(3)) + plataforma::codificarJpg(img, 88));
    fuzz::guardar(
        dir, "cromo_regalo",
        QByteArray(1, char(1)) + regalos::descifrarRegalo(plataforma::codificarJpg(img, 88), TipoColeccion::Cromos));
}

// The property on one input: the new name carries the picture's extension; decoding changes the first 100
// bytes only; a picture is either refused with a numbered error or decoded. Raises InvarianteRota when it breaks.
inline void propiedad(const uint8_t* datos, size_t tamaño) {
    using colecciones::TipoColeccion;
    if (tamaño < 1) return;
    const TipoColeccion tipo = (datos[0] & 1) ? TipoColeccion::Cromos : TipoColeccion::Cuños;
    QByteArray d(reinterpret_cast<const char*>(datos + 1), static_cast<qsizetype>(tamaño - 1));

    // The target name of a path made of the first bytes.
    const QString ruta = QString::fromLatin1(d.left(48));
    const QString destino = regalos::nombreDestino(ruta, tipo);
    fuzz::comprobar(destino.endsWith(u'.' + regalos::extensionImagen(tipo)), "el nombre nuevo lleva la extensión");

    try {
        if (datos[0] & 2) d = regalos::descifrarRegalo(d, tipo);  // scramble the clear picture
        const QByteArray imagen = regalos::descifrarRegalo(d, tipo);
        fuzz::comprobar(imagen.size() == d.size() && imagen.mid(100) == d.mid(100), "solo los 100 primeros bytes");
        const QImage img = plataforma::leerImagenDeDatos(imagen);
        fuzz::comprobar(!img.isNull(), "una imagen aceptada no es nula");
    } catch (const plataforma::ErrorPlataforma&) {
    }
}

}  // namespace fuzz::regalo
