// The enemy fleet: set-up (classes, names, tonnage, placement and its fallbacks), movement (turning, map edges,
// coast detours, formation and convoy), flares, sinking with its records, the ranking and the warning displays.
#include "vista_falsa.h"

#include "simulator/engine/enemigos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace prueba_simulador;
using plataforma::RGB;

namespace {

// The fake window, also recording the fleet's displays.
class VistaFlota : public VistaFalsa {
public:
    // Each call to Mueve_aviso appends its left position in call order, so an empty vector means
    // the lamp was not moved at all.
    std::vector<int> movimientos_aviso;
    std::vector<bool> avisos_ataque;
    // Starts at -1 so that a width never set cannot pass for the 0 that a far attacker gives.
    float ancho_barra = -1.0f;
    std::vector<bool> barra;
    std::vector<QString> hundidos;
    // Counts calls to Hundidos_quitada_ultima; after a second sinking it is 1, because the old
    // totals line is taken off before the new lines go in.
    int hundidos_quitados = 0;

    void Mueve_aviso(int izquierda) override { movimientos_aviso.push_back(izquierda); }
    void Aviso_ataque(bool visible) override { avisos_ataque.push_back(visible); }
    void Ancho_barra(float ancho) override { ancho_barra = ancho; }
    void Barra_visible(bool visible) override { barra.push_back(visible); }
    void Hundidos_anadido(const QString& linea) override { hundidos.push_back(linea); }
    void Hundidos_quitada_ultima() override { ++hundidos_quitados; }
};

// An engine with its ship names loaded, a tick of 0.08 game minutes, the boat at its start and a sea bottom.
struct Flota : Banco_de<VistaFlota> {
    // The default seed is the generator's own starting state; the tests that loop over seeds pass
    // one explicitly.
    explicit Flota(uint32_t semilla = plataforma::Generador::EstadoInicial) {
        motor.Inicializa_programa();  // names; it reseeds from the clock, so the seed is set afterwards
        // Set only after Inicializa_programa has reseeded from the clock, so each seed gives the
        // same draws on every run.
        gen.fijarEstado(semilla);
        m.Compresion_tiempo = 1;
        // Paso_reloj derives the tick from the compression; with compression 1 it gives the 0.08
        // game minutes that the turning and sinking arithmetic below rely on.
        motor.Paso_reloj();
        // 720 minutes is 12:00, a daytime hour, so no night flare goes up unless a test moves the
        // clock.
        m.Reloj = 720.0f;
        // The boat stands at (640, 240); every distance check against the boat uses this point.
        m.Sub_x = 640.0f;
        m.Sub_y = 240.0f;
        m.Tipo_maquinas = 1;
        m.Radar_activo = true;
        // Nivel_fondo reads this bottom; many tests overwrite it afterwards with fondo_uniforme or
        // celdas to control land and depth exactly.
        motor.Genera_fondo_marino();
    }

    // Every cell of every column takes the same level; level 0 is land, so fondo_uniforme(0)
    // leaves no water anywhere.
    void fondo_uniforme(uint8_t nivel) {
        for (auto& columna : m.Fondo_marino) columna.fill(nivel);
    }
    // Cells (i, j), 1-based, of the given level.
    void celdas(int i0, int i1, int j0, int j1, uint8_t nivel) {
        // Both ranges are inclusive and index Fondo_marino directly as [column][row]; a cell
        // covers 8 pixels, so row 1 holds y from 0 up to 8.
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j) m.Fondo_marino[i][j] = nivel;
    }
    // A game of n ships of the given scenario, as a received mission sets it up (no count drawn).
    void mision(int n, int escenario) {
        v.Modo_mision = true;
        v.Num_enemigos = static_cast<uint8_t>(n);
        // Scenario 2 leaves the main ship at anchor with 0 knots; scenario 3 sets it under way and
        // the escorts sail as a convoy with it.
        v.Escenario_mision = static_cast<int16_t>(escenario);
    }
    // Ships are numbered from 1 to the fleet size, and the last one set up is the main ship.
    Unidad_enemiga& barco(int k) { return v.Enemigos[k]; }
};

float distancia(float x1, float y1, float x2, float y2) { return std::hypot(x1 - x2, y1 - y2); }

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Small rules.

TEST(FlotaRegistro, EstadosPalabrasDeClaseYLineasDeLaListaDeHundidos) {
    // Puntos above 0 means afloat; at 0 the ship is sinking while Tiempo_hundimiento is still
    // positive, and sunk once that time reaches 0.
    Unidad_enemiga e;
    e.Puntos = 2;
    EXPECT_TRUE(A_flote(e));
    e.Puntos = 0;
    e.Tiempo_hundimiento = 3;
    EXPECT_TRUE(Hundiendose(e));
    EXPECT_FALSE(Hundido(e));
    e.Tiempo_hundimiento = 0;
    EXPECT_TRUE(Hundido(e));
    EXPECT_FALSE(A_flote(e));

    // Each class word carries a trailing space so that it joins the ship's name directly, as in
    // the printer line "Se ha hundido el Crucero ORION"; class 0 gives nothing.
    EXPECT_EQ(Nombre_clase(1), "Destructor ");
    EXPECT_EQ(Nombre_clase(2), "Crucero ");
    EXPECT_EQ(Nombre_clase(3), "Acorazado ");
    EXPECT_EQ(Nombre_clase(0), "");

    // Twelve spaces, then the tonnage zero-padded to five digits, put the total under the tonnage
    // column of the ship lines.
    EXPECT_EQ(Linea_total_hundidos(5832), "            05832 Toneladas totales");
}

TEST(FlotaRegistro, LaHoraDeLaLineaDeHundidoSaleDelMinutoRedondeado) {
    Unidad_enemiga e;
    e.Nombre = "ORION";
    e.Toneladas = 5832;
    e.Pos_x = 123.7f;
    e.Pos_y = 45.2f;
    // The clock is rounded to the nearest minute before it is split: 899.6 becomes 900, which is
    // 15:00, while 899.4 becomes 899, which is 14:59. The position is truncated (123.7 gives 123)
    // and padded to three digits (45.2 gives 045), while the day is printed unpadded.
    const struct {
        float reloj;
        int16_t dia;
        const char* linea;
    } casos[] = {
        {845.0f, 0, "ORION       05832 T CX 123 CY 045 14:05 DIA 0"},
        {899.6f, 2, "ORION       05832 T CX 123 CY 045 15:00 DIA 2"},
        {899.4f, 0, "ORION       05832 T CX 123 CY 045 14:59 DIA 0"},
        {0.2f, 11, "ORION       05832 T CX 123 CY 045 00:00 DIA 11"},
    };
    for (const auto& c : casos) EXPECT_EQ(Linea_hundido(e, c.reloj, c.dia), c.linea) << c.reloj;

    // A name of ten letters still leaves the tonnage in column 13.
    e.Nombre = "CANCERBERO";
    // The name is padded to twelve characters, so ten letters get two spaces and five letters get
    // seven.
    const QString linea = Linea_hundido(e, 845.0f, 0);
    EXPECT_TRUE(linea.startsWith("CANCERBERO  05832 T")) << linea.toStdString();
}

// ---------------------------------------------------------------------------------------------------------
// Fleet set-up.

TEST(FlotaInicio, GanarCodigosDaOchoBuquesConUnAcorazadoFondeado) {
    for (uint32_t semilla : {0x050000u, 0x123456u, 0xABCDEFu, 0x777777u, 0x0F0F0Fu}) {
        Flota f(semilla);
        // A codes game with eight ships always builds scenario 2: four destroyers, then the
        // anchored battleship as ship 8.
        f.modo_codigos = true;
        f.v.Num_enemigos = 8;
        f.motor.Inicializa_enemigos();
        EXPECT_EQ(f.v.Tipo_escenario, 2);
        EXPECT_EQ(f.v.Buque_principal, 8);
        // The count of ships sunk this game starts again at 0 with every set-up.
        EXPECT_EQ(f.m.Hundidos_partida, 0);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(f.barco(k).Puntos, 2) << k;
            EXPECT_EQ(f.barco(k).Clase, 1) << k;
            EXPECT_FALSE(f.v.Aviones_enemigos[k].Avion_activo) << "a destroyer carries no aircraft";
        }
        // The battleship is worth 16 points and carries an aircraft that is idle (state 0) and
        // starts 1000 away from the boat.
        EXPECT_EQ(f.barco(8).Puntos, 16);
        EXPECT_EQ(f.barco(8).Clase, 3);
        EXPECT_EQ(f.barco(8).Nudos, 0) << "at anchor";
        EXPECT_TRUE(f.v.Aviones_enemigos[8].Avion_activo);
        EXPECT_EQ(f.v.Aviones_enemigos[8].Estado_avion, 0);
        EXPECT_EQ(f.v.Aviones_enemigos[8].Distancia_sub, 1000.0f);
        const Unidad_enemiga& p = f.barco(8);
        // The main ship is placed at least 200 pixels from the boat at (640, 240).
        EXPECT_GE(distancia(p.Pos_x, p.Pos_y, 640, 240), 200.0f);
        EXPECT_EQ(f.motor.Nivel_fondo(p.Pos_x, p.Pos_y), 1) << "the shallow ring next to a coast";
    }
}

