#include "games/regalos/regalos.h"

#include "collections/flujo_clave.h"
#include "platform/archivos.h"
#include "platform/error.h"

#include <QFileInfo>

namespace regalos {

namespace {
using plataforma::ErrorPlataforma;
namespace errores = plataforma::errores;

const QString& claveRegalo(TipoRegalo tipo) {
    return tipo == TipoRegalo::Cuño ? colecciones::claves::Regalo_cuño : colecciones::claves::Regalo_cromo;
}

bool mismoArchivo(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}
}  // namespace

QString extensionRegalo(TipoRegalo tipo) { return tipo == TipoRegalo::Cuño ? QStringLiteral("rpw") : QStringLiteral("spw"); }

QString filtroRegalo(TipoRegalo tipo) {
    return tipo == TipoRegalo::Cuño ? QStringLiteral("CUÑOS DE REGALO rpw|*.rpw")
                                    : QStringLiteral("CROMOS DE REGALO spw|*.spw");
}

QString extensionImagen(TipoRegalo tipo) { return tipo == TipoRegalo::Cuño ? QStringLiteral("bmp") : QStringLiteral("jpg"); }

QString nombreDestino(const QString& ruta, TipoRegalo tipo) {
    // The suffix is looked for in the file name only: a dot in a folder name is not a suffix.
    const int barra = std::max(ruta.lastIndexOf(u'/'), ruta.lastIndexOf(u'\\'));
    const int punto = ruta.lastIndexOf(u'.');
    const QString base = punto > barra ? ruta.left(punto) : ruta;
    return base + u'.' + extensionImagen(tipo);
}

QByteArray descifrarRegalo(QByteArray datos, TipoRegalo tipo) {
    if (datos.size() <= colecciones::BytesCabecera) throw ErrorPlataforma(errores::ImagenNoValida);
    colecciones::Cifra_principio_datos(datos, claveRegalo(tipo));
    return datos;
}

QString abrirRegalo(const QString& ruta, TipoRegalo tipo) {
    const QByteArray imagen = descifrarRegalo(plataforma::leerArchivo(ruta), tipo);
    const QString destino = nombreDestino(ruta, tipo);
    // Written beside the target and renamed into place: an older picture of that name goes only now.
    plataforma::escribirArchivoSeguro(destino, imagen);
    if (!mismoArchivo(ruta, destino)) plataforma::borrarArchivo(ruta);
    return destino;
}

}  // namespace regalos
