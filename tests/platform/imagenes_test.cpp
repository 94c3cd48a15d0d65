#include "platform/error.h"
#include "platform/imagenes.h"

#include <QBuffer>
#include <QImageWriter>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "support/bmp_a_mano.h"
#include "support/utiles_prueba.h"

#include "support/jpeg_gris.h"
#include "support/sin_hilos.h"
#include "support/tuberia.h"
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <string>

using namespace plataforma;

namespace {

QImage degradado(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 255) / std::max(1, w - 1), (y * 255) / std::max(1, h - 1), 90));
    return img;
}

QByteArray bytes(std::initializer_list<int> b) {
    QByteArray r;
    for (int v : b) r.append(static_cast<char>(v));
    return r;
}

void escribir(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

uint32_t le32(const QByteArray& d, int i) {
    return uint8_t(d[i]) | (uint8_t(d[i + 1]) << 8) | (uint8_t(d[i + 2]) << 16) | (uint32_t(uint8_t(d[i + 3])) << 24);
}

QStringList contenido(const QTemporaryDir& d) {
    return QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

// ---------------------------------------------------------------- BMP writer

TEST(ImagenesBmp, EscribeLaCabeceraSimpleDe54Bytes) {
    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(qRgb(0x11, 0x22, 0x33));
    img.setPixel(0, 0, qRgb(0xAA, 0xBB, 0xCC));  // top left: in the last row of the file
    const QByteArray b = codificarBmp(img);
    ASSERT_EQ(b.size(), 54 + 2 * 12);
    struct Campo {
        int desplazamiento, bytes;
        uint32_t valor;
        const char* nombre;
    };
    for (const Campo c :
         {Campo{2, 4, 78, "bfSize"}, Campo{6, 4, 0, "reserved"}, Campo{10, 4, 54, "bfOffBits"},
          Campo{14, 4, 40, "biSize"}, Campo{18, 4, 3, "biWidth"}, Campo{22, 4, 2, "biHeight (bottom-up)"},
          Campo{26, 2, 1, "biPlanes"}, Campo{28, 2, 24, "biBitCount"}, Campo{30, 4, 0, "biCompression BI_RGB"},
          Campo{34, 4, 24, "biSizeImage"}, Campo{46, 4, 0, "biClrUsed"}}) {
        const uint32_t v = c.bytes == 2 ? (uint8_t(b[c.desplazamiento]) | (uint8_t(b[c.desplazamiento + 1]) << 8))
                                        : le32(b, c.desplazamiento);
        EXPECT_EQ(v, c.valor) << c.nombre;
    }
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    // The sizes take all four bytes of their fields: 200 x 120 pixels at 3 bytes make 72000 bytes.
    const QByteArray grande = codificarBmp(degradado(200, 120));
    EXPECT_EQ(grande.size(), 72054);
    EXPECT_EQ(le32(grande, 2), 72054u) << "bfSize";
    EXPECT_EQ(le32(grande, 34), 72000u) << "biSizeImage";
    EXPECT_EQ(le32(grande, 18), 200u) << "biWidth";
    EXPECT_EQ(le32(grande, 22), 120u) << "biHeight";
    // Rows of 9 bytes padded to 12, bottom-up, blue-green-red.
    EXPECT_EQ(b.mid(54, 12), QByteArray::fromHex("332211332211332211000000"));
    EXPECT_EQ(b.mid(66, 12), QByteArray::fromHex("CCBBAA332211332211000000"));
}

TEST(ImagenesBmp, IdaYVueltaExactaYGuardadoSeguro) {
    QTemporaryDir d;
    const QImage img = degradado(37, 11);  // odd width: padded rows
    const QString ruta = d.filePath(QStringLiteral("a.bmp"));
    guardarBmp(img, ruta);
    const QImage leida = leerImagen(ruta);
    EXPECT_EQ(leida.format(), QImage::Format_RGB32);
    EXPECT_EQ(leida, img);
    EXPECT_EQ(contenido(d), QStringList{QStringLiteral("a.bmp")});  // no temporary left behind
    EXPECT_EQ(prueba::numeroDeError([&] { guardarBmp(img, d.filePath(QStringLiteral("no/hay/a.bmp"))); }),
              errores::RutaNoEncontrada);
}

// ---------------------------------------------------------------- JPEG writer

TEST(ImagenesJpg, LaCalidadLlegaALaTablaDeCuantificacion) {
    const QByteArray jpg = codificarJpg(degradado(64, 48), 88);
    ASSERT_FALSE(jpg.isEmpty());
    const int dqt = jpg.indexOf("\xFF\xDB");
    ASSERT_GT(dqt, 0);
    // Marker, 2-byte length, precision/table byte, then the luminance table in zigzag order.
    EXPECT_EQ(uint8_t(jpg[dqt + 4]), 0);
    EXPECT_EQ(uint8_t(jpg[dqt + 5]), 4);
    EXPECT_EQ(uint8_t(jpg[dqt + 6]), 3);
    const QByteArray q50 = codificarJpg(degradado(64, 48), 50);
    const int dqt50 = q50.indexOf("\xFF\xDB");
    EXPECT_EQ(uint8_t(q50[dqt50 + 5]), 16);
}

TEST(ImagenesJpg, DIWriteJpgEscribeReemplazaEInformaDelFallo) {
    QTemporaryDir d;
    const QString ruta = d.filePath(QStringLiteral("sello de hoy.jpg"));
    escribir(ruta, QByteArray("an older file that must be replaced"));
    const QImage img = degradado(50, 40);
    EXPECT_EQ(DIWriteJpg(img, ruta, 88, 0), 1);
    const QImage leida = leerImagen(ruta);
    EXPECT_EQ(leida.size(), img.size());
    int error = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x) error = std::max(error, std::abs(qRed(leida.pixel(x, y)) - qRed(img.pixel(x, y))));
    EXPECT_LT(error, 24);
    EXPECT_EQ(contenido(d), QStringList{QStringLiteral("sello de hoy.jpg")});  // nothing else left behind

    // A missing folder, a folder in the way, an empty picture: another result, nothing written.
    EXPECT_NE(DIWriteJpg(img, d.filePath(QStringLiteral("falta/x.jpg")), 88, 0), 1);
    QDir(d.path()).mkdir(QStringLiteral("carpeta.jpg"));
    EXPECT_NE(DIWriteJpg(img, d.filePath(QStringLiteral("carpeta.jpg")), 88, 0), 1);
    EXPECT_NE(DIWriteJpg(QImage(), d.filePath(QStringLiteral("vacia.jpg")), 88, 0), 1);
    EXPECT_EQ(contenido(d), (QStringList{QStringLiteral("carpeta.jpg"), QStringLiteral("sello de hoy.jpg")}));
    EXPECT_EQ(leerImagen(ruta).size(), img.size());  // the earlier file is intact
}

// ---------------------------------------------------------------- reader

TEST(ImagenesLectura, LeeBmpYJpegDeMemoria) {
    const QImage img = degradado(20, 10);
    EXPECT_EQ(leerImagenDeDatos(codificarBmp(img)), img);
    const QImage j = leerImagenDeDatos(codificarJpg(img, 88));
    EXPECT_EQ(j.size(), img.size());
    EXPECT_EQ(j.format(), QImage::Format_RGB32);
}

TEST(ImagenesLectura, UnaEntradaMalaLanzaUnErrorNumeradoYNoCreaNada) {
    QTemporaryDir d;
    const QImage img = degradado(40, 30);
    const QByteArray bmp = codificarBmp(img);
    const QByteArray jpg = codificarJpg(img, 88);
    QByteArray png;
    {
        QImage p(4, 4, QImage::Format_RGB32);
        p.fill(Qt::red);
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        p.save(&b, "PNG");
    }
    // A head that announces 60000 x 60000 pixels in a few bytes.
    QByteArray enorme = codificarBmp(degradado(2, 2));
    for (int i = 0; i < 4; ++i) enorme[18 + i] = enorme[22 + i] = char((60000 >> (8 * i)) & 0xFF);

    struct Caso {
        const char* nombre;
        QByteArray datos;
    };
    const Caso casos[] = {
        {"texto.bmp", QByteArray("esto no es una imagen\r\n")},
        {"vacio.jpg", QByteArray()},
        {"corto.bmp", bmp.left(bmp.size() / 2)},
        {"solo_cabecera.bmp", bmp.left(54)},
        {"corto.jpg", jpg.left(jpg.size() / 2)},
        {"png.jpg", png},  // a picture, but of a kind the program does not read
        {"enorme.bmp", enorme},
    };
    for (const Caso& c : casos) {
        const QString ruta = d.filePath(QString::fromLatin1(c.nombre));
        escribir(ruta, c.datos);
        EXPECT_EQ(prueba::numeroDeError([&] { leerImagen(ruta); }), errores::ImagenNoValida) << c.nombre;
        EXPECT_EQ(prueba::numeroDeError([&] { leerImagenDeDatos(c.datos); }), errores::ImagenNoValida) << c.nombre;
    }
    const QStringList antes = contenido(d);
    QDir(d.path()).mkdir(QStringLiteral("carpeta.bmp"));
    EXPECT_EQ(prueba::numeroDeError([&] { leerImagen(d.filePath(QStringLiteral("carpeta.bmp"))); }),
              errores::AccesoRutaArchivo);
    EXPECT_EQ(prueba::numeroDeError([&] { leerImagen(d.filePath(QStringLiteral("no_existe.jpg"))); }),
              errores::ArchivoNoEncontrado);
    EXPECT_FALSE(QFile::exists(d.filePath(QStringLiteral("no_existe.jpg"))));
    QStringList despues = contenido(d);
    despues.removeAll(QStringLiteral("carpeta.bmp"));
    EXPECT_EQ(despues, antes);
}

// ---------------------------------------------------------------- the one head and completeness rule

namespace {
// A JPEG segment: marker, length, payload.
QByteArray segmento(uint8_t marca, const QByteArray& carga) {
    QByteArray s;
    s.append(char(0xFF)).append(char(marca));
    const int n = carga.size() + 2;
    s.append(char(n >> 8)).append(char(n & 0xFF));
    return s + carga;
}
}  // namespace

TEST(ImagenesCabecera, LaClaseYElTamañoBmpSalenDeLosPrimerosBytes) {
    const QByteArray bmp = codificarBmp(degradado(480, 480));
    const QByteArray jpg = codificarJpg(degradado(20, 10), 88);
    EXPECT_EQ(claseImagen(bmp), ClaseImagen::Bmp);
    EXPECT_EQ(claseImagen(jpg.left(3)), ClaseImagen::Jpg);
    EXPECT_EQ(claseImagen(QByteArray("\xFF\xD8", 2)), ClaseImagen::Ninguna);
    EXPECT_EQ(claseImagen(QByteArray("GIF89a")), ClaseImagen::Ninguna);
    EXPECT_EQ(tamañoBmp(bmp.left(26)), QSize(480, 480));
    EXPECT_FALSE(tamañoBmp(bmp.left(25)).isValid());
    EXPECT_EQ(tamañoBmp(bmp.left(54)), QSize(480, 480));
    EXPECT_FALSE(tamañoBmp(jpg).isValid());
    QByteArray arribaAbajo = bmp;  // a top-down bitmap announces a negative height
    arribaAbajo[22] = char(0x20), arribaAbajo[23] = char(0xFE), arribaAbajo[24] = char(0xFF),
    arribaAbajo[25] = char(0xFF);
    EXPECT_EQ(tamañoBmp(arribaAbajo), QSize(480, 480));
}

TEST(ImagenesCabecera, UnJpegEstaCompletoSiSuBarridoAcabaConLaMarcaDeFin) {
    const QByteArray jpg = codificarJpg(degradado(64, 48), 88);
    ASSERT_TRUE(jpg.endsWith("\xFF\xD9"));
    EXPECT_TRUE(imagenCompleta(jpg));
    EXPECT_TRUE(imagenCompleta(jpg + QByteArray(500, 'x')));  // bytes after the end, as some cameras add
    EXPECT_FALSE(imagenCompleta(jpg.left(jpg.size() - 2)));
    EXPECT_FALSE(imagenCompleta(jpg.left(jpg.size() - 1)));  // the marker's 0xFF alone, last
    EXPECT_FALSE(imagenCompleta(jpg.left(jpg.size() / 2)));
    EXPECT_FALSE(imagenCompleta(jpg.left(2)));
    // A thumbnail inside an application segment carries its own scan and end marker: they do not make the main
    // picture complete once it is cut.
    const QByteArray miniatura = codificarJpg(degradado(8, 8), 50);
    const QByteArray conMiniatura = jpg.left(2) + segmento(0xE1, QByteArray("Exif\0\0", 6) + miniatura) + jpg.mid(2);
    EXPECT_TRUE(imagenCompleta(conMiniatura));
    EXPECT_FALSE(imagenCompleta(conMiniatura.left(conMiniatura.size() - 40)));
    EXPECT_NO_THROW(leerImagenDeDatos(conMiniatura));
    EXPECT_THROW(leerImagenDeDatos(conMiniatura.left(conMiniatura.size() - 40)), ErrorPlataforma);
    // A segment whose length runs past the data.
    EXPECT_FALSE(imagenCompleta(QByteArray("\xFF\xD8\xFF\xE0\x7F\xFF", 6)));
}

namespace {

QByteArray progresivo(const QImage& img) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "jpeg");
    w.setQuality(88);
    w.setProgressiveScanWrite(true);
    return w.write(img) ? b : QByteArray();
}

