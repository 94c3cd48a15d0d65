// The award of three item codes after a won earn-codes game, and the engine's side of a received mission.
#include "simulator/engine/vista_falsa.h"

#include <algorithm>
#include <set>

using namespace prueba_simulador;
using colecciones::TipoColeccion;

namespace {

// The text the award's single message box must carry.
const QString Enhorabuena = QStringLiteral("MUY BIEN, ACABASTE EL JUEGO, PREPARATE PARA EL REGALO");

// A window that records, besides the codes handed to the collection window, whether it was hidden.
class VistaPremios : public VistaFalsa {
public:
    // Set by Oculta_ventana, so a test can see that the award hid the window.
    bool oculta = false;
    // The owned flags as they stood when the first code was handed over.
    std::array<bool, 17> poseidos_al_entregar{};
    // The flags to copy at the first hand-over. Left null, nothing is copied.
    std::array<bool, 17>* poseidos = nullptr;
    // The copy is taken before the base class records the code, so an empty entregas means this is
    // the first hand-over.
    void Entrega_codigo_premio(TipoColeccion tipo, int item) override {
        if (entregas.empty() && poseidos) poseidos_al_entregar = *poseidos;
        VistaFalsa::Entrega_codigo_premio(tipo, item);
    }
    void Oculta_ventana() override { oculta = true; }
};

// The engine on the recording window, with the owned flags of both collections and a mission code printed.
struct BancoPremios : Banco_de<VistaPremios> {
    // The owned flags of the two collections. The tests index them by item number, 1 to 16.
    std::array<bool, 17> cuños{}, cromos{};
    // Starts true so the tests can see an award clear it.
    bool mision_submarino = true;

    // Points the engine's program-wide record at these members. The seed fixes the generator, so
    // each seed gives the same draws on every run.
    explicit BancoPremios(uint32_t semilla = 0) {
        motor.programa.Cuños_poseidos = &cuños;
        motor.programa.Cromos_poseidos = &cromos;
        motor.programa.Mision_submarino = &mision_submarino;
        gen.Randomize(semilla);
    }
};

// Item numbers in hand-over order, without the collection they went to.
std::vector<int> Premios(const VistaPremios& v) {
    std::vector<int> r;
    for (auto [c, n] : v.entregas) r.push_back(n);
    return r;
}

}  // namespace

// Tipo_codigos as the program-wide record keeps it: each collection both ways, and whatever else the record
// may hold read back as die stamps (its start value 0 among them).
TEST(TipoCodigos, CromosUnoCuñosDosYCualquierOtroValorSeLeeComoCuños) {
    struct Caso {
        TipoColeccion tipo;
        uint8_t guardado;
    };
    // Cards are stored as 1 and die stamps as 2, and each value reads back as the collection it
    // came from.
    for (const Caso c : {Caso{TipoColeccion::Cromos, 1}, Caso{TipoColeccion::Cuños, 2}}) {
        EXPECT_EQ(simulador::tipoCodigosDe(c.tipo), c.guardado);
        EXPECT_EQ(simulador::coleccionDeTipoCodigos(c.guardado), c.tipo) << int{c.guardado};
    }
    // Any other stored value, 0, 3 or 255, reads as die stamps.
    for (const uint8_t otro : {uint8_t{0}, uint8_t{3}, uint8_t{255}})
        EXPECT_EQ(simulador::coleccionDeTipoCodigos(otro), TipoColeccion::Cuños) << int{otro};
}

