// The torpedo rooms: the controls, the launch with its recoil and animation, the run (homing, bottom, hit
// search, damage, reward) and the reloads, on a headless engine.
#include "vista_falsa.h"

#include "simulator/engine/torpedos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>

using namespace prueba_simulador;
using plataforma::RGB;

namespace {

// The fake window, also recording the lamps, the launch drawing and the window's moves.
class VistaTorpedos : public VistaFalsa {
public:
    // A lamp repaint, recording the room, the tube, and the tube's state read at the moment of the
    // repaint.
    struct Lampara {
        bool popa;
        int n;
        uint8_t estado;  // the tube's state when the lamp was repainted
    };
    std::vector<Lampara> lamparas;
    // Rectangles filled on the screens. Their colours sit at the same index in colores_relleno.
    std::vector<std::array<int, 4>> rellenos;
    std::vector<Color> colores_relleno;
    std::vector<std::array<int, 4>> lineas;
    std::vector<int> cargas_x;
    std::vector<bool> cargas_mostradas;  // popa
    int cargas_ocultas = 0;
    // The x of each window move. y must stay 1500, the value Arriba reports.
    std::vector<int> posiciones_izquierda;
    std::map<Boton, bool> visibles;
    // The window's left edge. The recoil shakes the window by 50 either side of it.
    int izquierda = 3000;

    void Ver_torpedos_proa(int n) override {
        // The state is read through the engine at call time, so a later change of the tube does
        // not alter the record.
        lamparas.push_back({false, n, motor->Estado().Tubos_proa[n].Estado_tubo});
    }
    void Ver_torpedos_popa(int n) override { lamparas.push_back({true, n, motor->Estado().Tubos_popa[n].Estado_tubo}); }
    void Rellena_pantallas(int x1, int y1, int x2, int y2, Color c) override {
        rellenos.push_back({x1, y1, x2, y2});
        colores_relleno.push_back(c);
    }
    void Linea_pantallas(int x1, int y1, int x2, int y2, Color) override { lineas.push_back({x1, y1, x2, y2}); }
    void Muestra_carga(bool popa) override { cargas_mostradas.push_back(popa); }
    void Mueve_carga(int x, int y) override {
        EXPECT_EQ(y, 100);
        cargas_x.push_back(x);
    }
    void Oculta_carga() override { ++cargas_ocultas; }
    int Izquierda() const override { return izquierda; }
    int Arriba() const override { return 1500; }
    void Mueve_ventana(int x, int y) override {
        EXPECT_EQ(y, 1500);
        posiciones_izquierda.push_back(x);
    }
    void Visible(Boton b, bool v) override { visibles[b] = v; }

    // Also clears textos, so a label's absence means it was not rewritten after the call. Boxes
    // and button visibility are kept.
    void Olvida() {
        lamparas.clear();
        rellenos.clear();
        colores_relleno.clear();
        lineas.clear();
        cargas_x.clear();
        cargas_mostradas.clear();
        cargas_ocultas = 0;
        posiciones_izquierda.clear();
        pantallas.clear();
        imagenes.clear();
        esperas.clear();
        textos.clear();
    }
};

// A game after its first tick, the boat at (400, 300) on a deep bottom, firing unlocked, one tick 0.08 game
// minutes, and the draws scripted from here on.
struct Sala : Banco_de<VistaTorpedos> {
    Sala() {
        Abre_y_empieza();
        Guion();
        // A level-8 bottom everywhere keeps torpedos from running into a bank.
        for (auto& columna : m.Fondo_marino) columna.fill(8);
        m.Sub_x = 400.0f;
        m.Sub_y = 300.0f;
        // Heading 0 and view 0 point the view straight ahead, so the bow room fires.
        m.Rumbo = 0.0f;
        m.Demora_vista = 0.0f;
        m.Profundidad = 0.0f;
        m.Disparo_enclavado = false;
        m.Pantalla_actual = Pantalla_mapa;
        // 0.08 game minutes per tick and 0.208 pixels per tick for a torpedo, 2.6 pixels a minute.
        v.Paso_tiempo = 0.08f;
        v.Paso_torpedos = 0.208f;
        // No enemy until Barco adds one.
        v.Num_enemigos = 0;
        vista.Olvida();
        for (auto& c : m.Cola_mensajes) c.clear();
        v.Texto_impresora.clear();
    }

    // Ship s at a place, with a class, course and hit points; it becomes the k-th nearest.
    Unidad_enemiga& Barco(int s, int k, uint8_t clase, float x, float y, float rumbo, int16_t puntos,
                          const QString& nombre = QStringLiteral("ORION")) {
        // The ship is stored at index s and ranked k in Orden_distancia. Num_enemigos is only
        // raised, so a test must fill ranks 1 up to k itself.
        Unidad_enemiga& b = v.Enemigos[s];
        b.Clase = clase;
        b.Pos_x = x;
        b.Pos_y = y;
        b.Rumbo_actual = rumbo;
        b.Puntos = puntos;
        b.Nombre = nombre;
        // A ship under way at 10, so a sinking shows as speed 0.
        b.Nudos = 10;
        v.Orden_distancia[k] = static_cast<uint8_t>(s);
        if (v.Num_enemigos < k) v.Num_enemigos = static_cast<uint8_t>(k);
        return b;
    }

    // A torpedo under way in a tube, armed, at (x, y) on a course; it moves 0.208 pixels in the next tick.
    Tubo_torpedo& Corriendo(bool popa, int n, float x, float y, float rumbo, uint8_t ajuste = 1, uint8_t tipo = 0) {
        // State 3 marks a running torpedo.
        Tubo_torpedo& t = popa ? v.Tubos_popa[n] : v.Tubos_proa[n];
        t.Estado_tubo = 3;
        t.Tipo_torpedo = tipo;
        t.Pos_x = x;
        t.Pos_y = y;
        t.Rumbo_torpedo = rumbo;
        t.Ajuste = ajuste;
        // Armed and with 10 minutes of autonomy, the torpedo can hit in its very next tick and
        // will not run out during a test.
        t.Armado = true;
        t.Autonomia = 10.0f;
        t.Acertado = false;
        t.Defectuoso = false;
        t.Profundidad_torpedo = 1.0f;
        return t;
    }

    // Counts running torpedos in the firing tubes only, bow 1..6 and stern 1..4. Queued slots
    // beyond them are not counted.
    int En_marcha() const {
        int n = 0;
        for (int i = 1; i <= 6; ++i) n += v.Tubos_proa[i].Estado_tubo == 3;
        for (int i = 1; i <= 4; ++i) n += v.Tubos_popa[i].Estado_tubo == 3;
        return n;
    }
    // An empty string when the printer log is empty, so endsWith can be called safely.
    QString Ultima_linea() const { return v.Texto_impresora.isEmpty() ? QString() : v.Texto_impresora.last(); }
    int Cuenta_esperas(int ms) const {
        return static_cast<int>(std::count(vista.esperas.begin(), vista.esperas.end(), ms));
    }
};

}  // namespace

