#include "logic/games/regalos/regalos.h"

#include "logic/collections/flujo_clave.h"
#include "platform/archivos.h"
#include "platform/error.h"

#include <QDir>
#include <QFileInfo>

namespace regalos {

using colecciones::TipoColeccion;

namespace {
using plataforma::ErrorPlataforma;
namespace errores = plataforma::errores;

const QString& claveRegalo(TipoColeccion tipo) {
    return tipo == TipoColeccion::Cuños ? colecciones::claves::Regalo_cuño : colecciones::claves::Regalo_cromo;
}

// A free hidden name beside the gift file, for the moment between the picture's writing and the gift's removal.
QString nombreApartado(const QString& ruta) {
    const QFileInfo info(ruta);
    for (int n = 0;; ++n) {
        const QString nombre = info.dir().filePath(QStringLiteral(".%1.abriendo%2").arg(info.fileName()).arg(n));
        if (!QFileInfo::exists(nombre)) return nombre;
    }
}

// Undoing the step aside; should even that fail, the gift stays whole under the hidden name.
void volverASuNombre(const QString& apartado, const QString& ruta) {
    try {
        plataforma::renombrarArchivo(apartado, ruta);
    } catch (const ErrorPlataforma&) {
    }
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
    if (mismoArchivo(ruta, destino)) {
        // Rewritten in place through a temporary file: the chosen file is whole before and after.
        plataforma::escribirArchivoSeguro(destino, imagen);
        return destino;
    }
    // The gift file steps aside before the picture goes in, so that a failure of either step can be undone;
    // after the picture has replaced an older one of its name, only a removal is left, which loses nothing.
    const QString apartado = nombreApartado(ruta);
    plataforma::renombrarArchivo(ruta, apartado);
    try {
        plataforma::escribirArchivoSeguro(destino, imagen);
    } catch (const ErrorPlataforma&) {
        volverASuNombre(apartado, ruta);
        throw;
    }
    try {
        plataforma::borrarArchivo(apartado);
    } catch (const ErrorPlataforma&) {
        // The picture is in place: the gift is opened. Its file, which could not go, is not left under a
        // hidden name either.
        volverASuNombre(apartado, ruta);
    }
    return destino;
}

}  // namespace regalos
