#pragma once
// The image-box control: shows a picture; it is not drawn on. Not stretched (the default), the box takes the
// picture's own size; stretched, the picture is scaled to the box's size (nearest neighbour, no smoothing).
#include <QImage>
#include <QWidget>
#include <functional>

namespace plataforma {

class CajaImagen : public QWidget {
    Q_OBJECT
public:
    using ManejadorRaton = std::function<void(int boton, int shift, double x, double y)>;

    explicit CajaImagen(QWidget* padre = nullptr);

    const QImage& Picture() const { return imagen_; }
    // Sets the picture (a null image empties the box); not stretched, the box takes its size.
    void setPicture(const QImage& imagen);
    bool Stretch() const { return estirar_; }
    void setStretch(bool estirar);
    // Size of the box in pixels (with Stretch off, setPicture changes it again).
    void redimensionar(int ancho, int alto);
    void setBorde(bool borde);
    bool borde() const { return borde_; }
    void Refresh() { update(); }

    ManejadorRaton MouseDown;
    ManejadorRaton MouseUp;
    ManejadorRaton MouseMove;
    std::function<void()> Click;
    std::function<void()> DblClick;

signals:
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

    QImage imagen_;
    bool estirar_ = false;
    bool borde_ = false;
    bool trasDobleClic_ = false;
};

}  // namespace plataforma
