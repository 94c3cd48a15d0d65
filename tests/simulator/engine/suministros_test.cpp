// Supplies and debris: the two request buttons, the supply order and its answers, the placing of the supply
// submarine, the resupply on the surface next to it, and the debris release with its cost and animation.
#include "vista_falsa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

using namespace prueba_simulador;
using plataforma::RGB;

namespace {

// The fake window, also recording the buttons' state, the side-view drawing and the debris question's answers.
class VistaSuministros : public VistaFalsa {
public:
    // Holds the last state each button was set to. A button with no key has not been touched since
    // the last Olvida, which is why the tests check with count() before at().
    std::map<Boton, bool> habilitados;
    // Endpoints of each line drawn on the screens, in call order.
    std::vector<std::array<int, 4>> lineas;
    // One entry per Muestra_carga call, true when the stern icon is shown.
    std::vector<bool> cargas_mostradas;  // popa
    // The x of each Mueve_carga call, in order, so a test can compare the whole slide.
    std::vector<int> cargas_x;
    int cargas_ocultas = 0;
    // Each MsgBox call takes one answer from the front, so a test queues answers in the order the
    // questions will be asked.
    std::deque<int> respuestas_caja;  // message-box answers; OK once the queue is empty

    // A later call for the same button overwrites the earlier one, so only the final state is
    // kept.
    void Habilita(Boton b, bool h) override { habilitados[b] = h; }
    void Linea_pantallas(int x1, int y1, int x2, int y2, Color) override { lineas.push_back({x1, y1, x2, y2}); }
    void Muestra_carga(bool popa) override { cargas_mostradas.push_back(popa); }
    void Mueve_carga(int x, int y) override {
        // The icon only ever slides sideways at y 100. Any other y fails the test at the moment of
        // the move.
        EXPECT_EQ(y, 100);
        cargas_x.push_back(x);
    }
    void Oculta_carga() override { ++cargas_ocultas; }
    int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
        // The base records the box's text, style and title in cajas before the answer is chosen.
        VistaFalsa::MsgBox(texto, estilo, titulo);
        // An unscripted question gets 1, which is neither vbYes nor vbNo.
        if (respuestas_caja.empty()) return 1;
        const int r = respuestas_caja.front();
        respuestas_caja.pop_front();
        return r;
    }

    // Clears this class's records and the base's screens, pictures, waits and boxes, so assertions
    // see only what happens after the call. Queued answers in respuestas_caja are kept.
    void Olvida() {
        habilitados.clear();
        lineas.clear();
        cargas_mostradas.clear();
        cargas_x.clear();
        cargas_ocultas = 0;
        pantallas.clear();
        imagenes.clear();
        esperas.clear();
        cajas.clear();
    }
};

// The message-box return values for Yes and No, queued as answers to the debris question.
constexpr int vbYes = 6, vbNo = 7;

// A game after its first tick, the boat at (400, 300) on the surface over a sea of the deepest level, and the
// draws scripted from here on.
struct Puerto : Banco_de<VistaSuministros> {
    // The order matters: the game is started and the draws scripted first. The sea and the boat
    // are then overwritten, and the records are wiped last so nothing from start-up reaches a
    // test's assertions.
    Puerto() {
        Abre_y_empieza();
        Guion();
        // A level-8 sea means any drawn spot satisfies the level rule when a supply submarine is
        // placed.
        Fondo(8);
        m.Sub_x = 400.0f;
        m.Sub_y = 300.0f;
        // On the surface the supply button stays enabled, because it needs less than 30 of depth,
        // and a resupply can take place.
        m.Profundidad = 0.0f;
        m.Pantalla_actual = Pantalla_mapa;
        // Unblocked controls let the button clicks raise their requests.
        m.Mandos_bloqueados = false;
        vista.Olvida();
        // Message queues and the printer log are emptied so tests can compare them exactly.
        for (auto& c : m.Cola_mensajes) c.clear();
        v.Texto_impresora.clear();
    }

    // Writes nivel into every cell of every column.
    void Fondo(uint8_t nivel) {
        for (auto& columna : m.Fondo_marino) columna.fill(nivel);
    }
    // Cell (i, j) of the grid, i.e. the pixels from ((i - 1) * 8, (j - 1) * 8) on.
    void Celda(int i, int j, uint8_t nivel) { m.Fondo_marino[i][j] = nivel; }

