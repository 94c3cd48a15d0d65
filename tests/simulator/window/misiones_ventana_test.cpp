// The simulator window's mission menu, its result report and its award of three item codes, driven as a user
// would: a typed code, the game's ticks, scripted boxes, and the main window's stamp and the collection file.
#include "simulator/window/simulador_fixture.h"

#include "collections/ventana_coleccion_fixture.h"
#include "logic/app/mision/codigo_mision.h"
#include "logic/app/mision/sello_resultado.h"
#include "simulator/displays/informe.h"
#include "simulator/displays/mapa_tactico.h"

#include <QTest>
#include <array>
#include <ostream>
#include <string>

using namespace plataforma;
using prueba::GuionDialogos;

namespace {

// The scripted dialogs are matched on their exact prompt and title, so each text has to equal what
// the simulator shows, character for character, line break included.
const QString Pregunta = QStringLiteral("INTRODUCE EL CODIGO DE LA MISION");
const QString Titulo = QStringLiteral("INTRODUCIR DATOS DE LA MISION");
const QString Malo = QStringLiteral("EL CODIGO INTRODUCIDO NO ES CORRECTO");
const QString TituloMalo = QStringLiteral("CODIGO INCORREPTO");
const QString Preparate = QStringLiteral("PREPARATE QUE COMIENZA EL JUEGO");
const QString Comenzando = QStringLiteral("COMENZANDO A JUGAR");
const QString Enhorabuena = QStringLiteral("MUY BIEN, ACABASTE EL JUEGO, PREPARATE PARA EL REGALO");
const QString Enemigos = QStringLiteral("INTRODUCE EL NUMERO DE ENEMIGOS (3-8)\r\n        MAYOR DE 8 ... ALEATORIO");
const QString TituloEnemigos = QStringLiteral("INTRODUCCION DEL NUMERO DE BUQUES ENEMIGOS");

// Encodes a mission code with the same writer the main window uses; the game defaults to the
// submarine.
QString codigo(const QString& palabra, int enemigos, int escenario, mision::Juego j = mision::Juego::Submarino) {
    return mision::Escribe_codigo(palabra, enemigos, escenario, 1, j);
}

// The secret word is expected back padded to 17 characters: "ABC" gains 14 spaces, while
// "SUBMARINO PROFUND", already 17 long, gains none.
QString relleno(const QString& palabra) { return palabra + QString(17 - palabra.size(), u' '); }

// The stamp of a won mission on tile `cuadro`, its four lines written out.
QImage sello(int cuadro, const QString& barcos, const QString& empezo, const QString& jugado, const QString& clave) {
    // Builds the expected stamp from the resultado helpers rather than from the report's own
    // drawing: the tile's picture, then four white centred lines at rows 71, 83, 95 and 107.
    Lienzo l(160, 120);
    l.setFontName(QStringLiteral("Small Fonts"));
    l.setFontSize(6);
    resultado::Copia_cuadro(l, cuadro);
    l.setForeColor(RGB(255, 255, 255));
    resultado::Linea_centrada(l, barcos, 71);
    resultado::Linea_centrada(l, empezo, 83);
    resultado::Linea_centrada(l, jugado, 95);
    resultado::Linea_centrada(l, clave, 107);
    return l.Image();
}

// The composed postmark as the main window shows it.
QImage hoja(Form1& f) { return f.Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The first pixel of `sello`, outside the postmark's square, that the main window's composite does not show at
// the stamp's place; empty when all of them are there.
QString sin_cubrir_por_el_cuño(Form1& f, const QImage& sello) {
    // The postmark is drawn over the stamp, so its square, 121 pixels each way from X_cuño/Y_cuño,
    // is left out of the comparison.
    const int fin_cuño_x = f.X_cuño + 121, fin_cuño_y = f.Y_cuño + 121;
    int vistos = 0;
    for (int y = 0; y < sello.height(); ++y)
        for (int x = 0; x < sello.width(); ++x) {
            const int hx = f.X_sello + x, hy = f.Y_sello + y;
            // A pixel is skipped only when it lies both left of and above the postmark's far
            // corner.
            if (hx < fin_cuño_x && hy < fin_cuño_y) continue;
            ++vistos;
            // Only the red, green and blue bytes are compared; the alpha byte is masked off on
            // both sides.
            const QRgb debe = sello.pixel(x, y) & 0xFFFFFF;
            const QRgb hay = aQRgb(f.Dibujo.Picture1.Point(hx, hy)) & 0xFFFFFF;
            if (debe != hay)
                return QStringLiteral("stamp pixel (%1, %2) is %3 but the sheet shows %4 at (%5, %6)")
                    .arg(x)
                    .arg(y)
                    .arg(debe, 6, 16, QLatin1Char('0'))
                    .arg(hay, 6, 16, QLatin1Char('0'))
                    .arg(hx)
                    .arg(hy);
        }
    // When no pixel was compared, the check proved nothing, so it reports that instead of passing.
    return vistos > 0 ? QString() : QStringLiteral("the postmark covers the whole stamp");
}

}  // namespace

class MisionSimulador : public PantallasSimulador {
protected:
    // Types a good code into the mission menu: the mission's game starts at once (no count box).
    static void mision_valida(F_K5193& k, const QString& c, std::function<void()> durante = {}) {
        GuionDialogos g;
        g.inputBox(Pregunta, Titulo, QString(), c, std::move(durante));
        g.msgBox(Preparate, vbQuestion, Comenzando);
        k.Menu_crear->elegir();
        g.comprobarTerminado();
    }
};

TEST_F(MisionSimulador, LosCodigosMalosDanElMensajeUnicoYAcabanAmbosModos) {
    // A valid code for 5 ships and scenario 2; everything after its first 20 characters is the
    // checksum that the cases below tamper with.
    const QString bueno = codigo(QStringLiteral("HOLA MUNDO"), 5, 2);
    const QString suma = bueno.mid(20);
    struct Caso {
        const char* nombre;
        QString respuesta;
    };
    // Besides malformed text, the cases step just outside the ranges the round-trip test accepts:
    // 3 to 8 ships and scenarios 2 to 3.
    const Caso casos[] = {
        {"cancelled", QString()},
        {"20 characters", bueno.left(20)},
        {"leading blank", QLatin1Char(' ') + bueno},
        {"wrong checksum", bueno.left(20) + QString::number(suma.toInt() + 1)},
        {"another game's code", codigo(QStringLiteral("HOLA MUNDO"), 5, 2, mision::Juego::Destructor)},
        {"2 ships", codigo(QStringLiteral("HOLA MUNDO"), 2, 2)},
        {"9 ships", codigo(QStringLiteral("HOLA MUNDO"), 9, 2)},
        {"scenario 1", codigo(QStringLiteral("HOLA MUNDO"), 5, 1)},
        {"scenario 4", codigo(QStringLiteral("HOLA MUNDO"), 5, 4)},
        {"99999", bueno.left(20) + QStringLiteral("99999")},
        {"30 digits", bueno.left(20) + QString(30, u'9')},
    };
    // Each case starts from a fresh simulator with both modes on and the word "ANTES", so the
    // checks show that one bad-code message clears all three.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        F_K5193& k = simulador();
        Module1().Modo_codigos = true;
        Interno(k).v.Modo_mision = true;
        Interno(k).v.Palabra_secreta = QStringLiteral("ANTES");
        GuionDialogos g;
        g.inputBox(Pregunta, Titulo, QString(), c.respuesta);
        g.msgBox(Malo, vbCritical, TituloMalo);
        k.Menu_crear->elegir();
        g.comprobarTerminado();
        EXPECT_FALSE(Module1().Modo_codigos);
        EXPECT_FALSE(k.Estado().Modo_mision);
        EXPECT_TRUE(k.Estado().Palabra_secreta.isEmpty());
    }
}

