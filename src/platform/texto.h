#pragma once
// Text in a single-byte code page (Windows-1252). Codes, item codes and stored texts are built
// on these character codes, so every conversion goes through this table, never through the locale.
#include <QByteArray>
#include <QString>

namespace plataforma {

// Code of a character in Windows-1252; a character outside the code page gives 63 ('?').
int codigoCp1252(QChar c);
QChar caracterCp1252(int codigo);  // 0..255

QByteArray aCp1252(const QString& s);
QString desdeCp1252(const QByteArray& b);

// Asc: code of the first character (error 5 on an empty text). Chr: the character of a code 0..255
// (error 5 outside that range).
int Asc(const QString& s);
QString Chr(int codigo);

// Upper-casing on the code page: a-z, the accented letters 0xE0-0xFE but 0xF7,
// and š œ ž ÿ. Letters outside the code page and ß stay as they are.
QString mayusculasCp1252(const QString& s);
QByteArray mayusculasCp1252(const QByteArray& s);

// Left$, Right$, Mid$: positions count from 1 (Mid raises error 5 below that); a count past the text's end
// stops at it.
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
QString Mid(const QString& s, int inicio, int n = -1);

}  // namespace plataforma