    // Every torpedo aboard spent.
    void Sin_torpedos() {
        // Leaves no torpedo aboard at all: the counts, both reserves, and every tube set to state
        // 0, the empty state. The order's torpedo check then passes.
        v.Torpedos_a_bordo = 0;
        v.Reserva_proa = 0;
        v.Reserva_popa = 0;
        for (auto& t : v.Tubos_proa) t.Estado_tubo = 0;
        for (auto& t : v.Tubos_popa) t.Estado_tubo = 0;
    }
};

// The title shared by every supply-order box.
const QString Titulo = QStringLiteral("SOLICITUD DE SUMINISTROS");
// The first line of both refusals. The second line names the reason.
const QString No_puede = QStringLiteral("        CAPITAN,ACTUALMENTE NO PUEDE HACER PEDIDOS");

}  // namespace

// ---- The buttons ---------------------------------------------------------------------------------------------------

TEST(SuministrosBotones, SoloLevantanLaPeticionYNadaMientrasLosMandosEstanBloqueados) {
    // A click only raises a flag and opens no box. The step reads the flag later.
    Puerto p;
    p.motor.B_abastece_Click();
    p.motor.B_restos_Click();
    EXPECT_TRUE(p.m.Orden_pedido);
    EXPECT_TRUE(p.m.Orden_restos);
    EXPECT_TRUE(p.vista.cajas.empty());

    // With the controls blocked, both clicks must leave the cleared flags alone.
    p.m.Orden_pedido = p.m.Orden_restos = false;
    p.m.Mandos_bloqueados = true;
    p.motor.B_abastece_Click();
    p.motor.B_restos_Click();
    EXPECT_FALSE(p.m.Orden_pedido);
    EXPECT_FALSE(p.m.Orden_restos);
}

// ---- The order -----------------------------------------------------------------------------------------------------

TEST(SuministrosPedido, RechazosPorDivisasAntesQuePorTorpedos) {
    // A credit, a torpedo count and the second line the refusal must show.
    struct Caso {
        int32_t divisas;
        uint8_t torpedos;
        QString segunda_linea;
    };
    const QString divisas = QStringLiteral("               NO HAY SUFICIENTES DIVISAS PARA ELLO");
    const QString torpedos = QStringLiteral("             AUN HAY EXISTENCIA DE TORPEDOS");
    // With at least 26000 any torpedo aboard refuses the order (3 or 1). Without torpedos, 25999
    // or less refuses for credit. The case 20000 with 5 torpedos shows the credit check comes
    // first.
    for (const Caso& c : {Caso{30000, 3, torpedos}, Caso{26000, 1, torpedos}, Caso{20000, 0, divisas},
                          Caso{25999, 0, divisas}, Caso{20000, 5, divisas}}) {
        SCOPED_TRACE(c.divisas);
        Puerto p;
        p.m.Divisas = c.divisas;
        p.v.Torpedos_a_bordo = c.torpedos;
        p.m.Orden_pedido = true;
        // The draw counter is kept so the test can prove that a refusal draws nothing.
        const int sorteos = p.sacados;
        p.motor.Paso_abastecimiento();

        ASSERT_EQ(p.vista.cajas.size(), 1u);
        // The two lines are joined by CRLF.
        EXPECT_EQ(p.vista.cajas[0].texto, No_puede + QStringLiteral("\r\n") + c.segunda_linea);
        EXPECT_EQ(p.vista.cajas[0].titulo, Titulo);
        EXPECT_EQ(p.vista.cajas[0].estilo, 64);  // information icon, OK button
        EXPECT_FALSE(p.m.Orden_pedido);
        EXPECT_FALSE(p.m.Abastecedor_presente);
        // A refusal leaves the credit as it was.
        EXPECT_EQ(p.m.Divisas, c.divisas);
        EXPECT_EQ(p.sacados, sorteos);
        // After a refusal no submarine waits and the boat is on the surface, so the button is left
        // enabled.
        EXPECT_TRUE(p.vista.habilitados.at(Boton::B_abastece));
    }
}