// Where each scan starts (its FF DA marker) in a JPEG this program or Qt wrote: their tables hold no FF byte, and
// a scan's data holds none but before 00 or a restart marker.
QList<qsizetype> barridos(const QByteArray& jpg) {
    QList<qsizetype> r;
    for (qsizetype i = jpg.indexOf("\xFF\xDA"); i >= 0; i = jpg.indexOf("\xFF\xDA", i + 2)) r.append(i);
    return r;
}

// The JPEG with its last scan repeated until it has `cuantos` scans: a decoder reads it, to the picture's size (a
// refinement scan repeated refines again, so some pixels change).
QByteArray conBarridos(const QByteArray& jpg, qsizetype cuantos) {
    const QList<qsizetype> b = barridos(jpg);
    const qsizetype fin = jpg.lastIndexOf("\xFF\xD9");
    const QByteArray ultimo = jpg.mid(b.last(), fin - b.last());
    return jpg.left(fin) + ultimo.repeated(cuantos - b.size()) + jpg.mid(fin);
}

// A JPEG head of `ancho` x `alto` pixels, one component, progressive, followed by `cuantos` scans without data:
// a few bytes each, and a decoder goes over the whole picture at every one.
QByteArray barridosVacios(int ancho, int alto, int cuantos) {
    QByteArray d("\xFF\xD8", 2);
    d += segmento(0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));
    d += segmento(0xC2, bytes({8, alto >> 8, alto & 0xFF, ancho >> 8, ancho & 0xFF, 1, 1, 0x11, 0}));
    d += segmento(0xC4, bytes({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    d += segmento(0xDA, bytes({1, 1, 0, 0, 0, 0})).repeated(cuantos);
    return d + QByteArray("\xFF\xD9", 2);
}

}  // namespace

// A progressive JPEG is whole when every scan leads to the next and the last to the end-of-image marker; bytes
// inside a segment between scans (a comment, a table) are never taken for that marker.
TEST(ImagenesCabecera, UnJpegProgresivoEstaCompletoSiCadaBarridoLlevaAlSiguiente) {
    const QImage img = degradado(64, 48);
    const QByteArray jpg = progresivo(img);
    const QList<qsizetype> b = barridos(jpg);
    ASSERT_GE(b.size(), 3) << "a progressive JPEG";
    EXPECT_TRUE(imagenCompleta(jpg));
    EXPECT_EQ(leerImagenDeDatos(jpg).size(), img.size());

    const QByteArray comentario = segmento(0xFE, QByteArray("fin: \xFF\xD9 aqu\xED", 11));
    // A comment between two scans is skipped whole.
    const QByteArray conComentario = jpg.left(b[1]) + comentario + jpg.mid(b[1]);
    EXPECT_TRUE(imagenCompleta(conComentario));
    EXPECT_EQ(leerImagenDeDatos(conComentario), leerImagenDeDatos(jpg));
    // Cut after its first scan, with or without a comment holding FF D9, or inside that comment: refused.
    struct Caso {
        const char* nombre;
        QByteArray datos;
    };
    for (const Caso& c : {Caso{"tras el primer barrido", jpg.left(b[1])},
                          Caso{"tras un comentario con FF D9", jpg.left(b[1]) + comentario},
                          Caso{"dentro de un comentario con FF D9", jpg.left(b[1]) + comentario.left(10)},
                          Caso{"a media tabla tras un barrido", jpg.left(b[1] - 5)},
                          Caso{"sin su último byte", jpg.left(jpg.size() - 1)}}) {
        EXPECT_FALSE(imagenCompleta(c.datos)) << c.nombre;
        EXPECT_EQ(prueba::numeroDeError([&] { leerImagenDeDatos(c.datos); }), errores::ImagenNoValida) << c.nombre;
    }
}

// Inside a scan's data a 0xFF is a stuffed byte (FF 00) or a restart marker (FF D0 to FF D7), and fill bytes may
// precede a marker: none of them ends the scan, the end-of-image marker does.
TEST(ImagenesCabecera, LosBytesDeUnBarridoNoSonMarcas) {
    const QByteArray cabeza = QByteArray("\xFF\xD8", 2) + segmento(0xDA, bytes({1, 1, 0, 0, 63, 0}));
    struct Caso {
        const char* nombre;
        QByteArray barrido;
        bool completo;
    };
    for (const Caso& c : {
             Caso{"bytes rellenos y reinicios", bytes({0x12, 0xFF, 0, 0x34, 0xFF, 0xD0, 0x56, 0xFF, 0xD7, 0xFF, 0xD9}),
                  true},
             Caso{"bytes de relleno antes del fin", bytes({0x12, 0xFF, 0xFF, 0xFF, 0xD9}), true},
             Caso{"sin marca de fin", bytes({0x12, 0xFF, 0, 0x34, 0xFF, 0xD7}), false},
             Caso{"solo el FF de la marca", bytes({0x12, 0xFF}), false},
             Caso{"una tabla que pasa del final", bytes({0x12, 0xFF, 0xC4, 0x00, 0x40, 0xFF, 0xD9}), false},
         }) {
        EXPECT_EQ(imagenCompleta(cabeza + c.barrido), c.completo) << c.nombre;
    }
}

namespace {
// The data with `insertados` put in at `en`.
QByteArray insertando(QByteArray d, qsizetype en, const QByteArray& insertados) { return d.insert(en, insertados); }
// A segment whose length says `menos` bytes fewer than the payload it is written with: those last bytes are left
// between it and the next marker.
QByteArray segmentoCorto(uint8_t marca, const QByteArray& carga, int menos) {
    QByteArray s = segmento(marca, carga);
    const int n = carga.size() + 2 - menos;
    s[2] = char(n >> 8), s[3] = char(n & 0xFF);
    return s;
}
}  // namespace

// Between one segment of a JPEG's head and the next marker a decoder skips what is no marker: stray bytes (libjpeg
// warns "extraneous bytes before marker" and reads on), fill bytes FF, a stray FF 00, a restart marker, the end of
// a segment whose length is shorter than what its writer put there. It still steps over each segment's body by its
// length, whatever the body holds. Such a file reads to the pixels of the file without them, as other readers read
// it; bytes that never reach a marker, or an end before any scan, are no picture.
TEST(ImagenesCabecera, UnJpegConBytesSueltosEnSuCabezaSeLeeComoSinEllos) {
    const QByteArray jpg = codificarJpg(degradado(64, 48), 88);
    const QImage esperada = leerImagenDeDatos(jpg);
    const qsizetype tabla = jpg.indexOf("\xFF\xDB");  // the first table, after the application segment
    const qsizetype barrido = barridos(jpg).first();
    ASSERT_GT(tabla, 2);
    ASSERT_GT(barrido, tabla);
    struct Caso {
        const char* nombre;
        QByteArray datos;
        bool seLee;
    };
    for (const Caso& c : {
             Caso{"bytes sueltos antes de una marca", insertando(jpg, tabla, QByteArray("basura")), true},
             Caso{"bytes sueltos antes del primer barrido", insertando(jpg, barrido, bytes({0x12, 0x34, 0x56})), true},
             Caso{"un FF 00 antes de una marca", insertando(jpg, tabla, bytes({0xFF, 0x00})), true},
             Caso{"un FF 00 y bytes sueltos tras la marca de inicio", insertando(jpg, 2, bytes({0xFF, 0x00, 'a', 'b'})),
                  true},
             Caso{"bytes de relleno antes de una marca", insertando(jpg, tabla, bytes({0xFF, 0xFF, 0xFF})), true},
             Caso{"bytes de relleno antes del primer barrido", insertando(jpg, barrido, bytes({0xFF, 0xFF})), true},
             Caso{"una marca de reinicio en la cabeza", insertando(jpg, tabla, bytes({0xFF, 0xD0})), true},
             Caso{"un comentario más corto que sus datos",
                  insertando(jpg, tabla, segmentoCorto(0xFE, QByteArray("un comentario largo"), 6)), true},
             Caso{"un segmento APP14 más corto que sus datos",
                  insertando(jpg, tabla, segmentoCorto(0xEE, bytes({'A', 'j', 'e', 'n', 'o', 0, 1, 2, 3, 4, 5, 6}), 4)),
                  true},
             // An application segment, a comment or a number-of-lines segment (DNL) whose length says 0 or 1, too
             // short to hold that length, ends after it, as libjpeg steps over it; what its writer put after it is
             // stray bytes. A table, a frame head or a scan head of such a length is refused, as libjpeg refuses it.
             Caso{"un APP0 de longitud 0", insertando(jpg, tabla, bytes({0xFF, 0xE0, 0, 0})), true},
             Caso{"un APP1 de longitud 1 con datos detrás",
                  insertando(jpg, tabla, bytes({0xFF, 0xE1, 0, 1, 'E', 'x', 'i', 'f', 0, 0})), true},
             Caso{"un APP15 de longitud 1", insertando(jpg, barrido, bytes({0xFF, 0xEF, 0, 1})), true},
             Caso{"un comentario de longitud 0", insertando(jpg, tabla, bytes({0xFF, 0xFE, 0, 0})), true},
             Caso{"un comentario de longitud 1 con su texto detrás",
                  insertando(jpg, tabla, bytes({0xFF, 0xFE, 0, 1, 'h', 'o', 'l', 'a'})), true},
             Caso{"un DNL de longitud 0", insertando(jpg, tabla, bytes({0xFF, 0xDC, 0, 0})), true},
             Caso{"un DNL de longitud 1 con datos detrás", insertando(jpg, barrido, bytes({0xFF, 0xDC, 0, 1, 0, 48})),
                  true},
             Caso{"una tabla de cuantificación de longitud 1", insertando(jpg, tabla, bytes({0xFF, 0xDB, 0, 1})),
                  false},
             Caso{"una tabla de Huffman de longitud 0", insertando(jpg, tabla, bytes({0xFF, 0xC4, 0, 0})), false},
             Caso{"una cabecera de cuadro de longitud 1", insertando(jpg, tabla, bytes({0xFF, 0xC0, 0, 1})), false},
             Caso{"una cabecera de barrido de longitud 1", insertando(jpg, barrido, bytes({0xFF, 0xDA, 0, 1})), false},
             Caso{"bytes sueltos sin marca detrás", jpg.left(tabla) + QByteArray("basura"), false},
             Caso{"bytes sueltos y la marca de fin antes de ningún barrido",
                  jpg.left(tabla) + QByteArray("basura\xFF\xD9"), false},
         }) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(imagenCompleta(c.datos), c.seLee);
        if (c.seLee) {
            QImage leida;
            EXPECT_NO_THROW(leida = leerImagenDeDatos(c.datos));
            EXPECT_EQ(leida, esperada);
        } else {
            EXPECT_EQ(prueba::numeroDeError([&] { leerImagenDeDatos(c.datos); }), errores::ImagenNoValida);
        }
    }
}

