// The engine's re-entry machinery: the frames that count what of the engine is on the stack, the closing rule
// that ends a wait or box when the window closes and unwinds the step, the waits and blocks that hold the
// controls, the boxes, and the handlers run with or without the step guard (the rules are in motor.h).
#include "simulator/engine/motor.h"

#include <optional>

namespace simulador {

// ---------------------------------------------------------------------------------------------------------
// Frames and the closing rule.

Nucleo_K5193::Marco::Marco(Nucleo_K5193& mt) : motor(mt) { ++motor.Marcos; }

Nucleo_K5193::Marco::~Marco() { motor.Fin_marco(); }

void Nucleo_K5193::Fin_marco() {
    if (--Marcos > 0) return;
    // Nothing of the engine is on the stack any more: a closing that came inside a wait is complete now.
    Cerrado = false;
    if (Descarga_pendiente) {
        Descarga_pendiente = false;
        Limpia_ventana();
    }
}

void Nucleo_K5193::Comprueba_cierre() const {
    if (Cerrado) throw Abandono{};
}

void Nucleo_K5193::Form_QueryUnload() {
    Apaga_temporizadores();
    // A wait or box of the engine is open: it must return at once and its step give up the rest.
    if (Marcos > 0) Cerrado = true;
}

void Nucleo_K5193::Form_Unload() {
    if (Marcos > 0)
        Descarga_pendiente = true;
    else
        Limpia_ventana();
}

// ---------------------------------------------------------------------------------------------------------
// Waits and boxes.

void Nucleo_K5193::Entra_bloqueo() {
    if (Profundidad_espera++ > 0) return;
    m.Mandos_bloqueados = true;
    v.Intermitencia_activa = false;
    vista.Intermitencia_activa(false);
}

void Nucleo_K5193::Sale_bloqueo() {
    if (--Profundidad_espera > 0) return;
    // Only the outermost wait unblocks; after a closing the blink timer stays off with the window.
    if (!Cerrado) {
        v.Intermitencia_activa = true;
        vista.Intermitencia_activa(true);
    }
    m.Mandos_bloqueados = false;
}

Nucleo_K5193::Bloqueo_mandos::Bloqueo_mandos(Nucleo_K5193& mt) : motor(mt), marco(mt) { motor.Entra_bloqueo(); }

Nucleo_K5193::Bloqueo_mandos::~Bloqueo_mandos() { motor.Sale_bloqueo(); }

void Nucleo_K5193::EsperaTicks(int32_t ms) {
    Comprueba_cierre();
    Bloqueo_mandos bloqueo(*this);
    // A wait that ends early does so because the window is closing or the program quitting.
    if (!vista.Espera(ms)) Cerrado = true;
    Comprueba_cierre();
}

bool Nucleo_K5193::Ejecuta_mando(const std::function<void()>& mando, Pasos pasos) {
    Marco marco(*this);
    // The guard, when held, is let go before the frame ends, so the frame's end sees no step running.
    std::optional<Guardia> guardia;
    if (pasos == Pasos::Detenidos) guardia.emplace(Guardia_paso);
    try {
        mando();
    } catch (const Abandono&) {
        return false;
    }
    return true;
}

int Nucleo_K5193::MsgBox(const QString& texto, int estilo, const QString& titulo) {
    Comprueba_cierre();
    Marco marco(*this);
    const int respuesta = vista.MsgBox(texto, estilo, titulo);
    Comprueba_cierre();
    return respuesta;
}

QString Nucleo_K5193::InputBox(const QString& prompt, const QString& titulo, const QString& defecto) {
    Comprueba_cierre();
    Marco marco(*this);
    QString respuesta = vista.InputBox(prompt, titulo, defecto);
    Comprueba_cierre();
    return respuesta;
}

}  // namespace simulador