// ---- Which room fires -----------------------------------------------------------------------------------------

TEST(TorpedosLado, LaDemoraDeLaVistaEligeLaSala) {
    // The boat's heading, the view's bearing, and whether the stern room is expected to fire.
    struct Caso {
        float rumbo, vista;
        bool popa;
    };
    // The view relative to the heading decides: 90 and 270 still fire from the bow, 91 and 269
    // from the stern. At heading 10 and view 350 the relative angle is 340, so the bow fires.
    const Caso casos[] = {{10, 350, false}, {0, 90, false}, {0, 270, false}, {0, 91, true},
                          {0, 269, true},   {0, 0, false},  {180, 0, true},  {350, 10, false}};
    for (const Caso& c : casos) {
        // The free function is checked first, then the engine's firing with the same inputs.
        EXPECT_EQ(Disparo_a_popa(c.vista, c.rumbo), c.popa) << c.rumbo << " / " << c.vista;
        Sala s;
        s.Relleno(0.5f);
        s.m.Rumbo = c.rumbo;
        s.m.Demora_vista = c.vista;
        s.m.Orden_disparo = true;
        s.motor.Dispara_torpedos();
        EXPECT_FALSE(s.m.Orden_disparo);
        // The room not chosen keeps its tube 1 loaded, state 2.
        EXPECT_EQ(s.v.Tubos_popa[1].Estado_tubo, c.popa ? 3 : 2) << c.rumbo << " / " << c.vista;
        EXPECT_EQ(s.v.Tubos_proa[1].Estado_tubo, c.popa ? 2 : 3) << c.rumbo << " / " << c.vista;
    }
}

TEST(TorpedosLado, PrimeroElTuboPreferidoLuegoAlrededorDeLaSala) {
    Sala s;
    s.Relleno(0.5f);
    s.v.Tubo_preferente_proa = 5;
    // The preferred tube 5 is empty and tube 6 is reloading, so the search wraps to tube 1.
    s.v.Tubos_proa[5].Estado_tubo = 0;
    s.v.Tubos_proa[6].Estado_tubo = 1;
    s.motor.Dispara_torpedos();
    EXPECT_EQ(s.v.Tubos_proa[1].Estado_tubo, 3);
    EXPECT_EQ(s.En_marcha(), 1) << "one request fires one torpedo";
    EXPECT_EQ(s.m.Torpedos_disparados, 1);
    // Slot 50 holds the newest message. Its code is 3 for the bow room and 4 for the stern.
    EXPECT_EQ(s.m.Cola_mensajes[50], "DISPARADO EL UNO,CAPITAN");
    EXPECT_EQ(s.m.Codigos_mensajes[50], 3);
    EXPECT_TRUE(s.Ultima_linea().endsWith("> Se dispara el torpedo número 1")) << s.Ultima_linea().toStdString();
    ASSERT_EQ(s.vista.lamparas.size(), 1u);
    EXPECT_FALSE(s.vista.lamparas[0].popa);
    EXPECT_EQ(s.vista.lamparas[0].n, 1);
    EXPECT_EQ(s.vista.lamparas[0].estado, 3);

    // The stern room: preferred 3, tube 3 loaded, torpedo number 9, sentence 19, speaker 4.
    s.m.Demora_vista = 180.0f;
    // Stern tube n is torpedo number 6 + n, so tube 3 is torpedo 9.
    s.v.Tubo_preferente_popa = 3;
    s.motor.Dispara_torpedos();
    EXPECT_EQ(s.v.Tubos_popa[3].Estado_tubo, 3);
    EXPECT_EQ(s.m.Cola_mensajes[50], "DISPARADO EL NUEVE,CAPITAN");
    EXPECT_EQ(s.m.Codigos_mensajes[50], 4);
    EXPECT_TRUE(s.Ultima_linea().endsWith(" Se dispara el torpedo número 9"));
    EXPECT_EQ(s.m.Torpedos_disparados, 2);
}

TEST(TorpedosLado, NadaCargadoOSalaAveriadaConsumeLaPeticionEnSilencio) {
    {
        Sala s;
        // Odd tubes are empty and even ones reloading, so no bow tube is loaded.
        for (int n = 1; n <= 6; ++n) s.v.Tubos_proa[n].Estado_tubo = n % 2 ? 0 : 1;
        s.m.Orden_disparo = true;
        s.motor.Paso_torpedos();
        EXPECT_FALSE(s.m.Orden_disparo);
        EXPECT_EQ(s.m.Torpedos_disparados, 0);
        EXPECT_TRUE(s.m.Cola_mensajes[50].isEmpty());
        EXPECT_TRUE(s.v.Texto_impresora.isEmpty());
        EXPECT_TRUE(s.vista.posiciones_izquierda.empty()) << "no recoil";
        // An empty bow room does not fall back to the stern.
        EXPECT_EQ(s.v.Tubos_popa[1].Estado_tubo, 2) << "the other room is not tried";
    }
    {
        Sala s;
        s.Relleno(0.5f);
        // Damage 5 stops the bow room only. Damage 12, set below, is what stops the stern room.
        s.v.Averias[5].Averiado = true;
        s.v.Averias[5].Tiempo_reparacion = 1000.0f;  // not repaired (and announced) within the test
        s.m.Orden_disparo = true;
        s.motor.Paso_torpedos();
        EXPECT_EQ(s.En_marcha(), 0) << "the stern is loaded but the view points ahead";
        EXPECT_TRUE(s.m.Cola_mensajes[50].isEmpty());
        // The stern room still fires when the view points astern.
        s.m.Demora_vista = 180.0f;
        s.motor.Dispara_torpedos();
        EXPECT_EQ(s.v.Tubos_popa[1].Estado_tubo, 3);
        s.v.Averias[12].Averiado = true;
        // With damage 12 the stern room fires nothing more, so only one torpedo is running.
        s.motor.Dispara_torpedos();
        EXPECT_EQ(s.En_marcha(), 1);
    }
}

// ---- Controls ------------------------------------------------------------------------------------------------

