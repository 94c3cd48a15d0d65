// The designer's controls on the main window, used as a person would: click a button, pick an option, type a
// text, answer the colour dialog, drag the postmark; then the designer state, the canvases and the window.
#include "controles_fixture.h"

#include "collections/f_coleccion.h"
#include "collections/f_cromos.h"

#include <QFont>

using namespace plataforma;

namespace {

// ---- the window's design ------------------------------------------------------------------------------------

struct Lugar {
    const char* nombre;
    QWidget* (*control)(Form1&);
    QRect rect;  // pixels in the control's container
    const char* ayuda;
};

#define CONTROL(c) [](Form1& f) -> QWidget* { return f.c.get(); }

TEST_F(VentanaDiseño, CadaControlEstaEnSuSitioConSuAyuda) {
    const Lugar lugares[] = {
        {"C_Marco_I", CONTROL(C_Marco_I), QRect(50, 312, 27, 27), "MARCO INTERIOR"},
        {"C_Marco_E", CONTROL(C_Marco_E), QRect(106, 312, 27, 27), "MARCO EXTERIOR"},
        {"Command3", CONTROL(Command3), QRect(162, 312, 41, 41), "CREAR BORDE DE SELLO"},
        {"C_borde_B", CONTROL(C_borde_B), QRect(208, 312, 27, 27), "CREA BORDES A COLOR"},
        {"Frame6", CONTROL(Frame6), QRect(35, 312, 73, 54), ""},
        {"Frame5", CONTROL(Frame5), QRect(92, 312, 73, 54), ""},
        {"Frame7", CONTROL(Frame7), QRect(210, 312, 55, 54), ""},
        {"P_color_Mi", CONTROL(P_color_Mi), QRect(17, 28, 17, 17), ""},
        {"P_Color_B", CONTROL(P_Color_B), QRect(2, 28, 17, 17), "COLOR BORDES"},
        {"Frame1", CONTROL(Frame1), QRect(8, 356, 489, 77), ""},
        {"Command4", CONTROL(Command4), QRect(8, 16, 169, 57), "PERSONALIZA EL ARCO"},
        {"Frame2", CONTROL(Frame2), QRect(7, 41, 169, 34), ""},
        {"C_color", CONTROL(C_color), QRect(184, 16, 65, 25), "CAMBIAR COLOR"},
        {"Command2", CONTROL(Command2), QRect(184, 48, 65, 25), "REALIZAR CAMBIOS"},
        {"CBrillo", CONTROL(CBrillo), QRect(253, 16, 70, 17), ""},
        // 70 wide: they end where the text boxes begin, clear of the lower one.
        {"Option_Fuerte", CONTROL(Option_Fuerte), QRect(253, 36, 70, 17), "TONALIDAD FUERTE"},
        {"Option_Debil", CONTROL(Option_Debil), QRect(253, 56, 70, 17), "TONALIDAD DEBIL"},
        {"Text1", CONTROL(Text1), QRect(323, 16, 129, 19), "EDITAR TEXTO SUPERIOR"},
        {"Text2", CONTROL(Text2), QRect(323, 48, 129, 19), "EDITAR TEXTO INFERIOR"},
        {"C_Sube", CONTROL(C_Sube), QRect(456, 16, 25, 25), "SUBIR LOS TEXTOS"},
        {"C_baja", CONTROL(C_baja), QRect(456, 42, 25, 25), "BAJAR LOS TEXTOS"},
        {"Frame3", CONTROL(Frame3), QRect(8, 72, 473, 65), ""},
        {"Command6", CONTROL(Command6), QRect(0, 8, 25, 25), "CENTRA TEXTO SUPERIOR"},
        {"C_Menos", CONTROL(C_Menos), QRect(32, 8, 25, 25), "REDUCIR EL ARCO SUPERIOR"},
        {"Text_A", CONTROL(Text_A), QRect(64, 8, 41, 25), "EDITAR ANGULO SUPERIOR"},
        {"C_Mas", CONTROL(C_Mas), QRect(112, 8, 25, 25), "AUMENTAR EL ARCO SUPERIOR"},
        {"Command5", CONTROL(Command5), QRect(144, 8, 25, 25), "CENTRA TEXTO SUPERIOR"},
        {"Text3", CONTROL(Text3), QRect(176, 8, 297, 23), "TEXTO ARCO SUPERIOR"},
        {"Command8", CONTROL(Command8), QRect(0, 40, 25, 25), "CENTRA TEXTO INFERIOR"},
        {"C_Menos_2", CONTROL(C_Menos_2), QRect(32, 40, 25, 25), "REDUCIR EL ARCO INFERIOR"},
        {"Text_A_2", CONTROL(Text_A_2), QRect(64, 40, 41, 25), "EDITAR ANGULO INFERIOR"},
        {"C_Mas_2", CONTROL(C_Mas_2), QRect(112, 40, 25, 25), "AUMENTAR EL ARCO INFERIOR"},
        {"Command7", CONTROL(Command7), QRect(144, 40, 25, 25), "CENTRA TEXTO INFERIOR"},
        {"Text4", CONTROL(Text4), QRect(176, 40, 297, 23), "TEXTO ARCO INFERIOR"},
        {"Command1", CONTROL(Command1), QRect(424, 312, 81, 41), "CREAR ARCHIVO"},
        {"C_internet", CONTROL(C_internet), QRect(4, 315, 41, 41), "IR A LA PAGINA WEB"},
    };
    for (const Lugar& l : lugares) {
        QWidget* w = l.control(f());
        EXPECT_EQ(w->geometry(), l.rect) << l.nombre;
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(l.ayuda)) << l.nombre;
    }
    // Options of the panels and the style row.
    EXPECT_EQ(f().O_Iancho[3]->geometry(), QRect(56, 27, 17, 17));
    EXPECT_EQ(f().O_ancho_B[1]->geometry(), QRect(41, 0, 17, 17));
    EXPECT_EQ(f().O_estilo[9]->geometry(), QRect(152, 8, 17, 17));
    EXPECT_EQ(f().O_estilo[9]->toolTip(), QStringLiteral("ESTILO"));
    // A toggle button stays in front of its panel, where the user can click it.
    f().C_Marco_I->click();
    ASSERT_FALSE(f().Frame6->isHidden());
    const QPoint centro = f().C_Marco_I->geometry().center();
    EXPECT_EQ(f().cliente()->childAt(centro), f().C_Marco_I.get());
}

