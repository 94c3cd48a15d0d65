#pragma once
// Gift files: a BMP (gift die stamp, "rpw") or a JPEG (gift trading card, "spw") whose first 100 bytes are
// combined with the keyed stream of the kind's gift key. Opening one turns it back into a plain picture file
// next to it ("bmp" / "jpg"), which the player can then load in the main window. The program writes no gift
// file; the openers F_puzzle.Coge_regalo and F_Logica.Coge_cromo_regalo ask for the file and call abrirRegalo.
#include "platform/tipo_coleccion.h"

#include <QByteArray>
#include <QString>

namespace regalos {

// Dialog settings of the openers.
QString extensionRegalo(colecciones::TipoColeccion tipo);  // "rpw" / "spw"
QString filtroRegalo(colecciones::TipoColeccion tipo);  // "CUÑOS DE REGALO rpw|*.rpw" / "CROMOS DE REGALO spw|*.spw"
QString extensionImagen(colecciones::TipoColeccion tipo);  // "bmp" / "jpg"

// The name the opened picture gets: the chosen path with its suffix (after the last dot of the file name)
// replaced by "bmp" / "jpg", or with ".bmp" / ".jpg" added when the name has none.
QString nombreDestino(const QString& ruta, colecciones::TipoColeccion tipo);

// The picture bytes of a gift file's bytes: the first 100 combined with the kind's gift stream.
// Raises ErrorPlataforma 481 when the data is not longer than 100 bytes.
QByteArray descifrarRegalo(QByteArray datos, colecciones::TipoColeccion tipo);

// Opens the gift file at `ruta` (the openers' file steps): the file must exist and be longer than 100 bytes;
// its unscrambled picture is written next to it under nombreDestino and the gift file is removed. Returns the
// new path. The steps keep the disk whole whichever of them fails, and whenever the program dies between them:
//   - the picture is written through a temporary file, every byte on the disk, renamed into place, replacing an
//     older file of that name only then (a failure, a full disk among them: nothing has changed);
//   - the gift file is removed only after that, only when its name is not the picture's own but for case, and
//     only while it still holds the gift's bytes (a failure: the gift is opened all the same and its file stays;
//     no error, since the picture the player asked for is there).
// So at every moment the gift is under its own name or its picture is whole in place, and a removal never takes
// the picture: when the target is the chosen file itself, or may be the same file under a name in another case
// (a disk whose names ignore case), the picture is written over it through a temporary file and nothing is
// removed; on a disk that tells case apart, both files then stay.
// Raises ErrorPlataforma (53 missing, 75 a folder, 481 too short, 7 longer than the loaders' cap, file errors
// of the steps) with nothing changed on disk; the opener then shows "ARCHIVO NO RECONOCIDO" titled "AVISO"
// with the critical icon.
QString abrirRegalo(const QString& ruta, colecciones::TipoColeccion tipo);

}  // namespace regalos
