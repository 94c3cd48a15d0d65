/*
 * Turns a design row into a placed control. px builds the row, and aplicarDiseño sets its
 * geometry, its font and, by widget kind, its caption, then adjusts the font to the caption, then
 * sets the tooltip. Picture boxes take their border out of the row's size. Menu items are made
 * under a window or another item with their Click handler.
 */
#include "platform/widgets/diseno.h"

#include "platform/widgets/controles.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace plataforma {

Diseño px(int x, int y, int ancho, int alto, const QString& titulo, const QString& ayuda,
          std::optional<Fuente> fuente) {
    return Diseño{x, y, ancho, alto, titulo, ayuda, std::move(fuente)};
}

void fijarFuente(QWidget* control, const Fuente& f) { fijarFuente(control, f.familia, f.puntos, f.negrita, f.cursiva); }

void aplicarDiseño(QWidget* control, const Diseño& d) {
    control->setGeometry(d.izquierda, d.arriba, d.ancho, d.alto);
    if (d.fuente) fijarFuente(control, *d.fuente);
    // A null caption, as px's default gives, leaves the control's text alone; a non-null empty one
    // clears it.
    if (!d.titulo.isNull()) {
        if (auto* b = qobject_cast<QAbstractButton*>(control)) {
            b->setText(d.titulo);
        } else if (auto* l = qobject_cast<QLabel*>(control)) {
            l->setText(d.titulo);
        } else if (auto* g = qobject_cast<QGroupBox*>(control)) {
            g->setTitle(d.titulo);
        } else if (auto* t = qobject_cast<QLineEdit*>(control)) {
            t->setText(d.titulo);
        }
    }
    // This runs after both the font and the caption are set, so it sees the final pair.
    ajustarFuenteAlTitulo(control);
    if (!d.ayuda.isNull()) {
        if (auto* b = dynamic_cast<BotonComando*>(control)) {
            b->fijarAyuda(d.ayuda);  // a picture button's tooltip is also its accessible name
        } else {
            control->setToolTip(d.ayuda);
        }
    }
}

BotonComando* crearConDiseño(Control<BotonComando>& boton, QWidget* padre, const Diseño& d, const QImage& imagen) {
    BotonComando* b = crearConDiseño(boton, padre, d);
    b->fijarImagen(imagen);
    return b;
}

CuadroImagen* crearConDiseño(Control<CuadroImagen>& cuadro, QWidget* padre, const Diseño& d, const Superficie& s) {
    // For example, a bordered 100 x 80 row gets a 96 x 76 surface; a two-pixel margin on each side
    // brings the widget back to 100 x 80.
    const int borde = s.borde ? 2 * CuadroImagen::AnchoBorde : 0;
    CuadroImagen* c = s.compartida ? cuadro.crear(s.compartida, padre)
                                   : cuadro.crear(d.ancho - borde, d.alto - borde, padre, s.fondo);
    // The border comes before aplicarDiseño, so the widget's fixed size already holds it when the
    // row's rectangle is applied.
    if (s.borde) c->fijarBorde(true);
    aplicarDiseño(c, d);
    return c;
}

namespace {
// The same steps serve both parents, because crear takes either a window or a parent item.
template <class Padre>
ElementoMenu* crearMenuEn(Control<ElementoMenu>& elemento, Padre* padre, const QString& caption, Manejador click) {
    ElementoMenu* m = elemento.crear(padre, caption);
    m->Click = std::move(click);
    return m;
}
}  // namespace

ElementoMenu* crearMenu(Control<ElementoMenu>& elemento, Ventana* ventana, const QString& caption, Manejador click) {
    return crearMenuEn(elemento, ventana, caption, std::move(click));
}

ElementoMenu* crearMenu(Control<ElementoMenu>& elemento, ElementoMenu* padre, const QString& caption, Manejador click) {
    return crearMenuEn(elemento, padre, caption, std::move(click));
}

}  // namespace plataforma
