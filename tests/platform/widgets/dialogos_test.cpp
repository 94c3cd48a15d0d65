// Message boxes, input boxes and the common dialog: Qt's own (Spanish buttons) and the scripted ones of the tests.
#include "platform/error.h"
#include "platform/widgets/dialogo_comun.h"
#include "platform/widgets/dialogos.h"
#include "platform/widgets/ventana.h"
#include "support/dialogos_guion.h"
#include "support/ventanas_entorno.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace plataforma;
using prueba::GuionDialogos;

namespace {

QStringList textosDeBotones(QWidget* w) {
    QStringList r;
    for (auto* b : w->findChildren<QPushButton*>())
        if (b->isVisible()) r << b->text();
    return r;
}

QPushButton* botonConTexto(QWidget* w, const QString& texto) {
    for (auto* b : w->findChildren<QPushButton*>())
        if (b->text() == texto && b->isVisible()) return b;
    return nullptr;
}

// An answer as the callers spell it, so that a failure says which button the box gave.
QString nombreDeRespuesta(int respuesta) {
    switch (respuesta) {
    case vbOK: return QStringLiteral("vbOK");
    case vbCancel: return QStringLiteral("vbCancel");
    case vbAbort: return QStringLiteral("vbAbort");
    case vbRetry: return QStringLiteral("vbRetry");
    case vbIgnore: return QStringLiteral("vbIgnore");
    case vbYes: return QStringLiteral("vbYes");
    case vbNo: return QStringLiteral("vbNo");
    default: return QString::number(respuesta);
    }
}

// ---- Qt's message and input boxes ---------------------------------------------------------------------------

TEST(DialogosQt, CajaDeMensajeEnEspañolDevuelveLaConstanteDelBoton) {
    QStringList botones;
    QString titulo, texto;
    prueba::alAbrirseModal([&](QWidget* w) {
        botones = textosDeBotones(w);
        titulo = w->windowTitle();
        if (auto* m = qobject_cast<QMessageBox*>(w)) texto = m->text();
        if (auto* no = botonConTexto(w, QStringLiteral("&No"))) no->click();
    });
    const int r =
        MsgBox(QStringLiteral("¿ QUIERES JUGAR EN MODO DIFICIL ?"), vbYesNo + vbQuestion, QStringLiteral("PAREJAS"));
    EXPECT_EQ(r, vbNo);
    botones.sort();
    EXPECT_EQ(botones, (QStringList{QStringLiteral("&No"), QString::fromUtf8("&Sí")}));
    EXPECT_EQ(titulo, "PAREJAS");
    EXPECT_EQ(texto, QString::fromUtf8("¿ QUIERES JUGAR EN MODO DIFICIL ?"));
}

TEST(DialogosQt, AceptarYCancelar) {
    QStringList botones;
    prueba::alAbrirseModal([&](QWidget* w) {
        botones = textosDeBotones(w);
        botonConTexto(w, QStringLiteral("Aceptar"))->click();
    });
    EXPECT_EQ(MsgBox(QStringLiteral("ARCHIVO NO RECONOCIDO"), vbOKCancel + vbCritical, QStringLiteral("AVISO")), vbOK);
    botones.sort();
    EXPECT_EQ(botones, (QStringList{QStringLiteral("Aceptar"), QStringLiteral("Cancelar")}));
    // Ended by the program with no button chosen, it answers Cancel too (the user's ways out, Escape and the close
    // box, are the table below).
    prueba::alAbrirseModal([&](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(MsgBox(QStringLiteral("X"), vbOKCancel, QStringLiteral("T")), vbCancel);
}

// A user leaves a box without choosing a button in two ways: the Escape key and the title bar's close box (a close
// request from the window manager). Either must give the caller the box's cancelling answer, never its first
// button: Escape on "replace the file?" must not replace it, nor on an accusation accuse. The callers of a Yes/No
// box take anything but Yes as No; a box with a single button can only answer it.
TEST(DialogosQt, EscapeYLaCajaDeCerrarContestanElBotonQueCancela) {
    // clang-format off
    struct Caso { const char* nombre; int estilo; int respuesta; };
    const Caso casos[] = {
        {"Aceptar",                             vbOKOnly + vbInformation,                        vbOK},
        {"Aceptar, Cancelar",                   vbOKCancel + vbCritical,                         vbCancel},
        {"Sí, No",                              vbYesNo,                                         vbNo},
        {"Sí, No; por defecto No",              vbYesNo + vbExclamation + vbDefaultButton2,      vbNo},
        {"Sí, No, Cancelar",                    vbYesNoCancel + vbQuestion,                      vbCancel},
        {"Sí, No, Cancelar; por defecto No",    vbYesNoCancel + vbDefaultButton2,                vbCancel},
        {"Reintentar, Cancelar",                vbRetryCancel,                                   vbCancel},
        // Of the three, Abort is the one that gives up.
        {"Anular, Reintentar, Omitir",          vbAbortRetryIgnore,                              vbAbort},
    };
    // clang-format on
    struct Cierre {
        const char* nombre;
        std::function<void(QMessageBox*)> cerrar;
    };
    const Cierre cierres[] = {
        // The key goes where the keyboard sends it: the focused button, which passes Escape on to its box.
        {"tecla Escape",
         [](QMessageBox* caja) {
             QWidget* foco = caja->focusWidget();
             QTest::keyClick(foco ? foco : caja, Qt::Key_Escape);
         }},
        // The close box: the window manager asks the box's window to close.
        {"caja de cerrar",
         [](QMessageBox* caja) {
             QCloseEvent peticion;
             QCoreApplication::sendEvent(caja->windowHandle(), &peticion);
         }},
    };
    for (const Cierre& cierre : cierres)
        for (const Caso& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1, %2")
                             .arg(QString::fromUtf8(c.nombre), QString::fromUtf8(cierre.nombre))
                             .toStdString());
            bool vista = false;
            prueba::alAbrirseModal([&](QWidget* w) {
                auto* caja = qobject_cast<QMessageBox*>(w);
                if (!caja) {
                    ADD_FAILURE() << "a message box was expected, not a " << w->metaObject()->className();
                    w->hide();
                    return;
                }
                vista = true;
                cierre.cerrar(caja);
                // A box that ignores the user stays open: end it here, so that the test fails instead of waiting.
                if (caja->isVisible()) {
                    ADD_FAILURE() << "the box is still open";
                    caja->done(QDialog::Rejected);
                }
            });
            const int r = MsgBox(QStringLiteral("¿ SEGURO ?"), c.estilo, QStringLiteral("PREGUNTA"));
            EXPECT_TRUE(vista);
            EXPECT_EQ(nombreDeRespuesta(r), nombreDeRespuesta(c.respuesta));
        }
}

TEST(DialogosQt, CajaDeEntradaDevuelveLoTecleadoOVacioAlCancelar) {
    prueba::alAbrirseModal([&](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->textValue(), "5");
        EXPECT_EQ(d->labelText(), "INTRODUCE EL TIPO DE MISION\nA: ATAQUE");
        d->setTextValue(QStringLiteral("7"));
        d->accept();
    });
    EXPECT_EQ(InputBox(QStringLiteral("INTRODUCE EL TIPO DE MISION\r\nA: ATAQUE"), QStringLiteral("MISION"),
                       QStringLiteral("5")),
              "7");
    prueba::alAbrirseModal([&](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(InputBox(QStringLiteral("X"), QStringLiteral("T"), QStringLiteral("algo")), "");
}

TEST(DialogosQt, LaCajaDeEntradaEsAlMenosTanAnchaComoSuTitulo) {
    const QString titulo = QStringLiteral("INTRODUCCION DEL NUMERO DE BUQUES ENEMIGOS");
    int ancho = 0, anchoTitulo = 0;
    prueba::alAbrirseModal([&](QWidget* w) {
        ancho = w->width();
        QFont negrita = w->font();
        negrita.setBold(true);
        anchoTitulo = QFontMetrics(negrita).horizontalAdvance(titulo);
        qobject_cast<QDialog*>(w)->reject();
    });
    InputBox(QStringLiteral("INTRODUCE EL NUMERO DE ENEMIGOS (3-8)\r\n        MAYOR DE 8 ... ALEATORIO"), titulo,
             QStringLiteral("5"));
    // The whole title, in the bold face of a title bar, with room beside it for the bar's icon and buttons.
    EXPECT_GE(ancho, anchoTitulo + 60);
}

TEST(DialogosQt, LosTemporizadoresSiguenMientrasEsperaUnaCaja) {
    int ticks = 0;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (++ticks == 3) QApplication::activeModalWidget()->close();
    });
    t.start(3);
    MsgBox(QStringLiteral("ESPERA"), vbOKOnly, QStringLiteral("T"));
    EXPECT_GE(ticks, 3);
}

// ---- The scripted dialogs ----------------------------------------------------------------------------------------

TEST(DialogosGuion, ContestaEnOrdenYRegistraLoMostrado) {
    GuionDialogos guion;
    int durante = 0;
    guion.msgBox(QStringLiteral("PRIMERO"), vbYesNo, QStringLiteral("T1"), vbNo)
        .inputBox(QStringLiteral("CODIGO"), QStringLiteral("T2"), QStringLiteral(""), QStringLiteral("ABC"),
                  [&] { ++durante; });
    EXPECT_EQ(MsgBox(QStringLiteral("PRIMERO"), vbYesNo, QStringLiteral("T1")), vbNo);
    EXPECT_EQ(InputBox(QStringLiteral("CODIGO"), QStringLiteral("T2")), "ABC");
    Beep();
    EXPECT_EQ(durante, 1);
    EXPECT_EQ(guion.pitidos(), 1);
    ASSERT_EQ(guion.cajas().size(), 2u);
    EXPECT_EQ(guion.cajas()[0].estilo, vbYesNo);
    EXPECT_EQ(guion.pendientes(), 0);
}

namespace {

// What the end of a test does to the scripted dialogs (through the listener the tests' main installs).
void finDePrueba() {
    std::unique_ptr<::testing::TestEventListener> fin(prueba::oyenteDeGuiones());
    fin->OnTestEnd(*::testing::UnitTest::GetInstance()->current_test_info());
}

}  // namespace

TEST(DialogosGuion, UnaCajaQueElGuionNoEsperaFallaNombrandolaYNoVuelve) {
    struct Caso {
        const char* nombre;
        std::function<void(GuionDialogos&)> guion;
        std::function<void()> mostrar;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"none left", [](GuionDialogos&) {},
         [] { MsgBox(QStringLiteral("NADIE LA ESPERA"), vbOKOnly, QStringLiteral("AVISO")); },
         "Diálogo no esperado: MsgBox \"NADIE LA ESPERA\" estilo 0 título \"AVISO\"; el guion esperaba ninguno más"},
        {"another kind", [](GuionDialogos& g) { g.msgBox(QStringLiteral("HOLA"), vbOKOnly, QStringLiteral("T")); },
         [] { InputBox(QStringLiteral("CUANTOS"), QStringLiteral("NUMERO"), QStringLiteral("5")); },
         "InputBox \"CUANTOS\" título \"NUMERO\" valor inicial \"5\"; "
         "el guion esperaba un MsgBox \"HOLA\" título \"T\""},
        {"another text",
         [](GuionDialogos& g) {
             g.inputBox(QStringLiteral("CODIGO"), prueba::cualquiera, QStringLiteral("5"), QStringLiteral("A"));
         },
         [] { InputBox(QStringLiteral("CUANTOS"), QStringLiteral("T"), QStringLiteral("5")); },
         "InputBox \"CUANTOS\" título \"T\" valor inicial \"5\"; "
         "el guion esperaba un InputBox \"CODIGO\" título (cualquiera)"},
        {"another title", [](GuionDialogos& g) { g.msgBox(QStringLiteral("HOLA"), vbOKOnly, QStringLiteral("T")); },
         [] { MsgBox(QStringLiteral("HOLA"), vbOKOnly, QStringLiteral("OTRO")); },
         "MsgBox \"HOLA\" estilo 0 título \"OTRO\"; el guion esperaba un MsgBox \"HOLA\" título \"T\""},
        {"a file dialog", [](GuionDialogos& g) { g.color(RGB(1, 2, 3)); },
         [] {
             DialogoComun cd;
             cd.DialogTitle = QStringLiteral("ABRIR COLECCION");
             cd.ShowOpen();
         },
         "diálogo de archivo \"ABRIR COLECCION\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_NONFATAL_FAILURE(
            {
                GuionDialogos guion;
                c.guion(guion);
                EXPECT_THROW(c.mostrar(), prueba::DialogoDetenido);
                EXPECT_TRUE(guion.detenido());
            },
            c.mensaje);
        finDePrueba();  // each case as a test of its own
    }
}