// At most 500 scans: some kilobytes of empty scans under a large head would hold the window for seconds in the
// decoder, which goes over the whole picture at every scan.
TEST(ImagenesCabecera, UnJpegDeMasDe500BarridosNoSeLee) {
    const QImage img = degradado(64, 48);
    const QByteArray jpg = progresivo(img);
    const QByteArray quinientos = conBarridos(jpg, 500);
    const QByteArray quinientosUno = conBarridos(jpg, 501);
    ASSERT_EQ(barridos(quinientos).size(), 500);
    ASSERT_EQ(barridos(quinientosUno).size(), 501);
    EXPECT_TRUE(imagenCompleta(quinientos));
    EXPECT_EQ(leerImagenDeDatos(quinientos).size(), img.size());
    EXPECT_FALSE(imagenCompleta(quinientosUno));
    EXPECT_EQ(prueba::numeroDeError([&] { leerImagenDeDatos(quinientosUno); }), errores::ImagenNoValida);
    // 8000 x 5000 pixels and 1000 empty scans in 10 KB: refused before the decoder sees it.
    const QByteArray vacios = barridosVacios(8000, 5000, 1000);
    EXPECT_LT(vacios.size(), 11000);
    EXPECT_FALSE(imagenCompleta(vacios));
    EXPECT_EQ(prueba::numeroDeError([&] { leerImagenDeDatos(vacios); }), errores::ImagenNoValida);
    EXPECT_TRUE(imagenCompleta(barridosVacios(80, 50, 500)));
}

TEST(ImagenesCabecera, UnBmpEstaCompletoSiTieneTodasLasFilasQueAnuncia) {
    const QByteArray bmp = codificarBmp(degradado(480, 480));
    EXPECT_TRUE(imagenCompleta(bmp));
    EXPECT_FALSE(imagenCompleta(bmp.left(bmp.size() - 1)));
    EXPECT_FALSE(imagenCompleta(bmp.left(54)));
    QByteArray ancho = bmp;  // 60000 x 60000 announced in a few bytes
    ancho[18] = char(0x60), ancho[19] = char(0xEA), ancho[22] = char(0x60), ancho[23] = char(0xEA);
    EXPECT_FALSE(imagenCompleta(ancho));
    EXPECT_FALSE(imagenCompleta(QByteArray("no es una imagen")));
}

// A named pipe is no file: it is refused without waiting in it, as opening it to read would wait for a writer
// for ever.
TEST(ImagenesLectura, UnaTuberiaConNombreSeRechazaSinEsperarEnElla) {
    QTemporaryDir d;
    prueba::Tuberia tuberia(d.filePath(QStringLiteral("tubería.bmp")));
    ASSERT_TRUE(tuberia.creada());
    EXPECT_EQ(prueba::numeroDeError([&] { leerImagen(tuberia.ruta()); }), errores::AccesoRutaArchivo);
    EXPECT_FALSE(tuberia.esperoUnLector()) << "the reader opened the pipe and waited for a writer";
}

