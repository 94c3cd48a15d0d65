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
// The width and height a BMP head announces (bottom-up or top-down alike), known from its first 26 bytes; an
// invalid size when the bytes are no head of a BMP this reader decodes (an info head of a size it does not know,
// no pixels or more than the cap; once the whole head is there, also a depth or compression it does not read).
QSize tamañoBmp(const QByteArray& cabeza);
// Whether a BMP or JPEG picture's data is whole as far as its layout tells, checked before a decoder sees it (a
// decoder fills a cut picture with grey, or with whatever memory held, and calls it a success).
// A BMP: a sane head (an info head of 12, 40, 52, 56, 64, 108 or 124 bytes, one plane, at most 40 million
// pixels) and every row it announces, from where its pixels start: the offset in its head when that lies at or
// past the head and the masks after it, else right after the palette. Run-length data, bottom-up or top-down, is
// walked until it ends the picture: its end-of-picture mark, or the end of its last row; a run of one index past
// the row's width loses the pixels beyond it and leaves what follows at the row's end, pixels stored one by one
// past it carry on at the start of the next row (those past the last row are dropped), a jump must stay inside
// the padded row.
// A JPEG: marker after marker as its decoder finds them, from its start to an end-of-image marker (bytes after it
// are tolerated), with at least one scan and at most 500. Each segment is stepped over by its length (an
// application segment or a comment whose length says 0 or 1 by its marker and length alone, as libjpeg does;
// another segment of such a length is not a complete picture), and what the decoder skips on its way to a marker
// is skipped: a scan's data, and stray bytes, fill bytes FF or an FF 00 anywhere. The check follows markers, not the
// coded data: a JPEG cut inside its scan and closed with FF D9 passes, and reads with grey rows where its data ran out.
// Anything else is not a complete picture.
bool imagenCompleta(const QByteArray& datos);

// Decodes a BMP or JPEG picture held in memory. Raises ErrorPlataforma 481 for anything that is not a complete
// picture of those kinds, 7 for one whose pixels find no memory, but for a JPEG whose decoder finds none: the
// decoder does not tell that apart from a broken file, and such a JPEG is refused as 481. The result is
// Format_RGB32. A BMP's channels narrower than 8 bits are widened so that their largest value is 255, wider ones
// keep their top 8 bits, and alpha is dropped; an index past the palette is black; pixels a run-length BMP skips
// take its palette's first colour.
QImage leerImagenDeDatos(const QByteArray& datos);
// Reads a picture file: the errors of leerArchivo (53 missing, 76 no such folder, 70 unreadable, 75 anything
// that is not a regular file, which is never waited on), 481 when not a picture (a BMP whose head is not one
// this reader decodes is refused from its first bytes, the rest unread), 7 when larger than a picture within the
// cap can be (a BMP at 32 bits; other files, the general read limit), and as leerImagenDeDatos when its pixels
// find no memory (7; a JPEG whose decoder finds none, 481).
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