TEST(SuministrosPedido, AceptadoSituaElSubmarinoYDeshabilitaElBoton) {
    Puerto p;
    p.Relleno(0.5f);
    // With no torpedo aboard and 26000, the lowest credit accepted in the case above, the order
    // passes both checks.
    p.Sin_torpedos();
    p.m.Divisas = 26000;
    p.m.Orden_pedido = true;
    p.motor.Paso_abastecimiento();

    ASSERT_EQ(p.vista.cajas.size(), 1u);
    EXPECT_EQ(p.vista.cajas[0].texto,
              QStringLiteral("        CAPITAN,SE LE ASIGNA UN SUBMARINO DE APROVISIONAMIENTO\r\n"
                             "                    LOCALICE SU SITUACION EN LOS MAPAS"));
    EXPECT_EQ(p.vista.cajas[0].titulo, Titulo);
    EXPECT_EQ(p.vista.cajas[0].estilo, 64);
    EXPECT_TRUE(p.m.Abastecedor_presente);
    EXPECT_FALSE(p.vista.habilitados.at(Boton::B_abastece));
    // The placed submarine must sit on a level-8 cell and at least 250 pixels from the boat.
    EXPECT_EQ(p.motor.Nivel_fondo(p.m.Abastecedor_x, p.m.Abastecedor_y), 8);
    EXPECT_GE(std::hypot(p.m.Abastecedor_x - p.m.Sub_x, p.m.Abastecedor_y - p.m.Sub_y), 250.0f);
    // The credit is spent only at the resupply.
    EXPECT_EQ(p.m.Divisas, 26000);
}

TEST(SuministrosPedido, BotonHabilitadoPorProfundidadYSinSubmarinoEsperando) {
    // A depth, whether a supply submarine is already waiting, and the button state expected.
    struct Caso {
        float profundidad;
        bool presente;
        bool habilitado;
    };
    // The button is enabled only below 30 of depth: 29.9 enables it and 30 disables it. A waiting
    // submarine disables it even on the surface.
    for (const Caso& c : {Caso{0.0f, false, true}, Caso{29.9f, false, true}, Caso{30.0f, false, false},
                          Caso{120.0f, false, false}, Caso{0.0f, true, false}}) {
        SCOPED_TRACE(c.profundidad);
        Puerto p;
        p.m.Profundidad = c.profundidad;
        p.m.Abastecedor_presente = c.presente;
        // At (100, 100) the waiting submarine is about 360 from the boat, far too far for a
        // resupply to happen in the step.
        p.m.Abastecedor_x = 100.0f;
        p.m.Abastecedor_y = 100.0f;
        p.motor.Paso_abastecimiento();
        EXPECT_EQ(p.vista.habilitados.at(Boton::B_abastece), c.habilitado);
    }
}

// ---- Placing the supply submarine --------------------------------------------------------------------------------

TEST(SuministrosSitua, RepiteHastaUnaCeldaDeNivel8AlMenos250Lejos) {
    // Level 7 everywhere leaves only the two cells set below as acceptable.
    Puerto p;
    p.Fondo(7);
    // Level 8 at (0..7, 0..7) (about 500 away) and at (400..407, 300..307) (under the boat).
    p.Celda(1, 1, 8);
    p.Celda(51, 38, 8);
    // Draws: (400, 300) too near; (0, 600) far but level 7; (0, 0) fits; then the course.
    p.sorteos = {400.0f / 800.0f, 300.0f / 608.0f, 0.0f, 600.0f / 608.0f, 0.0f, 0.0f, 0.25f};
    const int antes = p.sacados;
    p.motor.Situa_abastecimiento();
    // Three attempts of two draws each, plus one for the course.
    EXPECT_EQ(p.sacados - antes, 7);
    EXPECT_FLOAT_EQ(p.m.Abastecedor_x, 0.0f);
    EXPECT_FLOAT_EQ(p.m.Abastecedor_y, 0.0f);
    EXPECT_FLOAT_EQ(p.m.Abastecedor_rumbo, 90.0f);
}

TEST(SuministrosSitua, CeldaJustoA250Vale) {
    Puerto p;
    p.Fondo(7);
    // From the boat at (0, 2) to (200, 152) is sqrt(200² + 150²) = 250 exactly, so the 250 bound
    // is inclusive.
    p.m.Sub_x = 0.0f;
    p.m.Sub_y = 2.0f;
    p.Celda(26, 20, 8);  // x 200..207, y 152..159: (200, 152) lies 250 from the boat
    // 0.25 * 800 = 200 and 0.25 * 608 = 152. The course 0.999 * 360 = 359.64 is kept as 359, a
    // whole degree.
    p.sorteos = {0.25f, 0.25f, 0.999f};
    p.motor.Situa_abastecimiento();
    EXPECT_FLOAT_EQ(p.m.Abastecedor_x, 200.0f);
    EXPECT_FLOAT_EQ(p.m.Abastecedor_y, 152.0f);
    EXPECT_FLOAT_EQ(p.m.Abastecedor_rumbo, 359.0f);
}