TEST(FlotaInicio, EnMarchaElBuquePrincipalEstaEnAguasProfundasLejosDelSubmarino) {
    for (int n = 3; n <= 8; ++n) {
        for (uint32_t semilla : {0x010203u, 0x445566u, 0x9A9A9Au}) {
            // XOR with n gives each fleet size its own seed from the same three values.
            Flota f(semilla ^ static_cast<uint32_t>(n));
            f.mision(n, 3);
            f.motor.Inicializa_enemigos();
            EXPECT_EQ(f.v.Tipo_escenario, 3);
            const Unidad_enemiga& p = f.barco(n);
            EXPECT_GE(distancia(p.Pos_x, p.Pos_y, 640, 240), 200.0f);
            // When under way, the main ship starts in water of level 4 or deeper, and it starts on
            // its wanted course, so it does not turn on the first tick.
            EXPECT_GE(f.motor.Nivel_fondo(p.Pos_x, p.Pos_y), 4);
            EXPECT_GE(p.Nudos, 1);
            EXPECT_LE(p.Nudos, 10);
            EXPECT_EQ(p.Rumbo_deseado, p.Rumbo_actual);
        }
    }
}

TEST(FlotaInicio, CadaEscoltaEnSuPuestoATreintaYCincoPixelesDeSuReferencia) {
    for (int n = 3; n <= 8; ++n) {
        for (uint32_t semilla : {0x000001u, 0x5A5A5Au, 0xC0FFEEu, 0x31415Eu}) {
            Flota f(semilla + static_cast<uint32_t>(n));
            // Even sizes run scenario 2 and odd sizes scenario 3, so both layouts get checked at
            // every fleet size.
            f.mision(n, n % 2 == 0 ? 2 : 3);
            f.motor.Inicializa_enemigos();
            for (int k = 1; k < n; ++k) {
                const Unidad_enemiga& e = f.barco(k);
                // In fleets of more than five ships, escorts 4 and 5 keep station round ship 3 and
                // every other escort round the main ship. For n = 6, ships 4 and 5 stand 35 from
                // ship 3, and ships 1, 2 and 3 stand 35 from ship 6.
                const int ref = n > 5 && (k == 4 || k == 5) ? 3 : n;
                // Each escort starts exactly on its station point; station points are the anchors
                // the patrols and the convoy move around later.
                EXPECT_EQ(e.Pos_x, f.v.Puntos_escolta[k].x);
                EXPECT_EQ(e.Pos_y, f.v.Puntos_escolta[k].y);
                EXPECT_NEAR(distancia(e.Pos_x, e.Pos_y, f.barco(ref).Pos_x, f.barco(ref).Pos_y), 35.0f, 0.01f)
                    << "n " << n << " k " << k;
                EXPECT_GT(f.motor.Nivel_fondo(e.Pos_x, e.Pos_y), 0);
                // The map runs from 0 to 799 across and from 0 to 607 down; the edge test clamps
                // ships to these same limits.
                EXPECT_TRUE(e.Pos_x >= 0 && e.Pos_y >= 0 && e.Pos_x <= 799 && e.Pos_y <= 607);
                EXPECT_GE(e.Nudos, 1);
                EXPECT_LE(e.Nudos, 10);
                // A leg timer drawn from [100, 400), and a side of +1 or -1 for both the zigzag
                // and the coast detour.
                EXPECT_GE(e.Tiempo_maniobra, 100.0f);
                EXPECT_LT(e.Tiempo_maniobra, 400.0f);
                EXPECT_TRUE(e.Lado_maniobra == 1 || e.Lado_maniobra == -1);
                EXPECT_TRUE(e.Lado_rodeo == 1 || e.Lado_rodeo == -1);
            }
            for (int k = 1; k <= n; ++k) {
                const Unidad_enemiga& e = f.barco(k);
                // Tonnage is 900 to 999 per point: a 2-point destroyer carries 1800 to 1998 tons,
                // and a 16-point battleship 14400 to 15984.
                EXPECT_GE(e.Toneladas, 900 * e.Puntos);
                EXPECT_LE(e.Toneladas, 999 * e.Puntos);
                EXPECT_GE(e.Cargas, 15);
                EXPECT_LE(e.Cargas, 23);
                EXPECT_GE(e.Distancia_salida, 3.0f);
                EXPECT_LT(e.Distancia_salida, 6.0f);
                EXPECT_GE(e.Espera_bengala, 20.0f);
                EXPECT_LT(e.Espera_bengala, 140.0f);
                // Distancia_sub is filled at set-up, so the ranking has real distances before the
                // first step.
                EXPECT_NEAR(e.Distancia_sub, distancia(e.Pos_x, e.Pos_y, 640, 240), 0.01f);
                // Matches the type table below, where the 16-point code only appears from six
                // ships up.
                if (n < 6) {
                    EXPECT_NE(e.Clase, 3) << "no battleship under six ships";
                }
            }
        }
    }
}

// The type codes drawn in the order of the table, for each size of fleet.
TEST(FlotaInicio, LosCodigosDeTipoSiguenLaTabla) {
    // Code 2 is a destroyer (class 1), 16 a battleship (class 3), and the other codes, 6 and 9,
    // are cruisers (class 2); only non-destroyers get an aircraft. Each case queues just the type
    // draws that fleet uses.
    const struct {
        int n;
        std::vector<float> sorteos;    // the draws of the type codes, in order
        std::vector<int16_t> codigos;  // ships 1..n
    } casos[] = {
        {3, {0.7f, 0.7f}, {2, 2, 9}},
        {3, {0.2f, 0.2f, 0.7f}, {2, 6, 9}},
        {4, {0.7f, 0.2f}, {2, 2, 2, 6}},
        {4, {0.1f, 0.9f, 0.9f}, {2, 2, 9, 9}},
        {5, {0.6f, 0.3f, 0.8f}, {2, 2, 2, 6, 9}},
        {6, {0.7f, 0.2f, 0.2f}, {2, 2, 2, 2, 6, 16}},
        {6, {0.7f, 0.7f, 0.7f, 0.2f}, {2, 2, 2, 2, 9, 6}},
        {7, {0.2f, 0.7f, 0.2f, 0.7f, 0.7f}, {2, 2, 2, 9, 6, 9, 16}},
        {7, {0.7f, 0.7f, 0.2f}, {2, 2, 2, 2, 9, 16, 16}},
        {8, {0.7f, 0.2f, 0.2f}, {2, 2, 2, 2, 2, 6, 16, 16}},
        {8, {0.2f, 0.2f, 0.7f, 0.7f, 0.7f}, {2, 2, 2, 2, 6, 9, 9, 16}},
    };
    for (const auto& c : casos) {
        Flota f;
        f.mision(c.n, 2);
        // The flare waits of every ship come first; then the type codes; then the placements, all 0.5.
        std::vector<float> sorteos(c.n, 0.5f);
        sorteos.insert(sorteos.end(), c.sorteos.begin(), c.sorteos.end());
        // Sorteos queues the given draws in order, and Relleno answers every later draw,
        // placements included, with 0.5.
        f.Sorteos(sorteos);
        f.Relleno(0.5f);
        f.motor.Inicializa_enemigos();
        for (int k = 1; k <= c.n; ++k) {
            const Unidad_enemiga& e = f.barco(k);
            EXPECT_EQ(e.Puntos, c.codigos[k - 1]) << "n " << c.n << " ship " << k;
            // The class is worked back from the points so that each code's class and aircraft are
            // checked together with the code.
            const uint8_t clase = e.Puntos == 2 ? 1 : e.Puntos == 16 ? 3 : 2;
            EXPECT_EQ(e.Clase, clase);
            EXPECT_EQ(f.v.Aviones_enemigos[k].Avion_activo, clase != 1);
        }
    }
}

