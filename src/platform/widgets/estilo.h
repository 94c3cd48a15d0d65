#pragma once
// The program's widget style: Fusion, with dialog buttons laid out affirmative first (Aceptar before Cancelar,
// Sí before No) and without icons, so that windows look the same on every display (and in screenshots taken
// offscreen).
#include <QProxyStyle>

namespace plataforma {

class EstiloTarvelin : public QProxyStyle {
    Q_OBJECT
public:
    EstiloTarvelin();
    int styleHint(StyleHint hint, const QStyleOption* opcion = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* devuelto = nullptr) const override;
    QIcon standardIcon(StandardPixmap icono, const QStyleOption* opcion = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    // The menu bar's overflow icon, read once per layout direction (every window has a menu bar, and each one
    // asks for it when it is built).
    mutable QIcon extensionMenus_[2];
};

}  // namespace plataforma
