// The program's own start (what main() does), ended as soon as its main window is on screen: the whole-process
// start-up measured by bench_arranque.cpp. Argument: a private folder for the lock against a second copy, so
// that a copy of the program already running does not stop the measurement.
#include "app/arranque.h"
#include "app/form1.h"
#include "medida_proceso.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    medida::AvisoAlVerse aviso;
    arranque::prepararPrograma(app);
    if (argc > 1) Form1::fijarCarpetaCopiaUnica(QString::fromLocal8Bit(argv[1]));
    return arranque::ejecutarPrograma(app, arranque::abrirVentanaPrincipal);
}