// Indice_nombres carries over from game to game and moves on by one for each ship named. Starting
// at 45 with four ships, it passes 48 and ends at 1, so the list starts over.
TEST(FlotaInicio, NombresTomadosPorTurnoDeLaListaVolviendoAEmpezarTras48) {
    const struct {
        int indice, n;
        int indice_final;
        std::vector<const char*> nombres;
    } casos[] = {
        {45, 4, 1, {"ANDROMEDA", "APOLO", "AQUILES", "MERCURIO"}},
        {10, 3, 13, {"HIPERION", "CALIXTO", "ELECTRA"}},
        {40, 8, 48, {"PIGMALION", "ANDROMEDA", "APOLO", "AQUILES", "MERCURIO", "JUPITER", "ZEUS", "TRITON"}},
    };
    for (const auto& c : casos) {
        Flota f;
        f.mision(c.n, 3);
        // The index is set after the engine is built, so each case starts from a known point in
        // the list of 48.
        f.m.Indice_nombres = static_cast<uint8_t>(c.indice);
        f.motor.Inicializa_enemigos();
        EXPECT_EQ(f.m.Indice_nombres, c.indice_final);
        for (int k = 1; k <= c.n; ++k) EXPECT_EQ(f.barco(k).Nombre, c.nombres[k - 1]) << k;
    }
}

TEST(FlotaInicio, UnNumeroYUnEscenarioSacadosAlAzar) {
    Flota f;
    // With Numero_aleatorio the preset count of 5 is ignored: both the fleet size and the scenario
    // are drawn.
    f.v.Numero_aleatorio = true;
    f.v.Num_enemigos = 5;
    f.Sorteos({0.99f, 0.1f});  // R(6) = 5: eight ships; R(2) = 0: scenario 2
    f.Relleno(0.5f);
    f.motor.Inicializa_enemigos();
    EXPECT_EQ(f.v.Num_enemigos, 8);
    EXPECT_EQ(f.v.Tipo_escenario, 2);
    EXPECT_EQ(f.v.Buque_principal, 8);
    // The radio timer starts again at 0 with the new fleet.
    EXPECT_EQ(f.v.Tiempo_radio, 0.0f);
}

// A sea bottom with no fitting cell: the bounded draws give way to the fallbacks and the set-up ends.
TEST(FlotaInicio, SinCasillaQueSirvaAcabaPorLasAlternativas) {
    {
        // All water of level 2: no shallow ring for the anchored ship; it takes the farthest water cell.
        Flota f;
        // Level 2 everywhere leaves no level-1 cell for the anchored ship. It takes the water cell
        // farthest from the boat, the south-west one, whose centre (4, 604) lies about 732 from
        // (640, 240), against about 676 for the north-west centre.
        f.fondo_uniforme(2);
        f.mision(4, 2);
        f.motor.Inicializa_enemigos();
        EXPECT_EQ(f.barco(4).Pos_x, 4.0f);
        EXPECT_EQ(f.barco(4).Pos_y, 604.0f);
        // The escorts still find stations 35 away, because every cell is water.
        for (int k = 1; k <= 3; ++k)
            EXPECT_NEAR(distancia(f.barco(k).Pos_x, f.barco(k).Pos_y, 4, 604), 35.0f, 0.01f) << k;
    }
    {
        // Land everywhere but one shallow cell in the north-west corner: the main ship takes it (the draws
        // all land on the same point); no escort station fits, so the escorts stand at the main ship's place.
        Flota f;
        f.fondo_uniforme(0);
        // Only cell (1, 1) is water, and its centre is (4, 4).
        f.celdas(1, 1, 1, 1, 1);
        f.mision(6, 2);
        // With every draw at 0.5, each bounded placement try tests the same point, so the
        // fallbacks decide where the ships end up.
        f.Relleno(0.5f);
        f.motor.Inicializa_enemigos();
        EXPECT_EQ(f.barco(6).Pos_x, 4.0f);
        EXPECT_EQ(f.barco(6).Pos_y, 4.0f);
        // An escort that finds no water at 35 from its reference is left on the main ship's own
        // place.
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(f.barco(k).Pos_x, 4.0f) << k;
            EXPECT_EQ(f.barco(k).Pos_y, 4.0f) << k;
        }
    }
}

TEST(FlotaInicio, ElComienzoDelJuegoPreparaLaFlota) {
    Banco b;
    // Starting a real game with the answer "6" runs the same fleet set-up through the game start.
    b.Abre_y_empieza("6");
    EXPECT_EQ(b.motor.v.Num_enemigos, 6);
    EXPECT_EQ(b.motor.v.Buque_principal, 6);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_GT(b.motor.v.Enemigos[k].Puntos, 0) << k;
        EXPECT_FALSE(b.motor.v.Enemigos[k].Nombre.isEmpty()) << k;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Turning.

TEST(FlotaMovimiento, BuscarRumboGiraPorElLadoMasCorto) {
    Flota f;
    // Every expected course below assumes this tick; they fit a turn of 3 × v × Paso_tiempo
    // degrees per call, so 3 × 5 × 0.08 = 1.2 and 3 × 15 × 0.08 = 3.6.
    ASSERT_FLOAT_EQ(f.v.Paso_tiempo, 0.08f);
    // clang-format off
    const struct {
        int16_t v;
        float deseado, rumbo, esperado;
    } casos[] = {
        {5, 10, 350, 351.2f},     // across north, clockwise
        {5, 350, 10, 8.8f},       // across north, anticlockwise
        {5, 100, 90, 91.2f},
        {5, 90, 100, 98.8f},
        {5, 90.5f, 90, 90.5f},    // never past the wanted course
        {5, 89.5f, 90, 89.5f},
        {10, 0.3f, 359.5f, 0.3f}, // lands on it across north
        {5, 359.9f, 0.5f, 359.9f},
        {15, 200, 100, 103.6f},   // an aircraft's rate
    };
    // clang-format on
    for (const auto& c : casos) {
        float rumbo = c.rumbo;
        // The course is passed by reference and turned in place, wrapping through north when that
        // side is shorter; it stops on the wanted course rather than overshooting.
        f.motor.Buscar_rumbo(c.v, c.deseado, rumbo);
        EXPECT_NEAR(rumbo, c.esperado, 1e-3f) << c.v << " " << c.deseado << " " << c.rumbo;
    }
}

TEST(FlotaMovimiento, LosCazadoresGiranElDobleDeRapido) {
    Flota f;
    f.mision(3, 3);
    f.motor.Inicializa_enemigos();
    Unidad_enemiga& e = f.barco(1);
    // A ship stopped at a coast does not turn, so the flag is cleared before the turning rate is
    // measured.
    e.Parado_costa = false;
    e.Rumbo_actual = 100;
    e.Rumbo_deseado = 150;
    f.motor.Gira_enemigo(1);
    // The normal rate is 1.2 degrees per tick.
    EXPECT_NEAR(e.Rumbo_actual, 101.2f, 1e-3f);
    e.Persiguiendo = true;
    f.motor.Gira_enemigo(1);
    // While hunting, the ship turns 2.4 degrees, from 101.2 to 103.6, which is twice the normal
    // rate.
    EXPECT_NEAR(e.Rumbo_actual, 103.6f, 1e-3f);
}

// ---------------------------------------------------------------------------------------------------------
// The enemy step over a fleet.

TEST(FlotaMovimiento, ElBuquePrincipalFondeadoYLosPuestosDeSusEscoltasNoSeMueven) {
    Flota f(0x246813);
    // A codes game gives scenario 2, with the battleship anchored as ship 8.
    f.modo_codigos = true;
    f.v.Num_enemigos = 8;
    f.motor.Inicializa_enemigos();
    const Unidad_enemiga principal = f.barco(8);
    // A copy taken before the steps, so that any drift of a station point would show.
    const auto estaciones = f.v.Puntos_escolta;
    bool alguno_se_mueve = false;
    for (int t = 0; t < 20; ++t) f.motor.Motoriza_enemigos();
    EXPECT_EQ(f.barco(8).Pos_x, principal.Pos_x);
    EXPECT_EQ(f.barco(8).Pos_y, principal.Pos_y);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(f.v.Puntos_escolta[k].x, estaciones[k].x) << k;
        EXPECT_EQ(f.v.Puntos_escolta[k].y, estaciones[k].y) << k;
        // At least one escort must have left its point, or a fleet that never moved would pass the
        // checks above.
        alguno_se_mueve = alguno_se_mueve || f.barco(k).Pos_x != f.v.Puntos_escolta[k].x;
    }
    EXPECT_TRUE(alguno_se_mueve) << "the escorts patrol round their stations";
}

