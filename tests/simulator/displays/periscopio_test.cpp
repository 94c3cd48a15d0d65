// The periscope view: the horizon, the coast, which ship is the target and what is printed about it, the hits it
// needs, the firing-solution lamp, the line of sight, and when the view cannot be used.
#include "simulator/displays/periscopio.h"

#include "platform/aleatorio.h"
#include "platform/lienzo.h"
#include "simulator/displays/siluetas.h"
#include "simulator/engine/geometria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace simulador;
namespace pv = simulador::periscopio;
using plataforma::Color;
using plataforma::RGB;

namespace {

// The scene sets these sky, sea and land colours into the module, so pixel checks can tell the
// three apart.
constexpr Color Cielo = RGB(0, 99, 157);
constexpr Color Mar = RGB(0, 0, 100);
constexpr Color Tierra = RGB(85, 128, 11);
constexpr Color Amarillo = RGB(255, 255, 0);
constexpr Color Verde = RGB(0, 255, 0);
constexpr Color Rojo = RGB(255, 0, 0);

// A boat in open deep water looking north with the periscope fully up, and no enemy yet.
struct EscenaPeriscopio {
    Modulo_K5193 m;
    Ventana_K5193 v;
    pv::Memoria_periscopio s;
    plataforma::Lienzo p{423, 224};
    plataforma::Generador g;

    // Every seabed cell is 8, which is open deep water; land is cell value 0. The mast height of
    // 101 puts the horizon at row 94, and the boat sits at (404, 300) looking north at depth 22.
    EscenaPeriscopio() {
        for (auto& columna : m.Fondo_marino) columna.fill(8);
        m.Sub_x = 404;
        m.Sub_y = 300;
        m.Profundidad = 22;
        m.Demora_vista = 0;
        m.Horizonte_periscopio = 101;
        m.Color_cielo = Cielo;
        m.Color_mar = Mar;
        m.Color_fondo_marino = Tierra;
        v.Paso_tiempo = 0.08f;
        v.Paso_base = 0.16f;
        v.Paso_barcos = 0.192f;
        v.Paso_torpedos = 0.208f;
        v.Ajuste_blanco = 1;
    }

    // Land in the cell under a map point.
    void tierra(float x, float y) {
        // Map cells are 8 units wide and indexed from 1, so (404, 292) lands in cell [51][37].
        m.Fondo_marino[static_cast<size_t>(x / 8) + 1][static_cast<size_t>(y / 8) + 1] = 0;
    }

    // Ship i at rank `rango`, `distancia` away along `demora`, placed on the screen as the engine would.
    Unidad_enemiga& barco(int i, int rango, uint8_t clase, float distancia, float demora) {
        // Bearing 0 is north, with y decreasing. Size is 15 - d/3 floored at 0: 30 units gives 5
        // and 44.8 gives about 0.067. Pantalla_x is floor(212 - (view - bearing) * 4.7), where the
        // 1e-6 stops an exact product from flooring one low; bearing -6 gives floor(183.8) = 183.
        // Num_enemigos becomes the highest rank used.
        Unidad_enemiga& u = v.Enemigos[static_cast<size_t>(i)];
        u.Clase = clase;
        u.Nombre = QStringLiteral("BARCO%1").arg(i);
        u.Toneladas = 5000;
        u.Puntos = 6;
        u.Pos_x = m.Sub_x + distancia * Seno_grados(demora);
        u.Pos_y = m.Sub_y - distancia * Coseno_grados(demora);
        u.Distancia_sub = distancia;
        u.Tamaño = std::max(0.0f, 15.0f - distancia / 3.0f);
        u.Demora = demora;
        u.Pantalla_x = static_cast<int16_t>(std::floor(212 - (m.Demora_vista - demora) * 4.7 + 1e-6));
        u.Rumbo_actual = 90;
        u.Nudos = 10;
        u.Color_unidad = RGB(239, 31, 0);
        v.Orden_distancia[static_cast<size_t>(rango)] = static_cast<uint8_t>(i);
        v.Num_enemigos = std::max<uint8_t>(v.Num_enemigos, static_cast<uint8_t>(rango));
        return u;
    }

    // The memory s carries probe and sighting state from one call to the next.
    pv::Resultado ver() { return pv::Ver_periscopio(p, g, m, v, s); }

