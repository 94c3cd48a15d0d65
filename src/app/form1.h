#pragma once
// The main window: the postmark designer. Its start-up loads the other windows, its close ends the program, its
// menu bar opens the picture files, the collections, the games, the generator and the about box.
//
// The window is split by subject; each subject keeps its own section below and its own source file:
//   start-up, shutdown and menus ..... form1.cpp
//   drawing .......................... form1_dibujo.cpp     (postmark pipeline, stamp, rings and texts, hand-over)
//   designer controls ................ form1_controles.cpp  (colours, texts, styles, frames, arc switch)
//   mission senders .................. form1_mision.cpp
//   picture files .................... form1_archivos.cpp   (load a die or a stamp, save, checklist pictures)
//   marquee and web button ........... form1_marquesina.cpp
// construir() builds the window and then calls each section's own construir_* for its controls.
#include "app/entrada_form1.h"
#include "app/module1.h"
#include "logic/app/matasellos.h"
#include "platform/color.h"
#include "platform/widgets/caja_imagen.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/cuadro_imagen.h"
#include "platform/widgets/dialogo_comun.h"
#include "platform/widgets/ventana.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace plataforma {
class CopiaUnica;
}

class Form1 : public plataforma::Ventana, public EntradaForm1 {
public:
    Form1();
    ~Form1() override;

    // ==== Start-up, shutdown and menus ==========================================================================

    // Menu bar (captions in construir()).
    plataforma::Control<plataforma::ElementoMenu> Menu_archivos{this}, menu_carga_matasellos{this},
        menu_carga_sello{this};
    plataforma::Control<plataforma::ElementoMenu> Menu_Cole{this}, Menu_coleccion{this}, Menu_cromos{this};
    plataforma::Control<plataforma::ElementoMenu> Menu_juegos{this}, Menu_Foto_Puzzle{this}, Menu_Foto_Parejas{this},
        Menu_Foto_Logica{this}, Menu_detective{this}, Menu_destructor{this}, Menu_K5193{this};
    plataforma::Control<plataforma::ElementoMenu> Menu_Generadora{this}, Menu_acerca{this};

    void Menu_coleccion_Click();
    void Menu_cromos_Click();
    void Menu_Foto_Puzzle_Click();
    void Menu_Foto_Parejas_Click();
    void Menu_Foto_Logica_Click();
    void Menu_detective_Click();
    void Menu_destructor_Click();
    void Menu_K5193_Click();
    void Menu_Generadora_Click();
    void Menu_acerca_Click();

    // The one common dialog of the main window, also used by both collection windows for their open dialogs.
    // It is not a control: its properties last as long as the program.
    plataforma::DialogoComun CommonDialog1;

    // Where the lock against a second running copy is kept (empty: the user's runtime folder). Tests point it at
    // a folder of their own before the window loads.
    static void fijarCarpetaCopiaUnica(const QString& carpeta);

    // ==== Drawing: postmark pipeline, stamp, ring styles and texts, picture hand-over (form1_dibujo.cpp) =======

    // The drawing runs in `Dibujo` (logic/app/matasellos.h), which holds the designer state and the canvases and works
    // without the window; the window shows its canvases and forwards its procedures to it. The designer's values
    // below are Dibujo's own fields under the window's names (Form_Load gives the start values).
    Matasellos Dibujo{Module1()};
    int16_t &X_sello = Dibujo.X_sello, &Y_sello = Dibujo.Y_sello, &Ancho_sello = Dibujo.Ancho_sello,
            &Alto_sello = Dibujo.Alto_sello;
    float& Relacion_aspecto = Dibujo.Relacion_aspecto;
    bool& Borde_color = Dibujo.Borde_color;
    plataforma::Color& Color_borde = Dibujo.Color_borde;
    int16_t& Ancho_borde = Dibujo.Ancho_borde;
    bool& Borde_perforado = Dibujo.Borde_perforado;
    bool &Marco_interior = Dibujo.Marco_interior, &Marco_exterior = Dibujo.Marco_exterior;
    int16_t &Ancho_marco_interior = Dibujo.Ancho_marco_interior, &Ancho_marco_exterior = Dibujo.Ancho_marco_exterior;
    plataforma::Color &Color_marco_interior = Dibujo.Color_marco_interior,
                      &Color_marco_exterior = Dibujo.Color_marco_exterior;
    bool& Cuño_fijo = Dibujo.Cuño_fijo;
    int16_t &X_cuño = Dibujo.X_cuño, &Y_cuño = Dibujo.Y_cuño;
    bool& Cuño_movido = Dibujo.Cuño_movido;
    bool& Redibujar = Dibujo.Redibujar;
    uint8_t& Estilo_cuño = Dibujo.Estilo_cuño;
    bool& Aro_grueso = Dibujo.Aro_grueso;
    int16_t& Altura_textos = Dibujo.Altura_textos;
    int16_t &Angulo_superior = Dibujo.Angulo_superior, &Angulo_inferior = Dibujo.Angulo_inferior;
    QString &Texto_superior = Dibujo.Texto_superior, &Texto_inferior = Dibujo.Texto_inferior;
    int16_t &Giro_superior = Dibujo.Giro_superior, &Giro_inferior = Dibujo.Giro_inferior;
    // Bounding box of the composite (Calcula_caja_total), and the box of the printed mission code, which the
    // code printing writes and the bounding box reads while Texto_mision is not empty.
    CajaTotal& Caja_total = Dibujo.Caja_total;
    CajaCodigo& Caja_codigo = Dibujo.Caja_codigo;

