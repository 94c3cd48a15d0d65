#pragma once
// A picture given at once or as a function that draws it (a stored picture drawn by code), made the first time
// it is asked for. Kept in RGB32, the format every surface and image box draws from.
#include <QImage>
#include <functional>
#include <utility>

namespace plataforma {

class ImagenDiferida {
public:
    void fijar(const QImage& imagen) {
        hacer_ = nullptr;
        imagen_ = enRGB32(imagen);
    }
    void fijar(std::function<QImage()> hacer) {
        imagen_ = QImage();
        hacer_ = std::move(hacer);
    }
    // The picture, drawn now if it is still to be made (a null image when there is none).
    const QImage& imagen() const {
        if (hacer_) imagen_ = enRGB32(std::exchange(hacer_, nullptr)());
        return imagen_;
    }
    bool pendiente() const { return static_cast<bool>(hacer_); }
    bool vacia() const { return !hacer_ && imagen_.isNull(); }

private:
    static QImage enRGB32(const QImage& i) { return i.isNull() ? QImage() : i.convertToFormat(QImage::Format_RGB32); }

    mutable QImage imagen_;
    mutable std::function<QImage()> hacer_;
};

}  // namespace plataforma
