#pragma once
// Picture files: reading BMP and JPEG (with an allocation limit; anything else is error 481, never a crash),
// writing a 24-bit BMP with the plain 54-byte head, and the JPEG writer (result 1 on success).
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace plataforma {

// ---- The one head and completeness check of the pictures the program reads (main window, collections, gifts) ----

enum class ClaseImagen { Ninguna, Bmp, Jpg };

// The kind of picture its first bytes announce: BMP "BM"; JPEG FF D8 FF.
ClaseImagen claseImagen(const QByteArray& cabeza);
// The width and height a BMP head announces (bottom-up or top-down alike), read from its first 26 bytes; an
// invalid size when the bytes are no BMP head.
QSize tamañoBmp(const QByteArray& cabeza);
// Whether a BMP or JPEG picture's data is whole, before a decoder sees it (a decoder fills a cut picture with
// grey, or with whatever memory held, and calls it a success). A BMP: a sane head (an info head of 12, 40, 52,
// 56, 64, 108 or 124 bytes, at most 40 million pixels) and, uncompressed, every row it announces; run-length
// data is walked to its end-of-picture mark, every run and jump inside its padded row and the picture. A JPEG:
// its segments lead to a scan, and an end-of-image marker follows the scan (in the scan's data a 0xFF is always
// stuffed, so only the real end carries it; bytes after it are tolerated). Anything else is not a complete
// picture.
bool imagenCompleta(const QByteArray& datos);

// Decodes a BMP or JPEG picture held in memory. Raises ErrorPlataforma 481 for anything that is not a
// complete picture of those kinds. The result is Format_RGB32. A BMP's 5- and 6-bit channels are widened so that
// their largest value is 255; pixels a run-length BMP skips take its palette's first colour.
QImage leerImagenDeDatos(const QByteArray& datos);
// Reads a picture file: 53 when missing, 75 for a folder, 481 when not a picture, 7 when larger than a picture
// within the cap can be (a BMP at 32 bits; other files, the general read limit).
QImage leerImagen(const QString& ruta);

// A 24-bit BMP (54-byte head, bottom-up, rows padded to 4 bytes) of the picture.
QByteArray codificarBmp(const QImage& imagen);
// Writes it safely (temporary file in the same folder, then renamed); raises the file errors.
void guardarBmp(const QImage& imagen, const QString& ruta);

// A JPEG of the picture at the given quality (0-100), or an empty array when encoding failed.
QByteArray codificarJpg(const QImage& imagen, int calidad);

// The JPEG writer's contract: writes the picture as a JPEG at `destino` with `calidad`, replacing a file of that
// name; returns 1 on success and another value on failure (a missing folder, a read-only place, ...). Encodes
// from memory: no temporary picture at a fixed path. The last argument is kept for the call's shape; unused.
int DIWriteJpg(const QImage& imagen, const QString& destino, int calidad, int reservado = 0);

}  // namespace plataforma