TEST(SuministrosSitua, SinSitioQueCumplaTomaLaCeldaDeNivel8MasLejana) {
    Puerto p;
    p.Fondo(5);
    // Two level-8 cells, both nearer than 250: the farther one is taken, at its centre.
    p.Celda(51, 38, 8);  // under the boat
    // Cell (60, 38) covers x 472..479 and y 296..303.
    p.Celda(60, 38, 8);  // x 472..479, about 76 away
    p.Relleno(0.5f);     // always (400, 304): under the boat
    p.motor.Situa_abastecimiento();
    // When no attempt fits, the cell's centre is taken, its origin plus 4: (59 * 8 + 4, 37 * 8 +
    // 4) = (476, 300).
    EXPECT_FLOAT_EQ(p.m.Abastecedor_x, 476.0f);
    EXPECT_FLOAT_EQ(p.m.Abastecedor_y, 300.0f);
    EXPECT_EQ(p.motor.Nivel_fondo(p.m.Abastecedor_x, p.m.Abastecedor_y), 8);
    // The course draw of 0.5 gives 0.5 * 360 = 180.
    EXPECT_FLOAT_EQ(p.m.Abastecedor_rumbo, 180.0f);
}

TEST(SuministrosSitua, SinNivel8TomaLaCeldaMasHondaMasLejana) {
    Puerto p;
    p.Fondo(3);
    // Cells (2, 2) and (100, 76) are the deepest on this sea. The level-5 cell loses even though
    // it lies nearer the far corner, because depth is chosen before distance.
    p.Celda(2, 2, 6);     // about 480 away
    p.Celda(100, 76, 6);  // the far corner, about 500 away
    p.Celda(90, 70, 5);
    // No draw can reach a level-8 cell here, since there is none, so every attempt fails.
    p.Relleno(0.1f);
    // A reference, so the assertion reads the counter after the call.
    const int& sorteos = p.sacados;
    p.motor.Situa_abastecimiento();
    // Cell (100, 76) spans x 792..799 and y 600..607. Its centre, about 499 from the boat, beats
    // the one about 480 away.
    EXPECT_FLOAT_EQ(p.m.Abastecedor_x, 796.0f);
    EXPECT_FLOAT_EQ(p.m.Abastecedor_y, 604.0f);
    // Every bounded draw was made, then the course.
    EXPECT_EQ(sorteos, 2 * Nucleo_K5193::Intentos_abastecimiento + 1);
}

// ---- The resupply --------------------------------------------------------------------------------------------------

TEST(SuministrosEncuentro, TamañoYDemoraMientrasEspera) {
    Puerto p;
    p.m.Abastecedor_presente = true;
    p.m.Abastecedor_x = 400.0f;
    // 30 north of the boat, so the distance is exactly 30.
    p.m.Abastecedor_y = 270.0f;  // 30 due north
    p.m.Demora_vista = 0.0f;
    // The heading and view are fixed so the expected bearings below come from known inputs.
    p.m.Rumbo = 90.0f;
    p.motor.Paso_abastecimiento();
    EXPECT_FLOAT_EQ(p.m.Abastecedor_distancia, 30.0f);
    // 5 at 30 and 0 at 60 match 15 - distance / 3, clamped at zero.
    EXPECT_FLOAT_EQ(p.m.Abastecedor_tamaño, 5.0f);
    int16_t x = 0;
    float demora = 0, relativa = 0;
    // The expected screen x, bearing and relative bearing come from the engine's own
    // Calcula_demora. The test checks only that the step stores that function's results for the
    // submarine.
    p.motor.Calcula_demora(212, 400.0f, 270.0f, 400.0f, 300.0f, 0.0f, x, demora, relativa);
    EXPECT_EQ(p.m.Abastecedor_pantalla_x, x);
    EXPECT_FLOAT_EQ(p.m.Abastecedor_demora, demora);
    EXPECT_FLOAT_EQ(p.m.Abastecedor_marcacion, relativa);
    // At 30 the boat is too far to be served, so the submarine keeps waiting.
    EXPECT_TRUE(p.m.Abastecedor_presente);

    p.m.Abastecedor_y = 240.0f;  // 60 away: 15 - 20 stays at 0
    p.motor.Paso_abastecimiento();
    EXPECT_FLOAT_EQ(p.m.Abastecedor_tamaño, 0.0f);
}

