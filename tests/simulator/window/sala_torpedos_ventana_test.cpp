// The torpedo room on the window: the tube lamps, the screen and its buttons, a shot at depth played over the side
// view, and the target-setting button's blinking pictures.
#include "simulator/window/simulador_fixture.h"

#include "platform/lienzo.h"
#include "resources/simulador_torpedos.h"

#include <QStringList>

namespace img = recursos::simulador;
using plataforma::Color;
using plataforma::RGB;

namespace {

// Red is the lamp of a loaded tube and the mark of the preferred tube on the screen.
const Color Rojo = RGB(255, 0, 0);
const Color Negro = RGB(0, 0, 0);

// Renders the widget and reads its middle pixel. The conversion to RGB32 lets pixel() return a
// plain colour for desdeQColor.
Color centro(plataforma::Figura* f) {
    const QImage i = f->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return plataforma::desdeQColor(QColor(i.pixel(i.width() / 2, i.height() / 2)));
}

// The tubes of a room whose place carries the red mark of the preferred tube, as "1 4".
QString tubosMarcados(F_K5193& k, bool popa, int tubos) {
    QStringList marcados;
    for (int n = 1; n <= tubos; ++n) {
        // Sample points go 18 rows apart: bow tube n at (355, 17 + 18(n-1)) and stern tube n at
        // (66, 35 + 18(n-1)), so bow tube 3 is read at (355, 53).
        const QPoint lugar = popa ? QPoint(66, (n - 1) * 18 + 35) : QPoint(355, (n - 1) * 18 + 17);
        if (k.Lienzo_pantallas().Point(lugar.x(), lugar.y()) == Rojo) marcados << QString::number(n);
    }
    // Gives an empty string when no tube carries the mark.
    return marcados.join(u' ');
}

}  // namespace

TEST_F(PantallasSimulador, UnaCargaCompletaEnciendeDiezLamparasRojasYUnFinDeCarreraPoneUnaVerde) {
    F_K5193& k = simulador();
    // A full load lights all six bow and four stern lamps red and sets the count labels to 6 and
    // 4.
    Interno(k).Carga_completa_tubos(false);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(centro(k.Sh_torpr[n]), Rojo) << "bow " << n;
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(centro(k.Sh_torpo[n]), Rojo) << "stern " << n;
    EXPECT_EQ(k.L_torpr->text(), "6");
    EXPECT_EQ(k.L_torpo->text(), "4");

    simulador::Ventana_K5193& v = Interno(k).v;
    // State 3 is what the launch test leaves in a fired tube, and its lamp turns black. State 1
    // lights green.
    v.Tubos_proa[2].Estado_tubo = 3;
    k.Ver_torpedos_proa(2);
    EXPECT_EQ(centro(k.Sh_torpr[2]), Negro);
    v.Tubos_popa[3].Estado_tubo = 1;
    k.Ver_torpedos_popa(3);
    EXPECT_EQ(centro(k.Sh_torpo[3]), RGB(0, 255, 0));
}

TEST_F(PantallasSimulador, PantallaDeLaSalaDeTorpedosYSusBotones) {
    F_K5193& k = simulador();
    Interno(k).Carga_completa_tubos(false);
    // Button 11 opens screen 12, whose target-setting buttons become visible.
    k.C_botones[11]->pulsar();
    EXPECT_EQ(k.Modulo().Pantalla_actual, 12);
    EXPECT_TRUE(k.B_TDest->isVisibleTo(k.P_pantallas.get()));
    // Forces the blink phase on, so the red mark is drawn when the screen is redrawn.
    Interno(k).m.Fase_parpadeo = true;
    k.Ver_Ptorpedos();
    EXPECT_EQ(k.Lienzo_pantallas().Point(355, 17), Rojo) << "preferred bow tube 1";

    // Each button steps the preferred tube through every tube of its room and back to the first, the red mark
    // following it: a button that turned back early would never let the player prefer the last tube.
    struct Ronda {
        const char* sala;
        plataforma::BotonComando* boton;
        bool popa;
        int tubos;
    };
    const Ronda rondas[] = {{"bow", k.B_Torpr.get(), false, 6}, {"stern", k.B_Torpo.get(), true, 4}};
    for (const Ronda& r : rondas) {
        for (int clic = 1; clic <= r.tubos; ++clic) {
            r.boton->pulsar();
            k.Ver_Ptorpedos();
            // With 6 bow tubes, clicks 1 to 5 give tubes 2 to 6 and click 6 wraps to 1. The
            // stern's 4 tubes wrap likewise on click 4.
            const int esperado = clic % r.tubos + 1;
            const simulador::Ventana_K5193& e = k.Estado();
            const int preferido = r.popa ? e.Tubo_preferente_popa : e.Tubo_preferente_proa;
            EXPECT_EQ(preferido, esperado) << r.sala << " button, click " << clic;
            // Exactly one tube may carry the mark, and it must be the preferred one.
            EXPECT_EQ(tubosMarcados(k, r.popa, r.tubos), QString::number(esperado))
                << r.sala << " button, click " << clic;
        }
    }

    // The buttons reach the engine: preferred tubes, target setting, bearings by mouse button.
    k.B_Torpr->pulsar();
    // Both rounds end back on tube 1, so one more press gives 2.
    EXPECT_EQ(k.Estado().Tubo_preferente_proa, 2);
    k.B_Torpo->pulsar();
    EXPECT_EQ(k.Estado().Tubo_preferente_popa, 2);
    k.B_TAcora->pulsar();
    EXPECT_EQ(k.Estado().Ajuste_blanco, 3);
    Interno(k).m.Demora_vista = 355.0f;
    // A right click on B_dch adds 10 and wraps past 360, so 355 becomes 5. A left click on B_izq
    // then takes 1 off, giving 4.
    k.B_dch->MouseDown(plataforma::vbRightButton, 0, 5, 5);
    EXPECT_EQ(k.Modulo().Demora_vista, 5.0f);
    k.B_izq->MouseDown(plataforma::vbLeftButton, 0, 5, 5);
    EXPECT_EQ(k.Modulo().Demora_vista, 4.0f);

    // The fire button: a right click unlocks, a left click asks for a shot.
    Interno(k).m.Disparo_enclavado = true;
    k.B_disparo->MouseDown(plataforma::vbRightButton, 0, 5, 5);
    EXPECT_FALSE(k.Modulo().Disparo_enclavado);
    k.B_disparo->pulsar();
    EXPECT_TRUE(k.Modulo().Orden_disparo);
}