TEST(TorpedosMandos, TubosPreferidosYAjusteDelBlancoDanLaVueltaEIgnoranClicsBloqueados) {
    Sala s;
    // Each button steps through every tube of its room and back to the first: a button that turned back early
    // would never let the player prefer the last tube.
    struct Ronda {
        const char* sala;
        // The button to click, as a pointer to a member of the engine.
        void (Nucleo_K5193::*boton)();
        // A reference, so it sees each change the click makes.
        const uint8_t& preferido;
        int tubos;
    };
    const Ronda rondas[] = {{"bow", &Nucleo_K5193::B_Torpr_Click, s.v.Tubo_preferente_proa, 6},
                            {"stern", &Nucleo_K5193::B_Torpo_Click, s.v.Tubo_preferente_popa, 4}};
    for (const Ronda& r : rondas) {
        // Unary plus prints the byte as a number.
        ASSERT_EQ(+r.preferido, 1) << r.sala << ": a new game prefers tube 1";
        for (int clic = 1; clic <= r.tubos; ++clic) {
            (s.motor.*r.boton)();
            // After click k the tube is k % tubos + 1, so the last click of a round brings it back
            // to 1.
            EXPECT_EQ(+r.preferido, clic % r.tubos + 1) << r.sala << " button, click " << clic;
        }
    }

    s.v.Tubo_preferente_proa = 6;
    s.motor.B_Torpr_Click();
    EXPECT_EQ(s.v.Tubo_preferente_proa, 1);
    s.motor.B_Torpr_Click();
    EXPECT_EQ(s.v.Tubo_preferente_proa, 2);
    s.v.Tubo_preferente_popa = 4;
    s.motor.B_Torpo_Click();
    EXPECT_EQ(s.v.Tubo_preferente_popa, 1);
    // The target buttons set the setting to 3, 2 and 1.
    s.motor.B_TAcora_Click();
    EXPECT_EQ(s.v.Ajuste_blanco, 3);
    s.motor.B_TCruce_Click();
    EXPECT_EQ(s.v.Ajuste_blanco, 2);
    s.motor.B_TDest_Click();
    EXPECT_EQ(s.v.Ajuste_blanco, 1);

    // With the controls blocked, every control below must change nothing, including the bearing
    // and follow buttons.
    s.m.Mandos_bloqueados = true;
    s.motor.B_Torpr_Click();
    s.motor.B_Torpo_Click();
    s.motor.B_TAcora_Click();
    s.motor.B_dch_MouseDown(1);
    s.motor.B_seguimientos_Click();
    EXPECT_EQ(s.v.Tubo_preferente_proa, 2);
    EXPECT_EQ(s.v.Tubo_preferente_popa, 1);
    EXPECT_EQ(s.v.Ajuste_blanco, 1);
    EXPECT_EQ(s.m.Demora_vista, 0.0f);
    EXPECT_FALSE(s.m.Vista_al_rumbo);
}

TEST(TorpedosMandos, BotonesDeDemoraSegunElBotonDelRaton) {
    struct Caso {
        bool derecha;
        int16_t boton;
        float antes, despues;
    };
    // Mouse button 1 steps 1 degree, 2 steps 10, 4 steps 5, and 3 does nothing. Right adds and
    // left subtracts. Results below 0 or above 360 wrap, but 359 + 1 stays at 360.
    const Caso casos[] = {{true, 2, 355, 5},  {true, 1, 359, 360}, {true, 4, 100, 105}, {true, 3, 100, 100},
                          {false, 1, 0, 359}, {false, 2, 5, 355},  {false, 4, 3, 358}};
    for (const Caso& c : casos) {
        Sala s;
        s.m.Demora_vista = c.antes;
        if (c.derecha)
            s.motor.B_dch_MouseDown(c.boton);
        else
            s.motor.B_izq_MouseDown(c.boton);
        EXPECT_FLOAT_EQ(s.m.Demora_vista, c.despues) << c.derecha << " " << c.boton << " " << c.antes;
    }
}

TEST(TorpedosMandos, LaVistaSigueElRumboYOcultaLosBotonesDeDemora) {
    Sala s;
    s.m.Rumbo = 123.0f;
    s.m.Demora_vista = 10.0f;
    s.motor.B_seguimientos_Click();
    EXPECT_TRUE(s.m.Vista_al_rumbo);
    // Following the heading copies it into the view at once.
    EXPECT_EQ(s.m.Demora_vista, 123.0f);
    // While the view follows the heading, the bearing buttons are hidden; a second click shows
    // them again.
    EXPECT_FALSE(s.vista.visibles[Boton::B_dch]);
    EXPECT_FALSE(s.vista.visibles[Boton::B_izq]);
    s.motor.B_seguimientos_Click();
    EXPECT_FALSE(s.m.Vista_al_rumbo);
    EXPECT_TRUE(s.vista.visibles[Boton::B_dch]);
    EXPECT_TRUE(s.vista.visibles[Boton::B_izq]);
}

TEST(TorpedosMandos, LaPeticionDeFuegoSeRetieneYElBloqueoConmutaInclusoDuranteUnaEspera) {
    Sala s;
    s.Relleno(0.5f);
    // While firing is locked, a click raises no request.
    s.m.Disparo_enclavado = true;
    s.motor.B_disparo_Click();
    EXPECT_FALSE(s.m.Orden_disparo) << "locked";
    // Mouse buttons 1 and 4 leave the lock alone; only 2, the right button, toggles it.
    s.motor.B_disparo_MouseDown(1);
    s.motor.B_disparo_MouseDown(4);
    EXPECT_TRUE(s.m.Disparo_enclavado) << "only the right button toggles";

    // A right click while a wait blocks the controls still unlocks; a left click then is ignored.
    s.vista.durante_espera = [&] {
        EXPECT_TRUE(s.m.Mandos_bloqueados);
        s.motor.B_disparo_MouseDown(2);
        s.motor.B_disparo_Click();
    };
    // A wait of 32, during which the callback toggles the lock and tries a click.
    s.motor.EsperaTicks(32);
    EXPECT_FALSE(s.m.Disparo_enclavado);
    EXPECT_FALSE(s.m.Orden_disparo);
    s.vista.durante_espera = nullptr;

    // Two clicks raise the same flag twice, so only one torpedo fires at the step.
    s.motor.B_disparo_Click();
    s.motor.B_disparo_Click();
    EXPECT_TRUE(s.m.Orden_disparo);
    s.motor.Paso_torpedos();
    EXPECT_EQ(s.En_marcha(), 1) << "two clicks before the step fire one torpedo";
    EXPECT_FALSE(s.m.Orden_disparo);
}

// ---- Recoil and launch animation -------------------------------------------------------------------------------

TEST(TorpedosLanzamiento, ElRetrocesoSacudeLaVentanaYLaDevuelveASuSitio) {
    Sala s;
    s.Relleno(0.5f);
    s.motor.Dispara_torpedos();
    // Five alternating moves of 50 each way, then a sixth move back to 3000 with no wait after it.
    EXPECT_EQ(s.vista.posiciones_izquierda, (std::vector<int>{3050, 2950, 3050, 2950, 3050, 3000}));
    EXPECT_EQ(s.Cuenta_esperas(20), 5) << "each move stays on screen for a moment";
}

TEST(TorpedosLanzamiento, SinAnimacionAProfundidadDiezOMenos) {
    Sala s;
    s.Relleno(0.5f);
    // At depth 10 or less the launch shows no animation. The next test, at 10.5, shows one.
    s.m.Profundidad = 10.0f;
    s.motor.Dispara_torpedos();
    EXPECT_EQ(s.v.Tubos_proa[1].Estado_tubo, 3);
    EXPECT_TRUE(s.vista.pantallas.empty());
    EXPECT_TRUE(s.vista.cargas_x.empty());
    EXPECT_TRUE(s.vista.imagenes.empty());
    EXPECT_EQ(s.Cuenta_esperas(1000), 0);
}

