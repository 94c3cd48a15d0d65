// The boat driven from the simulator window as a player would: the engine buttons, the compression button,
// the engine label, the planes and the rudder, and the instruments they move.
#include "simulator/displays/instrumentos.h"
#include "simulator/window/simulador_fixture.h"

#include <QTest>

using plataforma::RGB;

namespace {

// Every test takes its window from enJuego, so all of them start from the same surfaced game at
// (400, 300) with course 90.
class BarcoVentana : public PantallasSimulador {
protected:
    // A game under way on the surface in deep water, on the map screen, with air, fuel, energy and torpedoes.
    F_K5193& enJuego() {
        F_K5193& k = simulador();
        simulador::Modulo_K5193& m = Interno(k).m;
        m.Sub_x = 400;
        m.Sub_y = 300;
        // Fills every seabed column with one value, so the bottom is the same wherever the boat
        // moves during a test.
        for (auto& columna : m.Fondo_marino) columna.fill(8);
        m.Compresion_tiempo = 1;
        m.Reloj = 720;
        m.Rumbo = m.Demora_vista = 90;
        m.Tipo_maquinas = 1;
        // The reserves are set high so that none of them runs short during the few steps a test
        // takes.
        m.Oxigeno = m.Combustible = m.Carga_disponible = 999;
        m.En_superficie = true;
        Interno(k).v.Torpedos_a_bordo = 20;
        // Batteries are indexed from 1 to Num_baterias. With a charge of 111, battery 1 later
        // reads "100 %".
        for (int n = 1; n <= simulador::Num_baterias; ++n) Interno(k).v.Baterias[n].Carga = 111;
        k.Pantalla_apoyo(1);
        return k;
    }
    // Fires the simulation timer once, which runs one step of the game at once, not through the
    // event loop.
    static void tick(F_K5193& k) { k.Simulacion->disparar(); }
    // Logbook lines that begin with this text (after the time).
    static int enElLibro(F_K5193& k, const QString& texto) {
        int n = 0;
        // Drops everything up to the first '>', the time prefix. A line with no '>' gives indexOf
        // -1, so mid(0) keeps the whole line.
        for (const QString& l : k.Estado().Texto_impresora) n += l.mid(l.indexOf('>') + 1).startsWith(texto) ? 1 : 0;
        return n;
    }
    static QString ultima(F_K5193& k) {
        const QStringList& l = k.Estado().Texto_impresora;
        // An empty logbook gives a null string, so comparisons fail instead of reading past the
        // list.
        return l.isEmpty() ? QString() : l.last().mid(l.last().indexOf('>') + 1);
    }
};

}  // namespace

TEST_F(BarcoVentana, LosBotonesDeMaquinasLlevanElBarcoYSusLecturas) {
    F_K5193& k = enJuego();
    // Each click on "+" raises the order by one and logs it, so the last line names order 5.
    for (int i = 0; i < 5; ++i) k.B_subir->click();
    EXPECT_EQ(k.Modulo().Orden_maquinas, 5);
    EXPECT_EQ(ultima(k), " Se ordena el paso a 5");
    tick(k);
    EXPECT_EQ(k.E_vsub->text(), "20 Nds");
    EXPECT_EQ(k.I_velo->Picture(), simulador::instrumentos::M_velo(5));
    // On course 90 only x moves. One step at 20 knots adds 0.16, so the readouts still show 400
    // and 300.
    EXPECT_NEAR(k.Modulo().Sub_x, 400.16f, 1e-3);
    EXPECT_EQ(k.E_cx->text(), "400");
    EXPECT_EQ(k.E_cy->text(), "300");
    // One click on "-" lowers the order by one, from 5 to 4.
    k.B_Bajar->click();
    EXPECT_EQ(k.Modulo().Orden_maquinas, 4);
}

