// The map screen on the window: the compass rule that sends it to the alarms, the enemy-sonar bar with its warning
// lamp, and the sunk-ships list.
#include "simulator/displays/mapa_tactico.h"
#include "simulator/window/simulador_fixture.h"

#include "platform/lienzo.h"

#include <QFontInfo>

namespace mp = simulador::mapa;
using plataforma::Color;
using plataforma::RGB;

namespace {

// The colour the map screen is expected to show at (20, 20), away from the submarine's mark.
constexpr Color Azul = RGB(0, 0, 255);

}  // namespace

// Adds nothing to the simulator fixture; it only groups the map-screen tests under their own name.
class MapaVentana : public PantallasSimulador {};

TEST_F(MapaVentana, LaPantallaDelMapaDibujaElMapaYSinBrujulaDejaPasoALasAlarmas) {
    F_K5193& k = simulador();
    auto& m = Interno(k).m;
    // Position and heading are pinned so the drawn submarine is expected to cover pixel (211, 111)
    // with its fill colour.
    m.Sub_x = 400;
    m.Sub_y = 300;
    m.Rumbo = 90;
    k.Pantalla_apoyo(1);
    EXPECT_EQ(m.Pantalla_actual, 1);
    EXPECT_EQ(k.Lienzo_pantallas().Point(211, 111), mp::Relleno_submarino);
    EXPECT_EQ(k.Lienzo_pantallas().Point(20, 20), Azul);

    // Index 3 of the instrument faults is the compass, as the mission tests also mark it; with it
    // broken the same button lands on screen 5 instead of the map.
    Interno(k).v.Averias_instrumentos[3].Averiado = true;
    k.Pantalla_apoyo(1);
    EXPECT_EQ(m.Pantalla_actual, 5);

    // A tick on the map screen does the same.
    Interno(k).v.Averias_instrumentos[3].Averiado = false;
    // Returns to the map first, so the check after the tick sees the tick change the screen rather
    // than a 5 left over from before.
    k.Pantalla_apoyo(1);
    ASSERT_EQ(m.Pantalla_actual, 1);
    Interno(k).v.Averias_instrumentos[3].Averiado = true;
    Interno(k).Paso_vista();
    EXPECT_EQ(m.Pantalla_actual, 5);
}

TEST_F(MapaVentana, ElMotorMueveLaLamparaYDibujaLaBarra) {
    F_K5193& k = simulador();
    auto& m = Interno(k).m;
    auto& v = Interno(k).v;
    // Not attacked, with the blink phase on: the lamp is expected at (54, 384) and shown; turning
    // the phase off hides it on the next call.
    m.Enemigo_atacando = false;
    m.Tipo_maquinas = 2;
    m.Fase_parpadeo = true;
    m.Radar_activo = false;
    v.Distancia_minima = 25;
    Interno(k).Avisos_enemigos();
    EXPECT_EQ(k.S_aviso->x(), 54);
    EXPECT_EQ(k.S_aviso->y(), 384);
    EXPECT_FALSE(k.S_aviso->isHidden());
    m.Fase_parpadeo = false;
    Interno(k).Avisos_enemigos();
    EXPECT_TRUE(k.S_aviso->isHidden()) << "it blinks with the blink phase";

    // Under attack the bar's coloured length shrinks as the distance grows: distance 0 colours
    // columns up to 99, distance 20 only up to 49, and the next column is white in both cases.
    m.Enemigo_atacando = true;
    v.Distancia_minima = 0;
    Interno(k).Avisos_enemigos();
    EXPECT_EQ(k.Pbarra->lienzo().Point(99, 8), mp::Color_barco);
    EXPECT_EQ(k.Pbarra->lienzo().Point(100, 8), plataforma::Blanco);
    v.Distancia_minima = 20;
    Interno(k).Avisos_enemigos();
    EXPECT_EQ(k.Pbarra->lienzo().Point(49, 8), mp::Color_barco);
    EXPECT_EQ(k.Pbarra->lienzo().Point(50, 8), plataforma::Blanco);
    // With no attack the bar is left white, even at column 10.
    m.Enemigo_atacando = false;
    Interno(k).Avisos_enemigos();
    EXPECT_EQ(k.Pbarra->lienzo().Point(10, 8), plataforma::Blanco) << "hidden";
}

TEST_F(MapaVentana, LosHundimientosLlenanLaListaDeHundidosEnColumnas) {
    F_K5193& k = simulador();
    auto& m = Interno(k).m;
    auto& v = Interno(k).v;
    // The clock fields make the sinking time read "14:05" in each row.
    m.Reloj = 845;
    m.Texto_hora = "14 :";
    m.Minutos = 5;
    v.Num_enemigos = 3;
    v.Paso_tiempo = 0.08f;
    auto hunde = [&](int n, const char* nombre, uint8_t clase, int16_t toneladas, float x, float y) {
        auto& e = v.Enemigos[n];
        e.Nombre = nombre;
        e.Clase = clase;
        e.Toneladas = toneladas;
        e.Pos_x = x;
        e.Pos_y = y;
        e.Puntos = 0;
        // Set below Paso_tiempo, and a single Sigue_barco call is then expected to list the ship
        // as sunk.
        e.Tiempo_hundimiento = 0.05f;
        Interno(k).Sigue_barco(static_cast<uint8_t>(n));
    };
    hunde(1, "ORION", 2, 5832, 123, 45);
    ASSERT_EQ(k.List1->ListCount(), 2);
    // Fixed columns: the name padded to 12 characters, tonnes as five digits (5832 gives "05832"),
    // then three-digit coordinates (45 gives "045").
    EXPECT_EQ(k.List1->List(0), "ORION       05832 T CX 123 CY 045 14:05 DIA 0");
    EXPECT_EQ(k.List1->List(1), "            05832 Toneladas totales");
    // The second ship goes in above the totals line, which now reads 5832 + 1900 = 07732.
    hunde(2, "CANCERBERO", 1, 1900, 700, 600);
    ASSERT_EQ(k.List1->ListCount(), 3);
    EXPECT_EQ(k.List1->List(1), "CANCERBERO  01900 T CX 700 CY 600 14:05 DIA 0");
    EXPECT_EQ(k.List1->List(2), "            07732 Toneladas totales");
    // A monospace face keeps the columns.
    EXPECT_TRUE(QFontInfo(k.List1->font()).fixedPitch());
    EXPECT_TRUE(k.List1->font().bold());
}
