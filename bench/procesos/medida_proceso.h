#pragma once
// For the programs that the start-up benchmarks run as whole processes: once the first window on screen has
// been painted, the program writes one line to its standard output, "visible <resident kB> <width> <height>",
// and ends at once. The benchmark times the process up to that line.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace medida {

// The size of the window to show, from the arguments (width, height); 640 x 480 without both.
inline QSize tamañoPedido(int argc, char** argv) {
    return argc > 2 ? QSize(std::atoi(argv[1]), std::atoi(argv[2])) : QSize(640, 480);
}

// Resident memory of this process in kB (VmRSS), 0 when it cannot be read.
inline long memoriaResidenteKB() {
    QFile estado(QStringLiteral("/proc/self/status"));
    if (!estado.open(QIODevice::ReadOnly)) return 0;
    for (QByteArray linea = estado.readLine(); !linea.isEmpty(); linea = estado.readLine())
        if (linea.startsWith("VmRSS:")) return linea.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Watches every widget's paint; after the first paint of a visible window, once the event loop has finished
// that paint, reports and ends the process.
class AvisoAlVerse : public QObject {
public:
    AvisoAlVerse() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (!avisado_ && evento->type() == QEvent::Paint) {
            auto* w = qobject_cast<QWidget*>(objeto);
            if (w && w->isWindow() && w->isVisible()) {
                avisado_ = true;
                QTimer::singleShot(0, qApp, [w] {
                    std::printf("visible %ld %d %d\n", memoriaResidenteKB(), w->width(), w->height());
                    std::fflush(stdout);
                    _exit(0);
                });
            }
        }
        return false;
    }

private:
    bool avisado_ = false;
};

}  // namespace medida