TEST_F(MisionSimulador, UnCodigoBuenoDuranteUnJuegoEmpiezaLaMisionEnSeguidaYNingunPasoCorreEntretanto) {
    F_K5193& k = simulador();
    Interno(k).v.Num_enemigos = 4;
    Module1().Modo_codigos = true;
    const float reloj_antes = k.Modulo().Reloj;
    float reloj_en_caja = -1;
    // Lower-cased on purpose: the code is expected to be accepted whatever its case. The tick
    // raised inside the box must not move the clock.
    mision_valida(k, codigo(QStringLiteral("TARVELIN"), 7, 3).toLower(), [&] {
        tick(k);
        reloj_en_caja = k.Modulo().Reloj;
    });
    EXPECT_EQ(reloj_en_caja, reloj_antes) << "a tick due in the code box is dropped";
    EXPECT_FALSE(Module1().Modo_codigos);
    EXPECT_TRUE(k.Estado().Modo_mision);
    // The code's 7 ships replace the 4 of the running game, and the clock restarts as in a new
    // game.
    EXPECT_EQ(k.Estado().Num_enemigos, 7);
    EXPECT_EQ(k.Estado().Escenario_mision, 3);
    EXPECT_EQ(k.Estado().Palabra_secreta, relleno(QStringLiteral("TARVELIN")));
    EXPECT_EQ(k.Modulo().Reloj, 720.0f) << "a new game";
}

