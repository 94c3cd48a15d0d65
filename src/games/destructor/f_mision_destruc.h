#pragma once
// "UNA MISION PARA YO ALMIRANTE": the modal editor in which the user chooses the level, whether lost destroyers
// and sunk submarines come back, and a secret word for a friend's destroyer game; it writes the mission code
// into Texto_mision.
#include "platform/widgets/controles.h"
#include "platform/widgets/ventana.h"

#include <QString>

class F_Mision_Destruc : public plataforma::Ventana {
public:
    F_Mision_Destruc();

    QString Palabra_elegida;
    int Nivel_elegido = 1;  // 1 "FACIL" .. 5 "UNA LOCURA"
    bool Resto_destructores_elegido = true;
    bool Resto_submarinos_elegido = true;

    plataforma::Control<plataforma::Etiqueta> Label3{this}, Label4{this};
    plataforma::Control<plataforma::CuadroTexto> Text1{this};
    plataforma::Controles<plataforma::BotonComando> C_dificil_D{this};
    plataforma::Control<plataforma::Figura> Shape1{this};
    plataforma::Control<plataforma::Marco> Frame1{this}, Frame2{this};
    plataforma::Control<plataforma::BotonOpcion> Option1{this}, Option2{this}, Option3{this}, Option4{this};
    plataforma::Control<plataforma::BotonComando> C_de_acuerdo{this};

    // Puts the default mission into the editor and writes its code into Texto_mision (run by the main window's
    // mission button before the modal show).
    void Inicializa_Mision_D();
    // Writes the code of the chosen mission into Texto_mision and makes it the destroyer mission being sent.
    void Crea_codigo_D();

    void Text1_Change();
    void C_dificil_D_Click(int Index);
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void C_de_acuerdo_Click();

protected:
    void construir() override;
};
