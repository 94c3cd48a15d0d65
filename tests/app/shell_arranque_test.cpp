// Start-up of the main window: one copy, the generator's seed, the windows loaded hidden in their order, the
// simulator stopped, the start values of the program-wide record and of the designer.
#include "app/f_acerca.h"
#include "app/f_vista_p.h"
#include "collections/f_coleccion.h"
#include "collections/f_cromos.h"
#include "shell_fixture.h"
#include "simulator/window/f_k5193.h"

#include "platform/servicios.h"
#include "support/limite_archivo.h"
#include "support/otra_copia.h"
#include "support/utiles_prueba.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <type_traits>

using namespace plataforma;

namespace {

// The twelve windows that start-up loads, in the order in which their load numbers must rise.
// F_Cromos and F_Mision_Destruc, the other two of the fifteen registered windows, must stay
// unloaded.
const QStringList ordenDeCarga = {"F_acerca",       "F_Coleccion",  "F_vista_P", "F_puzzle",
                                  "F_muestra",      "F_parejas",    "F_Logica",  "F_Detective",
                                  "F_Mision_Detec", "F_Destructor", "F_K5193",   "F_gene_Sellos"};

}  // namespace

TEST_F(Programa, CargaLasDoceVentanasOcultasEnOrdenYNoTocaLasOtrasDos) {
    Form1& f = arrancar();
    ASSERT_TRUE(f.esVisible());
    // An empty terminaciones means the start-up asked for no end of the program.
    EXPECT_TRUE(terminaciones.empty());

    // Every load takes a new, larger number: the numbers give the order of the loads.
    uint64_t anterior = f.cargaActual();
    for (const QString& nombre : ordenDeCarga) {
        // creada is checked before porNombre, because porNombre creates a window on demand.
        // Otherwise the lookup itself would make the window exist.
        ASSERT_TRUE(Ventanas::creada(nombre)) << nombre;
        Ventana* v = Ventanas::porNombre(nombre);
        EXPECT_TRUE(v->estaCargada()) << nombre;
        EXPECT_FALSE(v->esVisible()) << nombre;
        // The count starts from the main window's own number, so each listed window has to carry a
        // larger number than the main window as well as the one before it.
        EXPECT_GT(v->cargaActual(), anterior) << nombre << " loaded out of order";
        anterior = v->cargaActual();
    }
    for (const char* nombre : {"F_Cromos", "F_Mision_Destruc"}) {
        // The && keeps porNombre from running, and so from creating the window, when it was never
        // made.
        const bool cargada = Ventanas::creada(nombre) && Ventanas::porNombre(nombre)->estaCargada();
        EXPECT_FALSE(cargada) << nombre;
    }
    // Only the main window on screen.
    for (Ventana* v : Ventana::todas()) {
        if (v != &f) {
            EXPECT_FALSE(v->esVisible()) << v->nombre();
        }
    }
}

TEST_F(Programa, LosTemporizadoresDelSimuladorEstanApagadosAlArrancarAunqueSuDiseñoLosEnciende) {
    F_K5193& k = Ventanas::F_K5193();
    // Loaded on its own, the window keeps its design, with both timers on. This shows that
    // switching them off is done by the start-up, not by the design.
    k.cargar();
    EXPECT_TRUE(k.Simulacion->Enabled());
    EXPECT_TRUE(k.Intermitencia->Enabled());
    k.descargar();

    arrancar();
    EXPECT_TRUE(k.estaCargada());
    EXPECT_FALSE(k.Simulacion->Enabled());
    EXPECT_FALSE(k.Intermitencia->Enabled());
    // Switching the timers off leaves their design intervals as they were.
    EXPECT_EQ(k.Simulacion->Interval(), 200);
    EXPECT_EQ(k.Intermitencia->Interval(), 600);
}