TEST(DialogosGuion, UnaPreguntaQueVuelveSinFinSeDetieneEnLaPrimeraCajaNoEsperada) {
    prueba::ErroresDeManejadorFallan errores;
    int preguntas = 0;
    // A rule that asks until it gets an answer it takes: given "" each time it would ask for ever (bounded here,
    // so that a script that fails to stop fails this test instead of hanging it).
    auto pregunta = [&] {
        for (int i = 0; i < 100; ++i) {
            if (InputBox(QStringLiteral("CUANTOS"), QStringLiteral("NUMERO"), QStringLiteral("5")) == "3") return;
            ++preguntas;
        }
    };
    bool acabado = false;
    EXPECT_NONFATAL_FAILURE(
        {
            GuionDialogos guion;
            guion.inputBox(QStringLiteral("CUANTOS"), QStringLiteral("NUMERO"), QStringLiteral("5"), QString());
            // Run as a handler: the window layer ends it, the test goes on.
            ejecutarManejador(pregunta);
            acabado = true;
            EXPECT_EQ(guion.cajas().size(), 2u);
            // Every later box stops too, with no second message.
            ejecutarManejador(pregunta);
            EXPECT_THROW(MsgBox(QStringLiteral("OTRA"), vbOKOnly, QStringLiteral("T")), prueba::DialogoDetenido);
            EXPECT_EQ(guion.cajas().size(), 4u);
            // Where the test checks its script, it ends.
            EXPECT_THROW(guion.comprobarTerminado(), prueba::GuionDetenido);
        },
        "InputBox \"CUANTOS\" título \"NUMERO\" valor inicial \"5\"; el guion esperaba ninguno más");
    EXPECT_TRUE(acabado);
    EXPECT_EQ(preguntas, 1);
    EXPECT_TRUE(prueba::guionDetenido());
    // With the script gone the boxes still stop until the test ends, where Qt's would wait for a click.
    EXPECT_THROW(InputBox(QStringLiteral("CUANTOS"), QStringLiteral("NUMERO")), prueba::DialogoDetenido);
    DialogoComun cd;
    EXPECT_THROW(cd.ShowColor(), prueba::DialogoDetenido);
    // So does a script made later in the same test, silently: the test keeps its one message.
    {
        GuionDialogos nuevo;
        nuevo.msgBox(QStringLiteral("HOLA"), vbYesNo, QStringLiteral("T"), vbNo);
        EXPECT_TRUE(nuevo.detenido());
        EXPECT_THROW(MsgBox(QStringLiteral("HOLA"), vbYesNo, QStringLiteral("T")), prueba::DialogoDetenido);
        EXPECT_THROW(nuevo.comprobarTerminado(), prueba::GuionDetenido);
    }
    EXPECT_THROW(MsgBox(QStringLiteral("OTRA"), vbOKOnly, QStringLiteral("T")), prueba::DialogoDetenido);
    // The end of the test puts Qt's boxes back, and the next test's scripts answer again.
    finDePrueba();
    EXPECT_FALSE(prueba::guionDetenido());
    {
        GuionDialogos nuevo;
        nuevo.msgBox(QStringLiteral("HOLA"), vbYesNo, QStringLiteral("T"), vbNo);
        EXPECT_EQ(MsgBox(QStringLiteral("HOLA"), vbYesNo, QStringLiteral("T")), vbNo);
    }
    prueba::alAbrirseModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(InputBox(QStringLiteral("CUANTOS"), QStringLiteral("NUMERO")), QString());
}

