// The sensors on the window: the sonar screen's frame and section, the radar scope P_radar over I_radar, and the
// radar and sonar buttons driven as the player drives them.
#include "simulator/window/simulador_fixture.h"

#include "platform/lienzo.h"
#include "resources/simulador_sensores.h"
#include "simulator/displays/vista_sonar.h"

#include <gtest/gtest.h>

using plataforma::RGB;
namespace sn = simulador::sonar;
namespace img = recursos::simulador;

namespace {

const plataforma::Color Blanco = RGB(255, 255, 255);
const plataforma::Color Negro = RGB(0, 0, 0);

// Draws the button's icon at `tam` in RGB32, so it can be compared with the resource pictures.
QImage cara_de(plataforma::BotonComando* b, QSize tam) {
    return b->icon().pixmap(tam).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST_F(PantallasSimulador, SonarConAgua40LlevaALasAlarmas) {
    F_K5193& k = simulador();
    aFlote(k, 20);
    // 40 of water on board sends the sonar button to the alarms, showing the first alarm label and
    // hiding B_sonar. At 39 the sonar screen opens.
    Interno(k).m.Agua_a_bordo = 40.0f;
    k.C_botones[1]->pulsar();
    EXPECT_EQ(k.Modulo().Pantalla_actual, simulador::Pantalla_alarmas);
    EXPECT_TRUE(k.L_alarma[1]->isVisibleTo(k.P_pantallas.get()));
    EXPECT_FALSE(k.B_sonar->isVisibleTo(k.P_pantallas.get()));

    Interno(k).m.Agua_a_bordo = 39.0f;
    k.C_botones[1]->pulsar();
    EXPECT_EQ(k.Modulo().Pantalla_actual, simulador::Pantalla_sonar);
    EXPECT_TRUE(k.B_sonar->isVisibleTo(k.P_pantallas.get()));
    EXPECT_EQ(k.Lienzo_pantallas().Point(400, 200), sn::Escala);
}

TEST_F(PantallasSimulador, ElBotonDelSonarSondeaYElTickRedibujaLaSeccion) {
    F_K5193& k = simulador();
    aFlote(k, 0);
    simulador::Modulo_K5193& m = Interno(k).m;
    // A flat bottom of 4 under every column, with the boat heading 90.
    for (auto& columna : m.Fondo_marino) columna.fill(4);
    m.Sub_x = 400;
    m.Sub_y = 300;
    m.Rumbo = 90;
    k.C_botones[1]->pulsar();
    EXPECT_EQ(k.Lienzo_pantallas().Point(300, 30), sn::Fondo) << "no ping yet: land up to the surface";

    // A right click fixes the sonar. A left click releases it and pings, filling Sonar_fondo from
    // the bottom (index 7 reads 4).
    k.B_sonar->MouseDown(plataforma::vbRightButton, 0, 5, 5);
    EXPECT_TRUE(m.Sonar_fijo);
    k.B_sonar->MouseDown(plataforma::vbLeftButton, 0, 5, 5);
    EXPECT_FALSE(m.Sonar_fijo);
    EXPECT_TRUE(m.Ping_sonar);
    EXPECT_EQ(m.Sonar_fondo[7], 4);
    m.Sonar_restos[3] = 1;  // a destroyer's wreck under the fourth sample
    tick(k);
    EXPECT_EQ(k.Lienzo_pantallas().Point(300, 30), sn::Agua);
    // Bottom 4 is drawn from row 25 + 27 × 4 = 133, and the water lies above it.
    EXPECT_EQ(k.Lienzo_pantallas().Point(300, 25 + 27 * 4), sn::Fondo);
    EXPECT_EQ(k.Lienzo_pantallas().Point(50, 23), Negro) << "the boat on the surface";
    int rojos = 0;
    // Counts red pixels in the box of the fourth sample's column, where the wreck is drawn.
    for (int y = 100; y <= 140; ++y)
        for (int x = 126; x <= 168; ++x) rojos += k.Lienzo_pantallas().Point(x, y) == RGB(255, 0, 0) ? 1 : 0;
    EXPECT_GT(rojos, 5) << "the wreck's silhouette in red on its column";
}

TEST_F(PantallasSimulador, RadarSobreLaImagenDelDisco) {
    const QImage& r = img::I_radar();
    // An 81-pixel square centred on (40, 40). The disc reaches (40, 1) and (79, 40) but not row 0
    // or column 80, and the corner lies outside it.
    ASSERT_EQ(r.size(), QSize(81, 81));
    auto color = [&](int x, int y) {
        return static_cast<plataforma::Color>(RGB(qRed(r.pixel(x, y)), qGreen(r.pixel(x, y)), qBlue(r.pixel(x, y))));
    };
    EXPECT_EQ(color(40, 40), Blanco) << "the boat at the scope's centre";
    EXPECT_EQ(color(40, 1), img::ColorDiscoRadar);
    EXPECT_EQ(color(79, 40), img::ColorDiscoRadar);
    EXPECT_EQ(color(40, 0), Negro);
    EXPECT_EQ(color(80, 40), Negro);
    EXPECT_NE(color(0, 0), img::ColorDiscoRadar);
    for (const QImage* i : {&img::M_radar(), &img::M_serviola(), &img::M_hidrofon()})
        EXPECT_EQ(i->size(), QSize(24, 22));
    EXPECT_NE(img::M_radar(), img::M_serviola());
    EXPECT_NE(img::M_serviola(), img::M_hidrofon());

    F_K5193& k = simulador();
    aFlote(k, 0);
    simulador::Ventana_K5193& v = Interno(k).v;
    Interno(k).m.Radar_activo = true;
    Interno(k).m.Barrido_radar = 74.0f;  // the sweep at 90 after the tick: a yellow line to the right
    v.Paso_tiempo = 0.08f;
    v.Num_enemigos = 1;
    v.Enemigos[1].Distancia_sub = 46.2f;  // 20 pixels on the radar
    v.Enemigos[1].Demora_relativa = 0.0f;
    v.Enemigos[1].Puntos = 2;
    // Runs only the sensor part of a step, so nothing else redraws the scope.
    Interno(k).Paso_sensores();
    const plataforma::Lienzo& l = k.P_radar->lienzo();
    EXPECT_EQ(l.Point(40, 40), RGB(255, 255, 0)) << "the sweep starts at the centre";
    EXPECT_EQ(l.Point(70, 40), RGB(255, 255, 0));
    EXPECT_EQ(l.Point(40, 10), img::ColorDiscoRadar);
    // Bearing 0 puts the blip 20 pixels straight above the centre, at (40, 20).
    EXPECT_EQ(l.Point(40, 19), Blanco) << "the blip's ring, radius 1 around (40, 20)";
    EXPECT_EQ(l.Point(40, 20), img::ColorDiscoRadar) << "transparent fill";
    EXPECT_EQ(l.Point(40, 60), img::ColorDiscoRadar);

    // The next tick clears the scope: the ship is gone, so is its blip.
    v.Enemigos[1].Distancia_sub = 200.0f;
    Interno(k).Paso_sensores();
    EXPECT_EQ(l.Point(40, 19), img::ColorDiscoRadar);
    EXPECT_EQ(l.Point(40, 40), RGB(255, 255, 0));
    // The scope's canvas reaches past the 81-pixel disc, and that margin reads ColorFueraRadar.
    EXPECT_EQ(l.Point(83, 83), img::ColorFueraRadar);
}

TEST_F(PantallasSimulador, ElBotonDelRadarCambiaSuCara) {
    F_K5193& k = simulador();
    aFlote(k, 0);
    Interno(k).m.Radar_activo = true;
    // At the surface the press switches the radar off and shows M_serviola. At 30 the next two
    // presses show M_radar, then M_hidrofon.
    k.B_radar->pulsar();
    EXPECT_FALSE(k.Modulo().Radar_activo);
    EXPECT_EQ(cara_de(k.B_radar.get(), QSize(24, 22)), img::M_serviola());
    Interno(k).m.Profundidad = 30;
    k.B_radar->pulsar();
    EXPECT_EQ(cara_de(k.B_radar.get(), QSize(24, 22)), img::M_radar());
    k.B_radar->pulsar();
    EXPECT_EQ(cara_de(k.B_radar.get(), QSize(24, 22)), img::M_hidrofon());
}