TEST(FlotaMovimiento, UnConvoySeMueveConSuBuquePrincipal) {
    Flota f(0x13579B);
    f.mision(5, 3);
    f.motor.Inicializa_enemigos();
    Unidad_enemiga& p = f.barco(5);
    p.Pos_x = 400;
    p.Pos_y = 300;
    p.Nudos = 10;
    p.Rumbo_actual = p.Rumbo_deseado = 90;
    // A long leg timer keeps the main ship from starting a new leg during the step.
    p.Tiempo_maniobra = 1000;
    // Station 1 is put 35 due north of the main ship at (400, 300).
    f.v.Puntos_escolta[1] = Punto_f{400, 265};
    // No straggler slows the convoy down.
    for (int k = 1; k <= 4; ++k) f.barco(k).Nudos = 12;
    // Keep the test clear of coasts: open sea everywhere.
    f.fondo_uniforme(5);
    const float x0 = p.Pos_x;
    const Punto_f estacion = f.v.Puntos_escolta[1];
    f.motor.Motoriza_enemigos();
    // A ship covers Nudos × Paso_barcos / 20 pixels in a step, so at 10 knots on course 90, due
    // east, x grows by Paso_barcos / 2.
    const float paso = 10 * f.v.Paso_barcos / 20;
    EXPECT_NEAR(p.Pos_x, x0 + paso, 1e-3f);
    // Convoy stations move with the main ship by the same step.
    EXPECT_NEAR(f.v.Puntos_escolta[1].x, estacion.x + paso, 1e-3f) << "the station drifts with the main ship";
}

TEST(FlotaMovimiento, LosBordesDelMapaApartanEnSeguidaAUnBuqueQueNoCaza) {
    const struct {
        float x, y, rumbo;
        float px, py;        // where it stands afterwards
        // Courses run clockwise from north, with 90 east and 180 south, y growing southward. Each
        // edge sends the ship back into the map: the west edge gives [0, 180), the north edge [90,
        // 270), the east edge [180, 360), and the south edge [270, 450), where 450 stands for 90
        // after wrapping.
        float desde, hasta;  // its new course lies in [desde, hasta), modulo 360
    } casos[] = {
        {0.05f, 300, 270, 0, 300, 0, 180},
        {400, 0.05f, 0, 400, 0, 90, 270},
        {798.95f, 300, 90, 799, 300, 180, 360},
        {400, 606.95f, 180, 400, 607, 270, 450},
    };
    for (const auto& c : casos) {
        for (int prueba = 0; prueba < 10; ++prueba) {
            Flota f(0x100 + prueba);
            f.fondo_uniforme(3);
            f.mision(3, 3);
            f.motor.Inicializa_enemigos();
            Unidad_enemiga& e = f.barco(1);
            e.Pos_x = c.x;
            e.Pos_y = c.y;
            e.Rumbo_actual = e.Rumbo_deseado = c.rumbo;
            // At 10 knots a ship 0.05 from the edge steps past it, and the position is then
            // clamped onto the edge.
            e.Nudos = 10;
            f.motor.Mueve_barco(1);
            EXPECT_EQ(e.Pos_x, c.px);
            EXPECT_EQ(e.Pos_y, c.py);
            EXPECT_EQ(e.Rumbo_actual, e.Rumbo_deseado) << "taken at once";
            // Courses below the range are lifted by 360, so that at the south edge a new course of
            // 30 counts as 390, inside [270, 450).
            float r = e.Rumbo_actual < c.desde ? e.Rumbo_actual + 360 : e.Rumbo_actual;
            EXPECT_GE(r, c.desde);
            EXPECT_LT(r, c.hasta);
        }
    }
    // A hunter keeps its wanted course but takes it at once.
    Flota f;
    f.fondo_uniforme(3);
    f.mision(3, 3);
    f.motor.Inicializa_enemigos();
    Unidad_enemiga& e = f.barco(1);
    e.Pos_x = 0.05f;
    e.Pos_y = 300;
    e.Rumbo_actual = 270;
    e.Rumbo_deseado = 250;
    e.Nudos = 10;
    // A hunting ship keeps its wanted course at an edge; only the current course snaps onto it.
    e.Persiguiendo = true;
    f.motor.Mueve_barco(1);
    EXPECT_EQ(e.Pos_x, 0.0f);
    EXPECT_EQ(e.Rumbo_deseado, 250.0f);
    EXPECT_EQ(e.Rumbo_actual, 250.0f);
}

// Convoy station keeping: on the station's row a ship joins when it lies anywhere west of the station or less
// than 4 pixels east of it.
TEST(FlotaMovimiento, EnElEscenarioTresSeUnenEnLaFilaDelPuesto) {
    // clang-format off
    const struct {
        // A row is a whole pixel of y: 50.9 shares row 50 with the station at 50.5, and 51.0 is
        // the next row.
        float x, y;
        bool une;
    } casos[] = {
        {90.0f, 50.9f, true},    // west, same row
        {103.9f, 50.2f, true},   // 3.9 east
        {104.0f, 50.2f, false},  // 4 east
        {104.5f, 50.0f, false},
        {100.0f, 51.0f, false},  // the next row
        {60.0f, 50.0f, true},    // far west, same row: joins however far
    };
    // clang-format on
    for (const auto& c : casos) {
        Flota f;
        f.mision(3, 3);
        f.motor.Inicializa_enemigos();
        // The station is put at (100, 50.5) so that it sits in the middle of row 50.
        f.v.Puntos_escolta[1] = Punto_f{100.0f, 50.5f};
        Unidad_enemiga& jefe = f.barco(3);
        // When a ship joins, it copies this course of 77 and this speed, so the joined cases show
        // 77 as the wanted course.
        jefe.Rumbo_actual = 77;
        jefe.Nudos = 6;
        Unidad_enemiga& e = f.barco(1);
        e.Pos_x = c.x;
        e.Pos_y = c.y;
        e.Nudos = 6;
        e.Rumbo_actual = e.Rumbo_deseado = 200;
        // Cleared so that the coast stop does not override the station keeping.
        e.Parado_costa = false;
        f.motor.Mantiene_escolta(1);
        if (c.une) {
            EXPECT_EQ(e.Rumbo_deseado, 77.0f) << c.x;
            EXPECT_EQ(e.Nudos, 6);
        } else {
            EXPECT_NE(e.Rumbo_deseado, 77.0f) << c.x;
        }
    }
}

// The straggler's new speed fits 5 + R(14): draw 0 gives 5, 0.5 gives 12, and 0.999 gives 18. A
// main ship faster than 8 knots is halved, so 12 drops to 6 and 9 to 4, while 8 is kept.
TEST(FlotaMovimiento, UnRezagadoSeApuraYFrenaUnConvoyRapido) {
    // clang-format off
    const struct {
        float sorteo;
        int16_t nudos_jefe;
        int16_t nudos, jefe_despues;
    } casos[] = {
        {0.0f, 12, 5, 6},
        {0.999f, 12, 18, 6},
        {0.5f, 9, 12, 4},
        {0.5f, 8, 12, 8},   // 8 knots is not slowed
    };
    // clang-format on
    for (const auto& c : casos) {
        Flota f;
        f.mision(3, 3);
        f.motor.Inicializa_enemigos();
        f.barco(3).Nudos = c.nudos_jefe;
        Unidad_enemiga& e = f.barco(1);
        e.Pos_x = 300;
        e.Pos_y = 300;
        // From (300, 300) the station lies 30 east and 10 north, about 31.6 away, so the course is
        // 90 − atan(10/30), about 71.57 degrees.
        f.v.Puntos_escolta[1] = Punto_f{330, 290};  // north-east, more than 15 away
        e.Nudos = 2;
        // No damage, so the ship may speed up.
        e.Tiempo_averia = 0;
        e.Parado_costa = false;
        f.Sorteos({c.sorteo});
        f.motor.Mantiene_escolta(1);
        EXPECT_EQ(e.Nudos, c.nudos);
        EXPECT_EQ(f.barco(3).Nudos, c.jefe_despues);
        EXPECT_NEAR(e.Rumbo_deseado, 90.0f - std::atan(10.0f / 30.0f) * 180.0f / 3.14159265f, 1e-2f);
    }
    // A damaged ship or one already as fast as the main ship only steers.
    Flota f;
    f.mision(3, 3);
    f.motor.Inicializa_enemigos();
    f.barco(3).Nudos = 12;
    Unidad_enemiga& e = f.barco(1);
    e.Pos_x = 300;
    e.Pos_y = 300;
    f.v.Puntos_escolta[1] = Punto_f{300, 250};
    e.Nudos = 3;
    // While Tiempo_averia is above 0, the ship keeps its 3 knots and the main ship is not slowed;
    // the station 50 due north gives course 0.
    e.Tiempo_averia = 5;
    f.motor.Mantiene_escolta(1);
    EXPECT_EQ(e.Nudos, 3);
    EXPECT_EQ(f.barco(3).Nudos, 12);
    EXPECT_NEAR(e.Rumbo_deseado, 0.0f, 1e-3f);
}