// With die stamps 4 and 9 missing, the first two codes are those two, in either order. The third
// is any item from 1 to 16 except 13. The test runs 40 seeds, so the outcome cannot depend on one
// lucky draw.
TEST(PremioCodigos, ColeccionDeCuñosSinElCuatroNiElNueveDaAmbosYUnTerceroQueNoEsElTrece) {
    for (uint32_t semilla = 1; semilla <= 40; ++semilla) {
        SCOPED_TRACE(semilla);
        BancoPremios b(semilla);
        b.cuños.fill(true);
        b.cuños[4] = b.cuños[9] = false;
        b.vista.poseidos = &b.cuños;
        // The timers are running, as in a game, when the award starts.
        b.motor.Enciende_temporizadores();
        b.motor.Premio_codigos(TipoColeccion::Cuños);

        ASSERT_EQ(b.vista.entregas.size(), 3u);
        const std::vector<int> p = Premios(b.vista);
        // Only the first two codes are compared as a set, because the draw decides their order.
        EXPECT_EQ(std::set<int>(p.begin(), p.begin() + 2), (std::set<int>{4, 9}));
        EXPECT_GE(p[2], 1);
        EXPECT_LE(p[2], 16);
        EXPECT_NE(p[2], 13);
        for (auto [c, n] : b.vista.entregas)
            EXPECT_EQ(c, TipoColeccion::Cuños) << "die stamps go to the die collection";
        EXPECT_TRUE(b.vista.poseidos_al_entregar[4] && b.vista.poseidos_al_entregar[9])
            << "marked owned as they are drawn, before the hand-over";
        // One beep and one box come with the three codes. The box has title ENHORABUENA and style
        // 64.
        EXPECT_EQ(b.vista.pitidos, 1);
        ASSERT_EQ(b.vista.cajas.size(), 1u);
        EXPECT_EQ(b.vista.cajas[0].texto, Enhorabuena);
        EXPECT_EQ(b.vista.cajas[0].titulo, QStringLiteral("ENHORABUENA"));
        EXPECT_EQ(b.vista.cajas[0].estilo, 64);
    }
}

// After the award, the window is hidden and both timers are off in the window and in the engine's
// flags. The program-wide mission flag is also cleared.
TEST(PremioCodigos, DespuesLaVentanaQuedaOcultaSinTemporizadoresYSinCodigoDeMision) {
    BancoPremios b;
    b.motor.Enciende_temporizadores();
    b.motor.Premio_codigos(TipoColeccion::Cromos);
    EXPECT_TRUE(b.vista.oculta);
    EXPECT_FALSE(b.vista.simulacion);
    EXPECT_FALSE(b.vista.intermitencia);
    EXPECT_FALSE(b.motor.v.Simulacion_activa);
    EXPECT_FALSE(b.motor.v.Intermitencia_activa);
    EXPECT_FALSE(b.mision_submarino);
    for (auto [c, n] : b.vista.entregas) EXPECT_EQ(c, TipoColeccion::Cromos) << "cards go to the card collection";
}

// A full die collection has nothing new to give. The test checks, over 60 seeds, that three codes
// from 1 to 16, never 13, are still handed over, and the box still shows.
TEST(PremioCodigos, UnaColeccionCompletaAunTecleaTresCodigosYElCuñoTreceNuncaSale) {
    for (uint32_t semilla = 1; semilla <= 60; ++semilla) {
        SCOPED_TRACE(semilla);
        BancoPremios b(semilla);
        b.cuños.fill(true);
        b.motor.Premio_codigos(TipoColeccion::Cuños);
        const std::vector<int> p = Premios(b.vista);
        ASSERT_EQ(p.size(), 3u);
        for (int n : p) {
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 16);
            EXPECT_NE(n, 13);
        }
        EXPECT_EQ(b.vista.cajas.size(), 1u) << "the prize message all the same";
    }
}

// Die stamp 13 stays unowned and is never drawn, even when it is the only one missing.
TEST(PremioCodigos, ElCuñoTreceNuncaSeCuentaNiSeSorteaAunqueNoSePosea) {
    for (uint32_t semilla = 1; semilla <= 30; ++semilla) {
        SCOPED_TRACE(semilla);
        BancoPremios b(semilla);
        b.cuños.fill(true);
        // Its flag is never set either.
        b.cuños[13] = false;  // not an item of a die collection: nothing is left to win
        b.motor.Premio_codigos(TipoColeccion::Cuños);
        for (int n : Premios(b.vista)) EXPECT_NE(n, 13);
        EXPECT_FALSE(b.cuños[13]);
    }
}