TEST(TorpedosLanzamiento, AnimacionDeProaConLaBandaDeCieloYElPeriscopioAlzado) {
    Sala s;
    s.Relleno(0.5f);
    s.m.Profundidad = 10.5f;
    s.motor.Entra_pantalla(Pantalla_periscopio);
    // The band of sky is filled in this colour.
    s.m.Color_cielo = RGB(0, 247, 250);
    s.m.Demora_vista = 20.0f;
    s.m.Rumbo = 0.0f;
    s.v.Ajuste_blanco = 3;
    // The launch fields are written only once the animation is over.
    s.vista.durante_espera = [&] { EXPECT_EQ(s.v.Tubos_proa[1].Estado_tubo, 2); };
    s.motor.Dispara_torpedos();
    s.vista.durante_espera = nullptr;

    EXPECT_EQ(s.vista.pantallas, (std::vector<uint8_t>{Pantalla_lateral, Pantalla_periscopio}));
    ASSERT_EQ(s.vista.rellenos.size(), 1u);
    // A band of sky at the top of the side view, drawn at 10.5 of depth and absent at 30 below.
    EXPECT_EQ(s.vista.rellenos[0], (std::array<int, 4>{0, 0, 423, 23}));
    EXPECT_EQ(s.vista.colores_relleno[0], RGB(0, 247, 250));
    ASSERT_EQ(s.vista.lineas.size(), 1u);
    EXPECT_EQ(s.vista.lineas[0], (std::array<int, 4>{243, 42, 243, 22}));
    EXPECT_EQ(s.m.Horizonte_periscopio, 101) << "the periscope was up all along: its view is back at once";
    EXPECT_EQ(s.vista.cargas_mostradas, std::vector<bool>{false});
    std::vector<int> xs;
    for (int x = 350; x <= 420; x += 5) xs.push_back(x);
    EXPECT_EQ(s.vista.cargas_x, xs);
    EXPECT_EQ(xs.size(), 15u);
    EXPECT_EQ(s.Cuenta_esperas(32), 15);
    EXPECT_EQ(s.vista.cargas_ocultas, 1);
    EXPECT_EQ(s.vista.imagenes, std::vector<Imagen>{Imagen::Imagen_Calcula});
    EXPECT_EQ(s.Cuenta_esperas(1000), 1);

    const Tubo_torpedo& t = s.v.Tubos_proa[1];
    EXPECT_EQ(t.Estado_tubo, 3);
    // The torpedo takes the view's bearing, 20, as its course.
    EXPECT_EQ(t.Rumbo_torpedo, 20.0f);
    EXPECT_EQ(t.Pos_x, 400.0f);
    EXPECT_EQ(t.Pos_y, 300.0f);
    EXPECT_EQ(t.Ajuste, 3);
    // The torpedo starts at the boat's position and depth, unarmed, with its hit flag cleared.
    EXPECT_EQ(t.Profundidad_torpedo, 10.5f);
    EXPECT_FALSE(t.Armado);
    EXPECT_EQ(t.Autonomia, 20.0f);
    EXPECT_FALSE(t.Acertado);
}

TEST(TorpedosLanzamiento, AnimacionDePopaSeDeslizaALaIzquierdaSinCieloEnProfundidad) {
    Sala s;
    s.Relleno(0.5f);
    s.m.Profundidad = 30.0f;
    s.m.Demora_vista = 180.0f;
    // Stern tube 1 holds kind 1, which the autonomy check below relies on.
    s.v.Tubos_popa[1].Tipo_torpedo = 1;
    s.motor.Dispara_torpedos();
    EXPECT_TRUE(s.vista.rellenos.empty());
    EXPECT_TRUE(s.vista.lineas.empty()) << "the periscope was not in use";
    EXPECT_FALSE(s.m.Periscopio_alzado);
    EXPECT_EQ(s.vista.cargas_mostradas, std::vector<bool>{true});
    std::vector<int> xs;
    // The stern icon slides left in steps of 5, from 50 to -30.
    for (int x = 50; x >= -30; x -= 5) xs.push_back(x);
    EXPECT_EQ(s.vista.cargas_x, xs);
    EXPECT_EQ(s.vista.pantallas, (std::vector<uint8_t>{Pantalla_lateral, Pantalla_mapa}));
    // Kind 1 gets 16 minutes of autonomy.
    EXPECT_EQ(s.v.Tubos_popa[1].Autonomia, 16.0f);
}

TEST(TorpedosLanzamiento, DefectuosoSoloMientrasPersigueUnEnemigo) {
    // With no enemy attacking, no torpedo is defective, yet the one draw is still consumed.
    for (float r : {0.0f, 0.3f, 0.59f, 0.6f, 0.99f}) {
        Sala s;
        s.sorteos = {r};
        s.motor.Dispara_torpedos();
        EXPECT_FALSE(s.v.Tubos_proa[1].Defectuoso) << r;
        EXPECT_TRUE(s.sorteos.empty()) << "the defect draw is always made";
    }
    for (float r : {0.0f, 0.59f, 0.6f}) {
        Sala s;
        s.m.Enemigo_atacando = true;
        s.sorteos = {r};
        s.motor.Dispara_torpedos();
        // During an attack the torpedo is defective when the draw is below 0.6.
        EXPECT_EQ(s.v.Tubos_proa[1].Defectuoso, r < 0.6f) << r;
    }
}

// ---- Hit box and damage tables ---------------------------------------------------------------------------------

TEST(TorpedosTablas, ToleranciaDeCruce) {
    struct Caso {
        float a;
        float destructor, crucero, acorazado;
    };
    // Within 23 degrees of a head-on or parallel crossing (0, 180, 360) every class gets 0.5. From
    // 23 to 68 and from 115 to 157 the class gets its base 1.0, 1.2 or 1.3. Nearer a square
    // crossing, 68.1 to 114.9 and likewise around 270, it gets 1.5 times that.
    const Caso casos[] = {
        {22.9f, 0.5f, 0.5f, 0.5f},   {23.0f, 1.0f, 1.2f, 1.3f},   {68.0f, 1.0f, 1.2f, 1.3f},
        {68.1f, 1.5f, 1.8f, 1.95f},  {114.9f, 1.5f, 1.8f, 1.95f}, {115.0f, 1.0f, 1.2f, 1.3f},
        {157.0f, 1.0f, 1.2f, 1.3f},  {180.0f, 0.5f, 0.5f, 0.5f},  {203.0f, 1.0f, 1.2f, 1.3f},
        {270.0f, 1.5f, 1.8f, 1.95f}, {293.0f, 1.0f, 1.2f, 1.3f},  {337.0f, 1.0f, 1.2f, 1.3f},
        {337.1f, 0.5f, 0.5f, 0.5f},  {0.0f, 0.5f, 0.5f, 0.5f},
    };
    for (const Caso& c : casos) {
        EXPECT_FLOAT_EQ(Tolerancia_cruce(1, c.a), c.destructor) << c.a;
        EXPECT_FLOAT_EQ(Tolerancia_cruce(2, c.a), c.crucero) << c.a;
        EXPECT_FLOAT_EQ(Tolerancia_cruce(3, c.a), c.acorazado) << c.a;
    }
}

