/*
 * Converts between Unicode text and Windows-1252 codes. Codes below 0x80 and from 0xA0 to 0xFF map
 * to the same Unicode value, and only 0x80 to 0x9F go through Tabla80. Asc, Chr, the upper-casing
 * and the byte conversions all build on codigoCp1252 and caracterCp1252, so a character outside
 * the code page becomes '?' on the way in.
 */
#include "platform/texto.h"

#include "platform/error.h"

#include <array>

namespace plataforma {

namespace {
// 0x80..0x9F of Windows-1252; 0 marks an unassigned code, which maps to the same-numbered C1 control.
constexpr std::array<char16_t, 32> Tabla80 = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                              0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                              0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                              0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Works on codes, not characters: 0xE0 to 0xFE sit 32 above their capitals, 0xF7 excepted. Four
// letters in 0x80 to 0x9F get their own pairs, and anything else, ß included, comes back
// unchanged.
uint8_t mayuscula(uint8_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    switch (c) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return c;
    }
}
}  // namespace

int codigoCp1252(QChar c) {
    const char16_t u = c.unicode();
    // These ranges map one to one, for example U+00E9 gives 0xE9.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    // A linear search of the 32 entries. An unassigned slot holds its own C1 code, so U+0081 gives
    // back 0x81.
    for (int i = 0; i < 32; ++i)
        if (Tabla80[i] == u) return 0x80 + i;
    // This result cannot be told from a real '?', which is why mayusculasCp1252 also compares the
    // character itself.
    return '?';
}

QChar caracterCp1252(int codigo) {
    // Only the low byte counts: 0x141 is read as 0x41. Chr checks the range before calling.
    codigo &= 0xFF;
    if (codigo >= 0x80 && codigo < 0xA0) return QChar(Tabla80[codigo - 0x80]);
    return QChar(static_cast<char16_t>(codigo));
}

QByteArray aCp1252(const QString& s) {
    QByteArray b;
    b.reserve(s.size());
    // One byte per UTF-16 unit. A character outside the Basic Multilingual Plane is two surrogate
    // units, and each one gives '?'.
    for (QChar c : s) b.append(static_cast<char>(codigoCp1252(c)));
    return b;
}

QString desdeCp1252(const QByteArray& b) {
    QString s;
    s.reserve(b.size());
    for (char c : b) s.append(caracterCp1252(static_cast<uint8_t>(c)));
    return s;
}

int Asc(const QString& s) {
    if (s.isEmpty()) throw ErrorPlataforma(errores::ProcedimientoInvalido, QStringLiteral("Asc de texto vacío"));
    return codigoCp1252(s[0]);
}

QString Chr(int codigo) {
    if (codigo < 0 || codigo > 255)
        throw ErrorPlataforma(errores::ProcedimientoInvalido, QStringLiteral("Chr fuera de rango"));
    return QString(caracterCp1252(codigo));
}

QByteArray mayusculasCp1252(const QByteArray& s) {
    QByteArray r = s;
    for (auto& c : r) c = static_cast<char>(mayuscula(static_cast<uint8_t>(c)));
    return r;
}

QString mayusculasCp1252(const QString& s) {
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        const int codigo = codigoCp1252(c);
        if (codigo == '?' && c != u'?') {
            r.append(c);  // outside the code page: left as it is
        } else {
            r.append(caracterCp1252(mayuscula(static_cast<uint8_t>(codigo))));
        }
    }
    return r;
}

// A negative count is taken as 0 rather than raising an error.
QString Left(const QString& s, int n) { return s.left(qMax(0, n)); }
QString Right(const QString& s, int n) { return s.right(qMax(0, n)); }
QString Mid(const QString& s, int inicio, int n) {
    if (inicio < 1) throw ErrorPlataforma(errores::ProcedimientoInvalido, QStringLiteral("Mid desde 0"));
    // A negative count (the default) takes everything from inicio on. An inicio past the end gives
    // an empty text.
    if (n < 0) return s.mid(inicio - 1);
    return s.mid(inicio - 1, n);
}

}  // namespace plataforma
