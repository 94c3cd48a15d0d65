// Designer controls of Form1: only the text boxes the start-up fills, until the designer's panel lands here.
#include "app/form1.h"

#include "app/module1.h"

using namespace plataforma;

void Form1::construir_controles() {
    Text1.crear(cliente(), 331, 372, 129, 19);
    Text2.crear(cliente(), 331, 404, 129, 19);
    Text_A.crear(cliente(), 72, 452, 41, 25);
    Text3.crear(cliente(), 184, 452, 297, 23);
    Text_A_2.crear(cliente(), 72, 484, 41, 25);
    Text4.crear(cliente(), 184, 484, 297, 23);
    for (CuadroTexto* t : {Text_A.get(), Text3.get(), Text_A_2.get(), Text4.get()}) t->setVisible(false);
}

void Form1::Command4_Click() {
    Module1().Arco_personalizado = !Module1().Cuño_no_poseido && !Module1().Arco_personalizado;
    Carga_cuño();
}
