/*
 * Draws a collection window's checklist. For each drawn item it puts a numbered box on Picture1,
 * crossed when the item is owned. It also cuts the item's picture from the collection onto the
 * work surface, adds the not-owned mark when needed, and copies the result out with its tooltip.
 * The collection's name, taken from the file path, is printed under the grid. esquinaCasilla,
 * numeroImpreso and nombreColeccion are the small rules dibujarVistaPoseidos uses.
 */
#include "logic/collections/vista_poseidos.h"

#include <algorithm>

namespace colecciones {

using plataforma::Color;
using plataforma::Lienzo;
using plataforma::RGB;

namespace {

using plataforma::Blanco;
using plataforma::Negro;
using plataforma::colores::Rojo;

}  // namespace

// Boxes sit four to a row, 32 pixels apart: index 5 is row 1, column 1, at (40, 40).
QPoint esquinaCasilla(int indice) { return QPoint(8 + 32 * (indice % 4), 8 + 32 * (indice / 4)); }

int numeroImpreso(TipoColeccion tipo, int item) {
    // Die-stamp item 13 is never drawn, so the numbers above it close the gap: item 16 prints 15.
    return (tipo == TipoColeccion::Cuños && item > 13) ? item - 1 : item;
}

QString nombreColeccion(const QString& ruta, bool* completo) {
    // lastIndexOf gives -1 when neither separator occurs, so p + 1 = 0 keeps the whole path. For
    // example, "C:\x\Mi.cpw" gives "Mi".
    const int p = std::max(ruta.lastIndexOf(QLatin1Char('\\')), ruta.lastIndexOf(QLatin1Char('/')));
    const QString archivo = ruta.mid(p + 1);
    if (archivo.size() < 4) {
        if (completo) *completo = false;
        return archivo;
    }
    if (completo) *completo = true;
    return archivo.left(archivo.size() - 4);
}

EntradaVista::EntradaVista() {
    for (int i = 0; i < 16; ++i) esquinas[i] = esquinaCasilla(i);
}

void marcarNoPoseido(Lienzo& t, TipoColeccion tipo, bool horizontales) {
    t.setDrawWidth(5);
    if (tipo == TipoColeccion::Cuños) {
        t.Line(19, 19, 100, 100, Negro);
        t.Line(100, 19, 19, 100, Negro);
        t.setDrawWidth(1);
        // A black band across the cross carries the white words, which start at (3, 55).
        t.BoxF(0, 50, 119, 75, Negro);
        t.setCurrentX(3);
        t.setCurrentY(55);
    } else {
        const int ancho = horizontales ? 160 : 120;
        const int alto = horizontales ? 120 : 160;
        // The card shows between the lines of the hatch.
        t.setFillColor(Rojo);
        t.setFillStyle(plataforma::rellenos::DiagonalAscendente);
        t.Box(0, 0, ancho, alto, Rojo);
        t.setFillStyle(plataforma::rellenos::Solido);
        if (horizontales) {
            t.BoxF(0, 50, 160, 65, Rojo);
            t.setCurrentX(25);
            t.setCurrentY(50);
        } else {
            t.BoxF(0, 70, 120, 85, Rojo);
            t.setCurrentX(3);
            t.setCurrentY(70);
        }
    }
    t.setForeColor(Blanco);
    t.setFontSize(11);
    t.setFontBold(true);
    t.Print(TextoSinObtener);
    t.setDrawWidth(1);
}

ResultadoVista dibujarVistaPoseidos(const EntradaVista& e, Lienzo& Picture1, Lienzo& trabajo) {
    ResultadoVista r;
    const bool cuños = e.tipo == TipoColeccion::Cuños;
    const QSize tesela = tamañoTeselaDeTipo(e.tipo, e.horizontales);

    Picture1.setForeColor(e.tinta);
    Picture1.Cls();
    for (int n = 1; n <= 16; ++n) {
        if (!itemDibujado(e.tipo, n)) continue;
        const QPoint c = e.esquinas[n - 1];
        const int x = c.x(), y = c.y();
        Picture1.setDrawWidth(1);
        Picture1.Box(x, y, x + 24, y + 24, e.tinta);

        // Cards resize the surface for each item. The die-stamp surface keeps its 125 x 125 size,
        // and its old pixels stay outside the 120 x 120 tile pasted over it.
        if (!cuños) {
            trabajo.Cls();
            trabajo.redimensionar(tesela.width(), tesela.height());
        }
        const QPoint o = origenTesela(e.tipo, e.horizontales, n);
        trabajo.PaintPicture(e.coleccion, 0, 0, tesela.width(), tesela.height(), o.x(), o.y(), tesela.width(),
                             tesela.height());
        if (!e.poseidos[n]) marcarNoPoseido(trabajo, e.tipo, e.horizontales);
        // The image is copied so that the next item drawn on the same surface leaves this picture
        // as it is.
        r.imagenes[n - 1] = trabajo.imagen().copy();

        if (e.poseidos[n]) {
            Picture1.Line(x, y, x + 24, y + 24, e.tinta);
            Picture1.Line(x + 24, y, x, y + 24, e.tinta);
        }
        Picture1.setCurrentX(x);
        Picture1.setCurrentY(y);
        Picture1.PrintNumero(numeroImpreso(e.tipo, n));
        r.ayudas[n - 1] = e.poseidos[n] ? QString() : AyudaNoPoseido;
    }

    bool completo = false;
    r.nombre = nombreColeccion(e.ruta, &completo);
    if (completo) {
        Picture1.setCurrentX(8);
        Picture1.setCurrentY(136);
        Picture1.Print(r.nombre);
        r.nombreImpreso = true;
    }
    return r;
}

}  // namespace colecciones
