// The main window's layout as the user sees it: no control lies over another, and no empty frame shows where
// its choices are hidden.
#include "controles_fixture.h"

#include <QWidget>

namespace {

// Every pair of visible sibling controls whose rectangles share a pixel, anywhere in the window.
QStringList solapes(QWidget* raiz) {
    QStringList r;
    const auto nombre = [](const QWidget* w) {
        QString n = w->accessibleName().isEmpty() ? w->toolTip() : w->accessibleName();
        if (n.isEmpty()) n = w->property("text").toString();
        return QStringLiteral("%1 \"%2\" %3,%4 %5x%6")
            .arg(QString::fromLatin1(w->metaObject()->className()), n)
            .arg(w->x())
            .arg(w->y())
            .arg(w->width())
            .arg(w->height());
    };
    std::vector<QWidget*> hijos;
    for (QObject* o : raiz->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisibleTo(raiz)) hijos.push_back(w);
    for (size_t i = 0; i < hijos.size(); ++i) {
        for (size_t j = i + 1; j < hijos.size(); ++j)
            if (hijos[i]->geometry().intersects(hijos[j]->geometry())) r << nombre(hijos[i]) + " / " + nombre(hijos[j]);
        r << solapes(hijos[i]);
    }
    return r;
}

}  // namespace

TEST_F(VentanaDiseño, NingunControlVisibleSeSolapaConOtroAlEmpezar) {
    EXPECT_EQ(solapes(f().cliente()), QStringList{});
    EXPECT_FALSE(f().Frame4->isVisibleTo(f().cliente())) << "no empty frame while its choices are hidden";
}

TEST_F(VentanaDiseño, ConUnaMisionLasPosicionesDelCodigoSeVenSinTaparNada) {
    prueba::GuionDialogos guion;
    // The simulator's mission: word, ships and scenario asked in input boxes.
    guion.inputBox(prueba::cualquiera, prueba::cualquiera, prueba::cualquiera, QStringLiteral("TORPEDO"));
    guion.inputBox(prueba::cualquiera, prueba::cualquiera, prueba::cualquiera, QStringLiteral("5"));
    guion.inputBox(prueba::cualquiera, prueba::cualquiera, prueba::cualquiera, QStringLiteral("1"));
    f().C_Mision_K5193->click();
    ASSERT_TRUE(Module1().Mision_submarino);
    EXPECT_TRUE(f().Situa1->isVisibleTo(f().cliente()));
    EXPECT_TRUE(f().Situa2->isVisibleTo(f().cliente()));
    EXPECT_EQ(solapes(f().cliente()), QStringList{});

    // Pressed again: no mission, and the frame goes with its choices.
    f().C_Mision_K5193->click();
    EXPECT_FALSE(f().Situa1->isVisibleTo(f().cliente()));
    EXPECT_FALSE(f().Frame4->isVisibleTo(f().cliente()));
    EXPECT_EQ(solapes(f().cliente()), QStringList{});
}
