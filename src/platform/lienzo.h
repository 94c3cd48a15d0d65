#pragma once
// A picture surface with the drawing rules below, kept in memory (a retained QImage, RGB32) and
// rasterised by our own code so that every pixel is predictable: no antialiasing anywhere.
//
// Coordinates are pixels, given as floating-point numbers (the rules compute many of them in single precision)
// and turned into whole pixels by rounding halves to the even neighbour. Anything outside the surface is
// clipped silently.
//
// Rules of every surface:
// - Lines include both end points; a box is given by two opposite corners, both included ((0,0)-(10,10) is an
//   11 x 11 outline); a wide pen (DrawWidth > 1) is centred on the outline.
// - An outlined box or a circle is also filled with FillColor in FillStyle (1 = transparent, the default, draws
//   no fill); a "B F" box is filled with the line colour.
// - Text is drawn at the current position (its top left corner) without background, in ForeColor whatever the
//   draw mode. A printed line moves the position to x 0 of the next line; printing with `continuar` keeps the
//   position after the text.
// - Figures and points combine with the pixels below by DrawMode; block copies by their raster operation.
// - Cls fills with BackColor and puts the background picture (if any) at (0, 0); setting BackColor or the
//   background picture clears the surface the same way.
//
// A surface costs nothing until it is used: its image is made (and cleared as above) only when it is first drawn
// on, read or shown, so that the many windows loaded hidden at start-up hold no pictures nobody has looked at.
// Until then a clear only remembers that the surface is blank; the picture made later is the same.
#include "platform/color.h"
#include "platform/imagen_diferida.h"

#include <QImage>
#include <QString>
#include <functional>
#include <optional>

class QFont;

namespace plataforma {

// DrawMode values; the numbers are part of the canvas's interface.
namespace modos {
constexpr int Blackness = 1;
constexpr int NotMergePen = 2;
constexpr int MaskNotPen = 3;
constexpr int NotCopyPen = 4;
constexpr int MaskPenNot = 5;
constexpr int Invert = 6;
constexpr int XorPen = 7;
constexpr int NotMaskPen = 8;
constexpr int MaskPen = 9;  // AND
constexpr int NotXorPen = 10;
constexpr int Nop = 11;
constexpr int MergeNotPen = 12;
constexpr int CopyPen = 13;  // the default
constexpr int MergePenNot = 14;
constexpr int MergePen = 15;  // OR
constexpr int Whiteness = 16;
}  // namespace modos

// FillStyle values.
namespace rellenos {
constexpr int Solido = 0;
constexpr int Transparente = 1;
constexpr int Horizontal = 2;
constexpr int Vertical = 3;
constexpr int DiagonalAscendente = 4;   // "/"
constexpr int DiagonalDescendente = 5;  // "\"
constexpr int Cruz = 6;
constexpr int CruzDiagonal = 7;
}  // namespace rellenos

// Raster operations of the block copies; the numbers are part of the canvas's interface.
namespace rop {
constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t SRCPAINT = 0x00EE0086;   // OR
constexpr uint32_t SRCAND = 0x008800C6;     // AND
constexpr uint32_t SRCINVERT = 0x00660046;  // XOR
constexpr uint32_t NOTSRCCOPY = 0x00330008;
constexpr uint32_t DSTINVERT = 0x00550009;
constexpr uint32_t BLACKNESS = 0x00000042;
constexpr uint32_t WHITENESS = 0x00FF0062;
}  // namespace rop

class Lienzo {
public:
    explicit Lienzo(int ancho = 1, int alto = 1, Color fondo = Blanco);
    Lienzo(const Lienzo&) = delete;
    Lienzo& operator=(const Lienzo&) = delete;

    int ancho() const { return ancho_; }
    int alto() const { return alto_; }
    // New size; the surface is cleared (Cls) to BackColor and the background picture.
    void redimensionar(int ancho, int alto);

    // ---- properties
    Color BackColor() const { return fondo_; }
    void setBackColor(Color c);  // also clears the surface, as Cls does
    // A drawing put off by dibujarAlCrear runs before any of these reads or sets what it may have changed.
    Color ForeColor() const { return saldado().tinta_; }
    void setForeColor(Color c) { saldado().tinta_ = c; }
    Color FillColor() const { return saldado().colorRelleno_; }
    void setFillColor(Color c) { saldado().colorRelleno_ = c; }
    int FillStyle() const { return saldado().estiloRelleno_; }
    void setFillStyle(int estilo) { saldado().estiloRelleno_ = estilo; }
    int DrawWidth() const { return saldado().grosor_; }
    void setDrawWidth(int grosor) { saldado().grosor_ = grosor < 1 ? 1 : grosor; }
    int DrawMode() const { return saldado().modo_; }
    void setDrawMode(int modo) { saldado().modo_ = modo; }
    double CurrentX() const { return saldado().x_; }
    double CurrentY() const { return saldado().y_; }
    void setCurrentX(double x) { saldado().x_ = x; }
    void setCurrentY(double y) { saldado().y_ = y; }

