// Picture files of Form1: stand-ins until loading and saving pictures land here.
#include "app/form1.h"

void Form1::construir_archivos() {}
void Form1::menu_carga_matasellos_Click() {}
void Form1::menu_carga_sello_Click() {}
void Form1::Imprimir_imagen_coleccion(const QString&, int16_t) {}
