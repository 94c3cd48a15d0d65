#include "logic/collections/archivo_coleccion.h"

#include "logic/collections/codigos.h"
#include "logic/collections/flujo_clave.h"
#include "platform/aleatorio.h"
#include "platform/archivos.h"
#include "platform/error.h"
#include "platform/imagenes.h"
#include "platform/numeros.h"

#include <algorithm>
#include <cstring>

namespace colecciones {

namespace {
using plataforma::ErrorPlataforma;
namespace errores = plataforma::errores;

constexpr int LadoCuños = 4 * 120;     // four die-stamp tiles a side
constexpr int PosMarcasCuños = 100;    // mark of item n at 100 + n
constexpr int PosSemillasCuños = 118;  // seed of item n at 118 + n
constexpr int MinimoCuños = PosSemillasCuños + 16;
constexpr int BloqueCromos = 33;  // orientation, 16 marks, 16 seeds
constexpr int MinimoCromos = BytesCabecera + BloqueCromos;
constexpr uint8_t NoPoseido = 255;
constexpr uint8_t Poseido = 254;
constexpr uint8_t Horizontal = 253;
constexpr uint8_t Vertical = 252;

[[noreturn]] void noReconocido(const QString& ruta) { throw ErrorPlataforma(errores::ImagenNoValida, ruta); }

uint8_t byteEn(const QByteArray& d, int64_t posicion) { return static_cast<uint8_t>(d.at(posicion - 1)); }

bool cabeceraDeCuños(const QByteArray& d) { return plataforma::tamañoBmp(d) == QSize(LadoCuños, LadoCuños); }

bool cabeceraDeCromos(const QByteArray& d) { return plataforma::claseImagen(d) == plataforma::ClaseImagen::Jpg; }

// A card file's JPEG: everything before the 33-byte block, seen in place.
QByteArray jpgDeCromos(const QByteArray& d) { return QByteArray::fromRawData(d.constData(), d.size() - BloqueCromos); }

// Unscrambles the head with the personal key, or else the new-collection key; the head is kept only when it
// becomes a picture head of the kind.
ClaveCabecera descifrarCabecera(QByteArray& datos, TipoColeccion tipo, const QString& ruta) {
    const bool cuños = tipo == TipoColeccion::Cuños;
    const auto reconocida = cuños ? cabeceraDeCuños : cabeceraDeCromos;
    const QString personal = cuños ? claves::Cuños_personal : claves::Cromos_personal;
    const QString nueva = cuños ? claves::Cuños_nueva : claves::Cromos_nueva;
    QByteArray cabeza = datos.left(BytesCabecera);
    Cifra_principio_datos(cabeza, personal);
    ClaveCabecera clave = ClaveCabecera::Personal;
    if (!reconocida(cabeza)) {
        cabeza = datos.left(BytesCabecera);
        Cifra_principio_datos(cabeza, nueva);
        if (!reconocida(cabeza)) noReconocido(ruta);
        clave = ClaveCabecera::Nueva;
    }
    datos.replace(0, BytesCabecera, cabeza);
    return clave;
}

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
        noReconocido(ruta);
    }
}

// The bytes of a file that its unscrambling replaced (the head, and the tail pass's for cards), as stored, so
// that the array can be given back exactly as read.
struct BytesCifrados {
    QByteArray cabeza;
    QByteArray cola;
    int64_t desdeCola = 0;

    void devolver(QByteArray& datos) const {
        std::copy(cabeza.cbegin(), cabeza.cend(), datos.begin());
        if (!cola.isEmpty()) std::copy(cola.cbegin(), cola.cend(), datos.begin() + desdeCola);
    }
};

// Unscrambles a collection file's bytes in place and checks them as a collection of the kind: long enough for
// its layout, its head a picture head of the kind under one of the kind's keys, the whole picture present (cards:
// the JPEG before the 33-byte block, which stays at the end). `cifrados`, when given, receives the stored bytes
// that were unscrambled.
ClaveCabecera abrirDatos(QByteArray& datos, TipoColeccion tipo, const QString& ruta,
                         BytesCifrados* cifrados = nullptr) {
    if (tipo == TipoColeccion::Cuños) {
        if (datos.size() < MinimoCuños) noReconocido(ruta);
        if (cifrados) cifrados->cabeza = datos.left(BytesCabecera);
        const ClaveCabecera clave = descifrarCabecera(datos, tipo, ruta);
        if (!plataforma::imagenCompleta(datos)) noReconocido(ruta);
        return clave;
    }
    if (datos.size() < MinimoCromos) noReconocido(ruta);
    if (cifrados) {
        // Both taken before either pass: in a short file the two ranges overlap.
        cifrados->cabeza = datos.left(BytesCabecera);
        cifrados->desdeCola = datos.size() - 1 - BytesCola;
        cifrados->cola = datos.mid(cifrados->desdeCola, BytesCola);
    }
    // The tail first, then the head, the reverse of the writer's order.
    Cifra_final_datos(datos);
    const ClaveCabecera clave = descifrarCabecera(datos, tipo, ruta);
    if (!plataforma::imagenCompleta(jpgDeCromos(datos))) noReconocido(ruta);
    return clave;
}

