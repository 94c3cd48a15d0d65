#include "logic/games/regalos/regalos.h"

#include "logic/collections/flujo_clave.h"
#include "platform/archivos.h"
#include "platform/error.h"

namespace regalos {

using colecciones::TipoColeccion;

namespace {
using plataforma::ErrorPlataforma;
namespace errores = plataforma::errores;

const QString& claveRegalo(TipoColeccion tipo) {
    return tipo == TipoColeccion::Cuños ? colecciones::claves::Regalo_cuño : colecciones::claves::Regalo_cromo;
}

// Whether the file at `ruta` still holds `datos`. Anything it cannot tell (the file gone or unreadable) is no.
bool sigueSiendo(const QString& ruta, const QByteArray& datos) {
    try {
        return plataforma::leerArchivo(ruta, datos.size()) == datos;
    } catch (const ErrorPlataforma&) {
        return false;
    }
}
}  // namespace

QString extensionRegalo(TipoColeccion tipo) {
    return tipo == TipoColeccion::Cuños ? QStringLiteral("rpw") : QStringLiteral("spw");
}

QString filtroRegalo(TipoColeccion tipo) {
    return tipo == TipoColeccion::Cuños ? QStringLiteral("CUÑOS DE REGALO rpw|*.rpw")
                                        : QStringLiteral("CROMOS DE REGALO spw|*.spw");
}

QString extensionImagen(TipoColeccion tipo) {
    return tipo == TipoColeccion::Cuños ? QStringLiteral("bmp") : QStringLiteral("jpg");
}

QString nombreDestino(const QString& ruta, TipoColeccion tipo) {
    return plataforma::conSufijo(ruta, extensionImagen(tipo));
}

QByteArray descifrarRegalo(QByteArray datos, TipoColeccion tipo) {
    if (datos.size() <= colecciones::BytesCabecera) throw ErrorPlataforma(errores::ImagenNoValida);
    colecciones::Cifra_principio_datos(datos, claveRegalo(tipo));
    return datos;
}

QString abrirRegalo(const QString& ruta, TipoColeccion tipo) {
    const QByteArray regalo = plataforma::leerArchivo(ruta);
    const QByteArray imagen = descifrarRegalo(regalo, tipo);
    const QString destino = nombreDestino(ruta, tipo);
    // The picture goes in first and the gift file goes only then, so that at every moment, whenever the program
    // might die, the gift is under its own name or its picture is whole in place. A failure of the writing
    // changes nothing; a removal that fails leaves both, which loses nothing.
    plataforma::escribirArchivoSeguro(destino, imagen);
    // Removing the gift must never take the picture. The two names differ only in their suffix, so they name one
    // file when they are equal but for case: on a disk whose names ignore case (a memory stick, a card: there
    // "regalo.JPG" and "regalo.jpg" are one file) the picture has just been written over the gift. Reading the
    // gift's name back cannot tell it there: a system that caches names by their exact letters may still show
    // the gift under it. Such a gift file stays, as does one whose name no longer holds the gift (a gift is
    // small: its bytes are compared whole); at worst both files stay, which loses nothing.
    const bool mismoNombre = ruta.compare(destino, Qt::CaseInsensitive) == 0;
    if (!mismoNombre && sigueSiendo(ruta, regalo)) {
        try {
            plataforma::borrarArchivo(ruta);
        } catch (const ErrorPlataforma&) {
            // The picture is in place: the gift is opened.
        }
    }
    return destino;
}

}  // namespace regalos
