// The floor of the whole-process start-up and of the resident memory: a plain Qt window of the main window's
// size (arguments: width, height) with what any window of text puts on screen first, a menu bar of four menus and
// eighteen labelled controls (buttons, labels and text boxes), shown and painted. The first text on screen costs
// every Qt program its font set-up, which a window without text never pays; this window pays it as the program
// does. It links nothing of the program.
#include "medida_proceso.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    medida::AvisoAlVerse aviso;
    QMainWindow ventana;

    const char* const menus[4][3] = {
        {"ARCHIVOS", "ABRIR", "GUARDAR"},
        {"COLECCIONES", "CUÑOS", "CROMOS"},
        {"JUEGOS", "PUZZLE", "PAREJAS"},
        {"AYUDA", "ÍNDICE", "ACERCA"},
    };
    for (const auto& m : menus) {
        QMenu* menu = ventana.menuBar()->addMenu(QString::fromUtf8(m[0]));
        menu->addAction(QString::fromUtf8(m[1]));
        menu->addAction(QString::fromUtf8(m[2]));
    }

    // Six rows of a label, a text box and a button, placed by hand as the program places its controls.
    auto* cliente = new QWidget(&ventana);
    const char* const textos[6] = {"NOMBRE", "CIUDAD", "FECHA", "TEXTO SUPERIOR", "TEXTO INFERIOR", "ÁNGULO"};
    for (int i = 0; i < 6; ++i) {
        const int y = 16 + 40 * i;
        auto* etiqueta = new QLabel(QString::fromUtf8(textos[i]), cliente);
        etiqueta->setGeometry(16, y, 130, 24);
        auto* caja = new QLineEdit(QStringLiteral("Texto %1").arg(i + 1), cliente);
        caja->setGeometry(152, y, 200, 24);
        auto* boton = new QPushButton(QStringLiteral("CAMBIAR %1").arg(i + 1), cliente);
        boton->setGeometry(364, y, 120, 28);
    }
    ventana.setCentralWidget(cliente);

    // The main window's outer size: below a menu bar of the same height the client area is the same.
    ventana.resize(medida::tamañoPedido(argc, argv));
    ventana.show();
    return app.exec();
}