TEST(ImagenesLectura, UnArchivoDeImagenPorEncimaDelTopeDelCargadorSeRechazaSinLeerlo) {
    QTemporaryDir d;
    const QString ruta = d.filePath(QStringLiteral("enorme.jpg"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.write("\xFF\xD8\xFF", 3) == 3);
    ASSERT_TRUE(f.resize(int64_t(8) << 30));  // sparse: 8 GiB announced, no room taken
    f.close();
    EXPECT_EQ(prueba::numeroDeError([&] { leerImagen(ruta); }), errores::SinMemoria);
}

// ---------------------------------------------------------------- BMP layouts other programs write

namespace {

namespace bmp = prueba::bmp;

// A small picture as text, row by row from the top: "ff0000 00ff00 / ...".
std::string pixeles(const QImage& img) {
    std::string s;
    for (int y = 0; y < img.height(); ++y) {
        if (y > 0) s += " /";
        for (int x = 0; x < img.width(); ++x) {
            char c[8];
            std::snprintf(c, sizeof c, "%06x", unsigned(img.pixel(x, y) & 0xFFFFFF));
            s += (x > 0 || y > 0 ? " " : "") + std::string(c);
        }
    }
    return s;
}

QImage dePixeles(int ancho, int alto, std::initializer_list<QRgb> colores) {
    QImage img(ancho, alto, QImage::Format_RGB32);
    auto c = colores.begin();
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) img.setPixel(x, y, *c++);
    return img;
}

// Six colours; two, for one bit; and six that 5 and 6 bits a channel hold exactly.
const char* const Seis = "ff0000 00ff00 0000ff / ffffff 000000 336699";
const char* const Dos = "ff0000 00ff00 ff0000 / 00ff00 00ff00 ff0000";
const char* const Puros = "ff0000 00ff00 0000ff / ffffff 000000 ff00ff";
QImage seis() { return dePixeles(3, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x336699}); }
QImage dos() { return dePixeles(3, 2, {0xFF0000, 0x00FF00, 0xFF0000, 0x00FF00, 0x00FF00, 0xFF0000}); }
QImage puros() { return dePixeles(3, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFF00FF}); }

