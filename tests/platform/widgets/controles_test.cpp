// The controls keep the event rules the windows rely on where they differ from Qt's.
#include "platform/widgets/diseno.h"
#include "ventana_prueba.h"

#include <QAccessible>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace plataforma;
using prueba::VentanaPrueba;

namespace {

// Fixture: each test gets a fresh test window `v`, and TearDown unloads it and then delivers
// pending DeferredDelete events, because no event loop runs between tests to delete objects
// scheduled with deleteLater; without that flush they would linger into the next test.
class Controles : public ::testing::Test {
protected:
    void TearDown() override {
        v.descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    VentanaPrueba v;
};

// `visto` starts at -1 so that -1 after a setText means Change did not run at all, while 0 is a
// real run on empty text.
TEST_F(Controles, CambiarElTextoDesdeCodigoEjecutaChangeEnSeguidaSoloSiCambia) {
    int visto = -1;
    // The handler reads the text length when it runs, so seeing 3 proves Change ran inside setText
    // with the new text already in place.
    v.Text1->Change = [&] { visto = v.Text1->text().size(); };  // runs before setText returns
    v.Text1->setText("ABC");
    EXPECT_EQ(visto, 3);
    visto = -1;
    v.Text1->setText("ABC");
    EXPECT_EQ(visto, -1) << "the same text is no change";
    v.Text1->setText("");
    EXPECT_EQ(visto, 0);
}

// KeyPress receives the key code by reference: the handler may rewrite it, or set it to 0 so that
// the key is dropped and no Change runs.
TEST_F(Controles, TeclearEjecutaChangeYKeyPressPuedeCambiarODescartarLaTecla) {
    v.mostrar();
    v.Text1->setText("");
    v.cambiosTexto = 0;
    v.Text1->KeyPress = [](int& k) {
        // ASCII lower case sits 32 above upper case: 'a' (97) becomes 'A' (65).
        if (k >= 'a' && k <= 'z') k -= 32;  // upper-case as typed
        if (k == '1') k = 0;                // dropped
    };
    QTest::keyClicks(v.Text1.get(), "ab1c");
    EXPECT_EQ(v.Text1->text(), "ABC");
    // Four keys were typed but '1' was dropped, so only three reach the box and Change runs three
    // times.
    EXPECT_EQ(v.cambiosTexto, 3);
    // Non-ASCII keys through the code page: ñ -> Ñ.
    QTest::sendKeyEvent(QTest::Press, v.Text1.get(), Qt::Key_unknown, QString(QChar(0xF1)), Qt::NoModifier);
    // The first ñ (0xF1) went through the previous handler unchanged, since it lies outside
    // 'a'..'z'; this handler maps the second one to Ñ (0xD1), giving "ABCñÑ".
    v.Text1->KeyPress = [](int& k) {
        if (k == 0xF1) k = 0xD1;
    };
    QTest::sendKeyEvent(QTest::Press, v.Text1.get(), Qt::Key_unknown, QString(QChar(0xF1)), Qt::NoModifier);
    EXPECT_EQ(v.Text1->text(), QString::fromUtf8("ABCñÑ"));
}

TEST_F(Controles, LaCadenaDeCajasDeCodigoMueveElFocoAlTeclear) {
    // The item-code hand-over: each letter set from code runs Change at once, which moves the focus.
    v.mostrar();
    // Keyboard focus only lands on widgets of the active window, so hasFocus below would be false
    // if the window were not active yet.
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.ventanaQt(), 1000));
    v.Text1->Change = [&] { v.Command1->setFocus(); };
    v.Text1->setFocus();
    // setText runs Change before it returns, and Change moves the focus, so the focus has already
    // left Text1 when the next line checks it.
    v.Text1->setText("A");
    EXPECT_TRUE(v.Command1->hasFocus());
}

