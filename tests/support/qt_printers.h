#pragma once
// GoogleTest prints QStrings as raw bytes without this.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
