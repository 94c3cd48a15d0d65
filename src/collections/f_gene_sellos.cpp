#include "collections/f_gene_sellos.h"

#include "resources/iconos_app.h"

#include <QMainWindow>

F_gene_Sellos::F_gene_Sellos() : Ventana(QStringLiteral("F_gene_Sellos")) {}

void F_gene_Sellos::construir() {
    fijarTitulo(QStringLiteral("GENERADORA"));
    fijarTamanoCliente(347, 531);   // holds the slots' frame, 5055 x 6375 twips at 120, 1560
    ventanaQt()->setWindowIcon(recursos::Icono_tarvelin());
    centrar();
}
