#pragma once
// The mission code (`Codigo_mision`): twenty capital letters and at signs followed by the decimal checksum,
// carrying a secret word of 17 characters and three one-letter fields. The same rules serve the three games;
// only the checksum addend and the allowed fields differ. The constants are fixed for good: a code written by
// one copy of the program must be read by a friend's copy.
//
// The texts are handled as single-byte code-page text: a character counts by its Windows-1252 code.
#include <QString>

namespace mision {

// Letter shift of the substitution, shared by the three games.
inline constexpr int Desplazamiento = 7;

// Checksum addends: each game refuses the codes of the other two because the sums differ.
inline constexpr int Sumando_detective = 1111;
inline constexpr int Sumando_destructor = 2222;
inline constexpr int Sumando_submarino = 3333;

// The texts every reader shows: the code box and the bad-code message (critical icon, OK button).
inline const char* const Pregunta_codigo = "INTRODUCE EL CODIGO DE LA MISION";
inline const char* const Titulo_datos_mision = "INTRODUCIR DATOS DE LA MISION";
inline const char* const Texto_codigo_incorrecto = "EL CODIGO INTRODUCIDO NO ES CORRECTO";
inline const char* const Titulo_codigo_incorrecto = "CODIGO INCORREPTO";

enum class Juego { Detective, Destructor, Submarino };

int Sumando(Juego juego);

// Whether decoded fields are a mission the game can play:
//   detective: murderer F1 1..7, victim F2 1..7 other than the murderer, hour F3 7..11;
//   destroyer: level F1 1..5, F2 3 or 4, F3 7 or 8;
//   simulator: enemy ships F1 3..8, scenario F2 2 or 3, F3 not looked at.
bool Campos_validos(Juego juego, int F1, int F2, int F3);

// Whether the game's code carries its third field. The simulator's F3 is a filler letter: its writer puts a
// random letter A to J there and its reader reads the code whatever the letter. A filler outside A..J (a code
// typed by hand or made elsewhere) is read all the same and F3 holds what it decodes to, a value with no
// meaning that the writer need not reproduce (letters are shifted with wrap-around within A..Z only), so
// nothing compares it.
bool F3_es_dato(Juego juego);

// Writes a code: the word (blank-padded or cut to 17 characters), the three fields (each becomes the
// character of code 64 + value) and the game's addend. The result is 20 characters plus the digits of the
// checksum; the caller stores it in `Texto_mision` and sets the flags.
QString Escribe_codigo(const QString& palabra, int F1, int F2, int F3, int sumando);
inline QString Escribe_codigo(const QString& palabra, int F1, int F2, int F3, Juego juego) {
    return Escribe_codigo(palabra, F1, F2, F3, Sumando(juego));
}

struct Codigo_leido {
    enum class Resultado {
        Incorrecto,          // too short, or the checksum does not match: nothing was decoded
        Campos_incorrectos,  // the checksum matched and the record was decoded, but the fields are not allowed
        Aceptado,
    };
    Resultado resultado = Resultado::Incorrecto;
    QString Registro;  // the decoded plain record (20 characters) once the checksum matched
    int F1 = 0, F2 = 0, F3 = 0;
    QString Palabra_secreta;  // 17 characters, trailing blanks kept; only when accepted

    bool aceptado() const { return resultado == Resultado::Aceptado; }
    // The record was decoded (readers that decode in `Texto_mision` empty it from then on, accepted or not).
    bool descifrado() const { return resultado != Resultado::Incorrecto; }
};

// Checks and decodes a typed code for a game: the text is taken in capitals (lower case is accepted); fewer
// than 21 characters, a checksum that does not match the first 20 characters plus `sumando`, a checksum
// outside the 16-bit range, or fields the game does not allow are refused. The message box, the input box
// and the work string belong to the reading window.
Codigo_leido Lee_codigo(const QString& texto, int sumando, Juego juego);
inline Codigo_leido Lee_codigo(const QString& texto, Juego juego) { return Lee_codigo(texto, Sumando(juego), juego); }

// The column-by-column reading of a 20-character record laid in 5 rows of 4, and its inverse (exposed for
// the tests).
QString Transpone(const QString& registro);
QString Transpone_inversa(const QString& texto);

}  // namespace mision