// pulsar runs the window's Click at once: `antes` captures the count when alPulsar runs, and 1
// shows that both happen within pulsar, before it returns.
TEST_F(Controles, PulsarEjecutaClickEnSeguidaAunqueLaVentanaEsteOcultaODesactivado) {
    int antes = -1;
    v.alPulsar = [&] { antes = v.clicsBoton; };
    v.Command1->pulsar();
    EXPECT_EQ(v.clicsBoton, 1);
    EXPECT_EQ(antes, 1);
    // The window has never been shown, yet pulsar still ran Click.
    EXPECT_FALSE(v.esVisible());
    // Disabled only blocks the user: pulsar from code still counts (2), while the mouse click
    // below leaves the count at 2.
    v.Command1->setEnabled(false);
    v.Command1->pulsar();
    EXPECT_EQ(v.clicsBoton, 2);
    v.mostrar();
    QTest::mouseClick(v.Command1.get(), Qt::LeftButton);
    EXPECT_EQ(v.clicsBoton, 2) << "a disabled button takes no click from the user";
}

// With no text and only a picture, the help text is all that describes the button, so fijarAyuda
// sets it as both the tooltip and the accessible name.
TEST_F(Controles, BotonConImagenLlevaSuAyudaComoNombreAccesible) {
    QImage icono(32, 32, QImage::Format_RGB32);
    icono.fill(Qt::red);
    BotonComando* b = v.Command1.get();
    b->setText({});
    b->fijarImagen(icono);
    b->fijarAyuda(QStringLiteral("JUEGA CON K5193 Y SACA 3 CODIGOS"));
    EXPECT_EQ(b->toolTip(), "JUEGA CON K5193 Y SACA 3 CODIGOS");
    EXPECT_EQ(b->accessibleName(), "JUEGA CON K5193 Y SACA 3 CODIGOS");
    // The icon size follows the 32x32 image that was set.
    EXPECT_EQ(b->iconSize(), QSize(32, 32));
}

// crearConDiseño builds the control from one design row: parent, rectangle, help text and picture.
TEST_F(Controles, UnBotonDeImagenSeCreaConSuFilaYSuImagen) {
    Control<BotonComando> boton{&v};
    QImage icono(27, 19, QImage::Format_RGB32);
    icono.fill(Qt::red);
    BotonComando* b =
        crearConDiseño(boton, v.cliente(), px(50, 212, 41, 41, {}, QStringLiteral("MARCO INTERIOR")), icono);
    // siCargada returns the widget the Control now holds, so it must be the one crearConDiseño
    // returned.
    ASSERT_EQ(b, boton.siCargada());
    EXPECT_EQ(b->parentWidget(), v.cliente());
    EXPECT_EQ(b->geometry(), QRect(50, 212, 41, 41));
    // The icon keeps the image's own 27x19 size, not the button's 41x41.
    EXPECT_EQ(b->iconSize(), QSize(27, 19));
    // Masking with 0xFFFFFF drops the alpha byte, leaving plain red to compare.
    EXPECT_EQ(b->icon().pixmap(QSize(27, 19)).toImage().pixel(3, 3) & 0xFFFFFF, 0xFF0000u);
    EXPECT_TRUE(b->text().isEmpty());
    EXPECT_EQ(b->toolTip(), QStringLiteral("MARCO INTERIOR"));
    EXPECT_EQ(b->accessibleName(), QStringLiteral("MARCO INTERIOR")) << "a picture button's tooltip names it";
}

