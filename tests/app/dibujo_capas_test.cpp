// A redraw recomposes from the layers kept since the last one. Whatever changed in between (one control, a
// colour, the die, the stamp, something drawn on a canvas), it must give the picture the whole pipeline drawn
// step by step gives: pixel for pixel, on both canvases, with the canvases and the designer left in the same
// state.
#include "dibujo_apoyo.h"

#include <functional>

using namespace plataforma;
using namespace dibujo_pruebas;

namespace {

// Draws every Carga_cuño step by step while it lives.
struct DibujoDirecto {
    DibujoDirecto() { Matasellos::fijarDibujoDirecto(true); }
    ~DibujoDirecto() { Matasellos::fijarDibujoDirecto(false); }
};

struct Cambio {
    const char* nombre;
    std::function<void(Matasellos&, EstadoDiseño&)> aplicar;
};

ControlesEnMemoria& ctl(Matasellos& m) { return m.controlesEnMemoria(); }

QImage selloDePrueba(int ancho, int alto) {
    QImage img(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) img.setPixel(x, y, qRgb((x * 7) & 255, (y * 3) & 255, ((x ^ y) * 5) & 255));
    return img;
}

// Everything on: arcs with the thick ring and its boxes, a coloured border, the perforation, brightness.
void base(Matasellos& m, EstadoDiseño& e) {
    e.Color_tinta = RGB(160, 0, 0);
    e.Color_fondo = Blanco;
    e.Arco_personalizado = true;
    m.Valores_iniciales();
    m.Estilo_cuño = 9;
    m.Borde_color = true;
    m.Borde_perforado = true;
    m.Calcula_relacion();
}

// Each step changes one thing the redraw reads (or draws on a canvas between two redraws); some bring back
// what an earlier step changed, so that a layer kept from before must be recognised as valid again or not.
const std::vector<Cambio>& cambios() {
    static const std::vector<Cambio> c = {
        {"nada", [](Matasellos&, EstadoDiseño&) {}},
        {"Text1", [](Matasellos& m, EstadoDiseño&) { ctl(m).texto1 = QStringLiteral("MARIA LOPEZ"); }},
        {"Text2", [](Matasellos& m, EstadoDiseño&) { ctl(m).texto2 = QStringLiteral("MADRID 1999"); }},
        {"Text1 vuelve", [](Matasellos& m, EstadoDiseño&) { ctl(m).texto1 = QStringLiteral("NOMBRE o CORREO"); }},
        {"Text3", [](Matasellos& m, EstadoDiseño&) { m.Texto_superior = QStringLiteral("Correos de Tarvelin"); }},
        {"Text4 vacío", [](Matasellos& m, EstadoDiseño&) { m.Texto_inferior.clear(); }},
        {"Text4", [](Matasellos& m, EstadoDiseño&) { m.Texto_inferior = QStringLiteral("Ñandú 2026"); }},
        {"Text_A", [](Matasellos& m, EstadoDiseño&) { ctl(m).textoA = QStringLiteral("120"); }},
        {"Text_A fuera de rango", [](Matasellos& m, EstadoDiseño&) { ctl(m).textoA = QStringLiteral("400"); }},
        {"Text_A_2 negativo", [](Matasellos& m, EstadoDiseño&) { ctl(m).textoA2 = QStringLiteral("-30"); }},
        {"Giro_superior", [](Matasellos& m, EstadoDiseño&) { m.Giro_superior = 15; }},
        {"Giro_inferior", [](Matasellos& m, EstadoDiseño&) { m.Giro_inferior = 10; }},
        {"Altura_textos", [](Matasellos& m, EstadoDiseño&) { m.Altura_textos = 70; }},
        {"tinta", [](Matasellos&, EstadoDiseño& e) { e.Color_tinta = RGB(0, 40, 200); }},
        {"tono DEBIL", [](Matasellos& m, EstadoDiseño&) { ctl(m).debil = true; }},
        {"cuño con grises",
         [](Matasellos& m, EstadoDiseño&) {
             m.Poner_cuño(cuñoCon({{10, 10, RGB(128, 128, 128)}, {60, 60, RGB(10, 200, 30)}, {100, 20, Negro}}));
         }},
        {"estilo 8", [](Matasellos& m, EstadoDiseño&) { m.Estilo_cuño = 8; }},
        {"tono FUERTE", [](Matasellos& m, EstadoDiseño&) { ctl(m).debil = false; }},
        {"estilo 1", [](Matasellos& m, EstadoDiseño&) { m.Estilo_cuño = 1; }},
        {"estilo 2", [](Matasellos& m, EstadoDiseño&) { m.Estilo_cuño = 2; }},
        {"estilo 3", [](Matasellos& m, EstadoDiseño&) { m.Estilo_cuño = 3; }},
        {"estilo 4", [](Matasellos& m, EstadoDiseño&) { m.Estilo_cuño = 4; }},
        {"estilo 5", [](Matasellos& m, EstadoDiseño&) { m.Estilo_cuño = 5; }},
        {"estilo 6", [](Matasellos& m, EstadoDiseño&) { m.Estilo_cuño = 6; }},
        {"estilo 7", [](Matasellos& m, EstadoDiseño&) { m.Estilo_cuño = 7; }},
        {"estilo 0", [](Matasellos& m, EstadoDiseño&) { m.Estilo_cuño = 0; }},
        {"estilo 12", [](Matasellos& m, EstadoDiseño&) { m.Estilo_cuño = 12; }},
        {"estilo 9", [](Matasellos& m, EstadoDiseño&) { m.Estilo_cuño = 9; }},
        {"sin arco", [](Matasellos&, EstadoDiseño& e) { e.Arco_personalizado = false; }},
        {"Text3 sin arco", [](Matasellos& m, EstadoDiseño&) { m.Texto_superior = QStringLiteral("Otro texto"); }},
        {"con arco", [](Matasellos&, EstadoDiseño& e) { e.Arco_personalizado = true; }},
        {"sin brillo", [](Matasellos& m, EstadoDiseño&) { ctl(m).brillo = false; }},
        {"sin borde", [](Matasellos& m, EstadoDiseño&) { m.Borde_color = false; }},
        {"color del borde",
         [](Matasellos& m, EstadoDiseño&) {
             m.Borde_color = true;
             m.Color_borde = RGB(0, 160, 0);
         }},
        {"ancho del borde", [](Matasellos& m, EstadoDiseño&) { m.Ancho_borde = 10; }},
        {"sin perforado", [](Matasellos& m, EstadoDiseño&) { m.Borde_perforado = false; }},
        {"con perforado", [](Matasellos& m, EstadoDiseño&) { m.Borde_perforado = true; }},
        {"con brillo", [](Matasellos& m, EstadoDiseño&) { ctl(m).brillo = true; }},
        {"fondo",
         [](Matasellos& m, EstadoDiseño& e) {
             e.Color_fondo = RGB(200, 230, 255);
             m.Picture1.setBackColor(e.Color_fondo);
         }},
        {"cuño movido",
         [](Matasellos& m, EstadoDiseño&) {
             m.X_cuño = 100;
             m.Y_cuño = 150;
         }},
        {"cuño en la esquina",
         [](Matasellos& m, EstadoDiseño&) {
             m.X_cuño = 169;
             m.Y_cuño = 169;
         }},
        {"cuño vuelve",
         [](Matasellos& m, EstadoDiseño&) {
             m.X_cuño = 30;
             m.Y_cuño = 30;
         }},
        {"plantilla pintada", [](Matasellos& m, EstadoDiseño&) { m.Picture3.PSet(40, 40, RGB(0, 0, 255)); }},
        {"sello entregado", [](Matasellos& m, EstadoDiseño&) { m.Poner_sello(selloDePrueba(160, 120)); }},
        {"sello ajustado", [](Matasellos& m, EstadoDiseño&) { m.Calcula_relacion(); }},
        {"sello estirado", [](Matasellos& m, EstadoDiseño&) { m.Image_carga.setWidth(100); }},
        {"sello con el mismo tamaño",
         [](Matasellos& m, EstadoDiseño&) {
             const double ancho = m.Image_carga.Width(), alto = m.Image_carga.Height();
             m.Image_carga.setPicture(selloDePrueba(50, 50).mirrored());
             m.Image_carga.setWidth(ancho);
             m.Image_carga.setHeight(alto);
         }},
        {"marcos dibujados",
         [](Matasellos& m, EstadoDiseño&) {
             m.Marco_interior = true;
             m.Marco_exterior = true;
             m.Ver_Marco_interior();
             m.Ver_Marco_exterior();
         }},
        {"arrastre",
         [](Matasellos& m, EstadoDiseño&) {
             m.X_cuño = 60;
             m.Solapar(false);
         }},
        {"postal pintada", [](Matasellos& m, EstadoDiseño&) { m.Ver_arco_superior(); }},
        {"pluma y posición del compuesto",
         [](Matasellos& m, EstadoDiseño&) {
             m.Picture1.setDrawWidth(3);
             m.Picture1.setCurrentX(7);
         }},
    };
    return c;
}

void esperarIguales(Matasellos& a, Matasellos& b) {
    EXPECT_EQ(a.Picture2.Image(), b.Picture2.Image()) << "the postmark";
    EXPECT_EQ(a.Picture1.Image(), b.Picture1.Image()) << "the composite";
    for (auto [la, lb] : {std::pair{&a.Picture1, &b.Picture1}, std::pair{&a.Picture2, &b.Picture2}}) {
        EXPECT_EQ(la->CurrentX(), lb->CurrentX());
        EXPECT_EQ(la->CurrentY(), lb->CurrentY());
        EXPECT_EQ(la->DrawWidth(), lb->DrawWidth());
        EXPECT_EQ(la->DrawMode(), lb->DrawMode());
        EXPECT_EQ(la->ForeColor(), lb->ForeColor());
    }
    EXPECT_EQ(a.Aro_grueso, b.Aro_grueso);
    EXPECT_EQ(a.Angulo_superior, b.Angulo_superior);
    EXPECT_EQ(a.Angulo_inferior, b.Angulo_inferior);
    EXPECT_EQ(ctl(a).textoA, ctl(b).textoA);
    EXPECT_EQ(ctl(a).textoA2, ctl(b).textoA2);
}

}  // namespace

