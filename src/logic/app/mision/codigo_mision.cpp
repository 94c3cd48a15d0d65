/*
 * Encodes and decodes mission codes. Escribe_codigo lays the padded word and the three field
 * letters into a 20-character record, transposes it, turns blanks into at signs, shifts the other
 * letters by Desplazamiento with wrap-around within A..Z, rotates the result by an amount taken
 * from the checksum and appends the checksum. Lee_codigo checks the sum first and then undoes each
 * step in reverse order. Every character value is its Windows-1252 code, so the sums agree between
 * copies.
 */
#include "logic/app/mision/codigo_mision.h"

#include "platform/numeros.h"
#include "platform/texto.h"

#include <cmath>

namespace mision {

using plataforma::caracterCp1252;
using plataforma::codigoCp1252;

namespace {

constexpr int Largo_registro = 20;
constexpr int Largo_palabra = 17;

int codigoEn(const QString& s, int posicion) {  // 1-based
    return codigoCp1252(s[posicion - 1]);
}

// A field value becomes the character of code 64 + value, so 1 is 'A' and 7 is 'G'; the reader
// subtracts 64 again.
QChar campo(int valor) { return caracterCp1252(64 + valor); }

// Left by one character, veces times (the first character goes to the end).
QString rotaIzquierda(const QString& s, int veces) {
    const int n = s.size();
    // The double modulo keeps k in 0..n-1 for the negative counts that rotaDerecha passes: with n
    // = 20 and veces = -3, k is 17.
    const int k = ((veces % n) + n) % n;
    return s.mid(k) + s.left(k);
}

QString rotaDerecha(const QString& s, int veces) { return rotaIzquierda(s, -veces); }

int sumaCodigos(const QString& s) {
    int suma = 0;
    for (QChar c : s) suma += codigoCp1252(c);
    return suma;
}

}  // namespace

int Sumando(Juego juego) {
    switch (juego) {
    case Juego::Detective: return Sumando_detective;
    case Juego::Destructor: return Sumando_destructor;
    case Juego::Submarino: return Sumando_submarino;
    }
    return 0;
}

bool Campos_validos(Juego juego, int F1, int F2, int F3) {
    switch (juego) {
    case Juego::Detective: return F1 >= 1 && F1 <= 7 && F2 >= 1 && F2 <= 7 && F2 != F1 && F3 >= 7 && F3 <= 11;
    case Juego::Destructor: return F1 >= 1 && F1 <= 5 && (F2 == 3 || F2 == 4) && (F3 == 7 || F3 == 8);
    case Juego::Submarino: return F1 >= 3 && F1 <= 8 && (F2 == 2 || F2 == 3);
    }
    return false;
}

bool F3_es_dato(Juego juego) { return juego != Juego::Submarino; }

QString Transpone(const QString& registro) {
    // Character 5(c - 1) + r of the result is character 4(r - 1) + c of the record (row r, column c).
    QString t(Largo_registro, QChar(u' '));
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 4; ++c) t[5 * (c - 1) + r - 1] = registro[4 * (r - 1) + c - 1];
    return t;
}

QString Transpone_inversa(const QString& texto) {
    QString p;
    p.reserve(Largo_registro);
    for (int i = 1; i <= 5; ++i)
        for (int k = 0; k <= 3; ++k) p.append(texto[i + 5 * k - 1]);
    return p;
}

QString Escribe_codigo(const QString& palabra, int F1, int F2, int F3, int sumando) {
    const QString w = (palabra + QString(Largo_palabra, QChar(u' '))).left(Largo_palabra);
    // The fields land at record positions 5, 11 and 16 (1-based), the positions Lee_codigo reads
    // them from.
    const QString p = w.mid(0, 4) + campo(F1) + w.mid(4, 5) + campo(F2) + w.mid(9, 4) + campo(F3) + w.mid(13, 4);

    QString u = Transpone(p);
    for (auto& ch : u) {
        if (ch == u' ') {
            ch = QChar(u'@');
        } else {
            int k = codigoCp1252(ch) + Desplazamiento;
            // Wraps within A..Z: 'W' (87) + 7 = 94 becomes 68, 'D'.
            if (k > 90) k -= 26;
            ch = caracterCp1252(k);
        }
    }

    const int n = sumaCodigos(u) + sumando;
    // The rotation count, 1..100, comes from the checksum, so the reader can rebuild it from the
    // number it reads: n = 1567 rotates left by 68.
    u = rotaIzquierda(u, n % 100 + 1);
    return u + QString::number(n);
}

Codigo_leido Lee_codigo(const QString& texto, int sumando, Juego juego) {
    Codigo_leido leido;
    const QString s = plataforma::mayusculasCp1252(texto);
    if (s.size() <= Largo_registro) return leido;

    // The checksum is the number that starts at character 21; one that cannot be a 16-bit value belongs to
    // no code.
    const double valor = plataforma::redondeoPar(plataforma::Val(s.mid(Largo_registro)));
    if (!(valor >= -32768.0 && valor <= 32767.0)) return leido;
    const int n = static_cast<int>(valor);

    QString c = s.left(Largo_registro);
    // Rotation does not change the sum of codes, so the checksum can be checked before the
    // rotation is undone.
    if (sumaCodigos(c) != n - sumando) return leido;

    // A matching sum is never below the addend, so n is not negative here for the games' addends; keep the
    // remainder non-negative anyway.
    c = rotaDerecha(c, ((n % 100) + 100) % 100 + 1);
    for (auto& ch : c) {
        if (ch == u'@') {
            ch = QChar(u' ');
        } else {
            int k = codigoCp1252(ch) - Desplazamiento;
            // Undoes the writer's wrap: 'D' (68) - 7 = 61 becomes 87, 'W'.
            if (k < 65) k += 26;
            ch = caracterCp1252(k);
        }
    }
    const QString p = Transpone_inversa(c);

    leido.Registro = p;
    leido.F1 = codigoEn(p, 5) - 64;
    leido.F2 = codigoEn(p, 11) - 64;
    leido.F3 = codigoEn(p, 16) - 64;
    if (!Campos_validos(juego, leido.F1, leido.F2, leido.F3)) {
        leido.resultado = Codigo_leido::Resultado::Campos_incorrectos;
        return leido;
    }
    // The word leaves out the field positions 4, 10 and 15 (0-based), which gives 4 + 5 + 4 + 4 =
    // 17 characters.
    leido.Palabra_secreta = p.mid(0, 4) + p.mid(5, 5) + p.mid(11, 4) + p.mid(16, 4);
    leido.resultado = Codigo_leido::Resultado::Aceptado;
    return leido;
}

}  // namespace mision