    // The canvases on the window: the composite, the postmark, and hidden, the die template and the save's
    // crop buffer (each shows Dibujo's canvas of the same name); the stamp picture.
    plataforma::Control<plataforma::CuadroImagen> Picture1{this}, Picture2{this}, Picture3{this}, Picture4{this};
    plataforma::Control<plataforma::CajaImagen> Image_carga{this};
    plataforma::Control<plataforma::Etiqueta> Label4{this}, Label5{this};

    // The pipeline (see Matasellos for each step).
    void Carga_cuño() override;
    void Solapar();
    void Calcula_tamaños();
    void Refrescar();
    void Calcula_relacion();
    void Inserta_sello();
    void Ver_Marco_interior();
    void Ver_Marco_exterior();
    void Calcula_caja_total();
    void Ver_arco_superior();
    void Ver_arco_inferior();
    void Ver_texto();
    static float Radianes(float grados) { return Matasellos::Radianes(grados); }
    static float Seno(float grados) { return Matasellos::Seno(grados); }
    static float Coseno(float grados) { return Matasellos::Coseno(grados); }

    // Picture hand-over entry (app/entrada_form1.h). Neither the frames nor the printed mission code come back
    // until the next designer action.
    void Entrega_cuño(const QImage& cuño) override;
    void Entrega_sello(const QImage& sello) override;
    plataforma::DialogoComun& Dialogo_comun() override { return CommonDialog1; }
    void Repintar() override;

    // ==== Designer controls (form1_controles.cpp) ==================================================================

    // Background colours of the composite (their own colour is the colour).
    plataforma::Controles<plataforma::BotonComando> B_F_color{this};
    // Frames and border: toggle buttons, each with its option panel (colour swatch and four widths).
    plataforma::Control<plataforma::BotonComando> C_Marco_I{this}, C_Marco_E{this}, Command3{this}, C_borde_B{this};
    plataforma::Control<plataforma::Marco> Frame5{this}, Frame6{this}, Frame7{this};
    plataforma::Control<plataforma::CuadroImagen> P_color_Mi{this}, P_color_Me{this}, P_Color_B{this};
    plataforma::Controles<plataforma::BotonOpcion> O_Iancho{this}, O_ancho{this}, O_ancho_B{this};
    // The lower panel: arc switch and ring styles, ink, apply, brightness and tone, centre texts, arc texts.
    plataforma::Control<plataforma::Marco> Frame1{this}, Frame2{this}, Frame3{this};
    plataforma::Control<plataforma::BotonComando> Command4{this}, C_color{this}, Command2{this};
    plataforma::Controles<plataforma::BotonOpcion> O_estilo{this};
    plataforma::Control<plataforma::CasillaVerificacion> CBrillo{this};
    plataforma::Control<plataforma::BotonOpcion> Option_Fuerte{this}, Option_Debil{this};
    plataforma::Control<plataforma::CuadroTexto> Text1{this}, Text2{this}, Text3{this}, Text4{this}, Text_A{this},
        Text_A_2{this};
    plataforma::Control<plataforma::BotonComando> C_Sube{this}, C_baja{this}, Command5{this}, Command6{this},
        Command7{this}, Command8{this}, C_Mas{this}, C_Menos{this}, C_Mas_2{this}, C_Menos_2{this};