TEST(FlotaMovimiento, TramoEnZigZagDeUnaEscoltaEnElEscenarioDos) {
    Flota f;
    f.mision(3, 2);
    f.motor.Inicializa_enemigos();
    // The bottom is reset after set-up, so the first station point tried is water and uses a
    // single draw.
    f.fondo_uniforme(3);  // the station's first try is taken
    f.barco(3).Pos_x = 400;
    f.barco(3).Pos_y = 300;
    Unidad_enemiga& e = f.barco(1);
    e.Parado_costa = false;
    // Less than the 0.08 tick, so the leg ends in this call and a new one is drawn.
    e.Tiempo_maniobra = 0.05f;
    e.Rumbo_actual = 100;
    // Pon_tiempo_enemigo (timer, side +1), the station's first try, then speed and leg.
    f.Sorteos({0.0f, 0.1f, 0.5f, 0.35f, 0.5f});
    f.Relleno(0.5f);
    f.motor.Maniobra_enemigo(1);
    // The timer draw 0.0 gives the lower bound of [100, 400).
    EXPECT_EQ(e.Tiempo_maniobra, 100.0f);
    EXPECT_EQ(e.Lado_maniobra, 1);
    EXPECT_EQ(e.Nudos, 4);                          // R(10) + 1 with 0.35
    EXPECT_NEAR(e.Rumbo_deseado, 100 + 60, 1e-3f);  // 45 + R(30) with 0.5
}

// ---------------------------------------------------------------------------------------------------------
// Coast stop and detour.

namespace {

// Open sea of level 3 with land in column 2 and in one row: the ship at (7.95, y) heads east into the land.
struct Costa : Flota {
    // The bottom is made uniform before set-up, so that placement stays in open sea, and again
    // afterwards to clear any change made on the way.
    explicit Costa(bool tierra_al_norte) {
        fondo_uniforme(3);
        mision(3, 3);
        motor.Inicializa_enemigos();
        fondo_uniforme(3);
        // Column 2 covers x from 8 to 16, so the ship at x 7.95 heading east steps into land on
        // its next move.
        celdas(2, 2, 1, Filas_fondo, 0);
        Unidad_enemiga& e = barco(1);
        e.Pos_x = 7.95f;
        if (tierra_al_norte) {
            celdas(1, Columnas_fondo, 1, 1, 0);  // y < 8 is land, the ship just south of it
            e.Pos_y = 8.05f;
        } else {
            celdas(1, Columnas_fondo, 2, 2, 0);  // 8 <= y < 16 is land, the ship just north of it
            e.Pos_y = 7.95f;
        }
        e.Rumbo_actual = e.Rumbo_deseado = 90;
        e.Nudos = 10;
        e.Parado_costa = false;
        e.Rodeo_iniciado = false;
        // At 0 from its station, either detour side is allowed; the test at 68 shows the limit.
        e.Distancia_escolta = 0;
        e.Lado_rodeo = 1;
    }
    // Probes at 0.01 to 0.91 pixels along the course, every 0.1; the probes fail if any of them
    // lands on level 0.
    bool sondas_en_agua(float x, float y, float rumbo) {
        for (int j = 1; j <= 91; j += 10) {
            const float d = j * 0.01f;
            if (motor.Nivel_fondo(x + d * Seno_grados(rumbo), y - d * Coseno_grados(rumbo)) == 0) return false;
        }
        return true;
    }
};

}  // namespace

TEST(FlotaCosta, ElRodeoTomaElLadoLibre) {
    for (bool norte : {true, false}) {
        for (int prueba = 0; prueba < 10; ++prueba) {
            Costa c(norte);
            // Reseeded after the constructor's set-up, so that each try draws differently.
            c.gen.fijarEstado(0x4000u + static_cast<uint32_t>(prueba));
            Unidad_enemiga& e = c.barco(1);
            const float x0 = e.Pos_x, y0 = e.Pos_y;
            c.motor.Mueve_barco(1);
            // Stopped at the coast, the ship is put back on its last water point and the bumped
            // move is undone.
            EXPECT_EQ(e.Pos_x, x0) << "back where it was";
            EXPECT_EQ(e.Pos_y, y0);
            EXPECT_TRUE(e.Parado_costa);
            EXPECT_FALSE(e.Sin_rodeo);
            EXPECT_EQ(e.Nudos, 0);
            // The speed it had is kept in Nudos_previos, to be taken again when the detour ends.
            EXPECT_EQ(e.Nudos_previos, 10);
            EXPECT_TRUE(c.sondas_en_agua(x0, y0, e.Rumbo_rodeo)) << e.Rumbo_rodeo;
            // Land to the north leaves the starboard side (south of east), land to the south the port side.
            if (norte) {
                EXPECT_GT(e.Rumbo_rodeo, 90.0f);
                EXPECT_LT(e.Rumbo_rodeo, 275.0f);
            } else {
                EXPECT_TRUE(e.Rumbo_rodeo < 90.0f || e.Rumbo_rodeo > 265.0f) << e.Rumbo_rodeo;
            }
        }
    }
}

TEST(FlotaCosta, ElBuqueGiraHaciaSuRodeoYLuegoNavegaSusVeintePixeles) {
    Costa c(true);
    Unidad_enemiga& e = c.barco(1);
    // The first step both stops the ship and starts the detour, with 20 pixels to sail on the
    // detour course.
    c.motor.Motoriza_enemigos();
    ASSERT_TRUE(e.Parado_costa);
    EXPECT_TRUE(e.Rodeo_iniciado);
    EXPECT_EQ(e.Distancia_rodeo, 20.0f);
    const float rodeo = e.Rumbo_rodeo;
    int pasos = 0;
    // The limit of 2000 steps keeps a detour that never ends from hanging the test.
    while (e.Parado_costa && pasos < 2000) {
        c.motor.Motoriza_enemigos();
        ++pasos;
        if (e.Parado_costa && std::floor(e.Rumbo_actual) != std::floor(rodeo)) {
            EXPECT_EQ(e.Nudos, 0) << "stands still while turning";
        }
    }
    EXPECT_FALSE(e.Parado_costa);
    EXPECT_FALSE(e.Rodeo_iniciado);
    EXPECT_EQ(e.Distancia_rodeo, 0.0f);
    // The detour ends by giving back the speed saved when the ship stopped.
    EXPECT_EQ(e.Nudos, 10) << "its old speed again";
    EXPECT_GT(c.motor.Nivel_fondo(e.Pos_x, e.Pos_y), 0);
}

TEST(FlotaCosta, TierraAlrededorDetieneLaBusquedaEn360YReintentaEnElPasoSiguiente) {
    Costa c(true);
    c.fondo_uniforme(0);
    Unidad_enemiga& e = c.barco(1);
    e.Pos_x = 400;
    e.Pos_y = 300;
    // With every draw at 0, each widening is the smallest one, 5 degrees, and no side is ever
    // found on all-land.
    c.Relleno(0.0f);  // every widening by 5 degrees
    c.motor.Mueve_barco(1);
    // Each widening takes one draw, and 360 / 5 = 72 tries; the search stops at a full turn.
    EXPECT_EQ(c.sacados, 72) << "attempts at 5, 10, ... 360 and no further";
    EXPECT_TRUE(e.Parado_costa);
    EXPECT_TRUE(e.Sin_rodeo);
    EXPECT_EQ(e.Nudos, 0);
    EXPECT_EQ(e.Nudos_previos, 10);

    // Stopped, it does not turn; the next step searches again and keeps its old speed.
    const float rumbo = e.Rumbo_actual;
    // Stopped at a coast, Gira_enemigo leaves the course as it is.
    c.motor.Gira_enemigo(1);
    EXPECT_EQ(e.Rumbo_actual, rumbo);
    c.sacados = 0;
    c.motor.Mueve_barco(1);
    EXPECT_EQ(c.sacados, 72);
    EXPECT_EQ(e.Pos_x, 400.0f);
    // The retry keeps the saved speed of 10 rather than the 0 the ship now has.
    EXPECT_EQ(e.Nudos_previos, 10);

    // The sea opens: the search finds a side and the ship gets on its way.
    c.fondo_uniforme(3);
    c.motor.Mueve_barco(1);
    EXPECT_FALSE(e.Sin_rodeo);
    // A side is found, but the ship stays stopped until it has turned onto the detour course.
    EXPECT_TRUE(e.Parado_costa);
}