// Two designers go through every change in turn, in step: one redraws from its kept layers, the other draws
// the whole pipeline step by step each time; after every change both must match.
TEST(CapasDelMatasellos, CadaRedibujoTrasUnCambioEsElDibujoCompleto) {
    EstadoDiseño estado, estadoRef;
    Matasellos m{estado}, ref{estadoRef};
    base(m, estado);
    m.Carga_cuño();
    {
        DibujoDirecto directo;
        base(ref, estadoRef);
        ref.Carga_cuño();
    }
    for (const Cambio& c : cambios()) {
        SCOPED_TRACE(c.nombre);
        c.aplicar(m, estado);
        m.Carga_cuño();
        {
            DibujoDirecto directo;
            c.aplicar(ref, estadoRef);
            ref.Carga_cuño();
        }
        esperarIguales(m, ref);
        if (::testing::Test::HasFailure()) break;  // the first change that differs is the one to look at
    }
}

// Each change on its own, from the same starting redraw: no layer of the start may survive a change it depends on.
TEST(CapasDelMatasellos, UnSoloCambioDesdeElPrincipioEsElDibujoCompleto) {
    for (const Cambio& c : cambios()) {
        SCOPED_TRACE(c.nombre);
        EstadoDiseño estado, estadoRef;
        Matasellos m{estado}, ref{estadoRef};
        base(m, estado);
        m.Carga_cuño();
        c.aplicar(m, estado);
        m.Carga_cuño();
        {
            DibujoDirecto directo;
            base(ref, estadoRef);
            ref.Carga_cuño();
            c.aplicar(ref, estadoRef);
            ref.Carga_cuño();
        }
        esperarIguales(m, ref);
    }
}

// The benchmark's full redraw: with the layers dropped, the same picture again.
TEST(CapasDelMatasellos, OlvidarLasCapasNoCambiaElDibujo) {
    EstadoDiseño estado;
    Matasellos m{estado};
    base(m, estado);
    m.Carga_cuño();
    const QImage p1 = m.Picture1.Image(), p2 = m.Picture2.Image();
    m.olvidarCapas();
    m.Carga_cuño();
    EXPECT_EQ(m.Picture1.Image(), p1);
    EXPECT_EQ(m.Picture2.Image(), p2);
}
