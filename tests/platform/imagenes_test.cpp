#include "platform/error.h"
#include "platform/imagenes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "support/utiles_prueba.h"

#include <gtest/gtest.h>

using namespace plataforma;

namespace {

QImage degradado(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 255) / std::max(1, w - 1), (y * 255) / std::max(1, h - 1), 90));
    return img;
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
