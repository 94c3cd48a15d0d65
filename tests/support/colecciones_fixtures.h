#pragma once
// Test fixtures for collection and gift files, made by code (no committed binaries): a scrambler that combines
// any range of any file with the keyed stream of any key, pictures whose tiles can be told apart, and whole
// collection and gift files with chosen marks, seeds, orientation and head key.
#include "logic/collections/archivo_coleccion.h"
#include "logic/games/regalos/regalos.h"
#include "platform/color.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

namespace fixtures {

// Combines `cuantos` bytes from the 1-based position `desde` with the stream of the key.
QByteArray cifrar(QByteArray datos, const QString& clave, int desde = 1, int cuantos = 100);

// Writes bytes to a file (replacing it); fails the test on error.
void escribir(const QString& ruta, const QByteArray& datos);
QByteArray leer(const QString& ruta);

// Colour of item n's tile in imagenColeccion (n 1..16), as 0x00BBGGRR; every item has its own.
plataforma::Color colorDeItem(int n);
// A collection picture whose tile n is filled with colorDeItem(n): 480 x 480 for die stamps, 640 x 480 for
// horizontal cards, 480 x 640 for vertical ones.
QImage imagenColeccion(colecciones::TipoColeccion tipo, bool horizontales = true);
// A small picture of any size with a pattern (for gift files and generator slots).
QImage imagenPatron(int ancho, int alto, int semilla = 0);

struct Coleccion {
    std::array<uint8_t, 17> marcas{};    // element n: mark of item n (default all 255, not owned)
    std::array<uint8_t, 17> semillas{};  // element n: seed of item n (default 10 + n)
    uint8_t orientacion = 253;           // cards only
    QString clave;                       // head key; empty: the personal key of the kind
    Coleccion();
};

// The bytes of a collection file of the kind from a picture, built independently of the program's writer.
QByteArray datosCuños(const QImage& imagen, const Coleccion& c = {});
QByteArray datosCromos(const QImage& imagen, const Coleccion& c = {}, int calidad = 88);

// The bytes of a gift file from a picture's file bytes (the first 100 combined with the kind's gift key).
QByteArray datosRegalo(const QByteArray& imagen, colecciones::TipoColeccion tipo);

}  // namespace fixtures
