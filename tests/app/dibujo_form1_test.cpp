// The postmark on the main window: the canvases at their places, the first postmark over the built-in stamp,
// the text boxes read at each redraw and the picture hand-over entry.
#include "resources/cuno_base.h"
#include "resources/sello_base.h"
#include "shell_fixture.h"

#include <QPointer>

using namespace plataforma;

namespace {
QImage liso(int ancho, int alto, Color c) {
    QImage img(ancho, alto, QImage::Format_RGB32);
    img.fill(aQRgb(c));
    return img;
}
}  // namespace

TEST_F(Programa, LosLienzosEstanEnSusSitiosDeDiseño) {
    Form1& f = arrancar();
    EXPECT_EQ(f.Picture1->geometry(), QRect(48, 16, 290, 290));
    EXPECT_EQ(f.Picture2->geometry(), QRect(352, 16, 121, 121));
    EXPECT_EQ(f.Image_carga->geometry(), QRect(352, 144, 112, 160));
    EXPECT_TRUE(f.Picture1->isVisible());
    EXPECT_TRUE(f.Picture2->isVisible());
    EXPECT_FALSE(f.Picture3->isVisible());
    EXPECT_FALSE(f.Picture4->isVisible());
    EXPECT_EQ(f.Label4->text(), QStringLiteral("Botón izq fija cuño"));
    EXPECT_EQ(f.Label5->text(), QStringLiteral("Botón drch mueve cuño"));
    // Each widget shows its canvas.
    EXPECT_EQ(&f.Picture1->lienzo(), &f.Dibujo.Picture1);
    EXPECT_EQ(&f.Picture2->lienzo(), &f.Dibujo.Picture2);
}

TEST_F(Programa, ElPrimerMatasellosEsElCuñoIncorporadoEnNegroSobreElSelloIncorporado) {
    Form1& f = arrancar();
    const Lienzo& compuesta = f.Dibujo.Picture1;
    const QImage& cuño = recursos::cuno_base();
    const QImage& sello = recursos::sello_base();
    EXPECT_EQ(f.X_sello, 89);
    EXPECT_EQ(f.Y_sello, 65);
    EXPECT_EQ(f.Ancho_sello, 112);
    EXPECT_EQ(f.Alto_sello, 160);
    // The stamp, unscaled, where the postmark does not reach.
    for (int y = 121; y < 160; y += 7)
        for (int x = 0; x < 112; x += 5)
            ASSERT_EQ(compuesta.Point(89 + x, 65 + y), desdeQRgb(sello.pixel(x, y))) << x << "," << y;
    // Every mark of the die shows in pure black at (30, 30) (strong tone, brightness on); its white leaves the
    // stamp or the white background.
    int marcas = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            const bool marca = (cuño.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
            const int cx = 30 + x, cy = 30 + y;
            if (marca) {
                ++marcas;
                ASSERT_EQ(compuesta.Point(cx, cy), Negro) << x << "," << y;
            } else if (f.Dibujo.Picture2.Point(x, y) == Blanco) {
                const bool sobreSello = cx >= 89 && cy >= 65;
                const Color debajo = sobreSello ? desdeQRgb(sello.pixel(cx - 89, cy - 65)) : Blanco;
                ASSERT_EQ(compuesta.Point(cx, cy), debajo) << x << "," << y;
            }
        }
    EXPECT_GT(marcas, 500);
    // The centre texts are on the postmark: ink where the die is white, in the rows from 76 on.
    int texto = 0;
    for (int y = 76; y < 96; ++y)
        for (int x = 0; x < 120; ++x)
            texto += (cuño.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF && f.Dibujo.Picture2.Point(x, y) == Negro;
    EXPECT_GT(texto, 40);
    // No frames, border, perforation or ring: the canvas outside stamp and postmark is white.
    EXPECT_EQ(compuesta.Point(85, 100), Blanco);
    EXPECT_EQ(compuesta.Point(205, 229), Blanco);
    EXPECT_EQ(compuesta.Point(27, 27), Blanco);
    // What the window shows is the canvas.
    const QImage pantalla = f.Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pantalla, compuesta.imagen());
}