// Run-length data by hand, on a palette whose first colour is the background the skipped pixels show.
const QList<QRgb> PaletaRle = {0xFF336699, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
QByteArray rle8(int ancho, int alto, const QByteArray& datos) {
    return bmp::conCabeceras({8, 40, false, bmp::BiRle8}, ancho, alto, PaletaRle, datos);
}
QByteArray rle4(int ancho, int alto, const QByteArray& datos) {
    return bmp::conCabeceras({4, 40, false, bmp::BiRle4}, ancho, alto, PaletaRle, datos);
}
// The same on a palette of `colores` greys, entry i the grey (i, i, i): index 0x12 shows as "121212".
QList<QRgb> paletaGris(int colores) {
    QList<QRgb> p;
    for (int i = 0; i < colores; ++i) p.append(qRgb(i, i, i));
    return p;
}
QByteArray rle8Gris(int ancho, int alto, const QByteArray& datos) {
    return bmp::conCabeceras({8, 40, false, bmp::BiRle8}, ancho, alto, paletaGris(256), datos);
}
QByteArray rle4Gris(int ancho, int alto, const QByteArray& datos) {
    return bmp::conCabeceras({4, 40, false, bmp::BiRle4}, ancho, alto, paletaGris(16), datos);
}

QByteArray cortado(const QByteArray& d, qsizetype quitar) { return d.left(d.size() - quitar); }

using bmp::conCampo;
// The data without its last bytes, as a writer that leaves them out writes it: the file's size in its head
// says so.
QByteArray sinLosUltimos(const QByteArray& d, qsizetype quitar) {
    return conCampo(cortado(d, quitar), 2, static_cast<uint32_t>(d.size() - quitar));
}
QByteArray conDesplazamiento(const QByteArray& d, uint32_t desplazamiento) { return conCampo(d, 10, desplazamiento); }
QByteArray conColoresUsados(const QByteArray& d, uint32_t colores) { return conCampo(d, 46, colores); }
// `n` bytes more between the palette and the pixels, the offset moved past them.
QByteArray conHueco(QByteArray d, int n) {
    const uint32_t desplazamiento = le32(d, 10);
    d.insert(desplazamiento, QByteArray(n, '\x5A'));
    return conCampo(conDesplazamiento(d, desplazamiento + n), 2, static_cast<uint32_t>(d.size()));
}

// An 8-bit picture whose head says 0 colours used (so 256) but stores 16 before its pixels, and more bytes after
// them: the palette reads on past the offset (index 20 takes three bytes of what follows the pixels), the pixels
// start at the offset.
QByteArray paletaCorta() {
    QList<QRgb> paleta = {0xFF336699, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    for (int i = 0; i < 12; ++i) paleta.append(qRgb(i * 10, 200, i * 10));
    QByteArray despues;
    for (int i = 0; i < 1000; ++i) despues.append(static_cast<char>((i * 7) % 251));
    return conColoresUsados(bmp::conCabeceras({8}, 4, 1, paleta, bytes({1, 2, 15, 20}) + despues), 0);
}

// An 8-bit picture whose offset points at its third palette entry: the pixels are read from there, the palette
// whole from the head's end. The entries are chosen so that their bytes are indices of the palette.
QByteArray dentroDeLaPaleta() {
    const QByteArray d =
        bmp::conCabeceras({8}, 3, 2, {0xFF336699, 0xFFFF0000, 0xFF010203, 0xFF030001}, bytes({1, 2, 3, 0, 3, 2, 1, 0}));
    return conDesplazamiento(d, 14 + 40 + 8);
}

// An 8-bit picture whose offset is the start of its palette, the head's end itself: the pixels are read from the
// palette's first entries, chosen so that their bytes are indices of it, and not from the bytes after it, as
// ImageMagick and GraphicsMagick read them.
QByteArray alPrincipioDeLaPaleta() {
    const QByteArray d =
        bmp::conCabeceras({8}, 3, 2, {0xFF010203, 0xFF030001, 0xFFFF0000, 0xFF336699}, bytes({2, 3, 0, 0, 0, 1, 2, 0}));
    return conDesplazamiento(d, 14 + 40);
}

struct CasoBmp {
    const char* nombre;
    QByteArray datos;
    const char* esperado;  // the pixels, or nullptr: refused as no picture
};

std::vector<CasoBmp> casosBmp() {
    using bmp::Forma;
    const auto m565 = std::array<uint32_t, 4>{0xF800, 0x07E0, 0x001F, 0};
    const auto m888 = std::array<uint32_t, 4>{0xFF0000, 0x00FF00, 0x0000FF, 0};
    const auto m8888 = std::array<uint32_t, 4>{0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000};
    const QByteArray rle8Entero = bmp::codificar(seis(), {8, 40, false, bmp::BiRle8});
    const QByteArray rle4Entero = bmp::codificar(seis(), {4, 40, false, bmp::BiRle4});
    return {
        // Top-down: a negative height in the head.
        {"arriba abajo, 1 bit", bmp::codificar(dos(), {1, 40, true}), Dos},
        {"arriba abajo, 4 bits", bmp::codificar(seis(), {4, 40, true}), Seis},
        {"arriba abajo, 8 bits", bmp::codificar(seis(), {8, 40, true}), Seis},
        {"arriba abajo, 24 bits", bmp::codificar(seis(), {24, 40, true}), Seis},
        {"arriba abajo, 32 bits", bmp::codificar(seis(), {32, 40, true}), Seis},
        {"arriba abajo, 1 x 1", bmp::codificar(dePixeles(1, 1, {0x336699}), {24, 40, true}), "336699"},
        {"arriba abajo, cabecera OS/2", bmp::codificar(seis(), {24, 12, true}), Seis},
        {"arriba abajo, 16 bits 5-6-5", bmp::codificar(puros(), {16, 40, true, bmp::BiBitfields, m565}), Puros},
        {"arriba abajo, cabecera V5", bmp::codificar(seis(), {32, 124, true, bmp::BiBitfields, m888}), Seis},
        // The info head with the colour masks in it: 52 bytes, 56 with the alpha mask.
        {"cabecera 52, 32 bits con máscaras", bmp::codificar(seis(), {32, 52, false, bmp::BiBitfields, m888}), Seis},
        {"cabecera 56, 32 bits con máscara alfa", bmp::codificar(seis(), {32, 56, false, bmp::BiBitfields, m8888}),
         Seis},
        {"cabecera 52, 8 bits (la paleta tras ella)", bmp::codificar(seis(), {8, 52}), Seis},
        {"cabecera 56, 4 bits arriba abajo", bmp::codificar(seis(), {4, 56, true}), Seis},
        {"cabecera 56, 24 bits", bmp::codificar(seis(), {24, 56}), Seis},
        {"cabecera OS/2 de 64 bytes, 8 bits", bmp::codificar(seis(), {8, 64}), Seis},
        {"cabecera 56, 16 bits 5-6-5", bmp::codificar(puros(), {16, 56, false, bmp::BiBitfields, m565}), Puros},
        // 16 bits: each channel widened so that its largest value is 255. White, a mid grey (16 of 31, 32 of 63)
        // and one pure channel, stored by hand.
        {"16 bits 5-5-5", bmp::conCabeceras({16}, 3, 1, {}, bytes({0xFF, 0x7F, 0x10, 0x42, 0x00, 0x7C, 0, 0})),
         "ffffff 848484 ff0000"},
        {"16 bits 5-6-5",
         bmp::conCabeceras({16, 40, false, bmp::BiBitfields, m565}, 3, 1, {},
                           bytes({0xFF, 0xFF, 0x10, 0x84, 0xE0, 0x07, 0, 0})),
         "ffffff 848284 00ff00"},
        {"16 bits 5-6-5, cabecera V4", bmp::codificar(puros(), {16, 108, false, bmp::BiBitfields, m565}), Puros},
        // Without bit fields 16 bits are 5-5-5, whatever masks a larger head holds.
        {"16 bits 5-5-5, cabecera V4 sin campos de bits", bmp::codificar(puros(), {16, 108}), Puros},
        {"16 bits 5-5-5, cabecera V5 con máscaras 5-6-5 sin usar",
         bmp::codificar(puros(), {16, 124, false, bmp::BiRgb, m565}), Puros},
        // Bit fields on 24 bits are read as blue, green, red, as other readers do, whatever the masks say; on 32
        // bits a channel of 10 keeps its top 8 bits.
        {"24 bits con campos de bits", bmp::codificar(seis(), {24, 40, false, bmp::BiBitfields, m888}), Seis},
        {"24 bits con campos de bits cambiados",
         bmp::codificar(seis(), {24, 108, false, bmp::BiBitfields, {0x0000FF, 0x00FF00, 0xFF0000, 0}}), Seis},
        {"32 bits 10-10-10",
         bmp::conCabeceras({32, 40, false, bmp::BiBitfields, {0x3FF00000, 0x000FFC00, 0x000003FF, 0}}, 3, 1, {},
                           bytes({0, 0, 0xF0, 0x3F, 0x03, 0xFC, 0x0F, 0x20, 0xFF, 0xFF, 0xFF, 0x3F})),
         "ff0000 80ff00 ffffff"},
        // Where the pixels start: at the offset when it lies at or past the head, whatever the palette says;
        // right after the palette when it lies inside the head (0, often), a palette of 3-byte entries under the
        // OS/2 head. An offset at the masks after a 40-byte head (a writer that forgot them) is inside the head
        // too: the pixels follow the masks, as Qt reads them.
        {"8 bits, un hueco antes de los píxeles", conHueco(bmp::codificar(seis(), {8}), 5), Seis},
        {"cabecera 52, 24 bits, un hueco antes de los píxeles", conHueco(bmp::codificar(seis(), {24, 52}), 6), Seis},
        {"cabecera 56, 8 bits, un hueco antes de los píxeles", conHueco(bmp::codificar(seis(), {8, 56}), 3), Seis},
        {"8 bits, 0 colores usados y 16 guardados antes de los píxeles", paletaCorta(), "ff0000 00ff00 6ec86e 625b54"},
        {"8 bits, el desplazamiento dentro de la paleta", dentroDeLaPaleta(),
         "ff0000 336699 030001 / 030001 010203 ff0000"},
        {"8 bits, el desplazamiento al principio de la paleta", alPrincipioDeLaPaleta(),
         "030001 010203 336699 / 336699 ff0000 030001"},
        {"8 bits, desplazamiento 0", conDesplazamiento(bmp::codificar(seis(), {8}), 0), Seis},
        {"cabecera OS/2, 1 bit, desplazamiento 0", conDesplazamiento(bmp::codificar(dos(), {1, 12}), 0), Dos},
        {"16 bits 5-6-5, desplazamiento en las máscaras",
         conDesplazamiento(bmp::codificar(puros(), {16, 40, false, bmp::BiBitfields, m565}), 14 + 40), Puros},
        {"24 bits, desplazamiento 0", conDesplazamiento(bmp::codificar(seis(), {24}), 0), Seis},
        {"24 bits, desplazamiento dentro de la cabecera", conDesplazamiento(bmp::codificar(seis(), {24}), 10), Seis},
        {"16 bits 5-5-5, desplazamiento 0",
         conDesplazamiento(bmp::conCabeceras({16}, 3, 1, {}, bytes({0xFF, 0x7F, 0x10, 0x42, 0x00, 0x7C, 0, 0})), 0),
         "ffffff 848484 ff0000"},
        {"RLE8, desplazamiento 0", conDesplazamiento(bmp::codificar(seis(), {8, 40, false, bmp::BiRle8}), 0), Seis},
        {"8 bits, desplazamiento 0, cortado", cortado(conDesplazamiento(bmp::codificar(seis(), {8}), 0), 1), nullptr},
        {"8 bits, desplazamiento más allá de los datos", conHueco(bmp::codificar(seis(), {8}), 5).left(80), nullptr},
        // Every entry of a full palette is read, the last one too.
        {"8 bits, la última entrada de una paleta de 256",
         bmp::conCabeceras({8}, 3, 1, paletaGris(255) + QList<QRgb>{0xFF336699}, bytes({255, 0, 254, 0})),
         "336699 000000 fefefe"},
        {"4 bits, la última entrada de una paleta de 16",
         bmp::conCabeceras({4}, 3, 1, paletaGris(15) + QList<QRgb>{0xFF336699}, bytes({0xF0, 0xE0, 0, 0})),
         "336699 000000 0e0e0e"},
        {"RLE8, la última entrada de una paleta de 256",
         bmp::conCabeceras({8, 40, false, bmp::BiRle8}, 3, 1, paletaGris(255) + QList<QRgb>{0xFF336699},
                           bytes({2, 255, 1, 1, 0, 1})),
         "336699 336699 010101"},
        // Heads other readers refuse too.
        {"dos planos", conCampo(bmp::codificar(seis(), {24}), 26, 2), nullptr},
        {"más colores de los que caben en 4 bits", conColoresUsados(bmp::codificar(seis(), {4}), 17), nullptr},
        {"más colores de los que caben en 8 bits", conColoresUsados(bmp::codificar(seis(), {8}), 257), nullptr},
        // Run-length pictures, whole.
        {"RLE8 entero", rle8Entero, Seis},
        {"RLE4 entero", rle4Entero, Seis},
        {"RLE8 entero, arriba abajo", bmp::codificar(seis(), {8, 40, true, bmp::BiRle8}), Seis},
        {"RLE8 entero, cabecera 56", bmp::codificar(seis(), {8, 56, false, bmp::BiRle8}), Seis},
        {"RLE8 en modo absoluto, impar", rle8(3, 1, bytes({0, 3, 1, 2, 3, 0, 0, 1})), "ff0000 00ff00 0000ff"},
        {"RLE4 en modo absoluto, impar", rle4(5, 1, bytes({0, 5, 0x12, 0x30, 0x10, 0, 0, 1})),
         "ff0000 00ff00 0000ff 336699 ff0000"},
        // An absolute run is padded to a whole 16-bit word of its bytes, not of its pixels: 3 and 7 pixels take
        // 2 and 4 bytes, no padding.
        {"RLE4 en modo absoluto, 3 píxeles", rle4(5, 1, bytes({0, 3, 0x12, 0x30, 2, 0x11, 0, 1})),
         "ff0000 00ff00 0000ff ff0000 ff0000"},
        {"RLE4 en modo absoluto, 7 píxeles", rle4(9, 1, bytes({0, 7, 0x12, 0x31, 0x23, 0x10, 2, 0x11, 0, 1})),
         "ff0000 00ff00 0000ff ff0000 00ff00 0000ff ff0000 ff0000 ff0000"},
        // 5 pixels take 3 bytes, padded to 4: the code after them is read from the right place.
        {"RLE4 en modo absoluto, 5 píxeles y un tramo detrás",
         rle4(8, 1, bytes({0, 5, 0x12, 0x31, 0x20, 0, 3, 0x12, 0, 1})),
         "ff0000 00ff00 0000ff ff0000 00ff00 ff0000 00ff00 ff0000"},
        // Pixels the data skips (a row ended early, a jump, the picture ended early) show the first palette colour.
        {"RLE8 con un salto y finales tempranos", rle8(4, 3, bytes({2, 1, 0, 0, /* jump */ 0, 2, 1, 0, 2, 2, 0, 1})),
         "336699 336699 336699 336699 / 336699 00ff00 00ff00 336699 / ff0000 ff0000 336699 336699"},
        // Runs of one index past the row's width lose the pixels beyond it, as Pillow drops them: a run into a
        // row's padding (a 5-pixel RLE4 row holds 8), whose pixels must not spill into the row above; a run past
        // the padding too. The stored rows are bottom-up, so the top row is painted last.
        {"RLE8 con el relleno de cada fila codificado", rle8(3, 2, bytes({4, 1, 0, 0, 4, 2, 0, 0, 0, 1})),
         "00ff00 00ff00 00ff00 / ff0000 ff0000 ff0000"},
        {"RLE4, un tramo de dos colores alternos", rle4(5, 1, bytes({5, 0x12, 0, 0, 0, 1})),
         "ff0000 00ff00 ff0000 00ff00 ff0000"},
        {"RLE4, un tramo hasta el relleno", rle4(5, 2, bytes({5, 0x33, 0, 0, 8, 0x12, 0, 0, 0, 1})),
         "ff0000 00ff00 ff0000 00ff00 ff0000 / 0000ff 0000ff 0000ff 0000ff 0000ff"},
        {"RLE8, un tramo más allá de la fila", rle8(3, 2, bytes({5, 1, 0, 0, 3, 2, 0, 0, 0, 1})),
         "00ff00 00ff00 00ff00 / ff0000 ff0000 ff0000"},
        // What follows a run of one index past the row's width starts from the row's end: a jump from there, even
        // one to the next row, lands inside the padded row, and what it skips shows the first palette colour;
        // codes on the row past its end paint nothing. A jump may land on the padded row's end itself.
        {"RLE8, un tramo más allá de la fila y un salto a la siguiente", rle8(3, 2, bytes({5, 1, 0, 2, 0, 1, 0, 1})),
         "336699 336699 336699 / ff0000 ff0000 ff0000"},
        {"RLE8, un tramo más allá de la fila y un salto al final de la fila rellenada",
         rle8(3, 2, bytes({5, 1, 0, 2, 1, 1, 0, 1})), "336699 336699 336699 / ff0000 ff0000 ff0000"},
        {"RLE8, un tramo tras un salto desde el final de la fila",
         rle8(3, 3, bytes({5, 1, 0, 2, 0, 1, 3, 2, 0, 0, 3, 3, 0, 0, 0, 1})),
         "0000ff 0000ff 0000ff / 336699 336699 336699 / ff0000 ff0000 ff0000"},
        {"RLE8, un salto justo al final de la fila rellenada", rle8(3, 2, bytes({0, 2, 4, 0, 0, 0, 3, 1, 0, 0, 0, 1})),
         "ff0000 ff0000 ff0000 / 336699 336699 336699"},
        // Pixels stored one by one carry on past the row's width at the start of the next stored row, wrapping at
        // the picture's width, as other readers place them; the next run and a jump start after the last pixel
        // placed, but an end of row goes to the row after the one the run started on, whose own data overwrite
        // the carried pixels, as ImageMagick and GraphicsMagick read it; the end of the picture ends it. The
        // stored rows are bottom-up: the run starts on the bottom row.
        {"RLE8, un tramo absoluto en dos filas", rle8(3, 2, bytes({0, 6, 1, 2, 3, 3, 2, 1, 0, 1})),
         "0000ff 00ff00 ff0000 / ff0000 00ff00 0000ff"},
        {"RLE8, un tramo absoluto más allá de la fila", rle8(3, 2, bytes({0, 5, 2, 3, 2, 3, 2, 0, 0, 0, 3, 1, 0, 1})),
         "ff0000 ff0000 ff0000 / 00ff00 0000ff 00ff00"},
        {"RLE8, un tramo absoluto más allá de la fila y un salto",
         rle8(3, 3, bytes({0, 4, 1, 2, 3, 1, 0, 2, 1, 1, 1, 2, 0, 1})),
         "336699 336699 00ff00 / ff0000 336699 336699 / ff0000 00ff00 0000ff"},
        // The jump moves the row an end of row counts from as much as it moves up.
        {"RLE8, un tramo absoluto más allá de la fila, un salto y un final de fila",
         rle8(3, 3, bytes({0, 4, 1, 2, 3, 1, 0, 2, 0, 1, 0, 0, 3, 3, 0, 1})),
         "0000ff 0000ff 0000ff / ff0000 336699 336699 / ff0000 00ff00 0000ff"},
        {"RLE8, un tramo absoluto más allá de la fila y un final de fila",
         rle8(3, 3, bytes({0, 4, 1, 2, 3, 1, 0, 0, 1, 2, 0, 0, 3, 3, 0, 0})),
         "0000ff 0000ff 0000ff / 00ff00 336699 336699 / ff0000 00ff00 0000ff"},
        {"RLE8, dos tramos absolutos más allá de la fila y un final de fila",
         rle8(3, 3, bytes({0, 4, 1, 2, 3, 1, 0, 4, 2, 2, 2, 2, 0, 0, 3, 3, 0, 1})),
         "00ff00 00ff00 336699 / 0000ff 0000ff 0000ff / ff0000 00ff00 0000ff"},
        {"RLE8, un tramo absoluto más allá de la fila, un tramo y un final de fila",
         rle8(3, 3, bytes({0, 4, 1, 2, 3, 1, 1, 2, 0, 0, 2, 3, 0, 0, 3, 3, 0, 1})),
         "0000ff 0000ff 0000ff / 0000ff 0000ff 336699 / ff0000 00ff00 0000ff"},
        // A writer that stores each row's padding inside its run: every row read whole.
        {"RLE8 con el relleno de cada fila en su tramo absoluto",
         rle8Gris(3, 3,
                  bytes({0, 4, 0x10, 0x11, 0x12, 0, 0, 0}) + bytes({0, 4, 0x13, 0x14, 0x15, 0, 0, 0}) +
                      bytes({0, 4, 0x16, 0x17, 0x18, 0, 0, 0}) + bytes({0, 1})),
         "161616 171717 181818 / 131313 141414 151515 / 101010 111111 121212"},
        {"RLE4 con el relleno de cada fila en su tramo absoluto",
         rle4Gris(3, 3, bytes({0, 4, 0x12, 0x30, 0, 0, 0, 4, 0x45, 0x60, 0, 0, 0, 4, 0x78, 0x90, 0, 0, 0, 1})),
         "070707 080808 090909 / 040404 050505 060606 / 010101 020202 030303"},
        // Unless the padding is as wide as the picture or wider (RLE8 up to 2 pixels, RLE4 up to 4): the run of
        // the row before the last fills the last row, which ends the picture, and that row shows padding.
        {"RLE8 de 2 píxeles con el relleno de cada fila en su tramo absoluto",
         rle8Gris(2, 3,
                  bytes({0, 4, 0x10, 0x11, 0, 0, 0, 0}) + bytes({0, 4, 0x12, 0x13, 0, 0, 0, 0}) +
                      bytes({0, 4, 0x14, 0x15, 0, 0, 0, 0}) + bytes({0, 1})),
         "000000 000000 / 121212 131313 / 101010 111111"},
        {"RLE4 de 4 píxeles con el relleno de cada fila en su tramo absoluto",
         rle4Gris(4, 2, bytes({0, 8, 0x12, 0x34, 0, 0, 0, 0, 0, 8, 0x56, 0x78, 0, 0, 0, 0, 0, 1})),
         "000000 000000 000000 000000 / 010101 020202 030303 040404"},
        {"RLE8, un tramo absoluto por tres filas y el final de la imagen",
         rle8(3, 3, bytes({0, 7, 1, 2, 3, 3, 2, 1, 2, 0, 0, 1})),
         "00ff00 336699 336699 / 0000ff 00ff00 ff0000 / ff0000 00ff00 0000ff"},
        {"RLE4, un tramo absoluto más allá de la fila y un salto",
         rle4(5, 3, bytes({0, 6, 0x12, 0x31, 0x23, 0, 0, 2, 2, 1, 1, 0x33, 0, 1})),
         "336699 336699 336699 0000ff 336699 / 0000ff 336699 336699 336699 336699 / "
         "ff0000 00ff00 0000ff ff0000 00ff00"},
        {"RLE4, un tramo absoluto más allá de la fila y un final de fila",
         rle4(5, 3, bytes({0, 6, 0x12, 0x31, 0x23, 0, 0, 0, 2, 0x21, 0, 0, 5, 0x33, 0, 0})),
         "0000ff 0000ff 0000ff 0000ff 0000ff / 00ff00 ff0000 336699 336699 336699 / "
         "ff0000 00ff00 0000ff ff0000 00ff00"},
        {"RLE4, un tramo absoluto más allá de la fila y el final de la imagen",
         rle4(5, 3, bytes({0, 8, 0x12, 0x31, 0x23, 0x12, 0, 1})),
         "336699 336699 336699 336699 336699 / 0000ff ff0000 00ff00 336699 336699 / "
         "ff0000 00ff00 0000ff ff0000 00ff00"},
        // Pixels past the last row are dropped, and the picture is done once the run's bytes and padding are
        // there: what follows is not read (an end mark, or half a code).
        {"RLE8, un tramo absoluto más allá de la última fila", rle8(3, 2, bytes({0, 8, 1, 2, 3, 3, 2, 1, 2, 1})),
         "0000ff 00ff00 ff0000 / ff0000 00ff00 0000ff"},
        {"RLE8, un tramo absoluto más allá de la única fila y medio código detrás",
         rle8(3, 1, bytes({0, 5, 2, 3, 2, 3, 2, 0, 0})), "00ff00 0000ff 00ff00"},
        {"RLE4, un tramo absoluto más allá de la última fila", rle4(3, 1, bytes({0, 4, 0x12, 0x31})),
         "ff0000 00ff00 0000ff"},
        // A run that reaches the last pixel of the last row ends the picture too: the codes after it, which would
        // otherwise paint or need more data, are not read.
        {"RLE8, un tramo absoluto hasta el último píxel y un tramo detrás",
         rle8(3, 2, bytes({3, 1, 0, 0, 0, 3, 1, 2, 3, 0, 3, 2})), "ff0000 00ff00 0000ff / ff0000 ff0000 ff0000"},
        {"RLE8, un tramo absoluto por dos filas hasta el último píxel y un tramo detrás",
         rle8(3, 2, bytes({0, 6, 1, 2, 3, 3, 2, 1, 3, 2})), "0000ff 00ff00 ff0000 / ff0000 00ff00 0000ff"},
        {"RLE8, un tramo hasta el último píxel y un salto detrás", rle8(3, 2, bytes({3, 1, 0, 0, 3, 2, 0, 2, 0, 0})),
         "00ff00 00ff00 00ff00 / ff0000 ff0000 ff0000"},
        {"RLE8, un tramo cortado en el último píxel y un tramo detrás", rle8(3, 1, bytes({5, 2, 3, 3})),
         "00ff00 00ff00 00ff00"},
        {"RLE4, un tramo absoluto hasta el último píxel y un tramo detrás", rle4(3, 1, bytes({0, 3, 0x12, 0x30, 3, 3})),
         "ff0000 00ff00 0000ff"},
        {"RLE8, un tramo absoluto hasta el último píxel sin nada detrás", rle8(3, 1, bytes({0, 3, 1, 2, 3, 0})),
         "ff0000 00ff00 0000ff"},
        // Once the last row is done the rest is not read: its end-of-picture mark may be missing, and an end of
        // row or a row too many may follow.
        {"RLE8 sin su marca de fin", sinLosUltimos(rle8Entero, 2), Seis},
        {"RLE8 sin su último byte", sinLosUltimos(rle8Entero, 1), Seis},
        {"RLE4 sin su marca de fin", sinLosUltimos(rle4Entero, 2), Seis},
        {"RLE8 con un final de fila de más", rle8(3, 2, bytes({3, 1, 0, 0, 3, 2, 0, 0, 0, 0, 0, 1})),
         "00ff00 00ff00 00ff00 / ff0000 ff0000 ff0000"},
        {"RLE8, una fila más allá de la imagen", rle8(3, 2, bytes({3, 1, 0, 0, 3, 2, 0, 0, 3, 3, 0, 0, 0, 1})),
         "00ff00 00ff00 00ff00 / ff0000 ff0000 ff0000"},
        // A jump that lands on the row after the last, or further, ends the picture, once the code after it is
        // there; what it skipped shows the first palette colour.
        {"RLE8, un salto justo tras la última fila", rle8(3, 2, bytes({3, 1, 0, 0, 0, 2, 0, 1, 0, 1})),
         "336699 336699 336699 / ff0000 ff0000 ff0000"},
        {"RLE8, un salto justo tras la última fila y un tramo", rle8(3, 2, bytes({3, 1, 0, 0, 0, 2, 0, 1, 3, 2})),
         "336699 336699 336699 / ff0000 ff0000 ff0000"},
        {"RLE8, un salto fuera de la imagen", rle8(3, 2, bytes({0, 2, 0, 3, 0, 1})),
         "336699 336699 336699 / 336699 336699 336699"},
        // So does one past the last pixel of the last row, even past the padded row, as other readers end it: an
        // end of row after it would otherwise go back to the row a carried run started on.
        {"RLE8, un salto fuera de la última fila rellenada", rle8(3, 2, bytes({3, 1, 0, 0, 0, 2, 9, 0, 3, 2})),
         "336699 336699 336699 / ff0000 ff0000 ff0000"},
        {"RLE8, un tramo absoluto más allá de la fila y un salto al final de la última fila",
         rle8(3, 2, bytes({0, 4, 1, 2, 3, 1, 0, 2, 2, 0, 0, 0, 3, 2, 0, 1})),
         "ff0000 336699 336699 / ff0000 00ff00 0000ff"},
        {"RLE8, un salto tras la última fila sin nada detrás", rle8(3, 2, bytes({3, 1, 0, 0, 0, 2, 0, 1})), nullptr},
        // The palette of a head that says 0 colours used is as long as the depth allows (its last entries read
        // on into the bytes after the pixels).
        {"RLE8 con 0 colores usados (toda la paleta)",
         conColoresUsados(bmp::conCabeceras({8, 40, false, bmp::BiRle8}, 3, 1,
                                            {0xFF000000, 0xFF111111, 0xFF222222, 0xFF333333, 0xFF444444, 0xFF336699},
                                            bytes({1, 5, 2, 3, 0, 0, 0, 1}) + QByteArray(1024, '\0')),
                          0),
         "336699 333333 333333"},
        // Cut run-length data is refused, whatever memory would have shown.
        {"RLE8 cortado por la mitad", rle8Entero.left(rle8Entero.size() - 8), nullptr},
        {"RLE4 cortado por la mitad", rle4Entero.left(rle4Entero.size() - 8), nullptr},
        {"RLE8 cortado tras su primera fila", rle8Entero.left(rle8Entero.size() - 10), nullptr},
        {"RLE8 que solo tiene la cabecera", rle8(3, 2, {}), nullptr},
        {"RLE8, un salto fuera de la fila", rle8(3, 2, bytes({1, 1, 0, 2, 4, 0, 1, 2, 0, 0, 3, 3, 0, 1})), nullptr},
        {"RLE8, un tramo absoluto cortado", rle8(3, 2, bytes({0, 3, 1, 2})), nullptr},
        {"RLE8, un tramo absoluto más allá de la única fila sin su byte de relleno",
         rle8(3, 1, bytes({0, 5, 2, 3, 2, 3, 2})), nullptr},
        {"RLE8 con 4 bits", bmp::conCabeceras({4, 40, false, bmp::BiRle8}, 3, 1, PaletaRle, bytes({3, 1, 0, 1})),
         nullptr},
    };
}

}  // namespace

TEST(ImagenesBmpAjenos, CadaDisposicionSeLeeConSusPixelesOSeRechazaComoNoValida) {
    for (const CasoBmp& c : casosBmp()) {
        SCOPED_TRACE(c.nombre);
        if (c.esperado) {
            EXPECT_TRUE(imagenCompleta(c.datos));
            QImage img;
            EXPECT_NO_THROW(img = leerImagenDeDatos(c.datos));
            EXPECT_EQ(img.format(), QImage::Format_RGB32);
            EXPECT_EQ(pixeles(img), c.esperado);
        } else {
            EXPECT_FALSE(imagenCompleta(c.datos));
            EXPECT_EQ(prueba::numeroDeError([&] { leerImagenDeDatos(c.datos); }), errores::ImagenNoValida);
        }
    }
}

TEST(ImagenesBmpAjenos, UnaCabeceraDeTamañoDesconocidoNoSeLee) {
    for (uint32_t tam : {16u, 39u, 44u, 100u, 200u}) {
        QByteArray d = bmp::codificar(seis(), {24, 40});
        d[14] = static_cast<char>(tam);
        EXPECT_FALSE(imagenCompleta(d)) << tam;
        EXPECT_FALSE(tamañoBmp(d).isValid()) << tam;
        EXPECT_FALSE(tamañoBmp(d.left(26)).isValid()) << tam;
        EXPECT_EQ(prueba::numeroDeError([&] { leerImagenDeDatos(d); }), errores::ImagenNoValida) << tam;
    }
}

// A forged file larger than any BMP within the cap can be, whose head the reader does not know: refused as no
// picture from its head, never read whole (that would be error 7, too large to read).
TEST(ImagenesBmpAjenos, UnArchivoGrandeConUnaCabeceraDesconocidaSeRechazaPorSuCabecera) {
    QTemporaryDir d;
    const QString ruta = d.filePath(QStringLiteral("falso.bmp"));
    QByteArray cabeza = bmp::codificar(seis(), {24, 40});
    cabeza[14] = static_cast<char>(100);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(cabeza), cabeza.size());
    ASSERT_TRUE(f.resize(int64_t(200) << 20));  // sparse: 200 MB announced, no room taken
    f.close();
    EXPECT_EQ(prueba::numeroDeError([&] { leerImagen(ruta); }), errores::ImagenNoValida);
    // The same size with a head it reads is read, and refused as too large.
    cabeza[14] = static_cast<char>(40);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_EQ(f.write(cabeza), cabeza.size());
    f.close();
    EXPECT_EQ(prueba::numeroDeError([&] { leerImagen(ruta); }), errores::SinMemoria);
}

