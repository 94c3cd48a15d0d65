#pragma once
// The image-box control: shows a picture; it is not drawn on. Not stretched (the default), the box takes the
// picture's own size; stretched, the picture is scaled to the box's size (nearest neighbour, no smoothing).
#include "platform/imagen_diferida.h"
#include "platform/widgets/cuadro_imagen.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace plataforma {

class CajaImagen : public SuperficieRaton {
    Q_OBJECT
public:
    explicit CajaImagen(QWidget* padre = nullptr);

    const QImage& Picture() const { return imagen_.imagen(); }
    // Sets the picture (a null image empties the box); not stretched, the box takes its size.
    void setPicture(const QImage& imagen);
    // A stored picture drawn by code, made only when the box is first painted or its Picture read. Not
    // stretched, the box takes `tamaño`, the picture's size (without it the picture is made at once).
    void setPicture(std::function<QImage()> hacer, QSize tamaño = {});
    // Whether the picture is still to be made.
    bool imagenPendiente() const { return imagen_.pendiente(); }
    bool Stretch() const { return estirar_; }
    void setStretch(bool estirar);
    // Size of the box in pixels (with Stretch off, setPicture changes it again).
    void redimensionar(int ancho, int alto);
    void fijarBorde(bool borde);
    bool borde() const { return borde_; }
    void Refresh() { update(); }

protected:
    void paintEvent(QPaintEvent*) override;
    int margen() const override { return borde_ ? 2 : 0; }

private:
    void ajustarTamaño();

    ImagenDiferida imagen_;
    QSize tamañoPendiente_;
    bool estirar_ = false;
    bool borde_ = false;
};

}  // namespace plataforma