TEST_F(Controles, UnCuadroDeImagenSeCreaConSuFilaYSuSuperficie) {
    // The row's rectangle holds the sunken border: a bordered box draws on a surface 4 pixels smaller. A shared
    // surface is the window's own, shown as it is.
    Control<CuadroImagen> liso{&v}, hundido{&v}, compartido{&v};
    // Each case pairs a Superficie setting with the drawing-surface size the box should end up
    // with.
    struct Caso {
        Control<CuadroImagen>* cuadro;
        Superficie s;
        QSize superficie;
    };
    // Plain: 60x40, same as the rectangle. Bordered: 60-4 by 40-4, i.e. 56x36. Shared: the
    // window's own 56x36 Lienzo, used as it is.
    const Caso casos[] = {
        {&liso, {.fondo = Negro}, {60, 40}},
        {&hundido, {.fondo = RGB(0, 0, 128), .borde = true}, {56, 36}},
        {&compartido, {.borde = true, .compartida = std::make_shared<Lienzo>(56, 36)}, {56, 36}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.s.compartida ? "shared" : c.s.borde ? "bordered" : "plain");
        CuadroImagen* p = crearConDiseño(*c.cuadro, v.cliente(), px(8, 16, 60, 40, {}, QStringLiteral("MAPA")), c.s);
        ASSERT_EQ(p, c.cuadro->siCargada());
        if (c.s.compartida) {
            // Pointer equality shows that the box draws on the given shared surface itself.
            EXPECT_EQ(&p->lienzo(), c.s.compartida.get());
        }
        EXPECT_EQ(p->parentWidget(), v.cliente());
        EXPECT_EQ(p->geometry(), QRect(8, 16, 60, 40));
        EXPECT_EQ(p->borde(), c.s.borde);
        EXPECT_EQ(QSize(p->lienzo().ancho(), p->lienzo().alto()), c.superficie);
        EXPECT_EQ(p->lienzo().BackColor(), c.s.fondo);
        // A new surface is filled with the background, so its first pixel already has that colour.
        EXPECT_EQ(p->lienzo().Point(0, 0), c.s.fondo);
        EXPECT_EQ(p->toolTip(), QStringLiteral("MAPA"));
    }
}

// Each row sets one option from code and gives the running list of Click calls, plus which of the
// two options is selected afterwards.
TEST_F(Controles, SeleccionarUnaOpcionDesdeCodigoEjecutaClickSoloSiCambia) {
    struct Caso {
        int opcion;
        bool valor;
        std::vector<int> clics;  // Click runs, cumulative
        bool sel0, sel1;
    };
    // Rows run in order on the same window, so each row's expectations build on the state the row
    // before left.
    const Caso casos[] = {
        {0, true, {}, true, false},   // already selected at design: no Click
        {1, true, {1}, false, true},  // selection moves: Click of the newly selected one only
        {1, true, {1}, false, true},  // again: nothing
        {0, true, {1, 0}, true, false},
        {0, false, {1, 0}, false, false},  // cleared from code: no Click, group left empty
        {1, true, {1, 0, 1}, false, true},
    };
    for (const Caso& c : casos) {
        v.Option1[c.opcion]->fijarValue(c.valor);
        EXPECT_EQ(v.clicsOpcion, c.clics) << "opción " << c.opcion << " = " << c.valor;
        EXPECT_EQ(v.Option1[0]->Value(), c.sel0);
        EXPECT_EQ(v.Option1[1]->Value(), c.sel1);
    }
    // The options inside the frame are a group of their own.
    v.Option2[0]->fijarValue(true);
    EXPECT_TRUE(v.Option1[1]->Value());
    EXPECT_EQ(v.clicsOpcion.back(), 10);
}

