#include "collections/entrega_codigo.h"

#include "app/module1.h"
#include "app/ventanas.h"
#include "collections/ventana_coleccion.h"
#include "platform/texto.h"

void Entrega_codigo(VentanaColeccion& ventana, const QString& codigo) {
    // Once the program has begun to close, no window is loaded again: nothing can be handed over.
    if (!ventana.asegurarCargada()) return;
    ventana.estadoNormal();
    ventana.mostrar();
    ventana.traerAlFrente();
    for (int i = 1; i <= 7; ++i) ventana.Text1[i - 1]->setText(plataforma::Mid(codigo, i, 1));
    ventana.C_validar->pulsar();
}

void Entrega_codigo(colecciones::TipoColeccion tipo, int item) {
    // Only items 1..16 have a code: nothing else is handed over (the window is not even shown).
    if (item < 1 || item > 16) return;
    const auto& codigos =
        tipo == colecciones::TipoColeccion::Cuños ? Module1().Codigos_cuños : Module1().Codigos_cromos;
    Entrega_codigo(Ventanas::coleccion(tipo), codigos[static_cast<size_t>(item)]);
}
