// Drawing section of Form1: the canvases on the window and the procedures of the postmark pipeline, which run in
// the window's Matasellos (logic/app/matasellos.h).
#include "app/form1.h"

#include "platform/numeros.h"
#include "platform/widgets/diseno.h"

#include <QCursor>

using namespace plataforma;

namespace {

// Shows the stamp picture as the image box holds it: its own size unstretched, the fitted size stretched.
void mostrarSello(CajaImagen* caja, const ImagenCarga& modelo) {
    if (!caja) return;
    caja->setStretch(modelo.Stretch());
    caja->setPicture(modelo.Picture());
    if (modelo.Stretch())
        caja->redimensionar(static_cast<int>(redondeoPar(modelo.Width())),
                            static_cast<int>(redondeoPar(modelo.Height())));
}

}  // namespace

void Form1::construir_dibujo() {
    // 16 pixels high: they end where the pictures below them begin, so no row of a label lies on the composite.
    crearConDiseño(Label4, cliente(), px(48, 0, 113, 16, QStringLiteral("Botón izq fija cuño")))
        ->fijarTransparente(true);
    crearConDiseño(Label5, cliente(), px(200, 0, 137, 16, QStringLiteral("Botón drch mueve cuño")))
        ->fijarTransparente(true);

    // The picture boxes show the drawing's own canvases.
    crearConDiseño(Picture1, cliente(), px(48, 16, 290, 290), {.compartida = Dibujo.compartir(Dibujo.Picture1)});
    Picture1->setCursor(Qt::CrossCursor);
    crearConDiseño(Picture2, cliente(), px(352, 16, 121, 121), {.compartida = Dibujo.compartir(Dibujo.Picture2)});
    Picture2->DblClick = [this] { menu_carga_matasellos_Click(); };
    crearConDiseño(Picture3, cliente(), px(0, 0, 121, 121), {.compartida = Dibujo.compartir(Dibujo.Picture3)})
        ->setVisible(false);
    crearConDiseño(Picture4, cliente(), px(0, 0, 290, 290), {.compartida = Dibujo.compartir(Dibujo.Picture4)})
        ->setVisible(false);

    // The stamp picture then takes its own size, or its fitted size when stretched.
    crearConDiseño(Image_carga, cliente(), px(352, 144, 112, 160));
    Image_carga->Click = [this] { menu_carga_sello_Click(); };
    Dibujo.Image_carga.alCambiar([this] { mostrarSello(Image_carga.siCargada(), Dibujo.Image_carga); });
    mostrarSello(Image_carga.siCargada(), Dibujo.Image_carga);
}

void Form1::Carga_cuño() { Dibujo.Carga_cuño(); }
void Form1::Solapar() { Dibujo.Solapar(); }
void Form1::Calcula_tamaños() { Dibujo.Calcula_tamaños(); }
void Form1::Refrescar() { Dibujo.Refrescar(); }
void Form1::Calcula_relacion() { Dibujo.Calcula_relacion(); }
void Form1::Inserta_sello() { Dibujo.Inserta_sello(); }
void Form1::Ver_Marco_interior() { Dibujo.Ver_Marco_interior(); }
void Form1::Ver_Marco_exterior() { Dibujo.Ver_Marco_exterior(); }
void Form1::Calcula_caja_total() { Dibujo.Calcula_caja_total(); }
void Form1::Ver_arco_superior() { Dibujo.Ver_arco_superior(); }
void Form1::Ver_arco_inferior() { Dibujo.Ver_arco_inferior(); }
void Form1::Ver_texto() { Dibujo.Ver_texto(); }

void Form1::Entrega_cuño(const QImage& cuño) { Dibujo.Poner_cuño(cuño); }
void Form1::Entrega_sello(const QImage& sello) { Dibujo.Poner_sello(sello); }

void Form1::Repintar() {
    if (estaCargada()) cliente()->update();
}