TEST_F(Programa, ValoresGlobalesTrasElArranque) {
    Module1().Arco_personalizado = true;  // start-up sets it off whatever it was
    arrancar();
    const Module1_t& m = Module1();
    EXPECT_FALSE(m.Arco_personalizado);
    // White paper and black ink, as 0xRRGGBB values.
    EXPECT_EQ(m.Color_fondo, 0xFFFFFFu);
    EXPECT_EQ(m.Color_tinta, 0u);
    EXPECT_FALSE(m.Cuño_no_poseido);
    EXPECT_TRUE(m.Texto_mision.isEmpty());
    EXPECT_FALSE(m.Mision_detective || m.Mision_destructor || m.Mision_submarino);
    // Index 16 is the last one, since the arrays hold 17 entries, as the static_assert below
    // fixes.
    for (int i = 0; i <= 16; ++i) {
        EXPECT_FALSE(m.Cuños_poseidos[i] || m.Cromos_poseidos[i]);
        EXPECT_TRUE(m.Codigos_cuños[i].isEmpty() && m.Codigos_cromos[i].isEmpty());
        EXPECT_EQ(m.Numeros_cuños[i], 0);
        EXPECT_EQ(m.Numeros_cromos[i], 0);
    }
    EXPECT_TRUE(m.Archivo_coleccion.isEmpty());
    EXPECT_FALSE(m.Cuños_cargados || m.Cromos_cargados);
    EXPECT_EQ(m.Modo_puzzle, 0);
    EXPECT_EQ(m.Modo_parejas, 0);
    EXPECT_EQ(m.Nivel_destructor, 0);
    EXPECT_FALSE(m.Modo_codigos);
    EXPECT_EQ(m.Tipo_codigos, 0);
}

// The record's types are those the windows rely on (the game selectors are 16-bit and wrap as such).
static_assert(std::is_same_v<decltype(Module1_t::Modo_puzzle), int16_t>);
static_assert(std::is_same_v<decltype(Module1_t::Nivel_destructor), int16_t>);
// Tipo_codigos is a single unsigned byte, so it holds only 0 to 255.
static_assert(std::is_same_v<decltype(Module1_t::Tipo_codigos), uint8_t>);
static_assert(std::is_same_v<decltype(Module1_t::Numeros_cuños), std::array<int32_t, 17>>);
static_assert(std::is_same_v<decltype(Module1_t::Cromos_poseidos), std::array<bool, 17>>);
static_assert(std::is_same_v<decltype(Module1_t::Codigos_cromos), std::array<QString, 17>>);

// Text3, Text4 and both Text_A boxes show the same starting texts and angles held in the fields
// above.
TEST_F(Programa, ValoresInicialesDelDiseñador) {
    Form1& f = arrancar();
    EXPECT_TRUE(f.Cuño_fijo);
    EXPECT_EQ(f.X_cuño, 30);
    EXPECT_EQ(f.Y_cuño, 30);
    EXPECT_EQ(f.Texto_superior, "Texto arco superior");
    EXPECT_EQ(f.Texto_inferior, "Texto arco inferior");
    EXPECT_EQ(f.Angulo_superior, 170);
    EXPECT_EQ(f.Angulo_inferior, 170);
    EXPECT_EQ(f.Calidad_jpg, 88);
    EXPECT_EQ(f.Altura_textos, 76);
    EXPECT_EQ(f.Giro_superior, 0);
    EXPECT_EQ(f.Giro_inferior, 0);
    EXPECT_EQ(f.Color_borde, Negro);
    EXPECT_EQ(f.Ancho_marco_exterior, 3);
    EXPECT_EQ(f.Color_marco_exterior, Negro);
    EXPECT_EQ(f.Ancho_marco_interior, 4);
    EXPECT_EQ(f.Color_marco_interior, Negro);
    EXPECT_EQ(f.Ancho_borde, 3);
    EXPECT_EQ(f.Posicion_marquesina, 0);
    EXPECT_FALSE(f.Redibujar);

    EXPECT_EQ(f.Text1->text(), "NOMBRE o CORREO");
    EXPECT_EQ(f.Text2->text(), "CIUDAD o FECHA");
    EXPECT_EQ(f.Text3->text(), "Texto arco superior");
    EXPECT_EQ(f.Text4->text(), "Texto arco inferior");
    EXPECT_EQ(f.Text_A->text(), "170");
    EXPECT_EQ(f.Text_A_2->text(), "170");
}

TEST_F(Programa, ElArranqueDejaElGeneradorDondeAcabaElFlujoDeLaMarquesina) {
    // Windows, record, terminator and generator are reset before each start, so two runs differ
    // only by the fake clock's seconds.
    auto estadoTrasArranque = [this](double segundos) {
        Ventanas::reiniciar();
        reiniciarModule1();
        instalarTerminador();
        generador().fijarEstado(Generador::EstadoInicial);
        reloj->reloj().segundos_ = segundos;
        arrancar();
        return generador().estado();
    };
    // a and b share the same clock value, while c uses another one. Equal results from all three
    // show that the clock seeding does not reach the final state.
    const uint32_t a = estadoTrasArranque(30000.5);
    const uint32_t b = estadoTrasArranque(30000.5);
    const uint32_t c = estadoTrasArranque(61234.75);
    EXPECT_EQ(a, b);
    // The marquee, built after the clock seeding, restarts the generator for its keyed stream and leaves it where
    // the stream ended: whatever the clock said, the program starts its first game from the same state.
    EXPECT_EQ(a, c);
    // The state is still different from the initial one, so the start-up has really drawn numbers.
    EXPECT_NE(a, Generador::EstadoInicial);
}