TEST(TorpedosTablas, DañoSegunAjusteYClase) {
    // Rows are the class and columns the setting. A setting above the class does nothing;
    // otherwise the damage is setting + 1.
    const int esperado[4][4] = {{0, 0, 0, 0}, {0, 2, 0, 0}, {0, 2, 3, 0}, {0, 2, 3, 4}};
    for (int clase = 1; clase <= 3; ++clase)
        for (int ajuste = 1; ajuste <= 3; ++ajuste)
            EXPECT_EQ(Dano_impacto(static_cast<uint8_t>(clase), static_cast<uint8_t>(ajuste)), esperado[clase][ajuste])
                << clase << " " << ajuste;
}

// ---- Hits ------------------------------------------------------------------------------------------------------

TEST(TorpedosImpactos, UnImpactoEnUnCruceroInformaPagaYLanzaLasBengalas) {
    Sala s;
    // Stern tube 2 is torpedo 8; it runs east onto a cruiser steering north (a square crossing).
    Unidad_enemiga& crucero = s.Barco(3, 1, 2, 401.0f, 300.0f, 0.0f, 6);
    Unidad_enemiga& otro = s.Barco(1, 2, 1, 100.0f, 100.0f, 0.0f, 2);
    Unidad_enemiga& hundido = s.Barco(2, 3, 1, 50.0f, 50.0f, 0.0f, 0);
    // Index 3 is the main ship, which pays 6600 instead of 6500.
    s.v.Buque_principal = 3;
    s.m.Divisas = 1000;
    s.sorteos = {0.5f, 0.9f};
    Tubo_torpedo& t = s.Corriendo(true, 2, 400.0f, 300.0f, 90.0f, 1);
    s.motor.Mover_torpedos();

    // 6 minus 2, the damage at setting 1.
    EXPECT_EQ(crucero.Puntos, 4);
    EXPECT_TRUE(t.Acertado);
    EXPECT_EQ(s.m.Torpedos_acertados, 1);
    EXPECT_EQ(s.m.Cola_mensajes[50], "EL OCHO HA DADO EN EL BLANCO,CAPITAN");
    EXPECT_EQ(s.m.Codigos_mensajes[50], 4);
    ASSERT_EQ(s.v.Texto_impresora.size(), 1);
    EXPECT_TRUE(s.Ultima_linea().endsWith("> El torpedo número 8 ha dado al Crucero ORION"))
        << s.Ultima_linea().toStdString();
    EXPECT_EQ(s.m.Divisas, 1000 + 6600) << "the main ship pays 100 more";
    EXPECT_TRUE(s.m.Impacto_torpedo);
    EXPECT_FLOAT_EQ(s.m.Aviso_impacto, 1.0f);
    // The hit sets a damage time of 170 on the cruiser.
    EXPECT_EQ(crucero.Tiempo_averia, 170.0f);
    EXPECT_EQ(crucero.Tiempo_maniobra, 0.0f);
    EXPECT_EQ(crucero.Nudos, 10) << "still afloat";
    EXPECT_TRUE(crucero.Bengala_en_aire);
    // Every ship still afloat fires a flare. The one at 0 points does not.
    EXPECT_TRUE(otro.Bengala_en_aire);
    EXPECT_FALSE(hundido.Bengala_en_aire);
    // The run ends in this tick without a miss report; the stern reserve reloads the tube.
    EXPECT_EQ(t.Estado_tubo, 1);
    EXPECT_EQ(s.v.Reserva_popa, 3);
    EXPECT_EQ(s.vista.textos[Etiqueta::L_torpo], "3");
    // Torpedos aboard drop from 20 to 19 only when the run ends.
    EXPECT_EQ(s.v.Torpedos_a_bordo, 19);
    EXPECT_TRUE(s.m.Cola_mensajes[49].isEmpty());
}

TEST(TorpedosImpactos, UnBuqueCorrientePaga6500) {
    Sala s;
    s.Relleno(0.5f);
    s.Barco(2, 1, 1, 401.0f, 300.0f, 0.0f, 2);
    s.v.Buque_principal = 1;
    s.Corriendo(false, 1, 400.0f, 300.0f, 90.0f, 1);
    s.motor.Mover_torpedos();
    EXPECT_EQ(s.m.Divisas, 6500);
}

TEST(TorpedosImpactos, UnDestructorSeHundeAlPrimerImpactoConAjusteUno) {
    for (auto [r, minutos] : {std::pair{0.0f, 60.0f}, std::pair{0.999f, 119.0f}}) {
        Sala s;
        Unidad_enemiga& d = s.Barco(1, 1, 1, 401.0f, 300.0f, 0.0f, 2);
        // The third draw sets the sinking time: 60 + Int(0.999 * 60) = 119, and 60 for a draw of
        // 0.
        s.sorteos = {0.5f, 0.5f, r};
        s.Corriendo(false, 1, 400.0f, 300.0f, 90.0f, 1);
        s.motor.Mover_torpedos();
        EXPECT_EQ(d.Puntos, 0);
        EXPECT_EQ(d.Nudos, 0);
        EXPECT_EQ(d.Tiempo_hundimiento, minutos);
        EXPECT_FALSE(d.Bengala_en_aire) << "a sinking ship fires no flare";
    }
}

TEST(TorpedosImpactos, UnAcorazadoAguantaCuatroImpactosConAjusteTresYOchoConUno) {
    for (auto [ajuste, golpes] : {std::pair{3, 4}, std::pair{1, 8}, std::pair{2, 6}}) {
        Sala s;
        s.Relleno(0.5f);
        // 16 points: setting 3 takes 4 per hit, so 4 hits; setting 2 takes 3, so 6 hits; setting 1
        // takes 2, so 8 hits.
        Unidad_enemiga& b = s.Barco(1, 1, 3, 401.0f, 300.0f, 0.0f, 16);
        int hechos = 0;
        // The cap of 20 ends the loop should the ship never go down.
        while (b.Puntos > 0 && hechos < 20) {
            s.Corriendo(false, 1, 400.0f, 300.0f, 90.0f, static_cast<uint8_t>(ajuste));
            s.motor.Mover_torpedos();
            ++hechos;
            if (b.Puntos > 0) {
                EXPECT_EQ(b.Nudos, 10) << "afloat after hit " << hechos;
            }
        }
        EXPECT_EQ(hechos, golpes) << "setting " << ajuste;
        EXPECT_EQ(b.Nudos, 0);
        EXPECT_GE(b.Tiempo_hundimiento, 60.0f);
    }
}

