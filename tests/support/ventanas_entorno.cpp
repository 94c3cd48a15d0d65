/*
 * Implements the window-test helpers: flushing events, reporting errors that escape handlers as
 * test failures, a manual clock driven by busy-wait turns, and a poll for the next modal widget.
 * RelojDePrueba installs its clock and wait step when made and restores those it found when it
 * ends.
 */
#include "support/ventanas_entorno.h"

#include "platform/widgets/espera.h"
#include "platform/widgets/ventana.h"
#include "support/dialogos_guion.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace prueba {

void vaciarEventos() {
    QCoreApplication::processEvents();
    // processEvents alone does not run deferred deletes queued by deleteLater, so they are sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ErroresDeManejadorFallan::ErroresDeManejadorFallan() {
    plataforma::fijarInformeErrores([](const QString& m) {
        // A scripted dialog that stopped at an unexpected box has failed the test and named the box; the handlers
        // its stop ends, then and at every later box, add nothing to that.
        if (guionDetenido()) return;
        ADD_FAILURE() << "Error escapado de un manejador: " << m.toStdString();
    });
}

ErroresDeManejadorFallan::~ErroresDeManejadorFallan() { plataforma::fijarInformeErrores(nullptr); }

RelojDePrueba::RelojDePrueba(int64_t pasoMs)
    : relojAnterior_(plataforma::relojInstalado()),
      pasoAnterior_(plataforma::pasoEspera()),
      reloj_(std::make_shared<plataforma::RelojManual>()) {
    plataforma::fijarReloj(reloj_);
    plataforma::fijarPasoEspera([this, pasoMs] {
        reloj_->avanzar(pasoMs);
        // Each turn runs every callback now due, earliest first; with step 10 from tick 0,
        // alLlegarA(25) runs on the third turn, at tick 30.
        while (!pendientes_.empty() && pendientes_.begin()->first <= reloj_->ticks()) {
            auto f = std::move(pendientes_.begin()->second);
            // Erased before the call, so a callback that adds another or waits again never runs
            // twice.
            pendientes_.erase(pendientes_.begin());
            f();
        }
    });
}

RelojDePrueba::~RelojDePrueba() {
    plataforma::fijarPasoEspera(std::move(pasoAnterior_));
    plataforma::fijarReloj(std::move(relojAnterior_));
}

void RelojDePrueba::alLlegarA(int64_t ticks, std::function<void()> f) { pendientes_.emplace(ticks, std::move(f)); }

void alAbrirseModal(std::function<void(QWidget*)> f) {
    auto* t = new QTimer;
    t->setInterval(2);
    // Polls every 2 ms and stops at the first modal widget, so f runs once.
    QObject::connect(t, &QTimer::timeout, [t, f] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            t->stop();
            t->deleteLater();
            f(w);
        }
    });
    t->start();
}

}  // namespace prueba
