/*
 * Checks the laid-out widget tree of a window and returns one readable line per problem, or an
 * empty list. Two checks walk the tree through visible, non-window children only: solapes compares
 * sibling rectangles with each other, and fueraDeSuContenedor compares each child rectangle with
 * its parent's. titulosQueNoCaben measures each button or label caption against the room its style
 * gives it, using the program's own metrics for its small font.
 */
#include "support/disposicion.h"

#include "platform/fuentes.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <vector>

namespace prueba {

namespace {

// A control as a failure names it: its class, its accessible name, tooltip or text, and its rectangle.
QString nombre(const QWidget* w) {
    // The name falls back from accessible name to tooltip to the "text" property; a control with
    // none of these shows an empty name.
    QString n = w->accessibleName().isEmpty() ? w->toolTip() : w->accessibleName();
    if (n.isEmpty()) n = w->property("text").toString();
    return QStringLiteral("%1 \"%2\" %3,%4 %5x%6")
        .arg(QString::fromLatin1(w->metaObject()->className()), n)
        .arg(w->x())
        .arg(w->y())
        .arg(w->width())
        .arg(w->height());
}

// Takes direct children only. isVisibleTo(raiz) skips widgets hidden by themselves or by an
// ancestor below raiz, even when raiz itself is not shown.
std::vector<QWidget*> hijosVisibles(QWidget* padre, QWidget* raiz) {
    std::vector<QWidget*> r;
    for (QObject* o : padre->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisibleTo(raiz)) r.push_back(w);
    return r;
}

QString describir(const QString& ventana, const QWidget* w, QSize necesita, QSize hay) {
    return QStringLiteral("%1: %2 \"%3\" needs %4 x %5 px, has %6 x %7")
        .arg(ventana, QString::fromLatin1(w->metaObject()->className()), w->property("text").toString())
        .arg(necesita.width())
        .arg(necesita.height())
        .arg(hay.width())
        .arg(hay.height());
}

// The room a caption is drawn in, as the style lays the control out.
QRect rectanguloTexto(QWidget* w) {
    auto* b = qobject_cast<QAbstractButton*>(w);
    // A control that is not a button is taken to be a QLabel; titulosQueNoCaben only passes
    // buttons and labels. contentsRect leaves out the frame and margins.
    if (!b) return static_cast<QLabel*>(w)->contentsRect();
    QStyleOptionButton op;
    op.initFrom(b);
    op.text = b->text();
    const auto elemento = qobject_cast<QPushButton*>(b) ? QStyle::SE_PushButtonContents
                          : qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxContents
                                                        : QStyle::SE_RadioButtonContents;
    return b->style()->subElementRect(elemento, &op, b);
}

// Only siblings are compared, since geometry() is in parent coordinates. A pair counts only when
// the shared area is wider and taller than `borde`. For example, with borde 1 a 2 x 30 shared
// strip is reported but a 1 x 30 strip is not.
QStringList solapesBajo(QWidget* padre, QWidget* raiz, int borde) {
    QStringList r;
    const std::vector<QWidget*> hijos = hijosVisibles(padre, raiz);
    for (size_t i = 0; i < hijos.size(); ++i) {
        for (size_t j = i + 1; j < hijos.size(); ++j) {
            const QRect comun = hijos[i]->geometry() & hijos[j]->geometry();
            if (comun.width() > borde && comun.height() > borde) r << nombre(hijos[i]) + " / " + nombre(hijos[j]);
        }
        r << solapesBajo(hijos[i], raiz, borde);
    }
    return r;
}

}  // namespace

QStringList solapes(QWidget* raiz, int borde) { return solapesBajo(raiz, raiz, borde); }

QStringList fueraDeSuContenedor(QWidget* raiz) {
    QStringList r;
    for (QWidget* w : hijosVisibles(raiz, raiz)) {
        // The child's rectangle, in its parent's coordinates, must lie within the parent's own
        // rect, which starts at 0,0. Each level is checked against its own parent.
        if (!raiz->rect().contains(w->geometry())) r << nombre(w) + " sticks out of " + nombre(raiz);
        r << fueraDeSuContenedor(w);
    }
    return r;
}

QStringList titulosQueNoCaben(const QString& ventana, QWidget* raiz) {
    QStringList r;
    // findChildren reaches all descendants, so controls that are hidden are measured here too.
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w)) continue;
        const QString texto = w->property("text").toString();
        if (texto.isEmpty()) continue;
        // Buttons that show an icon are skipped.
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->icon().isNull()) continue;
        const QRect hay = rectanguloTexto(w);
        const QFont f = w->font();
        QSize necesita;
        bool cabe;
        if (plataforma::esFuentePequeña(f.family())) {
            // Converts pixels to points at 96 dpi. For example, a pixelSize of 12 gives 9 points.
            const double puntos = f.pixelSize() * 72.0 / 96.0;
            necesita = {plataforma::fuente_pequeña::anchoTexto(texto, puntos, f.bold()),
                        plataforma::fuente_pequeña::altoLinea(puntos)};
            cabe = necesita.width() <= hay.width() && necesita.height() <= hay.height();
        } else if (w->property("wordWrap").toBool()) {
            const int banderas = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
            // A wrapping caption is laid out inside the room it has, so its height can grow; both
            // dimensions must fit.
            necesita = QFontMetrics(f).boundingRect(hay, banderas, texto).size();
            cabe = necesita.width() <= hay.width() && necesita.height() <= hay.height();
        } else {
            necesita = QFontMetrics(f).size(Qt::TextShowMnemonic, texto);
            // A single-line caption is checked for width only.
            cabe = necesita.width() <= hay.width();
        }
        if (!cabe) r << describir(ventana, w, necesita, hay.size());
    }
    return r;
}

}  // namespace prueba
