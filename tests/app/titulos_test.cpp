// Every caption can be read whole: on every window of the program, each label, button, check box and option
// button has room for its caption in the font it is drawn with. The designs were made for a narrower face than
// the ones these machines have, so a caption that fitted there may be cut or wrapped out of sight here.
#include "shell_fixture.h"

#include "platform/fuentes.h"
#include "platform/widgets/ventana.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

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
    if (!b) return static_cast<QLabel*>(w)->contentsRect();
    QStyleOptionButton op;
    op.initFrom(b);
    op.text = b->text();
    const auto elemento = qobject_cast<QPushButton*>(b)  ? QStyle::SE_PushButtonContents
                          : qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxContents
                                                        : QStyle::SE_RadioButtonContents;
    return b->style()->subElementRect(elemento, &op, b);
}

// The captions of a window that do not fit their controls: on one line, the text's advance beyond the room's
// width; wrapped at spaces, the lines beyond the room's height (or a word beyond its width). Labels in "Small
// Fonts" are drawn on one line with our bitmap font.
QStringList titulosQueNoCaben(const QString& ventana, QWidget* raiz) {
    QStringList r;
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w)) continue;
        const QString texto = w->property("text").toString();
        if (texto.isEmpty()) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->icon().isNull()) continue;
        const QRect hay = rectanguloTexto(w);
        const QFont f = w->font();
        QSize necesita;
        bool cabe;
        if (plataforma::esFuentePequeña(f.family())) {
            const double puntos = f.pixelSize() * 72.0 / 96.0;
            necesita = {plataforma::fuente_pequeña::anchoTexto(texto, puntos, f.bold()),
                        plataforma::fuente_pequeña::altoLinea(puntos)};
            cabe = necesita.width() <= hay.width() && necesita.height() <= hay.height();
        } else if (w->property("wordWrap").toBool()) {
            necesita = QFontMetrics(f).boundingRect(hay, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, texto).size();
            cabe = necesita.width() <= hay.width() && necesita.height() <= hay.height();
        } else {
            necesita = QFontMetrics(f).size(Qt::TextShowMnemonic, texto);
            cabe = necesita.width() <= hay.width();
        }
        if (!cabe) r << describir(ventana, w, necesita, hay.size());
    }
    return r;
}

}  // namespace

TEST_F(Programa, CadaTituloCabeEnSuControlConLaFuenteConQueSeDibuja) {
    QStringList fallos;
    for (const QString& nombre : Ventanas::nombres()) {
        plataforma::Ventana* v = Ventanas::porNombre(nombre);
        ASSERT_NE(v, nullptr) << nombre;
        v->cargar();
        ASSERT_TRUE(v->estaCargada()) << nombre;
        fallos << titulosQueNoCaben(nombre, v->cliente());
    }
    EXPECT_EQ(fallos, QStringList{});
}
