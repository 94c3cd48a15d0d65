#include "platform/widgets/caja_imagen.h"
#include "platform/widgets/cuadro_imagen.h"
#include "platform/widgets/ventana.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace plataforma;

namespace {
struct Evento {
    int boton, shift;
    double x, y;
};
}  // namespace

TEST(CuadroImagen, InformaDeBotonesYDeMovimientosSinBotonPulsado) {
    CuadroImagen c(100, 80);
    std::vector<Evento> bajadas, subidas, movimientos;
    int clics = 0;
    c.MouseDown = [&](int b, int s, double x, double y) { bajadas.push_back({b, s, x, y}); };
    c.MouseUp = [&](int b, int s, double x, double y) { subidas.push_back({b, s, x, y}); };
    c.MouseMove = [&](int b, int s, double x, double y) { movimientos.push_back({b, s, x, y}); };
    c.Click = [&] { ++clics; };
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    EXPECT_EQ(c.size(), QSize(100, 80));

    // The pointer starts away from where the test moves it: a move to where it already is (an earlier test may
    // have left it there) sends nothing.
    QTest::mouseMove(&c, QPoint(1, 1));
    movimientos.clear();
    QTest::mouseMove(&c, QPoint(30, 20));
    ASSERT_FALSE(movimientos.empty());
    EXPECT_EQ(movimientos.back().boton, 0);
    EXPECT_EQ(movimientos.back().x, 30);
    EXPECT_EQ(movimientos.back().y, 20);

    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, QPoint(40, 25));
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, QPoint(40, 25));
    QTest::mousePress(&c, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 6));
    QTest::mouseRelease(&c, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 6));
    ASSERT_EQ(bajadas.size(), 2u);
    EXPECT_EQ(bajadas[0].boton, 1);
    EXPECT_EQ(bajadas[0].shift, 0);
    EXPECT_EQ(bajadas[0].x, 40);
    EXPECT_EQ(bajadas[1].boton, 2);
    EXPECT_EQ(bajadas[1].shift, 1);
    EXPECT_EQ(bajadas[1].y, 6);
    ASSERT_EQ(subidas.size(), 2u);
    EXPECT_EQ(subidas[0].boton, 1);
    EXPECT_EQ(clics, 2);
}