TEST_F(MisionSimulador, CerrarLaVentanaConLaCajaDelCodigoAbiertaLoDejaSinMasCajas) {
    F_K5193& k = simulador();
    Module1().Modo_codigos = true;
    Interno(k).v.Modo_mision = true;
    GuionDialogos g;  // the code box only: no bad-code message after the window has gone
    // The window is closed from inside the code box; the script holds only that box, so any later
    // message would fail the test.
    g.inputBox(Pregunta, Titulo, QString(), QStringLiteral("NADA"), [&] { cerrarConAspa(k); });
    k.Menu_crear->elegir();
    g.comprobarTerminado();
    EXPECT_EQ(g.cajas().size(), 1u);
    EXPECT_FALSE(k.estaCargada());
    EXPECT_FALSE(Module1().Modo_codigos);
    prueba::vaciarEventos();
}

TEST_F(MisionSimulador, UnaMisionGanadaEnElTicEnQueSeHundeElSubmarinoNoDaNadaMas) {
    ASSERT_TRUE(Ventanas::Form1().asegurarCargada());
    F_K5193& k = simulador();
    k.mostrar();
    mision_valida(k, codigo(QStringLiteral("ABC"), 5, 2));
    k.Enciende_temporizadores();
    // Five sunk in a five-ship mission wins on this tick.
    Interno(k).m.Hundidos_partida = 5;
    Interno(k).m.Agua_a_bordo = 95;  // the boat goes down at the end of this same tick
    GuionDialogos g;                 // no box: the report hides the window and the tick ends there
    // The script is empty, so any box raised by this tick fails it.
    tick(k);
    g.comprobarTerminado();
    EXPECT_FALSE(k.esVisible());
    EXPECT_FALSE(k.Simulacion->Enabled());
    EXPECT_FALSE(k.Intermitencia->Enabled());
    EXPECT_FALSE(k.Modulo().Inicio_pendiente) << "no new game waits for the hidden window";
    // Lets queued timers and events run, so a box raised late would still be caught.
    QTest::qWait(300);
    EXPECT_TRUE(g.cajas().empty());
}

TEST_F(MisionSimulador, MientrasEstaBloqueadoSoloAcabaElModoGanarCodigos) {
    F_K5193& k = simulador();
    // With the controls locked, the menu only leaves code-earning mode: no box opens and the
    // mission stays on.
    Interno(k).m.Mandos_bloqueados = true;
    Module1().Modo_codigos = true;
    Interno(k).v.Modo_mision = true;
    GuionDialogos g;  // no box at all
    k.Menu_crear->elegir();
    EXPECT_FALSE(Module1().Modo_codigos);
    EXPECT_TRUE(k.Estado().Modo_mision);
}

