#pragma once
// The picture-box control: a widget that shows a Lienzo (its own, or one it is given) and keeps the picture
// while hidden, since the picture lives in the Lienzo and not on the screen. The widget's client area is the
// surface's size (plus the border when it has one). Mouse buttons and moves are reported with the original's
// values: button 1 left, 2 right, 4 middle (0 for a move with no button held); shift 1 Shift, 2 Ctrl, 4 Alt;
// x, y in surface pixels.
#include "platform/lienzo.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace plataforma {

class CuadroImagen : public QWidget {
    Q_OBJECT
public:
    using ManejadorRaton = std::function<void(int boton, int shift, double x, double y)>;

    // Owns a surface of the given size.
    explicit CuadroImagen(int ancho, int alto, QWidget* padre = nullptr, Color fondo = Blanco);
    // Shows a surface that lives elsewhere (it must outlive the widget).
    explicit CuadroImagen(Lienzo& externo, QWidget* padre = nullptr);
    ~CuadroImagen() override;

    Lienzo& lienzo() { return *lienzo_; }
    const Lienzo& lienzo() const { return *lienzo_; }

    // Resizes the surface (which clears it) and the widget.
    void redimensionar(int ancho, int alto);
    // A sunken 2-pixel border around the client area (the original's fixed single border).
    void setBorde(bool borde);
    bool borde() const { return borde_; }
    // Puts the drawn picture on the screen (the original's Refresh); changes also show on their own.
    void Refresh();

    // Handlers (the original's events); any may be empty.
    ManejadorRaton MouseDown;
    ManejadorRaton MouseUp;
    ManejadorRaton MouseMove;
    std::function<void()> Click;
    std::function<void()> DblClick;

signals:
    void ratonPulsado(int boton, int shift, double x, double y);
    void ratonSoltado(int boton, int shift, double x, double y);
    void ratonMovido(int boton, int shift, double x, double y);
    void pulsado();
    void dobleClic();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    void ajustarTamano();
    void enlazar();
    int margen() const { return borde_ ? 2 : 0; }

    std::unique_ptr<Lienzo> propio_;
    Lienzo* lienzo_;
    bool borde_ = false;
    bool trasDobleClic_ = false;
};

// Button and shift values of a Qt mouse event, as the original reported them.
int botonOriginal(Qt::MouseButton boton);
int botonesOriginales(Qt::MouseButtons botones);
int shiftOriginal(Qt::KeyboardModifiers mods);

}  // namespace plataforma
