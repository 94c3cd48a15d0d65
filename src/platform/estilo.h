#pragma once
// The program's widget style: Fusion, with dialog buttons laid out as on the original platform and without icons,
// so that windows look the same on every display (and in screenshots taken offscreen).
#include <QProxyStyle>

namespace plataforma {

class EstiloTarvelin : public QProxyStyle {
    Q_OBJECT
public:
    EstiloTarvelin();
    int styleHint(StyleHint hint, const QStyleOption* opcion = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* devuelto = nullptr) const override;
};

}  // namespace plataforma