    // Counts pixels of colour c in the rectangle, with both corners included.
    int cuenta(Color c, int x1 = 0, int y1 = 0, int x2 = 422, int y2 = 223) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += p.Point(x, y) == c ? 1 : 0;
        return n;
    }
};

}  // namespace

// ---- Horizon and sky ---------------------------------------------------------------------------------------------

TEST(PeriscopioHorizonte, NoventaYTresCentesimasDelMastilRedondeadas) {
    // The cases show 0.93 times the mast height, rounded: 101 gives 93.93 and so 94, and -35 gives
    // -32.55 and so -33. Yet 50 gives 46 from 46.5, so a half does not round up here.
    const std::pair<int16_t, int> casos[] = {{-40, -37}, {101, 94}, {0, 0}, {5, 5}, {50, 46}, {-35, -33}, {96, 89}};
    for (auto [mastil, h] : casos) EXPECT_EQ(pv::Horizonte(mastil), h) << mastil;
}

// Sky fills every row down to 93 and sea starts on the horizon row 94 across the full width.
TEST(PeriscopioHorizonte, ElCieloAcabaEnLaFilaSobreElHorizonte) {
    EscenaPeriscopio e;
    const pv::Resultado r = e.ver();
    ASSERT_TRUE(r.dibujada);
    EXPECT_EQ(r.horizonte, 94);
    EXPECT_EQ(e.p.Point(0, 0), Cielo);
    EXPECT_EQ(e.p.Point(422, 93), Cielo);
    EXPECT_EQ(e.p.Point(422, 94), Mar);
    EXPECT_EQ(e.p.Point(0, 223), Mar);
}

// With the mast at 0 or below, no sky pixel is drawn anywhere.
TEST(PeriscopioHorizonte, SinCieloMientrasElMastilEstaBajoLaSuperficie) {
    for (int16_t mastil : {int16_t(0), int16_t(-40)}) {
        EscenaPeriscopio e;
        e.m.Horizonte_periscopio = mastil;
        e.ver();
        EXPECT_EQ(e.cuenta(Cielo), 0) << mastil;
    }
}

// ---- Coast -------------------------------------------------------------------------------------------------------

TEST(PeriscopioCosta, LaTierraEnElPrimerPasoSeAlzaDieciochoFilasSobreLaUltimaFilaDeCielo) {
    // Land 8 units ahead falls in probe step 1 on ray 1 of the left side. Its block covers columns
    // 199 to 221 and rows h-19 to h-1, with sky at h-20 and sea from h downward.
    EscenaPeriscopio e;
    e.tierra(404, 292);  // 8 units ahead
    const pv::Resultado r = e.ver();
    const int h = r.horizonte;
    EXPECT_EQ(pv::Sondea_costa(e.m, e.s).izquierda[1], 1);
    for (int x : {199, 210, 221}) {
        EXPECT_EQ(e.p.Point(x, h - 19), Tierra) << x;
        EXPECT_EQ(e.p.Point(x, h - 1), Tierra) << x;
        EXPECT_EQ(e.p.Point(x, h - 20), Cielo) << x;
        EXPECT_EQ(e.p.Point(x, h), Mar) << x;
    }
}

// At 48 units the land is first met on step 6, and the block is only 4 rows tall.
TEST(PeriscopioCosta, LaTierraSoloEnElSextoPasoMideCuatroFilasDeAlto) {
    EscenaPeriscopio e;
    e.tierra(404, 252);  // 48 units ahead
    const int h = e.ver().horizonte;
    for (int x : {199, 210, 221}) {
        EXPECT_EQ(e.p.Point(x, h - 4), Tierra) << x;
        EXPECT_EQ(e.p.Point(x, h - 1), Tierra) << x;
        EXPECT_EQ(e.p.Point(x, h - 5), Cielo) << x;
    }
}