TEST(FlotaCosta, LejosDeSuPuestoSoloElLadoPreferidoEstaAbierto) {
    // Land north and south alike would leave both sides free at the same widening; far from its station
    // (68 or more) the ship keeps to its preferred side.
    for (int16_t lado : {int16_t{1}, int16_t{-1}}) {
        Costa c(true);
        // Back to one land column only, so at y = 300 the land is the same to the north and south
        // and both sides open together.
        c.fondo_uniforme(3);
        c.celdas(2, 2, 1, Filas_fondo, 0);
        Unidad_enemiga& e = c.barco(1);
        e.Pos_y = 300;
        e.Lado_rodeo = lado;
        // At a distance of 68 from its station, the ship may only take its preferred side,
        // Lado_rodeo.
        e.Distancia_escolta = 68;
        c.motor.Mueve_barco(1);
        ASSERT_FALSE(e.Sin_rodeo);
        // Both sides open once the widening passes about 87 degrees (steps of 5 to 19).
        if (lado == 1) {
            EXPECT_TRUE(e.Rumbo_rodeo > 176 && e.Rumbo_rodeo < 197) << "starboard " << e.Rumbo_rodeo;
        } else {
            EXPECT_TRUE(e.Rumbo_rodeo < 4 || e.Rumbo_rodeo > 343) << "port " << e.Rumbo_rodeo;
        }
    }
}

TEST(FlotaCosta, ElAvanceDelRodeoAcabaConUnPuestoNuevo) {
    Flota f;
    f.mision(3, 3);
    f.motor.Inicializa_enemigos();
    Unidad_enemiga& e = f.barco(1);
    e.Parado_costa = true;
    e.Sin_rodeo = false;
    e.Rumbo_rodeo = 180.4f;
    e.Rumbo_actual = 180.0f;
    // Zero saved speed shows the lower limit: a ship on a detour moves at 2 knots at least.
    e.Nudos_previos = 0;
    e.Distancia_rodeo = 0.3f;
    f.motor.Gira_enemigo(1);
    // The detour course is 0.4 away, within one tick's turn of 1.2, so the ship lands on it.
    EXPECT_EQ(e.Rumbo_actual, 180.4f) << "on its detour course";
    EXPECT_EQ(e.Nudos, 2) << "at least 2 knots";
    // The detour distance shrinks by the step length, 2 × Paso_barcos / 20 at 2 knots.
    EXPECT_NEAR(e.Distancia_rodeo, 0.3f - 2 * f.v.Paso_barcos / 20, 1e-5f);
    EXPECT_TRUE(e.Parado_costa);
    // A bounded number of steps, enough for 0.3 pixels at 2 knots.
    for (int t = 0; t < 20 && e.Parado_costa; ++t) f.motor.Gira_enemigo(1);
    EXPECT_FALSE(e.Parado_costa);
    EXPECT_FALSE(e.Rodeo_iniciado);
    EXPECT_EQ(e.Distancia_rodeo, 0.0f);
    // When the detour ends, the escort gets a new station point 35 from the main ship.
    EXPECT_NEAR(distancia(f.v.Puntos_escolta[1].x, f.v.Puntos_escolta[1].y, f.barco(3).Pos_x, f.barco(3).Pos_y), 35.0f,
                0.01f);
}

// ---------------------------------------------------------------------------------------------------------
// Flares.

TEST(FlotaBengalas, UnBuqueSoloLanzaLaSuyaDeNocheYCercaDelSubmarino) {
    // Launches happen only at 100 and at 1300, and never at 420, 720 or 1260, so night is strictly
    // after 1260 or before 420. The distance must be below 60: 59 launches and 60 does not.
    const struct {
        float reloj, distancia;
        bool lanza;
    } casos[] = {
        {100, 30, true}, {1300, 59, true}, {720, 30, false}, {420, 30, false}, {1260, 30, false}, {100, 60, false},
    };
    for (const auto& c : casos) {
        Flota f;
        f.mision(3, 3);
        f.motor.Inicializa_enemigos();
        f.m.Reloj = c.reloj;
        Unidad_enemiga& e = f.barco(1);
        e.Distancia_sub = c.distancia;
        // Less than one tick, so the wait runs out in this call.
        e.Espera_bengala = 0.05f;
        e.Bengala_en_aire = false;
        f.motor.Bengala_nocturna(1);
        EXPECT_EQ(e.Bengala_en_aire, c.lanza) << c.reloj << " " << c.distancia;
        if (c.lanza) {
            // A new flare starts at height 0, and the next wait is drawn from [20, 140).
            EXPECT_EQ(e.Altura_bengala, 0.0f);
            EXPECT_GE(e.Espera_bengala, 20.0f);
            EXPECT_LT(e.Espera_bengala, 140.0f);
        }
    }
}

TEST(FlotaBengalas, UnaBengalaQueSubeEstallaPorEncimaDe37InclusoDeDia) {
    Flota f;
    f.mision(3, 3);
    f.motor.Inicializa_enemigos();
    f.m.Reloj = 720;  // a torpedo hit's flare, by day
    Unidad_enemiga& e = f.barco(2);
    e.Bengala_en_aire = true;
    // One climb of 0.8 takes it from 36.5 to 37.3, above 37, so it bursts.
    e.Altura_bengala = 36.5f;
    f.m.Tiempo_bengala = 0;
    f.motor.Sigue_barco(2);
    EXPECT_FALSE(e.Bengala_en_aire);
    // A burst lights the sea for a time from 5 to 12, whatever the hour.
    EXPECT_GE(f.m.Tiempo_bengala, 5.0f);
    EXPECT_LE(f.m.Tiempo_bengala, 12.0f);

    e.Bengala_en_aire = true;
    e.Altura_bengala = 30;
    f.motor.Sigue_barco(2);
    EXPECT_TRUE(e.Bengala_en_aire);
    // A flare climbs 0.8 per tick, which is 10 × 0.08.
    EXPECT_NEAR(e.Altura_bengala, 30.8f, 1e-4f);
}

// ---------------------------------------------------------------------------------------------------------
// Sinking.

namespace {

struct Hundimiento : Flota {
    Hundimiento() {
        mision(3, 3);
        motor.Inicializa_enemigos();
        m.Reloj = 845;  // 14:05
        m.Dia = 0;
        // The printer line is built from Texto_hora and Minutos, giving "<14 :05>", and not from
        // Reloj.
        m.Texto_hora = "14 :";
        m.Minutos = 5;
        m.Indice_restos = 0;
        v.Toneladas_hundidas = 0;
        // The list of sunk ships and the wreck map start empty, so each check sees only this
        // test's sinkings.
        v.List1.clear();
        for (auto& columna : v.Mapa_hundidos) columna.fill(0);
    }
    // Ship k, torpedoed, ends its sinking in this step.
    void al_fondo(int k, const char* nombre, uint8_t clase, int16_t toneladas, float x, float y) {
        Unidad_enemiga& e = barco(k);
        e.Nombre = nombre;
        e.Clase = clase;
        e.Toneladas = toneladas;
        e.Pos_x = x;
        e.Pos_y = y;
        e.Puntos = 0;
        // Less than the 0.08 tick, so the countdown ends within this Sigue_barco call.
        e.Tiempo_hundimiento = 0.05f;
        motor.Sigue_barco(static_cast<uint8_t>(k));
    }
};

}  // namespace

TEST(FlotaHundimiento, UnHundimientoCompletoLoRegistraTodo) {
    Hundimiento h;
    h.al_fondo(1, "ORION", 2, 5832, 123.4f, 45.7f);
    EXPECT_EQ(h.m.Hundidos_partida, 1);
    EXPECT_EQ(h.m.Aviso_hundimiento, 1.0f);
    EXPECT_EQ(h.v.Toneladas_hundidas, 5832);
    // The map stores the class, here 2, in cell (Int(123.4 / 8), Int(45.7 / 8)) = (15, 5).
    EXPECT_EQ(h.v.Mapa_hundidos[15][5], 2) << "wreck at (Int(x/8), Int(y/8))";
    EXPECT_EQ(h.m.Indice_restos, 1);
    // The wreck point is truncated: (123.4, 45.7) gives (123, 45).
    EXPECT_EQ(h.v.Restos_hundidos[1].x, 123);
    EXPECT_EQ(h.v.Restos_hundidos[1].y, 45);
    // The newest message goes in the last slot of the queue, with code 6.
    EXPECT_EQ(h.m.Cola_mensajes[Tam_cola], "ATENCION CAPITAN,SE HA HUNDIDO UN BARCO");
    EXPECT_EQ(h.m.Codigos_mensajes[Tam_cola], 6);
    ASSERT_FALSE(h.v.Texto_impresora.isEmpty());
    EXPECT_EQ(h.v.Texto_impresora.last(), "<14 :05> Se ha hundido el Crucero ORION");
    const QStringList esperadas = {"ORION       05832 T CX 123 CY 045 14:05 DIA 0",
                                   "            05832 Toneladas totales"};
    EXPECT_EQ(h.v.List1, esperadas);
    EXPECT_EQ(h.vista.hundidos, std::vector<QString>(esperadas.begin(), esperadas.end()));
    EXPECT_EQ(h.vista.hundidos_quitados, 0);
    EXPECT_LE(h.barco(1).Tiempo_hundimiento, 0.0f);

    // Sunk, it sinks no more.
    h.motor.Sigue_barco(1);
    EXPECT_EQ(h.m.Hundidos_partida, 1);
}