// Card 13 is a real item: as the only missing card it is the first code drawn, and it is marked
// owned.
TEST(PremioCodigos, ElCromoTrecePuedeSalir) {
    BancoPremios b(7);
    b.cromos.fill(true);
    b.cromos[13] = false;
    b.motor.Premio_codigos(TipoColeccion::Cromos);
    ASSERT_EQ(b.vista.entregas.size(), 3u);
    EXPECT_EQ(b.vista.entregas[0].second, 13);
    EXPECT_TRUE(b.cromos[13]);
}

// From an empty collection, the three codes are all different and exactly three flags end up set.
TEST(PremioCodigos, UnaColeccionVaciaDaTresItemsNuevosDistintos) {
    for (uint32_t semilla = 1; semilla <= 30; ++semilla) {
        SCOPED_TRACE(semilla);
        BancoPremios b(semilla);
        b.motor.Premio_codigos(TipoColeccion::Cromos);
        const std::vector<int> p = Premios(b.vista);
        ASSERT_EQ(p.size(), 3u);
        EXPECT_EQ(std::set<int>(p.begin(), p.end()).size(), 3u);
        EXPECT_EQ(std::count(b.cromos.begin(), b.cromos.end(), true), 3);
    }
}

// Earn-codes mode with stored type 2 makes the first step start an 8-ship game without asking for
// the count. Sinking all 8 awards die stamps once and clears the mode. The step timer is then left
// off and the window hidden.
TEST(PremioCodigos, ElPasoPremiaUnaVezYLuegoNoCorreNingunTic) {
    BancoPremios b;
    b.modo_codigos = true;
    b.tipo_codigos = 2;
    b.motor.Inicializa_programa();
    b.motor.Enciende_temporizadores();
    b.motor.Simulacion_Timer();  // an earn-codes game: 8 ships, no count box
    ASSERT_EQ(b.motor.v.Num_enemigos, 8);
    b.motor.m.Hundidos_partida = 8;
    b.motor.Simulacion_Timer();
    EXPECT_EQ(b.vista.entregas.size(), 3u);
    EXPECT_FALSE(b.modo_codigos);
    EXPECT_FALSE(b.vista.simulacion) << "a hidden finished game does not tick on";
    EXPECT_TRUE(b.vista.oculta);
}

// A normal 4-ship game runs first. Empieza_mision then replaces it at once with 7 enemies,
// scenario 3 and the secret word, and shows only the start box.
TEST(MisionMotor, UnCodigoAceptadoEmpiezaElJuegoDeLaMisionEnSeguidaSinLaCajaDelNumero) {
    BancoPremios b;
    b.motor.Inicializa_programa();
    b.motor.Enciende_temporizadores();
    b.vista.respuestas.push_back(QStringLiteral("4"));
    b.motor.Simulacion_Timer();
    ASSERT_EQ(b.motor.v.Num_enemigos, 4);
    // The boxes of the first game are dropped so only the mission's are counted.
    b.vista.cajas.clear();
    b.motor.Empieza_mision(7, 3, QStringLiteral("SUBMARINO        "));
    EXPECT_TRUE(b.motor.v.Modo_mision);
    EXPECT_EQ(b.motor.v.Num_enemigos, 7);
    EXPECT_EQ(b.motor.v.Escenario_mision, 3);
    EXPECT_EQ(b.motor.v.Palabra_secreta, QStringLiteral("SUBMARINO        "));
    ASSERT_EQ(b.vista.cajas.size(), 1u) << "only the start message, no count box";
    EXPECT_EQ(b.vista.cajas[0].titulo, QStringLiteral("COMENZANDO A JUGAR"));

    // Rechaza_mision clears the mission mode and the secret word. Sinking all 7 afterwards then
    // prints no report.
    b.motor.Rechaza_mision();
    EXPECT_FALSE(b.motor.v.Modo_mision);
    EXPECT_TRUE(b.motor.v.Palabra_secreta.isEmpty());
    b.motor.m.Hundidos_partida = 7;
    b.motor.Simulacion_Timer();
    EXPECT_EQ(b.vista.informes, 0) << "a mission given up prints no report";
}