// With land at steps 3 and 5 on the view line, the nearer step 3 is kept. The block heights seen
// in these tests fit 22 - 3 * step: 19 rows at step 1, 10 at step 4 and 4 at step 6. After
// probing, Indice_sondeo is 9 and Demora_sondeo is 45, the last right ray.
TEST(PeriscopioCosta, LosRayosSeAbrenCuarentaYCincoGradosACadaLadoYMuestranLaTierraMasCercana) {
    EscenaPeriscopio e;
    e.tierra(404, 276);  // 24 units ahead (step 3) and 40 (step 5) on the view line
    e.tierra(404, 260);
    // 32 units along 45 degrees right: the last right ray.
    e.tierra(404 + 32 * std::sin(45 * 3.14159265 / 180), 300 - 32 * std::cos(45 * 3.14159265 / 180));
    const pv::Costa c = pv::Sondea_costa(e.m, e.s);
    EXPECT_EQ(c.izquierda[1], 3);
    EXPECT_EQ(c.derecha[9], 4);
    EXPECT_EQ(c.derecha[5], 0);
    EXPECT_EQ(c.izquierda[10], 0);
    EXPECT_EQ(e.s.Indice_sondeo, 9);
    EXPECT_FLOAT_EQ(e.s.Demora_sondeo, 45);
    // The block of the last right ray: columns 406..428, clipped at the picture's edge.
    const int h = e.ver().horizonte;
    EXPECT_EQ(e.p.Point(410, h - 1 - 9), Tierra);
    EXPECT_EQ(e.p.Point(410, h - 1 - 10), Cielo);
}

// The right-hand limit is view + 45 wrapped at 360. From 358 it gives 403, which wraps to 43.
TEST(PeriscopioCosta, LasSondasDanLaVueltaPorElNorte) {
    EscenaPeriscopio e;
    e.m.Demora_vista = 2;
    pv::Sondea_costa(e.m, e.s);
    EXPECT_FLOAT_EQ(e.s.Demora_sondeo, 47);
    e.m.Demora_vista = 358;
    pv::Sondea_costa(e.m, e.s);
    EXPECT_FLOAT_EQ(e.s.Demora_sondeo, 43);
}

// ---- The target --------------------------------------------------------------------------------------------------

TEST(PeriscopioBlanco, SoloBuquesAMenosDeCuarentaYCincoUnidades) {
    // A ship at exactly 45 units is never the target, while one at 44.8 is. Having a target turns
    // the scale line on row 160, columns 141 to 282, yellow.
    for (auto [distancia, blanco] : {std::pair{45.0f, 0}, std::pair{44.8f, 1}, std::pair{10.0f, 1}}) {
        EscenaPeriscopio e;
        e.barco(1, 1, Clase_destructor, distancia, 0);
        const pv::Resultado r = e.ver();
        EXPECT_EQ(r.blanco.indice, blanco) << distancia;
        EXPECT_EQ(e.cuenta(Amarillo, 141, 160, 282, 160) > 0, blanco != 0) << "the scale turns yellow with a target";
    }
}

// At 44.8 units the size is about 0.067, so the ship is chosen as target but leaves no hull pixel.
TEST(PeriscopioBlanco, UnBuqueA44Coma8EsElBlancoSinDibujarse) {
    EscenaPeriscopio e;
    e.barco(1, 1, Clase_acorazado, 44.8f, 0);
    const pv::Resultado r = e.ver();
    EXPECT_EQ(r.blanco.indice, 1);
    EXPECT_EQ(e.cuenta(RGB(239, 31, 0)), 0);
}

// Offsets are measured from column 211 and must be under 40. Here 226 is 15 off, 183 is 28 off and
// 259 is 48 off. Once ship 2 moves to 300, ship 1 at 251 is 40 off, which no longer qualifies.
TEST(PeriscopioBlanco, ElBuqueMasCercanoALaMarcaCentralAMenosDeCuarentaPixeles) {
    EscenaPeriscopio e;
    e.barco(1, 1, Clase_destructor, 10, -6);  // x 183: 28 from the mark
    e.barco(2, 2, Clase_crucero, 20, 3);      // x 226: 15
    e.barco(3, 3, Clase_acorazado, 30, 10);   // x 259: 48, too far off
    EXPECT_EQ(pv::Elige_blanco(e.v).indice, 2);
    EXPECT_EQ(pv::Elige_blanco(e.v).desvio, 15);
    e.v.Enemigos[2].Pantalla_x = 300;
    EXPECT_EQ(pv::Elige_blanco(e.v).indice, 1);
    e.v.Enemigos[1].Pantalla_x = 251;  // 40 off: not enough
    EXPECT_EQ(pv::Elige_blanco(e.v).indice, 0);
}

// Columns 201 and 221 are both 10 off column 211. The ship at rank 2, which is farther, wins the
// tie.
TEST(PeriscopioBlanco, DeDosConElMismoDesvioLoConservaElMasLejano) {
    EscenaPeriscopio e;
    e.barco(4, 1, Clase_destructor, 10, 0).Pantalla_x = 201;
    e.barco(7, 2, Clase_crucero, 20, 0).Pantalla_x = 221;
    EXPECT_EQ(pv::Elige_blanco(e.v).indice, 7);
}

