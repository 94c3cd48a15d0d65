/*
 * Reads and writes the collection files of both kinds, and keeps the path of the last one
 * confirmed for each kind. A die-stamp file is a 480 x 480 BMP whose head is scrambled with a key,
 * with one owned mark and one seed per item at fixed places. A card file is a JPEG with a
 * scrambled head, followed by a 33-byte block (orientation, 16 marks, 16 seeds) and a pass over
 * its tail. Reading undoes these passes, checks that the picture is whole, and derives each item's
 * code and number from its seed. confirmarColeccion then copies the result into the shared state
 * and remembers the path, which escribirMarcaPoseido later uses to mark one item owned in place.
 */
#include "collections/archivo_coleccion.h"

#include "collections/codigos.h"
#include "collections/flujo_clave.h"
#include "platform/aleatorio.h"
#include "platform/archivos.h"
#include "platform/error.h"
#include "platform/imagenes.h"
#include "platform/numeros.h"

namespace colecciones {

namespace {
using plataforma::ErrorPlataforma;
namespace errores = plataforma::errores;

constexpr int LadoCuños = 4 * 120;   // four die-stamp tiles a side
constexpr int PosMarcasCuños = 100;   // mark of item n at 100 + n
constexpr int PosSemillasCuños = 118; // seed of item n at 118 + n
// The file must reach the last seed byte: 118 + 16 = 134 bytes.
constexpr int MinimoCuños = PosSemillasCuños + 16;
constexpr int BloqueCromos = 33;      // orientation, 16 marks, 16 seeds
// A card file holds at least the scrambled head plus the trailing 33-byte block.
constexpr int MinimoCromos = BytesCabecera + BloqueCromos;
// Any mark other than NoPoseido reads as owned, and any orientation byte other than Horizontal
// reads as vertical.
constexpr uint8_t NoPoseido = 255;
constexpr uint8_t Poseido = 254;
constexpr uint8_t Horizontal = 253;
constexpr uint8_t Vertical = 252;

[[noreturn]] void noReconocido(const QString& ruta) { throw ErrorPlataforma(errores::ImagenNoValida, ruta); }

// Positions are 1-based: position 101 is d.at(100).
uint8_t byteEn(const QByteArray& d, int64_t posicion) { return static_cast<uint8_t>(d.at(posicion - 1)); }

// Reads four bytes at the 0-based offset desde, least significant first: E0 01 00 00 gives 480.
int32_t enteroLE(const QByteArray& d, int desde) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(d.at(desde + i));
    return static_cast<int32_t>(v);
}

// A BMP head ('BM') whose width at offset 18 and height at offset 22 are both 480.
bool cabeceraDeCuños(const QByteArray& d) {
    return d.size() >= 26 && d.at(0) == 'B' && d.at(1) == 'M' && enteroLE(d, 18) == LadoCuños &&
           enteroLE(d, 22) == LadoCuños;
}

// A decoder fills a cut picture with grey and calls it a success: a collection whose picture data stops
// short is refused here. Uncompressed bitmaps must hold all their rows.
bool mapaCompleto(const QByteArray& d) {
    // The BMP file head and info head take 54 bytes; the pixel data offset is at 10, bits per
    // pixel at 28, compression at 30.
    if (d.size() < 54) return false;
    const int32_t inicio = enteroLE(d, 10);
    const uint16_t bits = static_cast<uint16_t>(static_cast<uint8_t>(d.at(28)) | static_cast<uint8_t>(d.at(29)) << 8);
    const int32_t compresion = enteroLE(d, 30);
    // Only uncompressed (0) and bit-field (3) pixel data are measured here.
    if (compresion != 0 && compresion != 3) return true;  // run-length data: the decoder judges it
    if (bits == 0 || bits > 32 || inicio < 0) return false;
    // Each row is padded to 4 bytes, so 24 bits give (11520 + 31) / 32 * 4 = 1440 bytes, and 480
    // rows need 691200 bytes after the offset. The height is taken as 480 because cabeceraDeCuños
    // has already checked the head.
    const int64_t fila = (int64_t(LadoCuños) * bits + 31) / 32 * 4;
    return int64_t(inicio) + fila * LadoCuños <= d.size();
}

// A JPEG ends with its end-of-image marker; in the entropy-coded data a 0xFF is always stuffed, so a JPEG cut
// short has none near its end. A little padding after the marker is tolerated.
bool jpgCompleto(const QByteArray& d) {
    constexpr qsizetype Holgura = 64;
    // The scan runs from the last byte pair back over 64 more: in 1000 bytes, i goes from 998 down
    // to 934. Shorter data simply stops at 0.
    for (qsizetype i = d.size() - 2; i >= 0 && i >= d.size() - 2 - Holgura; --i)
        if (static_cast<uint8_t>(d.at(i)) == 0xFF && static_cast<uint8_t>(d.at(i + 1)) == 0xD9) return true;
    return false;
}

// A JPEG starts with its start-of-image marker FF D8, followed by the FF of the next marker.
bool cabeceraDeCromos(const QByteArray& d) {
    return d.size() >= 3 && static_cast<uint8_t>(d.at(0)) == 0xFF && static_cast<uint8_t>(d.at(1)) == 0xD8 &&
           static_cast<uint8_t>(d.at(2)) == 0xFF;
}

// Unscrambles the head with the personal key, or else the new-collection key; the head is kept only when it
// becomes a picture head of the kind.
ClaveCabecera descifrarCabecera(QByteArray& datos, TipoColeccion tipo, const QString& ruta) {
    const bool cuños = tipo == TipoColeccion::Cuños;
    const auto reconocida = cuños ? cabeceraDeCuños : cabeceraDeCromos;
    const QString personal = cuños ? claves::Cuños_personal : claves::Cromos_personal;
    const QString nueva = cuños ? claves::Cuños_nueva : claves::Cromos_nueva;
    // Each try works on a fresh copy of the head, so a failed pass with the personal key does not
    // spoil the try with the new-collection key.
    QByteArray cabeza = datos.left(BytesCabecera);
    Cifra_principio_datos(cabeza, personal);
    ClaveCabecera clave = ClaveCabecera::Personal;
    if (!reconocida(cabeza)) {
        cabeza = datos.left(BytesCabecera);
        Cifra_principio_datos(cabeza, nueva);
        if (!reconocida(cabeza)) noReconocido(ruta);
        clave = ClaveCabecera::Nueva;
    }
    // Only a recognised head goes back into the data, so the caller goes on with unscrambled
    // picture data.
    datos.replace(0, BytesCabecera, cabeza);
    return clave;
}

// Index 0 of every array is unused; the items are 1..16.
void llenarCodigos(ColeccionLeida& c) {
    for (int n = 1; n <= 16; ++n) {
        c.codigos[static_cast<size_t>(n)] = Codigo_regalo(c.semillas[static_cast<size_t>(n)], n);
        c.numeros[static_cast<size_t>(n)] = Numero_regalo(c.semillas[static_cast<size_t>(n)], n);
    }
}

QImage leerImagenColeccion(const QByteArray& datos, const QString& ruta) {
    try {
        return plataforma::leerImagenDeDatos(datos);
    } catch (const ErrorPlataforma&) {
        // noReconocido always throws, so no path reaches the end of the function without a return.
        noReconocido(ruta);
    }
}

// The data is worked on in place (the caller hands its only copy over): no second copy of the picture.
ColeccionLeida leerCuños(QByteArray&& datos, const QString& ruta) {
    if (datos.size() < MinimoCuños) noReconocido(ruta);
    ColeccionLeida c;
    c.tipo = TipoColeccion::Cuños;
    c.ruta = ruta;
    c.clave = descifrarCabecera(datos, TipoColeccion::Cuños, ruta);
    if (!mapaCompleto(datos)) noReconocido(ruta);
    c.imagen = leerImagenColeccion(datos, ruta);
    // Even a recognised head can decode to another size, and the tile layout needs exactly 480 x
    // 480.
    if (c.imagen.width() != LadoCuños || c.imagen.height() != LadoCuños) noReconocido(ruta);
    // The original reader reseeded the generator from the clock before it read the marks.
    plataforma::Randomize();
    for (int n = 1; n <= 16; ++n) {
        c.poseidos[static_cast<size_t>(n)] = byteEn(datos, PosMarcasCuños + n) != NoPoseido;
        c.semillas[static_cast<size_t>(n)] = byteEn(datos, PosSemillasCuños + n);
    }
    llenarCodigos(c);
    return c;
}

ColeccionLeida leerCromos(QByteArray&& datos, const QString& ruta) {
    if (datos.size() < MinimoCromos) noReconocido(ruta);
    ColeccionLeida c;
    c.tipo = TipoColeccion::Cromos;
    c.ruta = ruta;
    // The tail first, then the head, the reverse of the writer's order.
    Cifra_final_datos(datos);
    c.clave = descifrarCabecera(datos, TipoColeccion::Cromos, ruta);
    // L is the length before the trailing block is cut off: the orientation is at L-32, the marks
    // at L-31..L-16 and the seeds at L-15..L.
    const int64_t L = datos.size();
    c.Cromos_horizontales = byteEn(datos, L - 32) == Horizontal;
    for (int n = 1; n <= 16; ++n) {
        c.poseidos[static_cast<size_t>(n)] = byteEn(datos, L - 32 + n) != NoPoseido;
        c.semillas[static_cast<size_t>(n)] = byteEn(datos, L - 16 + n);
    }
    datos.truncate(L - BloqueCromos);  // the JPEG alone
    if (!jpgCompleto(datos)) noReconocido(ruta);
    c.imagen = leerImagenColeccion(datos, ruta);
    llenarCodigos(c);
    return c;
}

// One remembered path per kind. It stays empty until confirmarColeccion records one, and it lasts
// for the whole process unless olvidarColecciones clears it.
QString& archivoDe(TipoColeccion tipo) {
    static QString cuños, cromos;
    return tipo == TipoColeccion::Cuños ? cuños : cromos;
}
}  // namespace