TEST(DialogosGuion, UnaCajaConOtroEstiloOUnaCajaQueNoSalioHacenFallarLaPrueba) {
    EXPECT_NONFATAL_FAILURE(
        {
            GuionDialogos guion;
            guion.msgBox(QStringLiteral("HOLA"), vbInformation, QStringLiteral("T"), vbOK);
            EXPECT_EQ(MsgBox(QStringLiteral("HOLA"), vbCritical, QStringLiteral("T")), vbOK);
        },
        "estilo");
    EXPECT_NONFATAL_FAILURE(
        {
            GuionDialogos guion;
            guion.msgBox(QStringLiteral("NUNCA SALE"), vbOKOnly, QStringLiteral("T"));
        },
        "NUNCA SALE");
}

// ---- Common dialog ------------------------------------------------------------------------------------------

TEST(DialogoComun, LasPropiedadesQueUnaOperacionNoFijaConservanSuValorAnterior) {
    GuionDialogos guion;
    DialogoComun cd;
    // Each row: what the caller sets before showing (empty = not set), what the dialog must show.
    struct Paso {
        QString titulo;  // set when not empty
        QString filtro;  // set when not empty
        QString nombre;  // set when not empty
        QString tituloVisto, filtroVisto, nombreVisto;
        bool guardar;
        QString elegido;
    };
    const Paso pasos[] = {
        {"GUARDAR IMAGEN", "Imagen JPG|*.jpg", "sello de hoy", "GUARDAR IMAGEN", "Imagen JPG|*.jpg", "sello de hoy",
         true, "/tmp/a.jpg"},
        // An open that sets only its filter shows the previous title and the previous chosen path.
        {"", "Cuños|*.cpw", "", "GUARDAR IMAGEN", "Cuños|*.cpw", "/tmp/a.jpg", false, "/tmp/b.cpw"},
        {"CARGAR CROMOS", "", "", "CARGAR CROMOS", "Cuños|*.cpw", "/tmp/b.cpw", false, "/tmp/c.cpw"},
    };
    cd.CancelError = true;
    cd.Flags = 2050;
    cd.FilterIndex = 1;
    for (const Paso& p : pasos) {
        if (!p.titulo.isEmpty()) cd.DialogTitle = p.titulo;
        if (!p.filtro.isEmpty()) cd.Filter = p.filtro;
        if (!p.nombre.isEmpty()) cd.FileName = p.nombre;
        if (p.guardar) {
            guion.guardar(p.elegido);
            cd.ShowSave();
        } else {
            guion.abrir(p.elegido);
            cd.ShowOpen();
        }
        const PeticionDialogo& visto = guion.peticiones().back();
        EXPECT_EQ(visto.titulo, p.tituloVisto);
        EXPECT_EQ(visto.filtro, p.filtroVisto);
        EXPECT_EQ(visto.nombreArchivo, p.nombreVisto);
        EXPECT_EQ(visto.flags, 2050);
        EXPECT_EQ(visto.tipo, p.guardar ? PeticionDialogo::Guardar : PeticionDialogo::Abrir);
        EXPECT_EQ(cd.FileName, p.elegido);
    }
}