    QString FontName() const { return saldado().fuente_; }
    void setFontName(const QString& nombre) { saldado().fuente_ = nombre; }
    double FontSize() const { return saldado().puntos_; }  // points (5.25, 6, 8.25, ...); 96 dpi
    void setFontSize(double puntos) { saldado().puntos_ = puntos; }
    bool FontBold() const { return saldado().negrita_; }
    void setFontBold(bool b) { saldado().negrita_ = b; }
    bool FontItalic() const { return saldado().cursiva_; }
    void setFontItalic(bool b) { saldado().cursiva_ = b; }

    // Background picture (the Picture property): shown by Cls from (0, 0); setting it clears.
    const QImage& Picture() const { return fondoImagen_.imagen(); }
    void setPicture(const QImage& imagen);
    // A stored picture drawn by code, asked for only when the surface makes its image or its Picture is read.
    void setPicture(std::function<QImage()> hacer);
    // Replaces what the surface holds by `imagen` at (0, 0) without changing the background picture or the
    // size (the rest is BackColor). Used where a surface's drawn picture is set from another's.
    void ponerImagen(const QImage& imagen);
    // A first drawing its owner puts off until the surface is next used: drawn on, read, shown, or its pen,
    // fill, draw mode, position or font read or set. It then runs on the fresh image before whatever used the
    // surface, and what it sets stays set, so the surface comes out as if it had been drawn at once. It must not
    // change the background (size, BackColor, background picture). A Cls, which those changes also make, drops a
    // drawing that has not run, as it would have cleared it; on a surface whose image is made already the
    // drawing runs at once.
    void dibujarAlCrear(std::function<void(Lienzo&)> dibujo);

    // ---- drawing
    void Cls();  // BackColor + background picture; CurrentX/Y := 0
    // Line from (x1,y1) to (x2,y2) in `color` (ForeColor when absent); CurrentX/Y := (x2,y2).
    void Line(double x1, double y1, double x2, double y2, std::optional<Color> color = std::nullopt);
    // Line from the current position ("Line -(x,y)").
    void LineTo(double x2, double y2, std::optional<Color> color = std::nullopt);
    // "Line (x1,y1)-(x2,y2), c, B": outline, filled inside with FillColor/FillStyle.
    void Box(double x1, double y1, double x2, double y2, std::optional<Color> color = std::nullopt);
    // "Line (x1,y1)-(x2,y2), c, BF": box filled with the line colour (both corners included).
    void BoxF(double x1, double y1, double x2, double y2, std::optional<Color> color = std::nullopt);
    // Circle, ellipse or arc. Angles in radians, counterclockwise from 3 o'clock on screen; a negative angle
    // also draws the radius to that end (a pie). `aspecto` < 1 flattens (radius is horizontal), > 1 makes it
    // tall (radius is vertical). A full circle or a pie is filled with FillColor/FillStyle.
    // CurrentX/Y := the centre.
    void Circle(double x, double y, double radio, std::optional<Color> color = std::nullopt,
                std::optional<double> inicio = std::nullopt, std::optional<double> fin = std::nullopt,
                double aspecto = 1.0);
    void PSet(double x, double y, std::optional<Color> color = std::nullopt);  // CurrentX/Y := (x, y)
    Color Point(double x, double y) const;                                     // -1 outside the surface

    // ---- text
    // Prints at the current position in ForeColor, no background. Without `continuar`: CurrentX := 0 and
    // CurrentY += TextHeight afterwards (the next line); with it, CurrentX += the text's width.
    void Print(const QString& texto, bool continuar = false);
    // A number as the surface prints one: Str(n) (blank for the sign) followed by one blank.
    void PrintNumero(double n, bool continuar = false);
    double TextWidth(const QString& texto) const;  // pixels, whole numbers
    double TextHeight(const QString& texto = QStringLiteral("A")) const;
    // One glyph drawn in face `cara` at height `altura` (negative: the character height in pixels, as the
    // postmark's arc texts give it; positive: the cell height; 0: 13 pixels), turned by `escapement` tenths of a
    // degree counterclockwise.
    // (x, y) is the top left corner of the glyph's cell, which turns about that point. Drawn in ForeColor
    // without background, two colours only. Moves nothing.
    void glifoGirado(double x, double y, const QString& glifo, const QString& cara, int altura, int escapement);

