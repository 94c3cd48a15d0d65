// The title-bar marquee and the web button on the main window: ticks of Timer1 move the title on by one
// character; the web button opens the stored address and starts the marquee again.
#include "controles_fixture.h"

#include "logic/app/marquesina.h"
#include "support/navegador.h"

#include <QTest>
#include <QUrl>

using namespace plataforma;
using prueba::Navegador;

namespace {

const QString Blancos50(50, QLatin1Char(' '));

TEST_F(VentanaDiseño, ElTituloDeDiseñoMuestraLaDireccionHastaElPrimerTic) {
    EXPECT_EQ(f().titulo(), QStringLiteral("TARVELIN DE CORREOS   https://www.example.org/tarvelin"));
    EXPECT_EQ(f().Timer1->Interval(), 100);
    f().Timer1->fijarEnabled(true);
    EXPECT_TRUE(f().Timer1->Enabled());
    EXPECT_EQ(f().Posicion_marquesina, 0);
}

TEST_F(VentanaDiseño, LaMarquesinaEmpiezaConCincuentaBlancosYAvanzaUnCaracterPorTic) {
    f().Timer1->disparar();
    EXPECT_EQ(f().Posicion_marquesina, 1);
    EXPECT_EQ(f().titulo(), Blancos50);
    f().Timer1->disparar();
    const QString primero = marquesina::Textos_llanos()[0];
    EXPECT_EQ(f().titulo(), QString(49, QLatin1Char(' ')) + primero.left(1));
    for (int i = 0; i < 49; ++i) f().Timer1->disparar();
    EXPECT_EQ(f().titulo(), primero.left(50));
}

TEST_F(VentanaDiseño, AlFinalElTituloSeAcortaYLuegoVuelveAEmpezar) {
    const int largo = static_cast<int>(f().Texto_marquesina.size());
    // The tick has moved the position to largo - 2, and the window from there holds only the last
    // three blanks: largo - (largo - 2) + 1 = 3 characters.
    ASSERT_EQ(f().Texto_marquesina, marquesina::Construye(marquesina::Listas_guardadas()));
    f().Posicion_marquesina = static_cast<int16_t>(largo - 3);
    f().Timer1->disparar();
    EXPECT_EQ(f().titulo(), QStringLiteral("   "));
    f().Timer1->disparar();
    f().Timer1->disparar();
    EXPECT_EQ(f().Posicion_marquesina, largo);
    EXPECT_EQ(f().titulo(), QStringLiteral(" "));
    // After the last character the position wraps to 1 rather than 0, so the title goes straight
    // back to the fifty leading blanks.
    f().Timer1->disparar();
    EXPECT_EQ(f().Posicion_marquesina, 1);
    EXPECT_EQ(f().titulo(), Blancos50);
}

// The scripted box waits about 300 ms in QTest::qWait, which runs the event loop, so the real
// Timer1 keeps firing while MsgBox blocks. The timer is switched off again at the end so that
// later tests start from a still marquee.
TEST_F(VentanaDiseño, LaMarquesinaSigueMientrasEsperaUnDialogo) {
    f().Timer1->fijarEnabled(true);
    prueba::GuionDialogos guion;
    guion.msgBox(QStringLiteral("x"), vbOKOnly, prueba::cualquiera, vbOK, [] {
        for (int i = 0; i < 30; ++i) QTest::qWait(10);
    });
    const int antes = f().Posicion_marquesina;
    MsgBox(QStringLiteral("x"));
    EXPECT_GT(f().Posicion_marquesina, antes);
    f().Timer1->fijarEnabled(false);
}

TEST_F(VentanaDiseño, ElBotonWebAbreLaDireccionYReiniciaLaMarquesina) {
    Navegador navegador;
    // 300 ticks carry the marquee well past its opening blanks, so a reset that happened to leave
    // the title unchanged could not pass unnoticed.
    for (int i = 0; i < 300; ++i) f().Timer1->disparar();
    ASSERT_NE(f().titulo(), Blancos50);
    f().C_internet->click();
    // The click sets the position back to 0, and the browser double records exactly one opened
    // address.
    EXPECT_EQ(f().Posicion_marquesina, 0);
    ASSERT_EQ(navegador.abiertas.size(), 1);
    EXPECT_EQ(navegador.abiertas[0], QUrl(QStringLiteral("https://www.example.org/tarvelin")));
    f().Timer1->disparar();
    EXPECT_EQ(f().titulo(), Blancos50);
}

// Typing in Text1 leaves a redraw pending; the web button carries it out before doing anything
// else, so Redibujar is clear afterwards.
TEST_F(VentanaDiseño, ElBotonWebHaceElCambioPendienteAntes) {
    Navegador navegador;
    f().Text1->setText(QStringLiteral("ANA"));
    f().C_internet->click();
    EXPECT_FALSE(f().Redibujar);
}

// Two clicks made from different generator states are followed by the same Rnd value, so the click
// leaves the generator in the same state whatever it held before.
TEST_F(VentanaDiseño, TrasElBotonWebElGeneradorDaSiempreLoMismo) {
    Navegador navegador;
    generador().fijarEstado(0x111111);
    f().C_internet->click();
    const float a = Rnd();
    generador().fijarEstado(0xFEDCBA);
    Rnd();
    f().C_internet->click();
    EXPECT_EQ(Rnd(), a);
}

TEST_F(VentanaDiseño, SoloSeAbrenDireccionesWeb) {
    // Whatever a stored text says, nothing but http and https reaches the desktop.
    Navegador navegador;
    // The file address is enciphered into the stored list form, so that the button's own decoding
    // hands that address back.
    QString lista = marquesina::Lista_cifrada(QStringLiteral("file:///etc/passwd"));
    f().Textos_cifrados[marquesina::IndiceDireccion] = lista;
    f().C_internet->click();
    EXPECT_TRUE(navegador.abiertas.isEmpty());
}

}  // namespace
