/*
 * Builds the about box. It is a window with a fixed client size and a blue-violet background,
 * holding a 120×160 picture and two white labels, and it is centred once its controls are placed.
 */
#include "app/f_acerca.h"

#include "platform/widgets/diseno.h"
#include "resources/iconos_app.h"

#include <QMainWindow>

using namespace plataforma;

F_acerca::F_acerca() : Ventana(QStringLiteral("F_acerca")) {}

void F_acerca::construir() {
    fijarTitulo(QStringLiteral("ACERCA DE MI TARVELIN"));
    fijarTamañoCliente(409, 230);
    fijarColorFondo(RGB(128, 128, 255));
    ventanaQt()->setWindowIcon(recursos::icono_tarvelin());

    crearConDiseño(Image1, cliente(), px(16, 35, 120, 160));
    // The picture comes from a function, with the same 120×160 size as the box's design rectangle.
    Image1->setPicture([] { return recursos::dibujo_acerca(); }, QSize(120, 160));

    crearConDiseño(
        Label1, cliente(),
        px(152, 40, 249, 112, QStringLiteral("TARVELIN DE CORREOS"), {}, Fuente{QStringLiteral("Arial"), 24, true}));
    // Transparent so that the window's background shows behind the white text.
    Label1->fijarTransparente(true);
    Label1->fijarColorTexto(Blanco);

    crearConDiseño(Label2, cliente(), px(152, 168, 249, 17, QStringLiteral("VERSION 20.0"), {}, fuentes::Negrita));
    Label2->fijarTransparente(true);
    Label2->fijarColorTexto(Blanco);

    centrar();
}