TEST_F(MisionSimulador, IdaYVueltaConElEscritorDeLaVentanaPrincipal) {
    F_K5193& k = simulador();
    // 2 words × 6 ship counts × 2 scenarios = 24 codes typed into one simulator, so each code must
    // fully replace the mission before it. The second word sits at the 17-character limit.
    for (const QString& palabra : {QStringLiteral("BARCO"), QStringLiteral("SUBMARINO PROFUND")})
        for (int enemigos = 3; enemigos <= 8; ++enemigos)
            for (int escenario = 2; escenario <= 3; ++escenario) {
                SCOPED_TRACE(palabra.toStdString() + " " + std::to_string(enemigos) + " " + std::to_string(escenario));
                mision_valida(k, codigo(palabra, enemigos, escenario));
                EXPECT_TRUE(k.Estado().Modo_mision);
                EXPECT_EQ(k.Estado().Num_enemigos, enemigos);
                EXPECT_EQ(k.Estado().Num_enemigos_mision, enemigos);
                EXPECT_EQ(k.Estado().Escenario_mision, escenario);
                EXPECT_EQ(k.Estado().Palabra_secreta, relleno(palabra));
            }
}

TEST_F(MisionSimulador, UnaMisionGanadaPoneSuSelloEnElMatasellosUnaVez) {
    ASSERT_TRUE(Ventanas::Form1().asegurarCargada());  // the main window is up for the whole run
    Form1& f = Ventanas::Form1();
    const QImage hoja_antes = hoja(f);
    F_K5193& k = simulador();
    k.mostrar();
    Module1().Mision_submarino = true;
    mision_valida(k, codigo(QStringLiteral("ABC"), 5, 2));
    const QDate fecha = k.Estado().Fecha_inicio;
    const QTime hora = k.Estado().Hora_inicio;
    // Both the tick counter and the wall clock move on by 1 h 2 min 3 s (3723 s), so the stamp's
    // played time and the end hour can both be checked.
    reloj->avanzar((3600 + 2 * 60 + 3) * 1000);
    reloj->reloj().hora_ = hora.addSecs(3600 + 2 * 60 + 3);
    k.Enciende_temporizadores();
    Interno(k).m.Hundidos_partida = 5;
    const bool destructor_antes = Ventanas::creada(QStringLiteral("F_Destructor"));
    generador().fijarFuentePrueba([] { return (16 + 0.5f) / 30; });  // tile 17
    tick(k);
    // Clears the fixed source so later draws are random again.
    generador().fijarFuentePrueba({});

    // A fresh window state carrying only the mission's values draws the stamp the win should have
    // produced, with 3723 × 1000 ms played.
    auto v = std::make_unique<simulador::Ventana_K5193>();
    v->Num_enemigos = 5;
    v->Escenario_mision = 2;
    v->Palabra_secreta = relleno(QStringLiteral("ABC"));
    v->Fecha_inicio = fecha;
    Lienzo esperado(160, 120);
    simulador::informe::Dibuja_sello(esperado, 17, *v, 3723 * 1000);
    EXPECT_EQ(k.Lienzo_sello().Image(), esperado.Image());
    // The main window receives the stamp at its own 160 × 120 size, unstretched.
    EXPECT_EQ(f.Image_carga->Picture().size(), QSize(160, 120));
    EXPECT_EQ(f.Image_carga->Picture(), esperado.Image());
    EXPECT_FALSE(f.Image_carga->Stretch());
    // The sheet on the main window is composed again around the new stamp: a stamp handed over without a redraw
    // would sit in the designer unseen until the user's next change.
    const QImage hoja_vista = hoja(f);
    EXPECT_NE(hoja_vista, hoja_antes) << "the sheet still shows the stamp it had before the win";
    EXPECT_EQ(sin_cubrir_por_el_cuño(f, esperado.Image()), QString()) << "the stamp's part the postmark leaves bare";
    // Redrawing through the designer must give the same sheet, which proves the win composed the
    // sheet the designer's own way.
    f.Carga_cuño();
    EXPECT_EQ(hoja_vista, hoja(f)) << "the designer's own drawing of this stamp";
    // The end hour is the faked start hour plus 3723 s.
    EXPECT_EQ(k.Estado().Hora_fin, hora.addSecs(3723));
    EXPECT_FALSE(Module1().Mision_submarino);
    EXPECT_FALSE(k.Estado().Modo_mision);
    EXPECT_FALSE(k.esVisible());
    EXPECT_FALSE(k.Simulacion->Enabled());
    EXPECT_FALSE(k.Intermitencia->Enabled());
    EXPECT_EQ(Ventanas::creada(QStringLiteral("F_Destructor")), destructor_antes)
        << "the report reaches the sheet without the destroyer window";

    // Later ticks of the same finished game print nothing more.
    Module1().Mision_submarino = true;
    tick(k);
    EXPECT_TRUE(Module1().Mision_submarino);
}

