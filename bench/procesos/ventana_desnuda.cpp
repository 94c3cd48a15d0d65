// A reference for the whole-process start-up, with no target of its own: a bare Qt window of the given size
// (arguments: width, height), shown and painted, with nothing in it and so no text. The floor of the targets is
// ventana_con_controles.cpp, which pays for its text as every window with text does.
#include "medida_proceso.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    medida::AvisoAlVerse aviso;
    QWidget ventana;
    ventana.resize(medida::tamañoPedido(argc, argv));
    ventana.show();
    return app.exec();
}