TEST(TorpedosImpactos, UnBuquePequeñoBajoElAjusteSePasaYSeAlcanzaOtroMasLejano) {
    for (uint8_t ajuste : {2, 3}) {
        Sala s;
        s.Relleno(0.5f);
        Unidad_enemiga& destructor = s.Barco(1, 1, 1, 401.0f, 300.0f, 0.0f, 2);
        // Only half a unit beyond the destroyer, within reach in the same tick.
        Unidad_enemiga& acorazado = s.Barco(2, 2, 3, 401.5f, 300.0f, 0.0f, 16);
        s.Corriendo(false, 1, 400.0f, 300.0f, 90.0f, ajuste);
        s.motor.Mover_torpedos();
        // At settings 2 and 3 the destroyer takes no damage, and the torpedo runs on to the
        // battleship.
        EXPECT_EQ(destructor.Puntos, 2) << "passed";
        EXPECT_EQ(acorazado.Puntos, 16 - Dano_impacto(3, ajuste)) << "hit in the same tick";
        EXPECT_EQ(s.m.Torpedos_acertados, 1);
        EXPECT_TRUE(s.Ultima_linea().endsWith("ha dado al Acorazado ORION"));
    }
}

TEST(TorpedosImpactos, UnBuqueQueYaSeHundeOHundidoNoRecibeOtroImpacto) {
    // A ship at zero points or below is going down or gone: a torpedo reaching it scores nothing, pays nothing,
    // leaves its sinking time alone and runs on, to a ship afloat beyond it if there is one.
    struct Caso {
        const char* nombre;
        int16_t puntos;
        float hundimiento;
        bool otro_detras;  // an afloat cruiser just beyond, in the torpedo's path in the same tick
    };
    // clang-format off
    const Caso casos[] = {
        {"sinking at zero points",          0, 45.0f, false},
        {"sinking below zero",             -2, 45.0f, false},
        {"sunk",                            0,  0.0f, false},
        {"sinking, an afloat ship beyond",  0, 45.0f, true},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Sala s;
        s.Relleno(0.5f);
        Unidad_enemiga& b = s.Barco(1, 1, 2, 401.0f, 300.0f, 0.0f, c.puntos);
        b.Nudos = 0;
        b.Tiempo_hundimiento = c.hundimiento;
        b.Tiempo_averia = 12.0f;
        s.v.Buque_principal = 1;
        // Only the last case adds a cruiser beyond the sinking ship.
        Unidad_enemiga* otro = c.otro_detras ? &s.Barco(2, 2, 2, 401.5f, 300.0f, 0.0f, 6) : nullptr;
        s.m.Divisas = 1000;
        Tubo_torpedo& t = s.Corriendo(false, 1, 400.0f, 300.0f, 90.0f, 1);
        s.motor.Mover_torpedos();

        EXPECT_EQ(b.Puntos, c.puntos);
        EXPECT_EQ(b.Tiempo_hundimiento, c.hundimiento) << "a second sinking time would make it go down later";
        EXPECT_EQ(b.Tiempo_averia, 12.0f);
        EXPECT_EQ(b.Nudos, 0);
        EXPECT_FALSE(b.Bengala_en_aire);
        if (otro) {
            EXPECT_EQ(otro->Puntos, 4) << "the torpedo runs on to the ship afloat";
            EXPECT_EQ(s.m.Torpedos_acertados, 1);
            EXPECT_EQ(s.m.Divisas, 1000 + 6500);
            EXPECT_TRUE(t.Acertado);
        } else {
            EXPECT_EQ(s.m.Torpedos_acertados, 0);
            EXPECT_EQ(s.m.Divisas, 1000);
            EXPECT_FALSE(s.m.Impacto_torpedo);
            EXPECT_EQ(s.m.Aviso_impacto, 0.0f);
            EXPECT_FALSE(t.Acertado);
            // int{} prints the state as a number.
            EXPECT_EQ(int{t.Estado_tubo}, 3) << "still running";
            EXPECT_TRUE(s.Mensajes().isEmpty()) << s.Mensajes().join(QStringLiteral(" | ")).toStdString();
            EXPECT_TRUE(s.v.Texto_impresora.isEmpty()) << s.Ultima_linea().toStdString();
        }
    }
}

TEST(TorpedosImpactos, UnImpactoPorTorpedoPeroDosTorpedosPuedenAlcanzarUnBuque) {
    Sala s;
    s.Relleno(0.5f);
    Unidad_enemiga& a = s.Barco(1, 1, 3, 401.0f, 300.0f, 0.0f, 16);
    // Both battleships are in the path. The nearer one, a, comes first.
    Unidad_enemiga& b = s.Barco(2, 2, 3, 401.2f, 300.0f, 0.0f, 16);
    s.Corriendo(false, 1, 400.0f, 300.0f, 90.0f, 1);
    s.Corriendo(false, 2, 400.0f, 300.0f, 90.0f, 1);
    s.motor.Mover_torpedos();
    // Each torpedo takes 2 from a, the first ship found, so a ends at 12 and b stays at 16: a
    // torpedo scores one hit at most, but one ship can take several.
    EXPECT_EQ(a.Puntos, 12);
    EXPECT_EQ(b.Puntos, 16) << "each torpedo hits once";
    EXPECT_EQ(s.m.Torpedos_acertados, 2);
}

TEST(TorpedosImpactos, UnTorpedoDefectuosoParaleloAUnBuqueMasCercanoNoPuedeAlcanzarOtroMasLejano) {
    for (bool defectuoso : {true, false}) {
        Sala s;
        s.Relleno(0.5f);
        // A defective torpedo running parallel to the nearest ship cannot reach the farther one. A
        // sound one can, 6 - 2 = 4.
        s.Barco(1, 1, 1, 200.0f, 200.0f, 270.0f, 2);  // nearer, far from the torpedo, running opposite it
        Unidad_enemiga& lejano = s.Barco(2, 2, 2, 401.0f, 300.0f, 0.0f, 6);
        Tubo_torpedo& t = s.Corriendo(false, 1, 400.0f, 300.0f, 90.0f, 1);
        t.Defectuoso = defectuoso;
        s.motor.Mover_torpedos();
        EXPECT_EQ(lejano.Puntos, defectuoso ? 6 : 4) << defectuoso;
    }
    // Parallel to the farther ship only: the nearer square one is still hit.
    Sala s;
    s.Relleno(0.5f);
    Unidad_enemiga& cercano = s.Barco(1, 1, 2, 401.0f, 300.0f, 0.0f, 6);
    s.Barco(2, 2, 2, 200.0f, 200.0f, 90.0f, 6);
    // The same defect does not stop a hit on the nearest ship when that ship lies square.
    s.Corriendo(false, 1, 400.0f, 300.0f, 90.0f, 1).Defectuoso = true;
    s.motor.Mover_torpedos();
    EXPECT_EQ(cercano.Puntos, 4);
}