TEST(DialogoComun, CancelarLanzaElError32755SiCancelErrorEstaPuesto) {
    GuionDialogos guion;
    DialogoComun cd;
    cd.FileName = QStringLiteral("antes.jpg");
    cd.CancelError = true;
    guion.cancelarArchivo().cancelarArchivo().cancelarColor();
    try {
        cd.ShowOpen();
        FAIL() << "a cancelled dialog must raise 32755";
    } catch (const ErrorPlataforma& e) {
        EXPECT_EQ(e.numero(), 32755);
    }
    EXPECT_EQ(cd.FileName, "antes.jpg");
    cd.CancelError = false;
    EXPECT_NO_THROW(cd.ShowSave());
    EXPECT_EQ(cd.FileName, "antes.jpg");
    cd.CancelError = true;
    cd.Color = RGB(1, 2, 3);
    EXPECT_THROW(cd.ShowColor(), ErrorPlataforma);
    EXPECT_EQ(cd.Color, RGB(1, 2, 3));
}

TEST(DialogoComun, ColorEmpiezaPorColorConElIndicador1YDevuelveRojoEnElByteBajo) {
    GuionDialogos guion;
    DialogoComun cd;
    cd.Flags = 1;
    cd.Color = RGB(10, 20, 30);
    guion.color(RGB(255, 0, 0));
    cd.ShowColor();
    EXPECT_EQ(guion.peticiones().back().color, RGB(10, 20, 30));
    EXPECT_EQ(guion.peticiones().back().flags, 1);
    EXPECT_EQ(cd.Color, 0x0000FF);
}

