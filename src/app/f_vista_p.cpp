#include "app/f_vista_p.h"

#include "platform/widgets/diseno.h"
#include "resources/iconos_app.h"

#include <QMainWindow>

using namespace plataforma;

F_vista_P::F_vista_P() : Ventana(QStringLiteral("F_vista_P")) {}

void F_vista_P::construir() {
    fijarTitulo(QStringLiteral("Cuida la combinación de colores en JPG"));
    fijarTamañoCliente(324, 318);
    ventanaQt()->setWindowIcon(recursos::icono_tarvelin());
    // Not stretched: it shows a picture at the picture's own size.
    crearConDiseño(Image1, cliente(), px(16, 16, 290, 290));
    Image1->setStretch(false);
}
