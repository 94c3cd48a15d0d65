// The program-wide look: Fusion with the affirmative dialog button first, our font, Spanish standard buttons.
#include "platform/widgets/estilo.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QStyleOption>
#include <gtest/gtest.h>

TEST(Aplicacion, EstiloFuenteYBotonesEstandarEnEspañol) {
    auto* estilo = qobject_cast<plataforma::EstiloTarvelin*>(QApplication::style());
    ASSERT_NE(estilo, nullptr);
    EXPECT_EQ(estilo->baseStyle()->name().toLower(), "fusion");
    EXPECT_EQ(estilo->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons), 0);
    EXPECT_EQ(estilo->styleHint(QStyle::SH_DialogButtonLayout), QDialogButtonBox::WinLayout);
    EXPECT_EQ(QApplication::font().family(), "Liberation Sans");
    EXPECT_EQ(QApplication::font().pixelSize(), 11);
    EXPECT_EQ(QLocale().language(), QLocale::Spanish);
    QDialogButtonBox caja(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    EXPECT_EQ(caja.button(QDialogButtonBox::Ok)->text(), "Aceptar");
    EXPECT_EQ(caja.button(QDialogButtonBox::Cancel)->text(), "Cancelar");
    EXPECT_EQ(caja.button(QDialogButtonBox::Yes)->text(), QString::fromUtf8("&Sí"));
    EXPECT_TRUE(caja.button(QDialogButtonBox::Ok)->icon().isNull());
    // The font substitutions of the canvas are in place.
    EXPECT_EQ(QFont::substitute(QStringLiteral("Arial")).toLower(), "liberation sans");
}

// Every window's menu bar asks for the overflow icon; it is read once per direction and is Fusion's own picture
// for that direction.
TEST(Aplicacion, IconoDeDesbordeDeMenusLeidoUnaVezPorDireccion) {
    auto* estilo = qobject_cast<plataforma::EstiloTarvelin*>(QApplication::style());
    ASSERT_NE(estilo, nullptr);
    const auto sp = QStyle::SP_ToolBarHorizontalExtensionButton;
    for (const Qt::LayoutDirection direccion : {Qt::LeftToRight, Qt::RightToLeft}) {
        QStyleOption opcion;
        opcion.direction = direccion;
        const QIcon primero = estilo->standardIcon(sp, &opcion), segundo = estilo->standardIcon(sp, &opcion);
        EXPECT_EQ(primero.cacheKey(), segundo.cacheKey()) << direccion;
        const QIcon fusion = estilo->baseStyle()->standardIcon(sp, &opcion);
        for (const int lado : {8, 16, 32})
            EXPECT_EQ(primero.pixmap(lado).toImage(), fusion.pixmap(lado).toImage()) << direccion << " " << lado;
    }
    QStyleOption izquierda, derecha;
    derecha.direction = Qt::RightToLeft;
    EXPECT_NE(estilo->standardIcon(sp, &izquierda).cacheKey(), estilo->standardIcon(sp, &derecha).cacheKey());
    // Other standard icons are still the base style's, made on each request.
    EXPECT_FALSE(estilo->standardIcon(QStyle::SP_DialogOkButton).isNull());
}
