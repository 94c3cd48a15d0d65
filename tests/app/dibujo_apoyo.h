#pragma once
// Shared set-up of the postmark drawing tests: a designer in its start state and pictures of one colour.
#include "app/module1.h"
#include "logic/app/matasellos.h"
#include "platform/color.h"

#include <QImage>
#include <gtest/gtest.h>

namespace dibujo_pruebas {

inline QImage liso(int ancho, int alto, plataforma::Color c) {
    QImage img(ancho, alto, QImage::Format_RGB32);
    img.fill(plataforma::aQRgb(c));
    return img;
}

// A white die with the given pixels set (colour per pixel).
struct PuntoCuño {
    int x, y;
    plataforma::Color c;
};
inline QImage cuñoCon(std::initializer_list<PuntoCuño> puntos, int lado = 120) {
    QImage img = liso(lado, lado, plataforma::Blanco);
    for (const auto& p : puntos) img.setPixel(p.x, p.y, plataforma::aQRgb(p.c));
    return img;
}

// The designer as the main window leaves it after loading: start values, the built-in die and stamp, the
// stamp fitted, the first postmark drawn.
class Diseñador : public ::testing::Test {
protected:
    void SetUp() override {
        reiniciarModule1();
        Module1().Color_tinta = plataforma::Negro;
        Module1().Color_fondo = plataforma::Blanco;
        m.Valores_iniciales();
        m.Calcula_relacion();
        m.Carga_cuño();
    }
    void TearDown() override { reiniciarModule1(); }

    ControlesEnMemoria& c() { return m.controlesEnMemoria(); }
    plataforma::Color p1(int x, int y) const { return m.Picture1.Point(x, y); }
    plataforma::Color p2(int x, int y) const { return m.Picture2.Point(x, y); }
    // No centre texts, so that only the die and the rings mark the postmark.
    void sinTextos() {
        c().texto1.clear();
        c().texto2.clear();
    }

    Matasellos m{Module1()};
};

}  // namespace dibujo_pruebas
