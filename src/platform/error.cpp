/*
 * Builds the message "error N: text" and keeps the number and text apart for callers that trap by
 * number.
 */
#include "platform/error.h"

namespace plataforma {

ErrorPlataforma::ErrorPlataforma(int numero, const QString& descripcion)
    : std::runtime_error(QStringLiteral("error %1: %2").arg(numero).arg(descripcion).toStdString()),
      numero_(numero),
      descripcion_(descripcion) {}

}  // namespace plataforma
