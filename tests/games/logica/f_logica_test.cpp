#include "games/juegos_fixture.h"
#include "resources/fichas_parejas.h"
#include "support/guion_sorteos.h"

#include <QTest>
#include <array>
#include <set>
#include <string>

using namespace plataforma;
using juegos::colorFicha;

class VentanaLogica : public VentanaDeColeccion {
protected:
    // The logic window loaded and shown, the game it dealt drawing from the fixture sheet of its Juego_dibujos in
    // place of the stored one (put in before anything has drawn from the sheet).
    F_Logica& abrir() {
        F_Logica& l = Ventanas::F_Logica();
        l.cargar();
        l.I_patron->setPicture(juegos::hojaFixture(l.Juego_dibujos));
        l.mostrar();
        return l;
    }
    // A row of palette boxes double-clicked; no box expected unless the test scripted one.
    static void fila(F_Logica& l, std::initializer_list<int> indices) {
        for (int i : indices) l.P_selecciona_DblClick(i);
    }
    // A row that is never right: slot 0 takes another tile than the hidden one.
    static int otroQueElOculto(const F_Logica& l) { return (l.Combinacion_oculta[0] + 1) % 6; }
    static void filaFallida(F_Logica& l) {
        const int otro = otroQueElOculto(l);
        fila(l, {otro, otro, otro, otro, otro, otro});
    }
    static void filaAcertada(F_Logica& l) {
        for (int i = 0; i < 6; ++i) l.P_selecciona_DblClick(l.Combinacion_oculta[i]);
    }
    // What a palette box must show: tile t of `hoja` unstretched at its top left, the rest of the box its
    // background. Compared whole, pixel for pixel: the stored sheets share their layout and their shapes' colours,
    // so the same tile of two sheets can agree at a few chosen points.
    static QImage cajaEsperada(const Lienzo& caja, const QImage& hoja, int t) {
        QImage img(caja.ancho(), caja.alto(), QImage::Format_RGB32);
        img.fill(aQRgb(caja.BackColor()));
        for (int y = 0; y < recursos::LadoFicha; ++y)
            for (int x = 0; x < recursos::LadoFicha; ++x)
                img.setPixel(x, y, hoja.pixel(32 * (t % 7) + x, 32 * (t / 7) + y));
        return img;
    }
};

TEST_F(VentanaLogica, DiseñoDeLaVentana) {
    F_Logica& l = Ventanas::F_Logica();
    l.cargar();
    EXPECT_EQ(l.anchoCliente(), 373);
    EXPECT_EQ(l.altoCliente(), 481);
    EXPECT_EQ(l.P_pantalla->geometry(), QRect(8, 16, 297, 373));
    EXPECT_EQ(l.VScroll1->geometry(), QRect(336, 16, 25, 393));
    EXPECT_EQ(l.VScroll1->Min(), 0);
    EXPECT_EQ(l.VScroll1->Max(), 17);
    EXPECT_EQ(l.Command1->text(), QStringLiteral("NUEVO JUEGO"));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(l.P_selecciona[i]->geometry(), QRect(16 + 40 * i, 16, 34, 34));
    EXPECT_FALSE(l.I_patron->isVisible());
}

TEST_F(VentanaLogica, CargarLaVentanaReparteUnJuegoConLasFichasDeSuHoja) {
    F_Logica& l = abrir();
    EXPECT_EQ(l.I_patron->Picture(), juegos::hojaFixture(l.Juego_dibujos));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(l.P_selecciona[i]->lienzo().Point(0, 0), colorFicha(l.Juego_dibujos, l.Paleta[i])) << i;
        EXPECT_EQ(l.P_selecciona[i]->lienzo().Point(31, 31), colorFicha(l.Juego_dibujos, l.Paleta[i])) << i;
    }
    EXPECT_EQ(l.Fila_actual, 0);
    EXPECT_EQ(l.Hueco_actual, 0);
}

