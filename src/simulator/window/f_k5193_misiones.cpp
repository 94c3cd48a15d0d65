// The simulator window's ends of the mission menu (the code's decoding), of a won earn-codes game (the hand-over
// of each item code) and of a won mission (the result stamp printed and handed to the postmark designer).
#include "app/entrada_form1.h"
#include "app/mision/lector_mision.h"
#include "collections/entrega_codigo.h"
#include "simulator/displays/informe.h"
#include "simulator/window/f_k5193.h"

// ---- The mission menu -----------------------------------------------------------------------------------------------

std::optional<simulador::Mision_leida> F_K5193::Lee_mision(const QString& respuesta) {
    const mision::Codigo_leido leido = mision::Lee_codigo(respuesta, mision::Juego::Submarino);
    if (!leido.aceptado()) {
        mision::Avisa_codigo_incorrecto();
        return std::nullopt;
    }
    return simulador::Mision_leida{static_cast<int16_t>(leido.F1), static_cast<int16_t>(leido.F2),
                                   leido.Palabra_secreta};
}

// ---- Code awards ----------------------------------------------------------------------------------------------------

void F_K5193::Entrega_codigo_premio(colecciones::TipoColeccion tipo, int item) {
    // The hand-over shows the collection window first (also when it was hidden or closed), so the prize always
    // reaches memory, the checklist and the file.
    Entrega_codigo(tipo, item);
}

// ---- The result report ----------------------------------------------------------------------------------------------

void F_K5193::Ver_informe(int cuadro, int64_t jugado_ms) {
    plataforma::Lienzo& sello = Lienzo_sello();
    simulador::informe::Dibuja_sello(sello, cuadro, Estado(), jugado_ms);

    // The stamp of the postmark designer, at its own size, with the postmark drawn over it.
    EntradaForm1& form1 = Ventanas::Form1_entrada();
    form1.Entrega_sello(sello.Image());
    form1.Carga_cuño();
}