// Index (from 0) of item n's owned mark in the file's bytes.
int64_t indiceMarca(TipoColeccion tipo, int64_t longitud, int item) {
    return tipo == TipoColeccion::Cuños ? PosMarcasCuños + item - 1 : longitud - 32 + item - 1;
}

// The picture, the marks and the seeds of an unscrambled file's bytes.
void leerCuños(ColeccionLeida& c, const QByteArray& datos) {
    c.imagen = leerImagenColeccion(datos, c.ruta);
    if (c.imagen.width() != LadoCuños || c.imagen.height() != LadoCuños) noReconocido(c.ruta);
    // The head's stream has left the shared generator in a state that follows from the key alone: reseed it
    // from the clock, after the stream (which would otherwise undo the reseed), so that a load does not leave
    // the generator in the same state every time. The marks lie outside the head and need no draw.
    plataforma::Randomize();
    for (int n = 1; n <= 16; ++n) {
        c.poseidos[static_cast<size_t>(n)] = byteEn(datos, PosMarcasCuños + n) != NoPoseido;
        c.semillas[static_cast<size_t>(n)] = byteEn(datos, PosSemillasCuños + n);
    }
}

void leerCromos(ColeccionLeida& c, const QByteArray& datos) {
    const int64_t L = datos.size();
    c.Cromos_horizontales = byteEn(datos, L - 32) == Horizontal;
    for (int n = 1; n <= 16; ++n) {
        c.poseidos[static_cast<size_t>(n)] = byteEn(datos, L - 32 + n) != NoPoseido;
        c.semillas[static_cast<size_t>(n)] = byteEn(datos, L - 16 + n);
    }
    c.imagen = leerImagenColeccion(jpgDeCromos(datos), c.ruta);
}

// The file whose flags and codes are in memory for a kind, and what makes it that collection.
struct ArchivoCargado {
    QString ruta;
    HuellaColeccion huella;
};

ArchivoCargado& archivoDe(TipoColeccion tipo) {
    static ArchivoCargado cuños, cromos;
    return tipo == TipoColeccion::Cuños ? cuños : cromos;
}
}  // namespace

namespace {
// Reads a collection from the file's bytes, unscrambled in place and decoded from there (the caller hands its
// only copy over: no second copy of the file is made). Then the few bytes the unscrambling changed are put back,
// and the array, the file as stored, is kept to recognise the file at the next mark.
ColeccionLeida leerDe(QByteArray&& datos, TipoColeccion tipo, const QString& ruta) {
    ColeccionLeida c;
    c.tipo = tipo;
    c.ruta = ruta;
    BytesCifrados cifrados;
    c.clave = abrirDatos(datos, tipo, ruta, &cifrados);
    if (tipo == TipoColeccion::Cuños)
        leerCuños(c, datos);
    else
        leerCromos(c, datos);
    llenarCodigos(c);
    cifrados.devolver(datos);
    c.huella.bytes = std::move(datos);
    return c;
}

// Marks item n owned in the file at `ruta`, read and written through one opening: the file must be a collection
// of the kind, and `esperada`'s collection when given. Nothing is written otherwise.
void marcar(const QString& ruta, TipoColeccion tipo, int item, const HuellaColeccion* esperada) {
    if (item < 1 || item > 16) throw ErrorPlataforma(errores::ProcedimientoInvalido, ruta);
    plataforma::ArchivoBinario f(ruta);
    const int64_t L = f.longitud();
    if (L > plataforma::LimiteLectura || L < (tipo == TipoColeccion::Cuños ? MinimoCuños : MinimoCromos))
        noReconocido(ruta);
    if (esperada && L != esperada->bytes.size()) noReconocido(ruta);
    QByteArray datos = f.leer(1, L);
    if (esperada && !mismaColeccion(datos, *esperada, tipo)) noReconocido(ruta);
    abrirDatos(datos, tipo, ruta);
    const int64_t posicion = indiceMarca(tipo, L, item) + 1;
    if (tipo == TipoColeccion::Cuños) {
        f.escribir(posicion, Poseido);
        return;
    }
    // Position L-32+n is the (67+n)-th byte of the tail pass, which starts at L-99.
    const std::vector<uint8_t> cola = flujoClave(claves::Cola_cromos, BytesCola);
    f.escribir(posicion, static_cast<uint8_t>(Poseido ^ cola[static_cast<size_t>(posicion - (L - BytesCola))]));
}
}  // namespace

QSize tamañoTeselaDeTipo(TipoColeccion tipo, bool horizontales) {
    if (tipo == TipoColeccion::Cuños) return QSize(120, 120);
    return horizontales ? QSize(160, 120) : QSize(120, 160);
}

QPoint origenTesela(TipoColeccion tipo, bool horizontales, int item) {
    const QSize t = tamañoTeselaDeTipo(tipo, horizontales);
    return QPoint(t.width() * ((item - 1) % 4), t.height() * ((item - 1) / 4));
}

bool itemDibujado(TipoColeccion tipo, int item) { return !(tipo == TipoColeccion::Cuños && item == 13); }