TEST(SuministrosEncuentro, SoloEnSuperficieYAMenosDe4) {
    struct Caso {
        float dx;
        float profundidad;
        bool servido;
    };
    // Service needs a distance strictly below 4 (3.9 and 0 are served, 4.0 is not) and the
    // surface: at 0.5 of depth even a distance of 1 is not served.
    for (const Caso& c : {Caso{3.9f, 0.0f, true}, Caso{0.0f, 0.0f, true}, Caso{4.0f, 0.0f, false},
                          Caso{1.0f, 0.5f, false}, Caso{1.0f, 22.0f, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.profundidad);
        Puerto p;
        p.Relleno(0.5f);
        p.m.Abastecedor_presente = true;
        p.m.Abastecedor_x = p.m.Sub_x + c.dx;
        p.m.Abastecedor_y = p.m.Sub_y;
        p.m.Profundidad = c.profundidad;
        // A served boat ends at 0 credit whatever it had, so a resupply spends the whole credit,
        // not a set price.
        p.m.Divisas = 40000;
        p.motor.Paso_abastecimiento();
        // Service is shown by the submarine leaving.
        EXPECT_EQ(!p.m.Abastecedor_presente, c.servido);
        EXPECT_EQ(p.m.Divisas, c.servido ? 0 : 40000);
    }
}

TEST(SuministrosEncuentro, AbasteceCombustibleYTorpedosParaLasMaquinasYGastaLasDivisas) {
    Puerto p;
    p.Relleno(0.5f);
    p.Sin_torpedos();
    p.m.Abastecedor_presente = true;
    p.m.Abastecedor_x = 402.0f;
    p.m.Abastecedor_y = 301.0f;
    p.m.Divisas = 31000;
    // Fuel, oxygen and water start at distinct values so the test can tell that only fuel is
    // refilled, to 999.
    p.m.Combustible = 120.0f;
    p.m.Oxigeno = 333.0f;
    p.m.Agua_a_bordo = 12.0f;
    // The engine order is reset to 0 by the resupply.
    p.m.Orden_maquinas = 3;
    // The radio screen is up so the return to it after the picture can be checked.
    p.m.Pantalla_actual = Pantalla_radio;
    // Firing starts unlocked to show the resupply locks it.
    p.m.Disparo_enclavado = false;
    // A preferred bow tube and target setting other than 1 show that both are reset to 1.
    p.v.Tubo_preferente_proa = 4;
    p.v.Ajuste_blanco = 3;
    p.motor.Paso_abastecimiento();

    EXPECT_FALSE(p.m.Abastecedor_presente);
    EXPECT_EQ(p.m.Divisas, 0);
    EXPECT_FLOAT_EQ(p.m.Combustible, 999.0f);
    EXPECT_FLOAT_EQ(p.m.Oxigeno, 333.0f);
    EXPECT_FLOAT_EQ(p.m.Agua_a_bordo, 12.0f);
    EXPECT_EQ(p.m.Orden_maquinas, 0);
    // The full load.
    EXPECT_EQ(p.v.Torpedos_a_bordo, 20);
    EXPECT_EQ(p.v.Reserva_proa, 6);
    EXPECT_EQ(p.v.Reserva_popa, 4);
    // The 20 aboard are 6 bow tubes plus a bow reserve of 6 and 4 stern tubes plus a stern reserve
    // of 4. That matches bow slots 1..12 and stern slots 1..8, every one at state 2.
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(p.v.Tubos_proa[n].Estado_tubo, 2) << n;
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(p.v.Tubos_popa[n].Estado_tubo, 2) << n;
    EXPECT_TRUE(p.m.Disparo_enclavado);
    EXPECT_EQ(p.v.Tubo_preferente_proa, 1);
    EXPECT_EQ(p.v.Ajuste_blanco, 1);
    // The bow reserve label is rewritten with the new reserve.
    EXPECT_EQ(p.vista.textos[Etiqueta::L_torpr], "6");
    // The picture on screen 50 for a second, then back to the screen that was up.
    EXPECT_EQ(p.vista.pantallas, (std::vector<uint8_t>{Pantalla_imagen, Pantalla_radio}));
    EXPECT_EQ(p.vista.imagenes, std::vector<Imagen>{Imagen::Imagen_Abastece});
    // The picture stays up for one wait of 1000.
    EXPECT_EQ(p.vista.esperas, std::vector<int>{1000});
    EXPECT_EQ(p.Mensajes(), QStringList{"ATENCION,CAPITAN,NOS HEMOS APROVISIONADO"});
    ASSERT_FALSE(p.v.Texto_impresora.isEmpty());
    // The printer log line is stamped in front; only its end is checked.
    EXPECT_TRUE(p.v.Texto_impresora.last().endsWith("> Se ha aprovisionado"));
}

TEST(SuministrosEncuentro, TorpedoGuiadoDeProaConProbabilidad5De10) {
    struct Caso {
        float sorteo_proa;   // the bow's homing draw
        float sorteo_clase;  // kind 2 when Int(r * 2) = 1
        uint8_t tipo;
    };
    // 0.55 gives 5: homing at a game start (below 6), not at a resupply.
    for (const Caso& c : {Caso{0.55f, 0.9f, 1}, Caso{0.45f, 0.9f, 2}, Caso{0.45f, 0.2f, 3}}) {
        SCOPED_TRACE(c.sorteo_proa);
        Puerto p;
        p.m.Abastecedor_presente = true;
        p.m.Abastecedor_x = p.m.Sub_x;
        p.m.Abastecedor_y = p.m.Sub_y;
        // Six draws of 0.5 come before the bow's homing draw. Int(0.55 * 10) = 5 is not below 5,
        // so no homing torpedo; Int(0.45 * 10) = 4 gives one.
        p.sorteos = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, c.sorteo_proa};
        // The kind draw is made only when a homing torpedo is chosen. Pushing it always would
        // shift every stern draw by one.
        if (c.sorteo_proa < 0.5f) p.sorteos.push_back(c.sorteo_clase);
        p.sorteos.insert(p.sorteos.end(), {0.5f, 0.5f, 0.5f, 0.5f, 0.9f});  // stern: no homing torpedo
        p.motor.Paso_abastecimiento();
        // The homing torpedo, if any, goes in the last bow slot, 12. Otherwise the slot holds kind
        // 1. A kind draw of 0.9 gives Int(1.8) = 1, kind 2; 0.2 gives Int(0.4) = 0, kind 3.
        EXPECT_EQ(p.v.Tubos_proa[12].Tipo_torpedo, c.tipo);
        // The stern's last slot, 8, gets kind 1 after its own draw of 0.9.
        EXPECT_EQ(p.v.Tubos_popa[8].Tipo_torpedo, 1);
        // A load time of 91 from a 0.5 draw fits 61 + Int(r * 60), the rule the reload test shows
        // for 0.999 and 0.
        EXPECT_FLOAT_EQ(p.v.Tubos_proa[1].Tiempo_carga, 91.0f);
    }
}

