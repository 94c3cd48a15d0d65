#pragma once
// The collection windows F_Coleccion (die stamps) and F_Cromos (trading cards) are twins; this is their one
// implementation, parameterised by the kind of collection. Each window loads a collection file through the main
// window's common dialog, shows the sixteen items and the checklist picture, takes seven-letter item codes,
// puts a clicked item onto the postmark, starts the game that can win an item (right button), opens the
// simulator to earn three codes and saves the checklist picture for friends.
//
// The loaded collection lives in the program-wide state (flags, codes, picture), so hiding, closing and opening
// the window again keeps it.
#include "logic/collections/archivo_coleccion.h"
#include "platform/widgets/caja_imagen.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/cuadro_imagen.h"
#include "platform/widgets/ventana.h"

#include <QImage>
#include <QString>
#include <array>

class VentanaColeccion : public plataforma::Ventana {
public:
    VentanaColeccion(const QString& nombre, colecciones::TipoColeccion tipo);

    colecciones::TipoColeccion tipo() const { return tipo_; }
    bool esCuños() const { return tipo_ == colecciones::TipoColeccion::Cuños; }

    // ---- Controls (positions in pixels) -------------------------------------------------------------------------
    plataforma::Control<plataforma::CuadroImagen> Picture1{this};  // the checklist picture
    plataforma::Controles<plataforma::Figura> Shape1{this};        // invisible squares: the box corners
    plataforma::Control<plataforma::BotonComando> C_carga{this};   // "CARGA COLECCION"
    plataforma::Control<plataforma::BotonComando> Command1{this};  // "GUARDA IMAGEN"
    plataforma::Control<plataforma::Etiqueta> Label1{this};        // "INTRODUCE EL CODIGO"
    plataforma::Controles<plataforma::CuadroTexto> Text1{this};    // the seven code boxes, 0..6
    plataforma::Control<plataforma::BotonComando> C_validar{this};
    plataforma::Control<plataforma::BotonComando> C_borrar{this};
    plataforma::Control<plataforma::BotonComando> C_regreso{this};
    plataforma::Control<plataforma::BotonComando> C_Codigos_K5193{this};
    plataforma::Control<plataforma::Marco> Frame1{this};
    plataforma::Control<plataforma::Figura> Marca_elegido{this};        // blue square around a prize
    plataforma::Controles<plataforma::Etiqueta> Label2{this};           // red item numbers
    plataforma::Control<plataforma::CuadroImagen> P_Imagen_cuño{this};  // hidden work surface
    plataforma::Control<plataforma::CajaImagen> I_coleccion{this};      // hidden: the whole collection picture

    // ---- Handlers -----------------------------------------------------------------------------------------------
    void C_carga_Click();
    void C_regreso_Click();
    void Command1_Click();
    void C_Codigos_K5193_Click();
    void C_borrar_Click();
    void C_validar_Click();
    void Text1_Change(int Index);
    // The item images' events (Imagen_cuño_C_* / Imagen_Cromo_C_*).
    void Imagen_Click(int Index);
    void Imagen_DblClick(int Index);
    void Imagen_MouseDown(int Index, int Button, int Shift, double X, double Y);

    // Finds the item the typed code names, compares, and makes the item owned (memory, view, file).
    void Valida_datos();
    // The checklist view (Vista_cuños_poseidos / Vista_cromos_poseidos).
    void Vista_poseidos();

    // The kind's program-wide values.
    bool cargada() const;                            // Cuños_cargados / Cromos_cargados
    std::array<bool, 17>& poseidos() const;          // Cuños_poseidos / Cromos_poseidos
    const std::array<QString, 17>& codigos() const;  // Codigos_cuños / Codigos_cromos
    QImage& imagenColeccion() const;                 // the collection picture kept for the window
    QString& nombreColeccion() const;                // Nombre_coleccion_cuños / Nombre_coleccion_cromos
    // Whether the cards are 160 x 120 (always true for die stamps).
    bool horizontales() const;
    // Item image `Index` (element of Imagen_cuño_C / Imagen_Cromo_C); loads the window.
    plataforma::CajaImagen* imagenItem(int Index) const { return imagenes_[Index]; }

protected:
    // The item images, Imagen_cuño_C or Imagen_Cromo_C.
    plataforma::Controles<plataforma::CajaImagen> imagenes_{this};
    // F_Cromos: Cromos_horizontales, kept across unloads as a window field.
    bool horizontales_ = true;

    void construir() override;
    void Form_Load() override;
    void Form_Activate() override;

    // The size of the item images for the current orientation (cards).
    void ajustarImagenesCromos();

private:
    bool& cargadaEnModule1() const;
    colecciones::TipoColeccion tipo_;
    int ultimoBoton_ = 0;  // the button of the last press on an item (its Click acts on the left one only)
};