TEST_F(Controles, ElUsuarioEligeUnaOpcion) {
    v.mostrar();
    // Clicking at (5,8) hits the option's indicator area; a user choice runs Click on the newly
    // selected option only.
    QTest::mouseClick(v.Option1[1], Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(v.clicsOpcion, std::vector<int>{1});
    EXPECT_FALSE(v.Option1[0]->Value());
}

// Grey can only be set from code: setting it counts as a change with one Click, setting it again
// counts for nothing, and user clicks go checked, then unchecked.
TEST_F(Controles, CasillaConEstadoGris) {
    CasillaVerificacion* c = v.Check1.get();
    EXPECT_EQ(c->Value(), vbUnchecked);
    c->fijarValue(vbGrayed);
    EXPECT_EQ(c->Value(), vbGrayed);
    EXPECT_EQ(v.clicsCasilla, 1);
    c->fijarValue(vbGrayed);
    EXPECT_EQ(v.clicsCasilla, 1);
    v.mostrar();
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(c->Value(), vbChecked) << "a click never leaves the box grey";
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(c->Value(), vbUnchecked);
    // 3 = one Click from the code change plus two from the user.
    EXPECT_EQ(v.clicsCasilla, 3);
}

// The bar runs from -3 to 3. Setting 4 from code throws rather than clamping; a single step down
// from 2 gives 1 and one Change but no Scroll.
TEST_F(Controles, BarraDeDesplazamiento) {
    BarraDesplazamiento* b = v.H_barra.get();
    EXPECT_EQ(b->Min(), -3);
    EXPECT_EQ(b->Max(), 3);
    EXPECT_EQ(b->Value(), 0);
    b->fijarValue(2);
    EXPECT_EQ(v.cambiosBarra, 1);
    b->fijarValue(2);
    EXPECT_EQ(v.cambiosBarra, 1) << "setting the value it has runs nothing";
    EXPECT_THROW(b->fijarValue(4), ErrorPlataforma);
    b->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(b->Value(), 1);
    EXPECT_EQ(v.cambiosBarra, 2);
    EXPECT_EQ(v.desplazamientosBarra, 0);
    // Dragging the thumb: Scroll while it moves, one Change when it is let go.
    b->setSliderDown(true);
    b->setSliderPosition(-2);
    b->setSliderPosition(-3);
    // The two moves while the thumb is held are two Scroll events, and releasing it is a single
    // Change, which brings the count from 2 to 3.
    b->setSliderDown(false);
    EXPECT_EQ(b->Value(), -3);
    EXPECT_EQ(v.desplazamientosBarra, 2);
    EXPECT_EQ(v.cambiosBarra, 3);
    // A minimum above the maximum keeps both and runs the bar the other way.
    b->fijarMin(5);
    b->fijarMax(-5);
    EXPECT_EQ(b->Min(), 5);
    EXPECT_EQ(b->Max(), -5);
    b->fijarValue(4);
    EXPECT_EQ(b->Value(), 4);
}

TEST_F(Controles, EtiquetaConBordeYAlineacion) {
    Etiqueta* e = v.L_etiqueta.get();
    e->fijarBorde(true);
    EXPECT_EQ(e->frameShape(), QFrame::Box);
    // vbCenter turns into Qt's horizontal centring.
    e->fijarAlineacion(vbCenter);
    EXPECT_TRUE(e->alignment() & Qt::AlignHCenter);
    e->fijarColorTexto(RGB(255, 0, 0));
    EXPECT_EQ(e->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    int clics = 0;
    e->Click = [&] { ++clics; };
    v.mostrar();
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(3, 3));
    // The right-button click runs MouseDown/MouseUp but not Click.
    QTest::mouseClick(e, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(clics, 1) << "Click is the left button's";
}

TEST_F(Controles, EventosDeRatonConBotonMayusculasYPosicion) {
    struct Ev {
        QString que;
        int boton, mayus;
        double x, y;
    };
    std::vector<Ev> vistos;
    Etiqueta* e = v.L_etiqueta.get();
    e->MouseDown = [&](int b, int m, double x, double y) { vistos.push_back({"down", b, m, x, y}); };
    e->MouseUp = [&](int b, int m, double x, double y) { vistos.push_back({"up", b, m, x, y}); };
    e->MouseMove = [&](int b, int m, double x, double y) { vistos.push_back({"move", b, m, x, y}); };
    v.mostrar();
    // The pointer starts away from where the test moves it: a move to where it already is (an earlier test may
    // have left it there) sends nothing.
    QTest::mouseMove(e, QPoint(1, 1));
    vistos.clear();
    QTest::mousePress(e, Qt::RightButton, Qt::ShiftModifier, QPoint(7, 9));
    QTest::mouseRelease(e, Qt::RightButton, Qt::ShiftModifier, QPoint(7, 9));
    QTest::mouseMove(e, QPoint(12, 4));
    // At least three: down, up and one or more moves. Only the first two and the last are checked.
    ASSERT_GE(vistos.size(), 3u);
    EXPECT_EQ(vistos[0].que, "down");
    EXPECT_EQ(vistos[0].boton, vbRightButton);
    EXPECT_EQ(vistos[0].mayus, vbShiftMask);
    EXPECT_EQ(vistos[0].x, 7.0);
    EXPECT_EQ(vistos[0].y, 9.0);
    EXPECT_EQ(vistos[1].que, "up");
    EXPECT_EQ(vistos.back().que, "move");
    EXPECT_EQ(vistos.back().boton, 0) << "moves are reported with no button held";
    EXPECT_EQ(vistos.back().x, 12.0);
}

// AddItem with an index inserts there: the list becomes cero, uno, dos. After RemoveItem(0) it is
// uno, dos, and index 5 is out of range and throws.
TEST_F(Controles, ListaSimple) {
    ListaSimple lista(v.cliente(), 0, 0, 100, 100);
    int clics = 0;
    lista.Click = [&] { ++clics; };
    lista.AddItem("uno");
    lista.AddItem("dos");
    lista.AddItem("cero", 0);
    EXPECT_EQ(lista.ListCount(), 3);
    EXPECT_EQ(lista.List(0), "cero");
    EXPECT_EQ(lista.ListIndex(), -1);
    // A selection made through Qt's own row API still runs Click once.
    lista.setCurrentRow(2);
    EXPECT_EQ(lista.ListIndex(), 2);
    EXPECT_EQ(clics, 1);
    lista.RemoveItem(0);
    EXPECT_EQ(lista.List(1), "dos");
    EXPECT_THROW(lista.RemoveItem(5), ErrorPlataforma);
    lista.Clear();
    EXPECT_EQ(lista.ListCount(), 0);
}

// The timer starts disabled. A 5 ms interval alone does nothing, enabling it starts ticks, and
// interval 0 stops it even while it stays enabled.
TEST_F(Controles, ElTemporizadorTicaMientrasEstaActivoYConIntervalo) {
    Temporizador* t = v.Timer1.get();
    EXPECT_FALSE(t->Enabled());
    t->fijarInterval(5);
    QTest::qWait(30);
    EXPECT_EQ(v.ticks, 0) << "not enabled";
    t->fijarEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.ticks >= 2; }, 5000));
    t->fijarInterval(0);
    const int n = v.ticks;
    QTest::qWait(30);
    EXPECT_EQ(v.ticks, n) << "interval 0 stops it";
    // The interval is set again with the timer still enabled, so the later check shows it is
    // unloading the window that stops it.
    t->fijarInterval(5);
    v.descargar();
    QTest::qWait(30);
    EXPECT_EQ(v.ticks, n) << "a timer goes with its window";
}