// While another copy runs, however it was started and whatever became of its program file, a start ends at once,
// silently, showing and loading nothing, and leaves that copy its lock.
TEST_F(Programa, UnaSegundaCopiaAcabaEnSilencioSinMostrarNiCargarNada) {
    using prueba::EstadoCerrojo;
    // The four ways the other copy's lock can be found, from a running copy to one whose program
    // file was renamed or deleted.
    for (const EstadoCerrojo estado : {EstadoCerrojo::CopiaEnMarcha, EstadoCerrojo::CopiaRenombrada,
                                       EstadoCerrojo::CopiaBorrada, EstadoCerrojo::CopiaConQLockFile}) {
        SCOPED_TRACE(prueba::nombreDe(estado));
        QTemporaryDir runtime;
        ASSERT_TRUE(runtime.isValid());
        const prueba::CerrojoPreparado otra(estado, runtime.path());
        // An empty error means the other copy's lock was set up as asked, so any failure below
        // belongs to the program.
        ASSERT_TRUE(otra.error().isEmpty()) << otra.error();
        empezarDeNuevo(runtime.path());

        Form1& f = Ventanas::Form1();
        // Showing the main window is what starts its load, and so the lock check. processEvents
        // lets any queued work run before the checks.
        f.mostrar();
        QCoreApplication::processEvents();

        // Exactly one request to end, with code 0, so the second start does not report an error.
        EXPECT_EQ(terminaciones, std::vector<int>{0});
        EXPECT_TRUE(Ventanas::programaTerminado());
        EXPECT_EQ(Ventanas::codigoSalida(), 0);
        EXPECT_FALSE(f.esVisible());
        EXPECT_FALSE(f.estaCargada());
        for (Ventana* v : Ventana::todas()) {
            EXPECT_FALSE(v->estaCargada()) << v->nombre();
            EXPECT_FALSE(v->esVisible()) << v->nombre();
        }
        // The running copy keeps its lock.
        EXPECT_EQ(prueba::OtraCopia(runtime.path()).linea(), prueba::OtraCopiaEnMarcha);
    }
}

// A lock that no copy holds never keeps the program from starting, whatever its file says, in a folder that can be
// written or a full one (here a file-size limit while it starts); the program then holds the lock. Where no lock
// file can be opened (its folder cannot be made) it starts unguarded.
TEST_F(Programa, UnCerrojoQueNingunaCopiaTieneNoImpideArrancar) {
    using prueba::EstadoCerrojo;
    struct Caso {
        EstadoCerrojo estado;
        // llena puts a file-size limit in place while the program starts, standing in for a full
        // folder.
        bool llena;
    } casos[] = {
        {EstadoCerrojo::Nada, false},
        {EstadoCerrojo::Nada, true},
        {EstadoCerrojo::Vacio, false},
        {EstadoCerrojo::Basura, false},
        {EstadoCerrojo::PidMuerto, true},
        {EstadoCerrojo::PidDeOtroPrograma, true},
        // As when the program always gets the same number (a sandbox's first process): its own.
        {EstadoCerrojo::PidDeEstaPrueba, false},
        {EstadoCerrojo::PidDeEstaPrueba, true},
        {EstadoCerrojo::OtraMaquina, true},
        {EstadoCerrojo::UnaCarpeta, false},
        {EstadoCerrojo::CopiaMuertaConHijo, false},
    };
    const auto arrancarCon = [this](const QString& carpetaDelCerrojo, bool llena) {
        empezarDeNuevo(carpetaDelCerrojo);
        // The limit lives only inside this lambda, so it covers the start and is lifted before the
        // checks.
        std::optional<prueba::LimiteDeArchivo> limite;
        if (llena) {
            limite.emplace(4);
            ASSERT_TRUE(limite->activo());
        }
        arrancar();
    };
    const auto haArrancado = [this] {
        EXPECT_TRUE(terminaciones.empty());
        EXPECT_FALSE(Ventanas::programaTerminado());
        EXPECT_TRUE(Ventanas::Form1().esVisible());
        // F_Coleccion is the second window in the load order, so it being loaded shows that the
        // start went on after the lock.
        EXPECT_TRUE(Ventanas::F_Coleccion().estaCargada()) << "the start went on past the lock";
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(prueba::nombreDe(c.estado)) + (c.llena ? ", en una carpeta llena" : ""));
        QTemporaryDir runtime;
        ASSERT_TRUE(runtime.isValid());
        const prueba::CerrojoPreparado preparado(c.estado, runtime.path());
        ASSERT_TRUE(preparado.error().isEmpty()) << preparado.error();
        arrancarCon(runtime.path(), c.llena);
        haArrancado();
        EXPECT_EQ(prueba::OtraCopia(runtime.path()).linea(), prueba::OtraCopiaEnMarcha) << "it holds the lock";
    }

    SCOPED_TRACE("una carpeta bajo un archivo");
    // A plain file is made in the fixture's folder, so a folder below it can never be created and
    // no lock file can be opened.
    const QString archivo = carpeta.filePath(QStringLiteral("un archivo"));
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString bajoUnArchivo = archivo + QStringLiteral("/cerrojos");
    arrancarCon(bajoUnArchivo, false);
    haArrancado();
    EXPECT_EQ(prueba::OtraCopia(bajoUnArchivo).linea(), prueba::SinCerrojo);
}