TEST(TorpedosImpactos, NadaRecibeImpactosEnElPrimerMinutoDeJuego) {
    Sala s;
    s.Relleno(0.5f);
    Unidad_enemiga& b = s.Barco(1, 1, 3, 0.0f, 0.0f, 0.0f, 16);
    s.motor.Dispara_torpedos();  // east is 90; the view is 0: fire north
    const Tubo_torpedo& t = s.v.Tubos_proa[1];
    int tick = 0;
    while (b.Puntos == 16 && tick < 30) {
        // The ship sits where the torpedo will be after this tick.
        b.Pos_x = t.Pos_x;
        b.Pos_y = t.Pos_y - 0.208f;
        b.Rumbo_actual = 90.0f;
        s.motor.Mover_torpedos();
        ++tick;
    }
    // 13 * 0.08 = 1.04 game minutes passes one minute, while 12 * 0.08 = 0.96 does not.
    EXPECT_EQ(tick, 14) << "armed after 13 ticks of 0.08 minutes";
    EXPECT_GT(tick * 0.08f, 1.0f);
}

TEST(TorpedosImpactos, ImagenDeImpactoSoloEnElPeriscopioYTresDeCadaDiez) {
    for (auto [pantalla, r, imagen] :
         {std::tuple{Pantalla_periscopio, 0.29f, true}, std::tuple{Pantalla_periscopio, 0.3f, false},
          std::tuple{Pantalla_mapa, 0.0f, false}}) {
        Sala s;
        s.m.Profundidad = 10.0f;  // at periscope depth the view has to rise unless it was left up
        s.motor.Entra_pantalla(pantalla);
        s.Barco(1, 1, 3, 401.0f, 300.0f, 0.0f, 16);
        // The second draw decides the picture: below 0.3 it is shown, and only on the periscope
        // screen.
        s.sorteos = {0.5f, r};
        s.Corriendo(false, 1, 400.0f, 300.0f, 90.0f, 1);
        s.motor.Mover_torpedos();
        if (imagen) {
            EXPECT_EQ(s.m.Horizonte_periscopio, 101);
            EXPECT_EQ(s.vista.pantallas, (std::vector<uint8_t>{Pantalla_imagen, Pantalla_periscopio}));
            EXPECT_EQ(s.vista.imagenes, std::vector<Imagen>{Imagen::Imagen_Acierto});
            EXPECT_EQ(s.Cuenta_esperas(1000), 1);
        } else {
            EXPECT_TRUE(s.vista.imagenes.empty()) << r;
            EXPECT_TRUE(s.vista.pantallas.empty());
        }
    }
}

// ---- The run ---------------------------------------------------------------------------------------------------

TEST(TorpedosCarrera, UnFalloSeInformaYLaReservaGastadaDejaElTuboVacio) {
    Sala s;
    s.v.Reserva_proa = 0;
    Tubo_torpedo& t = s.Corriendo(false, 3, 400.0f, 300.0f, 45.0f);
    // 0.05 is less than one tick's 0.08, so the run ends in this tick.
    t.Autonomia = 0.05f;
    s.motor.Mover_torpedos();
    EXPECT_EQ(s.m.Cola_mensajes[50], "EL TRES HA FALLADO,CAPITAN");
    EXPECT_EQ(s.m.Codigos_mensajes[50], 3);
    EXPECT_TRUE(s.Ultima_linea().endsWith("> El torpedo número 3 ha fallado")) << s.Ultima_linea().toStdString();
    // With the reserve spent, the tube is left empty (state 0) instead of reloading.
    EXPECT_EQ(t.Estado_tubo, 0);
    EXPECT_EQ(s.v.Torpedos_a_bordo, 19);
    ASSERT_EQ(s.vista.lamparas.size(), 1u);
    EXPECT_EQ(s.vista.lamparas[0].estado, 0) << "lamp black";
    // The bow reserve label is not rewritten.
    EXPECT_EQ(s.vista.textos.count(Etiqueta::L_torpr), 0u);
    EXPECT_TRUE(s.m.Torpedo_en_marcha);
}

TEST(TorpedosCarrera, AvanzaSubeEInformaDeSusDemoras) {
    Sala s;
    Tubo_torpedo& t = s.Corriendo(false, 1, 400.0f, 300.0f, 90.0f, 1, 0);
    t.Profundidad_torpedo = 20.0f;
    t.Autonomia = 20.0f;
    t.Armado = false;
    s.motor.Mover_torpedos();
    // One tick moves the torpedo 0.208 east.
    EXPECT_FLOAT_EQ(t.Pos_x, 400.208f);
    EXPECT_FLOAT_EQ(t.Pos_y, 300.0f);
    EXPECT_NEAR(t.Distancia_sub, 0.208f, 1e-4);
    // An ordinary torpedo rises 28 times the distance run in the tick. Homing kind 2 rises 35
    // times.
    EXPECT_FLOAT_EQ(t.Profundidad_torpedo, 20.0f - 0.208f * 28.0f);
    EXPECT_FLOAT_EQ(t.Demora_torpedo, 90.0f);
    // The wake is 15 - distance / 3.
    EXPECT_NEAR(t.Estela, 15.0f - 0.208f / 3.0f, 1e-4);
    EXPECT_FLOAT_EQ(t.Autonomia, 19.92f);
    EXPECT_FALSE(t.Armado);

    // Homing kinds rise faster; never above depth 1.
    Tubo_torpedo& g = s.Corriendo(false, 2, 400.0f, 300.0f, 90.0f, 1, 2);
    g.Profundidad_torpedo = 20.0f;
    s.motor.Mover_torpedos();
    EXPECT_FLOAT_EQ(g.Profundidad_torpedo, 20.0f - 0.208f * 35.0f);
    g.Profundidad_torpedo = 2.0f;
    s.motor.Mover_torpedos();
    // The rise stops at depth 1.
    EXPECT_EQ(g.Profundidad_torpedo, 1.0f);
}

TEST(TorpedosCarrera, DetenidoEnElBordeDelMapaConLaDistanciaTomadaAntes) {
    Sala s;
    s.m.Sub_x = 799.0f;
    Tubo_torpedo& t = s.Corriendo(false, 1, 799.9f, 300.0f, 90.0f);
    s.motor.Mover_torpedos();
    EXPECT_EQ(t.Pos_x, 799.0f);
    // The distance 799.9 + 0.208 - 799 = 1.108 is taken before x is clamped to 799.
    EXPECT_NEAR(t.Distancia_sub, 1.108f, 1e-4);
    EXPECT_EQ(t.Estado_tubo, 3);
}