// Land 16 units ahead hides a ship at 30. Estado_periscopio reads 1 for hidden, against 2 for
// seen, yet the hidden ship still becomes the target. Its flare pixel at (212, 69) stays sky.
TEST(PeriscopioBlanco, UnBuqueTrasLaTierraPuedeSerElBlancoPeroNoSeDibuja) {
    EscenaPeriscopio e;
    e.tierra(404, 284);  // 16 units ahead
    Unidad_enemiga& u = e.barco(1, 1, Clase_crucero, 30, 0);
    u.Bengala_en_aire = true;
    u.Altura_bengala = 10;
    const pv::Resultado r = e.ver();
    EXPECT_EQ(r.blanco.indice, 1);
    EXPECT_EQ(e.s.Estado_periscopio[1], 1);
    EXPECT_EQ(e.cuenta(RGB(239, 31, 0)), 0);
    EXPECT_EQ(e.p.Point(212, 94 - 25), Cielo) << "no flare without its ship";
}

// A ship with 0 points and no sinking time left is neither drawn nor targeted. With
// Tiempo_hundimiento still running it is both.
TEST(PeriscopioBlanco, LosBuquesHundidosNiSeDibujanNiSonBlanco_LosQueSeHundenSi) {
    EscenaPeriscopio e;
    Unidad_enemiga& u = e.barco(1, 1, Clase_crucero, 20, 0);
    u.Puntos = 0;
    u.Tiempo_hundimiento = 0;
    EXPECT_EQ(e.ver().blanco.indice, 0);
    EXPECT_EQ(e.cuenta(RGB(239, 31, 0)), 0);
    u.Tiempo_hundimiento = 3;
    EXPECT_EQ(e.ver().blanco.indice, 1);
    EXPECT_GT(e.cuenta(RGB(239, 31, 0)), 0);
}

// ---- Line of sight, flares, aircraft, wakes and the supply submarine --------------------------------------------

TEST(PeriscopioVisual, UnBuqueALaVistaSeDibujaEnElHorizonteConSuBengala) {
    EscenaPeriscopio e;
    Unidad_enemiga& u = e.barco(1, 1, Clase_destructor, 30, 0);  // size 5, x 212
    u.Bengala_en_aire = true;
    u.Altura_bengala = 10;
    e.ver();
    EXPECT_EQ(e.s.Estado_periscopio[1], 2);
    // Broadside (course 90 seen along 0): the hull 25..0 rows above the base line 94 + 25.
    EXPECT_EQ(e.p.Point(212, 119), RGB(239, 31, 0));
    EXPECT_EQ(e.p.Point(212 - 25, 119), RGB(239, 31, 0));
    EXPECT_EQ(e.p.Point(212, 94 - 25), Rojo) << "the flare 2.5 rows a unit of height above the horizon";
}

// Land at 56 units lies past every coast probe but still blocks the line of sight, which is judged
// apart from the coast probes.
TEST(PeriscopioVisual, LaTierraMasAllaDeLasSondasDeCostaAunOcultaUnBuque) {
    EscenaPeriscopio e;
    e.tierra(404, 300 - 56);  // 56 units ahead: no probe of the coast reaches it
    Unidad_enemiga& u = e.barco(1, 1, Clase_acorazado, 60, 0);
    u.Tamaño = 1;
    e.ver();
    EXPECT_EQ(e.s.Estado_periscopio[1], 1);
}

// A ship under 8 units away is marked seen even with land in the boat's own cell.
TEST(PeriscopioVisual, UnBuqueAMenosDeOchoUnidadesNuncaSeOculta) {
    EscenaPeriscopio e;
    e.tierra(404, 300);  // the boat's own cell
    e.barco(1, 1, Clase_destructor, 7.9f, 0);
    e.ver();
    EXPECT_EQ(e.s.Estado_periscopio[1], 2);
}

// A ship this small keeps whatever sighting mark it had before the call.
TEST(PeriscopioVisual, UnBuqueDiminutoConservaSuMarcaDeVistaAnterior) {
    EscenaPeriscopio e;
    e.barco(1, 1, Clase_destructor, 44.8f, 0);
    e.s.Estado_periscopio[1] = 1;
    e.ver();
    EXPECT_EQ(e.s.Estado_periscopio[1], 1);
}