TEST_F(Controles, MenusConMarcaQueSoloPoneElManejador) {
    ElementoMenu* m = v.Menu_marcar.get();
    EXPECT_FALSE(m->Checked());
    // Triggering the QAction is what a user's choice does; the menu's check mark changes only
    // because the window's handler toggles it.
    m->accion()->trigger();  // as chosen by the user
    EXPECT_EQ(v.clicsMenu, 1);
    EXPECT_TRUE(m->Checked()) << "the handler checked it, once";
    m->accion()->trigger();
    EXPECT_FALSE(m->Checked());
    // Sub-menus.
    ASSERT_NE(v.Menu_ver->accion()->menu(), nullptr);
    v.Menu_grande->accion()->trigger();
    // Two triggers of Menu_marcar plus this one make 3.
    EXPECT_EQ(v.clicsMenu, 3);
    v.Menu_grande->fijarEnabled(false);
    EXPECT_FALSE(v.Menu_grande->accion()->isEnabled());
    v.Menu_grande->fijarCaption("Pequeña");
    EXPECT_EQ(v.Menu_grande->Caption(), QString::fromUtf8("Pequeña"));
    // The bar holds a single top-level menu; the sub-menus hang below it.
    EXPECT_EQ(v.barraMenus()->actions().size(), 1);
    EXPECT_EQ(v.barraMenus()->actions()[0]->text(), "&Opciones");
}

