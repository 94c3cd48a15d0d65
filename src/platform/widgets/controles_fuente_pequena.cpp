/*
 * Draws list lines and label text pixel by pixel with the bitmap font in fuente_pequeña instead of
 * Qt's text drawing. The delegate paints and sizes each item from its display text. The label
 * helper takes over the label's paint events through an event filter.
 */
#include "platform/widgets/controles_fuente_pequena.h"

#include "platform/fuentes.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace plataforma {

DelegadoFuentePequeña::DelegadoFuentePequeña(double puntos, bool negrita, QObject* padre)
    : QStyledItemDelegate(padre), puntos_(puntos), negrita_(negrita) {}

void DelegadoFuentePequeña::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const {
    // A selected row is filled with the highlight and drawn in the highlighted-text colour. Text
    // starts 2 px in and 1 px down.
    const bool elegida = o.state & QStyle::State_Selected;
    if (elegida) p->fillRect(o.rect, o.palette.highlight());
    p->setPen(elegida ? o.palette.highlightedText().color() : o.palette.text().color());
    fuente_pequeña::dibujar(i.data(Qt::DisplayRole).toString(), o.rect.x() + 2, o.rect.y() + 1, puntos_, negrita_,
                            [p](int x, int y) { p->drawPoint(x, y); });
}

QSize DelegadoFuentePequeña::sizeHint(const QStyleOptionViewItem&, const QModelIndex& i) const {
    // The 4 and 2 give the padding that paint's offsets assume.
    return QSize(fuente_pequeña::anchoTexto(i.data(Qt::DisplayRole).toString(), puntos_, negrita_) + 4,
                 fuente_pequeña::altoLinea(puntos_) + 2);
}

EtiquetaFuentePequeña::EtiquetaFuentePequeña(QLabel* l, double puntos, bool negrita)
    : QObject(l), puntos_(puntos), negrita_(negrita) {
    l->installEventFilter(this);
}

bool EtiquetaFuentePequeña::eventFilter(QObject* o, QEvent* e) {
    // Returning true on Paint keeps QLabel from drawing its own text; every other event passes on.
    if (e->type() != QEvent::Paint) return false;
    auto* l = static_cast<QLabel*>(o);
    QPainter p(l);
    p.setPen(l->palette().color(QPalette::WindowText));
    // The border is drawn in the text colour, shrunk by one pixel so its right and bottom edges
    // stay inside.
    if (l->frameShape() != QFrame::NoFrame) p.drawRect(l->rect().adjusted(0, 0, -1, -1));
    const QRect r = l->contentsRect();
    const QString t = l->text();
    const int ancho = fuente_pequeña::anchoTexto(t, puntos_, negrita_);
    int x = r.x();
    // For a 100 px content width and 40 px of text, x = r.x() + 30. AlignRight is tested last, so
    // it wins over AlignHCenter.
    if (l->alignment() & Qt::AlignHCenter) x = r.x() + (r.width() - ancho) / 2;
    if (l->alignment() & Qt::AlignRight) x = r.x() + r.width() - ancho;
    fuente_pequeña::dibujar(t, x, r.y(), puntos_, negrita_, [&p](int px, int py) { p.drawPoint(px, py); });
    return true;
}

}  // namespace plataforma
