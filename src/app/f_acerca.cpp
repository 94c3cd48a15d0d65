#include "app/f_acerca.h"

#include "resources/iconos_app.h"

#include <QMainWindow>

using namespace plataforma;

F_acerca::F_acerca() : Ventana(QStringLiteral("F_acerca")) {}

void F_acerca::construir() {
    fijarTitulo(QStringLiteral("ACERCA DE MI TARVELIN"));
    fijarTamañoCliente(409, 230);   // 6135 x 3450 twips
    fijarColorFondo(RGB(128, 128, 255));
    ventanaQt()->setWindowIcon(recursos::icono_tarvelin());

    Image1.crear(cliente());
    Image1->move(16, 35);
    Image1->setPicture([] { return recursos::dibujo_acerca(); }, QSize(120, 160));

    Label1.crear(cliente(), 152, 40, 249, 112, QStringLiteral("TARVELIN DE CORREOS"));
    Label1->fijarTransparente(true);
    Label1->fijarColorTexto(Blanco);
    fijarFuente(Label1.get(), QStringLiteral("Arial"), 24, true);

    Label2.crear(cliente(), 152, 168, 249, 17, QStringLiteral("VERSION 20.0"));
    Label2->fijarTransparente(true);
    Label2->fijarColorTexto(Blanco);
    fijarFuente(Label2.get(), QStringLiteral("MS Sans Serif"), 8.25, true);

    centrar();
}
