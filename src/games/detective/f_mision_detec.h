#pragma once
// "UNA MISION PARA YO DETECTIVE": the modal editor in which the user chooses a murderer, a victim, the crime hour
// and a secret word for a friend's detective game; it writes the mission code into Texto_mision.
#include "platform/widgets/caja_imagen.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/ventana.h"

#include <QString>

class F_Mision_Detec : public plataforma::Ventana {
public:
    F_Mision_Detec();

    QString Palabra_elegida;
    int Victima_elegida = 1;
    int Asesino_elegido = 7;
    int Hora_elegida = 7;  // o'clock

    plataforma::Control<plataforma::Etiqueta> Label1{this}, Label2{this}, Label3{this}, Label4{this};
    plataforma::Control<plataforma::CuadroTexto> Text1{this};
    plataforma::Controles<plataforma::BotonComando> C_hora_M{this};
    plataforma::Control<plataforma::Figura> Shape1{this}, Shape_Victima{this}, Shape_Asesino{this};
    plataforma::Controles<plataforma::CajaImagen> I_Persona_M{this};
    plataforma::Control<plataforma::BotonComando> C_de_acuerdo{this};

    // Puts the default mission into the editor and writes its code into Texto_mision (run by the main window's
    // mission button before the modal show).
    void Inicializa_Mision();
    // Writes the code of the chosen mission into Texto_mision and makes it the detective mission being sent.
    void Crea_codigo();

    void Text1_Change();
    void C_hora_M_Click(int Index);
    void I_Persona_M_MouseDown(int Index, int Button);
    void C_de_acuerdo_Click();

protected:
    void construir() override;
};
