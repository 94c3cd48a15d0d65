// Drawing section of Form1: start-up stand-ins until the postmark pipeline lands here.
#include "app/form1.h"

void Form1::construir_dibujo() {}
void Form1::Carga_cuño() {}
void Form1::Calcula_relacion() {}
void Form1::Entrega_cuño(const QImage&) {}
void Form1::Entrega_sello(const QImage&) {}
