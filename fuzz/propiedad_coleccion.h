#pragma once
// The collection loader on any bytes. First input byte: bit 0 the kind (die stamps / cards); bits 1-2 how the
// rest is taken: 0 as the file itself; 1 and 2 as the file's clear content, which the harness scrambles with the
// personal or the new-collection key (and the tail pass for cards) so that the fuzzer reaches the picture
// decoding and the marks instead of stopping at the head check.
#include "fuzz_comun.h"
#include "logic/collections/archivo_coleccion.h"
#include "logic/collections/codigos.h"
#include "logic/collections/flujo_clave.h"
#include "platform/error.h"
#include "platform/imagenes.h"

#include <QBuffer>
#include <QImage>
#include <QTransform>
#include <cstddef>
#include <cstdint>

namespace fuzz::coleccion {

namespace detalle {
using namespace colecciones;

inline QByteArray cifrarComoColeccion(QByteArray d, TipoColeccion tipo, bool personal) {
    const bool cuños = tipo == TipoColeccion::Cuños;
    const QString clave = cuños ? (personal ? claves::Cuños_personal : claves::Cuños_nueva)
                                : (personal ? claves::Cromos_personal : claves::Cromos_nueva);
    if (d.size() >= BytesCabecera) Cifra_principio_datos(d, clave);
    if (!cuños && d.size() > BytesCola) Cifra_final_datos(d);
    return d;
}

inline QByteArray claroDeCromos(const QImage& img, bool horizontales) {
    QByteArray d = plataforma::codificarJpg(img, 88);
    d.append(static_cast<char>(horizontales ? 253 : 252));
    d.append(8, static_cast<char>(255));
    d.append(8, static_cast<char>(254));
    for (int n = 1; n <= 16; ++n) d.append(static_cast<char>(n * 13));
    return d;
}

inline QByteArray claroDeCuños(const QImage& img) {
    QByteArray d = plataforma::codificarBmp(img);
    for (int n = 1; n <= 16; ++n) {
        d[100 + n - 1] = static_cast<char>(n % 3 ? 255 : 254);
        d[118 + n - 1] = static_cast<char>(n * 15);
    }
    return d;
}

// A 480 x 480 one-bit bitmap: the smallest die-stamp picture the loader takes whole (about 29 KB).
inline QByteArray mapaMono() {
    QImage mono(480, 480, QImage::Format_Mono);
    mono.fill(0);
    for (int y = 0; y < 480; y += 3)
        for (int x = (y * 7) % 5; x < 480; x += 5) mono.setPixel(x, y, 1);
    QByteArray d;
    QBuffer b(&d);
    b.open(QIODevice::WriteOnly);
    mono.save(&b, "BMP");
    for (int n = 1; n <= 16; ++n) {
        d[100 + n - 1] = static_cast<char>(n % 4 ? 255 : 254);
        d[118 + n - 1] = static_cast<char>(n);
    }
    return d;
}

}  // namespace detalle

// The seed corpus (fuzz/corpus/fuzz_coleccion): small pictures of both kinds under both keys, and a whole card
// file as the generator writes it. TARVELIN_FUZZ_GRANDES adds two full-colour die files (700 KB each).
inline void escribirSemillas(const QDir& dir) {
    using namespace colecciones;
    using namespace detalle;
    const QByteArray mono = mapaMono();
    fuzz::guardar(dir, "cunos_mono_personal", QByteArray(1, char(0 | 2)) + mono);
    fuzz::guardar(dir, "cunos_mono_nueva", QByteArray(1, char(0 | 4)) + mono);
    QImage pequeña(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) pequeña.setPixel(x, y, qRgb(x * 4, y * 5, (x ^ y) * 4));
    fuzz::guardar(dir, "cromos_personal", QByteArray(1, char(1 | 2)) + claroDeCromos(pequeña, true));
    fuzz::guardar(dir, "cromos_nueva",
                  QByteArray(1, char(1 | 4)) + claroDeCromos(pequeña.transformed(QTransform().rotate(90)), false));
    fuzz::guardar(dir, "cromos_archivo",
                  QByteArray(1, char(1)) + componerColeccionCromos(plataforma::codificarJpg(pequeña, 88), true));
    if (qEnvironmentVariableIsSet("TARVELIN_FUZZ_GRANDES")) {
        QImage grande(480, 480, QImage::Format_RGB32);
        grande.fill(qRgb(200, 100, 50));
        fuzz::guardar(dir, "cunos_color_personal", QByteArray(1, char(0 | 2)) + claroDeCuños(grande));
        fuzz::guardar(dir, "cunos_archivo", QByteArray(1, char(0)) + componerColeccionCuños(grande));
    }
}

// The property on one input: an accepted collection has its picture (die stamps 480 x 480) and sixteen
// well-formed codes that match their numbers; anything else is refused with a numbered error, never a crash.
// Raises InvarianteRota when it breaks.
inline void propiedad(const uint8_t* datos, size_t tamaño) {
    using namespace colecciones;
    if (tamaño < 1) return;
    const uint8_t modo = datos[0];
    const TipoColeccion tipo = (modo & 1) ? TipoColeccion::Cromos : TipoColeccion::Cuños;
    QByteArray d(reinterpret_cast<const char*>(datos + 1), static_cast<qsizetype>(tamaño - 1));
    const int clave = (modo >> 1) & 3;
    if (clave == 1 || clave == 2) d = detalle::cifrarComoColeccion(d, tipo, clave == 1);
    try {
        const ColeccionLeida c = leerColeccionDeDatos(d, tipo);
        fuzz::comprobar(!c.imagen.isNull(), "una colección aceptada tiene imagen");
        if (tipo == TipoColeccion::Cuños) fuzz::comprobar(c.imagen.size() == QSize(480, 480), "cuños 480 x 480");
        // The load unscrambles the bytes in place and gives them back: what it keeps is the file as read.
        fuzz::comprobar(c.huella.bytes == d, "la huella es el archivo leído");
        fuzz::comprobar(mismaColeccion(d, c.huella, tipo), "el archivo leído es la colección cargada");
        for (int n = 1; n <= 16; ++n) {
            fuzz::comprobar(codigoBienFormado(c.codigos[static_cast<size_t>(n)]), "código de siete letras A-J");
            fuzz::comprobar(c.numeros[static_cast<size_t>(n)] == Numero_regalo(c.semillas[static_cast<size_t>(n)], n),
                            "número del código");
        }
    } catch (const plataforma::ErrorPlataforma&) {
    }
}

}  // namespace fuzz::coleccion