TEST(PeriscopioVisual, LosAvionesSeDibujanEnCadaRangoInclusoSobreUnBuqueHundido) {
    EscenaPeriscopio e;
    Unidad_enemiga& barco = e.barco(1, 1, Clase_destructor, 30, 0);
    barco.Puntos = 0;  // sunk
    Unidad_enemiga& a = e.v.Aviones_enemigos[1];
    a.Avion_activo = true;
    a.Estado_avion = 1;
    a.Tamaño = 2;
    a.Pantalla_x = 100;
    a.Altura_avion = 20;  // y 94 - 50 = 44, base line 54
    a.Rumbo_actual = 90;
    a.Demora = 0;
    e.ver();
    EXPECT_EQ(e.p.Point(100, 54), Rojo);
    EXPECT_EQ(e.p.Point(96, 52), Rojo);
    // On board, or too small: not drawn.
    for (auto cambio : {+[](Unidad_enemiga& x) { x.Estado_avion = 0; }, +[](Unidad_enemiga& x) { x.Tamaño = 0.1f; },
                        +[](Unidad_enemiga& x) { x.Avion_activo = false; }}) {
        EscenaPeriscopio f;
        f.v.Num_enemigos = 1;
        f.v.Aviones_enemigos[1] = a;
        cambio(f.v.Aviones_enemigos[1]);
        f.ver();
        EXPECT_EQ(f.cuenta(Rojo), 0);
    }
}

// Only a type-0 torpedo in tube state 3 draws the cyan wake. The apex is at row 94 + 55 - 10 =
// 139, and its arms reach row 151 two columns to each side.
TEST(PeriscopioVisual, SoloLosTorpedosEnCarreraDeTipoCeroDejanEstela) {
    for (auto [tipo, estado, estela] :
         {std::tuple{0, 3, true}, std::tuple{1, 3, false}, std::tuple{3, 3, false}, std::tuple{0, 2, false}}) {
        EscenaPeriscopio e;
        Tubo_torpedo& t = e.v.Tubos_popa[4];
        t.Estado_tubo = static_cast<uint8_t>(estado);
        t.Tipo_torpedo = static_cast<uint8_t>(tipo);
        t.Estela = 10;
        t.Pantalla_x = 300;
        e.ver();
        // Apex at (300, 94 + 55 - 10), the arms down to (302, 151) and (298, 151).
        EXPECT_EQ(e.p.Point(300, 139) == RGB(0, 255, 255), estela) << tipo << " " << estado;
        EXPECT_EQ(e.p.Point(302, 151) == RGB(0, 255, 255), estela) << tipo << " " << estado;
        EXPECT_EQ(e.p.Point(298, 151) == RGB(0, 255, 255), estela) << tipo << " " << estado;
    }
}

// The supply submarine shows under 20 units but not at 20, and land does not hide it. It takes the
// colour of Enemigos[1], and with size 4 its base is on row 114.
TEST(PeriscopioVisual, ElSubmarinoDeAbastecimientoApareceAMenosDeVeinteEnElColorDelBuqueUno) {
    for (auto [distancia, visto] : {std::pair{19.9f, true}, std::pair{20.0f, false}}) {
        EscenaPeriscopio e;
        e.tierra(404, 292);  // land in the way does not hide it
        e.v.Enemigos[1].Color_unidad = RGB(10, 200, 30);
        e.m.Abastecedor_presente = true;
        e.m.Abastecedor_distancia = distancia;
        e.m.Abastecedor_tamaño = 4;
        e.m.Abastecedor_pantalla_x = 150;
        e.m.Abastecedor_rumbo = 90;
        e.m.Abastecedor_demora = 0;
        e.ver();
        EXPECT_EQ(e.p.Point(150, 114) == RGB(10, 200, 30), visto) << distancia;
    }
}

// ---- Hits needed and the printed data ----------------------------------------------------------------------------