namespace {
ColeccionLeida leerDe(QByteArray&& datos, TipoColeccion tipo, const QString& ruta) {
    // Both readers take the buffer as an rvalue, so the caller's data is moved in and changed in
    // place.
    return tipo == TipoColeccion::Cuños ? leerCuños(std::move(datos), ruta) : leerCromos(std::move(datos), ruta);
}
}  // namespace

// Die stamps are 120 x 120; cards are 160 x 120 when horizontal and 120 x 160 when vertical.
QSize tamanoTesela(TipoColeccion tipo, bool horizontales) {
    if (tipo == TipoColeccion::Cuños) return QSize(120, 120);
    return horizontales ? QSize(160, 120) : QSize(120, 160);
}

QPoint origenTesela(TipoColeccion tipo, bool horizontales, int item) {
    const QSize t = tamanoTesela(tipo, horizontales);
    // There are four tiles to a row, with item 1 at the top left. Item 6 of horizontal cards
    // starts at (160 * 1, 120 * 1) = (160, 120); die stamp 16 starts at (360, 360).
    return QPoint(t.width() * ((item - 1) % 4), t.height() * ((item - 1) / 4));
}

// Die stamp 13 is the only item that is not drawn; every card is drawn.
bool itemDibujado(TipoColeccion tipo, int item) { return !(tipo == TipoColeccion::Cuños && item == 13); }

