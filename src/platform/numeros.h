#pragma once
// The numeric conversions the rules use. CInt/CByte/CLng round half to even and raise overflow
// (error 6) out of range; Int rounds down; Val never fails; Str puts a blank before a non-negative number.
#include <QString>
#include <cstdint>

namespace plataforma {

double Int(double x);          // largest whole number not above x
int16_t CInt(double x);        // 16-bit, half to even, error 6 out of range
uint8_t CByte(double x);       // 0..255, half to even, error 6 out of range
int32_t CLng(double x);        // 32-bit, half to even, error 6 out of range
double redondeoPar(double x);  // nearest whole number, halves to the even one

// Leading decimal number of a text: blanks, tabs and line ends are skipped, an optional sign, digits,
// a decimal point and an exponent (E or D); reading stops at the first character that cannot continue
// the number. A text without a number gives 0.
double Val(const QString& texto);
// The same number read from a typed answer, where Val's 0 for a number too large or too small to hold would
// take a huge answer for no answer: one too large is infinitely large (with a minus sign, infinitely small),
// one too small is 0. Which of the two follows from the place of its first significant digit and its exponent.
double ValSinLimite(const QString& texto);

// Decimal form with a leading blank for a non-negative number and no leading zero before the point
// (" 12", "-3", " .5"). Single precision shows up to 7 significant digits, double up to 15.
QString Str(double x);
QString Str(float x);
QString Str(int x);

// Decimal form without the sign blank (CStr, and a number joined to a text).
QString CStr(double x);
QString CStr(int x);

}  // namespace plataforma