TEST_F(Programa, ElCerrojoSeLiberaAlCerrarLaVentanaPrincipal) {
    arrancar();
    // A lock on the same file name in the same folder plays a second copy. It must fail while the
    // program runs and succeed once the window is closed.
    CopiaUnica otra(QStringLiteral("tarvelin.lock"), carpeta.path());
    EXPECT_FALSE(otra.adquirir());
    cerrarConAspa(Ventanas::Form1());
    EXPECT_TRUE(otra.adquirir());
}

TEST_F(Programa, DiseñoDeLaVentanaPrincipalYBarraDeMenus) {
    Form1& f = arrancar();
    EXPECT_EQ(f.anchoCliente(), 516);
    EXPECT_EQ(f.altoCliente(), 440);
    // Only the fixed beginning of the title, with its three blanks, is checked; the rest may vary.
    EXPECT_TRUE(f.titulo().startsWith("TARVELIN DE CORREOS   ")) << f.titulo();
    EXPECT_FALSE(f.ventanaQt()->windowIcon().isNull());

    // Top-level captions and, under each, the items' captions.
    QStringList arriba;
    QList<QStringList> debajo;
    // Each top-level action gives its caption and, when it has a menu, the captions of that menu's
    // items. An action without a menu adds an empty list.
    for (QAction* a : f.barraMenus()->actions()) {
        arriba << a->text();
        QStringList items;
        if (a->menu())
            for (QAction* s : a->menu()->actions()) items << s->text();
        debajo << items;
    }
    EXPECT_EQ(arriba, (QStringList{"ARCHIVOS", "COLECCIONES", "JUEGOS", "GENERADORA", "ACERCA"}));
    ASSERT_EQ(debajo.size(), 5);
    EXPECT_EQ(debajo[0], (QStringList{"CUÑOS", "SELLOS"}));
    EXPECT_EQ(debajo[1], (QStringList{"CUÑOS", "CROMOS"}));
    EXPECT_EQ(debajo[2],
              (QStringList{"Foto Puzzle", "Foto Parejas", "Foto Lógica", "Yo Detective", "Yo Almirante", "K5193"}));
    // GENERADORA and ACERCA have no items below them.
    EXPECT_TRUE(debajo[3].isEmpty());
    EXPECT_TRUE(debajo[4].isEmpty());
}

struct DiseñoVentana {
    const char* nombre;
    const char* titulo;
};
// Makes gtest name a failing parameter by its window name rather than by its bytes.
void PrintTo(const DiseñoVentana& d, std::ostream* os) { *os << d.nombre; }

class ProgramaDiseños : public Programa, public ::testing::WithParamInterface<DiseñoVentana> {};

// The title is checked after cargar, with the window loaded but still hidden.
TEST_P(ProgramaDiseños, CadaVentanaTieneSuTituloYSeCargaOculta) {
    const DiseñoVentana d = GetParam();
    Ventana* v = Ventanas::porNombre(QString::fromUtf8(d.nombre));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->nombre(), QString::fromUtf8(d.nombre));
    v->cargar();
    EXPECT_TRUE(v->estaCargada());
    EXPECT_FALSE(v->esVisible());
    EXPECT_EQ(v->titulo(), QString::fromUtf8(d.titulo));
    EXPECT_GT(v->anchoCliente(), 0);
    EXPECT_GT(v->altoCliente(), 0);
    // The same single object whichever way it is reached.
    EXPECT_EQ(Ventanas::porNombre(QString::fromUtf8(d.nombre)), v);
}