TEST_F(VentanaDiseño, RotulosTextosFuentesEIconosDeDiseño) {
    EXPECT_EQ(f().Command4->text(), QStringLiteral("PERSONALIZAR ARCO"));
    EXPECT_EQ(f().C_color->text(), QStringLiteral("COLOR"));
    EXPECT_EQ(f().Command2->text(), QStringLiteral("APLICAR"));
    EXPECT_EQ(f().CBrillo->text(), QStringLiteral("BRILLO"));
    EXPECT_EQ(f().CBrillo->Value(), vbChecked);
    EXPECT_TRUE(f().Option_Fuerte->isChecked());
    EXPECT_FALSE(f().Option_Debil->isChecked());
    EXPECT_EQ(f().Command1->text(), QStringLiteral("GUARDAR"));
    EXPECT_EQ(f().Text1->text(), QStringLiteral("NOMBRE o CORREO"));
    EXPECT_EQ(f().Text2->text(), QStringLiteral("CIUDAD o FECHA"));
    EXPECT_EQ(f().Text3->text(), QStringLiteral("Texto arco superior"));
    EXPECT_EQ(f().Text4->text(), QStringLiteral("Texto arco inferior"));
    EXPECT_EQ(f().Text_A->text(), QStringLiteral("170"));
    EXPECT_EQ(f().Text_A_2->text(), QStringLiteral("170"));
    EXPECT_EQ(f().Text_A->maxLength(), 3);
    // Bold captions at 8.25 points, the arc-text and span boxes at 9.75, both at 96 dpi.
    EXPECT_TRUE(f().Command4->font().bold());
    EXPECT_EQ(f().Command4->font().pixelSize(), 11);
    EXPECT_TRUE(f().Text3->font().bold());
    EXPECT_EQ(f().Text3->font().pixelSize(), 13);
    EXPECT_FALSE(f().Text1->font().bold());
    // Start state of the panels and options.
    EXPECT_TRUE(f().Frame2->isHidden());
    EXPECT_TRUE(f().Frame3->isHidden());
    EXPECT_TRUE(f().Frame5->isHidden());
    EXPECT_TRUE(f().Frame6->isHidden());
    EXPECT_TRUE(f().Frame7->isHidden());
    EXPECT_TRUE(f().O_estilo[0]->isChecked());
    EXPECT_TRUE(f().O_ancho[0]->isChecked());
    EXPECT_TRUE(f().O_Iancho[0]->isChecked());
    EXPECT_TRUE(f().O_ancho_B[0]->isChecked());
    EXPECT_EQ(f().P_Color_B->lienzo().BackColor(), Negro);
    // Every picture button shows its icon; only-icon buttons are found by their tooltip.
    for (BotonComando* b :
         {f().C_Marco_I.get(), f().C_Marco_E.get(), f().Command3.get(), f().C_borde_B.get(), f().C_Sube.get(),
          f().C_baja.get(), f().Command5.get(), f().Command6.get(), f().Command7.get(), f().Command8.get(),
          f().C_Mas.get(), f().C_Menos.get(), f().C_Mas_2.get(), f().C_Menos_2.get(), f().C_internet.get()}) {
        EXPECT_FALSE(b->icon().isNull()) << b->toolTip().toStdString();
        EXPECT_EQ(b->accessibleName(), b->toolTip());
    }
    EXPECT_EQ(f().C_internet->iconSize(), QSize(32, 32));
}