TEST_F(BarcoVentana, ElTimonGiraLaBrujula) {
    F_K5193& k = enJuego();
    for (int i = 0; i < 5; ++i) k.B_subir->click();
    for (int i = 0; i < 3; ++i) k.H_timon->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(k.Estado().Valor_H_timon, 3);
    for (int i = 0; i < 2; ++i) tick(k);
    // Two steps with rudder 3 at order 5 turn 90 into 93.84. E_rsub shows the whole degrees, 93.
    EXPECT_NEAR(k.Modulo().Rumbo, 93.84f, 1e-3);
    EXPECT_EQ(k.E_rsub->text(), "93");
    // The course needle lies where the compass formula puts it.
    const auto s = simulador::instrumentos::Aguja_rumbo(k.Modulo().Rumbo);
    // Samples the point 60% of the way along the needle's segment from (x1, y1) to (x2, y2), which
    // must be drawn black.
    EXPECT_EQ(k.P_brujula->lienzo().Point(s.x1 + (s.x2 - s.x1) * 0.6, s.y1 + (s.y2 - s.y1) * 0.6), RGB(0, 0, 0));
    // Taking the rudder back to 0 is what logs the course the boat was steadied on.
    k.H_timon->triggerAction(QAbstractSlider::SliderToMinimum);
    k.H_timon->fijarValue(0);
    EXPECT_EQ(ultima(k), " Se ordena cambiar el rumbo a 93");
}

TEST_F(BarcoVentana, UnArrastreDeLosTimonesDeProfundidadEscribeUnaLinea) {
    F_K5193& k = enJuego();
    const int antes = static_cast<int>(k.Estado().Texto_impresora.size());
    // While the slider is held down, the four value changes log nothing. Only the release adds one
    // line, with the final value.
    k.H_burbuja->setSliderDown(true);
    for (int v = 1; v <= 4; ++v) k.H_burbuja->setValue(v);
    k.H_burbuja->setSliderDown(false);
    EXPECT_EQ(k.Estado().Valor_H_burbuja, 4);
    EXPECT_EQ(static_cast<int>(k.Estado().Texto_impresora.size()), antes + 1);
    EXPECT_EQ(ultima(k), " Se ordena inmersión a - 4");
    EXPECT_EQ(k.Label_burbuja->text(), "SUMERGIENDO");
}

TEST_F(BarcoVentana, UnTicDuranteElArrastreDelTimonGobiernaConLaPosicionDelPulgar) {
    F_K5193& k = enJuego();
    k.mostrar();
    QCoreApplication::processEvents();
    for (int i = 0; i < 5; ++i) k.B_subir->click();
    plataforma::BarraDesplazamiento* h = k.H_timon.get();
    // The thumb stands in the middle (0): the mouse takes it and drags it to the right end.
    const QPoint centro = h->rect().center();
    // Pressing at the centre grabs the thumb at 0. Dragging to two pixels before the right end
    // moves it to a positive value.
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, centro);
    ASSERT_TRUE(h->isSliderDown());
    QTest::mouseMove(h, QPoint(h->width() - 2, centro.y()));
    ASSERT_GT(h->value(), 0) << "the thumb follows the mouse";
    const int timon = h->value();
    // The step reads the thumb's value at once, so the course changes while the mouse is still
    // down.
    tick(k);
    // The step has already turned by the thumb's place, with the mouse still down and nothing logged yet.
    EXPECT_EQ(k.Estado().Valor_H_timon, timon);
    EXPECT_GT(k.Modulo().Rumbo, 90.0f);
    EXPECT_EQ(enElLibro(k, QStringLiteral(" Se ordena cambiar el rumbo")), 0);
    // Let go there, then put back amidships: the course it was steadied on is logged once.
    QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, QPoint(h->width() - 2, centro.y()));
    EXPECT_EQ(k.Estado().Valor_H_timon, timon);
    EXPECT_EQ(enElLibro(k, QStringLiteral(" Se ordena cambiar el rumbo")), 0);
    h->triggerAction(QAbstractSlider::SliderToMinimum);
    h->fijarValue(0);
    EXPECT_EQ(k.Estado().Valor_H_timon, 0);
    EXPECT_EQ(enElLibro(k, QStringLiteral(" Se ordena cambiar el rumbo")), 1);
    // With the rudder at 0 the next step leaves the course exactly as it was.
    const float rumbo = k.Modulo().Rumbo;
    tick(k);
    EXPECT_FLOAT_EQ(k.Modulo().Rumbo, rumbo);
}

