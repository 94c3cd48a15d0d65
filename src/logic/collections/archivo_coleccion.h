#pragma once
// Collection files: the die-stamp file (cpw, a 480 x 480 bitmap) and the trading-card file (ppw, a JPEG with a
// 33-byte block appended), their loading, the owned mark written when a code is validated, and the whole-file
// writes of the generator.
//
// Die-stamp file (positions from 1): 1-100 the bitmap's head scrambled with the head key; 101-116 owned mark of
// item n at 100 + n (255 not owned, anything else owned); 119-134 seed of item n at 118 + n; the rest is the
// bitmap as written.
// Trading-card file, L its length: 1-100 the JPEG's head scrambled with the head key; L-32 orientation (253
// horizontal cards, anything else vertical); L-31..L-16 owned marks; L-15..L seeds; positions L-99..L-1 also
// combined with the tail stream, so only the seed of card 16 (position L) is in the clear.
//
// Every failure raises plataforma::ErrorPlataforma; the windows show "ARCHIVO NO RECONOCIDO" (loading) or end
// silently (generator). Cancelled dialogs never reach this code.
#include "logic/app/estado_programa.h"
#include "platform/tipo_coleccion.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>

namespace colecciones {

// Which head key a loaded file carried.
enum class ClaveCabecera { Personal, Nueva };

// ---- Tile geometry: item n (1..16) is the tile at column (n-1) mod 4, row (n-1) div 4 of the picture ----

// One tile of a collection of the kind: die stamps 120 x 120; cards 160 x 120 (horizontal) or 120 x 160.
QSize tamañoTeselaDeTipo(TipoColeccion tipo, bool horizontales);
// Top-left corner of item n's tile in the collection picture.
QPoint origenTesela(TipoColeccion tipo, bool horizontales, int item);
// Whether item n holds an item: die stamp 13 never does (its mark and seed are stored all the same).
bool itemDibujado(TipoColeccion tipo, int item);

// What makes a file the collection that was loaded from it: the file's bytes as they were read, the array the
// load read them into (no second copy). A later file is the same collection when it has the same length and
// the same bytes everywhere but at the sixteen owned marks, the only bytes the program changes in it.
struct HuellaColeccion {
    QByteArray bytes;
};
// Whether `archivo` (a file's bytes, as stored) is the collection of the kind that `huella` was read from.
bool mismaColeccion(const QByteArray& archivo, const HuellaColeccion& huella, TipoColeccion tipo);

// Everything a load reads from a collection file. Elements 1..16 belong to items 1..16; element 0 is unused.
struct ColeccionLeida {
    TipoColeccion tipo = TipoColeccion::Cuños;
    QString ruta;                        // the file it was read from (empty when read from memory)
    QImage imagen;                       // the whole collection picture (I_coleccion), Format_RGB32
    std::array<bool, 17> poseidos{};     // owned flags
    std::array<uint8_t, 17> semillas{};  // code seeds as stored
    std::array<QString, 17> codigos{};   // Codigo_regalo of each item
    std::array<int32_t, 17> numeros{};   // the numbers V of each item (Numeros_cuños / Numeros_cromos)
    bool Cromos_horizontales = false;    // cards only: orientation byte 253
    ClaveCabecera clave = ClaveCabecera::Personal;
    HuellaColeccion huella;  // of the bytes as read
};

// Loads a collection file of the kind. Reads the file once into memory and unscrambles it there: the file on
// disk is never changed by a load, whatever its name. The head is tried with the kind's personal key and
// accepted when it becomes a picture head of the kind (BMP "BM" 480 x 480; JPEG FF D8 FF); otherwise with the
// kind's new-collection key; otherwise the file is not recognised. A die-stamp load then reseeds the shared
// generator from the clock, after the head's stream has run and before it reads the marks.
// Raises ErrorPlataforma: 53/75/76 file errors (missing, a folder, ...), 7 a file above the loaders' cap
// (plataforma::LimiteLectura, refused unread), 481 not a collection of the kind
// (wrong key, not a picture, shorter than the layout needs).
ColeccionLeida leerColeccion(const QString& ruta, TipoColeccion tipo);
// The same from bytes already in memory (`ruta` is only recorded in the result).
ColeccionLeida leerColeccionDeDatos(const QByteArray& datos, TipoColeccion tipo, const QString& ruta = {});

// Commits a successful load to the program-wide state: the kind's owned flags, codes and numbers,
// Archivo_coleccion := its path, and the kind's own loaded file (archivoDeColeccion). The kind's loaded flag
// (Cuños_cargados / Cromos_cargados) is left to the window, which sets it after it has drawn its view.
// Call it only after leerColeccion returned: a failed load leaves everything as it was.
void confirmarColeccion(const ColeccionLeida& coleccion, EstadoColecciones& estado);

// The file whose flags and codes are in memory for the kind: the path of the kind's last successful load
// (empty while none). Archivo_coleccion names the file of either kind loaded last; a validation and a view
// use this one instead, so that they never write into or name the other kind's file or a file that failed.
QString archivoDeColeccion(TipoColeccion tipo);
// Forgets both kinds' files (tests; the program never needs it).
void olvidarColecciones();

// Marks item n (1..16) owned in a collection file of the kind, in place, changing one byte:
// die stamps 254 at 100 + n; cards the byte at L-32+n := 254 combined with its tail-stream byte (the tail is
// never left in the clear). The file is read and written through one opening and must still be a collection of
// the kind: its head a picture head of the kind under one of the kind's keys, its length that of its layout,
// its picture whole. Raises ErrorPlataforma, having written nothing: 5 for n outside 1..16, 481 for a file that
// is not a collection of the kind, file errors as usual (53 gone, 70 read-only, ...).
void marcarPoseidoEnArchivo(const QString& ruta, TipoColeccion tipo, int item);
// Valida_datos's file step: marks item n in the kind's own loaded file (archivoDeColeccion(tipo)), which must
// still be the collection loaded from it (the same length and bytes, the marks aside): a file moved away,
// replaced by another one or made read-only since the load raises, and nothing is written anywhere. Does
// nothing while no collection of the kind has been loaded.
void escribirMarcaPoseido(TipoColeccion tipo, int item);

// ---- Writing (the generator) ----

// Sixteen fresh seeds: reseeds the shared generator from the clock, then seed n = Int(Rnd x 254) + 1.
std::array<uint8_t, 17> semillasNuevas();

// The writer's file steps, on the file's bytes in memory.
// Restaurar_cuños_coleccion: 255 at positions 101-116 (error 63 when the data is shorter than 116 bytes).
void Restaurar_cuños_coleccion(QByteArray& datos);
// Codigos_de_cuño: fresh seeds (semillasNuevas) at positions 119-134 (error 63 when shorter than 134 bytes).
void Codigos_de_cuño(QByteArray& datos);
// Restaurar_cromos_coleccion: appends the orientation byte (253 horizontal, 252 vertical) and sixteen 255.
void Restaurar_cromos_coleccion(QByteArray& datos, bool Cromos_horizontales);
// Codigos_de_cromo: appends sixteen fresh seeds.
void Codigos_de_cromo(QByteArray& datos);

// The bytes of a new collection file, built as the generator builds it (head scrambled with the personal key,
// marks 255, fresh seeds). Die stamps: the picture must be 480 x 480 (error 5 otherwise).
QByteArray componerColeccionCuños(const QImage& imagen);
// Cards: from the JPEG data of the picture; head, block, fresh seeds and the tail pass. The JPEG data must be
// longer than 100 bytes (error 5 otherwise).
QByteArray componerColeccionCromos(const QByteArray& jpg, bool Cromos_horizontales);

enum class ResultadoEscritura { Escrita, JpgFallido };

// Whole-file writes of the generator (C_Crea_Cromos_Click). The file is composed in memory, written to a
// temporary file in the target's folder and renamed over the target: a failure never leaves a half-written
// collection under the user's name, and an older file of that name stays until the rename.
// Raise ErrorPlataforma on file errors (76 folder missing, 75 not writable, ...) and on a wrong picture size.
void escribirColeccionCuños(const QString& ruta, const QImage& imagen);
// Returns JpgFallido, having written nothing, when the picture could not be encoded as a JPEG.
ResultadoEscritura escribirColeccionCromos(const QString& ruta, const QImage& imagen, bool Cromos_horizontales,
                                           int calidad = 88);

}  // namespace colecciones
