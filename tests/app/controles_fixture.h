#pragma once
// The main window started as main does, with the marquee's timer stopped (its ticks would only change the
// title), and helpers to use the composite with the mouse and to read pictures.
#include "shell_fixture.h"
#include "support/dialogos_guion.h"

#include <QApplication>
#include <QMouseEvent>

class VentanaDiseño : public Programa {
protected:
    void SetUp() override {
        Programa::SetUp();
        form = &arrancar();
        form->Timer1->fijarEnabled(false);
    }

    Form1& f() { return *form; }
    QImage compuesta() { return form->Dibujo.Picture1.Image(); }
    plataforma::Color p1(int x, int y) { return form->Dibujo.Picture1.Point(x, y); }

    // Mouse events on the composite, as the user makes them (x, y in its pixels).
    void pulsar(Qt::MouseButton boton, double x, double y) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(x, y), QPointF(x, y), boton, boton, Qt::NoModifier);
        QApplication::sendEvent(form->Picture1.get(), &e);
        QMouseEvent s(QEvent::MouseButtonRelease, QPointF(x, y), QPointF(x, y), boton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form->Picture1.get(), &s);
    }
    void mover(double x, double y) {
        QMouseEvent e(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form->Picture1.get(), &e);
    }

    // A die of pure white with a black square of `lado` pixels at (x, y), put on the postmark from code.
    void cuñoConCuadro(int x, int y, int lado) {
        QImage img(120, 120, QImage::Format_RGB32);
        img.fill(Qt::white);
        for (int j = 0; j < lado; ++j)
            for (int i = 0; i < lado; ++i) img.setPixel(x + i, y + j, 0xFF000000u);
        form->Entrega_cuño(img);
        form->Carga_cuño();
    }

    // Pixels that differ between two pictures of the same size.
    static int diferencias(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) ++n;
        return n;
    }

    Form1* form = nullptr;
};