TEST_F(Controles, FigurasYLineasSeDibujanDondeDiceElDiseño) {
    // Where no other control of the test window covers the client area.
    Figura f(v.cliente(), 220, 160, 40, 20, Figura::Rectangulo);
    f.fijarColorBorde(RGB(255, 0, 0));
    Linea l(v.cliente(), 220, 200, 240, 200);
    l.fijarColorBorde(RGB(0, 0, 255));
    // The circle fits in 270..299 x 160..189: its centre (285,175) is filled green, and the box
    // corner (271,161) lies outside the circle.
    Figura c(v.cliente(), 270, 160, 30, 30, Figura::Circulo);
    c.rellenar(RGB(0, 255, 0), Negro);
    v.fijarColorFondo(Blanco);
    v.mostrar();
    // The check reads the pixels of the client area as grabbed.
    const QImage img = v.cliente()->grab().toImage();
    auto en = [&](int x, int y) { return img.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(en(220, 160), 0xFF0000u);
    EXPECT_EQ(en(259, 179), 0xFF0000u);
    EXPECT_EQ(en(240, 170), 0xFFFFFFu) << "transparent fill by default";
    EXPECT_EQ(en(220, 200), 0x0000FFu);
    EXPECT_EQ(en(240, 200), 0x0000FFu) << "both ends drawn";
    EXPECT_EQ(en(241, 200), 0xFFFFFFu);
    EXPECT_EQ(en(285, 175), 0x00FF00u);
    EXPECT_EQ(en(271, 161), 0xFFFFFFu) << "a circle leaves its corners";
}

TEST_F(Controles, UnaFiguraRellenaTomaSuRellenoYSuBorde) {
    Figura f(v.cliente(), 220, 160, 40, 20, Figura::Rectangulo);
    // rellenar takes the fill colour, then the outline colour: green inside, red border.
    f.rellenar(RGB(0, 255, 0), RGB(255, 0, 0));
    Figura g(v.cliente(), 270, 160, 30, 30, Figura::Cuadrado);
    g.rellenar(RGB(0, 0, 255), RGB(0, 0, 255));
    v.fijarColorFondo(Blanco);
    v.mostrar();
    const QImage img = v.cliente()->grab().toImage();
    auto en = [&](int x, int y) { return img.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(en(220, 160), 0xFF0000u) << "the outline";
    EXPECT_EQ(en(259, 179), 0xFF0000u);
    EXPECT_EQ(en(240, 170), 0x00FF00u) << "the fill";
    EXPECT_EQ(en(270, 160), 0x0000FFu) << "an outline of the fill's colour";
    EXPECT_EQ(en(285, 175), 0x0000FFu);
}

// Controls with their own window (the button) stay above the light ones (labels, shapes, lines)
// whatever the order they are made in, while light controls stack in creation order among
// themselves.
TEST_F(Controles, EtiquetasFigurasYLineasQuedanDebajoDeLosControlesConVentana) {
    v.fijarColorFondo(Blanco);
    // A button first, then a label, a shape and a line over it: the button stays on top.
    BotonComando boton(v.cliente(), 220, 160, 60, 40, QStringLiteral("B"));
    Etiqueta etiqueta(v.cliente(), 210, 150, 100, 60, QStringLiteral(""));
    etiqueta.fijarColorFondo(RGB(255, 0, 0));
    Figura figura(v.cliente(), 215, 155, 80, 50);
    figura.rellenar(RGB(0, 0, 255), Negro);
    v.mostrar();
    const QImage img = v.cliente()->grab().toImage();
    auto en = [&](int x, int y) { return img.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(en(212, 152), 0xFF0000u) << "the label shows where nothing windowed covers it";
    EXPECT_EQ(en(217, 157), 0x0000FFu) << "the later shape is above the earlier label";
    EXPECT_NE(en(250, 180), 0x0000FFu) << "the button is above both";
    EXPECT_NE(en(250, 180), 0xFF0000u);
    // Siblings' stacking: the button is the topmost of the three.
    const QObjectList hijos = v.cliente()->children();
    EXPECT_GT(hijos.indexOf(&boton), hijos.indexOf(&etiqueta));
    EXPECT_GT(hijos.indexOf(&boton), hijos.indexOf(&figura));
    EXPECT_GT(hijos.indexOf(&figura), hijos.indexOf(&etiqueta));
    // A line made later goes above the light ones and under the button; a label after it goes above it too.
    Linea linea(v.cliente(), 200, 140, 300, 200);
    Etiqueta ultima(v.cliente(), 0, 0, 10, 10, QStringLiteral(""));
    const QObjectList despues = v.cliente()->children();
    EXPECT_GT(despues.indexOf(&linea), despues.indexOf(&figura));
    EXPECT_GT(despues.indexOf(&ultima), despues.indexOf(&linea));
    EXPECT_GT(despues.indexOf(&boton), despues.indexOf(&ultima));
}

}  // namespace
