/*
 * Upper-cases and checks an editor's secret word; when the check fails, Cambia_palabra also clears
 * the caller's mission flag and code.
 */
#include "logic/app/mision/palabra_mision.h"

namespace mision_editor {

QString Palabra_en_mayusculas(const QString& texto) {
    QString s = texto;
    for (QChar& c : s)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
    return s;
}

bool Palabra_usable(const QString& palabra) {
    // There is no upper bound here.
    if (palabra.size() <= 4) return false;
    for (QChar c : palabra)
        if (!(c == u' ' || (c >= u'A' && c <= u'Z'))) return false;
    return true;
}

bool Cambia_palabra(const QString& texto, QString& palabra, bool& mision, QString& texto_mision) {
    palabra = Palabra_en_mayusculas(texto);
    // A usable word leaves the mission flag and code as they were.
    if (Palabra_usable(palabra)) return true;
    mision = false;
    texto_mision.clear();
    return false;
}

}  // namespace mision_editor
