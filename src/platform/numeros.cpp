/*
 * Converts between doubles, fixed-width integers and text. Integer conversions round halves to
 * even and throw an overflow error for NaN or out-of-range values. Val reads a leading number,
 * skipping blanks even between digits, and gives 0 when there is none. ValSinLimite separates the
 * overflowing literals that Val turns into 0 from the underflowing ones. CStr and Str print up to
 * 15 significant digits (7 for float), with Str putting a blank before non-negative numbers.
 */
#include "platform/numeros.h"

#include "platform/error.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plataforma {

// Rounds toward minus infinity, so Int(-2.5) is -3, not -2.
double Int(double x) { return std::floor(x); }

// For example, 2.5 gives 2 and 3.5 gives 4.
double redondeoPar(double x) { return std::nearbyint(x); }  // default rounding mode: to nearest, ties even

namespace {
template <typename T>
T convertir(double x) {
    // NaN fails every comparison, so it would slip past the range test below without this check.
    if (std::isnan(x)) throw ErrorPlataforma(errores::Desbordamiento, QStringLiteral("Desbordamiento"));
    const double r = redondeoPar(x);
    // The test is on the rounded value: CByte(255.4) rounds to 255 and passes, while CByte(255.5)
    // rounds to the even 256 and throws.
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        throw ErrorPlataforma(errores::Desbordamiento, QStringLiteral("Desbordamiento"));
    return static_cast<T>(r);
}

QString formatear(double x, int digitos) {
    // Covers -0.0 too, which would otherwise print as "-0".
    if (x == 0.0) return QStringLiteral("0");
    QString s = QString::number(x, 'g', digitos);
    // No leading zero before the decimal point: a half prints as ".5".
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    // The 'g' format writes lowercase exponents; for example, "1e+20" becomes "1E+20".
    s.replace(QLatin1String("e+"), QLatin1String("E+"));
    s.replace(QLatin1String("e-"), QLatin1String("E-"));
    return s;
}
}  // namespace

int16_t CInt(double x) { return convertir<int16_t>(x); }
uint8_t CByte(double x) { return convertir<uint8_t>(x); }
int32_t CLng(double x) { return convertir<int32_t>(x); }

double Val(const QString& texto) {
    auto esBlanco = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
    QString limpio;
    int i = 0;
    const int n = texto.size();
    auto saltar = [&] {
        while (i < n && esBlanco(texto[i])) ++i;
    };
    saltar();
    if (i < n && (texto[i] == u'+' || texto[i] == u'-')) {
        limpio += texto[i];
        ++i;
    }
    bool digitos = false;
    bool punto = false;
    // Blanks are skipped between digits, so " 1 2.5" reads as 12.5; a second point ends the
    // number.
    for (;;) {
        saltar();
        if (i >= n) break;
        const QChar c = texto[i];
        if (c.isDigit() && c.unicode() < 128) {
            limpio += c;
            digitos = true;
            ++i;
        } else if (c == u'.' && !punto) {
            limpio += c;
            punto = true;
            ++i;
        } else {
            break;
        }
    }
    // Text with no digit, such as "-", "." or "abc", gives 0.
    if (!digitos) return 0.0;
    // Exponent: E or D, optional sign, at least one digit.
    if (i < n && (texto[i] == u'E' || texto[i] == u'e' || texto[i] == u'D' || texto[i] == u'd')) {
        int j = i + 1;
        QString exp = QStringLiteral("e");
        while (j < n && esBlanco(texto[j])) ++j;
        if (j < n && (texto[j] == u'+' || texto[j] == u'-')) exp += texto[j++];
        bool hay = false;
        while (j < n) {
            while (j < n && esBlanco(texto[j])) ++j;
            if (j < n && texto[j].isDigit() && texto[j].unicode() < 128) {
                exp += texto[j++];
                hay = true;
            } else {
                break;
            }
        }
        // An exponent marker with no digit after it, as in "3E", is dropped and the value is 3.
        if (hay) limpio += exp;
    }
    bool ok = false;
    const double v = limpio.toDouble(&ok);
    // A result too large for a double gives 0, not infinity.
    if (!ok || std::isinf(v)) return 0.0;
    return v;
}

QString CStr(double x) { return formatear(x, 15); }
QString CStr(int x) { return QString::number(x); }

double ValSinLimite(const QString& texto) {
    const double valor = Val(texto);
    // A zero from Val can mean zero text, no number, or a value out of range; the scan below tells
    // these apart.
    if (valor != 0.0) return valor;
    auto blanco = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
    auto cifra = [](QChar c) { return c >= u'0' && c <= u'9'; };
    int i = 0;
    const int n = texto.size();
    while (i < n && blanco(texto[i])) ++i;
    bool negativo = false;
    if (i < n && (texto[i] == u'+' || texto[i] == u'-')) negativo = texto[i++] == u'-';
    // The power of ten of the first significant digit: the digits before it in the whole part, or minus the
    // places after the point down to it.
    bool significativa = false, punto = false;
    // For "123", the 1 sets the power to 0 and the 2 and 3 raise it to 2. For "0.05", the 0 after
    // the point gives -1 and the 5 gives -2.
    long long potencia = 0;
    for (; i < n; ++i) {
        const QChar c = texto[i];
        if (blanco(c)) continue;
        if (cifra(c)) {
            if (significativa) {
                if (!punto) ++potencia;
            } else if (c != u'0') {
                significativa = true;
                if (punto) --potencia;  // the first place after the point is the power -1
            } else if (punto) {
                --potencia;
            }
        } else if (c == u'.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    if (!significativa) return 0.0;
    if (i < n && QStringLiteral("EeDd").contains(texto[i])) {
        int j = i + 1;
        while (j < n && blanco(texto[j])) ++j;
        bool menos = false;
        if (j < n && (texto[j] == u'+' || texto[j] == u'-')) menos = texto[j++] == u'-';
        long long exponente = 0;
        for (; j < n; ++j) {
            if (blanco(texto[j])) continue;
            if (!cifra(texto[j])) break;
            // The cap keeps the exponent from overflowing long long on very long digit runs.
            exponente = std::min(exponente * 10 + (texto[j].unicode() - u'0'), 1000000000LL);
        }
        potencia += menos ? -exponente : exponente;
    }
    // A zero or negative power that still reached here underflowed, so "1E-400" gives 0, while
    // "1E400" has power 400 and gives infinity.
    if (potencia < 0) return 0.0;
    return negativo ? -HUGE_VAL : HUGE_VAL;
}

// Str(0.5) is " .5" and Str(-1) is "-1".
QString Str(double x) {
    const QString s = formatear(x, 15);
    return x >= 0 ? QStringLiteral(" ") + s : s;
}
QString Str(float x) {
    // With 7 digits, 0.1f prints ".1" instead of its widened double expansion.
    const QString s = formatear(static_cast<double>(x), 7);
    return x >= 0 ? QStringLiteral(" ") + s : s;
}
QString Str(int x) { return x >= 0 ? QStringLiteral(" %1").arg(x) : QString::number(x); }

}  // namespace plataforma
