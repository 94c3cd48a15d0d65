// The supply and debris buttons on the window, their pictures on the support screen, and the debris release
// played by a step with the player's answer.
#include "simulator/window/simulador_fixture.h"

#include "platform/lienzo.h"
#include "resources/simulador_suministros.h"

namespace img = recursos::simulador;
using plataforma::Color;
using plataforma::RGB;

TEST_F(PantallasSimulador, BotonesDeSuministrosConAyudaYPeticion) {
    F_K5193& k = simulador();
    simulador::Modulo_K5193& m = Interno(k).m;
    // The help texts must match these strings exactly.
    EXPECT_EQ(k.B_abastece->toolTip(), "Abastecimiento");
    EXPECT_EQ(k.B_restos->toolTip(), "Lanzar restos (EMERGENCIA)");
    // The controls are unlocked before the clicks, as the launch tests also do. The clicks only
    // raise the orders, which a step carries out.
    m.Mandos_bloqueados = false;
    k.B_abastece->click();
    k.B_restos->click();
    EXPECT_TRUE(m.Orden_pedido);
    EXPECT_TRUE(m.Orden_restos);

    // A disabled button takes no click.
    m.Orden_restos = false;
    k.B_restos->setEnabled(false);
    k.B_restos->click();
    EXPECT_FALSE(m.Orden_restos);
}

TEST_F(PantallasSimulador, ImagenesDeSuministrosEnLaPantallaDeApoyo) {
    F_K5193& k = simulador();
    // Muestra_imagen replaces the whole canvas with the resource picture, so the comparison covers
    // every pixel.
    k.Pantalla_apoyo(50);
    k.Muestra_imagen(simulador::Imagen::Imagen_Abastece);
    EXPECT_EQ(k.Lienzo_pantallas().Image(), img::Imagen_Abastece());
    k.Muestra_imagen(simulador::Imagen::Imagen_Torp);
    EXPECT_EQ(k.Lienzo_pantallas().Image(), img::Imagen_Torp());
}

TEST_F(PantallasSimulador, TercerLanzamientoDeRestosApagaElBoton) {
    F_K5193& k = simulador();
    simulador::Modulo_K5193& m = Interno(k).m;
    for (auto& columna : m.Fondo_marino) columna.fill(8);
    aFlote(k, 0);
    m.Combustible = 500;
    m.Oxigeno = 600;
    m.Divisas = 5000;
    // Two releases already made, so this one is the third. It leaves Divisas at 0 and takes 200
    // off both fuel and oxygen.
    m.Restos_lanzados = 2;
    k.Pantalla_apoyo(1);
    m.Mandos_bloqueados = false;
    k.B_restos->click();
    ASSERT_TRUE(m.Orden_restos);

    const int64_t inicio = reloj->ticks();
    int pantalla = -1;
    bool carga_visible = false;
    QPoint carga;
    QImage torp;
    // At 200 ticks the release is on screen 0 with the charge sliding along row 100. By 900 the
    // canvas holds the Imagen_Torp picture.
    reloj->alLlegarA(inicio + 200, [&] {
        pantalla = m.Pantalla_actual;
        carga_visible = !k.I_carga->isHidden();
        carga = k.I_carga->pos();
    });
    reloj->alLlegarA(inicio + 900, [&] { torp = k.Lienzo_pantallas().Image(); });
    // Scripts the one confirmation box: its text, yes/no buttons with exclamation icon, and its
    // title, answered yes. comprobarTerminado then checks that every scripted box was shown.
    prueba::GuionDialogos guion;
    guion.msgBox(QStringLiteral("CAPITAN...¿ESTA SEGURO DE QUE QUIERE LANZAR RESTOS?"),
                 plataforma::vbYesNo + plataforma::vbExclamation, QStringLiteral("LANZAR RESTOS"), plataforma::vbYes);
    tick(k);
    guion.comprobarTerminado();

    EXPECT_EQ(m.Restos_lanzados, 3);
    EXPECT_FALSE(m.Orden_restos);
    EXPECT_EQ(m.Divisas, 0);
    EXPECT_FLOAT_EQ(m.Combustible, 300.0f);
    EXPECT_FLOAT_EQ(m.Oxigeno, 400.0f);
    EXPECT_EQ(pantalla, 0);
    EXPECT_TRUE(carga_visible);
    EXPECT_EQ(carga.y(), 100);
    EXPECT_GE(carga.x(), 350);
    EXPECT_LE(carga.x(), 420);
    EXPECT_EQ(torp, img::Imagen_Torp());
    EXPECT_TRUE(k.I_carga->isHidden());
    EXPECT_EQ(m.Pantalla_actual, 1);
    // The third release switches the button off, and the step leaves the map screen and unlocked
    // controls behind.
    EXPECT_FALSE(k.B_restos->isEnabled());
    EXPECT_FALSE(m.Mandos_bloqueados);
}

TEST_F(PantallasSimulador, PedidoRechazadoPorDivisasConSuCaja) {
    F_K5193& k = simulador();
    simulador::Modulo_K5193& m = Interno(k).m;
    for (auto& columna : m.Fondo_marino) columna.fill(8);
    aFlote(k, 0);
    // 1000 in currency is not enough for an order. The step shows the information box, drops the
    // order, brings no supplier and leaves the button on.
    m.Divisas = 1000;
    k.Pantalla_apoyo(1);
    m.Mandos_bloqueados = false;
    k.B_abastece->click();

    prueba::GuionDialogos guion;
    guion.msgBox(QStringLiteral("        CAPITAN,ACTUALMENTE NO PUEDE HACER PEDIDOS\r\n"
                                "               NO HAY SUFICIENTES DIVISAS PARA ELLO"),
                 plataforma::vbInformation, QStringLiteral("SOLICITUD DE SUMINISTROS"));
    tick(k);
    guion.comprobarTerminado();
    EXPECT_FALSE(m.Orden_pedido);
    EXPECT_FALSE(m.Abastecedor_presente);
    EXPECT_TRUE(k.B_abastece->isEnabled());
}