TEST(SuministrosEncuentro, PedidoServidoPorElPasoDeSimulacion) {
    Puerto p;
    p.Sin_guion();
    p.Sin_torpedos();
    p.m.Divisas = 30000;
    p.motor.B_abastece_Click();
    // One step takes the request from the button, answers it and places the submarine.
    p.motor.Simulacion_Timer();
    ASSERT_FALSE(p.vista.cajas.empty());
    EXPECT_EQ(p.vista.cajas.back().titulo, Titulo);
    EXPECT_TRUE(p.m.Abastecedor_presente);
    EXPECT_FALSE(p.m.Orden_pedido);
    EXPECT_FALSE(p.vista.habilitados.at(Boton::B_abastece));

    // Sailing up to it and surfacing: the next step serves the boat.
    p.m.Sub_x = p.m.Abastecedor_x;
    p.m.Sub_y = p.m.Abastecedor_y;
    p.m.Profundidad = 0.0f;
    p.m.Orden_maquinas = 0;
    p.vista.Olvida();
    // The next step serves the boat, spends the 30000 and loads all 20 torpedos.
    p.motor.Simulacion_Timer();
    EXPECT_FALSE(p.m.Abastecedor_presente);
    EXPECT_EQ(p.m.Divisas, 0);
    EXPECT_EQ(p.v.Torpedos_a_bordo, 20);
    // The button was set before the service; it comes back at the next look.
    EXPECT_FALSE(p.vista.habilitados.at(Boton::B_abastece));
    // A fresh look at the step re-enables the button, since no submarine waits any longer.
    p.motor.Paso_abastecimiento();
    EXPECT_TRUE(p.vista.habilitados.at(Boton::B_abastece));
}

// ---- Debris --------------------------------------------------------------------------------------------------------