// The largest BMPs a user may have: a sparse file of the head and zeros (black) but for the first stored pixel
// (the bottom left), made at test time.
TEST(ImagenesBmpAjenos, UnBmpGrandeSeAbreHastaElTopeDePixelesYNoMasAllá) {
    QTemporaryDir d;
    struct Caso {
        int ancho, alto, bits;
        bool seAbre;
    };
    for (const Caso c : {Caso{6000, 4000, 24, true}, Caso{6400, 6250, 32, true}, Caso{6401, 6250, 32, false},
                         Caso{6250, 6401, 24, false}}) {
        const std::string nombre =
            std::to_string(c.ancho) + " x " + std::to_string(c.alto) + " a " + std::to_string(c.bits) + " bits";
        SCOPED_TRACE(nombre);
        const QString ruta = d.filePath(QString::fromStdString(nombre) + QStringLiteral(".bmp"));
        ASSERT_TRUE(bmp::escribirGrande(ruta, c.bits, c.ancho, c.alto, bytes({0x30, 0x20, 0x10})));
        if (c.seAbre) {
            const QImage img = leerImagen(ruta);
            EXPECT_EQ(img.size(), QSize(c.ancho, c.alto));
            EXPECT_EQ(img.pixel(0, c.alto - 1) & 0xFFFFFF, 0x102030u);
            EXPECT_EQ(img.pixel(c.ancho - 1, 0) & 0xFFFFFF, 0u);
        } else {
            EXPECT_EQ(prueba::numeroDeError([&] { leerImagen(ruta); }), errores::ImagenNoValida);
        }
        QFile::remove(ruta);
    }
}

