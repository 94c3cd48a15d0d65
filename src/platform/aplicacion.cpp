/*
 * Prepares the QApplication for the program; the call leaves it unchanged.
 */
#include "platform/aplicacion.h"

#include <QApplication>

namespace plataforma {
void prepararAplicacion(QApplication& app) { (void)app; }
}  // namespace plataforma
