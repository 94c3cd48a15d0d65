#include "platform/lienzo.h"

#include "platform/fuentes.h"
#include "platform/numeros.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace plataforma {

namespace {

constexpr double DosPi = 2.0 * std::numbers::pi;

// A drawing position becomes the nearest whole pixel, halves to the even one.
// Far-away coordinates are pulled in so that clipped work stays bounded.
int redondear(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(redondeoPar(std::clamp(v, -1.0e6, 1.0e6)));
}

QRgb rgb24(Color c) { return aQRgb(c) & 0x00FFFFFFu; }

// The footprint of a pen of width w centred on a pixel: offsets lo..hi on each axis (w pixels), inside a
// disc of diameter w. Even widths lean one pixel towards the top left.
struct Pluma {
    int lo, hi;
    std::vector<std::pair<int, int>> puntos;
    explicit Pluma(int w) : lo(-(w / 2)), hi((w - 1) / 2) {
        const double c = (lo + hi) / 2.0, r = w / 2.0;
        for (int dy = lo; dy <= hi; ++dy)
            for (int dx = lo; dx <= hi; ++dx)
                if ((dx - c) * (dx - c) + (dy - c) * (dy - c) <= r * r + 1e-9) puntos.emplace_back(dx, dy);
    }
};

// Pixels of one figure collected first, so that each is combined with the draw mode exactly once.
class Mascara {
public:
    Mascara(int ancho, int alto) : ancho_(ancho), alto_(alto), m_(static_cast<size_t>(ancho) * alto, 0) {}
    void marcar(int x, int y) {
        if (x >= 0 && y >= 0 && x < ancho_ && y < alto_) m_[static_cast<size_t>(y) * ancho_ + x] = 1;
    }
    template <typename F>
    void recorrer(F&& f) const {
        for (int y = 0; y < alto_; ++y)
            for (int x = 0; x < ancho_; ++x)
                if (m_[static_cast<size_t>(y) * ancho_ + x]) f(x, y);
    }

private:
    int ancho_, alto_;
    std::vector<uint8_t> m_;
};

template <typename F>
void bresenham(int x1, int y1, int x2, int y2, F&& f) {
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        f(x1, y1);
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

double normalizarAngulo(double a) {
    a = std::fmod(a, DosPi);
    if (a < 0) a += DosPi;
    return a;
}

}  // namespace

// ---------------------------------------------------------------- combining pixels

QRgb combinarModo(int modo, QRgb p, QRgb d) {
    QRgb r;
    switch (modo) {
    case modos::Blackness: r = 0; break;
    case modos::NotMergePen: r = ~(p | d); break;
    case modos::MaskNotPen: r = ~p & d; break;
    case modos::NotCopyPen: r = ~p; break;
    case modos::MaskPenNot: r = p & ~d; break;
    case modos::Invert: r = ~d; break;
    case modos::XorPen: r = p ^ d; break;
    case modos::NotMaskPen: r = ~(p & d); break;
    case modos::MaskPen: r = p & d; break;
    case modos::NotXorPen: r = ~(p ^ d); break;
    case modos::Nop: r = d; break;
    case modos::MergeNotPen: r = ~p | d; break;
    case modos::MergePenNot: r = p | ~d; break;
    case modos::MergePen: r = p | d; break;
    case modos::Whiteness: r = 0xFFFFFFu; break;
    default: r = p; break;  // CopyPen
    }
    return r & 0x00FFFFFFu;
}

QRgb combinarRop(uint32_t operacion, QRgb s, QRgb d) {
    switch (operacion) {
    case rop::SRCCOPY: return s & 0x00FFFFFFu;
    case rop::SRCAND: return s & d & 0x00FFFFFFu;
    case rop::SRCPAINT: return (s | d) & 0x00FFFFFFu;
    case rop::SRCINVERT: return (s ^ d) & 0x00FFFFFFu;
    default: break;
    }
    // Any other ternary operation, from its truth table (bits 16-23: index = pattern*4 + source*2 + dest).
    // No brush takes part in our copies, so the pattern is taken as 0.
    const uint32_t tabla = (operacion >> 16) & 0xFFu;
    QRgb r = 0;
    for (int i = 0; i < 8; ++i) {
        if (!(tabla & (1u << i))) continue;
        const QRgb pp = (i & 4) ? 0u : ~0u;
        const QRgb ss = (i & 2) ? s : ~s;
        const QRgb dd = (i & 1) ? d : ~d;
        r |= pp & ss & dd;
    }
    return r & 0x00FFFFFFu;
}

bool tramaActiva(int estilo, int x, int y) {
    switch (estilo) {
    case rellenos::Solido: return true;
    case rellenos::Horizontal: return (y & 7) == 0;
    case rellenos::Vertical: return (x & 7) == 0;
    case rellenos::DiagonalAscendente: return ((x + y) & 7) == 7;
    case rellenos::DiagonalDescendente: return ((x - y) & 7) == 0;
    case rellenos::Cruz: return (y & 7) == 0 || (x & 7) == 0;
    case rellenos::CruzDiagonal: return ((x + y) & 7) == 7 || ((x - y) & 7) == 0;
    default: return false;  // transparent
    }
}

// ---------------------------------------------------------------- surface

namespace {

bool creacionInmediata = false;

// Copies the rectangle (sx, sy, sw, sh) of `origen` to (dx, dy, dw, dh) of `destino` as PaintPicture does;
// false when nothing could land on the destination.
bool copiarBloque(QImage& destino, const QImage& origen, double dx, double dy, double dw, double dh, double sx,
                  double sy, double sw, double sh, uint32_t operacion);

}  // namespace

void Lienzo::fijarCreacionInmediata(bool inmediata) { creacionInmediata = inmediata; }

Lienzo::Lienzo(int ancho, int alto, Color fondo) : ancho_(std::max(0, ancho)), alto_(std::max(0, alto)), fondo_(fondo) {
    Cls();
}

void Lienzo::redimensionar(int ancho, int alto) {
    ancho_ = std::max(0, ancho);
    alto_ = std::max(0, alto);
    img_ = QImage();
    creada_ = false;
    Cls();
}

void Lienzo::setBackColor(Color c) {
    fondo_ = c;
    Cls();
}

void Lienzo::setPicture(const QImage& imagen) {
    fondoImagen_.fijar(imagen);
    Cls();
}

void Lienzo::setPicture(std::function<QImage()> hacer) {
    fondoImagen_.fijar(std::move(hacer));
    Cls();
}

void Lienzo::ponerImagen(const QImage& imagen) {
    asegurar();
    img_.fill(0xFF000000u | rgb24(fondo_));
    if (!imagen.isNull())
        PaintPicture(imagen, 0, 0, imagen.width(), imagen.height(), 0, 0, imagen.width(), imagen.height());
    cambiado();
}

void Lienzo::crearImagen() const {
    img_ = QImage(ancho_, alto_, QImage::Format_RGB32);
    creada_ = true;
    limpiar();
    // The image is made on a read too; the drawing owed to it changes the surface, which is never a const object
    // (only a const view of one).
    if (dibujoPendiente_) std::exchange(dibujoPendiente_, nullptr)(*const_cast<Lienzo*>(this));
}

void Lienzo::dibujarAlCrear(std::function<void(Lienzo&)> dibujo) {
    if (creada_)
        dibujo(*this);
    else
        dibujoPendiente_ = std::move(dibujo);
}

void Lienzo::limpiar() const {
    img_.fill(0xFF000000u | rgb24(fondo_));
    const QImage& fondo = Picture();
    if (!fondo.isNull())
        copiarBloque(img_, fondo, 0, 0, fondo.width(), fondo.height(), 0, 0, fondo.width(), fondo.height(),
                     rop::SRCCOPY);
}

void Lienzo::Cls() {
    // A surface not made yet is blank already: the image made on first use is this clear, with nothing owed.
    if (creada_) {
        limpiar();
    } else {
        dibujoPendiente_ = nullptr;
        if (creacionInmediata) crearImagen();
    }
    x_ = y_ = 0;
    cambiado();
}

void Lienzo::cambiado() {
    if (alCambiar_) alCambiar_();
}

void Lienzo::pixel(int x, int y, QRgb tinta) {
    if (x < 0 || y < 0 || x >= img_.width() || y >= img_.height()) return;
    QRgb* p = reinterpret_cast<QRgb*>(img_.scanLine(y)) + x;
    *p = 0xFF000000u | combinarModo(modo_, tinta, *p & 0x00FFFFFFu);
}

void Lienzo::pixelTexto(int x, int y, QRgb tinta) {
    // Text is drawn in its colour whatever the draw mode.
    if (x < 0 || y < 0 || x >= img_.width() || y >= img_.height()) return;
    reinterpret_cast<QRgb*>(img_.scanLine(y))[x] = 0xFF000000u | tinta;
}

void Lienzo::punto(int x, int y, QRgb tinta) {
    if (grosor_ <= 1) {
        pixel(x, y, tinta);
        return;
    }
    const Pluma pluma(grosor_);
    for (const auto& [dx, dy] : pluma.puntos) pixel(x + dx, y + dy, tinta);
}

void Lienzo::lineaEntera(int x1, int y1, int x2, int y2, QRgb tinta) {
    asegurar();
    if (grosor_ <= 1) {
        bresenham(x1, y1, x2, y2, [&](int x, int y) { pixel(x, y, tinta); });
        return;
    }
    const Pluma pluma(grosor_);
    Mascara m(img_.width(), img_.height());
    bresenham(x1, y1, x2, y2, [&](int x, int y) {
        // Points far outside cannot reach the surface.
        if (x + pluma.hi < 0 || y + pluma.hi < 0 || x + pluma.lo >= img_.width() || y + pluma.lo >= img_.height())
            return;
        for (const auto& [dx, dy] : pluma.puntos) m.marcar(x + dx, y + dy);
    });
    m.recorrer([&](int x, int y) { pixel(x, y, tinta); });
}

void Lienzo::rellenarCaja(int x1, int y1, int x2, int y2, QRgb tinta, int estilo) {
    if (estilo == rellenos::Transparente) return;
    const int xa = std::max(0, std::min(x1, x2)), xb = std::min(img_.width() - 1, std::max(x1, x2));
    const int ya = std::max(0, std::min(y1, y2)), yb = std::min(img_.height() - 1, std::max(y1, y2));
    for (int y = ya; y <= yb; ++y)
        for (int x = xa; x <= xb; ++x)
            if (tramaActiva(estilo, x, y)) pixel(x, y, tinta);
}

// ---------------------------------------------------------------- figures

void Lienzo::Line(double x1, double y1, double x2, double y2, std::optional<Color> color) {
    asegurar();  // before ForeColor is read: a drawing put off may set it
    lineaEntera(redondear(x1), redondear(y1), redondear(x2), redondear(y2), rgb24(color.value_or(tinta_)));
    x_ = x2;
    y_ = y2;
    cambiado();
}

void Lienzo::LineTo(double x2, double y2, std::optional<Color> color) {
    asegurar();  // the pen starts where a drawing put off may have left it
    Line(x_, y_, x2, y2, color);
}

void Lienzo::Box(double x1, double y1, double x2, double y2, std::optional<Color> color) {
    asegurar();
    const int xa = std::min(redondear(x1), redondear(x2)), xb = std::max(redondear(x1), redondear(x2));
    const int ya = std::min(redondear(y1), redondear(y2)), yb = std::max(redondear(y1), redondear(y2));
    rellenarCaja(xa, ya, xb, yb, rgb24(colorRelleno_), estiloRelleno_);
    // The outline: a band of the pen's width centred on the box's edges, square at the corners.
    const Pluma pluma(grosor_);
    const QRgb tinta = rgb24(color.value_or(tinta_));
    const int ox1 = xa + pluma.lo, ox2 = xb + pluma.hi, oy1 = ya + pluma.lo, oy2 = yb + pluma.hi;
    const int ix1 = xa + pluma.hi + 1, ix2 = xb + pluma.lo - 1, iy1 = ya + pluma.hi + 1, iy2 = yb + pluma.lo - 1;
    for (int y = std::max(0, oy1); y <= std::min(img_.height() - 1, oy2); ++y)
        for (int x = std::max(0, ox1); x <= std::min(img_.width() - 1, ox2); ++x)
            if (!(x >= ix1 && x <= ix2 && y >= iy1 && y <= iy2)) pixel(x, y, tinta);
    x_ = x2;
    y_ = y2;
    cambiado();
}

void Lienzo::BoxF(double x1, double y1, double x2, double y2, std::optional<Color> color) {
    asegurar();
    const Pluma pluma(grosor_);
    const int xa = std::min(redondear(x1), redondear(x2)), xb = std::max(redondear(x1), redondear(x2));
    const int ya = std::min(redondear(y1), redondear(y2)), yb = std::max(redondear(y1), redondear(y2));
    rellenarCaja(xa + pluma.lo, ya + pluma.lo, xb + pluma.hi, yb + pluma.hi, rgb24(color.value_or(tinta_)),
                 rellenos::Solido);
    x_ = x2;
    y_ = y2;
    cambiado();
}

void Lienzo::Circle(double x, double y, double radio, std::optional<Color> color, std::optional<double> inicio,
                    std::optional<double> fin, double aspecto) {
    asegurar();
    const int cx = redondear(x), cy = redondear(y);
    radio = std::fabs(radio);
    if (!(aspecto > 0)) aspecto = 1.0;
    double rx = radio, ry = radio;
    if (aspecto < 1.0)
        ry = radio * aspecto;
    else
        rx = radio / aspecto;
    rx = std::min(rx, 1.0e6);
    ry = std::min(ry, 1.0e6);
    const QRgb tinta = rgb24(color.value_or(tinta_));
    const bool arco = inicio.has_value() || fin.has_value();
    const double a0 = normalizarAngulo(inicio ? std::fabs(*inicio) : 0.0);
    const double a1 = normalizarAngulo(fin ? std::fabs(*fin) : 0.0);
    double tramo = normalizarAngulo(a1 - a0);
    if (tramo == 0) tramo = DosPi;  // equal ends: the whole ellipse
    const bool radioInicio = inicio && *inicio < 0, radioFin = fin && *fin < 0;

    const double erx = std::max(rx, 0.0) + 0.5, ery = std::max(ry, 0.0) + 0.5;
    auto dentro = [&](int dx, int dy) { return (dx / erx) * (dx / erx) + (dy / ery) * (dy / ery) <= 1.0; };
    auto enArco = [&](int dx, int dy) {
        if (!arco) return true;
        if (dx == 0 && dy == 0) return true;
        const double t = normalizarAngulo(std::atan2(-dy / std::max(ry, 1e-9), dx / std::max(rx, 1e-9)));
        return normalizarAngulo(t - a0) <= tramo + 1e-12;
    };

    const Pluma pluma(grosor_);
    const int ext = pluma.hi + 2;
    const int xa = std::max(0, cx - static_cast<int>(rx) - ext),
              xb = std::min(img_.width() - 1, cx + static_cast<int>(rx) + ext);
    const int ya = std::max(0, cy - static_cast<int>(ry) - ext),
              yb = std::min(img_.height() - 1, cy + static_cast<int>(ry) + ext);

    // Inside: a whole ellipse, or a pie when both ends draw their radii.
    if (estiloRelleno_ != rellenos::Transparente && (!arco || (radioInicio && radioFin))) {
        const QRgb relleno = rgb24(colorRelleno_);
        for (int py = ya; py <= yb; ++py)
            for (int px = xa; px <= xb; ++px) {
                const int dx = px - cx, dy = py - cy;
                if (dentro(dx, dy) && enArco(dx, dy) && tramaActiva(estiloRelleno_, px, py)) pixel(px, py, relleno);
            }
    }

    if (grosor_ <= 1) {
        // The thin outline: the inside pixels that touch an outside one across an edge. An arc also gets the
        // pixels nearest to its two exact end points, so that it meets lines drawn to those points.
        const int e0x = redondear(cx + rx * std::cos(a0)), e0y = redondear(cy - ry * std::sin(a0));
        const int e1x = redondear(cx + rx * std::cos(a0 + tramo)), e1y = redondear(cy - ry * std::sin(a0 + tramo));
        for (int py = ya; py <= yb; ++py)
            for (int px = xa; px <= xb; ++px) {
                const int dx = px - cx, dy = py - cy;
                const bool extremo = arco && ((px == e0x && py == e0y) || (px == e1x && py == e1y));
                if (!extremo) {
                    if (!dentro(dx, dy)) continue;
                    if (dentro(dx - 1, dy) && dentro(dx + 1, dy) && dentro(dx, dy - 1) && dentro(dx, dy + 1)) continue;
                    if (!enArco(dx, dy)) continue;
                }
                pixel(px, py, tinta);
            }
    } else {
        // A wide pen centred on the outline: every pixel within half the width of the curve.
        const double media = grosor_ / 2.0;
        const double k = ry > 0 ? rx / ry : 1.0;
        for (int py = ya; py <= yb; ++py)
            for (int px = xa; px <= xb; ++px) {
                const int dx = px - cx, dy = py - cy;
                const double d = std::sqrt(double(dx) * dx + (dy * k) * (dy * k));
                if (std::fabs(d - rx) <= media + 1e-9 && enArco(dx, dy)) pixel(px, py, tinta);
            }
    }

    auto radioHasta = [&](double a) {
        lineaEntera(cx, cy, redondear(cx + rx * std::cos(a)), redondear(cy - ry * std::sin(a)), tinta);
    };
    if (radioInicio) radioHasta(a0);
    if (radioFin) radioHasta(a1);

    x_ = x;
    y_ = y;
    cambiado();
}

void Lienzo::PSet(double x, double y, std::optional<Color> color) {
    asegurar();
    punto(redondear(x), redondear(y), rgb24(color.value_or(tinta_)));
    x_ = x;
    y_ = y;
    cambiado();
}

Color Lienzo::Point(double x, double y) const {
    asegurar();
    const int px = redondear(x), py = redondear(y);
    if (px < 0 || py < 0 || px >= img_.width() || py >= img_.height()) return -1;
    return desdeQRgb(img_.pixel(px, py));
}

// ---------------------------------------------------------------- text

QFont Lienzo::fuenteQt() const {
    saldado();
    return plataforma::fuenteQt(fuente_, puntos_, negrita_, cursiva_);
}

bool Lienzo::esFuentePequeña() const { return plataforma::esFuentePequeña(saldado().fuente_); }

namespace {

// Renders text in a two-colour font into a scratch picture and calls `pintar` for every inked pixel, given in
// the surface's coordinates. (x, y) is the top left corner of the text's cell, about which it turns by
// `grados` counterclockwise.
template <typename F>
void tintaDeTexto(const QString& texto, const QFont& fuente, int x, int y, double grados, F&& pintar) {
    const QFontMetrics fm(fuente);
    const int ancho = fm.horizontalAdvance(texto), alto = fm.height();
    const int lado = 2 * (ancho + alto) + 8;  // room for any turn about the corner, and for overhangs
    QImage tmp(lado, lado, QImage::Format_ARGB32_Premultiplied);
    tmp.fill(0);
    {
        QPainter p(&tmp);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(fuente);
        p.setPen(QColor(0, 0, 0));
        p.translate(lado / 2, lado / 2);
        if (grados != 0) p.rotate(-grados);
        p.drawText(0, fm.ascent(), texto);
    }
    const int ox = x - lado / 2, oy = y - lado / 2;
    for (int j = 0; j < lado; ++j) {
        const QRgb* fila = reinterpret_cast<const QRgb*>(tmp.constScanLine(j));
        for (int i = 0; i < lado; ++i)
            if (qAlpha(fila[i]) >= 128) pintar(ox + i, oy + j);
    }
}

}  // namespace

void Lienzo::imprimir(const QString& texto, bool continuar) {
    asegurar();
    const int x0 = redondear(x_), y0 = redondear(y_);
    const QRgb tinta = rgb24(tinta_);
    int ancho;
    if (esFuentePequeña()) {
        ancho =
            fuente_pequeña::dibujar(texto, x0, y0, puntos_, negrita_, [&](int x, int y) { pixelTexto(x, y, tinta); });
    } else {
        const QFont f = fuenteQt();
        ancho = QFontMetrics(f).horizontalAdvance(texto);
        if (!texto.isEmpty()) tintaDeTexto(texto, f, x0, y0, 0.0, [&](int x, int y) { pixelTexto(x, y, tinta); });
    }
    if (continuar) {
        x_ += ancho;
    } else {
        x_ = 0;
        y_ += TextHeight();
    }
    cambiado();
}

void Lienzo::Print(const QString& texto, bool continuar) { imprimir(texto, continuar); }

void Lienzo::PrintNumero(double n, bool continuar) { imprimir(Str(n) + QLatin1Char(' '), continuar); }

double Lienzo::TextWidth(const QString& texto) const {
    saldado();
    if (esFuentePequeña()) return fuente_pequeña::anchoTexto(texto, puntos_, negrita_);
    return QFontMetrics(fuenteQt()).horizontalAdvance(texto);
}

double Lienzo::TextHeight(const QString&) const {
    saldado();
    if (esFuentePequeña()) return fuente_pequeña::altoLinea(puntos_);
    return QFontMetrics(fuenteQt()).height();
}

void Lienzo::glifoGirado(double x, double y, const QString& glifo, const QString& cara, int altura, int escapement) {
    asegurar();
    int pixeles = 13;  // height 0: the default size
    if (altura < 0) {
        pixeles = -altura;  // character height: the em size
    } else if (altura > 0) {
        // Cell height: scale from a known size.
        const QFontMetrics fm(fuentePixeles(cara, 100));
        pixeles = std::max(1, static_cast<int>(std::lround(altura * 100.0 / fm.height())));
    }
    const QRgb tinta = rgb24(tinta_);
    if (!glifo.isEmpty())
        tintaDeTexto(glifo, fuentePixeles(cara, pixeles), redondear(x), redondear(y), escapement / 10.0,
                     [&](int px, int py) { pixelTexto(px, py, tinta); });
    cambiado();
}

// ---------------------------------------------------------------- block copies

void Lienzo::PaintPicture(const QImage& origen, double dx, double dy, double dw, double dh, double sx, double sy,
                          double sw, double sh, uint32_t operacion) {
    if (origen.isNull()) return;
    asegurar();
    if (copiarBloque(img_, origen, dx, dy, dw, dh, sx, sy, sw, sh, operacion)) cambiado();
}

void Lienzo::BitBlt(int dx, int dy, int w, int h, const Lienzo& origen, int sx, int sy, uint32_t operacion) {
    PaintPicture(origen.imagen(), dx, dy, w, h, sx, sy, w, h, operacion);
}

namespace {

bool copiarBloque(QImage& destino, const QImage& origen, double dx, double dy, double dw, double dh, double sx,
                  double sy, double sw, double sh, uint32_t operacion) {
    if (origen.isNull()) return false;
    // A shallow copy: when the source is the destination itself, drawing detaches the destination from it.
    const QImage src = origen.convertToFormat(QImage::Format_RGB32);
    const int SX = redondear(sx), SY = redondear(sy);
    const int SW = sw < 0 ? src.width() - SX : redondear(sw);
    const int SH = sh < 0 ? src.height() - SY : redondear(sh);
    const int DX = redondear(dx), DY = redondear(dy);
    const int DW = dw < 0 ? SW : redondear(dw);
    const int DH = dh < 0 ? SH : redondear(dh);
    if (SW <= 0 || SH <= 0 || DW <= 0 || DH <= 0) return false;
    const int anchoDest = destino.width(), altoDest = destino.height();
    const int anchoSrc = src.width(), altoSrc = src.height();
    // Source column of every destination column that lands on the surface (-1: none), worked out once.
    // Nearest neighbour: the source pixel under the destination pixel's centre.
    const int i0 = std::max(0, -DX), i1 = std::min(DW, anchoDest - DX);
    if (i0 >= i1) return false;
    std::vector<int> columnas(static_cast<size_t>(i1 - i0));
    for (int i = i0; i < i1; ++i) {
        const int fx =
            SW == DW ? SX + i
                     : SX + static_cast<int>((static_cast<int64_t>(2 * i + 1) * SW) / (2 * static_cast<int64_t>(DW)));
        columnas[static_cast<size_t>(i - i0)] = (fx < 0 || fx >= anchoSrc) ? -1 : fx;
    }
    for (int j = 0; j < DH; ++j) {
        const int ty = DY + j;
        if (ty < 0 || ty >= altoDest) continue;
        const int fy =
            SH == DH ? SY + j
                     : SY + static_cast<int>((static_cast<int64_t>(2 * j + 1) * SH) / (2 * static_cast<int64_t>(DH)));
        if (fy < 0 || fy >= altoSrc) continue;
        const QRgb* fila = reinterpret_cast<const QRgb*>(src.constScanLine(fy));
        QRgb* dest = reinterpret_cast<QRgb*>(destino.scanLine(ty)) + DX;
        for (int i = i0; i < i1; ++i) {
            const int fx = columnas[static_cast<size_t>(i - i0)];
            if (fx < 0) continue;
            const QRgb s = fila[fx];
            switch (operacion) {
            case rop::SRCCOPY: dest[i] = 0xFF000000u | s; break;
            case rop::SRCAND: dest[i] = 0xFF000000u | (s & dest[i]); break;
            default: dest[i] = 0xFF000000u | combinarRop(operacion, s, dest[i]); break;
            }
        }
    }
    return true;
}

}  // namespace

}  // namespace plataforma