TEST_F(VentanaLogica, CadaJuegoTomaLaHojaGuardadaDeSuJuegoDeDibujos) {
    // Each stored sheet in turn, out of order, dealt by NUEVO JUEGO with scripted draws: the sheet, the six
    // palette tiles (spread over the sheet's rows and columns), then the hidden row.
    struct Caso {
        int16_t juego;
        std::array<int, 6> paleta;
    };
    const Caso casos[] = {
        {2, {0, 8, 16, 24, 32, 40}},
        {0, {48, 6, 42, 13, 29, 35}},
        {3, {3, 10, 17, 45, 38, 21}},
        {1, {44, 1, 20, 33, 12, 27}},
    };
    for (int j = 0; j < 4; ++j)
        for (int k = j + 1; k < 4; ++k)
            ASSERT_NE(recursos::hoja_parejas(j), recursos::hoja_parejas(k)) << "sheets " << j << " and " << k;

    F_Logica& l = Ventanas::F_Logica();
    l.cargar();
    l.mostrar();
    for (const Caso& c : casos) {
        SCOPED_TRACE("sheet " + std::to_string(c.juego));
        {
            prueba::GuionSorteos guion{prueba::GuionSorteos::Da(c.juego, 4)};
            for (int t : c.paleta) guion.Sorteos({prueba::GuionSorteos::Da(t, 49)});
            for (int i = 0; i < 6; ++i) guion.Sorteos({prueba::GuionSorteos::Da(5 - i, 6)});
            l.Command1->pulsar();
            EXPECT_TRUE(guion.sorteos.empty()) << "every scripted draw was taken";
        }
        ASSERT_EQ(l.Juego_dibujos, c.juego);
        const QImage& hoja = recursos::hoja_parejas(c.juego);
        EXPECT_EQ(l.I_patron->Picture(), hoja);
        for (int i = 0; i < 6; ++i) {
            const int t = c.paleta[static_cast<size_t>(i)];
            ASSERT_EQ(l.Paleta[i], t) << "palette box " << i;
            const Lienzo& caja = l.P_selecciona[i]->lienzo();
            EXPECT_TRUE(juegos::mismosPixeles(caja.imagen(), cajaEsperada(caja, hoja, t))) << "palette box " << i;
        }
    }
}

TEST_F(VentanaLogica, ElDobleClicRellenaYPuntuaLaFila) {
    F_Logica& l = abrir();
    prueba::GuionDialogos guion;
    const int otro = otroQueElOculto(l);
    l.P_selecciona_DblClick(otro);
    EXPECT_EQ(l.Intentos[0][0], l.Paleta[otro]);
    EXPECT_EQ(l.Hueco_actual, 1);
    const Lienzo& p = l.P_pantalla->lienzo();
    EXPECT_EQ(p.Point(8, 8), colorFicha(l.Juego_dibujos, l.Paleta[otro]));
    EXPECT_EQ(p.Point(6, 6), Negro);
    for (int i = 0; i < 5; ++i) l.P_selecciona_DblClick(otro);
    EXPECT_EQ(guion.pitidos(), 1);
    EXPECT_TRUE(l.Evaluada[0]);
    EXPECT_EQ(l.Fila_actual, 1);
    EXPECT_EQ(l.Hueco_actual, 0);
    EXPECT_GE(l.Aciertos[0], 1) << "one tile of the palette is right wherever it lies";
    EXPECT_EQ(p.Point(245, 20), RGB(255, 0, 0));
}