TEST(DialogoComun, LaExtensionPorDefectoSeAñadeAUnNombreSinExtension) {
    QTemporaryDir dir;
    const QString existente = dir.filePath(QStringLiteral("sinext"));
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    struct Caso {
        bool guardar;
        QString elegido, resultado;
    };
    const Caso casos[] = {
        {true, dir.filePath("sello de hoy"), dir.filePath("sello de hoy.jpg")},
        {true, dir.filePath("sello.bmp"), dir.filePath("sello.bmp")},
        {true, dir.filePath("v1.2/sello"), dir.filePath("v1.2/sello.jpg")},  // a dot in a folder is no extension
        {false, dir.filePath("falta"), dir.filePath("falta.jpg")},
        {false, existente, existente},  // an existing file of that very name is opened as it is
    };
    GuionDialogos guion;
    DialogoComun cd;
    cd.DefaultExt = QStringLiteral("jpg");
    for (const Caso& c : casos) {
        c.guardar ? guion.guardar(c.elegido) : guion.abrir(c.elegido);
        c.guardar ? cd.ShowSave() : cd.ShowOpen();
        EXPECT_EQ(cd.FileName, c.resultado);
    }
}

TEST(DialogoComun, LosFiltrosCoincidenConMayusculasYMinusculas) {
    const QString filtro = QStringLiteral("Imagenes (jpg)|*.jpg;*.jpeg|Mapas de bits|*.bmp");
    EXPECT_EQ(DialogoComun::patronesFiltro(filtro, 1), (QStringList{"*.jpg", "*.jpeg"}));
    EXPECT_EQ(DialogoComun::patronesFiltro(filtro, 2), (QStringList{"*.bmp"}));
    EXPECT_TRUE(DialogoComun::patronesFiltro(filtro, 3).isEmpty());
    struct Caso {
        const char* nombre;
        int indice;
        bool coincide;
    };
    const Caso casos[] = {{"foto.jpg", 1, true},    {"FOTO.JPG", 1, true}, {"Foto.Jpeg", 1, true},
                          {"foto.bmp", 1, false},   {"CUÑO.BMP", 2, true}, {"foto.jpg.txt", 1, false},
                          {"/tmp/x/a.BmP", 2, true}};
    for (const Caso& c : casos)
        EXPECT_EQ(DialogoComun::coincideConPatrones(QString::fromUtf8(c.nombre),
                                                    DialogoComun::patronesFiltro(filtro, c.indice)),
                  c.coincide)
            << c.nombre;
    EXPECT_EQ(DialogoComun::filtrosQt(filtro), (QStringList{"Imagenes (jpg) (*.jpg *.jpeg)", "Mapas de bits (*.bmp)"}));
}

