#include "app/form1.h"

#include "app/f_acerca.h"
#include "app/f_vista_p.h"
#include "app/module1.h"
#include "app/ventanas.h"
#include "collections/f_coleccion.h"
#include "collections/f_cromos.h"
#include "collections/f_gene_sellos.h"
#include "games/destructor/f_destructor.h"
#include "games/destructor/f_mision_destruc.h"
#include "games/detective/f_detective.h"
#include "games/detective/f_mision_detec.h"
#include "games/logica/f_logica.h"
#include "games/parejas/f_parejas.h"
#include "games/puzzle/f_muestra.h"
#include "games/puzzle/f_puzzle.h"
#include "logic/app/archivos_imagen.h"
#include "platform/aleatorio.h"
#include "platform/servicios.h"
#include "resources/iconos_app.h"
#include "simulator/window/f_k5193.h"

#include <QMainWindow>

using namespace plataforma;

namespace {

QString& carpetaCopiaUnica() {
    static QString carpeta;
    return carpeta;
}

// The order in which closing the main window unloads the others.
const QStringList& ordenDeCierre() {
    static const QStringList orden = {
        QStringLiteral("F_puzzle"),         QStringLiteral("F_muestra"),    QStringLiteral("F_parejas"),
        QStringLiteral("F_Logica"),         QStringLiteral("F_Detective"),  QStringLiteral("F_Mision_Detec"),
        QStringLiteral("F_Mision_Destruc"), QStringLiteral("F_Destructor"), QStringLiteral("F_K5193"),
        QStringLiteral("F_gene_Sellos"),    QStringLiteral("F_acerca"),     QStringLiteral("F_Coleccion"),
        QStringLiteral("F_Cromos"),         QStringLiteral("F_vista_P")};
    return orden;
}

}  // namespace

Form1::Form1() : Ventana(QStringLiteral("Form1")) {}
Form1::~Form1() = default;

void Form1::fijarCarpetaCopiaUnica(const QString& carpeta) { carpetaCopiaUnica() = carpeta; }

void Form1::construir() {
    // The design caption (the program's name and web address) is set with the marquee.
    fijarTamañoCliente(516, 440);
    ventanaQt()->setWindowIcon(recursos::icono_tarvelin());

    construir_dibujo();
    construir_controles();
    construir_mision();
    construir_archivos();
    construir_marquesina();

    crearMenu(Menu_archivos, this, QStringLiteral("ARCHIVOS"));
    crearMenu(menu_carga_matasellos, Menu_archivos.get(), QStringLiteral("CUÑOS"),
              [this] { menu_carga_matasellos_Click(); });
    crearMenu(menu_carga_sello, Menu_archivos.get(), QStringLiteral("SELLOS"), [this] { menu_carga_sello_Click(); });
    crearMenu(Menu_Cole, this, QStringLiteral("COLECCIONES"));
    crearMenu(Menu_coleccion, Menu_Cole.get(), QStringLiteral("CUÑOS"), [this] { Menu_coleccion_Click(); });
    crearMenu(Menu_cromos, Menu_Cole.get(), QStringLiteral("CROMOS"), [this] { Menu_cromos_Click(); });
    crearMenu(Menu_juegos, this, QStringLiteral("JUEGOS"));
    crearMenu(Menu_Foto_Puzzle, Menu_juegos.get(), QStringLiteral("Foto Puzzle"), [this] { Menu_Foto_Puzzle_Click(); });
    crearMenu(Menu_Foto_Parejas, Menu_juegos.get(), QStringLiteral("Foto Parejas"),
              [this] { Menu_Foto_Parejas_Click(); });
    crearMenu(Menu_Foto_Logica, Menu_juegos.get(), QStringLiteral("Foto Lógica"), [this] { Menu_Foto_Logica_Click(); });
    crearMenu(Menu_detective, Menu_juegos.get(), QStringLiteral("Yo Detective"), [this] { Menu_detective_Click(); });
    crearMenu(Menu_destructor, Menu_juegos.get(), QStringLiteral("Yo Almirante"), [this] { Menu_destructor_Click(); });
    crearMenu(Menu_K5193, Menu_juegos.get(), QStringLiteral("K5193"), [this] { Menu_K5193_Click(); });
    crearMenu(Menu_Generadora, this, QStringLiteral("GENERADORA"), [this] { Menu_Generadora_Click(); });
    crearMenu(Menu_acerca, this, QStringLiteral("ACERCA"), [this] { Menu_acerca_Click(); });

    centrar();
}