TEST_F(VentanaLogica, ElClicSencilloNoHaceNada) {
    F_Logica& l = abrir();
    QTest::mouseClick(l.P_selecciona[0], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(l.Hueco_actual, 0);
    QTest::mouseDClick(l.P_selecciona[3], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(l.Hueco_actual, 1);
    EXPECT_EQ(l.Intentos[0][0], l.Paleta[3]);
}

TEST_F(VentanaLogica, GanarFelicitaAbreElRegaloYEmpiezaOtroJuego) {
    F_Logica& l = abrir();
    filaFallida(l);
    prueba::GuionDialogos guion;
    guion.msgBox(QStringLiteral("MUY BIEN, ACABASTE EL JUEGO, PREPARATE PARA EL REGALO"), vbInformation,
                 QStringLiteral("ENHORABUENA"));
    guion.cancelarArchivo();
    filaAcertada(l);
    guion.comprobarTerminado();
    EXPECT_EQ(l.Fila_actual, 0) << "a new game";
    EXPECT_EQ(l.Hueco_actual, 0);
    EXPECT_FALSE(l.Evaluada[0]);
    EXPECT_EQ(l.VScroll1->Value(), 0);
    EXPECT_EQ(l.P_pantalla->lienzo().Point(8, 8), Blanco);
}

TEST_F(VentanaLogica, LaFila25FallidaPierdeYLaAcertadaGana) {
    for (const bool acierta : {false, true}) {
        F_Logica& l = abrir();
        l.Inicializa_juego();
        for (int f = 0; f < 24; ++f) filaFallida(l);
        ASSERT_EQ(l.Fila_actual, 24);
        EXPECT_EQ(l.VScroll1->Value(), 16);
        EXPECT_EQ(l.Primera_fila, 16);
        prueba::GuionDialogos guion;
        if (acierta) {
            guion.msgBox(QStringLiteral("MUY BIEN, ACABASTE EL JUEGO, PREPARATE PARA EL REGALO"), vbInformation,
                         QStringLiteral("ENHORABUENA"));
            guion.cancelarArchivo();
            filaAcertada(l);
        } else {
            guion.msgBox(QStringLiteral("HAS PERDIDO"), vbInformation, QStringLiteral("LO SIENTO"));
            filaFallida(l);
        }
        guion.comprobarTerminado();
        EXPECT_EQ(l.Fila_actual, 0);
        EXPECT_EQ(l.Primera_fila, 0);
    }
}

TEST_F(VentanaLogica, LaVistaBajaConCadaFilaDesdeLaNovenaYNoPasaDe17) {
    F_Logica& l = abrir();
    for (int f = 0; f < 24; ++f) {
        filaFallida(l);
        const int esperado = std::min(std::max(0, l.Fila_actual - 8), 17);
        EXPECT_EQ(l.VScroll1->Value(), esperado) << "after row " << f;
        EXPECT_EQ(l.Primera_fila, esperado);
        EXPECT_LE(l.Primera_fila, 17);
    }
}

TEST_F(VentanaLogica, LaBarraNoBajaMasAllaDeLaFilaQueSeRellena) {
    F_Logica& l = abrir();
    for (int f = 0; f < 3; ++f) filaFallida(l);
    l.VScroll1->fijarValue(10);
    EXPECT_EQ(l.VScroll1->Value(), 3);
    EXPECT_EQ(l.Primera_fila, 3);
}

TEST_F(VentanaLogica, UnDobleClicConLaFilaOcultaLaTraeArribaSinPasarDe17) {
    F_Logica& l = abrir();
    for (int f = 0; f < 12; ++f) filaFallida(l);
    l.VScroll1->fijarValue(0);
    ASSERT_EQ(l.Primera_fila, 0);
    const int otro = otroQueElOculto(l);
    l.P_selecciona_DblClick(otro);
    EXPECT_EQ(l.Primera_fila, 12);
    EXPECT_EQ(l.VScroll1->Value(), 12);
    // The row being filled is drawn as the first row shown.
    EXPECT_EQ(l.P_pantalla->lienzo().Point(8, 8), colorFicha(l.Juego_dibujos, l.Paleta[otro]));

    for (int f = 0; f < 9; ++f) filaFallida(l);  // ends on row 21, slot 1
    ASSERT_EQ(l.Fila_actual, 21);
    l.VScroll1->fijarValue(2);
    l.P_selecciona_DblClick(otro);
    EXPECT_EQ(l.Primera_fila, 17);
    EXPECT_EQ(l.VScroll1->Value(), 17);
}

TEST_F(VentanaLogica, ElBotonNuevoJuegoReparteOtraVez) {
    F_Logica& l = abrir();
    filaFallida(l);
    l.Command1->pulsar();
    EXPECT_EQ(l.Fila_actual, 0);
    EXPECT_FALSE(l.Evaluada[0]);
    EXPECT_EQ(l.Intentos[0][0], logica::Vacio);
}

// ---- Start-up and the main window's menu ----------------------------------------------------------------------------

TEST_F(VentanaLogica, ElArranquePreparaUnJuegoOcultoYLosMenusAbrenAmbosJuegos) {
    Form1& f = Ventanas::Form1();
    f.mostrar();
    F_parejas& p = Ventanas::F_parejas();
    F_Logica& l = Ventanas::F_Logica();
    ASSERT_TRUE(p.estaCargada());
    ASSERT_TRUE(l.estaCargada());
    EXPECT_FALSE(p.esVisible());
    EXPECT_FALSE(l.esVisible());
    EXPECT_FALSE(p.Temporizador->Enabled()) << "no pairs game before an opener starts one";
    // The logic game is dealt with the stored sheet of its Juego_dibujos, the one the pairs window shows too.
    EXPECT_EQ(l.I_patron->Picture(), p.I_patron[l.Juego_dibujos]->Picture());
    EXPECT_EQ(l.Fila_actual, 0);
    EXPECT_EQ(std::set<int16_t>(l.Paleta, l.Paleta + 6).size(), 6u);

    f.Menu_Foto_Parejas->elegir();
    EXPECT_TRUE(p.esVisible());
    EXPECT_EQ(Module1().Modo_parejas, 1);
    EXPECT_TRUE(p.Temporizador->Enabled());
    EXPECT_FALSE(p.P_barra.widget()->isVisible()) << "no clock from the menu";

    filaFallida(l);
    f.Menu_Foto_Logica->elegir();
    EXPECT_TRUE(l.esVisible());
    EXPECT_EQ(l.Fila_actual, 0) << "the menu always starts a new game";
    EXPECT_FALSE(l.Evaluada[0]);
}

TEST_F(VentanaLogica, UnJuegoDeLogicaNoVuelveACargarLaVentanaDeParejas) {
    // The sheets are stored pictures of their own: dealing and drawing a logic game needs no pairs window, so one
    // unloaded stays unloaded while logic games are dealt and played.
    Form1& f = Ventanas::Form1();
    f.mostrar();
    F_parejas& p = Ventanas::F_parejas();
    F_Logica& l = Ventanas::F_Logica();
    ASSERT_TRUE(p.estaCargada()) << "the start-up prepares both games";
    p.descargar();
    ASSERT_FALSE(p.estaCargada());

    auto juegaConSuHoja = [&](const char* como) {
        SCOPED_TRACE(como);
        QCoreApplication::processEvents();  // the palette and the board are painted
        const QImage& hoja = recursos::hoja_parejas(l.Juego_dibujos);
        EXPECT_EQ(l.I_patron->Picture(), hoja);
        for (int i = 0; i < 6; ++i) {
            const Lienzo& caja = l.P_selecciona[i]->lienzo();
            EXPECT_TRUE(juegos::mismosPixeles(caja.imagen(), cajaEsperada(caja, hoja, l.Paleta[i])))
                << "palette box " << i;
        }
        filaFallida(l);  // a row played: drawn from the sheet onto the board
        EXPECT_EQ(l.Fila_actual, 1);
        EXPECT_FALSE(p.estaCargada()) << "the pairs window was loaded again";
    };
    f.Menu_Foto_Logica->elegir();
    ASSERT_TRUE(l.esVisible());
    juegaConSuHoja("from the main window's menu");
    l.Command1->pulsar();
    juegaConSuHoja("NUEVO JUEGO");
}