TEST_F(BarcoVentana, UnTicDuranteElArrastreDeLosTimonesDeProfundidadSumergeSinEsperarAlSoltar) {
    F_K5193& k = enJuego();
    k.mostrar();
    QCoreApplication::processEvents();
    plataforma::BarraDesplazamiento* h = k.H_burbuja.get();
    const QPoint centro = h->rect().center();
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, centro);
    QTest::mouseMove(h, QPoint(h->width() - 2, centro.y()));
    const int planos = h->value();
    ASSERT_GT(planos, 0);
    // The planes act on the tick during the drag, while the order is logged only on release, with
    // the thumb's value.
    tick(k);
    EXPECT_EQ(k.Estado().Valor_H_burbuja, planos);
    EXPECT_GT(k.Modulo().Profundidad, 0.0f) << "the planes bite while the mouse is still down";
    EXPECT_EQ(enElLibro(k, QStringLiteral(" Se ordena inmersión")), 0) << "the order is logged when the move ends";
    QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, QPoint(h->width() - 2, centro.y()));
    EXPECT_EQ(enElLibro(k, QStringLiteral(" Se ordena inmersión a - %1").arg(planos)), 1);
    EXPECT_EQ(k.Label_burbuja->text(), "SUMERGIENDO");
}

TEST_F(BarcoVentana, SumergirseCambiaLaEtiquetaDeMaquinasYElManometro) {
    F_K5193& k = enJuego();
    // With the planes at maximum, six steps take the boat to depth 1.2. The engines switch to
    // electric, the depth readout still shows 0, and the radar button turns to the hydrophones.
    k.H_burbuja->triggerAction(QAbstractSlider::SliderToMaximum);
    for (int i = 0; i < 6; ++i) tick(k);
    EXPECT_EQ(k.L_maquinas->text(), "ELECTRIC.");
    EXPECT_NEAR(k.Modulo().Profundidad, 1.2f, 1e-4);
    EXPECT_EQ(k.E_prsub->text(), "0");
    EXPECT_EQ(k.B_radar->toolTip(), "Radar/Hidrofonos");
    // Surfaced again the diesel can be started from the label.
    k.H_burbuja->triggerAction(QAbstractSlider::SliderToMinimum);
    // Seven steps with the planes at minimum bring the depth back to exactly 0.
    for (int i = 0; i < 7; ++i) tick(k);
    EXPECT_EQ(k.Modulo().Profundidad, 0.0f);
    EXPECT_EQ(k.B_radar->toolTip(), "Radar/Serviolas");
    QTest::mouseClick(k.L_maquinas.get(), Qt::LeftButton);
    EXPECT_EQ(k.L_maquinas->text(), "DIESEL");
}

TEST_F(BarcoVentana, BotonDeCompresionSegunElBotonDelRaton) {
    F_K5193& k = enJuego();
    // From 1, two right clicks raise the compression to 3, and one left click brings it straight
    // back to 1.
    QTest::mouseClick(k.B_retardar.get(), Qt::RightButton);
    QTest::mouseClick(k.B_retardar.get(), Qt::RightButton);
    EXPECT_EQ(k.Modulo().Compresion_tiempo, 3);
    EXPECT_EQ(k.L_retardo->text(), "3");
    QTest::mouseClick(k.B_retardar.get(), Qt::LeftButton);
    EXPECT_EQ(k.Modulo().Compresion_tiempo, 1);
    EXPECT_EQ(k.B_retardar->toolTip(), "Tiempo");
    EXPECT_EQ(k.B_Perisco->toolTip(), "Prof.Periscopio");
}

TEST_F(BarcoVentana, BotonesDeBateriasEnLaPantallaDeBaterias) {
    F_K5193& k = enJuego();
    Interno(k).v.Baterias[2].Carga = 30;
    // Screen button 3 shows the batteries. The step then gives each battery button its charge as a
    // tooltip: 30 reads "27 %".
    k.C_botones[3]->click();
    tick(k);
    EXPECT_EQ(k.B_bateria[2]->toolTip(), "27 %");
    EXPECT_EQ(k.B_bateria[1]->toolTip(), "100 %");
    k.B_bateria[2]->click();
    EXPECT_EQ(k.Estado().Baterias[2].Estado, 3);
}

TEST_F(BarcoVentana, NivelarLosTimonesDeProfundidadConservaElFondoDeLaEtiqueta) {
    F_K5193& k = enJuego();
    const QColor fondo = k.Label_burbuja->palette().color(QPalette::Window);
    // One step down on the planes, then two clicks on the periscope-depth button, bring the planes
    // back to level. Only the label's text colour turns blue.
    k.H_burbuja->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    k.B_Perisco->click();
    k.B_Perisco->click();
    EXPECT_EQ(k.Label_burbuja->text(), "NIVELADO");
    EXPECT_EQ(k.Label_burbuja->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(k.Label_burbuja->palette().color(QPalette::Window), fondo) << "only the ink changes";
}