TEST_F(VentanaDiseño, DieciseisBotonesDeFondoConSuColorYSuNombre) {
    const struct {
        Color c;
        const char* ayuda;
    } tabla[16] = {{0x000000, "NEGRO"},
                   {RGB(0x80, 0, 0), "ROJO OSCURO"},
                   {RGB(0, 0x80, 0), "VERDE OSCURO"},
                   {RGB(0x80, 0x80, 0), "OLIVA"},
                   {RGB(0, 0, 0x80), "AZUL MARINO"},
                   {RGB(0x80, 0, 0x80), "PURPURA"},
                   {RGB(0, 0x80, 0x80), "VERDE AZULADO"},
                   {RGB(0x80, 0x80, 0x80), "GRIS"},
                   {RGB(0xC0, 0xC0, 0xC0), "PLATA"},
                   {RGB(0xFF, 0, 0), "ROJO"},
                   {RGB(0, 0xFF, 0), "VERDE"},
                   {RGB(0xFF, 0xFF, 0), "AMARILLO"},
                   {RGB(0, 0, 0xFF), "AZUL"},
                   {RGB(0xFF, 0, 0xFF), "FUCSIA"},
                   {RGB(0, 0xFF, 0xFF), "AGUA MARINA"},
                   {RGB(0xFF, 0xFF, 0xFF), "BLANCO"}};
    for (int i = 0; i < 16; ++i) {
        BotonComando* b = f().B_F_color[i];
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(tabla[i].ayuda));
        EXPECT_EQ(b->geometry(), QRect(8, static_cast<int>(qRound((240 + 280 * i) / 15.0)), 25, 13)) << i;
        EXPECT_EQ(b->palette().color(b->backgroundRole()).rgb() & 0xFFFFFF, aQRgb(tabla[i].c) & 0xFFFFFF) << i;
        b->click();
        EXPECT_EQ(Module1().Color_fondo, tabla[i].c) << i;
        EXPECT_EQ(p1(0, 0), tabla[i].c) << i;
    }
}

// ---- widths, spans, heights and turns -------------------------------------------------------------------------

TEST_F(VentanaDiseño, LasOpcionesDeAnchoDanSusTablas) {
    f().C_Marco_E->click();
    f().C_Marco_I->click();
    f().C_borde_B->click();
    const int16_t exterior[4] = {3, 5, 7, 9}, interior[4] = {4, 6, 8, 10}, borde[4] = {4, 6, 8, 10};
    for (int i : {1, 2, 3, 0}) {
        f().O_ancho[i]->click();
        EXPECT_EQ(f().Ancho_marco_exterior, exterior[i]);
        f().O_Iancho[i]->click();
        EXPECT_EQ(f().Ancho_marco_interior, interior[i]);
        f().O_ancho_B[i]->click();
        EXPECT_EQ(f().Ancho_borde, borde[i]);
    }
    // The border width shows on the stamp (start stamp at (89, 65), 112 x 160): 4 pixels of border ink.
    f().O_ancho_B[0]->click();
    EXPECT_EQ(p1(89 + 3, 200), Negro);
    EXPECT_NE(p1(89 + 4, 200), Negro);
}