TEST(TorpedosCarrera, LanzadoSobreUnBajoAcabaEnSuPasoDeLanzamientoComoFallo) {
    Sala s;
    s.Relleno(0.5f);
    for (auto& columna : s.m.Fondo_marino) columna.fill(1);
    s.m.Profundidad = 60.0f;  // 60 - 5.8 = 54.2 deep: half of it is above 19, the bank of level 1
    s.m.Orden_disparo = true;
    s.motor.Paso_torpedos();
    EXPECT_EQ(s.m.Torpedos_disparados, 1);
    // The miss ends the run within the launching step, and the tube is already reloading.
    EXPECT_EQ(s.v.Tubos_proa[1].Estado_tubo, 1);
    EXPECT_EQ(s.m.Cola_mensajes[50], "EL UNO HA FALLADO,CAPITAN");
    // The newer message goes in slot 50, and the firing message moves to slot 49.
    EXPECT_EQ(s.m.Cola_mensajes[49], "DISPARADO EL UNO,CAPITAN");

    // A shallow torpedo passes over the same bank.
    Sala h;
    h.Relleno(0.5f);
    for (auto& columna : h.m.Fondo_marino) columna.fill(1);
    h.m.Profundidad = 10.0f;
    h.m.Orden_disparo = true;
    h.motor.Paso_torpedos();
    // At 10 of depth the torpedo clears the bank and keeps running.
    EXPECT_EQ(h.v.Tubos_proa[1].Estado_tubo, 3);
}

TEST(TorpedosCarrera, ElAutoguiadoSoloGiraMientrasElBuqueMasCercanoEstaAMenosDe45DelSubmarino) {
    struct Caso {
        uint8_t cercano;
        float distancia;
        int16_t puntos;
        float hundimiento;
        float rumbo;
    };
    const Caso casos[] = {
        {1, 45.0f, 6, 0.0f, 0.0f},    // too far from the boat, though close to the torpedo
        {1, 44.9f, 6, 0.0f, 90.0f},   // turns onto the ship, due east of the torpedo
        {0, 10.0f, 6, 0.0f, 0.0f},    // no ship found yet
        {1, 10.0f, 0, 0.0f, 0.0f},    // sunk
        {1, 10.0f, 0, 50.0f, 90.0f},  // sinking: still a target for the homing head
    };
    for (const Caso& c : casos) {
        Sala s;
        Unidad_enemiga& b = s.Barco(1, 1, 2, 420.0f, 300.0f, 90.0f, c.puntos);
        b.Distancia_sub = c.distancia;
        b.Tiempo_hundimiento = c.hundimiento;
        s.v.Barco_mas_cercano = c.cercano;
        // Kind 3 is a homing kind, fired north with the ship 20 east.
        Tubo_torpedo& t = s.Corriendo(false, 1, 400.0f, 300.0f, 0.0f, 1, 3);
        s.motor.Mover_torpedos();
        EXPECT_FLOAT_EQ(t.Rumbo_torpedo, c.rumbo) << c.cercano << " " << c.distancia << " " << c.puntos;
    }
    // Ordinary kinds never turn.
    Sala s;
    Unidad_enemiga& b = s.Barco(1, 1, 2, 420.0f, 300.0f, 90.0f, 6);
    b.Distancia_sub = 10.0f;
    s.v.Barco_mas_cercano = 1;
    // Kind 1 keeps course even with the ship close.
    Tubo_torpedo& t = s.Corriendo(false, 1, 400.0f, 300.0f, 0.0f, 1, 1);
    s.motor.Mover_torpedos();
    EXPECT_EQ(t.Rumbo_torpedo, 0.0f);
}

// ---- Reloads ---------------------------------------------------------------------------------------------------

TEST(TorpedosRecarga, UnaRecargaCuentaAtrasYLuegoCargaElTipoEnCola) {
    Sala s;
    Tubo_torpedo& t = s.v.Tubos_popa[1];
    t.Estado_tubo = 1;
    // One tick takes 0.08 off the load time, leaving 0.02.
    t.Tiempo_carga = 0.1f;
    // The kind queued in stern slot 5 is what gets loaded.
    s.v.Tubos_popa[5].Tipo_torpedo = 2;
    s.motor.Mover_torpedos();
    EXPECT_FLOAT_EQ(t.Tiempo_carga, 0.02f);
    EXPECT_EQ(t.Estado_tubo, 1);
    EXPECT_TRUE(s.m.Cola_mensajes[50].isEmpty());
    s.motor.Mover_torpedos();
    EXPECT_EQ(t.Estado_tubo, 1) << "0 or less is tested on the next tick";
    s.sorteos = {0.999f};
    s.motor.Mover_torpedos();
    EXPECT_EQ(t.Estado_tubo, 2);
    EXPECT_EQ(t.Tipo_torpedo, 2);
    EXPECT_EQ(s.v.Tubos_popa[5].Estado_tubo, 0);
    // The new load time is 61 + Int(0.999 * 60) = 120.
    EXPECT_EQ(t.Tiempo_carga, 120.0f);
    EXPECT_EQ(s.m.Cola_mensajes[50], "CARGADO EL SIETE,CAPITAN");
    EXPECT_EQ(s.m.Codigos_mensajes[50], 4);
    EXPECT_TRUE(s.Ultima_linea().endsWith("> Cargado el torpedo número 7")) << s.Ultima_linea().toStdString();
    ASSERT_EQ(s.vista.lamparas.size(), 1u);
    EXPECT_TRUE(s.vista.lamparas[0].popa);
    EXPECT_EQ(s.vista.lamparas[0].estado, 2);
    EXPECT_EQ(s.vista.textos.count(Etiqueta::L_torpo), 0u) << "the reserve label is not touched";
    EXPECT_FALSE(s.m.Torpedo_en_marcha);

    // The queued slot's kind feeds the next reload as well.
    t.Estado_tubo = 1;
    t.Tiempo_carga = 0.0f;
    s.sorteos = {0.0f};
    s.motor.Mover_torpedos();
    EXPECT_EQ(t.Tipo_torpedo, 2);
    // A draw of 0 gives 61 + 0 = 61.
    EXPECT_EQ(t.Tiempo_carga, 61.0f);
}

TEST(TorpedosRecarga, UnDisparoCompletoDelLanzamientoALaRecarga) {
    Sala s;
    s.Relleno(0.5f);
    s.m.Orden_disparo = true;
    s.motor.Paso_torpedos();
    Tubo_torpedo& t = s.v.Tubos_proa[1];
    // A torpedo still running counts among the 20 aboard.
    EXPECT_EQ(s.v.Torpedos_a_bordo, 20) << "a running torpedo still counts";
    int ticks = 0;
    while (t.Estado_tubo == 3 && ticks < 400) {
        s.motor.Mover_torpedos();
        ++ticks;
    }
    // 20 minutes of autonomy at 0.08 a tick is 250 ticks.
    EXPECT_NEAR(ticks, 250, 1) << "20 minutes of run at 0.08 a tick";
    EXPECT_EQ(t.Estado_tubo, 1);
    EXPECT_EQ(s.v.Reserva_proa, 5);
    EXPECT_EQ(s.vista.textos[Etiqueta::L_torpr], "5");
    EXPECT_EQ(s.v.Torpedos_a_bordo, 19);
    // 250 ticks of 0.208 is 52, the same as 20 minutes at 2.6 a minute.
    EXPECT_NEAR(t.Distancia_sub, 20.0f * 2.6f, 0.5f);
}
