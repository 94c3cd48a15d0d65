#include "platform/lienzo.h"

#include "platform/fuentes.h"

#include <QFont>

namespace plataforma {

// First version: the API with simple bodies; the rasteriser follows.
Lienzo::Lienzo(int ancho, int alto, Color fondo) : img_(ancho, alto, QImage::Format_RGB32), fondo_(fondo) { Cls(); }
void Lienzo::redimensionar(int ancho, int alto) { img_ = QImage(ancho, alto, QImage::Format_RGB32); Cls(); }
void Lienzo::setBackColor(Color c) { fondo_ = c; Cls(); }
void Lienzo::setPicture(const QImage& imagen) { fondoImagen_ = imagen; Cls(); }
void Lienzo::ponerImagen(const QImage&) { cambiado(); }
void Lienzo::Cls() { img_.fill(aQRgb(fondo_)); x_ = y_ = 0; cambiado(); }
void Lienzo::Line(double, double, double x2, double y2, std::optional<Color>) { x_ = x2; y_ = y2; cambiado(); }
void Lienzo::LineTo(double x2, double y2, std::optional<Color> c) { Line(x_, y_, x2, y2, c); }
void Lienzo::Box(double, double, double x2, double y2, std::optional<Color>) { x_ = x2; y_ = y2; cambiado(); }
void Lienzo::BoxF(double, double, double x2, double y2, std::optional<Color>) { x_ = x2; y_ = y2; cambiado(); }
void Lienzo::Circle(double x, double y, double, std::optional<Color>, std::optional<double>, std::optional<double>, double) { x_ = x; y_ = y; cambiado(); }
void Lienzo::PSet(double x, double y, std::optional<Color>) { x_ = x; y_ = y; cambiado(); }
Color Lienzo::Point(double, double) const { return -1; }
void Lienzo::Print(const QString& t, bool c) { imprimir(t, c); }
void Lienzo::PrintNumero(double, bool) {}
void Lienzo::PrintLineaVacia() {}
double Lienzo::TextWidth(const QString&) const { return 0; }
double Lienzo::TextHeight(const QString&) const { return 0; }
void Lienzo::glifoGirado(double, double, const QString&, const QString&, int, int) {}
void Lienzo::PaintPicture(const QImage&, double, double, double, double, double, double, double, double, uint32_t) {}
void Lienzo::BitBlt(int, int, int, int, const Lienzo&, int, int, uint32_t) {}
QFont Lienzo::fuenteQt() const { return plataforma::fuenteQt(fuente_, puntos_, negrita_, cursiva_); }
bool Lienzo::esFuentePequena() const { return plataforma::esFuentePequena(fuente_); }
void Lienzo::cambiado() { if (alCambiar_) alCambiar_(); }
void Lienzo::pixel(int, int, QRgb) {}
void Lienzo::punto(int, int, QRgb) {}
void Lienzo::lineaEntera(int, int, int, int, QRgb) {}
void Lienzo::rellenarCaja(int, int, int, int, QRgb, int) {}
void Lienzo::imprimir(const QString&, bool) {}
bool tramaActiva(int, int, int) { return false; }
QRgb combinarModo(int, QRgb pluma, QRgb) { return pluma; }
QRgb combinarRop(uint32_t, QRgb origen, QRgb) { return origen; }

}  // namespace plataforma
