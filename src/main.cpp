/*
 * Builds the Qt application, prepares it through arranque, and runs it with abrirVentanaPrincipal
 * opening the first window.
 */
#include "app/arranque.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    arranque::prepararPrograma(app);
    return arranque::ejecutarPrograma(app, arranque::abrirVentanaPrincipal);
}