void Form1::Form_Load() {
    // One running copy per user: while another copy holds the lock, this one ends at once, silently, without
    // showing anything. A lock file that cannot be opened at all only leaves the program without that guard.
    copiaUnica_ = std::make_unique<CopiaUnica>(QStringLiteral("tarvelin.lock"), carpetaCopiaUnica());
    if (!copiaUnica_->adquirir() && copiaUnica_->enUsoPorOtraCopia()) {
        Ventanas::empezarCierre();
        Ventanas::terminarPrograma(0);
        descargar();
        return;
    }

    // The shared generator, reseeded from the clock.
    Randomize();

    // The other windows, loaded hidden. F_Cromos and F_Mision_Destruc wait for their first use.
    Ventana* const arranque[] = {&Ventanas::F_acerca(),     &Ventanas::F_Coleccion(), &Ventanas::F_vista_P(),
                                 &Ventanas::F_puzzle(),     &Ventanas::F_muestra(),   &Ventanas::F_parejas(),
                                 &Ventanas::F_Logica(),     &Ventanas::F_Detective(), &Ventanas::F_Mision_Detec(),
                                 &Ventanas::F_Destructor(), &Ventanas::F_K5193(),     &Ventanas::F_gene_Sellos()};
    for (Ventana* v : arranque) v->cargar();

    // The simulator runs only once it is opened.
    Ventanas::F_K5193().Apaga_temporizadores();

    // The centre texts the postmark starts with.
    Text1->setText(QStringLiteral("NOMBRE o CORREO"));
    Text2->setText(QStringLiteral("CIUDAD o FECHA"));

    // The designer's start values.
    Dibujo.Valores_iniciales();
    Module1().Arco_personalizado = false;
    Module1().Color_fondo = Blanco;
    Module1().Color_tinta = Negro;
    Calidad_jpg = archivos_imagen::Calidad_jpg;
    Text3->setText(Texto_superior);
    Text4->setText(Texto_inferior);
    Text_A->setText(QString::number(Angulo_superior));
    Text_A_2->setText(QString::number(Angulo_inferior));

    // The title-bar marquee, built from its stored texts and shown from their start.
    Posicion_marquesina = 0;
    Construye_marquesina();

    // The text boxes' change handlers above only marked a redraw; the first one comes next.
    Redibujar = false;

    // The first picture: the stamp fitted into 160 pixels, then the postmark drawn over it.
    Calcula_relacion();
    Carga_cuño();
}

void Form1::Form_Unload() {
    // Nothing may load again from here on: an unload handler touching a closed window must not bring it back.
    Ventanas::empezarCierre();
    for (const QString& nombre : ordenDeCierre()) {
        if (!Ventanas::creada(nombre)) continue;
        Ventana* v = Ventanas::porNombre(nombre);
        if (v->estaCargada()) v->descargar();
    }
    if (copiaUnica_) copiaUnica_->soltar();
    Ventanas::terminarPrograma(0);
}

// ---- Menus ---------------------------------------------------------------------------------------------------

void Form1::Menu_coleccion_Click() {
    // PERSONALIZAR ARCO with the switch on turns it off (and redraws).
    Module1().Arco_personalizado = true;
    Command4_Click();
    F_Coleccion& coleccion = Ventanas::F_Coleccion();
    coleccion.Marca_elegido->setVisible(false);
    coleccion.mostrar();
}

void Form1::Menu_cromos_Click() {
    F_Cromos& cromos = Ventanas::F_Cromos();
    cromos.Marca_elegido->setVisible(false);
    cromos.mostrar();
    Calcula_relacion();
    Carga_cuño();
}

void Form1::Menu_Foto_Puzzle_Click() {
    // A card puzzle prepared by the trading-card window keeps its mode.
    if (Module1().Modo_puzzle == 0) Module1().Modo_puzzle = 1;
    F_puzzle& puzzle = Ventanas::F_puzzle();
    puzzle.estadoNormal();
    puzzle.Inicializa_puzzle();
    puzzle.mostrar();
}

void Form1::Menu_Foto_Parejas_Click() {
    Randomize();
    Module1().Modo_parejas = 1;
    F_parejas& parejas = Ventanas::F_parejas();
    parejas.estadoNormal();
    parejas.Inicializa_juego();
    parejas.mostrar();
}

void Form1::Menu_Foto_Logica_Click() {
    Randomize();
    F_Logica& logica = Ventanas::F_Logica();
    logica.estadoNormal();
    logica.Inicializa_juego();
    logica.mostrar();
}

void Form1::Menu_detective_Click() {
    Randomize();
    F_Detective& detective = Ventanas::F_Detective();
    // A window loaded here prepares its case as it loads: one case, not a second one on top.
    const bool cargada = detective.estaCargada();
    detective.estadoNormal();
    if (cargada) detective.Inicializa_juego();
    detective.mostrar();
}

void Form1::Menu_destructor_Click() {
    F_Destructor& destructor = Ventanas::F_Destructor();
    // While the game waits (a message, a splash) its action is not over: a new game now would be drawn over by
    // the rest of it.
    if (destructor.En_espera()) return;
    destructor.estadoNormal();
    Module1().Nivel_destructor = 1;
    destructor.Inicializar();
    destructor.mostrar();
}

void Form1::Menu_K5193_Click() {
    Ventanas::Abre_K5193(std::nullopt);  // a free game
}

void Form1::Menu_Generadora_Click() {
    F_gene_Sellos& generadora = Ventanas::F_gene_Sellos();
    generadora.estadoNormal();
    generadora.mostrar();
}

void Form1::Menu_acerca_Click() { Ventanas::F_acerca().mostrarModal(); }
