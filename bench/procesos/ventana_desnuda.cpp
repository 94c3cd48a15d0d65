// The floor of the whole-process start-up: a bare Qt window of the given client size (arguments: width,
// height), shown and painted, with nothing in it.
#include "medida_proceso.h"

#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    medida::AvisoAlVerse aviso;
    QWidget ventana;
    ventana.resize(argc > 2 ? std::atoi(argv[1]) : 640, argc > 2 ? std::atoi(argv[2]) : 480);
    ventana.show();
    return app.exec();
}