ColeccionLeida leerColeccionDeDatos(const QByteArray& datos, TipoColeccion tipo, const QString& ruta) {
    // The reader changes the buffer it gets, so it is handed a copy and the caller's data stays
    // untouched.
    QByteArray copia = datos;
    return leerDe(std::move(copia), tipo, ruta);
}

ColeccionLeida leerColeccion(const QString& ruta, TipoColeccion tipo) {
    return leerDe(plataforma::leerArchivo(ruta), tipo, ruta);
}

// Only the arrays of the collection's own kind are replaced. Archivo_coleccion is shared by both
// kinds and ends up holding the last path confirmed.
void confirmarColeccion(const ColeccionLeida& c, EstadoColecciones& m) {
    if (c.tipo == TipoColeccion::Cuños) {
        m.Cuños_poseidos = c.poseidos;
        m.Codigos_cuños = c.codigos;
        m.Numeros_cuños = c.numeros;
    } else {
        m.Cromos_poseidos = c.poseidos;
        m.Codigos_cromos = c.codigos;
        m.Numeros_cromos = c.numeros;
    }
    m.Archivo_coleccion = c.ruta;
    // From here on, escribirMarcaPoseido writes to this file.
    archivoDe(c.tipo) = c.ruta;
}

QString archivoDeColeccion(TipoColeccion tipo) { return archivoDe(tipo); }

void olvidarColecciones() {
    archivoDe(TipoColeccion::Cuños).clear();
    archivoDe(TipoColeccion::Cromos).clear();
}

void marcarPoseidoEnArchivo(const QString& ruta, TipoColeccion tipo, int item) {
    // Items outside 1..16 are refused before the file is opened.
    if (item < 1 || item > 16) throw ErrorPlataforma(errores::ProcedimientoInvalido, ruta);
    plataforma::ArchivoBinario f(ruta);
    const int64_t L = f.longitud();
    if (tipo == TipoColeccion::Cuños) {
        if (L < MinimoCuños) noReconocido(ruta);
        // A die-stamp mark is written as the plain value Poseido at its fixed position.
        f.escribir(PosMarcasCuños + item, Poseido);
        return;
    }
    if (L < MinimoCromos) noReconocido(ruta);
    // Position L-32+n is the (67+n)-th byte of the tail pass, which starts at L-99.
    const std::vector<uint8_t> cola = flujoClave(claves::Cola_cromos, BytesCola);
    const int64_t posicion = L - 32 + item;
    // A card mark is stored as Poseido XORed with the tail keystream byte at its offset within the
    // last BytesCola bytes of the file.
    f.escribir(posicion, static_cast<uint8_t>(Poseido ^ cola[static_cast<size_t>(posicion - (L - BytesCola))]));
}

