/*
 * Implements the system clock on Qt's monotonic timer and the current time and date. One
 * process-wide installed clock is handed out by reloj() and swapped by fijarReloj, and a null swap
 * installs a fresh system clock.
 */
#include "platform/reloj.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace plataforma {

int64_t Reloj::ticks() const {
    // The timer starts on the first call, so ticks count from that first call, not from program
    // start.
    static QElapsedTimer inicio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return inicio.elapsed();
}

double Reloj::segundosDesdeMedianoche() const { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

QTime Reloj::hora() const { return QTime::currentTime(); }
QDate Reloj::fecha() const { return QDate::currentDate(); }

namespace {
std::shared_ptr<Reloj>& relojActual() {
    static std::shared_ptr<Reloj> r = std::make_shared<Reloj>();
    return r;
}
}  // namespace

Reloj& reloj() { return *relojActual(); }

void fijarReloj(std::shared_ptr<Reloj> r) { relojActual() = r ? std::move(r) : std::make_shared<Reloj>(); }

std::shared_ptr<Reloj> relojInstalado() { return relojActual(); }

}  // namespace plataforma