namespace {
// A colour JPEG of `ancho` x `alto` pixels of one colour, small, made from an 8-bit picture (the writer takes its
// colours row by row).
QByteArray jpegPlano(int ancho, int alto) {
    QImage plana(ancho, alto, QImage::Format_Indexed8);
    plana.setColorTable({qRgb(40, 120, 200)});
    plana.fill(0);
    return prueba::enJpeg(plana, 75);
}
}  // namespace

// The largest JPEGs a user may have, up to the pixel cap: a 40 MP photo of 8000 x 5000 pixels decodes into 160 MB,
// which the decoder's allocation limit must allow; a head announcing one row more is refused before it is decoded.
// One colour compresses to a small file, made at test time from an 8-bit picture (40 MB; the JPEG writer takes its
// colours row by row).
TEST(ImagenesLectura, UnJpegGrandeSeAbreHastaElTopeDePixelesYNoMasAllá) {
    const QByteArray jpg = jpegPlano(8000, 5000);
    ASSERT_FALSE(jpg.isEmpty());
    QTemporaryDir d;
    const QString ruta = d.filePath(QStringLiteral("cámara de 40 MP.jpg"));
    escribir(ruta, jpg);
    QImage img;
    ASSERT_NO_THROW(img = leerImagen(ruta));
    ASSERT_EQ(img.size(), QSize(8000, 5000));
    for (const QPoint p : {QPoint(0, 0), QPoint(7999, 4999)}) {
        const QRgb c = img.pixel(p);
        EXPECT_LE(std::abs(qRed(c) - 40) + std::abs(qGreen(c) - 120) + std::abs(qBlue(c) - 200), 12)
            << "(" << p.x() << ", " << p.y() << "): " << QColor(c).name().toStdString();
    }
    // The frame head of a baseline JPEG (FF C0): length, precision, then the height and width.
    QByteArray masAlta = jpg;
    const qsizetype marco = masAlta.indexOf("\xFF\xC0");
    ASSERT_GT(marco, 0);
    masAlta[marco + 6] = char(uint8_t(masAlta[marco + 6]) + 1);  // 5000 is 0x1388: 5001
    EXPECT_EQ(prueba::numeroDeError([&] { leerImagenDeDatos(masAlta); }), errores::ImagenNoValida);
}