TEST_F(VentanaDiseño, LosArcosSeQuedanEntreCeroYTrescientosSesentaYSeRedibuja) {
    f().Command4->click();  // arc personalisation on: the span buttons are in reach
    f().Angulo_superior = 360;
    f().Dibujo.Picture1.PSet(5, 5, RGB(1, 2, 3));
    f().C_Mas->click();
    EXPECT_EQ(f().Angulo_superior, 360);
    EXPECT_EQ(f().Text_A->text(), QStringLiteral("360"));
    EXPECT_FALSE(f().Redibujar);
    EXPECT_EQ(p1(5, 5), Blanco);  // the composite was drawn again

    f().Angulo_inferior = 0;
    f().Text_A_2->setText(QStringLiteral("0"));
    f().C_Menos_2->click();
    EXPECT_EQ(f().Angulo_inferior, 0);
    EXPECT_EQ(f().Text_A_2->text(), QStringLiteral("0"));

    f().C_Menos->click();
    EXPECT_EQ(f().Angulo_superior, 359);
    EXPECT_EQ(f().Text_A->text(), QStringLiteral("359"));
    f().C_Mas_2->click();
    EXPECT_EQ(f().Angulo_inferior, 1);
    EXPECT_EQ(f().Text_A_2->text(), QStringLiteral("1"));
}

TEST_F(VentanaDiseño, LosTextosSubenYBajanUnPixelYLosArcosGiranDeCincoEnCinco) {
    const QImage antes = f().Dibujo.Picture2.Image();
    f().C_Sube->click();
    EXPECT_EQ(f().Altura_textos, 75);
    // The centre texts moved up by one row: the new postmark is the old one shifted, in the text rows.
    const QImage despues = f().Dibujo.Picture2.Image();
    int iguales = 0, distintas = 0;
    for (int y = 76; y < 96; ++y)
        for (int x = 10; x < 111; ++x) {
            const bool tintaAntes = (antes.pixel(x, y) & 0xFFFFFF) == 0;
            if (!tintaAntes) continue;
            ((despues.pixel(x, y - 1) & 0xFFFFFF) == 0 ? iguales : distintas)++;
        }
    EXPECT_GT(iguales, 20);
    f().C_baja->click();
    f().C_baja->click();
    EXPECT_EQ(f().Altura_textos, 77);

    f().Command5->click();
    EXPECT_EQ(f().Giro_superior, 5);
    f().Command6->click();
    f().Command6->click();
    EXPECT_EQ(f().Giro_superior, -5);
    f().Command7->click();
    EXPECT_EQ(f().Giro_inferior, 5);
    f().Command8->click();
    f().Command8->click();
    EXPECT_EQ(f().Giro_inferior, -5);
}

TEST_F(VentanaDiseño, LosEstilosDeAroSeEligenConSusOpciones) {
    f().Command4->click();
    for (int i : {9, 3, 0}) {
        f().O_estilo[i]->click();
        EXPECT_EQ(f().Estilo_cuño, i);
    }
}

// ---- texts: typed, then applied -------------------------------------------------------------------------------

TEST_F(VentanaDiseño, UnTextoEscritoSoloSeVeAlAplicar) {
    const QImage antes = f().Dibujo.Picture2.Image();
    f().Text1->setText(QStringLiteral("ANA"));
    EXPECT_TRUE(f().Redibujar);
    EXPECT_EQ(diferencias(antes, f().Dibujo.Picture2.Image()), 0);
    f().Command2->click();
    EXPECT_FALSE(f().Redibujar);
    EXPECT_GT(diferencias(antes, f().Dibujo.Picture2.Image()), 0);

    f().Text3->setText(QStringLiteral("HOLA"));
    f().Text4->setText(QStringLiteral("ADIOS"));
    EXPECT_EQ(f().Texto_superior, QStringLiteral("HOLA"));
    EXPECT_EQ(f().Texto_inferior, QStringLiteral("ADIOS"));
    EXPECT_TRUE(f().Redibujar);
}

// ---- colours ----------------------------------------------------------------------------------------------------