TEST(DialogoComun, ElDialogoDeQtMuestraLosArchivosConLaExtensionEnMayusculas) {
    QTemporaryDir dir;
    for (const char* n : {"a.jpg", "B.JPG", "c.bmp"}) {
        QFile f(dir.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    DialogoComun cd;
    cd.CancelError = true;
    cd.DialogTitle = QStringLiteral("CARGAR SELLO");
    cd.Filter = QStringLiteral("Sellos|*.jpg");
    cd.FilterIndex = 1;
    cd.Flags = 2050;
    cd.FileName = dir.filePath("a.jpg");
    QString titulo;
    QStringList visibles;
    prueba::alAbrirseModal([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(d);
        titulo = d->windowTitle();
        // The folder loads in the background: look at the list until both pictures show (or give up after 10 s).
        auto* sondeo = new QTimer(d);
        auto intentos = std::make_shared<int>(0);
        QObject::connect(sondeo, &QTimer::timeout, d, [&, d, intentos] {
            QStringList vistos;
            for (auto* vista : d->findChildren<QAbstractItemView*>()) {
                auto* m = vista->model();
                const QModelIndex raiz = vista->rootIndex();
                for (int i = 0; i < m->rowCount(raiz); ++i) vistos << m->index(i, 0, raiz).data().toString();
                if (!vistos.isEmpty()) break;
            }
            vistos.removeDuplicates();
            if (vistos.size() >= 2 || ++*intentos > 500) {
                visibles = vistos;
                d->reject();
            }
        });
        sondeo->start(20);
    });
    EXPECT_THROW(cd.ShowOpen(), ErrorPlataforma);
    EXPECT_EQ(titulo, "CARGAR SELLO");
    visibles.sort();
    EXPECT_EQ(visibles, (QStringList{"B.JPG", "a.jpg"}));
}

TEST(DialogoComun, ConElIndicador0x800LaCarpetaDebeExistir) {
    // The chooser's loop, driven with the names a user would type: first a folder that does not exist, then one
    // that does. Qt's dialog itself is left out, as its background reading of folders races with a script.
    QTemporaryDir dir;
    const QStringList tecleados{dir.filePath(QStringLiteral("no/existe/sello.jpg")),
                                dir.filePath(QStringLiteral("sello.jpg"))};
    int pedidos = 0;
    QStringList avisos;
    const auto elegir = [&]() -> std::optional<QString> { return tecleados.value(pedidos++); };
    const auto avisar = [&](const QString& a) { avisos << a; };

    EXPECT_EQ(elegirConCarpetaExistente(cdl::cdlOFNPathMustExist, elegir, avisar), tecleados.at(1));
    EXPECT_EQ(pedidos, 2) << "the dialog comes back after the warning";
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos.at(0).contains(dir.filePath(QStringLiteral("no/existe")))) << avisos.at(0).toStdString();
    EXPECT_FALSE(avisos.at(0).contains(QStringLiteral("Directory not found")))
        << "in Spanish: " << avisos.at(0).toStdString();

    // Without the flag the first name is taken as it stands; a cancel ends the loop with no warning.
    pedidos = 0;
    avisos.clear();
    EXPECT_EQ(elegirConCarpetaExistente(0, elegir, avisar), tecleados.at(0));
    EXPECT_EQ(elegirConCarpetaExistente(
                  cdl::cdlOFNPathMustExist, [] { return std::optional<QString>(); }, avisar),
              std::nullopt);
    EXPECT_TRUE(avisos.isEmpty());
}

}  // namespace