TEST_F(Programa, LosRedibujosLeenLasCajasDeTextoDeLaVentana) {
    Form1& f = arrancar();
    const QImage antes = f.Dibujo.Picture2.Image();
    f.Text1->setText(QStringLiteral("CORREOS"));
    f.Redibujar = true;
    f.Refrescar();
    EXPECT_FALSE(f.Redibujar);
    EXPECT_NE(f.Dibujo.Picture2.Image(), antes);

    // An out-of-range span typed in its box is written back with the stored span.
    Module1().Arco_personalizado = true;
    f.Text_A->setText(QStringLiteral("400"));
    f.Carga_cuño();
    EXPECT_EQ(f.Text_A->text(), QStringLiteral("170"));
    EXPECT_EQ(f.Angulo_superior, 170);
}

TEST_F(Programa, UnaImagenEntregadaConservaSuTamañoEnLaVentana) {
    Form1& f = arrancar();
    f.Entrega_sello(liso(160, 120, RGB(10, 120, 200)));
    f.Carga_cuño();
    EXPECT_FALSE(f.Image_carga->Stretch());
    EXPECT_EQ(f.Image_carga->size(), QSize(160, 120));
    EXPECT_EQ(f.Ancho_sello, 160);
    EXPECT_EQ(f.X_sello, 65);
    EXPECT_EQ(f.Y_sello, 85);
    EXPECT_EQ(f.Dibujo.Picture1.Point(65 + 159, 85 + 119), RGB(10, 120, 200));

    // Fitted again (the trading-card menu does this), it is stretched to 160 on its longer side.
    f.Calcula_relacion();
    f.Carga_cuño();
    EXPECT_TRUE(f.Image_carga->Stretch());
    EXPECT_EQ(f.Image_carga->size(), QSize(160, 120));

    QImage cuño = liso(120, 120, Blanco);
    cuño.setPixel(5, 5, qRgb(0, 0, 0));
    f.Entrega_cuño(cuño);
    f.Carga_cuño();
    EXPECT_EQ(f.Dibujo.Picture2.Point(5, 5), Negro);
    EXPECT_EQ(f.Dibujo.Picture2.Point(60, 2), Blanco);
}

TEST_F(Programa, LosWidgetsBorradosTrasElObjetoVentanaNoDejanNadaColgando) {
    Form1& f = arrancar();
    QPointer<CuadroImagen> cuadro(f.Picture1.get());
    // The registry drops the window object; its widgets go at the next turn of the event loop.
    Ventanas::reiniciar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(cuadro.isNull());
    // A new main window draws and shows as before.
    Form1& otra = arrancar();
    otra.Carga_cuño();
    EXPECT_EQ(otra.Dibujo.Picture1.Point(30 + 60, 30 + 2), Negro);
}

// The designer's own flow: personalisation, a ring style and the perforation switched on, two texts typed, then
// "APLICAR". The redraw comes from kept layers; it shows the picture of a whole redraw drawn step by step, and
// the window shows it.
TEST_F(Programa, LoTecleadoYAplicadoEsElDibujoCompletoYSeVe) {
    Form1& f = arrancar();
    f.Command4->click();
    f.O_estilo[5]->click();
    f.Command3->click();
    ASSERT_EQ(f.Estilo_cuño, 5);
    ASSERT_TRUE(f.Borde_perforado);
    const QImage antes = f.Dibujo.Picture2.Image();
    f.Text1->setText(QStringLiteral("CORREOS"));
    f.Text3->setText(QStringLiteral("Matasellos de prueba"));
    f.Command2->click();
    QCoreApplication::processEvents();
    const QImage compuesto = f.Dibujo.Picture1.Image(), cuño = f.Dibujo.Picture2.Image();
    EXPECT_EQ(f.Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32), compuesto);
    EXPECT_EQ(f.Picture2->grab().toImage().convertToFormat(QImage::Format_RGB32), cuño);

    Matasellos::fijarDibujoDirecto(true);
    f.Dibujo.Carga_cuño();
    Matasellos::fijarDibujoDirecto(false);
    EXPECT_EQ(f.Dibujo.Picture1.Image(), compuesto);
    EXPECT_EQ(f.Dibujo.Picture2.Image(), cuño);
    EXPECT_NE(cuño, antes) << "the typed texts are on the postmark";
}