TEST_F(VentanaDiseño, ElDialogoDeColorEmpiezaEnNegroYCambiaLaTinta) {
    Module1().Color_tinta = RGB(0, 0, 255);
    prueba::GuionDialogos guion;
    guion.color(RGB(255, 0, 0));
    f().C_color->click();
    ASSERT_EQ(guion.peticiones().size(), 1u);
    const PeticionDialogo& p = guion.peticiones()[0];
    EXPECT_EQ(p.tipo, PeticionDialogo::ElegirColor);
    EXPECT_EQ(p.titulo, QStringLiteral("COLOR"));
    EXPECT_EQ(p.color, Negro);
    EXPECT_EQ(p.flags, 1);
    EXPECT_EQ(Module1().Color_tinta, RGB(255, 0, 0));
    // The die's marks now show in red on the composite (strong tone, brightness on).
    int rojos = 0;
    for (int y = 30; y <= 150; ++y)
        for (int x = 30; x <= 150; ++x) rojos += p1(x, y) == RGB(255, 0, 0);
    EXPECT_GT(rojos, 100);
}

TEST_F(VentanaDiseño, UnDialogoDeColorCanceladoNoCambiaNadaNiTerminaLaAccion) {
    f().C_Marco_I->click();
    f().Text1->setText(QStringLiteral("PENDIENTE"));
    const QImage antes = compuesta();
    prueba::GuionDialogos guion;
    guion.cancelarColor().cancelarColor().cancelarColor().cancelarColor();
    f().C_color->click();
    f().P_Color_B->DblClick();
    f().P_color_Me->DblClick();
    f().P_color_Mi->DblClick();
    EXPECT_EQ(Module1().Color_tinta, Negro);
    EXPECT_EQ(f().Color_borde, Negro);
    EXPECT_EQ(f().Color_marco_exterior, Negro);
    EXPECT_EQ(f().Color_marco_interior, Negro);
    EXPECT_EQ(diferencias(antes, compuesta()), 0);
    EXPECT_TRUE(f().Redibujar);  // nothing was drawn, the typed text still waits
}

TEST_F(VentanaDiseño, LasMuestrasDeColorCambianBordeYMarcos) {
    prueba::GuionDialogos guion;
    guion.color(RGB(0, 200, 0)).color(RGB(200, 0, 0)).color(RGB(0, 0, 200));
    f().C_borde_B->click();
    f().P_Color_B->DblClick();
    EXPECT_EQ(f().Color_borde, RGB(0, 200, 0));
    EXPECT_EQ(f().P_Color_B->lienzo().BackColor(), RGB(0, 200, 0));
    EXPECT_EQ(p1(89, 100), RGB(0, 200, 0));  // the border on the stamp's left edge
    f().C_Marco_E->click();
    f().P_color_Me->DblClick();
    EXPECT_EQ(f().Color_marco_exterior, RGB(200, 0, 0));
    // The outer frame around the box (30, 30)-(200, 224) with its pen of 3 centred 3 pixels outside.
    EXPECT_EQ(p1(27, 100), RGB(200, 0, 0));
    f().C_Marco_I->click();
    f().P_color_Mi->DblClick();
    EXPECT_EQ(f().Color_marco_interior, RGB(0, 0, 200));
    EXPECT_EQ(p1(85, 200), RGB(0, 0, 200));  // inner frame: gap 4 left of the stamp
    EXPECT_EQ(p1(27, 100), RGB(200, 0, 0));  // the outer frame is still there
}

