/*
 * Keeps the picture in an ImagenDiferida, which holds either an image or a function that makes it
 * on the first read through Picture(). ajustarTamaño sizes the box from the held image, or from
 * the size given for a pending one, plus the border margin. paintEvent draws the frame and then
 * the picture inside it. Each setter resizes and then calls update().
 */
#include "platform/widgets/caja_imagen.h"

#include <QPainter>
#include <utility>

namespace plataforma {

CajaImagen::CajaImagen(QWidget* padre) : SuperficieRaton(padre) { resize(0, 0); }

void CajaImagen::setPicture(const QImage& imagen) {
    imagen_.fijar(imagen);
    ajustarTamaño();
    update();
}

void CajaImagen::setPicture(std::function<QImage()> hacer, QSize tamaño) {
    // Without stretching, the box needs the picture's size. With no size given, the only way to
    // learn it is to make the picture now.
    if (!estirar_ && tamaño.isEmpty()) {
        setPicture(hacer());
        return;
    }
    imagen_.fijar(std::move(hacer));
    tamañoPendiente_ = tamaño;
    ajustarTamaño();
    update();
}

void CajaImagen::setStretch(bool estirar) {
    estirar_ = estirar;
    if (!estirar_ && imagen_.pendiente() && tamañoPendiente_.isEmpty()) Picture();  // its size is needed now
    ajustarTamaño();
    update();
}

void CajaImagen::redimensionar(int ancho, int alto) {
    resize(ancho, alto);
    update();
}

void CajaImagen::fijarBorde(bool borde) {
    borde_ = borde;
    ajustarTamaño();
    update();
}

void CajaImagen::ajustarTamaño() {
    // A stretched box keeps whatever size redimensionar gave it.
    if (estirar_) return;
    const QSize tamaño = imagen_.pendiente() ? tamañoPendiente_ : imagen_.imagen().size();
    // An empty size (a null image, or no size given for a pending one) leaves the box as it is.
    if (tamaño.isEmpty()) return;
    const int m = margen();
    // For example, a 40x30 picture with a border gives a 44x34 box.
    resize(tamaño.width() + 2 * m, tamaño.height() + 2 * m);
}

void CajaImagen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int m = margen();
    if (m > 0) {
        p.setPen(QColor(128, 128, 128));
        p.drawRect(0, 0, width() - 1, height() - 1);
        p.setPen(Qt::black);
        p.drawRect(1, 1, width() - 3, height() - 3);
    }
    // Reading Picture here makes a pending picture on the first paint.
    const QImage& imagen = Picture();
    if (imagen.isNull()) return;
    if (estirar_) {
        // No smoothing: the same pixels as a stretched block copy.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRect(m, m, width() - 2 * m, height() - 2 * m), imagen);
    } else {
        p.drawImage(m, m, imagen);
    }
}

}  // namespace plataforma