// ---- What a new user meets in the file dialogs ----

namespace {

// HOME and the XDG folders of a fresh user, for the length of a test.
class UsuarioNuevo {
public:
    UsuarioNuevo() {
        for (const char* v : {"HOME", "XDG_CONFIG_HOME"})
            antes_.push_back({v, qgetenv(v), qEnvironmentVariableIsSet(v)});
        qputenv("HOME", casa.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", QDir(casa.path()).filePath(".config").toLocal8Bit());
    }
    ~UsuarioNuevo() {
        for (const auto& a : antes_) a.habia ? qputenv(a.nombre, a.valor) : qunsetenv(a.nombre);
    }
    QTemporaryDir casa;

private:
    struct Anterior {
        const char* nombre;
        QByteArray valor;
        bool habia;
    };
    std::vector<Anterior> antes_;
};

QString carpetaDe(const QFileDialog& d) { return QDir(d.directory()).canonicalPath(); }

}  // namespace

TEST(DialogoComun, SinCarpetaPropiaElDialogoEmpiezaEnImagenesOEnLaCarpetaPersonal) {
    UsuarioNuevo usuario;
    const QString casa = QDir(usuario.casa.path()).canonicalPath();
    // The dialogs' history stays in the tests' own home: written here, it would be written again into this test's
    // folder by the dialogs of the tests after it, once the folder has gone.
    EXPECT_FALSE(
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName().startsWith(usuario.casa.path()));
    PeticionDialogo p;
    p.tipo = PeticionDialogo::Guardar;
    p.nombreArchivo = QStringLiteral("sello de hoy");
    // Never the folder the program was started from.
    ASSERT_NE(QDir::currentPath(), casa);
    {
        QFileDialog d;
        prepararDialogoArchivo(d, p);
        EXPECT_EQ(carpetaDe(d), casa) << "no pictures folder: home";
    }
    ASSERT_TRUE(QDir(casa).mkdir(QStringLiteral("Pictures")));
    {
        QFileDialog d;
        prepararDialogoArchivo(d, p);
        EXPECT_EQ(carpetaDe(d), QDir(casa).filePath(QStringLiteral("Pictures")));
        EXPECT_EQ(carpetaInicialDialogo(), QDir(casa).filePath(QStringLiteral("Pictures")));
    }
    {
        // An empty name too.
        QFileDialog d;
        p.nombreArchivo.clear();
        prepararDialogoArchivo(d, p);
        EXPECT_EQ(carpetaDe(d), QDir(casa).filePath(QStringLiteral("Pictures")));
    }
    {
        // A name with its own folder opens there.
        QTemporaryDir otra;
        QFileDialog d;
        p.nombreArchivo = QDir(otra.path()).filePath(QStringLiteral("a.jpg"));
        prepararDialogoArchivo(d, p);
        EXPECT_EQ(carpetaDe(d), QDir(otra.path()).canonicalPath());
    }
}

TEST(DialogoComun, LaVistaDeDetallesDelDialogoEstaEnEspañolConSusFechasYTamaños) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("sello.jpg"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(7086, 's'));
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(9, 7)), QFileDevice::FileModificationTime));
    }
    PeticionDialogo p;
    p.tipo = PeticionDialogo::Abrir;
    p.filtro = QStringLiteral("SELLOS JPG |*.jpg");
    p.indiceFiltro = 1;
    p.nombreArchivo = ruta;
    QFileDialog d;
    prepararDialogoArchivo(d, p);
    d.setViewMode(QFileDialog::Detail);
    d.show();
    QAbstractItemView* detalles = nullptr;
    for (auto* v : d.findChildren<QAbstractItemView*>())
        if (v->objectName() == QStringLiteral("treeView")) detalles = v;
    ASSERT_TRUE(detalles);
    QAbstractItemModel* m = detalles->model();
    // The folder loads in the background.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m->rowCount(detalles->rootIndex()) > 0; }, 10000));
    QModelIndex fila;
    for (int i = 0; i < m->rowCount(detalles->rootIndex()); ++i)
        if (m->index(i, 0, detalles->rootIndex()).data().toString() == QStringLiteral("sello.jpg"))
            fila = m->index(i, 0, detalles->rootIndex());
    ASSERT_TRUE(fila.isValid());

    const QLocale español(QLocale::Spanish, QLocale::Spain);
    QStringList cabeceras;
    for (int c = 0; c < m->columnCount(detalles->rootIndex()); ++c)
        cabeceras << m->headerData(c, Qt::Horizontal).toString();
    ASSERT_EQ(cabeceras.size(), 4);
    for (const char* ingles : {"Name", "Size", "Type", "Kind", "Date Modified"})
        EXPECT_FALSE(cabeceras.contains(QString::fromLatin1(ingles)));
    EXPECT_EQ(cabeceras[0], QStringLiteral("Nombre"));
    EXPECT_EQ(m->index(fila.row(), 1, fila.parent()).data().toString(), español.formattedDataSize(7086));
    EXPECT_EQ(m->index(fila.row(), 3, fila.parent()).data().toString(), QStringLiteral("5/3/26 9:07"));
    d.close();
}

TEST(DialogoComun, ReemplazarUnArchivoSePreguntaComoLoPreguntaElDialogoDeGuardar) {
    GuionDialogos guion;
    const QString pregunta =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?").arg("foto.bmp");
    EXPECT_TRUE(pregunta.contains(QStringLiteral("ya existe"))) << "in Spanish: " << pregunta.toStdString();
    guion.msgBox(pregunta, vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("GUARDAR IMAGEN"), vbNo);
    EXPECT_FALSE(confirmarReemplazo(QStringLiteral("/a/foto.bmp"), QStringLiteral("GUARDAR IMAGEN")));
    guion.msgBox(pregunta, vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("GUARDAR IMAGEN"), vbYes);
    EXPECT_TRUE(confirmarReemplazo(QStringLiteral("/a/foto.bmp"), QStringLiteral("GUARDAR IMAGEN")));
}
