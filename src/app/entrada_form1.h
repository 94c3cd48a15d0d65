#pragma once
// What the other windows use of the main window, without reaching into all of it: the picture hand-over into
// the postmark, the main window's file dialog (the collection windows have none of their own), the saving of a
// collection's checklist picture and a repaint after a change it shows.
//
// Picture hand-over: the caller puts a die or a stamp picture in, then calls Carga_cuño:
//   die:   Entrega_cuño(picture); Module1().Cuño_no_poseido = ...; Carga_cuño();
//   stamp: Entrega_sello(picture); Carga_cuño();   (kept at its own size: not fitted into 160 pixels)
#include "platform/tipo_coleccion.h"

#include <QString>

class QImage;

namespace plataforma {
class DialogoComun;
}

class EntradaForm1 {
public:
    virtual void Entrega_cuño(const QImage& cuño) = 0;
    virtual void Entrega_sello(const QImage& sello) = 0;
    virtual void Carga_cuño() = 0;
    // CommonDialog1 of the main window.
    virtual plataforma::DialogoComun& Dialogo_comun() = 0;
    // Saves the checklist picture of the kind's collection window and shows it in the preview captioned for
    // sending.
    virtual void Imprimir_imagen_coleccion(const QString& nombre, colecciones::TipoColeccion tipo) = 0;
    // Repaints the main window when it is loaded (nothing otherwise: it is never loaded for this).
    virtual void Repintar() = 0;

protected:
    ~EntradaForm1() = default;
};

namespace Ventanas {
// The main window, seen through what the other windows may use of it.
EntradaForm1& Form1_entrada();
}  // namespace Ventanas