TEST(SuministrosRestos, LanzamientoCuestaDivisasCombustibleYOxigeno) {
    Puerto p;
    p.m.Combustible = 500.0f;
    p.m.Oxigeno = 600.0f;
    // 5000 is below the 13000 a release costs, so the credit stops at 0. Fuel and oxygen each drop
    // 200.
    p.m.Divisas = 5000;
    p.m.Orden_restos = true;
    // The statistics screen is up so the return to it can be checked.
    p.m.Pantalla_actual = Pantalla_estadisticas;
    // The one confirmation question is answered Yes.
    p.vista.respuestas_caja = {vbYes};
    p.motor.Paso_restos();

    ASSERT_EQ(p.vista.cajas.size(), 1u);
    EXPECT_EQ(p.vista.cajas[0].texto, QStringLiteral("CAPITAN...¿ESTA SEGURO DE QUE QUIERE LANZAR RESTOS?"));
    EXPECT_EQ(p.vista.cajas[0].titulo, QStringLiteral("LANZAR RESTOS"));
    // 4 asks for Yes and No buttons and 48 for the warning icon.
    EXPECT_EQ(p.vista.cajas[0].estilo, 4 + 48);  // Yes and No, warning icon
    EXPECT_FALSE(p.m.Orden_restos);
    EXPECT_EQ(p.m.Restos_lanzados, 1);
    EXPECT_FLOAT_EQ(p.m.Combustible, 300.0f);
    EXPECT_FLOAT_EQ(p.m.Oxigeno, 400.0f);
    EXPECT_EQ(p.m.Divisas, 0);

    // The side view with the torpedo icon sliding from 350 to 420, then the picture, then back.
    EXPECT_EQ(p.vista.pantallas, (std::vector<uint8_t>{Pantalla_lateral, Pantalla_estadisticas}));
    // false is the bow icon.
    EXPECT_EQ(p.vista.cargas_mostradas, std::vector<bool>{false});
    std::vector<int> xs;
    // From 350 to 420 in steps of 5 is 15 moves, each followed by a wait of 32, then one wait of
    // 1000 for the picture.
    for (int x = 350; x <= 420; x += 5) xs.push_back(x);
    EXPECT_EQ(p.vista.cargas_x, xs);
    EXPECT_EQ(p.vista.cargas_ocultas, 1);
    std::vector<int> esperas(15, 32);
    esperas.push_back(1000);
    EXPECT_EQ(p.vista.esperas, esperas);
    EXPECT_EQ(p.vista.imagenes, std::vector<Imagen>{Imagen::Imagen_Torp});
    // No line is drawn because the periscope was not in use.
    EXPECT_TRUE(p.vista.lineas.empty());
    EXPECT_EQ(p.Mensajes(), QStringList{"ATENCION,HEMOS LANZADO RESTOS,CAPITAN"});
    ASSERT_FALSE(p.v.Texto_impresora.isEmpty());
    EXPECT_TRUE(p.v.Texto_impresora.last().endsWith("> Se lanzaron restos"));
    // The first release leaves the debris button untouched.
    EXPECT_FALSE(p.vista.habilitados.count(Boton::B_restos));
}

TEST(SuministrosRestos, DivisasSuficientesSoloBajan13000) {
    Puerto p;
    // With 20000 a release takes exactly 13000.
    p.m.Divisas = 20000;
    p.vista.respuestas_caja = {vbYes};
    p.motor.Lanzar_restos();
    EXPECT_EQ(p.m.Divisas, 7000);
}

TEST(SuministrosRestos, DesdeElPeriscopioQuedaAlzado) {
    Puerto p;
    // The periscope screen is entered first so the release must raise the view again when it
    // returns to it.
    p.m.Profundidad = 10.0f;  // at periscope depth the view has to rise unless it was left up
    p.motor.Entra_pantalla(Pantalla_periscopio);
    p.vista.respuestas_caja = {vbYes};
    p.motor.Lanzar_restos();
    // The horizon is back at 101 and one line is drawn when the periscope view comes back.
    EXPECT_EQ(p.m.Horizonte_periscopio, 101);
    EXPECT_EQ(p.vista.lineas, (std::vector<std::array<int, 4>>{{243, 42, 243, 22}}));
    EXPECT_EQ(p.vista.pantallas.back(), Pantalla_periscopio);
}

