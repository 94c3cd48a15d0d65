/*
 * Shows one picture in a widget, converted to 32-bit RGB. When not stretched, the widget takes the
 * picture's size plus a margin on each side; when stretched, the picture is scaled to whatever
 * size the widget has. Each setter stores its value, lets ajustarTamaño fix the size and then
 * schedules a repaint.
 */
#include "platform/caja_imagen.h"

#include <QPainter>

namespace plataforma {

CajaImagen::CajaImagen(QWidget* padre) : SuperficieRaton(padre) { resize(0, 0); }

void CajaImagen::setPicture(const QImage& imagen) {
    // Converted once here, so each paint draws the same format; a null image stays null and
    // empties the box.
    imagen_ = imagen.isNull() ? QImage() : imagen.convertToFormat(QImage::Format_RGB32);
    ajustarTamaño();
    update();
}

void CajaImagen::setStretch(bool estirar) {
    estirar_ = estirar;
    ajustarTamaño();
    update();
}

void CajaImagen::redimensionar(int ancho, int alto) {
    // With Stretch off, a later setPicture, setStretch or setBorde sizes the box from the picture
    // again and overrides this size.
    resize(ancho, alto);
    update();
}

void CajaImagen::setBorde(bool borde) {
    borde_ = borde;
    ajustarTamaño();
    update();
}

void CajaImagen::ajustarTamaño() {
    // A stretched box keeps the size it was given, and an empty box keeps its last one; a 100×50
    // picture with a margin of 2 makes a 104×54 box.
    if (estirar_ || imagen_.isNull()) return;
    const int m = margen();
    resize(imagen_.width() + 2 * m, imagen_.height() + 2 * m);
}

void CajaImagen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int m = margen();
    if (m > 0) {
        p.setPen(QColor(128, 128, 128));
        // Grey at the widget's edge and black one pixel inside; the width and height minus one
        // keep each stroke within the widget.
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

}  // namespace plataforma
