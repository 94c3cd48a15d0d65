// Mission senders of Form1: stand-ins until the mission buttons land here.
#include "app/form1.h"

void Form1::construir_mision() {}
void Form1::Ver_palabra_escondida() {}
