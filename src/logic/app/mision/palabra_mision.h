#pragma once
// The secret word of the two mission editors, as the user types it: only the letters a to z are put in
// capitals, and the word can be sent when it has more than 4 characters, every one of them A to Z or a blank.
// Anything else of the code page (digits, punctuation, Ñ, accented letters) makes it unusable, since the mission
// code carries letters and blanks only.
#include <QString>

namespace mision_editor {

QString Palabra_en_mayusculas(const QString& texto);
bool Palabra_usable(const QString& palabra);
// The word typed into an editor's box, upper-cased into `palabra`. An unusable word abandons the mission:
// neither its flag nor its code stays behind. Returns whether the word can be sent.
bool Cambia_palabra(const QString& texto, QString& palabra, bool& mision, QString& texto_mision);

}  // namespace mision_editor