TEST(SuministrosRestos, NoConsumeLaPeticionSinCambiarNada) {
    Puerto p;
    p.m.Combustible = 500.0f;
    p.m.Oxigeno = 600.0f;
    p.m.Divisas = 15000;
    p.m.Restos_lanzados = 2;
    p.m.Orden_restos = true;
    // A No answer must leave every resource and counter as it was.
    p.vista.respuestas_caja = {vbNo};
    p.motor.Paso_restos();
    EXPECT_EQ(p.vista.cajas.size(), 1u);
    EXPECT_FALSE(p.m.Orden_restos);
    EXPECT_EQ(p.m.Restos_lanzados, 2);
    EXPECT_FLOAT_EQ(p.m.Combustible, 500.0f);
    EXPECT_FLOAT_EQ(p.m.Oxigeno, 600.0f);
    EXPECT_EQ(p.m.Divisas, 15000);
    // A refusal shows no screen, no wait and no message.
    EXPECT_TRUE(p.vista.pantallas.empty());
    EXPECT_TRUE(p.vista.esperas.empty());
    EXPECT_TRUE(p.Mensajes().isEmpty());
    EXPECT_FALSE(p.vista.habilitados.count(Boton::B_restos));

    // Nothing is left waiting for the next step.
    p.vista.Olvida();
    // The request was consumed by the No, so a second step asks nothing.
    p.motor.Paso_restos();
    EXPECT_TRUE(p.vista.cajas.empty());
}

TEST(SuministrosRestos, ElTerceroFuncionaYApagaElBoton) {
    Puerto p;
    // Three Yes answers for the three releases.
    p.vista.respuestas_caja = {vbYes, vbYes, vbYes};
    for (int k = 1; k <= 3; ++k) {
        p.m.Orden_restos = true;
        p.motor.Paso_restos();
        EXPECT_EQ(p.m.Restos_lanzados, k);
        // The button is set only at the third release, and then to disabled.
        EXPECT_EQ(p.vista.habilitados.count(Boton::B_restos) > 0, k == 3) << k;
    }
    EXPECT_FALSE(p.vista.habilitados.at(Boton::B_restos));
    EXPECT_EQ(p.vista.cajas.size(), 3u);

    // A fourth request is dropped without a question.
    p.vista.Olvida();
    // With three releases made, the request is cleared without asking.
    p.m.Orden_restos = true;
    p.motor.Paso_restos();
    EXPECT_FALSE(p.m.Orden_restos);
    EXPECT_TRUE(p.vista.cajas.empty());
    EXPECT_EQ(p.m.Restos_lanzados, 3);
}

TEST(SuministrosRestos, PedidoServidoPorElPasoYVistoPorLaFlotaUnaVez) {
    Puerto p;
    p.Sin_guion();
    p.vista.respuestas_caja = {vbYes};
    // The release is asked for by the button and served inside the step.
    p.motor.B_restos_Click();
    p.motor.Simulacion_Timer();
    EXPECT_EQ(p.m.Restos_lanzados, 1);
    // The fleet's step ran before the release: the difference waits for the next step.
    EXPECT_EQ(p.m.Restos_lanzados_previos, 0);
    p.motor.Simulacion_Timer();
    // The next step hands the fleet the release the first step made too late.
    EXPECT_EQ(p.m.Restos_lanzados_previos, 1);
}

TEST(SuministrosRestos, UnaNuevaPartidaVuelveAHabilitarElBoton) {
    Puerto p;
    p.m.Restos_lanzados = 3;
    // A new game is pending, with all three releases used.
    p.m.Inicio_pendiente = true;
    p.Sin_guion();
    // A text answer queued for the start of the new game, which reads it from the fake window.
    p.vista.respuestas.push_back("5");
    p.motor.Simulacion_Timer();
    // The new game resets the release count and re-enables the button.
    EXPECT_EQ(p.m.Restos_lanzados, 0);
    EXPECT_TRUE(p.vista.habilitados.at(Boton::B_restos));
}

TEST(SuministrosRestos, CerrarLaVentanaEnLaPreguntaNoLanzaNada) {
    Puerto p;
    p.Sin_guion();
    p.m.Combustible = 500.0f;
    p.m.Divisas = 20000;
    p.vista.respuestas_caja = {vbYes};
    // The window is closed while the question is up, after which the Yes answer is returned.
    p.vista.durante_caja = [&p] {
        p.motor.Form_QueryUnload();
        p.motor.Form_Unload();
    };
    p.motor.B_restos_Click();
    p.motor.Simulacion_Timer();
    EXPECT_EQ(p.vista.cajas.size(), 1u);
    EXPECT_FALSE(p.m.Orden_restos);
    EXPECT_EQ(p.m.Restos_lanzados, 0);
    EXPECT_FLOAT_EQ(p.m.Combustible, 500.0f);
    EXPECT_EQ(p.m.Divisas, 20000);
    EXPECT_TRUE(p.vista.pantallas.empty());
    // Closing also stops the simulation, and the Yes answer releases nothing.
    EXPECT_FALSE(p.vista.simulacion);
}