TEST(CuadroImagen, UnDobleClicDaUnClickYLuegoDblClick) {
    CuadroImagen c(40, 40);
    std::string orden;
    c.MouseDown = [&](int, int, double, double) { orden += 'D'; };
    c.MouseUp = [&](int, int, double, double) { orden += 'U'; };
    c.Click = [&] { orden += 'C'; };
    c.DblClick = [&] { orden += '2'; };
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    // What the system delivers for a double click: press, release, double click, release.
    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseDClick(&c, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(orden, "DUC2U");
}

TEST(CuadroImagen, ConservaSuImagenOcultoYLaMuestraConSuBorde) {
    CuadroImagen c(50, 40);
    c.lienzo().BoxF(10, 10, 20, 20, RGB(255, 0, 0));  // drawn before the widget is ever shown
    c.fijarBorde(true);
    EXPECT_EQ(c.size(), QSize(54, 44));
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    c.hide();
    c.lienzo().BoxF(30, 30, 35, 35, RGB(0, 0, 255));  // drawn while hidden
    EXPECT_EQ(c.lienzo().Image().pixel(32, 32), qRgb(0, 0, 255));
    c.show();
    const QImage visto = c.grab().toImage();
    EXPECT_EQ(visto.pixel(2 + 15, 2 + 15), qRgb(255, 0, 0));
    EXPECT_EQ(visto.pixel(2 + 32, 2 + 32), qRgb(0, 0, 255));
    EXPECT_EQ(visto.pixel(2 + 40, 2 + 5), qRgb(255, 255, 255));
    // The widget follows the surface's size.
    c.redimensionar(70, 30);
    EXPECT_EQ(c.size(), QSize(74, 34));
    c.lienzo().redimensionar(20, 20);
    EXPECT_EQ(c.size(), QSize(24, 24));
}

TEST(CuadroImagen, MuestraUnaSuperficieQueViveEnOtraParte) {
    Lienzo l(30, 30);
    {
        CuadroImagen c(l);
        EXPECT_EQ(c.size(), QSize(30, 30));
        l.PSet(3, 4, RGB(0, 255, 0));
        EXPECT_EQ(c.grab().toImage().pixel(3, 4), qRgb(0, 255, 0));
    }
    l.PSet(5, 5);  // the widget is gone: drawing goes on without it
    EXPECT_EQ(l.Point(5, 5), Negro);
}

TEST(CajaImagen, TomaElTamañoDeLaImagenSalvoSiSeEstira) {
    QImage img(4, 2, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x) {
        img.setPixel(x, 0, qRgb(60 * x, 0, 0));
        img.setPixel(x, 1, qRgb(0, 60 * x, 0));
    }
    CajaImagen c;
    c.setPicture(img);
    EXPECT_EQ(c.size(), QSize(4, 2));
    c.setStretch(true);
    c.redimensionar(40, 20);
    c.setPicture(img);  // stretched: the box keeps its size
    EXPECT_EQ(c.size(), QSize(40, 20));
    const QImage visto = c.grab().toImage();
    EXPECT_EQ(visto.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(visto.pixel(39, 0), qRgb(180, 0, 0));
    EXPECT_EQ(visto.pixel(25, 15), qRgb(0, 120, 0));
    c.setStretch(false);
    EXPECT_EQ(c.size(), QSize(4, 2));
    int clics = 0;
    c.Click = [&] { ++clics; };
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(clics, 1);
}

TEST(CuadroImagen, SiSeVaUnWidgetViejoElNuevoSigueALaSuperficie) {
    // A window that is unloaded and loaded again shows the same surface in a new widget, while the old one is
    // deleted later: the old widget must not silence the new one.
    Lienzo compartido(40, 30);
    auto* viejo = new CuadroImagen(compartido, nullptr);
    CuadroImagen nuevo(compartido, nullptr);
    delete viejo;
    compartido.redimensionar(50, 60);
    EXPECT_EQ(nuevo.width(), 50);
    EXPECT_EQ(nuevo.height(), 60);
}

namespace {
class VentanaConSuperficie : public Ventana {
public:
    VentanaConSuperficie() : Ventana(QStringLiteral("F_superficie")) {}
    std::shared_ptr<Lienzo> superficie = std::make_shared<Lienzo>(40, 30);
    Control<CuadroImagen> Picture1{this};

protected:
    void construir() override {
        fijarTamañoCliente(60, 60);
        Picture1.crear(superficie, cliente());
    }
};
}  // namespace

TEST(CuadroImagen, UnaSuperficieCompartidaDuraHastaQueSeVaElWidgetDeUnaVentanaBorrada) {
    // An unloaded window's widgets are deleted once no handler runs, which may be after the window object.
    auto v = std::make_unique<VentanaConSuperficie>();
    QPointer<CuadroImagen> cuadro = v->Picture1.get();
    std::weak_ptr<Lienzo> superficie = v->superficie;
    v->superficie->PSet(3, 4, RGB(0, 255, 0));
    v->descargar();
    v.reset();
    ASSERT_TRUE(cuadro);
    ASSERT_FALSE(superficie.expired());
    EXPECT_EQ(cuadro->lienzo().Point(3, 4), RGB(0, 255, 0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(cuadro);
    EXPECT_TRUE(superficie.expired());
}

namespace {
class VentanaConCuadro : public Ventana {
public:
    VentanaConCuadro() : Ventana(QStringLiteral("F_cuadro")) {}
    Control<CuadroImagen> Picture1{this};
    int cargas = 0, clics = 0;

protected:
    void construir() override {
        fijarTamañoCliente(60, 60);
        Picture1.crear(40, 40, cliente());
        Picture1->MouseUp = [this](int, int, double, double) { descargar(); };
        Picture1->Click = [this] { ++clics; };
    }
    void Form_Load() override { ++cargas; }
};
}  // namespace

TEST(CuadroImagen, UnManejadorQueSeReemplazaASiMismoLlegaHastaElFinal) {
    CuadroImagen c(40, 40);
    auto dato = std::make_shared<std::string>("capturado por el manejador");
    const std::weak_ptr<std::string> debil = dato;
    std::string leido;
    c.MouseDown = [&c, &leido, dato](int, int, double, double) {
        c.MouseDown = nullptr;  // a handler may switch itself off; what it captured must live until it returns
        leido = *dato;
    };
    dato.reset();
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(leido, "capturado por el manejador");
    EXPECT_TRUE(debil.expired());  // and goes once it has
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}

TEST(CuadroImagen, UnaVentanaDescargadaEnMouseUpNoRecibeClickNiSeVuelveACargar) {
    VentanaConCuadro v;
    v.mostrar();
    CuadroImagen* c = v.Picture1.get();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
    QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(v.estaCargada());
    EXPECT_EQ(v.cargas, 1);
    EXPECT_EQ(v.clics, 0);
}

// ---- An error that escapes a mouse handler ends that handler only.

namespace {
// Every message of the window layer's error report while alive.
struct InformesDeErrores {
    QStringList mensajes;
    InformesDeErrores() {
        fijarInformeErrores([this](const QString& m) { mensajes << m; });
    }
    ~InformesDeErrores() { fijarInformeErrores(nullptr); }
};
}  // namespace

TEST(CuadroImagen, UnaExcepcionQueEscapaDeUnManejadorDelRatonSeDetieneAhi) {
    // Each of the two picture widgets, with each of its handlers throwing in turn: a click, a double click and a
    // move still give every event, in the usual order, each handler inside the window layer's boundary.
    struct Manejador {
        const char* nombre;
        char letra;  // as written into the order below
    };
    const Manejador manejadores[] = {
        {"MouseDown", 'D'}, {"MouseUp", 'U'}, {"MouseMove", 'M'}, {"Click", 'C'}, {"DblClick", '2'}};
    for (const char* widget : {"CuadroImagen", "CajaImagen"}) {
        for (const Manejador& m : manejadores) {
            SCOPED_TRACE(std::string(widget) + ", " + m.nombre + " throws");
            std::unique_ptr<SuperficieRaton> caja;
            if (std::string(widget) == "CuadroImagen") {
                caja = std::make_unique<CuadroImagen>(40, 40);
            } else {
                auto c = std::make_unique<CajaImagen>();
                QImage img(40, 40, QImage::Format_RGB32);
                img.fill(Qt::white);
                c->setPicture(img);
                caja = std::move(c);
            }
            std::string orden;
            int fueraDelLimite = 0;  // handlers that ran with no handler boundary around them
            auto ocurre = [&](char letra) {
                orden += letra;
                if (manejadoresEnCurso() != 1) ++fueraDelLimite;
                if (letra == m.letra) throw ErrorPlataforma(53);
            };
            caja->MouseDown = [&](int, int, double, double) { ocurre('D'); };
            caja->MouseUp = [&](int, int, double, double) { ocurre('U'); };
            caja->MouseMove = [&](int, int, double, double) { ocurre('M'); };
            caja->Click = [&] { ocurre('C'); };
            caja->DblClick = [&] { ocurre('2'); };
            caja->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(caja.get()));
            InformesDeErrores informes;
            QTest::mouseMove(caja.get(), QPoint(10, 10));  // so that the press brings no move of its own
            orden.clear();
            informes.mensajes.clear();
            try {
                QTest::mousePress(caja.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
                QTest::mouseRelease(caja.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
                QTest::mouseDClick(caja.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
                QTest::mouseRelease(caja.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
                QTest::mouseMove(caja.get(), QPoint(30, 20));
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the error left the widget's event: " << e.what();
            }

            EXPECT_EQ(orden, "DUC2UM");
            EXPECT_EQ(fueraDelLimite, 0);
            // One report for each run of the handler that threw, naming the error.
            const auto veces = std::count(orden.begin(), orden.end(), m.letra);
            EXPECT_EQ(informes.mensajes.size(), veces) << informes.mensajes.join(u'|').toStdString();
            for (const QString& mensaje : informes.mensajes)
                EXPECT_TRUE(mensaje.contains("53")) << mensaje.toStdString();
            EXPECT_EQ(manejadoresEnCurso(), 0);
        }
    }
}

// ---- Stored pictures drawn by code are made only when first shown or read.

namespace {
QImage imagenDePrueba(int ancho, int alto, QRgb color) {
    QImage img(ancho, alto, QImage::Format_RGB32);
    img.fill(color);
    img.setPixel(0, 0, qRgb(1, 2, 3));
    return img;
}
}  // namespace

TEST(CajaImagen, UnaImagenGuardadaSeHaceAlMostrarseOLeerseYUnaSolaVez) {
    int hechas = 0;
    CajaImagen c;
    c.setPicture(
        [&] {
            ++hechas;
            return imagenDePrueba(6, 3, qRgb(0, 0, 200));
        },
        QSize(6, 3));
    EXPECT_EQ(c.size(), QSize(6, 3)) << "not stretched, the box takes the size it was given";
    EXPECT_TRUE(c.imagenPendiente());
    EXPECT_EQ(hechas, 0);
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    const QImage visto = c.grab().toImage();
    EXPECT_EQ(hechas, 1);
    EXPECT_EQ(visto.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(visto.pixel(5, 2), qRgb(0, 0, 200));
    EXPECT_EQ(c.Picture().size(), QSize(6, 3));
    EXPECT_EQ(hechas, 1);

    // Read without being shown; a picture set afterwards replaces the pending one.
    CajaImagen oculta;
    oculta.setStretch(true);
    oculta.setPicture([&] {
        ++hechas;
        return imagenDePrueba(2, 2, qRgb(9, 9, 9));
    });
    EXPECT_EQ(hechas, 1);
    EXPECT_EQ(oculta.Picture().pixel(1, 1), qRgb(9, 9, 9));
    EXPECT_EQ(hechas, 2);
    oculta.setPicture([&] {
        ++hechas;
        return QImage();
    });
    oculta.setPicture(imagenDePrueba(3, 3, qRgb(7, 7, 7)));
    EXPECT_FALSE(oculta.imagenPendiente());
    EXPECT_EQ(oculta.Picture().pixel(2, 2), qRgb(7, 7, 7));
    EXPECT_EQ(hechas, 2) << "the replaced picture is never made";
}

TEST(CuadroImagen, SuImagenDeFondoGuardadaSeHaceAlMostrarseConLoDibujadoEncima) {
    int hechas = 0;
    CuadroImagen c(20, 10, nullptr, RGB(0, 0, 255));
    c.lienzo().setPicture([&] {
        ++hechas;
        return imagenDePrueba(8, 4, qRgb(200, 0, 0));
    });
    EXPECT_FALSE(c.lienzo().imagenCreada());
    EXPECT_EQ(hechas, 0);
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    const QImage visto = c.grab().toImage();
    EXPECT_TRUE(c.lienzo().imagenCreada());
    EXPECT_EQ(hechas, 1);
    EXPECT_EQ(visto.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(visto.pixel(7, 3), qRgb(200, 0, 0));
    EXPECT_EQ(visto.pixel(8, 3), qRgb(0, 0, 255)) << "BackColor beyond the background picture";
    c.lienzo().Cls();
    EXPECT_EQ(c.lienzo().Point(7, 3), RGB(200, 0, 0));
    EXPECT_EQ(hechas, 1);
}