TEST(PeriscopioDatos, ImpactosNecesariosSegunClaseAjusteYPuntos) {
    // The adjustment-1 cases fit points / 2 rounded up: 9 gives 5, -2 gives -1 and 0 gives 0. A
    // result of 100 is the count printed as a blinking X.
    struct Caso {
        uint8_t clase, ajuste;
        int16_t puntos;
        int impactos;
    };
    const Caso casos[] = {
        {Clase_destructor, 1, 2, 1}, {Clase_destructor, 2, 2, 100}, {Clase_destructor, 3, 2, 100},
        {Clase_acorazado, 1, 9, 5},  {Clase_acorazado, 2, 9, 3},    {Clase_acorazado, 3, 9, 3},
        {Clase_crucero, 3, 6, 100},  {Clase_crucero, 1, 6, 3},      {Clase_crucero, 2, 6, 2},
        {Clase_acorazado, 1, 16, 8}, {Clase_crucero, 1, 0, 0},      {Clase_acorazado, 1, -2, -1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(pv::Impactos_necesarios(c.clase, c.ajuste, c.puntos), c.impactos)
            << int(c.clase) << " " << int(c.ajuste) << " " << c.puntos;
}

// Distance and course are truncated, so 30.9 prints 30 and 89.9 prints 89. The printed knots
// differ from Nudos: 13 shows 15 and 10 shows 12. The class word and the name are separated by
// three spaces.
TEST(PeriscopioDatos, LasLineasDelBlanco) {
    Unidad_enemiga u;
    u.Clase = Clase_destructor;
    u.Nombre = QStringLiteral("ALBATROS");
    u.Toneladas = 1800;
    u.Distancia_sub = 30.9f;
    u.Nudos = 13;
    u.Rumbo_actual = 89.9f;
    EXPECT_EQ(pv::Texto_nombre(u), QStringLiteral("DESTRUCTOR   ALBATROS"));
    EXPECT_EQ(pv::Texto_toneladas(u) + pv::Texto_impactos(1, false), QStringLiteral(" 1800  TONS.    1 IMP."));
    EXPECT_EQ(pv::Texto_distancia(u), QStringLiteral(" 30  PUNTOS"));
    EXPECT_EQ(pv::Texto_marcha(u), QStringLiteral(" 15  NUDOS   89 G."));
    u.Nudos = 10;
    EXPECT_EQ(pv::Texto_marcha(u), QStringLiteral(" 12  NUDOS   89 G."));
    u.Clase = Clase_crucero;
    EXPECT_EQ(pv::Texto_nombre(u), QStringLiteral("CRUCERO   ALBATROS"));
    u.Clase = Clase_acorazado;
    EXPECT_EQ(pv::Texto_nombre(u), QStringLiteral("ACORAZADO   ALBATROS"));
    // The X blinks; a negative count is printed as it is.
    EXPECT_EQ(pv::Texto_impactos(100, true), QStringLiteral("X"));
    EXPECT_EQ(pv::Texto_impactos(100, false), QString());
    EXPECT_EQ(pv::Texto_impactos(-1, false), QStringLiteral("-1 IMP."));
}

// The four lines start at (10, 180), (10, 200), (270, 180) and (265, 200) in yellow at font size
// 6. Columns 0 to 9 below row 175 stay free of yellow.
TEST(PeriscopioDatos, LosDatosSeImprimenEnAmarilloAIzquierdaYDerechaBajoLaEscala) {
    EscenaPeriscopio e;
    e.barco(1, 1, Clase_destructor, 30, 0);
    e.ver();
    EXPECT_GT(e.cuenta(Amarillo, 10, 180, 130, 198), 0) << "name";
    EXPECT_GT(e.cuenta(Amarillo, 10, 200, 130, 220), 0) << "tonnage and hits";
    EXPECT_GT(e.cuenta(Amarillo, 270, 180, 422, 198), 0) << "distance";
    EXPECT_GT(e.cuenta(Amarillo, 265, 200, 422, 220), 0) << "speed and course";
    EXPECT_EQ(e.cuenta(Amarillo, 0, 175, 9, 223), 0);
    EXPECT_DOUBLE_EQ(e.p.FontSize(), 6);
    EXPECT_EQ(e.p.ForeColor(), Amarillo);
}

// The comparison is pixel for pixel over rows 175 to 223. A 9-point battleship at adjustment 2
// needs 3 hits, and 13 knots prints as 15.
TEST(PeriscopioDatos, LasCuatroLineasQuedanDondeSeImprimenSolas) {
    // The same lines printed by hand on a blank surface at their places give the same yellow pixels.
    EscenaPeriscopio e;
    Unidad_enemiga& u = e.barco(1, 1, Clase_acorazado, 30, 0);
    u.Nombre = QStringLiteral("TIRPITZ");
    u.Toneladas = 15984;
    u.Puntos = 9;
    u.Nudos = 13;
    u.Rumbo_actual = 90;
    e.v.Ajuste_blanco = 2;
    e.ver();
    plataforma::Lienzo a_mano(423, 224, Mar);
    a_mano.setForeColor(Amarillo);
    a_mano.setFontSize(6);
    const auto en = [&](int x, int y, const QString& t) {
        a_mano.setCurrentX(x);
        a_mano.setCurrentY(y);
        a_mano.Print(t);
    };
    en(10, 180, QStringLiteral("ACORAZADO   TIRPITZ"));
    en(10, 200, QStringLiteral(" 15984  TONS.    3 IMP."));
    en(270, 180, QStringLiteral(" 30  PUNTOS"));
    en(265, 200, QStringLiteral(" 15  NUDOS   90 G."));
    int amarillos = 0;
    for (int y = 175; y < 224; ++y)
        for (int x = 0; x < 423; ++x) {
            const bool esperado = a_mano.Point(x, y) == Amarillo;
            amarillos += esperado ? 1 : 0;
            ASSERT_EQ(e.p.Point(x, y) == Amarillo, esperado) << x << " " << y;
        }
    EXPECT_GT(amarillos, 100);
}

// With no target the scale is green and nothing yellow is drawn. The vertical line rises only to
// the horizon: (136, 90) stays sky and (271, 155), off the tick positions, stays sea.
TEST(PeriscopioDatos, SinBlancoLaEscalaEsVerdeYNoSeImprimeNada) {
    EscenaPeriscopio e;
    e.ver();
    EXPECT_EQ(e.cuenta(Amarillo), 0);
    // The scale: the horizontal line, the vertical one up to the horizon, the centre mark and the ticks.
    for (auto [x, y] :
         {std::pair{141, 160}, std::pair{282, 160}, std::pair{141, 94}, std::pair{211, 150}, std::pair{211, 170},
          std::pair{161, 155}, std::pair{261, 165}, std::pair{136, 140}, std::pair{146, 100}})
        EXPECT_EQ(e.p.Point(x, y), Verde) << x << " " << y;
    EXPECT_EQ(e.p.Point(271, 155), Mar);
    EXPECT_EQ(e.p.Point(136, 90), Cielo);
}

// A destroyer at adjustment 2 needs 100 hits, so the yellow X after the tonnage appears only on
// the blink phase.
TEST(PeriscopioDatos, UnaXQueParpadeaParaUnTorpedoQuePasaPorDebajo) {
    for (bool fase : {true, false}) {
        EscenaPeriscopio e;
        e.v.Ajuste_blanco = 2;
        e.m.Fase_parpadeo = fase;
        e.barco(1, 1, Clase_destructor, 30, 0);
        e.ver();
        // The tonnage ends near column 90 at font size 6; the X follows it.
        const int tras_toneladas =
            e.cuenta(Amarillo, 10 + int(e.p.TextWidth(pv::Texto_toneladas(e.v.Enemigos[1]))), 200, 140, 220);
        EXPECT_EQ(tras_toneladas > 0, fase);
    }
}

// ---- The lamp ----------------------------------------------------------------------------------------------------

TEST(PeriscopioPiloto, UnBuqueParadoEnElCentroAMenosDeCuarenta) {
    // At bearing 90 no meeting is possible, so only the stopped-ship rule can light the lamp. That
    // rule needs 0 knots, a distance under 40 and a column of 210 to 212 in these cases; 209 and
    // 215 fail. The lamp covers (15, 4) to (15, 12) but not row 3.
    struct Caso {
        float distancia;
        int16_t nudos, x;
        bool luz;
    };
    const Caso casos[] = {{30, 0, 212, true},  {39.9f, 0, 210, true}, {40, 0, 212, false},
                          {30, 1, 212, false}, {30, 0, 209, false},   {30, 0, 215, false}};
    for (const Caso& c : casos) {
        EscenaPeriscopio e;
        Unidad_enemiga& u = e.barco(1, 1, Clase_crucero, c.distancia, 90);  // off the view line: no meeting
        u.Nudos = c.nudos;
        u.Pantalla_x = c.x;
        EXPECT_EQ(pv::Solucion_de_tiro(e.m, e.v, 1), c.luz) << c.distancia << " " << c.nudos << " " << c.x;
        const pv::Resultado r = e.ver();
        EXPECT_EQ(r.piloto, c.luz);
        EXPECT_EQ(e.p.Point(15, 12) == Rojo, c.luz);
        EXPECT_EQ(e.p.Point(15, 4) == Rojo, c.luz);
        EXPECT_EQ(e.p.Point(15, 3) == Rojo, false);
    }
}

// A Pantalla_x of 0 counts as off the picture and turns the lamp off whatever the geometry.
TEST(PeriscopioPiloto, UnTorpedoPorLaDemoraDeLaVistaEncontrariaAlBuque_SeaCualSeaElSignoDelTiempo) {
    // The ship 10 east and 22 north sailing west at 10 knots: it runs 0.096 a tick, the torpedo 0.208 north;
    // both gaps close in about 105 ticks. Mirrored behind the boat the times are negative, and it still counts.
    struct Caso {
        float dx, dy;
        int16_t nudos;
        bool luz;
    };
    for (const Caso& c :
         {Caso{10, -22, 10, true}, Caso{-10, 22, 10, true}, Caso{10, -22, 20, false}, Caso{10, -30, 10, false}}) {
        EscenaPeriscopio e;
        Unidad_enemiga& u = e.barco(1, 1, Clase_crucero, 30, 0);
        u.Pos_x = e.m.Sub_x + c.dx;
        u.Pos_y = e.m.Sub_y + c.dy;
        u.Distancia_sub = std::hypot(c.dx, c.dy);
        u.Rumbo_actual = 270;
        u.Nudos = c.nudos;
        u.Pantalla_x = 100;
        EXPECT_EQ(pv::Solucion_de_tiro(e.m, e.v, 1), c.luz) << c.dx << " " << c.dy << " " << c.nudos;
        u.Pantalla_x = 0;  // off the picture
        EXPECT_FALSE(pv::Solucion_de_tiro(e.m, e.v, 1));
    }
}

// When Averias[10] is damaged the lamp stays off, but the target and its printed data remain.
TEST(PeriscopioPiloto, NuncaConElCalculadorDeTiroAveriado_LosDatosSiguenImpresos) {
    EscenaPeriscopio e;
    e.barco(1, 1, Clase_crucero, 30, 0).Nudos = 0;
    e.v.Averias[10].Averiado = true;
    const pv::Resultado r = e.ver();
    EXPECT_FALSE(r.piloto);
    EXPECT_NE(e.p.Point(15, 12), Rojo);
    EXPECT_EQ(r.blanco.indice, 1);
    EXPECT_GT(e.cuenta(Amarillo, 10, 180, 130, 198), 0);
}

// A stopped ship that is sinking, with -1 points and sinking time 5, still lights the lamp.
TEST(PeriscopioPiloto, UnBuqueParadoQueSeHundeEnElCentroLaEnciende) {
    EscenaPeriscopio e;
    Unidad_enemiga& u = e.barco(1, 1, Clase_acorazado, 30, 0);
    u.Nudos = 0;
    u.Puntos = -1;
    u.Tiempo_hundimiento = 5;
    EXPECT_TRUE(e.ver().piloto);
}

// ---- When the view cannot be used --------------------------------------------------------------------------------

TEST(PeriscopioUso, ProfundidadYPeriscopioAveriado) {
    // Depth 30 or more makes the view unusable, while 29.9 is still usable. With Averias[4]
    // damaged the view works only at depth 0. An unusable view draws nothing, so all 423 * 224
    // pixels keep the back colour set just before.
    struct Caso {
        float profundidad;
        bool averiado, inutil;
    };
    const Caso casos[] = {{30, false, true},  {29.9f, false, false}, {284, false, true}, {0, true, false},
                          {0.1f, true, true}, {22, true, true},      {0, false, false}};
    for (const Caso& c : casos) {
        EscenaPeriscopio e;
        e.m.Profundidad = c.profundidad;
        e.v.Averias[4].Averiado = c.averiado;
        EXPECT_EQ(pv::Vista_inutil(e.m, e.v), c.inutil) << c.profundidad << " " << c.averiado;
        e.p.setBackColor(RGB(1, 2, 3));
        EXPECT_EQ(e.ver().dibujada, !c.inutil);
        if (c.inutil) {
            EXPECT_EQ(e.cuenta(RGB(1, 2, 3)), 423 * 224) << "nothing drawn";
        }
    }
}
