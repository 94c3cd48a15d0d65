/*
 * Checks that twips become pixels at fifteen twips a pixel, rounded, and that aplicarDiseño places
 * a control by its twip rectangle and sets its caption, tooltip and font.
 */
#include "platform/controles.h"
#include "platform/diseno.h"

#include <gtest/gtest.h>

using namespace plataforma;

TEST(Diseño, TwipsAPixelesRedondeados) {
    struct Caso { int twips; int pixeles; };
    // 7 twips is 0.47 of a pixel and gives 0, while 8 is 0.53 and gives 1; negative twips keep
    // their sign.
    for (Caso c : {Caso{0, 0}, Caso{15, 1}, Caso{1215, 81}, Caso{7, 0}, Caso{8, 1}, Caso{5295, 353}, Caso{-120, -8}})
        EXPECT_EQ(pixelesDeTwips(c.twips), c.pixeles) << c.twips;
    EXPECT_EQ(rectanguloTwips(120, 240, 1215, 495), QRect(8, 16, 81, 33));
}

TEST(Diseño, ColocaRotulaYViste) {
    QWidget padre;
    BotonComando boton(&padre, 0, 0, 0, 0);
    aplicarDiseño(&boton, {4560, 3240, 1215, 495, QStringLiteral("VALIDAR"), QStringLiteral("Pulsa"), fuentes::Negrita});
    // 4560 and 3240 twips over 15 give 304 and 216.
    EXPECT_EQ(boton.geometry(), QRect(304, 216, 81, 33));
    EXPECT_EQ(boton.text(), QStringLiteral("VALIDAR"));
    EXPECT_EQ(boton.toolTip(), QStringLiteral("Pulsa"));
    EXPECT_TRUE(boton.font().bold());
    EXPECT_EQ(boton.font().pixelSize(), 11);

    Etiqueta etiqueta(&padre, 0, 0, 0, 0);
    aplicarDiseño(&etiqueta, {150, 150, 1500, 300, QStringLiteral("QUEDAN")});
    EXPECT_EQ(etiqueta.text(), QStringLiteral("QUEDAN"));
    EXPECT_EQ(etiqueta.geometry(), QRect(10, 10, 100, 20));
}
