#include "platform/caja_imagen.h"

#include "platform/cuadro_imagen.h"

#include "platform/ventana.h"

#include <QMouseEvent>
#include <QPainter>

namespace plataforma {

CajaImagen::CajaImagen(QWidget* padre) : QWidget(padre) {
    setMouseTracking(true);
    resize(0, 0);
}

void CajaImagen::setPicture(const QImage& imagen) {
    imagen_ = imagen.isNull() ? QImage() : imagen.convertToFormat(QImage::Format_RGB32);
    ajustarTamano();
    update();
}

void CajaImagen::setStretch(bool estirar) {
    estirar_ = estirar;
    ajustarTamano();
    update();
}

void CajaImagen::redimensionar(int ancho, int alto) {
    resize(ancho, alto);
    update();
}

void CajaImagen::setBorde(bool borde) {
    borde_ = borde;
    ajustarTamano();
    update();
}

void CajaImagen::ajustarTamano() {
    if (estirar_ || imagen_.isNull()) return;
    const int m = borde_ ? 2 : 0;
    resize(imagen_.width() + 2 * m, imagen_.height() + 2 * m);
}

void CajaImagen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int m = borde_ ? 2 : 0;
    if (m > 0) {
        p.setPen(QColor(128, 128, 128));
        p.drawRect(0, 0, width() - 1, height() - 1);
        p.setPen(Qt::black);
        p.drawRect(1, 1, width() - 3, height() - 3);
    }
    if (imagen_.isNull()) return;
    if (estirar_) {
        // No smoothing: the same pixels as a stretched block copy.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRect(m, m, width() - 2 * m, height() - 2 * m), imagen_);
    } else {
        p.drawImage(m, m, imagen_);
    }
}

void CajaImagen::mousePressEvent(QMouseEvent* e) {
    const int m = borde_ ? 2 : 0;
    if (MouseDown) {
        const double x = e->position().x() - m, y = e->position().y() - m;
        const int b = botonOriginal(e->button()), s = shiftOriginal(e->modifiers());
        ejecutarManejador([&] { MouseDown(b, s, x, y); });
    }
}

void CajaImagen::mouseReleaseEvent(QMouseEvent* e) {
    const int m = borde_ ? 2 : 0;
    if (MouseUp) {
        const double x = e->position().x() - m, y = e->position().y() - m;
        const int b = botonOriginal(e->button()), s = shiftOriginal(e->modifiers());
        ejecutarManejador([&] { MouseUp(b, s, x, y); });
    }
    // The release that ends a double click gives no second Click (the original's order: MouseDown,
    // MouseUp, Click, DblClick, MouseUp).
    if (rect().contains(e->position().toPoint()) && !trasDobleClic_) {
        if (Click) ejecutarManejador(Click);
        emit pulsado();
    }
    trasDobleClic_ = false;
}

void CajaImagen::mouseMoveEvent(QMouseEvent* e) {
    const int m = borde_ ? 2 : 0;
    if (MouseMove) {
        const double x = e->position().x() - m, y = e->position().y() - m;
        const int b = botonesOriginales(e->buttons()), s = shiftOriginal(e->modifiers());
        ejecutarManejador([&] { MouseMove(b, s, x, y); });
    }
}

void CajaImagen::mouseDoubleClickEvent(QMouseEvent*) {
    trasDobleClic_ = true;
    if (DblClick) ejecutarManejador(DblClick);
    emit dobleClic();
}

}  // namespace plataforma
