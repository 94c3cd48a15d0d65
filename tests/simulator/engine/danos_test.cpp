// Attacks on the boat, repairs in priority order, leaks, flooding and pumping, on a headless engine.
#include "vista_falsa.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace prueba_simulador;
using plataforma::RGB;

namespace {

// The fake window, also recording what damage and repair change on it.
class VistaDanos : public VistaFalsa {
public:
    // Each animation the engine asks for, kept as text such as "sumergir 1 2", in the order the
    // calls came.
    std::vector<QString> animaciones;
    // Every position the window was moved to, so a shake's offsets can be compared as exact
    // coordinates.
    std::vector<std::pair<int, int>> movimientos;
    // Every colour painted on the window, in order. A miss adds none. A hit alternates yellow and
    // red and ends on the form colour.
    std::vector<Color> colores_ventana;
    // The last enabled state of each screen button. A missing key means the engine never touched
    // that button, which several tests check with count().
    std::map<int, bool> pantallas_habilitadas;
    // The same button changes as a sequence, keeping the repeats that the map collapses.
    std::vector<std::pair<int, bool>> cambios_pantalla;
    // The last broken state of each instrument dial, keyed by instrument number.
    std::map<int, bool> esferas_rotas;
    std::map<int, QString> tooltips_alarma;
    std::map<int, QString> prioridades;
    // Starts true and stays true only while every animation starts with the engine's controls
    // blocked. One animation with them free turns it false for good.
    bool bloqueado_en_animacion = true;
    int repintados = 0;
    // The window's changes and waits in order: "color", "mueve", "repinta", "espera <ms>".
    std::vector<QString> sucesos;

