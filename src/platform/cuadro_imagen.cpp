/*
 * Shows a Lienzo in a widget of fixed size and reports mouse events with the original's button and
 * shift numbers. The widget owns its surface or points at one owned elsewhere. Either way, enlazar
 * registers a change callback on the surface that resizes the widget when the surface's size
 * changes and repaints it. Each mouse event gives a position relative to the surface, found by
 * subtracting the border margin. It then calls the optional handler through ejecutarManejador and
 * emits the matching signal.
 */
#include "platform/cuadro_imagen.h"

#include "platform/ventana.h"

#include <QMouseEvent>
#include <QPainter>

namespace plataforma {

// One button of a press or release: left 1, right 2, middle 4, and any other button gives 0.
int botonOriginal(Qt::MouseButton boton) {
    switch (boton) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Buttons held during a move, combined with OR: left and right together give 3.
int botonesOriginales(Qt::MouseButtons botones) {
    int b = 0;
    if (botones & Qt::LeftButton) b |= 1;
    if (botones & Qt::RightButton) b |= 2;
    if (botones & Qt::MiddleButton) b |= 4;
    return b;
}

// Combined the same way: Ctrl and Alt together give 6.
int shiftOriginal(Qt::KeyboardModifiers mods) {
    int s = 0;
    if (mods & Qt::ShiftModifier) s |= 1;
    if (mods & Qt::ControlModifier) s |= 2;
    if (mods & Qt::AltModifier) s |= 4;
    return s;
}

// propio_ is declared before lienzo_, so it is built first and lienzo_ can point at it.
CuadroImagen::CuadroImagen(int ancho, int alto, QWidget* padre, Color fondo)
    : QWidget(padre), propio_(std::make_unique<Lienzo>(ancho, alto, fondo)), lienzo_(propio_.get()) {
    enlazar();
}

CuadroImagen::CuadroImagen(Lienzo& externo, QWidget* padre) : QWidget(padre), lienzo_(&externo) { enlazar(); }

CuadroImagen::~CuadroImagen() {
    // An outside surface must not call back into a widget that is gone.
    if (!propio_) lienzo_->dejarDeAvisar(this);
}

void CuadroImagen::enlazar() {
    setMouseTracking(true);  // moves are reported without a button held
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Registered with this as its key; the widget is resized only when it differs from the surface
    // size plus twice the margin, so a change that keeps the size costs only a repaint.
    lienzo_->alCambiar(
        [this] {
            if (width() != lienzo_->ancho() + 2 * margen() || height() != lienzo_->alto() + 2 * margen())
                ajustarTamano();
            update();
        },
        this);
    ajustarTamano();
}

void CuadroImagen::ajustarTamano() {
    // A fixed size keeps layouts from stretching the widget past the surface: a 320×200 surface
    // with a border gives 324×204.
    setFixedSize(lienzo_->ancho() + 2 * margen(), lienzo_->alto() + 2 * margen());
}

void CuadroImagen::redimensionar(int ancho, int alto) {
    // The surface is resized first so that ajustarTamano reads its new width and height.
    lienzo_->redimensionar(ancho, alto);
    ajustarTamano();
    update();
}

void CuadroImagen::setBorde(bool borde) {
    borde_ = borde;
    ajustarTamano();
    update();
}

void CuadroImagen::Refresh() { update(); }

void CuadroImagen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int m = margen();
    if (m > 0) {
        // A sunken edge: dark grey and black above and left, light grey and white below and right.
        const int w = width(), h = height();
        p.setPen(QColor(128, 128, 128));
        p.drawLine(0, 0, w - 1, 0);
        p.drawLine(0, 0, 0, h - 1);
        p.setPen(Qt::black);
        p.drawLine(1, 1, w - 2, 1);
        p.drawLine(1, 1, 1, h - 2);
        p.setPen(Qt::white);
        p.drawLine(0, h - 1, w - 1, h - 1);
        p.drawLine(w - 1, 0, w - 1, h - 1);
        p.setPen(QColor(212, 208, 200));
        p.drawLine(1, h - 2, w - 2, h - 2);
        p.drawLine(w - 2, 1, w - 2, h - 2);
    }
    // With WA_OpaquePaintEvent set, Qt paints no background, so this image and the border fill the
    // client area.
    p.drawImage(m, m, lienzo_->imagen());
}

void CuadroImagen::mousePressEvent(QMouseEvent* e) {
    const int b = botonOriginal(e->button()), s = shiftOriginal(e->modifiers());
    // A press at widget point (5, 7) with a border reports (3, 5) on the surface.
    const double x = e->position().x() - margen(), y = e->position().y() - margen();
    if (MouseDown) ejecutarManejador([&] { MouseDown(b, s, x, y); });
    emit ratonPulsado(b, s, x, y);
}

void CuadroImagen::mouseReleaseEvent(QMouseEvent* e) {
    const int b = botonOriginal(e->button()), s = shiftOriginal(e->modifiers());
    const double x = e->position().x() - margen(), y = e->position().y() - margen();
    if (MouseUp) ejecutarManejador([&] { MouseUp(b, s, x, y); });
    emit ratonSoltado(b, s, x, y);
    // The release that ends a double click gives no second Click (the original's order: MouseDown,
    // MouseUp, Click, DblClick, MouseUp).
    if (rect().contains(e->position().toPoint()) && !trasDobleClic_) {
        if (Click) ejecutarManejador(Click);
        emit pulsado();
    }
    // Cleared on every release, so only the release right after a double click is skipped.
    trasDobleClic_ = false;
}

void CuadroImagen::mouseMoveEvent(QMouseEvent* e) {
    const int b = botonesOriginales(e->buttons()), s = shiftOriginal(e->modifiers());
    const double x = e->position().x() - margen(), y = e->position().y() - margen();
    if (MouseMove) ejecutarManejador([&] { MouseMove(b, s, x, y); });
    emit ratonMovido(b, s, x, y);
}

void CuadroImagen::mouseDoubleClickEvent(QMouseEvent* e) {
    // The original reports a double click as DblClick followed by the button's release.
    trasDobleClic_ = true;
    if (DblClick) ejecutarManejador(DblClick);
    emit dobleClic();
    (void)e;
}

}  // namespace plataforma