    void B_F_color_Click(int Index);
    void C_color_Click();
    void P_Color_B_DblClick();
    void P_color_Me_DblClick();
    void P_color_Mi_DblClick();
    void C_borde_B_Click();
    void Command3_Click();
    void C_Marco_E_Click();
    void C_Marco_I_Click();
    void C_Mas_Click();
    void C_Menos_Click();
    void C_Mas_2_Click();
    void C_Menos_2_Click();
    void C_Sube_Click();
    void C_baja_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void O_estilo_Click(int Index);
    void O_ancho_Click(int Index);
    void O_Iancho_Click(int Index);
    void O_ancho_B_Click(int Index);
    void Option_Debil_Click();
    void Option_Fuerte_Click();
    void CBrillo_Click();
    void Command2_Click();
    // PERSONALIZAR ARCO: switches arc personalisation on or off (forced off while the die is not owned).
    void Command4_Click();
    void Text1_Change();
    void Text2_Change();
    void Text3_Change();
    void Text4_Change();
    void Text_A_Change();
    void Text_A_2_Change();
    // The composite: a right click frees the postmark, which then follows the mouse; a left click fixes it.
    void Picture1_MouseDown(int Button, int Shift, double X, double Y);
    void Picture1_MouseMove(int Button, int Shift, double X, double Y);
    // The ending of every designer action: the mission code printed again for each mission flag that is on,
    // then the frames that are on.
    void Cola_diseño();

private:
    // The designer's colour dialog on CommonDialog1, starting from black; a cancel raises error 32755.
    plataforma::Color Elige_color();
    void Cambia_muestra(plataforma::Color& destino, plataforma::Control<plataforma::CuadroImagen>& muestra);
    // The common ending's two steps: the mission code printed again for each flag that is on, and the frames.
    void Codigo_de_la_cola();
    void Marcos_de_la_cola();
    std::unique_ptr<ControlesMatasellos> controlesDiseño_;

public:
    // ==== Mission senders (form1_mision.cpp) ======================================================================

    // The three mission buttons: a detective, a destroyer or a simulator mission for a friend. Pressing the button
    // of the game being sent ends the mission; another game's button switches to that game.
    plataforma::Control<plataforma::BotonComando> C_Mision_Detec{this}, C_Mision_Destr{this}, C_Mision_K5193{this};
    void C_Mision_Detec_Click();
    void C_Mision_Destr_Click();
    void C_Mision_K5193_Click();
    // Where the code is printed: above (Situa1) or below (Situa2) the stamp; shown while a mission is sent.
    plataforma::Control<plataforma::Marco> Frame4{this};
    plataforma::Control<plataforma::BotonOpcion> Situa1{this}, Situa2{this};
    void Situa1_Click();
    void Situa2_Click();
    // Asks the simulator mission (word, enemies, scenario) and writes its code into Texto_mision, or cancels it.
    void Ver_Mision_K5193();
    // Prints Texto_mision on the composite above or below the stamp and records its box in Caja_codigo.
    void Ver_palabra_escondida();

    // ==== Picture files (form1_archivos.cpp) =======================================================================

    int16_t Calidad_jpg = 0;
    // GUARDAR: saves the composite, cut to its content, as a JPEG (a BMP when the JPEG cannot be written).
    plataforma::Control<plataforma::BotonComando> Command1{this};
    void Command1_Click();
    // ARCHIVOS > CUÑOS (and a double click on the postmark), ARCHIVOS > SELLOS (and a click on the stamp).
    void menu_carga_matasellos_Click();
    void menu_carga_sello_Click();
    // Saves the checklist picture of the kind's collection window and shows it in the preview captioned for
    // sending.
    void Imprimir_imagen_coleccion(const QString& nombre, colecciones::TipoColeccion tipo) override;

private:
    // Save dialog, JPEG or fallback BMP (which replaces an older file of its name only when the user agrees),
    // preview. Raises the errors of each step (32755 on a cancel).
    void Guarda_imagen(const QImage& fuente, const QString& nombrePropuesto);
    // Open dialog for a die or a stamp; the chosen path ("" when none). Raises 32755 on a cancel.
    QString Elige_imagen(const QString& extension, const QString& filtro);

public:
    // ==== Title-bar marquee and web button (form1_marquesina.cpp) ==================================================

    std::array<QString, 42> Textos_cifrados{};  // elements 1..41
    QString Texto_marquesina;
    int16_t Posicion_marquesina = 0;
    // Scrolls the marquee by one character every 100 ms.
    plataforma::Control<plataforma::Temporizador> Timer1{this};
    void Timer1_Timer();
    // Opens the program's web page (element 34 of the stored texts) in the user's browser.
    plataforma::Control<plataforma::BotonComando> C_internet{this};
    void C_internet_Click();
    // Deciphers the text in place (the operation is its own inverse) and returns it.
    QString Descifra_texto(QString& texto);
    // Builds Texto_marquesina from the stored texts (start-up).
    void Construye_marquesina();

protected:
    void construir() override;
    void Form_Load() override;
    void Form_Unload() override;

private:
    // Each section's controls, created by construir() in this order.
    void construir_dibujo();
    void construir_controles();
    void construir_mision();
    void construir_archivos();
    void construir_marquesina();

    std::unique_ptr<plataforma::CopiaUnica> copiaUnica_;
};