TEST_F(PantallasSimulador, UnLanzamientoEnProfundidadDeslizaElTorpedoSobreLaVistaLateralYLuegoMuestraLaTripulacion) {
    F_K5193& k = simulador();
    simulador::Modulo_K5193& m = Interno(k).m;
    Interno(k).Carga_completa_tubos(false);
    // The same deep-water position the fixture's enJuego uses, set up by hand here with the boat
    // submerged at 20.
    m.Sub_x = 640;
    m.Sub_y = 240;
    for (auto& columna : m.Fondo_marino) columna.fill(8);
    aFlote(k, 20);
    m.Compresion_tiempo = 1;
    m.Reloj = 720;  // noon: the sky band is the day's sky
    k.Pantalla_apoyo(1);
    m.Disparo_enclavado = false;
    k.B_disparo->pulsar();
    ASSERT_TRUE(m.Orden_disparo);
    // Where the content sits before the shot, so the end check can show the recoil shake put it
    // back.
    const QPoint contenido = k.ventanaQt()->centralWidget()->pos();

    const int64_t inicio = reloj->ticks();
    QPoint carga;
    bool carga_visible = false, bloqueados = false;
    int pantalla = -1;
    Color cielo = -1;
    QImage calcula;
    // At 300 ticks the launch is under way: the charge picture slides along row 100 between x 350
    // and 420, the controls are locked, the screen is 0 and the sky band holds the noon sky.
    reloj->alLlegarA(inicio + 300, [&] {
        plataforma::CajaImagen* c = k.I_carga.get();
        carga = c->pos();
        carga_visible = !c->isHidden();
        bloqueados = m.Mandos_bloqueados;
        pantalla = m.Pantalla_actual;
        cielo = k.Lienzo_pantallas().Point(10, 10);
    });
    // By 1200 ticks the canvas shows the Calcula picture.
    reloj->alLlegarA(inicio + 1200, [&] { calcula = k.Lienzo_pantallas().Image(); });
    // One step plays the whole launch before it returns.
    tick(k);

    EXPECT_TRUE(carga_visible);
    EXPECT_EQ(carga.y(), 100);
    EXPECT_GE(carga.x(), 350);
    EXPECT_LE(carga.x(), 420);
    EXPECT_TRUE(bloqueados);
    EXPECT_EQ(pantalla, 0);
    EXPECT_EQ(cielo, RGB(0, 247, 250));
    EXPECT_EQ(calcula, img::Imagen_Calcula());
    // Afterwards the map screen is back, tube 1 is left in state 3, one torpedo is counted and the
    // controls are unlocked.
    EXPECT_EQ(m.Pantalla_actual, 1);
    EXPECT_TRUE(k.I_carga->isHidden());
    EXPECT_EQ(k.Estado().Tubos_proa[1].Estado_tubo, 3);
    EXPECT_EQ(m.Torpedos_disparados, 1);
    EXPECT_EQ(k.ventanaQt()->centralWidget()->pos(), contenido) << "the recoil puts the content back";
    EXPECT_FALSE(m.Mandos_bloqueados);
}

TEST_F(PantallasSimulador, ElBotonDeAjusteDelBlancoAlternaSusImagenesConElParpadeo) {
    F_K5193& k = simulador();
    Interno(k).Carga_completa_tubos(false);
    k.Pantalla_apoyo(12);
    // Reads the top-left pixel of the button's icon drawn at 60 by 21.
    auto fondo = [](plataforma::BotonComando* b) {
        const QImage i = b->icon().pixmap(QSize(60, 21)).toImage().convertToFormat(QImage::Format_RGB32);
        return plataforma::desdeQColor(QColor(i.pixel(0, 0)));
    };
    // With setting 2 selected, B_TCruce is red in the off phase and green in the on phase, while
    // the other two stay green.
    Interno(k).v.Ajuste_blanco = 2;
    Interno(k).m.Fase_parpadeo = false;
    k.Ver_Ptorpedos();
    EXPECT_EQ(fondo(k.B_TCruce.get()), Rojo);
    EXPECT_EQ(fondo(k.B_TDest.get()), RGB(0, 255, 0));
    EXPECT_EQ(fondo(k.B_TAcora.get()), RGB(0, 255, 0));
    Interno(k).m.Fase_parpadeo = true;
    k.Ver_Ptorpedos();
    EXPECT_EQ(fondo(k.B_TCruce.get()), RGB(0, 255, 0));
}
