#pragma once
// The title-bar marquee's texts. The program carries 41 short texts as number lists enciphered with the keyed
// stream under the key "vaspikt"; element 34 is the address of the program's web page. The lists are made at
// start from the plain texts below by Lista_cifrada, so they always match the stream that deciphers them.
//
// A number list is the decimal code of each byte followed by a comma, the last one included ("72,111,").
#include <QString>
#include <array>

namespace marquesina {

// The descrambler's key.
inline const QString Clave = QStringLiteral("vaspikt");
// How many texts there are, and which one is the web address (1-based, as the main window numbers them).
constexpr int NumeroTextos = 41;
constexpr int IndiceDireccion = 34;
// Characters the title bar shows at a time, and the blanks around each text.
constexpr int AnchoVisible = 50;

// The web page the web button opens; the design caption shows it too.
const QString& Direccion_web();
// "TARVELIN DE CORREOS", three blanks, the address: the caption until the marquee's first tick.
QString Titulo_diseño();

// The 41 plain texts, element i-1 for text i.
const std::array<QString, NumeroTextos>& Textos_llanos();
// The stored number lists, element i for text i (element 0 empty), made from the plain texts once.
const std::array<QString, NumeroTextos + 1>& Listas_guardadas();

// The keyed stream under Clave applied to each character's code-page code (its own inverse). Leaves the shared
// generator where the stream ended.
QString Descifra(QString& texto);
// The enciphered number list of a plain text.
QString Lista_cifrada(const QString& llano);
// A number list back to its characters: each value before a comma (blanks around it allowed) is one code;
// whatever follows the last comma is dropped.
QString Lista_a_texto(const QString& lista);

// 50 blanks, then each deciphered text followed by 50 blanks (lists 1..41 of `listas`).
QString Construye(const std::array<QString, NumeroTextos + 1>& listas);
// One tick: the next position, back to 1 past the end.
int Siguiente_posicion(int posicion, int longitud);
// What the title shows at a position: up to 50 characters from it (1-based).
QString Visible(const QString& marquesina, int posicion);

}  // namespace marquesina