TEST(FlotaHundimiento, LaListaAcabaConUnaLineaDeTotales) {
    Hundimiento h;
    h.al_fondo(1, "ORION", 2, 5832, 123.4f, 45.7f);
    h.m.Reloj = 1000;
    h.m.Dia = 1;
    // 1000 minutes is 16:40 for the list line; the printer line still reads "<14 :05>", taken from
    // Texto_hora and Minutos, which are unchanged.
    h.al_fondo(2, "CANCERBERO", 1, 1900, 700.0f, 600.5f);
    const QStringList esperadas = {"ORION       05832 T CX 123 CY 045 14:05 DIA 0",
                                   "CANCERBERO  01900 T CX 700 CY 600 16:40 DIA 1",
                                   "            07732 Toneladas totales"};
    // The totals line is replaced by the new sum, 5832 + 1900 = 7732.
    EXPECT_EQ(h.v.List1, esperadas);
    EXPECT_EQ(h.vista.hundidos_quitados, 1);
    EXPECT_EQ(h.v.Texto_impresora.last(), "<14 :05> Se ha hundido el Destructor CANCERBERO");
    // (700, 600.5) / 8 gives cell (87, 75), marked with class 1.
    EXPECT_EQ(h.v.Mapa_hundidos[87][75], 1);
}

TEST(FlotaHundimiento, ElPecioCuarentaYUnoOcupaElHuecoUno) {
    Hundimiento h;
    h.m.Indice_restos = 40;
    h.al_fondo(3, "ZEUS", 3, 15000, 10.9f, 20.1f);
    // Wreck slots run from 1 to 40; the forty-first wreck goes back to slot 1.
    EXPECT_EQ(h.m.Indice_restos, 1);
    EXPECT_EQ(h.v.Restos_hundidos[1].x, 10);
    EXPECT_EQ(h.v.Restos_hundidos[1].y, 20);
}

TEST(FlotaHundimiento, UnBuqueQueSeHundeCuentaAtrasYConservaSusDemoras) {
    Hundimiento h;
    Unidad_enemiga& e = h.barco(2);
    // Negative points still mean sinking, not afloat.
    e.Puntos = -3;
    e.Tiempo_hundimiento = 10;
    e.Tiempo_averia = 1;
    e.Pos_x = 640;
    e.Pos_y = 200;  // due north of the boat, 40 away
    h.m.Demora_vista = 0;
    h.motor.Sigue_barco(2);
    // The countdown and the damage time both lose one tick: 10 − 0.08 = 9.92 and 1 − 0.08 = 0.92.
    EXPECT_NEAR(e.Tiempo_hundimiento, 9.92f, 1e-4f);
    EXPECT_NEAR(e.Tiempo_averia, 0.92f, 1e-4f);
    // The ship is not counted until its countdown ends.
    EXPECT_EQ(h.m.Hundidos_partida, 0);
    EXPECT_NEAR(e.Distancia_sub, 40.0f, 1e-4f);
    // Size is 15 − distance / 3: at 40 that gives 15 − 13.33, about 1.67.
    EXPECT_NEAR(e.Tamaño, 15.0f - 40.0f / 3.0f, 1e-4f);
    // A ship due north of the boat has a bearing of 0.
    EXPECT_NEAR(e.Demora, 0.0f, 1e-3f);
    EXPECT_EQ(e.Pantalla_x, 212);
    // At (640, 0) it lies 240 away, so 15 − 80 is negative and the size is held at 0.
    e.Pos_y = 0;  // far away: size never below 0
    h.motor.Sigue_barco(2);
    EXPECT_EQ(e.Tamaño, 0.0f);
}

// ---------------------------------------------------------------------------------------------------------
// Ranking.

namespace {

struct Clasificacion : Flota {
    explicit Clasificacion(int n) {
        mision(n, 3);
        motor.Inicializa_enemigos();
        // Every ship afloat and moving, so that ranking and nearest-ship checks depend only on the
        // distances each test sets.
        for (int k = 1; k <= n; ++k) {
            barco(k).Puntos = 2;
            barco(k).Tiempo_hundimiento = 0;
            barco(k).Nudos = 5;
        }
    }
};

}  // namespace

TEST(FlotaClasificacion, OrdenaPorDistanciaConColoresDeRojoAVerde) {
    Clasificacion c(8);
    const float distancias[9] = {0, 70, 20, 80, 10, 50, 30, 60, 40};
    for (int k = 1; k <= 8; ++k) c.barco(k).Distancia_sub = distancias[k];
    c.motor.Ordena_flota();
    // Sorted by distance: 10 (ship 4), 20 (2), 30 (6), 40 (8), 50 (5), 60 (7), 70 (1), 80 (3).
    const uint8_t orden[9] = {0, 4, 2, 6, 8, 5, 7, 1, 3};
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(c.v.Orden_distancia[r], orden[r]) << r;
    // Rank r gets RGB(255 − 16r, 32r − 1, 0): rank 1 gives (239, 31, 0) and rank 8 gives (127,
    // 255, 0).
    EXPECT_EQ(c.barco(4).Color_unidad, RGB(239, 31, 0));
    EXPECT_EQ(c.barco(3).Color_unidad, RGB(127, 255, 0));
    EXPECT_EQ(c.barco(5).Color_unidad, RGB(255 - 16 * 5, 32 * 5 - 1, 0));
    EXPECT_EQ(c.v.Barco_mas_cercano, 4);
    EXPECT_EQ(c.v.Distancia_minima, 10.0f);
    // The main ship is the highest-numbered ship still afloat.
    EXPECT_EQ(c.v.Buque_principal, 8);
}

TEST(FlotaClasificacion, EmpatesYRepeticiones) {
    const struct {
        std::vector<float> distancias;  // ships 1..3
        std::vector<bool> hundidos;
        std::vector<uint8_t> orden;
    } casos[] = {
        {{30, 30, 50}, {false, false, false}, {1, 3, 3}},    // ship 2 at the same distance is not ranked
        {{30, 30, 50}, {false, false, true}, {1, 1, 1}},     // the lower index is repeated
        {{40, 10, 1000}, {false, false, false}, {2, 1, 1}},  // 1000 is never ranked
        {{5, 6, 7}, {true, true, true}, {0, 0, 0}},          // nobody left: entry 0
    };
    // Only ships of equal distance or sunk ships differ between these cases; each fleet starts
    // again from the constructor.
    for (const auto& caso : casos) {
        Clasificacion c(3);
        for (int k = 1; k <= 3; ++k) {
            c.barco(k).Distancia_sub = caso.distancias[k - 1];
            if (caso.hundidos[k - 1]) c.barco(k).Puntos = 0;
        }
        c.motor.Ordena_flota();
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(c.v.Orden_distancia[r], caso.orden[r - 1]) << r;
    }
}

TEST(FlotaClasificacion, SeConservaElBuqueMovilMasCercanoMientrasTodosEstanParados) {
    Clasificacion c(4);
    for (int k = 1; k <= 4; ++k) c.barco(k).Distancia_sub = 10.0f * k;
    // A stopped ship is ranked but cannot be the nearest ship, so ship 2 at 20 is taken.
    c.barco(1).Nudos = 0;
    c.motor.Ordena_flota();
    EXPECT_EQ(c.v.Barco_mas_cercano, 2) << "the nearest under way";
    EXPECT_EQ(c.v.Distancia_minima, 20.0f);

    for (int k = 1; k <= 4; ++k) c.barco(k).Nudos = 0;
    c.barco(2).Distancia_sub = 33;
    // With nobody under way, the last nearest ship is kept and its current distance is read again.
    c.motor.Ordena_flota();
    EXPECT_EQ(c.v.Barco_mas_cercano, 2);
    EXPECT_EQ(c.v.Distancia_minima, 33.0f) << "follows that ship";

    // All sunk: the distance of the last nearest ship still counts.
    for (int k = 1; k <= 4; ++k) c.barco(k).Puntos = 0;
    // With every ship sunk, neither the nearest ship nor its distance changes.
    c.motor.Ordena_flota();
    EXPECT_EQ(c.v.Distancia_minima, 33.0f);
}