    // The three animation hooks turn their arguments into text, so a test can compare the whole
    // sequence of animations with one vector.
    void Ver_lanzador(uint8_t c) override { Anima(QStringLiteral("lanzador %1").arg(c)); }
    void Sumergir_cargas(uint8_t c, uint8_t r) override { Anima(QStringLiteral("sumergir %1 %2").arg(c).arg(r)); }
    void Tirar_cargas(uint8_t s) override { Anima(QStringLiteral("tirar %1").arg(s)); }
    // A fixed window origin of (3000, 2000). Shakes are checked as offsets from it, and the last
    // move must come back to it.
    int Izquierda() const override { return 3000; }
    int Arriba() const override { return 2000; }
    void Mueve_ventana(int x, int y) override {
        movimientos.emplace_back(x, y);
        sucesos.push_back(QStringLiteral("mueve"));
    }
    void Pon_color_ventana(Color c) override {
        // The base class records the colour first, so whatever it keeps stays in step with this
        // list.
        VistaFalsa::Pon_color_ventana(c);
        colores_ventana.push_back(c);
        sucesos.push_back(QStringLiteral("color"));
    }
    void Repinta_ventana() override {
        ++repintados;
        sucesos.push_back(QStringLiteral("repinta"));
    }
    bool Espera(int ms) override {
        // The wait is logged before the base class handles it, and the base's answer is passed
        // back unchanged. The engine therefore sees the same result as with the plain fake view.
        sucesos.push_back(QStringLiteral("espera %1").arg(ms));
        return VistaFalsa::Espera(ms);
    }
    void Habilita_pantalla(int i, bool h) override {
        pantallas_habilitadas[i] = h;
        cambios_pantalla.emplace_back(i, h);
    }
    void Pon_esfera(int n, bool rota) override { esferas_rotas[n] = rota; }
    void Tooltip_alarma(int n, const QString& t) override { tooltips_alarma[n] = t; }
    void Texto_prioridad(int n, const QString& t) override { prioridades[n] = t; }

private:
    void Anima(const QString& que) {
        animaciones.push_back(que);
        // Short-circuiting means the engine pointer is not dereferenced when it is null. A null
        // engine counts as unblocked.
        bloqueado_en_animacion = bloqueado_en_animacion && motor && motor->Modulo().Mandos_bloqueados;
    }
};

// A game in progress with its draws scripted: each value is the next Rnd, and running out fails the test.
struct Partida : Banco_de<VistaDanos> {
    // Starts a game, then fixes the values the expectations are built on and empties every record.
    // Each test then sees only what its own calls produce.
    Partida() {
        Abre_y_empieza();
        motor.m.Color_formulario = RGB(212, 208, 200);
        // With this step, every repair step takes 0.08 off a repair time, which is where the
        // expectations of 10 falling to 9.92 come from.
        motor.v.Paso_tiempo = 0.08f;
        // Clearing the message queues and the printer text hides whatever the start of the game
        // printed.
        for (auto& t : motor.m.Cola_mensajes) t.clear();
        motor.v.Texto_impresora.clear();
        vista.movimientos.clear();
        vista.colores_ventana.clear();
        vista.cambios_pantalla.clear();
        vista.pantallas.clear();
        vista.imagenes.clear();
        vista.esperas.clear();
        vista.pantallas_habilitadas.clear();
        vista.esferas_rotas.clear();
        vista.tooltips_alarma.clear();
        vista.prioridades.clear();
        vista.animaciones.clear();
        vista.sucesos.clear();
        Guion();
    }
    // Counts the slots actually open, from 1 to Max_vias_agua. The leak tests set and compare
    // Num_vias_agua separately, and it can differ from this count.
    int Abiertas() const {
        int n = 0;
        for (int k = 1; k <= Max_vias_agua; ++k) n += motor.v.Vias_agua[k].Abierta ? 1 : 0;
        return n;
    }
    QStringList Libro() const {
        QStringList r;
        // Each logbook line loses everything up to and including its first '>'. A line without one
        // is kept whole, since indexOf returns -1 and mid(0) is the full string.
        for (const QString& l : motor.v.Texto_impresora) r << l.mid(l.indexOf('>') + 1);
        return r;
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Attacks.

TEST(DanosAtaque, UnaCargaCercanaSuenaYSacudeCincoVecesYNoCambiaNada) {
    Partida p;
    p.motor.m.Pantalla_actual = Pantalla_mapa;
    // Two open leaks, plus a copy of the system damages taken before the attack, let the test
    // prove that a miss leaves every one of them as it was.
    p.motor.m.Num_vias_agua = 2;
    p.motor.v.Vias_agua[1].Abierta = true;
    p.motor.v.Vias_agua[2].Abierta = true;
    const auto averias = p.motor.v.Averias;
    // Da(k, n) is the draw whose Int(Rnd * n) is k, as the case comment further down shows. Called
    // with 2 as its second argument, the attack takes only this one draw, as the empty script at
    // the end confirms.
    p.Sorteos({Partida::Da(0, 5)});  // no picture
    p.motor.Atacar_al_submarino(1, 2);

    EXPECT_EQ(p.vista.animaciones, (std::vector<QString>{"lanzador 1", "sumergir 1 2", "tirar 0"}));
    // The view checked Mandos_bloqueados at each animation, so the controls were blocked through
    // all three. The next check shows they are released afterwards.
    EXPECT_TRUE(p.vista.bloqueado_en_animacion) << "the controls are blocked while it plays";
    EXPECT_FALSE(p.motor.m.Mandos_bloqueados);
    EXPECT_EQ(p.vista.pantallas, (std::vector<uint8_t>{50, 0, 1}));
    // Five jolts alternate 50 units down-right and up-left of the origin, and a sixth move puts
    // the window back at (3000, 2000).
    EXPECT_EQ(p.vista.movimientos,
              (std::vector<std::pair<int, int>>{
                  {3050, 2050}, {2950, 1950}, {3050, 2050}, {2950, 1950}, {3050, 2050}, {3000, 2000}}));
    EXPECT_TRUE(p.vista.colores_ventana.empty()) << "no colour change";
    // Each jolt is painted and held for a moment before the next.
    std::vector<QString> sacudidas;
    for (int k = 0; k < 5; ++k) sacudidas.insert(sacudidas.end(), {"mueve", "repinta", "espera 20"});
    sacudidas.insert(sacudidas.end(), {"mueve", "repinta"});
    EXPECT_EQ(p.vista.sucesos, sacudidas);
    // A miss counts no hit, adds no damage and opens no leak.
    EXPECT_EQ(p.motor.m.Impactos_recibidos, 0);
    EXPECT_EQ(p.motor.m.Num_averias, 0);
    EXPECT_EQ(p.motor.m.Num_vias_agua, 2);
    EXPECT_EQ(p.Abiertas(), 2);
    // Systems and instruments are compared from index 1, the first index the engine's arrays are
    // used with here.
    for (int n = 1; n <= Num_sistemas; ++n) {
        EXPECT_EQ(p.motor.v.Averias[n].Averiado, averias[n].Averiado);
        EXPECT_EQ(p.motor.m.Averias_por_sistema[n], 0);
    }
    for (int n = 1; n <= Num_instrumentos; ++n) EXPECT_FALSE(p.motor.v.Averias_instrumentos[n].Averiado);
    EXPECT_TRUE(p.Mensajes().isEmpty());
    EXPECT_TRUE(p.motor.v.Texto_impresora.isEmpty());
    // An empty script proves the attack drew exactly the values given, no fewer.
    EXPECT_TRUE(p.sorteos.empty());
}

// Classes 2 and 3 take a second draw that picks between two pictures. Class 5 takes none, so its
// -1 is never read.
TEST(DanosAtaque, LaImagenDelAtaqueSoloSaleConUnBuque) {
    struct Caso {
        uint8_t clase;
        float cual;  // second draw, only used by a ship
        std::vector<Imagen> esperadas;
    };
    for (const Caso& c : {Caso{2, Partida::Da(1, 2), {Imagen::Imagen_Lcargas}},
                          Caso{3, Partida::Da(0, 2), {Imagen::Imagen_Lcargas2}}, Caso{5, -1.0f, {}}}) {
        Partida p;
        // A draw of 1 of 5 asks for a picture; only the ship classes then take the second draw.
        p.Sorteos({Partida::Da(1, 5)});
        if (c.clase != 5) p.Sorteos({c.cual});
        p.motor.Atacar_al_submarino(c.clase, 2);
        EXPECT_EQ(p.vista.imagenes, c.esperadas) << int(c.clase);
        // The five jolts' moments, then the picture's second.
        std::vector<int> esperas(5, 20);
        // A shown picture adds a 1000 ms wait after the five 20 ms jolt waits.
        if (!c.esperadas.empty()) esperas.push_back(1000);
        EXPECT_EQ(p.vista.esperas, esperas);
        EXPECT_TRUE(p.sorteos.empty());
    }
}

TEST(DanosAtaque, UnImpactoRompeInformaYSacudeVeinteVeces) {
    Partida p;
    // The script follows a hit's draw order: instrument (Int of 6, plus one), whether it breaks
    // (Int of 8), its time, system (Int of 12, plus one), the system's time, the first leak's
    // time, whether a second leak opens (Int of 6), and last the picture.
    p.Sorteos({Partida::Da(0, 6), Partida::Da(2, 8), Partida::Da(9, 60),  // depth gauge breaks, 70 minutes
               Partida::Da(2, 12),                                        // radar
               Partida::Da(4, 150),                                       // 305 minutes
               Partida::Da(10, 90), Partida::Da(0, 6),                    // one leak of 131 minutes
               Partida::Da(0, 5)});
    // With 1 as its second argument the attack is a hit, unlike the 2 of the first test.
    p.motor.Atacar_al_submarino(1, 1);

    EXPECT_TRUE(p.motor.v.Averias_instrumentos[1].Averiado);
    EXPECT_FLOAT_EQ(p.motor.v.Averias_instrumentos[1].Tiempo_reparacion, 70.0f);
    EXPECT_TRUE(p.motor.v.Averias[3].Averiado);
    EXPECT_FLOAT_EQ(p.motor.v.Averias[3].Tiempo_reparacion, 305.0f);
    EXPECT_EQ(p.motor.m.Impactos_recibidos, 1);
    EXPECT_EQ(p.motor.m.Averias_por_sistema[3], 1);
    EXPECT_EQ(p.motor.m.Num_averias, 1);
    EXPECT_EQ(p.motor.m.Num_vias_agua, 1);
    // Leak times come out as the drawn index plus 121. Here 10 of 90 gives 131, and other tests
    // get 141, 151, 171 and 181 from 20, 30, 50 and 60.
    EXPECT_FLOAT_EQ(p.motor.v.Vias_agua[1].Tiempo_restante, 131.0f);
    EXPECT_EQ(p.Mensajes(), (QStringList{"ATENCION CAPITAN,EL MANOMETRO NO FUNCIONA", "CAPITAN,EL RADAR ESTA DAÑADO"}));
    EXPECT_EQ(p.motor.m.Codigos_mensajes[49], 7);
    EXPECT_EQ(p.motor.m.Codigos_mensajes[50], 2);
    EXPECT_EQ(p.Libro(), (QStringList{" El manómetro no funciona", " Se avería el rádar"}));
    // The broken gauge shows its dial as broken and turns off the button of screen 7.
    EXPECT_TRUE(p.vista.esferas_rotas[1]);
    EXPECT_FALSE(p.vista.pantallas_habilitadas.at(7));
    EXPECT_EQ(p.vista.animaciones, (std::vector<QString>{"lanzador 1", "sumergir 1 1", "tirar 3"}));

    // A hit shakes 20 times at 100 units, twice the distance of a miss, and a 21st move returns
    // the window to its origin.
    ASSERT_EQ(p.vista.movimientos.size(), 21u);
    for (int k = 0; k < 20; ++k) {
        const int d = k % 2 == 0 ? 100 : -100;
        EXPECT_EQ(p.vista.movimientos[k], std::make_pair(3000 + d, 2000 + d)) << k;
        // Even shakes paint yellow and odd ones red. The last colour restores Color_formulario,
        // which Partida set to (212, 208, 200).
        EXPECT_EQ(p.vista.colores_ventana[k], k % 2 == 0 ? RGB(255, 255, 0) : RGB(255, 0, 0)) << k;
    }
    EXPECT_EQ(p.vista.movimientos.back(), std::make_pair(3000, 2000));
    EXPECT_EQ(p.vista.colores_ventana.back(), p.motor.m.Color_formulario);
    // Each shake's colour and place are painted and held for a moment before the next shake.
    std::vector<QString> sacudidas;
    for (int k = 0; k < 20; ++k) sacudidas.insert(sacudidas.end(), {"color", "mueve", "repinta", "espera 20"});
    sacudidas.insert(sacudidas.end(), {"color", "mueve", "repinta"});
    EXPECT_EQ(p.vista.sucesos, sacudidas);
    EXPECT_TRUE(p.sorteos.empty());
}

TEST(DanosAtaque, ElInstrumentoSoloSeRompeConUnSorteoPorDebajoDeTres) {
    struct Caso {
        int r;  // Int(Rnd * 8)
        bool se_rompe;
    };
    // 2 and 3 sit on either side of the cut, and 0 and 7 are the two ends of the Int(Rnd * 8)
    // range.
    for (const Caso& c : {Caso{0, true}, Caso{2, true}, Caso{3, false}, Caso{7, false}}) {
        SCOPED_TRACE(c.r);
        Partida p;
        p.Sorteos({Partida::Da(4, 6), Partida::Da(c.r, 8)});  // the ammeter
        // The repair time is drawn only for an instrument that breaks. The script must otherwise
        // leave it out, or the empty-script check fails.
        if (c.se_rompe) p.Sorteos({Partida::Da(0, 60)});      // its repair time
        // The rest of the hit: system 9, its time, one leak's time, no second leak, and the
        // picture draw.
        p.Sorteos({Partida::Da(8, 12), Partida::Da(0, 40), Partida::Da(0, 90), Partida::Da(0, 6), Partida::Da(0, 5)});
        p.motor.Atacar_al_submarino(1, 1);
        EXPECT_EQ(p.motor.v.Averias_instrumentos[5].Averiado, c.se_rompe);
        EXPECT_EQ(p.vista.esferas_rotas.count(5) == 1, c.se_rompe);
        EXPECT_EQ(p.Mensajes().contains(QStringLiteral("CAPITAN,EL AMPERIMETRO ESTA ESTROPEADO")), c.se_rompe);
        EXPECT_EQ(p.Libro().contains(QString::fromUtf8(" El amperímetro no funciona")), c.se_rompe);
        EXPECT_TRUE(p.motor.v.Averias[9].Averiado) << "the system is hit either way";
        EXPECT_TRUE(p.sorteos.empty());
    }
}

// An instrument already broken takes no repair-time draw and keeps its 12.5. Only the system's
// message and logbook line appear, and its dial is not redrawn.
TEST(DanosAtaque, UnInstrumentoYaRotoSoloInformaDelSistema) {
    Partida p;
    p.motor.v.Averias_instrumentos[3].Averiado = true;
    p.motor.v.Averias_instrumentos[3].Tiempo_reparacion = 12.5f;
    p.Sorteos({Partida::Da(2, 6), Partida::Da(0, 8),  // the compass, already broken: no time drawn
               Partida::Da(8, 12), Partida::Da(0, 40), Partida::Da(0, 90), Partida::Da(0, 6), Partida::Da(0, 5)});
    p.motor.Atacar_al_submarino(2, 1);
    EXPECT_FLOAT_EQ(p.motor.v.Averias_instrumentos[3].Tiempo_reparacion, 12.5f);
    EXPECT_EQ(p.Mensajes(), QStringList{"CAPITAN,EL TIMON NO RESPONDE"});
    EXPECT_EQ(p.Libro(), QStringList{" Se avería el timón"});
    EXPECT_TRUE(p.vista.esferas_rotas.empty());
    EXPECT_TRUE(p.sorteos.empty());
}

TEST(DanosAtaque, ElSorteoDelSistemaSaltaLosSistemasAveriados) {
    Partida p;
    p.motor.v.Averias[5].Averiado = true;
    p.motor.m.Num_averias = 1;
    // System 5 is already damaged, so the two draws of 4 of 12 land on it and are drawn again; 10
    // of 12 then picks system 11. A draw of 5 of 8 keeps the instrument whole, so no time is drawn
    // for it.
    p.Sorteos({Partida::Da(0, 6), Partida::Da(5, 8), Partida::Da(4, 12), Partida::Da(4, 12), Partida::Da(10, 12),
               Partida::Da(0, 30), Partida::Da(0, 90), Partida::Da(0, 6), Partida::Da(0, 5)});
    p.motor.Atacar_al_submarino(1, 1);
    EXPECT_TRUE(p.motor.v.Averias[11].Averiado);
    EXPECT_EQ(p.motor.m.Averias_por_sistema[5], 0);
    EXPECT_EQ(p.motor.m.Averias_por_sistema[11], 1);
    // Num_averias goes from the 1 set here to 2. The counter for system 5 stays 0 because the test
    // set that damage by hand rather than through a hit.
    EXPECT_EQ(p.motor.m.Num_averias, 2);
    EXPECT_TRUE(p.sorteos.empty());
}

TEST(DanosAtaque, UnImpactoEnLasBateriasQuitaUnQuintoDeCadaCarga) {
    // A charge of its own for every one of the nine batteries, the first and the last included, so that a
    // battery the hit passes over keeps a charge that no other battery ends with.
    struct Caso {
        float antes, despues;
    };
    // clang-format off
    const Caso casos[Num_baterias + 1] = {
        {},
        {111.0f, 88.8f}, {100.0f, 80.0f}, {90.0f, 72.0f}, {50.0f, 40.0f}, {80.5f, 64.4f},
        {25.0f, 20.0f},  {0.0f, 0.0f},    {10.0f, 8.0f},  {55.0f, 44.0f},
    };
    // clang-format on
    Partida p;
    // A draw of 5 of 12 picks battery system 6. Each charge is multiplied by 0.8: 111 becomes
    // 88.8, 80.5 becomes 64.4, and an empty battery stays at 0.
    for (int n = 1; n <= Num_baterias; ++n) p.motor.v.Baterias[n].Carga = casos[n].antes;
    p.Sorteos({Partida::Da(0, 6), Partida::Da(7, 8), Partida::Da(5, 12), Partida::Da(0, 30), Partida::Da(0, 90),
               Partida::Da(0, 6), Partida::Da(0, 5)});
    p.motor.Atacar_al_submarino(1, 1);
    ASSERT_TRUE(p.motor.v.Averias[6].Averiado);
    for (int n = 1; n <= Num_baterias; ++n)
        EXPECT_FLOAT_EQ(p.motor.v.Baterias[n].Carga, casos[n].despues)
            << "battery " << n << " charged " << casos[n].antes;
}

TEST(DanosAtaque, UnImpactoEnElPeriscopioDesactivaSuBotonSoloSumergido) {
    for (float profundidad : {0.0f, 30.0f}) {
        Partida p;
        p.motor.m.Profundidad = profundidad;
        // A draw of 3 of 12 picks the periscope, system 4. At depth 30 the button of screen 2 is
        // turned off, while at the surface the engine does not touch it.
        p.Sorteos({Partida::Da(0, 6), Partida::Da(7, 8), Partida::Da(3, 12), Partida::Da(0, 30), Partida::Da(0, 90),
                   Partida::Da(0, 6), Partida::Da(0, 5)});
        p.motor.Atacar_al_submarino(1, 1);
        ASSERT_TRUE(p.motor.v.Averias[4].Averiado);
        if (profundidad == 0.0f)
            EXPECT_EQ(p.vista.pantallas_habilitadas.count(2), 0u) << "on the surface it keeps its state";
        else
            EXPECT_FALSE(p.vista.pantallas_habilitadas.at(2));
    }
}

TEST(DanosAtaque, UnImpactoEnElSonarDesactivaElBotonDelSonar) {
    Partida p;
    // A draw of 6 of 12 picks the sonar, system 7. For class 3 the draw of 0 of 55 gives 106
    // minutes, and the button of screen 1 is turned off.
    p.Sorteos({Partida::Da(0, 6), Partida::Da(7, 8), Partida::Da(6, 12), Partida::Da(0, 55), Partida::Da(0, 90),
               Partida::Da(0, 6), Partida::Da(0, 5)});
    p.motor.Atacar_al_submarino(3, 1);
    EXPECT_FLOAT_EQ(p.motor.v.Averias[7].Tiempo_reparacion, 106.0f);
    EXPECT_FALSE(p.vista.pantallas_habilitadas.at(1));
}

TEST(DanosAtaque, LosDisparosConTodoSistemaAveriadoAunSacudenYAbrenVias) {
    Partida p;
    // With all twelve systems damaged, no system and no system time is drawn. The jolts, the leaks
    // and the picture draw still run, both counters stay at 12 and no message is queued.
    for (int n = 1; n <= Num_sistemas; ++n) p.motor.v.Averias[n].Averiado = true;
    p.motor.m.Num_averias = 12;
    p.motor.m.Impactos_recibidos = 12;
    p.motor.m.Profundidad = 0.0f;
    p.Sorteos({Partida::Da(1, 6), Partida::Da(7, 8),                         // the instrument draw still happens
               Partida::Da(20, 90), Partida::Da(3, 6), Partida::Da(30, 90),  // two leaks
               Partida::Da(0, 5)});
    p.motor.Atacar_al_submarino(1, 1);
    // The last animation's argument is 0 here, as in a miss, where a hit on a working system gave
    // 3.
    EXPECT_EQ(p.vista.animaciones.back(), "tirar 0");
    EXPECT_EQ(p.vista.movimientos.size(), 21u);
    EXPECT_EQ(p.motor.m.Num_averias, 12);
    EXPECT_EQ(p.motor.m.Impactos_recibidos, 12);
    EXPECT_EQ(p.motor.m.Num_vias_agua, 2);
    EXPECT_FLOAT_EQ(p.motor.v.Vias_agua[1].Tiempo_restante, 141.0f);
    EXPECT_FLOAT_EQ(p.motor.v.Vias_agua[2].Tiempo_restante, 151.0f);
    EXPECT_TRUE(p.Mensajes().isEmpty());
    EXPECT_TRUE(p.sorteos.empty());
}

// ---------------------------------------------------------------------------------------------------------
// Leaks.

namespace {
// A hit on a system other than the ones the test has damaged, with k leaks drawn (the second-leak draw d).
void Impacto_con_vias(Partida& p, int sistema, bool segunda) {
    // One hit with no instrument break (7 of 8): the chosen system, its time, the first leak's
    // time, then 3 of 6 to open a second leak. That leak's time follows only when asked for, and
    // the picture draw ends the script.
    p.Sorteos({Partida::Da(0, 6), Partida::Da(7, 8), Partida::Da(sistema - 1, 12), Partida::Da(0, 30),
               Partida::Da(0, 90), Partida::Da(segunda ? 3 : 0, 6)});
    if (segunda) p.Sorteos({Partida::Da(0, 90)});
    p.Sorteos({Partida::Da(0, 5)});
}
}  // namespace

TEST(DanosVias, TreceContadasAbreUnaCatorceNinguna) {
    // Fourteen is the most leaks counted. At 13 the hit opens slot 14 and the second leak cannot
    // open; at 14 neither leak opens.
    for (auto [contadas, esperadas] : {std::pair{13, 14}, std::pair{14, 14}}) {
        Partida p;
        p.motor.m.Num_vias_agua = static_cast<uint8_t>(contadas);
        Impacto_con_vias(p, 1, true);
        // The second leak's time is only drawn when it opens: drop it from the script when it does not.
        if (contadas >= 13) p.sorteos.erase(p.sorteos.end() - 2);
        // At 14 even the first leak's time, index 4 of the script right after the system's time,
        // is never drawn.
        if (contadas == 14) p.sorteos.erase(p.sorteos.begin() + 4);
        p.motor.Atacar_al_submarino(1, 1);
        EXPECT_EQ(p.motor.m.Num_vias_agua, esperadas) << contadas;
        // The setup never opened slots 1 to 13, so only the new slot 14 counts as open.
        EXPECT_EQ(p.Abiertas(), contadas == 13 ? 1 : 0) << contadas;
        EXPECT_EQ(p.motor.v.Vias_agua[14].Abierta, contadas == 13);
        EXPECT_TRUE(p.sorteos.empty()) << contadas;
    }
}

TEST(DanosVias, LaCuentaNombraElHuecoYAlTaparSeCuentanLosHuecosAunAbiertos) {
    Partida p;
    // At the surface, with three slots open from the start.
    p.motor.m.Profundidad = 0.0f;
    for (int k = 1; k <= 3; ++k) {
        p.motor.v.Vias_agua[k].Abierta = true;
        p.motor.v.Vias_agua[k].Tiempo_restante = 100.0f;
    }
    p.motor.m.Num_vias_agua = 3;
    // Slot 1 has less than one 0.08 step left, so the next repair step seals it.
    p.motor.v.Vias_agua[1].Tiempo_restante = 0.05f;
    // Each leak still open after the step draws once for its inflow; the sealed one draws nothing.
    p.Sorteos({0.0f, 0.0f});  // the inflow of the two leaks left
    p.motor.Reparar_alarmas();
    EXPECT_FALSE(p.motor.v.Vias_agua[1].Abierta);
    // After sealing, the count becomes the number of slots still open, 2, not the highest slot
    // used.
    EXPECT_EQ(p.motor.m.Num_vias_agua, 2);

    // The next hit's first leak re-times slot 3, its second opens slot 4.
    p.Sorteos({Partida::Da(0, 6), Partida::Da(7, 8), Partida::Da(0, 12), Partida::Da(0, 30), Partida::Da(50, 90),
               Partida::Da(3, 6), Partida::Da(60, 90), Partida::Da(0, 5)});
    // A count of 2 sends the first leak to slot 3, which is already open, so only its time
    // changes, to 171. The second leak goes to slot 4, and the count becomes 4 with three slots
    // open.
    p.motor.Atacar_al_submarino(1, 1);
    EXPECT_FLOAT_EQ(p.motor.v.Vias_agua[3].Tiempo_restante, 171.0f);
    EXPECT_TRUE(p.motor.v.Vias_agua[4].Abierta);
    EXPECT_FLOAT_EQ(p.motor.v.Vias_agua[4].Tiempo_restante, 181.0f);
    EXPECT_EQ(p.motor.m.Num_vias_agua, 4);
    EXPECT_EQ(p.Abiertas(), 3);

    // Slot 2 seals: two open, count 2.
    p.motor.v.Vias_agua[2].Tiempo_restante = 0.01f;
    // Slot 2 sealing leaves slots 3 and 4 open, so the count falls from 4 to 2.
    p.Sorteos({0.0f, 0.0f});
    p.motor.Reparar_alarmas();
    EXPECT_EQ(p.motor.m.Num_vias_agua, 2);

    // 3 and 4 seal: 0, and the next hit opens slot 1 again.
    p.motor.v.Vias_agua[3].Tiempo_restante = 0.01f;
    p.motor.v.Vias_agua[4].Tiempo_restante = 0.01f;
    // No leak stays open, so no inflow is drawn and no script is needed.
    p.motor.Reparar_alarmas();
    EXPECT_EQ(p.motor.m.Num_vias_agua, 0);
    EXPECT_EQ(p.Abiertas(), 0);
    p.motor.v.Averias[1].Averiado = false;
    Impacto_con_vias(p, 2, false);
    p.motor.Atacar_al_submarino(1, 1);
    // With the count back at 0, the next leak goes to slot 1 again.
    EXPECT_TRUE(p.motor.v.Vias_agua[1].Abierta);
    EXPECT_EQ(p.motor.m.Num_vias_agua, 1);
}

TEST(DanosVias, UnaViaDejaEntrarAguaSegunAzarYProfundidadPeroNoEnElPasoEnQueSeTapa) {
    Partida p;
    p.motor.m.Profundidad = 70.0f;
    p.motor.v.Paso_tiempo = 1.0f;
    p.motor.v.Vias_agua[1] = {true, 50.0f, 0.0f};
    // Leak 2 has 0.5 left of a 1.0 step, so it seals within this step and takes no draw.
    p.motor.v.Vias_agua[2] = {true, 0.5f, 0.0f};  // seals in this step
    p.motor.m.Num_vias_agua = 2;
    p.Sorteos({Partida::Da(99, 395)});  // only the leak left open draws
    p.motor.Reparar_alarmas();
    // The water taken on is the sum of the two terms 0.0100 and 0.01975, all of it through leak 1.
    // Caudal_agua is that inflow times 100 over 1.106.
    EXPECT_NEAR(p.motor.m.Agua_a_bordo, 0.0100f + 0.01975f, 1e-6);
    EXPECT_NEAR(p.motor.v.Vias_agua[1].Entrada, 0.02975f, 1e-6);
    EXPECT_EQ(p.motor.v.Vias_agua[2].Entrada, 0.0f);
    EXPECT_NEAR(p.motor.m.Caudal_agua, 0.02975f * 100.0f / 1.106f, 1e-4);
    EXPECT_TRUE(p.sorteos.empty());
}

// ---------------------------------------------------------------------------------------------------------
// Repair.

TEST(DanosReparacion, LoDeSoloSuperficieEsperaSumergidoMientrasSeReparaElSiguiente) {
    Partida p;
    // While submerged the fuel tank waits and the step goes to oxygen instead; only one system
    // loses time per step.
    for (int s : {1, 2}) {  // fuel tank: surface only; oxygen: repairable submerged
        p.motor.v.Averias[s].Averiado = true;
        p.motor.v.Averias[s].Tiempo_reparacion = 10.0f;
    }
    p.motor.m.Num_averias = 2;
    p.motor.m.Profundidad = 40.0f;
    p.motor.Reparar_alarmas();
    EXPECT_FLOAT_EQ(p.motor.v.Averias[1].Tiempo_reparacion, 10.0f);
    EXPECT_FLOAT_EQ(p.motor.v.Averias[2].Tiempo_reparacion, 9.92f);
    // The tooltip shows the remaining time without its fraction, so 9.92 shows as "9". An
    // undamaged system shows "0".
    EXPECT_EQ(p.vista.tooltips_alarma[2], "9");
    EXPECT_EQ(p.vista.tooltips_alarma[5], "0");

    // At the surface system 1, ahead in the order, is worked on, and system 2 stops.
    p.motor.m.Profundidad = 0.0f;
    p.motor.Reparar_alarmas();
    EXPECT_FLOAT_EQ(p.motor.v.Averias[1].Tiempo_reparacion, 9.92f);
    EXPECT_FLOAT_EQ(p.motor.v.Averias[2].Tiempo_reparacion, 9.92f);
}

TEST(DanosReparacion, UnaReparacionInformaYLaSiguienteEmpiezaEnElPasoSiguiente) {
    Partida p;
    p.motor.m.Profundidad = 40.0f;
    // Oxygen system 2 and instrument 4 each have 0.05 left, under the 0.08 step, so both finish
    // now.
    p.motor.v.Averias[2] = {true, 2, 0, 0.05f, true, RGB(255, 255, 0)};
    p.motor.v.Averias[5].Averiado = true;
    p.motor.v.Averias[5].Tiempo_reparacion = 30.0f;
    p.motor.v.Averias_instrumentos[4] = {true, 0.05f};
    p.motor.m.Num_averias = 2;
    p.motor.Reparar_alarmas();
    EXPECT_FALSE(p.motor.v.Averias[2].Averiado);
    EXPECT_EQ(p.motor.v.Averias[2].Tiempo_reparacion, 0.0f);
    EXPECT_EQ(p.motor.m.Num_averias, 1);
    // System 5 keeps its full 30 in the step in which system 2 finished; its repair starts only on
    // the next call.
    EXPECT_FLOAT_EQ(p.motor.v.Averias[5].Tiempo_reparacion, 30.0f);
    EXPECT_FALSE(p.motor.v.Averias_instrumentos[4].Averiado) << "instruments count down alongside";
    EXPECT_FALSE(p.vista.esferas_rotas.at(4));
    // The instrument's message comes before the system's, both in the queue and in the logbook.
    EXPECT_EQ(p.Mensajes(),
              (QStringList{"CAPITAN,EL MEDIDOR DE OXIGENO REPARADO", "CAPITAN,LOS TANQUES DE OXIGENO REPARADOS"}));
    EXPECT_EQ(p.Libro(), (QStringList{" Se repara el medidor de oxígeno", " Se repara el tanque de oxígeno"}));
    p.motor.Reparar_alarmas();
    EXPECT_FLOAT_EQ(p.motor.v.Averias[5].Tiempo_reparacion, 29.92f);
}

TEST(DanosReparacion, UnPeriscopioAveriadoDaSuBotonSoloEnSuperficie) {
    Partida p;
    p.motor.v.Averias[4].Averiado = true;
    p.motor.v.Averias[4].Tiempo_reparacion = 50.0f;
    p.motor.m.Profundidad = 0.0f;
    p.motor.Reparar_alarmas();
    // At the surface a damaged periscope still gets its button, which goes off once the boat is
    // submerged at 12.
    EXPECT_TRUE(p.vista.pantallas_habilitadas.at(2));
    p.motor.m.Profundidad = 12.0f;
    p.motor.Reparar_alarmas();
    EXPECT_FALSE(p.vista.pantallas_habilitadas.at(2));
}

TEST(DanosReparacion, ElBotonDelSonarSoloVuelveCuandoFuncionaTodoLoQueNecesita) {
    {  // sonar hit, gauge broken, sonar repaired: still disabled; the gauge repaired: enabled.
        Partida p;
        p.motor.m.Profundidad = 0.0f;
        // Sonar system 7 finishes in this step. The depth gauge, instrument 1, has 0.1 left and
        // needs a second step.
        p.motor.v.Averias[7] = {true, 7, 0, 0.05f, false, RGB(255, 0, 0)};
        p.motor.v.Averias_instrumentos[1] = {true, 0.1f};
        p.motor.m.Num_averias = 1;
        p.motor.Reparar_alarmas();
        EXPECT_FALSE(p.motor.v.Averias[7].Averiado);
        // The sonar button is left untouched while the gauge is still broken.
        EXPECT_EQ(p.vista.pantallas_habilitadas.count(1), 0u);
        p.motor.Reparar_alarmas();
        EXPECT_FALSE(p.motor.v.Averias_instrumentos[1].Averiado);
        EXPECT_TRUE(p.vista.pantallas_habilitadas.at(1));
        EXPECT_TRUE(p.vista.pantallas_habilitadas.at(7));
    }
    {  // compartment 1 floods: disabled; dries with the sonar sound and the gauge working: enabled.
        Partida p;
        // Per the expectations, 40.5 counts as flooding the sonar compartment and 39 as dry.
        p.motor.m.Agua_a_bordo = 40.5f;
        p.motor.Reparar_alarmas();
        EXPECT_FALSE(p.vista.pantallas_habilitadas.at(1));
        p.motor.m.Agua_a_bordo = 39.0f;
        p.motor.Reparar_alarmas();
        EXPECT_TRUE(p.vista.pantallas_habilitadas.at(1));
    }
    {  // drying while the sonar is still damaged does not bring it back.
        Partida p;
        p.motor.m.Profundidad = 30.0f;
        // The sonar has 80 left and stays damaged through both steps, so drying alone leaves its
        // button off.
        p.motor.v.Averias[7] = {true, 7, 0, 80.0f, false, RGB(255, 0, 0)};
        p.motor.m.Agua_a_bordo = 40.5f;
        p.motor.Reparar_alarmas();
        p.motor.m.Agua_a_bordo = 39.0f;
        p.motor.Reparar_alarmas();
        EXPECT_FALSE(p.vista.pantallas_habilitadas.at(1));
    }
}

TEST(DanosInundacion, InundacionYSecadoSeInformanUnaVezCadaUnoEnOrden) {
    Partida p;
    // At 39 no alarm is raised.
    p.motor.m.Agua_a_bordo = 39.0f;
    p.motor.Reparar_alarmas();
    EXPECT_TRUE(p.Mensajes().isEmpty());
    // Across these five levels, repeats included, each compartment's flooding is reported exactly
    // once, in the order listed below.
    for (float agua : {45.0f, 52.0f, 52.0f, 79.0f, 79.0f}) {
        p.motor.m.Agua_a_bordo = agua;
        p.motor.Reparar_alarmas();
    }
    EXPECT_EQ(p.Mensajes(),
              (QStringList{"ATENCION CAPITAN,ENTRA AGUA EN EL SONAR", "ATENCION CAPITAN,ENTRA AGUA EN EL TIMON",
                           "ATENCION CAPITAN,INUNDADAS LAS MAQUINAS", "ATENCION CAPITAN,HIDROFONOS INUNDADOS",
                           "ATENCION CAPITAN,BATERIAS INUNDADAS"}));
    EXPECT_EQ(p.motor.m.Codigos_mensajes[50], 8);
    EXPECT_EQ(p.Libro().first(), " Entra agua en el sónar");
    // The queues are emptied so that only the drying messages are compared next.
    for (auto& t : p.motor.m.Cola_mensajes) t.clear();
    p.motor.m.Agua_a_bordo = 0.0f;
    // Two steps at zero water; the five drying messages again come in compartment order, each
    // once.
    p.motor.Reparar_alarmas();
    p.motor.Reparar_alarmas();
    EXPECT_EQ(p.Mensajes(),
              (QStringList{"CAPITAN,YA NO TENEMOS AGUA EN EL SONAR", "CAPITAN,YA NO TENEMOS AGUA EN EL TIMON",
                           "CAPITAN,YA NO HAY AGUA EN MAQUINAS", "CAPITAN,YA NO HAY AGUA EN HIDROFONOS",
                           "CAPITAN,YA NO HAY AGUA EN BATERIAS"}));
    EXPECT_EQ(p.Libro().last(), " Deja de entrar agua en las baterías");
}

TEST(DanosBomba, LaBombaSeParaSolaEnCuantoElCascoEstaSeco) {
    Partida p;
    // 0.5 of water is less than the 0.8 pumped in this step. The level is clamped at 0, and the
    // pump switches itself off with no flow.
    p.motor.m.Agua_a_bordo = 0.5f;
    p.motor.m.Nivel_bomba = 7;
    p.motor.v.Paso_tiempo = 0.8f;
    p.motor.Reparar_alarmas();
    EXPECT_EQ(p.motor.m.Agua_a_bordo, 0.0f);
    EXPECT_EQ(p.motor.m.Nivel_bomba, 0);
    EXPECT_EQ(p.motor.m.Caudal_achique, 0.0f);

    p.motor.m.Agua_a_bordo = 30.0f;
    p.motor.m.Nivel_bomba = 7;
    p.motor.Reparar_alarmas();
    // 30 minus 0.8 leaves 29.2 at level 7 with a step of 0.8, and the flow is 0.8 × 100 / (0.8 ×
    // 1.106).
    EXPECT_FLOAT_EQ(p.motor.m.Agua_a_bordo, 29.2f);
    EXPECT_NEAR(p.motor.m.Caudal_achique, 0.8f * 100.0f / (0.8f * 1.106f), 1e-3);
    EXPECT_EQ(p.motor.m.Nivel_bomba, 7);
}

TEST(DanosBomba, LaBombaManualNecesitaAguaYDibujaSuNivel) {
    Partida p;
    p.motor.m.Nivel_bomba = 4;
    // On a dry hull the manual pump does not start, yet the level is still reset to 0.
    p.motor.B_Bomba_M_Click();
    EXPECT_FALSE(p.motor.m.Bomba_manual) << "not on a dry hull";
    EXPECT_EQ(p.motor.m.Nivel_bomba, 0);

    p.motor.m.Agua_a_bordo = 20.0f;
    p.motor.m.Nivel_bomba = 4;
    p.motor.B_Bomba_M_Click();
    EXPECT_TRUE(p.motor.m.Bomba_manual);
    EXPECT_EQ(p.motor.m.Nivel_bomba, 0);
    // Each manual step draws twice. 0 of 2 then 2 of 3 leaves level 2, and 1 of 2 twice leaves
    // level 1.
    p.Sorteos({Partida::Da(0, 2), Partida::Da(2, 3)});
    p.motor.Reparar_alarmas();
    EXPECT_EQ(p.motor.m.Nivel_bomba, 2);
    p.Sorteos({Partida::Da(1, 2), Partida::Da(1, 2)});
    p.motor.Reparar_alarmas();
    EXPECT_EQ(p.motor.m.Nivel_bomba, 1);

    // With the controls blocked a click is ignored; once unblocked, a click turns the manual pump
    // off again.
    p.motor.m.Mandos_bloqueados = true;
    p.motor.B_Bomba_M_Click();
    EXPECT_TRUE(p.motor.m.Bomba_manual);
    p.motor.m.Mandos_bloqueados = false;
    p.motor.B_Bomba_M_Click();
    EXPECT_FALSE(p.motor.m.Bomba_manual);
}

TEST(DanosBomba, ElBotonDeNivelAvanzaDentroDeSuRangoYNecesitaEnergia) {
    // The level runs from 0 (off) to 7; the left button lowers it, the right one raises it, and each end holds.
    // Both ends are tried from the step next to them, so a level that cannot reach 0 or 7 shows.
    struct Caso {
        const char* nombre;
        uint8_t nivel;
        int16_t boton;  // 1 left, 2 right, 4 middle
        float carga;
        bool bloqueados;
        uint8_t despues;
    };
    // clang-format off
    const Caso casos[] = {
        {"left from 7",              7, 1, 100.0f, false, 6},
        {"left from 2",              2, 1, 100.0f, false, 1},
        {"left from 1 switches off", 1, 1, 100.0f, false, 0},
        {"left at 0 stays off",      0, 1, 100.0f, false, 0},
        {"right from 0",             0, 2, 100.0f, false, 1},
        {"right from 6",             6, 2, 100.0f, false, 7},
        {"right at 7 stays at 7",    7, 2, 100.0f, false, 7},
        {"middle does nothing",      3, 4, 100.0f, false, 3},
        {"right while locked",       3, 2, 100.0f, true,  3},
        {"left while locked",        1, 1, 100.0f, true,  1},
        // An electric pump needs battery energy: any press with none left stops it.
        {"right with no energy",     0, 2,   0.0f, false, 0},
        {"left with no energy",      5, 1,   0.0f, false, 0},
    };
    // clang-format on
    for (const Caso& c : casos) {
        // SCOPED_TRACE tags any failure with the case's name.
        SCOPED_TRACE(c.nombre);
        Partida p;
        p.motor.m.Carga_disponible = c.carga;
        p.motor.m.Mandos_bloqueados = c.bloqueados;
        p.motor.m.Nivel_bomba = c.nivel;
        // Only the button varies between cases; the other three arguments are zero in every case.
        p.motor.B_bomba_agua_MouseDown(c.boton, 0, 0, 0);
        EXPECT_EQ(int{p.motor.m.Nivel_bomba}, int{c.despues});
    }
}

// ---------------------------------------------------------------------------------------------------------
// Repair priorities.

TEST(DanosPrioridad, NumerarLosDoceAlRevesPoneElSistemaDocePrimero) {
    Partida p;
    // The button starts renumbering and blanks every label.
    p.motor.B_prioridad_Click();
    EXPECT_TRUE(p.motor.v.Cambiando_prioridad);
    EXPECT_EQ(p.vista.prioridades[5], "");
    // Labels clicked from 12 down to 1 get the numbers 1 to 12 in click order, and the twelfth
    // click ends renumbering.
    for (int n = 12; n >= 1; --n) {
        p.motor.L_prioridad_Click(static_cast<int16_t>(n));
        if (n == 12) p.motor.L_prioridad_Click(12);  // a second click on a numbered label is ignored
    }
    EXPECT_FALSE(p.motor.v.Cambiando_prioridad);
    // Orden_reparacion maps rank to system and Prioridad maps system to rank, so both are checked.
    EXPECT_EQ(p.motor.v.Orden_reparacion[1], 12);
    EXPECT_EQ(p.motor.v.Orden_reparacion[12], 1);
    EXPECT_EQ(p.motor.v.Averias[12].Prioridad, 1);
    EXPECT_EQ(p.motor.v.Averias[1].Prioridad, 12);
    EXPECT_EQ(p.vista.prioridades[12], "1");
    EXPECT_EQ(p.vista.prioridades[1], "12");

    // System 12 is now worked on before system 2.
    p.motor.m.Profundidad = 30.0f;
    // At depth 30 both systems can be worked on, and only the first in the new order loses 0.08.
    for (int s : {2, 12}) {
        p.motor.v.Averias[s].Averiado = true;
        p.motor.v.Averias[s].Tiempo_reparacion = 10.0f;
    }
    p.motor.Reparar_alarmas();
    EXPECT_FLOAT_EQ(p.motor.v.Averias[12].Tiempo_reparacion, 9.92f);
    EXPECT_FLOAT_EQ(p.motor.v.Averias[2].Tiempo_reparacion, 10.0f);
}

TEST(DanosPrioridad, PararAMitadConservaElOrdenViejo) {
    Partida p;
    p.motor.B_prioridad_Click();
    for (int n : {5, 4, 3, 2, 1}) p.motor.L_prioridad_Click(static_cast<int16_t>(n));
    EXPECT_EQ(p.vista.prioridades[1], "5");
    // A second press halfway through discards the five new numbers: the order stays 1 to 12 and
    // the labels show it again.
    p.motor.B_prioridad_Click();
    EXPECT_FALSE(p.motor.v.Cambiando_prioridad);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(p.motor.v.Orden_reparacion[k], k);
        EXPECT_EQ(p.vista.prioridades[k], QString::number(k));
    }
    // Outside renumbering, a label click sets no pending number.
    p.motor.L_prioridad_Click(7);
    EXPECT_EQ(p.motor.v.Averias[7].Prioridad_nueva, 0) << "not renumbering";
}

TEST(DanosPrioridad, EntrarEnLasAlarmasAcabaUnaRenumeracion) {
    Partida p;
    p.motor.B_prioridad_Click();
    p.motor.L_prioridad_Click(3);
    // Showing the alarms screen ends renumbering as the button would, clearing the assigned count
    // and restoring label 3.
    p.vista.Pantalla_apoyo(Pantalla_alarmas);
    EXPECT_FALSE(p.motor.v.Cambiando_prioridad);
    EXPECT_EQ(p.motor.v.Prioridades_asignadas, 0);
    EXPECT_EQ(p.vista.prioridades[3], "3");
    // While the controls are blocked, the button does not start renumbering.
    p.motor.m.Mandos_bloqueados = true;
    p.motor.B_prioridad_Click();
    EXPECT_FALSE(p.motor.v.Cambiando_prioridad) << "blocked while a wait runs";
}