bool mismaColeccion(const QByteArray& archivo, const HuellaColeccion& huella, TipoColeccion tipo) {
    const QByteArray& antes = huella.bytes;
    if (archivo.size() != antes.size()) return false;
    // The sixteen marks lie together: everything before the first and after the last is compared.
    const int64_t L = archivo.size();
    const int64_t desde = std::clamp<int64_t>(indiceMarca(tipo, L, 1), 0, L);
    const int64_t hasta = std::clamp<int64_t>(indiceMarca(tipo, L, 16) + 1, desde, L);
    return std::memcmp(archivo.constData(), antes.constData(), static_cast<size_t>(desde)) == 0 &&
           std::memcmp(archivo.constData() + hasta, antes.constData() + hasta, static_cast<size_t>(L - hasta)) == 0;
}

ColeccionLeida leerColeccionDeDatos(const QByteArray& datos, TipoColeccion tipo, const QString& ruta) {
    QByteArray copia = datos;
    return leerDe(std::move(copia), tipo, ruta);
}

ColeccionLeida leerColeccion(const QString& ruta, TipoColeccion tipo) {
    return leerDe(plataforma::leerArchivo(ruta), tipo, ruta);
}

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
    archivoDe(c.tipo) = {c.ruta, c.huella};
}

QString archivoDeColeccion(TipoColeccion tipo) { return archivoDe(tipo).ruta; }

void olvidarColecciones() {
    archivoDe(TipoColeccion::Cuños) = {};
    archivoDe(TipoColeccion::Cromos) = {};
}

void marcarPoseidoEnArchivo(const QString& ruta, TipoColeccion tipo, int item) { marcar(ruta, tipo, item, nullptr); }

void escribirMarcaPoseido(TipoColeccion tipo, int item) {
    const ArchivoCargado& cargado = archivoDe(tipo);
    if (cargado.ruta.isEmpty()) return;
    marcar(cargado.ruta, tipo, item, &cargado.huella);
}

std::array<uint8_t, 17> semillasNuevas() {
    plataforma::Randomize();
    std::array<uint8_t, 17> s{};
    for (int n = 1; n <= 16; ++n)
        s[static_cast<size_t>(n)] = static_cast<uint8_t>(plataforma::SorteoDoble(plataforma::generador(), 254) + 1);
    return s;
}

void Restaurar_cuños_coleccion(QByteArray& datos) {
    if (datos.size() < PosMarcasCuños + 16) throw ErrorPlataforma(errores::NumeroRegistroIncorrecto);
    for (int n = 1; n <= 16; ++n) datos[PosMarcasCuños + n - 1] = static_cast<char>(NoPoseido);
}

void Codigos_de_cuño(QByteArray& datos) {
    if (datos.size() < MinimoCuños) throw ErrorPlataforma(errores::NumeroRegistroIncorrecto);
    const auto s = semillasNuevas();
    for (int n = 1; n <= 16; ++n) datos[PosSemillasCuños + n - 1] = static_cast<char>(s[static_cast<size_t>(n)]);
}

void Restaurar_cromos_coleccion(QByteArray& datos, bool Cromos_horizontales) {
    datos.append(static_cast<char>(Cromos_horizontales ? Horizontal : Vertical));
    datos.append(16, static_cast<char>(NoPoseido));
}

void Codigos_de_cromo(QByteArray& datos) {
    const auto s = semillasNuevas();
    for (int n = 1; n <= 16; ++n) datos.append(static_cast<char>(s[static_cast<size_t>(n)]));
}

QByteArray componerColeccionCuños(const QImage& imagen) {
    if (imagen.width() != LadoCuños || imagen.height() != LadoCuños)
        throw ErrorPlataforma(errores::ProcedimientoInvalido);
    QByteArray datos = plataforma::codificarBmp(imagen);
    Cifra_principio_datos(datos, claves::Cuños_personal);
    Restaurar_cuños_coleccion(datos);
    Codigos_de_cuño(datos);
    return datos;
}

QByteArray componerColeccionCromos(const QByteArray& jpg, bool Cromos_horizontales) {
    if (jpg.size() <= BytesCabecera) throw ErrorPlataforma(errores::ProcedimientoInvalido);
    QByteArray datos = jpg;
    Cifra_principio_datos(datos, claves::Cromos_personal);
    Restaurar_cromos_coleccion(datos, Cromos_horizontales);
    Codigos_de_cromo(datos);
    Cifra_final_datos(datos);
    return datos;
}

void escribirColeccionCuños(const QString& ruta, const QImage& imagen) {
    plataforma::escribirArchivoSeguro(ruta, componerColeccionCuños(imagen));
}

ResultadoEscritura escribirColeccionCromos(const QString& ruta, const QImage& imagen, bool Cromos_horizontales,
                                           int calidad) {
    const QByteArray jpg = plataforma::codificarJpg(imagen, calidad);
    if (jpg.size() <= BytesCabecera) return ResultadoEscritura::JpgFallido;
    plataforma::escribirArchivoSeguro(ruta, componerColeccionCromos(jpg, Cromos_horizontales));
    return ResultadoEscritura::Escrita;
}

}  // namespace colecciones