TEST_F(VentanaDiseño, LosBotonesDeFondoOcultanLasColeccionesYLesDanElColor) {
    F_Coleccion& cuños = Ventanas::F_Coleccion();
    cuños.mostrar();
    ASSERT_FALSE(Ventanas::creada(QStringLiteral("F_Cromos")) && Ventanas::F_Cromos().estaCargada());
    // A stamp held at its own size (as a clicked card leaves it) is fitted again.
    QImage grande(320, 240, QImage::Format_RGB32);
    grande.fill(Qt::green);
    f().Entrega_sello(grande);
    f().Carga_cuño();
    ASSERT_EQ(f().Ancho_sello, 320);

    f().B_F_color[12]->click();
    const Color azul = RGB(0, 0, 255);
    EXPECT_EQ(Module1().Color_fondo, azul);
    EXPECT_EQ(f().Dibujo.Picture1.BackColor(), azul);
    EXPECT_EQ(p1(0, 0), azul);
    EXPECT_EQ(p1(289, 289), azul);
    EXPECT_FALSE(cuños.esVisible());
    EXPECT_EQ(cuños.Picture1->lienzo().BackColor(), azul);
    // The trading-card window is loaded for it, hidden.
    ASSERT_TRUE(Ventanas::F_Cromos().estaCargada());
    EXPECT_FALSE(Ventanas::F_Cromos().esVisible());
    EXPECT_EQ(Ventanas::F_Cromos().Picture1->lienzo().BackColor(), azul);
    EXPECT_EQ(f().Ancho_sello, 160);
    EXPECT_EQ(f().Alto_sello, 120);
}

// ---- border, perforation, frames, tone, brightness --------------------------------------------------------------

TEST_F(VentanaDiseño, BordeYPerforadoSeEnciendenYApaganRedibujandoEnElActo) {
    const QImage inicio = compuesta();
    f().C_borde_B->click();
    EXPECT_TRUE(f().Borde_color);
    EXPECT_FALSE(f().Frame7->isHidden());
    EXPECT_EQ(p1(89, 200), Negro);
    EXPECT_EQ(p1(89 + 2, 200), Negro);  // the start width, 3
    EXPECT_NE(p1(89 + 3, 200), Negro);
    f().C_borde_B->click();
    EXPECT_FALSE(f().Borde_color);
    EXPECT_TRUE(f().Frame7->isHidden());
    EXPECT_EQ(diferencias(inicio, compuesta()), 0);

    f().B_F_color[12]->click();  // blue background, so that the holes show on the stamp's white edge
    const QImage azul = compuesta();
    f().Command3->click();
    EXPECT_TRUE(f().Borde_perforado);
    // A notch on the left edge at row 65 + 6 * 20, in the background colour.
    for (int y = 185; y <= 187; ++y)
        for (int x = 89; x <= 92; ++x) EXPECT_EQ(p1(x, y), RGB(0, 0, 255)) << x << "," << y;
    EXPECT_GT(diferencias(azul, compuesta()), 0);
    f().Command3->click();
    EXPECT_FALSE(f().Borde_perforado);
    EXPECT_EQ(diferencias(azul, compuesta()), 0);
}

TEST_F(VentanaDiseño, LosMarcosMuestranYOcultanSusPaneles) {
    f().C_Marco_I->click();
    EXPECT_TRUE(f().Marco_interior);
    EXPECT_FALSE(f().Frame6->isHidden());
    EXPECT_EQ(p1(85, 61), Negro);  // inner frame box (85, 61)-(205, 229)
    EXPECT_EQ(p1(205, 229), Negro);
    f().C_Marco_E->click();
    EXPECT_FALSE(f().Frame5->isHidden());
    EXPECT_EQ(p1(85, 61), Negro);  // the inner frame survives the outer one
    f().C_Marco_E->click();
    EXPECT_TRUE(f().Frame5->isHidden());
    f().C_Marco_I->click();
    EXPECT_TRUE(f().Frame6->isHidden());
    EXPECT_EQ(p1(85, 61), Blanco);
}

TEST_F(VentanaDiseño, TonoYBrilloSeLeenDeSusControlesAlRedibujar) {
    Module1().Color_tinta = RGB(255, 0, 0);
    // A die with one grey pixel: strong tone inks it pure red; weak tone ORs the ink into the grey.
    QImage die(120, 120, QImage::Format_RGB32);
    die.fill(Qt::white);
    die.setPixel(10, 10, qRgb(0x80, 0x80, 0x80));
    f().Entrega_cuño(die);
    f().Carga_cuño();
    EXPECT_EQ(f().Dibujo.Picture2.Point(10, 10), RGB(255, 0, 0));
    f().Option_Debil->click();
    EXPECT_EQ(f().Dibujo.Picture2.Point(10, 10), RGB(0xFF, 0x80, 0x80));
    // The tone options and the ring styles inside the same panel are separate groups.
    EXPECT_FALSE(f().Option_Fuerte->isChecked());
    EXPECT_TRUE(f().O_estilo[0]->isChecked());
    f().Option_Fuerte->click();
    EXPECT_TRUE(f().Option_Fuerte->isChecked());
    EXPECT_FALSE(f().Option_Debil->isChecked());
    EXPECT_FALSE(f().Dibujo.controles().Option_Debil());
    EXPECT_EQ(f().Dibujo.Picture2.Point(10, 10), RGB(255, 0, 0));
    // Brightness off: the red ink is ANDed with the white background (still red); over the stamp it darkens.
    f().CBrillo->click();
    EXPECT_EQ(f().CBrillo->Value(), vbUnchecked);
    EXPECT_EQ(f().Dibujo.controles().CBrillo(), false);
    f().CBrillo->click();
    EXPECT_EQ(f().Dibujo.controles().CBrillo(), true);
}

