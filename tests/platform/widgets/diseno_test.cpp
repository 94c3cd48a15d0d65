#include "platform/widgets/controles.h"
#include "platform/widgets/diseno.h"

#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

using namespace plataforma;

TEST(Diseño, TwipsAPixelesRedondeados) {
    struct Caso {
        int twips;
        int pixeles;
    };
    for (Caso c : {Caso{0, 0}, Caso{15, 1}, Caso{1215, 81}, Caso{7, 0}, Caso{8, 1}, Caso{5295, 353}, Caso{-120, -8}})
        EXPECT_EQ(pixelesDeTwips(c.twips), c.pixeles) << c.twips;
}

TEST(Diseño, ColocaRotulaYViste) {
    QWidget padre;
    BotonComando boton(&padre, 0, 0, 0, 0);
    aplicarDiseño(&boton, px(304, 216, 81, 33, QStringLiteral("VALIDAR"), QStringLiteral("Pulsa"), fuentes::Negrita));
    EXPECT_EQ(boton.geometry(), QRect(304, 216, 81, 33));
    EXPECT_EQ(boton.text(), QStringLiteral("VALIDAR"));
    EXPECT_EQ(boton.toolTip(), QStringLiteral("Pulsa"));
    EXPECT_TRUE(boton.font().bold());
    EXPECT_EQ(boton.font().pixelSize(), 11);

    Etiqueta etiqueta(&padre, 0, 0, 0, 0);
    aplicarDiseño(&etiqueta, px(10, 10, 100, 20, QStringLiteral("QUEDAN")));
    EXPECT_EQ(etiqueta.text(), QStringLiteral("QUEDAN"));
    EXPECT_EQ(etiqueta.geometry(), QRect(10, 10, 100, 20));
}

namespace {

// The rows of a picture holding dark ink (a caption's glyphs on a light face) between x0 and x1.
std::vector<int> filasConTinta(const QImage& img, int x0, int x1) {
    std::vector<int> filas;
    for (int y = 0; y < img.height(); ++y)
        for (int x = x0; x <= x1; ++x)
            if (qGray(img.pixel(x, y)) < 96) {
                filas.push_back(y);
                break;
            }
    return filas;
}

// Groups of consecutive rows: the caption's lines.
int bandas(const std::vector<int>& filas) {
    int n = 0;
    for (size_t i = 0; i < filas.size(); ++i)
        if (i == 0 || filas[i] != filas[i - 1] + 1) ++n;
    return n;
}

}  // namespace

// The designs were measured in a narrower face than the ones installed here.
TEST(Diseño, UnTituloQueNoCabeTomaLaMayorFuenteMenorEnQueCabeYVuelveALaDelDiseño) {
    QWidget padre;
    Etiqueta etiqueta(&padre, 0, 0, 0, 0);
    const QString largo = QStringLiteral("PULSA EL BOTÓN DERECHO PARA SEÑALAR A LA VICTIMA");
    aplicarDiseño(&etiqueta, px(16, 184, 305, 17, largo, {}, fuentes::Normal));
    const auto cabe = [&](int px) {
        QFont f = etiqueta.font();
        f.setPixelSize(px);
        const QRect r = etiqueta.contentsRect();
        const QRect t = QFontMetrics(f).boundingRect(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, largo);
        return t.width() <= r.width() && t.height() <= r.height();
    };
    ASSERT_FALSE(cabe(11)) << "the design's size wraps the caption below the label";
    const int px = etiqueta.font().pixelSize();
    EXPECT_LT(px, 11);
    EXPECT_TRUE(cabe(px));
    EXPECT_FALSE(cabe(px + 1)) << "the largest size that fits";
    EXPECT_EQ(etiqueta.font().family(), QStringLiteral("MS Sans Serif"));

    // A caption that fits brings the design's size back.
    etiqueta.fijarCaption(QStringLiteral("VICTIMA"));
    EXPECT_EQ(etiqueta.font().pixelSize(), 11);

    // A caption that fits in the design's font leaves the control's font alone.
    Etiqueta corta(&padre, 0, 0, 0, 0);
    aplicarDiseño(&corta, plataforma::px(16, 184, 305, 17, QStringLiteral("QUEDAN")));
    EXPECT_FALSE(corta.testAttribute(Qt::WA_SetFont));
}

TEST(Diseño, ElTituloDeUnBotonQueNoCabeEnUnaLineaSeParteEnDosCentradas) {
    QWidget padre;
    padre.resize(200, 100);
    BotonComando uno(&padre, 0, 0, 0, 0), dos(&padre, 0, 0, 0, 0), apretado(&padre, 0, 0, 0, 0);
    aplicarDiseño(&uno, px(0, 0, 65, 33, QStringLiteral("FACIL")));
    aplicarDiseño(&dos, px(0, 50, 65, 33, QStringLiteral("MUY DIFICIL")));
    // Two lines of the design's bold face are taller than this button: the font shrinks until they fit.
    aplicarDiseño(&apretado, px(80, 0, 81, 26, QStringLiteral("DISPARO PREFERENTE"), {}, fuentes::Negrita));
    EXPECT_EQ(uno.text(), QStringLiteral("FACIL"));
    EXPECT_EQ(dos.text(), QStringLiteral("MUY DIFICIL")) << "the caption itself is kept";
    EXPECT_EQ(dos.font().pixelSize(), 11) << "two lines of the design's size fit";
    EXPECT_LT(apretado.font().pixelSize(), 11);
    EXPECT_TRUE(apretado.font().bold());

    padre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&padre));
    for (BotonComando* b : {&uno, &dos, &apretado}) {
        const QImage img = b->grab().toImage();
        const QRect r = b->rectanguloTitulo();
        const std::vector<int> filas = filasConTinta(img, r.left() + 1, r.right() - 1);
        ASSERT_FALSE(filas.empty()) << b->text().toStdString();
        EXPECT_EQ(bandas(filas), b == &uno ? 1 : 2) << b->text().toStdString();
        // The caption is centred up and down, and no ink reaches the sides of the room (nothing is cut).
        EXPECT_LE(std::abs((filas.front() - r.top()) - (r.bottom() - filas.back())), 2) << b->text().toStdString();
        for (int y = r.top() + 1; y < r.bottom(); ++y) {
            EXPECT_GE(qGray(img.pixel(r.left() + 1, y)), 96) << b->text().toStdString() << " y " << y;
            EXPECT_GE(qGray(img.pixel(r.right() - 1, y)), 96) << b->text().toStdString() << " y " << y;
        }
    }
}