// The last argument turns each window name into the test's name, which works because the names
// contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ventanas, ProgramaDiseños,
    ::testing::Values(
        DiseñoVentana{"F_acerca", "ACERCA DE MI TARVELIN"}, DiseñoVentana{"F_Coleccion", "COLECCIONES DE CUÑOS"},
        DiseñoVentana{"F_Cromos", "COLECCIONES DE CROMOS"},
        DiseñoVentana{"F_vista_P", "Cuida la combinación de colores en JPG"}, DiseñoVentana{"F_puzzle", "FOTO PUZZLE"},
        DiseñoVentana{"F_muestra", "MUESTRA"}, DiseñoVentana{"F_parejas", "FOTO PAREJAS"},
        DiseñoVentana{"F_Logica", "Foto Lógica"}, DiseñoVentana{"F_Detective", "YO DETECTIVE"},
        DiseñoVentana{"F_Mision_Detec", "UNA MISION PARA YO DETECTIVE"}, DiseñoVentana{"F_Destructor", "YO ALMIRANTE"},
        DiseñoVentana{"F_Mision_Destruc", "UNA MISION PARA YO ALMIRANTE"}, DiseñoVentana{"F_K5193", "K5193"},
        DiseñoVentana{"F_gene_Sellos", "GENERADORA"}),
    [](const ::testing::TestParamInfo<DiseñoVentana>& i) { return std::string(i.param.nombre); });

TEST_F(Programa, ElRegistroConoceQuinceVentanasYNingunaMas) {
    EXPECT_EQ(Ventanas::nombres().size(), 15);
    for (const QString& n : Ventanas::nombres()) {
        // In a fresh fixture no window exists until porNombre is called. The lookup creates the
        // window but does not load it.
        EXPECT_FALSE(Ventanas::creada(n)) << n;
        ASSERT_NE(Ventanas::porNombre(n), nullptr) << n;
        EXPECT_TRUE(Ventanas::creada(n)) << n;
        EXPECT_FALSE(Ventanas::porNombre(n)->estaCargada()) << n;  // created, not loaded
    }
    // An unknown name gives null rather than a new window.
    EXPECT_EQ(Ventanas::porNombre("F_Nada"), nullptr);
    // The typed accessor and the lookup by name reach the same object.
    EXPECT_EQ(&Ventanas::F_Coleccion(), Ventanas::porNombre("F_Coleccion"));
}

TEST_F(Programa, DiseñoDeLaCajaAcercaDe) {
    F_acerca& a = Ventanas::F_acerca();
    a.cargar();
    EXPECT_EQ(a.anchoCliente(), 409);
    EXPECT_EQ(a.altoCliente(), 230);
    EXPECT_EQ(a.colorFondo(), RGB(128, 128, 255));
    EXPECT_FALSE(a.Image1->Picture().isNull());
    EXPECT_LT(a.Image1->x() + a.Image1->width(), a.Label1->x());  // the picture on the left
    EXPECT_EQ(a.Label1->text(), "TARVELIN DE CORREOS");
    EXPECT_TRUE(a.Label1->font().bold());
    EXPECT_EQ(a.Label1->font().pixelSize(), 32);  // Arial 24 at 96 dpi
    EXPECT_EQ(a.Label2->text(), "VERSION 20.0");
    EXPECT_TRUE(a.Label2->font().bold());
    // The casts give the initializer list a single element type, QLabel*.
    for (QLabel* l : {static_cast<QLabel*>(a.Label1.get()), static_cast<QLabel*>(a.Label2.get())}) {
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(255, 255, 255)) << l->text().toStdString();
        // The whole text fits the label as laid out.
        EXPECT_LE(l->heightForWidth(l->width()) > 0 ? l->heightForWidth(l->width()) : l->sizeHint().height(),
                  l->height())
            << l->text().toStdString();
        EXPECT_LE(l->x() + l->width(), a.anchoCliente());
        EXPECT_LE(l->y() + l->height(), a.altoCliente());
    }
}

TEST_F(Programa, DiseñoDeLaVentanaDeVistaPrevia) {
    F_vista_P& v = Ventanas::F_vista_P();
    v.cargar();
    EXPECT_EQ(v.anchoCliente(), 324);
    EXPECT_EQ(v.altoCliente(), 318);
    EXPECT_EQ(v.Image1->pos(), QPoint(16, 16));
    EXPECT_EQ(v.Image1->size(), QSize(290, 290));
    // Stretch off means the control takes the size of its picture instead of scaling it.
    EXPECT_FALSE(v.Image1->Stretch());
    // Not stretched: a picture shows at its own size.
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    // Loading a 40 by 30 picture shrinks the control from 290 by 290 to that size.
    v.Image1->setPicture(img);
    EXPECT_EQ(v.Image1->size(), QSize(40, 30));
}
