/*
 * Maps every character to one replacement glyph and reports that no character has its own.
 */
#include "platform/fuente_pequena.h"

namespace plataforma::fuente_pequena {

namespace {
const Glifo reemplazo{u'?', 3, {0, 0xE0, 0xA0, 0xA0, 0xA0, 0xE0, 0, 0}};
}

const Glifo& glifo(char16_t) { return reemplazo; }
bool tieneGlifo(char16_t) { return false; }

}  // namespace plataforma::fuente_pequena
