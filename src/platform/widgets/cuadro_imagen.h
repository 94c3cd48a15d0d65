#pragma once
// The picture-box control: a widget that shows a Lienzo (its own, or one it is given) and keeps the picture
// while hidden, since the picture lives in the Lienzo and not on the screen. The widget's client area is the
// surface's size (plus the border when it has one). Mouse buttons and moves are reported with the handlers'
// values (controles.h): button 1 left, 2 right, 4 middle (0 for a move with no button held); shift 1 Shift,
// 2 Ctrl, 4 Alt; x, y in surface pixels.
#include "platform/lienzo.h"
#include "platform/widgets/controles.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace plataforma {

// The mouse events of the two picture widgets, with x, y measured inside their border. A double click gives
// MouseDown, MouseUp, Click, DblClick, MouseUp, in that order (no second Click).
class SuperficieRaton : public QWidget {
    Q_OBJECT
public:
    ManejadorRaton MouseDown;
    ManejadorRaton MouseUp;
    ManejadorRaton MouseMove;
    Manejador Click;
    Manejador DblClick;

protected:
    explicit SuperficieRaton(QWidget* padre);
    // Width of the border around the picture (0 without one).
    virtual int margen() const = 0;

    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    bool atiende() const;
    void avisar(const ManejadorRaton& manejador, int boton, QMouseEvent* e);

    bool trasDobleClic_ = false;
};

class CuadroImagen : public SuperficieRaton {
    Q_OBJECT
public:
    // Owns a surface of the given size.
    explicit CuadroImagen(int ancho, int alto, QWidget* padre = nullptr, Color fondo = Blanco);
    // Shows a surface that lives elsewhere (it must outlive the widget).
    explicit CuadroImagen(Lienzo& externo, QWidget* padre = nullptr);
    // Shows a surface it shares with its owner, kept alive for as long as either needs it: the widgets of an
    // unloaded window are deleted once no handler runs, which may be after the window object is gone.
    explicit CuadroImagen(std::shared_ptr<Lienzo> compartido, QWidget* padre = nullptr);
    ~CuadroImagen() override;

    Lienzo& lienzo() { return *lienzo_; }
    const Lienzo& lienzo() const { return *lienzo_; }

    // Resizes the surface (which clears it) and the widget.
    void redimensionar(int ancho, int alto);
    // Width of the sunken border on each side.
    static constexpr int AnchoBorde = 2;
    // A sunken border around the client area (the fixed single border).
    void fijarBorde(bool borde);
    bool borde() const { return borde_; }
    // Puts the drawn picture on the screen (Refresh); changes also show on their own.
    void Refresh();

protected:
    void paintEvent(QPaintEvent*) override;
    int margen() const override { return borde_ ? AnchoBorde : 0; }

private:
    void ajustarTamaño();
    void enlazar();

    std::unique_ptr<Lienzo> propio_;
    std::shared_ptr<Lienzo> compartido_;
    Lienzo* lienzo_;
    bool borde_ = false;
};

}  // namespace plataforma