// ---- the common ending -------------------------------------------------------------------------------------------

TEST_F(VentanaDiseño, UnaAccionDeRedibujoDirectoConTextoPendienteConservaLosMarcos) {
    f().C_Marco_I->click();
    f().C_Marco_E->click();
    f().Text1->setText(QStringLiteral("PENDIENTE"));
    ASSERT_TRUE(f().Redibujar);
    f().CBrillo->click();  // a direct redraw, then the common ending
    EXPECT_FALSE(f().Redibujar);
    EXPECT_EQ(p1(85, 61), Negro);  // inner frame still there
    EXPECT_EQ(p1(205, 229), Negro);
    EXPECT_EQ(p1(27, 100), Negro);  // outer frame
}

// ---- PERSONALIZAR ARCO -------------------------------------------------------------------------------------------

TEST_F(VentanaDiseño, PersonalizarArcoAbreYCierraElPanelYCambiaLaAltura) {
    EXPECT_EQ(f().altoCliente(), 440);
    f().Command4->click();
    EXPECT_TRUE(Module1().Arco_personalizado);
    EXPECT_EQ(f().Command4->text(), QStringLiteral("NO PERSONALIZAR ARCO"));
    EXPECT_EQ(f().Command4->height(), 25);
    EXPECT_FALSE(f().Frame2->isHidden());
    EXPECT_FALSE(f().Frame3->isHidden());
    EXPECT_EQ(f().Frame1->height(), 145);
    EXPECT_EQ(f().altoCliente(), 507);  // room for the style row

    f().O_estilo[4]->click();
    ASSERT_EQ(f().Estilo_cuño, 4);
    f().Command4->click();
    EXPECT_FALSE(Module1().Arco_personalizado);
    EXPECT_EQ(f().Command4->text(), QStringLiteral("PERSONALIZAR ARCO"));
    EXPECT_EQ(f().Command4->height(), 57);
    EXPECT_TRUE(f().Frame2->isHidden());
    EXPECT_TRUE(f().Frame3->isHidden());
    EXPECT_EQ(f().Frame1->height(), 81);
    EXPECT_EQ(f().altoCliente(), 442);  // two pixels taller than at start-up
    EXPECT_EQ(f().Estilo_cuño, 0);
    EXPECT_TRUE(f().O_estilo[0]->isChecked());
}

TEST_F(VentanaDiseño, PersonalizarArcoSeNiegaConUnCuñoNoPoseido) {
    f().Command4->click();
    ASSERT_TRUE(Module1().Arco_personalizado);
    Module1().Cuño_no_poseido = true;
    f().Command4->click();
    EXPECT_FALSE(Module1().Arco_personalizado);
    EXPECT_EQ(f().altoCliente(), 440);  // the start-up height
    // Pressed again: still refused, nothing opens.
    f().Command4->click();
    EXPECT_FALSE(Module1().Arco_personalizado);
    EXPECT_TRUE(f().Frame2->isHidden());
    EXPECT_EQ(f().Command4->text(), QStringLiteral("PERSONALIZAR ARCO"));
    EXPECT_EQ(f().altoCliente(), 440);
}

// ---- dragging the postmark -----------------------------------------------------------------------------------------