    // ---- block copies
    // Copies the rectangle (sx, sy, sw, sh) of `origen` to (dx, dy, dw, dh) of this surface, stretched by
    // nearest neighbour and combined with `operacion` (the draw mode plays no part). A negative size means
    // "not given": sw/sh then run to the source's right/bottom edge, dw/dh take the source size. Source
    // pixels outside the source picture leave the destination as it was.
    void PaintPicture(const QImage& origen, double dx, double dy, double dw = -1, double dh = -1, double sx = 0,
                      double sy = 0, double sw = -1, double sh = -1, uint32_t operacion = rop::SRCCOPY);
    // Unscaled block copy from another surface.
    void BitBlt(int dx, int dy, int w, int h, const Lienzo& origen, int sx, int sy, uint32_t operacion = rop::SRCCOPY);

    // ---- the picture
    QImage Image() const { return imagen(); }  // snapshot of the drawn picture (a shared copy)
    const QImage& imagen() const {
        asegurar();
        return img_;
    }
    // Whether the image has been made (drawn on, read or shown since the surface was made or resized).
    bool imagenCreada() const { return creada_; }
    // Makes every surface's image at once, as soon as it is made, resized or cleared: the pictures must come
    // out the same either way, which tests check by drawing a window both ways.
    static void fijarCreacionInmediata(bool inmediata);

    // Called after each change of the picture (the widget showing the surface repaints). The owner tag lets a
    // widget that goes away drop only its own callback, not the one of a newer widget showing the same surface.
    void alCambiar(std::function<void()> f, const void* dueño = nullptr) {
        alCambiar_ = std::move(f);
        dueñoAviso_ = alCambiar_ ? dueño : nullptr;
    }
    void dejarDeAvisar(const void* dueño) {
        if (dueñoAviso_ == dueño) alCambiar(nullptr);
    }

    // The Qt font used for the current font settings (not "Small Fonts", which is our own bitmap font).
    QFont fuenteQt() const;
    bool esFuentePequeña() const;

private:
    void asegurar() const {
        if (!creada_) crearImagen();
    }
    // The surface with any drawing put off run (see dibujarAlCrear).
    Lienzo& saldado() {
        if (dibujoPendiente_) crearImagen();
        return *this;
    }
    const Lienzo& saldado() const {
        if (dibujoPendiente_) crearImagen();
        return *this;
    }
    void crearImagen() const;
    void limpiar() const;  // BackColor + background picture over the whole image
    void cambiado();
    void pixel(int x, int y, QRgb tinta);       // with the draw mode, clipped
    void pixelTexto(int x, int y, QRgb tinta);  // plain, clipped
    void punto(int x, int y, QRgb tinta);       // a pen dot of DrawWidth centred on (x, y)
    void lineaEntera(int x1, int y1, int x2, int y2, QRgb tinta);
    void rellenarCaja(int x1, int y1, int x2, int y2, QRgb tinta, int estilo);
    void imprimir(const QString& texto, bool continuar);

    // Made on first use (see asegurar); until then the surface is a blank of this size.
    mutable QImage img_;
    mutable bool creada_ = false;
    mutable std::function<void(Lienzo&)> dibujoPendiente_;  // only while the image is not made
    int ancho_ = 0, alto_ = 0;
    ImagenDiferida fondoImagen_;
    Color fondo_ = Blanco;
    Color tinta_ = Negro;
    Color colorRelleno_ = Negro;
    int estiloRelleno_ = rellenos::Transparente;
    int grosor_ = 1;
    int modo_ = modos::CopyPen;
    double x_ = 0, y_ = 0;
    QString fuente_ = QStringLiteral("MS Sans Serif");
    double puntos_ = 8.25;
    bool negrita_ = false;
    bool cursiva_ = false;
    std::function<void()> alCambiar_;
    const void* dueñoAviso_ = nullptr;
};

// The hatch patterns of FillStyle 2..7: true where the hatch inks pixel (x, y) of the surface (8 x 8 cells
// aligned with the surface's origin).
bool tramaActiva(int estilo, int x, int y);

// Combines a pen colour with a pixel by a DrawMode (both as 0x00RRGGBB).
QRgb combinarModo(int modo, QRgb pluma, QRgb destino);
// Combines a source pixel with a destination pixel by a raster operation.
QRgb combinarRop(uint32_t operacion, QRgb origen, QRgb destino);

}  // namespace plataforma
