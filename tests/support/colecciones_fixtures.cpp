/*
 * Builds collection and gift file bytes for tests, plus helpers that read and write files and draw
 * pictures. The file builders assemble their bytes by hand: encode a picture, put the marks and
 * seeds of a Coleccion at fixed places, then run each scrambled range through cifrar with the
 * chosen or default key. imagenColeccion paints each item's tile with colorDeItem, so a test can
 * find an item by its colour after decoding. Failures to read or write add a non-fatal test
 * failure, so the test goes on.
 */
#include "support/colecciones_fixtures.h"

#include "logic/collections/flujo_clave.h"
#include "platform/imagenes.h"

#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>

namespace fixtures {

// `datos` is taken by value, so the caller's array is left as it was. `desde - 1` turns the
// 1-based position into the 0-based one cifrarDatos takes, so the defaults (1, 100) cover bytes 0
// to 99.
QByteArray cifrar(QByteArray datos, const QString& clave, int desde, int cuantos) {
    colecciones::cifrarDatos(datos, clave, desde - 1, cuantos);
    return datos;
}

void escribir(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    // A failed open and a short write give the same message; the file may be left partly written.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(datos) != datos.size())
        ADD_FAILURE() << "no se pudo escribir " << ruta.toStdString();
}

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no se pudo leer " << ruta.toStdString();
        // On failure the caller gets an empty array and the test carries on.
        return {};
    }
    return f.readAll();
}

plataforma::Color colorDeItem(int n) {
    // Far apart from one another, so that a JPEG round trip still tells them apart.
    static const plataforma::Color tabla[17] = {
        plataforma::RGB(0, 0, 0),       plataforma::RGB(230, 30, 30),   plataforma::RGB(30, 200, 30),
        plataforma::RGB(30, 30, 230),   plataforma::RGB(230, 230, 30),  plataforma::RGB(230, 30, 230),
        plataforma::RGB(30, 230, 230),  plataforma::RGB(240, 240, 240), plataforma::RGB(20, 20, 20),
        plataforma::RGB(128, 128, 128), plataforma::RGB(128, 30, 30),   plataforma::RGB(30, 110, 30),
        plataforma::RGB(30, 30, 128),   plataforma::RGB(240, 150, 40),  plataforma::RGB(120, 40, 160),
        plataforma::RGB(40, 140, 140),  plataforma::RGB(170, 200, 110)};
    // Any n outside 0..16 gets element 0, the same black as item 0.
    return tabla[n >= 0 && n <= 16 ? n : 0];
}

QImage imagenColeccion(colecciones::TipoColeccion tipo, bool horizontales) {
    const bool cuños = tipo == colecciones::TipoColeccion::Cuños;
    const int tw = cuños ? 120 : (horizontales ? 160 : 120);
    const int th = cuños ? 120 : (horizontales ? 120 : 160);
    // The picture is 4 x 4 tiles. Die stamps use 120 x 120 tiles (480 x 480); cards use 160 x 120
    // tiles when horizontal and 120 x 160 when vertical.
    QImage img(tw * 4, th * 4, QImage::Format_RGB32);
    QPainter p(&img);
    for (int n = 1; n <= 16; ++n) {
        const plataforma::Color c = colorDeItem(n);
        // Tiles run row by row from the top left. For example, n = 6 gives column (5 % 4) = 1 and
        // row (5 / 4) = 1. The low byte of the colour is red and the third byte is blue.
        p.fillRect(tw * ((n - 1) % 4), th * ((n - 1) / 4), tw, th, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
    return img;
}

QImage imagenPatron(int ancho, int alto, int semilla) {
    QImage img(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x)
            img.setPixel(x, y,
                         qRgb((x * 7 + semilla) & 0xFF, (y * 5 + semilla * 3) & 0xFF, ((x ^ y) + semilla) & 0xFF));
    return img;
}

Coleccion::Coleccion() {
    marcas.fill(255);
    // Element 0 also gets a seed (10), but the file builders only copy elements 1 to 16.
    for (int n = 0; n <= 16; ++n) semillas[static_cast<size_t>(n)] = static_cast<uint8_t>(10 + n);
}

QByteArray datosCuños(const QImage& imagen, const Coleccion& c) {
    QByteArray d = plataforma::codificarBmp(imagen);
    for (int n = 1; n <= 16; ++n) {
        // These lines overwrite picture bytes in place and insert nothing. Marks go at indices
        // 100..115 and seeds at 118..133. Both ranges lie past bytes 0 to 99, which the default
        // cifrar range scrambles, so they stay in the clear.
        d[100 + n - 1] = static_cast<char>(c.marcas[static_cast<size_t>(n)]);
        d[118 + n - 1] = static_cast<char>(c.semillas[static_cast<size_t>(n)]);
    }
    return cifrar(d, c.clave.isEmpty() ? colecciones::claves::Cuños_personal : c.clave);
}

QByteArray datosCromos(const QImage& imagen, const Coleccion& c, int calidad) {
    // The head scramble is applied to the JPEG alone, before the 33 tail bytes (orientation, 16
    // marks, 16 seeds) are appended.
    QByteArray d = cifrar(plataforma::codificarJpg(imagen, calidad),
                          c.clave.isEmpty() ? colecciones::claves::Cromos_personal : c.clave);
    d.append(static_cast<char>(c.orientacion));
    for (int n = 1; n <= 16; ++n) d.append(static_cast<char>(c.marcas[static_cast<size_t>(n)]));
    for (int n = 1; n <= 16; ++n) d.append(static_cast<char>(c.semillas[static_cast<size_t>(n)]));
    // A second pass uses the tail key over 99 bytes starting at 1-based position size - 99. For
    // example, a 1000-byte array gives desde 901: 0-based bytes 900 to 998.
    return cifrar(d, colecciones::claves::Cola_cromos, static_cast<int>(d.size()) - 99, 99);
}

QByteArray datosRegalo(const QByteArray& imagen, colecciones::TipoColeccion tipo) {
    // Only the first 100 bytes are combined (cifrar's defaults); the rest of the picture is
    // unchanged.
    return cifrar(imagen, tipo == colecciones::TipoColeccion::Cuños ? colecciones::claves::Regalo_cuño
                                                                    : colecciones::claves::Regalo_cromo);
}

}  // namespace fixtures