namespace {
// Whether AddressSanitizer checks this build: it reserves far more address space than a process uses.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ConAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool ConAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool ConAddressSanitizer = false;
#endif

// Limits this process's address space to what it maps now and `mas` bytes more.
void limitarMemoria(int64_t mas) {
    long paginas = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &paginas) != 1) paginas = 0;
        std::fclose(f);
    }
    const rlim_t limite = rlim_t(paginas) * rlim_t(sysconf(_SC_PAGESIZE)) + rlim_t(mas);
    const rlimit r{limite, limite};
    setrlimit(RLIMIT_AS, &r);
}

// Reads the picture in a child process left 64 MB more address space than it maps, and expects the child's error
// number (its low byte is the child's exit code; the child also prints it). The child starts anew rather than as a
// copy of this process, whose other threads may hold a lock.
void leerSinMemoria(const std::function<void()>& leer, int error) {
    const prueba::EstiloDeMuerte estilo("threadsafe");
    EXPECT_EXIT(
        {
            limitarMemoria(64 << 20);
            try {
                leer();
            } catch (const ErrorPlataforma& e) {
                std::fprintf(stderr, "error %d\n", e.numero());
                std::_Exit(e.numero() & 0xFF);
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(error & 0xFF), "");
}
void leerSinMemoria(const QByteArray& datos, int error) {
    leerSinMemoria([&] { leerImagenDeDatos(datos); }, error);
}
}  // namespace

// A grey JPEG is widened to 32 bits, each pixel the grey the decoder gave.
TEST(ImagenesLectura, UnJpegGrisSeLeeEnTreintaYDosBitsConSusGrises) {
    const QByteArray jpg = prueba::jpegGris(300, 200);
    const QImage gris = prueba::decodificadoGris(jpg);
    ASSERT_EQ(gris.format(), QImage::Format_Grayscale8) << "the decoder gives a grey JPEG as 8 bits a pixel";
    const QImage img = leerImagenDeDatos(jpg);
    ASSERT_EQ(img.format(), QImage::Format_RGB32);
    ASSERT_EQ(img.size(), gris.size());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int g = gris.constScanLine(y)[x];
            ASSERT_EQ(img.pixel(x, y), qRgb(g, g, g)) << "(" << x << ", " << y << ")";
        }
}

// Where no thread can start (memory short), a grey JPEG still reads: its widening waits for no other thread. A
// picture of a million pixels, which a thread pool would split.
TEST(ImagenesLecturaDeathTest, UnJpegGrisSeLeeAunqueNoPuedaEmpezarNingunHilo) {
    if (const auto motivo = prueba::motivoSinFiltroDeHilos()) GTEST_SKIP() << *motivo;
    const QByteArray jpg = prueba::jpegGris(1000, 1000);
    ASSERT_FALSE(jpg.isEmpty());
    // The child starts anew, with no thread of a pool started before it forbids new ones.
    const prueba::EstiloDeMuerte estilo("threadsafe");
    EXPECT_EXIT(
        {
            prueba::sinHilosNuevosNiEsperasLargas();
            const QImage img = leerImagenDeDatos(jpg);
            const QImage gris = prueba::decodificadoGris(jpg);
            bool iguales = img.size() == gris.size() && img.format() == QImage::Format_RGB32;
            for (int y = 0; iguales && y < img.height(); ++y)
                for (int x = 0; iguales && x < img.width(); ++x) {
                    const int g = gris.constScanLine(y)[x];
                    iguales = img.pixel(x, y) == qRgb(g, g, g);
                }
            std::fprintf(stderr, iguales ? "read\n" : "read with other pixels\n");
            std::_Exit(iguales ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A picture whose pixels find no memory is refused, never a crash. A BMP is refused as out of memory (7), not as no
// picture (481): the file is a picture, and the user is told so. A JPEG's decoder says only that it failed, so a
// JPEG is refused as no picture. A 1-bit BMP at the pixel cap: 5 MB of data, 160 MB of pixels; the head of a
// progressive JPEG of 8000 x 5000 pixels, whose decoder needs hundreds of MB, and one scan, in a few bytes. A grey
// JPEG at the cap decodes into 40 MB, which fit; its 160 MB in 32 bits do not, and that is 7 again. A file with no
// memory to be read into is 7 too.
TEST(ImagenesLecturaDeathTest, UnaImagenSinMemoriaParaSusPixelesSeRechazaSinCaerse) {
    if (ConAddressSanitizer) GTEST_SKIP() << "AddressSanitizer's own reservations do not fit under the limit";
    const QByteArray enBmp = bmp::conCabeceras({1}, 6400, 6250, {0xFF000000, 0xFFFFFFFF}, QByteArray(800 * 6250, '\0'));
    ASSERT_EQ(tamañoBmp(enBmp), QSize(6400, 6250));
    {
        SCOPED_TRACE("BMP");
        leerSinMemoria(enBmp, errores::SinMemoria);
    }
    const QByteArray enJpg = barridosVacios(8000, 5000, 1);
    ASSERT_TRUE(imagenCompleta(enJpg));
    {
        SCOPED_TRACE("JPEG");
        leerSinMemoria(enJpg, errores::ImagenNoValida);
    }
    const QByteArray enGris = prueba::jpegGris(8000, 5000, 0);
    ASSERT_TRUE(imagenCompleta(enGris));
    {
        SCOPED_TRACE("JPEG gris");
        leerSinMemoria(enGris, errores::SinMemoria);
    }
    // A 24-bit BMP file of 72 MB, within what a BMP may take but not within the memory left: no memory to read it.
    QTemporaryDir d;
    const QString grande = d.filePath(QStringLiteral("grande.bmp"));
    ASSERT_TRUE(bmp::escribirGrande(grande, 24, 6000, 4000));
    {
        SCOPED_TRACE("BMP leído de su archivo");
        leerSinMemoria([&] { leerImagen(grande); }, errores::SinMemoria);
    }
}
