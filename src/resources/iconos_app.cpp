#include "resources/iconos_app.h"

#include "resources/icono.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

namespace recursos {
namespace {

// A stamp: a coloured field inside a white margin whose edge is cut into perforation holes.
void dibujaSello(QPainter& p, const QRect& r, QColor campo, int paso, int radioAgujero, QColor fondo) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(r);
    for (int x = r.left(); x <= r.right(); x += paso) {
        p.setBrush(fondo);
        p.drawEllipse(QPoint(x, r.top()), radioAgujero, radioAgujero);
        p.drawEllipse(QPoint(x, r.bottom()), radioAgujero, radioAgujero);
    }
    for (int y = r.top(); y <= r.bottom(); y += paso) {
        p.setBrush(fondo);
        p.drawEllipse(QPoint(r.left(), y), radioAgujero, radioAgujero);
        p.drawEllipse(QPoint(r.right(), y), radioAgujero, radioAgujero);
    }
    const int margen = radioAgujero + 2;
    p.setBrush(campo);
    p.drawRect(r.adjusted(margen, margen, -margen, -margen));
}

// A postmark: two rings and a few wavy cancel lines beside them.
void dibujaMatasellos(QPainter& p, QPoint centro, int radio, QColor tinta, int grueso) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(tinta, grueso));
    p.drawEllipse(centro, radio, radio);
    p.drawEllipse(centro, radio * 2 / 3, radio * 2 / 3);
    for (int i = -1; i <= 1; ++i) {
        const int y = centro.y() + i * radio / 2;
        QPolygon onda;
        for (int x = centro.x() + radio + 2; x <= centro.x() + radio * 3; x += 2)
            onda << QPoint(x, y + ((x / 4) % 2 == 0 ? -1 : 1) * grueso);
        p.drawPolyline(onda);
    }
}

QImage dibujarIcono() {
    return icono(32, Bordes::Nitidos, [](QPainter& p) {
        dibujaSello(p, QRect(2, 3, 24, 27), QColor(40, 90, 200), 4, 1, Qt::transparent);
        // The sun and hills of the stamp's little landscape.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 210, 40));
        p.drawEllipse(QPoint(19, 10), 3, 3);
        p.setBrush(QColor(40, 150, 60));
        p.drawRect(6, 20, 17, 6);
        dibujaMatasellos(p, QPoint(12, 14), 8, QColor(20, 20, 20), 1);
    });
}

QImage dibujarAcerca() {
    const QColor fondo(128, 128, 255);
    QImage img(120, 160, QImage::Format_RGB32);
    img.fill(fondo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The envelope, slightly turned off the frame, with its flap.
    p.setPen(QPen(QColor(90, 70, 40), 1));
    p.setBrush(QColor(245, 235, 205));
    p.drawRect(4, 28, 111, 127);
    p.drawPolyline(QPolygon({QPoint(4, 28), QPoint(60, 70), QPoint(115, 28)}));
    // Address lines.
    p.setPen(QPen(QColor(60, 60, 90), 2));
    for (int i = 0; i < 4; ++i) p.drawLine(16, 100 + i * 14, 96 - i * 6, 100 + i * 14);
    // The stamp in the top right corner and the postmark striking it.
    dibujaSello(p, QRect(62, 6, 48, 60), QColor(200, 40, 40), 6, 2, QColor(245, 235, 205));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 220, 60));
    p.drawEllipse(QPoint(94, 24), 7, 7);
    p.setBrush(QColor(30, 120, 50));
    p.drawRect(70, 44, 33, 14);
    dibujaMatasellos(p, QPoint(52, 40), 20, QColor(20, 20, 60), 2);
    return img;
}

}  // namespace

const QImage& imagen_icono_tarvelin() {
    static const QImage imagen = dibujarIcono();
    return imagen;
}

const QIcon& icono_tarvelin() {
    static const QIcon icono = [] {
        QIcon i;
        i.addPixmap(QPixmap::fromImage(imagen_icono_tarvelin()));
        return i;
    }();
    return icono;
}

const QImage& dibujo_acerca() {
    static const QImage imagen = dibujarAcerca();
    return imagen;
}

}  // namespace recursos