TEST(FlotaClasificacion, ElBuquePrincipalEsElPrimeroAFloteYUnoQueSeHundeParpadea) {
    Clasificacion c(5);
    for (int k = 1; k <= 5; ++k) c.barco(k).Distancia_sub = 10.0f * k;
    c.barco(5).Puntos = 0;
    c.barco(5).Tiempo_hundimiento = 30;
    // Counted as sunk here, so it is skipped both for main ship and for colouring.
    c.barco(4).Puntos = -1;  // sunk
    c.barco(4).Color_unidad = RGB(1, 2, 3);
    // The blink colour depends on a draw; with 0.5 it gives RGB(127, 15, 0).
    c.Relleno(0.5f);
    c.motor.Ordena_flota();
    // Ships 5 and 4 are not afloat, so the main ship falls to ship 3.
    EXPECT_EQ(c.v.Buque_principal, 3);
    EXPECT_EQ(c.barco(5).Color_unidad, RGB(127, 15, 0));
    EXPECT_EQ(c.barco(4).Color_unidad, RGB(1, 2, 3)) << "a sunk ship is left out";
    // A sinking ship is still ranked: ship 5 at 50 comes fourth, after ships 1, 2 and 3.
    EXPECT_EQ(c.v.Orden_distancia[4], 5);
}

// ---------------------------------------------------------------------------------------------------------
// Warning displays.

TEST(FlotaAvisos, LaLamparaMuestraLoCercaQueEstaElBuqueMasProximo) {
    // clang-format off
    const struct {
        // The lamp moves only when the distance is below 40, the radar is off, the hydrophones
        // (Averias[11]) work and the blink phase is on; with diesel engines it also needs them
        // stopped (Orden_maquinas 0).
        uint8_t maquinas;
        int16_t orden;
        bool fase, radar, hidrofonos_rotos;
        float d;
        int izquierda;   // -1: not moved
    } casos[] = {
        {2, 3, true, false, false, 25, 54},   // electric: Int(3.5) * 12 + 18
        {2, 3, true, false, false, 0, 30},
        {2, 3, true, false, false, 39.9f, 66},
        {2, 3, true, false, false, 40, -1},
        {2, 3, true, true, false, 25, -1},    // radar on
        {2, 3, true, false, true, 25, -1},    // hydrophones broken
        {1, 0, true, false, false, 25, 34},   // diesel stopped: Int(3.5) * 6 + 16
        {1, 1, true, false, false, 25, -1},   // diesel running
        {2, 3, false, false, false, 25, -1},  // off phase
    };
    // clang-format on
    for (const auto& c : casos) {
        Flota f;
        f.m.Enemigo_atacando = false;
        f.m.Tipo_maquinas = c.maquinas;
        f.m.Orden_maquinas = c.orden;
        f.m.Fase_parpadeo = c.fase;
        f.m.Radar_activo = c.radar;
        f.v.Averias[11].Averiado = c.hidrofonos_rotos;
        f.v.Distancia_minima = c.d;
        f.motor.Avisos_enemigos();
        if (c.izquierda < 0) {
            EXPECT_TRUE(f.vista.movimientos_aviso.empty()) << c.d;
        } else {
            ASSERT_EQ(f.vista.movimientos_aviso.size(), 1u) << c.d;
            EXPECT_EQ(f.vista.movimientos_aviso[0], c.izquierda);
            EXPECT_EQ(f.vista.avisos_ataque, std::vector<bool>{true});
        }
        // In the off phase the attack warning is hidden rather than left as it was.
        if (!c.fase) {
            EXPECT_EQ(f.vista.avisos_ataque, std::vector<bool>{false}) << "hidden in the off phase";
        }
        // When nobody attacks, the bar is hidden on every call.
        EXPECT_EQ(f.vista.barra, std::vector<bool>{false});
    }
}

TEST(FlotaAvisos, LaBarraCreceSegunSeAcercaUnAtacante) {
    const struct {
        float d, ancho;
    } casos[] = {{0, 100}, {20, 100 - 2000 / 40.001f}, {40, 0.0025f}, {40.5f, 0}, {300, 0}};
    for (const auto& c : casos) {
        Flota f;
        f.m.Enemigo_atacando = true;
        f.v.Distancia_minima = c.d;
        f.motor.Avisos_enemigos();
        EXPECT_NEAR(f.vista.ancho_barra, c.ancho, 1e-3f) << c.d;
        EXPECT_EQ(f.vista.barra, std::vector<bool>{true});
        // While an enemy attacks, the bar replaces the lamp.
        EXPECT_TRUE(f.vista.movimientos_aviso.empty());
    }
}

TEST(FlotaAvisos, ElPasoAcabaConLosAvisos) {
    Flota f;
    f.mision(3, 3);
    f.motor.Inicializa_enemigos();
    // Nobody hunts after set-up, so the step clears both flags before the displays are updated.
    f.m.Enemigo_atacando = true;  // cleared by the step: nobody hunts
    f.m.Enemigo_cerca = true;
    f.m.Fase_parpadeo = false;
    f.motor.Motoriza_enemigos();
    EXPECT_FALSE(f.m.Enemigo_atacando);
    EXPECT_FALSE(f.m.Enemigo_cerca);
    EXPECT_EQ(f.vista.barra, std::vector<bool>{false});
    EXPECT_EQ(f.vista.avisos_ataque, std::vector<bool>{false});
    // The step also ranks the fleet, so the first rank holds a ship.
    EXPECT_NE(f.v.Orden_distancia[1], 0);
}

// ---------------------------------------------------------------------------------------------------------
// Long runs.

// Hours of sailing at the fastest compression, both scenarios: no ship ever stands on land or off the map,
// courses stay in 0..360 and the ranking names ships of the fleet.
TEST(FlotaTravesia, LosBuquesSiguenEnElAguaYEnElMapa) {
    // A count above 0 at the end shows that coast stops actually happened during the run.
    int paradas = 0;  // ship-steps spent at a coast: the detours are part of the run
    for (int escenario : {2, 3}) {
        for (uint32_t semilla : {0x0A0B0Cu, 0x600DF1u}) {
            Flota f(semilla);
            f.mision(8, escenario);
            f.motor.Inicializa_enemigos();
            // Compression 10 makes Paso_reloj give a longer tick, so 6000 steps cover hours of
            // sailing.
            f.m.Compresion_tiempo = 10;
            f.motor.Paso_reloj();
            f.m.Reloj = 720;
            for (int t = 0; t < 6000; ++t) {
                f.motor.Motoriza_enemigos();
                for (int k = 1; k <= 8; ++k) {
                    const Unidad_enemiga& e = f.barco(k);
                    ASSERT_GT(f.motor.Nivel_fondo(e.Pos_x, e.Pos_y), 0) << "tick " << t << " ship " << k;
                    ASSERT_TRUE(e.Pos_x >= 0 && e.Pos_y >= 0 && e.Pos_x <= 799 && e.Pos_y <= 607);
                    ASSERT_TRUE(e.Rumbo_actual >= 0 && e.Rumbo_actual <= 360) << e.Rumbo_actual;
                    paradas += e.Parado_costa ? 1 : 0;
                }
                // Every rank must name a ship from 1 to 8; none is left empty while the fleet is
                // afloat.
                for (int r = 1; r <= 8; ++r) ASSERT_TRUE(f.v.Orden_distancia[r] >= 1 && f.v.Orden_distancia[r] <= 8);
            }
            if (escenario == 2) {
                // An anchored main ship never gets under way, even after 6000 steps.
                EXPECT_EQ(f.barco(8).Nudos, 0) << "still at anchor";
            }
        }
    }
    EXPECT_GT(paradas, 0);
}

// The road of a won earn-codes game: the last ship finishes sinking in a step, the step counts it and awards.
TEST(FlotaTravesia, ElUltimoHundimientoGanaElJuegoDeGanarCodigos) {
    Banco b;
    b.modo_codigos = true;
    // Codes game type 2, whose award the check below counts as die stamps.
    b.tipo_codigos = 2;
    b.Abre_y_empieza();
    ASSERT_EQ(b.motor.v.Num_enemigos, 8);
    for (int k = 1; k <= 8; ++k) {
        b.motor.v.Enemigos[k].Puntos = 0;
        // Seven ships are already sunk, and ship 8 ends its countdown within this step.
        b.motor.v.Enemigos[k].Tiempo_hundimiento = k == 8 ? 0.05f : 0.0f;
    }
    // Set to match the seven already sunk, so that ship 8 brings the count to 8.
    b.motor.m.Hundidos_partida = 7;
    b.motor.Simulacion_Timer();
    EXPECT_EQ(b.motor.m.Hundidos_partida, 8);
    // Winning hands out three codes of the die-stamp collection in one award.
    EXPECT_EQ(b.vista.Codigos_entregados(colecciones::TipoColeccion::Cuños), 3) << "one award of die stamps";
    EXPECT_FALSE(b.modo_codigos);
    // Only ship 8's sinking went into the list this game, followed by its totals line.
    EXPECT_EQ(b.motor.v.List1.size(), 2);
}