TEST_F(MisionSimulador, ElTiempoJugadoDelInformeEsElDelContadorDeTicksAunqueSalteLaHora) {
    ASSERT_TRUE(Ventanas::Form1().asegurarCargada());
    struct Caso {
        const char* nombre;
        QDate fecha_inicio;
        QTime hora_inicio;
        int64_t jugado_ms;
        QDate fecha_fin;
        QTime hora_fin;
        const char* empezo;
        const char* jugado;
    };
    // In each case the wall clock says something other than the time played: set back, put
    // forward, or past midnight. The expected played time still equals the tick counter's advance,
    // e.g. 30 minutes while the clock reads half an hour before the start.
    const Caso casos[] = {
        {"clock set back an hour",
         {2026, 1, 1},
         {12, 0, 0},
         30 * 60 * 1000,
         {2026, 1, 1},
         {11, 30, 0},
         "EMPEZO A JUGAR 01/01/2026",
         "HA JUGADO DURANTE0:30:00"},
        {"clock put forward an hour",
         {2026, 1, 1},
         {12, 0, 0},
         10 * 60 * 1000,
         {2026, 1, 1},
         {13, 10, 0},
         "EMPEZO A JUGAR 01/01/2026",
         "HA JUGADO DURANTE0:10:00"},
        {"across midnight",
         {2026, 3, 9},
         {23, 30, 0},
         (3600 + 15 * 60 + 10) * 1000,
         {2026, 3, 10},
         {0, 45, 10},
         "EMPEZO A JUGAR 09/03/2026",
         "HA JUGADO DURANTE1:15:10"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The wall clock is set before the mission starts, so the start date and hour are taken
        // from these values.
        reloj->reloj().fecha_ = c.fecha_inicio;
        reloj->reloj().hora_ = c.hora_inicio;
        F_K5193& k = simulador();
        k.mostrar();
        mision_valida(k, codigo(QStringLiteral("ABC"), 5, 2));
        reloj->avanzar(c.jugado_ms);
        reloj->reloj().fecha_ = c.fecha_fin;
        reloj->reloj().hora_ = c.hora_fin;
        Interno(k).m.Hundidos_partida = 5;
        generador().fijarFuentePrueba([] { return (16 + 0.5f) / 30; });  // tile 17
        tick(k);
        generador().fijarFuentePrueba({});
        ASSERT_FALSE(k.esVisible()) << "the report was made";
        EXPECT_EQ(k.Estado().Hora_fin, c.hora_fin);
        EXPECT_EQ(k.Lienzo_sello().Image(),
                  sello(17, QStringLiteral("Nº DE BARCOS: 5 FONDEADO"), QString::fromUtf8(c.empezo),
                        QString::fromUtf8(c.jugado), QStringLiteral("CLAVE: ABC              ")));
    }
}

TEST_F(MisionSimulador, TrasGanarUnaMisionLaVentanaReabiertaJuegaCadaTicEntero) {
    Form1& f = Ventanas::Form1();
    f.mostrar();
    F_K5193& k = simulador();
    k.mostrar();
    mision_valida(k, codigo(QStringLiteral("ABC"), 5, 2));
    Interno(k).m.Hundidos_partida = 5;
    tick(k);
    ASSERT_FALSE(k.esVisible()) << "won: the report hid the window";

    // The same window object, opened again from the games menu: a new free game.
    f.Menu_K5193->elegir();
    ASSERT_TRUE(k.esVisible());
    // Timers are switched off so that only the test's ticks drive the reopened game.
    k.Simulacion->fijarEnabled(false);
    k.Intermitencia->fijarEnabled(false);
    {
        GuionDialogos g;
        g.msgBox(Preparate, vbQuestion, Comenzando);
        // The first tick of the reopened window asks the start question and then the ship count,
        // offered as 5 and answered with 3.
        g.inputBox(Enemigos, TituloEnemigos, QStringLiteral("5"), QStringLiteral("3"));
        tick(k);
        g.comprobarTerminado();
    }
    ASSERT_EQ(k.Modulo().Pantalla_actual, simulador::Pantalla_mapa);

    // A tick draws the screen on show after the fleet's step: the map, with the boat in its middle.
    k.Lienzo_pantallas().PSet(211, 111, RGB(1, 2, 3));
    tick(k);
    EXPECT_EQ(k.Lienzo_pantallas().Point(211, 111), simulador::mapa::Relleno_submarino) << "the map was drawn";

    // And its last step still finds the boat lost.
    Interno(k).m.Agua_a_bordo = 95;
    GuionDialogos g;
    // This time the sinking does raise its loss box and sets up a new game, unlike the won mission
    // above.
    g.msgBox(QStringLiteral("Capitan su submarino ha sido destruido"), vbOKOnly, QStringLiteral("HUNDIMIENTO"));
    tick(k);
    g.comprobarTerminado();
    EXPECT_TRUE(k.Modulo().Inicio_pendiente) << "a new game is set up next";
    k.Simulacion->fijarEnabled(false);  // the loss switched the timer on: only the test ticks
}

TEST_F(MisionSimulador, UnCodigoMaloDuranteUnaMisionHaceQueLuegoNoHayaInforme) {
    F_K5193& k = simulador();
    mision_valida(k, codigo(QStringLiteral("BARCO"), 3, 2));
    {
        GuionDialogos g;
        // A bad code typed during the mission ends mission mode while the game goes on.
        g.inputBox(Pregunta, Titulo, QString(), QStringLiteral("NADA"));
        g.msgBox(Malo, vbCritical, TituloMalo);
        k.Menu_crear->elegir();
    }
    // With mission mode gone, three sunk of three makes no report, and the raised flag survives
    // the tick.
    Module1().Mision_submarino = true;
    Interno(k).m.Hundidos_partida = 3;
    tick(k);
    EXPECT_TRUE(Module1().Mision_submarino) << "no report";
    EXPECT_EQ(k.Estado().Num_enemigos, 3) << "the game went on";
}

TEST_F(MisionSimulador, CadaCartaNecesitaSuPropioInstrumento) {
    F_K5193& k = simulador();
    // Button 6 needs the compass and button 7 needs the depth gauge: with one of them broken, its
    // button falls back to the alarms and the other still draws its chart.
    Interno(k).v.Averias_instrumentos[3].Averiado = true;  // compass
    k.C_botones[6]->pulsar();
    EXPECT_EQ(k.Modulo().Pantalla_actual, simulador::Pantalla_alarmas);
    k.C_botones[7]->pulsar();
    EXPECT_EQ(k.Modulo().Pantalla_actual, simulador::Pantalla_profundidades);
    EXPECT_EQ(k.Lienzo_pantallas().Point(5, 5), RGB(0, 255, 255));

    Interno(k).v.Averias_instrumentos[3].Averiado = false;
    Interno(k).v.Averias_instrumentos[1].Averiado = true;  // depth gauge
    k.C_botones[7]->pulsar();
    EXPECT_EQ(k.Modulo().Pantalla_actual, simulador::Pantalla_alarmas);
    k.C_botones[6]->pulsar();
    EXPECT_EQ(k.Modulo().Pantalla_actual, simulador::Pantalla_recorrido);
    EXPECT_EQ(k.Lienzo_pantallas().Point(5, 5), RGB(180, 163, 244));

    // The statistics screen is drawn on the tick while it is up (a boat that the tick does not lose).
    aFlote(k, 0);
    // The statistics screen is only drawn by the tick, so the pixel is checked after it.
    k.C_botones[10]->pulsar();
    tick(k);
    EXPECT_EQ(k.Lienzo_pantallas().Point(420, 220), RGB(190, 209, 190));
}

// ---- The award into a loaded collection -----------------------------------------------------------------------------

// Each kind of collection the earn-codes buttons open the simulator for, as the program-wide record keeps it.
struct CasoPremio {
    // The collection kind the award is expected to reach.
    colecciones::TipoColeccion tipo;
    // The value the earn-codes button leaves in Module1().Tipo_codigos for this kind.
    uint8_t tipoCodigos;
    const char* nombre;
};

// Names each parameter case in gtest's failure output.
void PrintTo(const CasoPremio& c, std::ostream* os) { *os << c.nombre << " (Tipo_codigos " << +c.tipoCodigos << ")"; }

class PremioSimulador : public VentanaDeColeccion, public ::testing::WithParamInterface<CasoPremio> {
protected:
    // Reads the file again from disk, so the check sees what was written rather than the window's
    // memory.
    static bool poseidoEnArchivo(const QString& archivo, Tipo t, int n) {
        return colecciones::leerColeccion(archivo, t).poseidos[static_cast<size_t>(n)];
    }
    static Tipo otro(Tipo t) { return t == Cuños ? Cromos : Cuños; }
    // A collection file of the kind with these marks, loaded into its window.
    QString cargarColeccion(Tipo t, const fixtures::Coleccion& c) {
        // The same marks go into either kind's file, each with its own extension.
        const QString archivo = t == Cuños ? escribirCuños(QStringLiteral("Invierno.cpw"), c)
                                           : escribirCromos(QStringLiteral("Invierno.ppw"), true, c);
        cargar(t, archivo);
        return archivo;
    }
    // The simulator opened by the collection's earn-codes button, its first tick an 8-ship game.
    static F_K5193& abrir_para_codigos(uint8_t tipo) {
        Module1().Modo_codigos = true;
        Module1().Tipo_codigos = tipo;
        F_K5193& k = Ventanas::F_K5193();
        k.Inicializa_programa();
        k.Simulacion->fijarEnabled(false);
        k.Intermitencia->fijarEnabled(false);
        k.mostrar();
        GuionDialogos g;
        g.msgBox(Preparate, vbQuestion, Comenzando);
        k.Simulacion->disparar();
        g.comprobarTerminado();
        return k;
    }
};

TEST_P(PremioSimulador, UnaColeccionSinElCuatroNiElNueveLosRecibeEnMemoriaVistaYArchivoYLaOtraNada) {
    const CasoPremio caso = GetParam();
    // Both kinds loaded, both lacking items 4 and 9: a code typed into the wrong window would be taken there.
    fixtures::Coleccion c;
    // Items 4 and 9 get mark 255 and the other 14 get 254; the assertion below confirms that item
    // 4 reads as not owned.
    for (int n = 1; n <= 16; ++n) c.marcas[static_cast<size_t>(n)] = (n == 4 || n == 9) ? 255 : 254;
    const QString archivo = cargarColeccion(caso.tipo, c);
    const QString archivoOtra = cargarColeccion(otro(caso.tipo), c);
    VentanaColeccion& v = ventana(caso.tipo);
    VentanaColeccion& otra = ventana(otro(caso.tipo));
    for (VentanaColeccion* w : {&v, &otra}) {
        w->mostrar();
        // Both windows end up hidden, so the award must bring its own window back to show the
        // codes.
        w->C_regreso->pulsar();  // hidden by REGRESAR: the award shows its own window first
    }
    ASSERT_FALSE(v.poseidos()[4]);
    // Snapshots of the other window's owned items and of its file's raw bytes, to show afterwards
    // that nothing reached them.
    const std::array<bool, 17> poseidosOtra = otra.poseidos();
    const QByteArray bytesOtra = fixtures::leer(archivoOtra);

    F_K5193& k = abrir_para_codigos(caso.tipoCodigos);
    ASSERT_EQ(k.Estado().Num_enemigos, 8);
    k.Enciende_temporizadores();
    // Eight sunk of the eight-ship game wins on the next tick.
    Interno(k).m.Hundidos_partida = 8;
    GuionDialogos g;
    g.msgBox(Enhorabuena, vbInformation, QStringLiteral("ENHORABUENA"));
    k.Simulacion->disparar();
    g.comprobarTerminado();

    EXPECT_GE(g.pitidos(), 1);
    for (int n : {4, 9}) {
        SCOPED_TRACE("item " + std::to_string(n));
        // Each missing item must be owned in memory, shown as owned in the checklist and saved in
        // the file.
        EXPECT_TRUE(v.poseidos()[static_cast<size_t>(n)]);
        EXPECT_TRUE(v.imagenItem(n - 1)->toolTip().isEmpty()) << "the checklist shows it owned";
        EXPECT_TRUE(poseidoEnArchivo(archivo, caso.tipo, n));
        EXPECT_FALSE(otra.imagenItem(n - 1)->toolTip().isEmpty()) << "the other checklist still lacks it";
    }
    EXPECT_TRUE(v.esVisible());
    EXPECT_EQ(cajas(v).size(), 7) << "the third code was typed";
    // The other kind's window got no code: nothing typed, nothing owned, its file as it was, still hidden.
    EXPECT_TRUE(cajas(otra).isEmpty()) << cajas(otra).toStdString();
    EXPECT_EQ(otra.poseidos(), poseidosOtra);
    EXPECT_TRUE(fixtures::leer(archivoOtra) == bytesOtra) << "the other kind's file was written";
    EXPECT_FALSE(otra.esVisible());
    EXPECT_FALSE(Module1().Modo_codigos);
    EXPECT_FALSE(k.esVisible());
    EXPECT_FALSE(k.Simulacion->Enabled());
    EXPECT_FALSE(k.Intermitencia->Enabled());
}

TEST_P(PremioSimulador, ElPremioEnElTicEnQueSeHundeElSubmarinoAcabaEseTic) {
    const CasoPremio caso = GetParam();
    fixtures::Coleccion c;
    for (int n = 1; n <= 16; ++n) c.marcas[static_cast<size_t>(n)] = 254;
    cargarColeccion(caso.tipo, c);
    ventana(caso.tipo).mostrar();
    F_K5193& k = abrir_para_codigos(caso.tipoCodigos);
    k.Enciende_temporizadores();
    Interno(k).m.Hundidos_partida = 8;
    // The award box is the only one scripted, so a loss box after it would fail the test.
    Interno(k).m.Num_averias = 8;  // more than 7: the boat would be lost at the end of this tick
    GuionDialogos g;
    g.msgBox(Enhorabuena, vbInformation, QStringLiteral("ENHORABUENA"));  // and no loss box after it
    k.Simulacion->disparar();
    g.comprobarTerminado();
    EXPECT_FALSE(Module1().Modo_codigos);
    EXPECT_FALSE(k.esVisible());
    EXPECT_FALSE(k.Simulacion->Enabled());
    EXPECT_FALSE(k.Intermitencia->Enabled());
    EXPECT_FALSE(k.Modulo().Inicio_pendiente);
    // Nothing of the hidden game asks anything afterwards.
    QTest::qWait(300);
    // After the wait the award box is still the only box that was shown.
    EXPECT_EQ(g.cajas().size(), 1u);
}

// Trading cards use Tipo_codigos 1 and die stamps 2; each case's test name comes from its nombre
// field.
INSTANTIATE_TEST_SUITE_P(Tipos, PremioSimulador,
                         ::testing::Values(CasoPremio{colecciones::TipoColeccion::Cromos, 1, "TradingCards"},
                                           CasoPremio{colecciones::TipoColeccion::Cuños, 2, "DieStamps"}),
                         [](const ::testing::TestParamInfo<CasoPremio>& i) { return std::string(i.param.nombre); });
