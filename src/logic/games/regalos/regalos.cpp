#include "logic/games/regalos/regalos.h"

#include "logic/collections/flujo_clave.h"
#include "platform/archivos.h"
#include "platform/error.h"

#include <QFileInfo>

namespace regalos {

using colecciones::TipoColeccion;

namespace {
using plataforma::ErrorPlataforma;
namespace errores = plataforma::errores;

const QString& claveRegalo(TipoColeccion tipo) {
    return tipo == TipoColeccion::Cuños ? colecciones::claves::Regalo_cuño : colecciones::claves::Regalo_cromo;
}

bool mismoArchivo(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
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
    const QByteArray imagen = descifrarRegalo(plataforma::leerArchivo(ruta), tipo);
    const QString destino = nombreDestino(ruta, tipo);
    const bool enSuSitio = mismoArchivo(ruta, destino);
    // The picture goes in first and the gift file goes only then, so that at every moment, whenever the program
    // might die, the gift is under its own name or its picture is whole in place. A failure of the writing
    // changes nothing; a removal that fails leaves both, which loses nothing. A picture whose name is the chosen
    // file's own has just been rewritten in place through a temporary file, and nothing is removed.
    plataforma::escribirArchivoSeguro(destino, imagen);
    if (!enSuSitio) {
        try {
            plataforma::borrarArchivo(ruta);
        } catch (const ErrorPlataforma&) {
            // The picture is in place: the gift is opened.
        }
    }
    return destino;
}

}  // namespace regalos
