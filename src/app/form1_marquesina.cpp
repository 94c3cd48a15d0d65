// Title-bar marquee and web button of Form1: stand-ins until the marquee lands here.
#include "app/form1.h"

void Form1::construir_marquesina() {}
QString Form1::Descifra_texto(QString& texto) { return texto; }
void Form1::Construye_marquesina() {}
