#pragma once
// Controls whose design font is "Small Fonts", our own bitmap font: Qt cannot draw it, so these draw their
// text with it themselves, the same pixels on every machine.
#include <QObject>
#include <QStyledItemDelegate>

class QLabel;

namespace plataforma {

// A list's lines in "Small Fonts" (set with setItemDelegate on the list).
class DelegadoFuentePequeña : public QStyledItemDelegate {
public:
    DelegadoFuentePequeña(double puntos, bool negrita, QObject* padre);

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& i) const override;

private:
    double puntos_;
    bool negrita_;
};

// A label whose design font is "Small Fonts": its text is drawn with our bitmap font (the label keeps its own
// background, border, colours and alignment). Made as the label's child, it lives as long as the label.
class EtiquetaFuentePequeña : public QObject {
public:
    EtiquetaFuentePequeña(QLabel* l, double puntos, bool negrita);

    bool eventFilter(QObject* o, QEvent* e) override;

private:
    double puntos_;
    bool negrita_;
};

}  // namespace plataforma
