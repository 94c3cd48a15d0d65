#pragma once
// The collection generator "GENERADORA": the user picks the kind of collection from the menu, fills the slots
// with pictures of their own and saves the collection file that the collection windows load. The pictures are
// painted into one collection picture, tile by tile, each with a small mark text (rules in generadora.h).
#include "logic/collections/generadora.h"
#include "platform/widgets/caja_imagen.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/cuadro_imagen.h"
#include "platform/widgets/dialogo_comun.h"
#include "platform/widgets/ventana.h"

class F_gene_Sellos : public plataforma::Ventana {
public:
    F_gene_Sellos();

    // Menu "¿ QUE QUIERES HACER ?" and its three kinds.
    plataforma::Control<plataforma::ElementoMenu> Menu_que_hacer{this};
    plataforma::Control<plataforma::ElementoMenu> Menu_crea_c_cuños{this};
    plataforma::Control<plataforma::ElementoMenu> Menu_crea_c_cromos_H{this};
    plataforma::Control<plataforma::ElementoMenu> Menu_crea_c_cromos_V{this};

    plataforma::Control<plataforma::Marco> Frame_Cromos{this};
    plataforma::Control<plataforma::Figura> Shape3{this};
    plataforma::Control<plataforma::BotonComando> C_Crea_Cromos{this};
    plataforma::Controles<plataforma::CajaImagen> Imagen_Cromo_C{this};  // slot i is item i + 1
    plataforma::Controles<plataforma::Etiqueta> L_pulsar{this};
    // The collection picture being built, outside the visible area.
    plataforma::Control<plataforma::CuadroImagen> Imagen_coleccion{this};

    // The generator's own common dialog: what one use sets stays for the next (the save title too).
    plataforma::DialogoComun CommonDialog1;

    // The kind being built (at most one set; both clear until a kind is chosen).
    bool Modo_cuños = false;
    bool Modo_cromos = false;
    bool Cromos_horizontales = false;  // cards 160 x 120 when set, 120 x 160 when clear
    int Calidad_jpg = 0;               // JPEG quality of card collections

    void Menu_crea_c_cuños_Click();
    void Menu_crea_c_cromos_H_Click();
    void Menu_crea_c_cromos_V_Click();
    void Imagen_Cromo_C_Click(int Index);
    void C_Crea_Cromos_Click();

    // The kind as the form's flags say it.
    colecciones::ClaseGenerada clase() const;
    // Slots whose image holds a picture.
    int casillasLlenas();

protected:
    void construir() override;

private:
    void prepararClase(colecciones::ClaseGenerada clase);
};
