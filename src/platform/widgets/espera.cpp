#include "platform/widgets/espera.h"

#include "platform/reloj.h"
#include "platform/widgets/ventana.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace plataforma {

namespace {
std::function<void()>& paso() {
    static std::function<void()> p;
    return p;
}
}  // namespace

void fijarPasoEspera(std::function<void()> p) { paso() = std::move(p); }

std::function<void()> pasoEspera() { return paso(); }

bool EsperaTicks(int64_t ms, Ventana* dueña) {
    const int64_t inicio = reloj().ticks();
    const uint64_t carga = dueña ? dueña->cargaActual() : 0;
    auto interrumpida = [&] {
        return Ventana::cierreEmpezado() || QCoreApplication::closingDown() || (dueña && !dueña->sigueCargada(carga));
    };
    if (interrumpida()) return false;
    BucleAnidado anidado;
    while (reloj().ticks() - inicio < ms) {
        if (paso()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            auto p = paso();
            p();
        } else {
            // Sleep in the event loop until an event comes or a little time has passed, so that the wait serves
            // every window without burning the processor.
            const int64_t falta = ms - (reloj().ticks() - inicio);
            QEventLoop bucle;
            QTimer::singleShot(static_cast<int>(std::clamp<int64_t>(falta, 1, 10)), Qt::PreciseTimer, &bucle,
                               &QEventLoop::quit);
            bucle.exec(QEventLoop::AllEvents);
        }
        if (interrumpida()) return false;
    }
    return true;
}

}  // namespace plataforma