void escribirMarcaPoseido(TipoColeccion tipo, int item) {
    const QString ruta = archivoDe(tipo);
    // If no collection of this kind has been confirmed, nothing is written.
    if (ruta.isEmpty()) return;
    marcarPoseidoEnArchivo(ruta, tipo, item);
}

std::array<uint8_t, 17> semillasNuevas() {
    plataforma::Randomize();
    std::array<uint8_t, 17> s{};
    for (int n = 1; n <= 16; ++n)
        s[static_cast<size_t>(n)] = static_cast<uint8_t>(plataforma::Int(plataforma::Rnd() * 254.0) + 1);
    return s;
}

void Restaurar_cuños_coleccion(QByteArray& datos) {
    // The marks sit at 0-based indices 100..115, the same bytes that byteEn reads at positions
    // 101..116.
    if (datos.size() < PosMarcasCuños + 16) throw ErrorPlataforma(errores::NumeroRegistroIncorrecto);
    for (int n = 1; n <= 16; ++n) datos[PosMarcasCuños + n - 1] = static_cast<char>(NoPoseido);
}

void Codigos_de_cuño(QByteArray& datos) {
    if (datos.size() < MinimoCuños) throw ErrorPlataforma(errores::NumeroRegistroIncorrecto);
    const auto s = semillasNuevas();
    for (int n = 1; n <= 16; ++n) datos[PosSemillasCuños + n - 1] = static_cast<char>(s[static_cast<size_t>(n)]);
}

void Restaurar_cromos_coleccion(QByteArray& datos, bool Cromos_horizontales) {
    // This must run before Codigos_de_cromo, because the block holds the orientation, then the 16
    // marks, then the seeds that Codigos_de_cromo appends.
    datos.append(static_cast<char>(Cromos_horizontales ? Horizontal : Vertical));
    datos.append(16, static_cast<char>(NoPoseido));
}

void Codigos_de_cromo(QByteArray& datos) {
    const auto s = semillasNuevas();
    for (int n = 1; n <= 16; ++n) datos.append(static_cast<char>(s[static_cast<size_t>(n)]));
}

QByteArray componerColeccionCuños(const QImage& imagen) {
    // Only a 480 x 480 picture makes a die-stamp file. Its marks start as not owned and its seeds
    // are fresh.
    if (imagen.width() != LadoCuños || imagen.height() != LadoCuños)
        throw ErrorPlataforma(errores::ProcedimientoInvalido);
    QByteArray datos = plataforma::codificarBmp(imagen);
    Cifra_principio_datos(datos, claves::Cuños_personal);
    Restaurar_cuños_coleccion(datos);
    Codigos_de_cuño(datos);
    return datos;
}

QByteArray componerColeccionCromos(const QByteArray& jpg, bool Cromos_horizontales) {
    // The JPEG must be longer than the head, so the head pass covers JPEG bytes only and the
    // reader's minimum size holds.
    if (jpg.size() <= BytesCabecera) throw ErrorPlataforma(errores::ProcedimientoInvalido);
    QByteArray datos = jpg;
    Cifra_principio_datos(datos, claves::Cromos_personal);
    Restaurar_cromos_coleccion(datos, Cromos_horizontales);
    Codigos_de_cromo(datos);
    // The tail pass comes last, over the appended block, to match leerCromos, which undoes it
    // first.
    Cifra_final_datos(datos);
    return datos;
}

void escribirColeccionCuños(const QString& ruta, const QImage& imagen) {
    plataforma::escribirArchivoSeguro(ruta, componerColeccionCuños(imagen));
}

ResultadoEscritura escribirColeccionCromos(const QString& ruta, const QImage& imagen, bool Cromos_horizontales,
                                           int calidad) {
    const QByteArray jpg = plataforma::codificarJpg(imagen, calidad);
    // If the encoding is no longer than the head, that result is reported and nothing is written.
    if (jpg.size() <= BytesCabecera) return ResultadoEscritura::JpgFallido;
    plataforma::escribirArchivoSeguro(ruta, componerColeccionCromos(jpg, Cromos_horizontales));
    return ResultadoEscritura::Escrita;
}

}  // namespace colecciones