TEST_F(VentanaDiseño, ElCuñoLibreSigueAlRatonDentroDelCompuesto) {
    pulsar(Qt::RightButton, 100, 100);
    EXPECT_FALSE(f().Cuño_fijo);
    mover(0, 0);
    EXPECT_EQ(f().X_cuño, 0);
    EXPECT_EQ(f().Y_cuño, 0);
    mover(289, 289);
    EXPECT_EQ(f().X_cuño, 169);
    EXPECT_EQ(f().Y_cuño, 169);
    mover(100.5, 101.5);  // halves to the even neighbour
    EXPECT_EQ(f().X_cuño, 40);
    EXPECT_EQ(f().Y_cuño, 42);
    EXPECT_TRUE(f().Cuño_movido);
}

TEST_F(VentanaDiseño, ElCuñoSeDibujaUnMovimientoPorDetrasYSeFijaConElBotonIzquierdo) {
    cuñoConCuadro(58, 58, 5);  // a black square around the postmark's centre (60, 60)
    ASSERT_EQ(p1(90, 90), Negro);
    pulsar(Qt::RightButton, 0, 0);
    mover(100, 100);  // stores (40, 40); drawn still at (30, 30)
    EXPECT_EQ(f().X_cuño, 40);
    EXPECT_EQ(p1(90, 90), Negro);
    EXPECT_NE(p1(100, 100), Negro);
    mover(150, 150);  // stores (90, 90); drawn at (40, 40)
    EXPECT_EQ(p1(100, 100), Negro);
    EXPECT_NE(p1(90, 90), Negro);

    pulsar(Qt::LeftButton, 150, 150);
    EXPECT_TRUE(f().Cuño_fijo);
    // The first movement after the click puts it down where the last movement stored it.
    mover(10, 10);
    EXPECT_FALSE(f().Cuño_movido);
    EXPECT_EQ(f().X_cuño, 90);
    EXPECT_EQ(p1(150, 150), Negro);
    EXPECT_NE(p1(100, 100), Negro);
    // Later movements leave it where it is.
    const QImage fijo = compuesta();
    mover(200, 30);
    EXPECT_EQ(diferencias(fijo, compuesta()), 0);
    EXPECT_EQ(f().X_cuño, 90);
}

TEST_F(VentanaDiseño, OtrosBotonesDelRatonNoSueltanNiFijanElCuño) {
    pulsar(Qt::MiddleButton, 10, 10);
    EXPECT_TRUE(f().Cuño_fijo);
    mover(0, 0);
    EXPECT_EQ(f().X_cuño, 30);
}

}  // namespace

namespace {

// Ink pixels inside the printed code's box.
int tintaEnCodigo(Form1& f) {
    const CajaCodigo& c = f.Caja_codigo;
    int n = 0;
    for (int y = c.y; y < c.y + c.alto; ++y)
        for (int x = c.x; x < c.x + c.ancho; ++x) n += f.Dibujo.Picture1.Point(x, y) == Module1().Color_tinta;
    return n;
}

TEST_F(VentanaDiseño, ConUnaMisionCadaMovimientoDelRatonVuelveAImprimirElCodigo) {
    Module1().Texto_mision = QStringLiteral("ABCDEFGHIJKLMNOPQRST1530");
    Module1().activarMision(Module1_t::Mision::Detective);
    f().Command2->click();
    ASSERT_GT(f().Caja_codigo.ancho, 0);
    ASSERT_GT(tintaEnCodigo(f()), 20);
    f().Carga_cuño();  // a redraw from elsewhere leaves the code out
    ASSERT_EQ(tintaEnCodigo(f()), 0);
    mover(200, 200);
    EXPECT_GT(tintaEnCodigo(f()), 20);
}

TEST_F(VentanaDiseño, UnRedibujoPendienteSeHaceAntesDeImprimirCodigoYMarcos) {
    Module1().Texto_mision = QStringLiteral("ABCDEFGHIJKLMNOPQRST1530");
    Module1().activarMision(Module1_t::Mision::Destructor);
    f().C_Marco_E->click();
    ASSERT_GT(tintaEnCodigo(f()), 20);
    f().Text2->setText(QStringLiteral("MADRID"));
    f().B_F_color[8]->click();  // a direct redraw: the typed text is still pending when the ending starts
    EXPECT_FALSE(f().Redibujar);
    EXPECT_GT(tintaEnCodigo(f()), 20);
    const CajaTotal& caja = f().Caja_total;
    EXPECT_EQ(p1(caja.izquierda - 3, caja.arriba + 20), Negro);  // the outer frame around it all
}

}  // namespace
