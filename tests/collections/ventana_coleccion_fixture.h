#pragma once
// A fresh program for every collection-window test: no window object, the program-wide record at its start
// values, no collection file remembered, a manual clock, scripted dialogs, and a folder for the test's files.
#include "app/form1.h"
#include "app/module1.h"
#include "app/ventanas.h"
#include "collections/f_coleccion.h"
#include "collections/f_cromos.h"
#include "logic/collections/archivo_coleccion.h"
#include "logic/collections/codigos.h"
#include "logic/collections/flujo_clave.h"
#include "platform/aleatorio.h"
#include "platform/reloj.h"
#include "platform/widgets/ventana.h"
#include "support/colecciones_fixtures.h"
#include "support/dialogos_guion.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class VentanaDeColeccion : public ::testing::Test {
protected:
    using Tipo = colecciones::TipoColeccion;
    static constexpr Tipo Cuños = Tipo::Cuños;
    static constexpr Tipo Cromos = Tipo::Cromos;

    void SetUp() override {
        ASSERT_TRUE(carpeta.isValid());
        Ventanas::fijarTerminador([](int) {});
        Ventanas::reiniciar();
        reiniciarModule1();
        Module1().Color_fondo = plataforma::Blanco;
        colecciones::olvidarColecciones();
        plataforma::generador().fijarEstado(plataforma::Generador::EstadoInicial);
        reloj = std::make_shared<plataforma::RelojManual>();
        reloj->segundos_ = 45296.25;
        plataforma::fijarReloj(reloj);
        Form1::fijarCarpetaCopiaUnica(carpeta.path());
        plataforma::fijarInformeErrores(
            [](const QString& m) { ADD_FAILURE() << "handler error: " << m.toStdString(); });
    }
    void TearDown() override {
        Ventanas::reiniciar();
        QCoreApplication::processEvents();
        plataforma::fijarInformeErrores(nullptr);
        plataforma::fijarReloj(nullptr);
        Form1::fijarCarpetaCopiaUnica({});
        colecciones::olvidarColecciones();
    }

    QString ruta(const QString& nombre) const { return carpeta.filePath(nombre); }

    // Writes a collection file made by the test and returns its path.
    QString escribirCuños(const QString& nombre, const fixtures::Coleccion& c = {}) {
        const QString r = ruta(nombre);
        fixtures::escribir(r, fixtures::datosCuños(fixtures::imagenColeccion(Cuños), c));
        return r;
    }
    QString escribirCromos(const QString& nombre, bool horizontales, fixtures::Coleccion c = {}) {
        c.orientacion = horizontales ? 253 : 252;
        const QString r = ruta(nombre);
        fixtures::escribir(r, fixtures::datosCromos(fixtures::imagenColeccion(Cromos, horizontales), c));
        return r;
    }

    static VentanaColeccion& ventana(Tipo t) {
        if (t == Cuños) return Ventanas::F_Coleccion();
        return Ventanas::F_Cromos();
    }

    // CARGA COLECCION with the dialog choosing `archivo`.
    static void cargar(Tipo t, const QString& archivo) {
        prueba::GuionDialogos guion;
        guion.abrir(archivo);
        ventana(t).C_carga->pulsar();
    }

    // The code of item n in a fixture collection (seed 10 + n unless the test chose others).
    static QString codigo(int n, int semilla = -1) {
        return colecciones::Codigo_regalo(static_cast<uint8_t>(semilla < 0 ? 10 + n : semilla), n);
    }

    // Types letters into the seven boxes as text set into each box (one letter each), then presses VALIDAR.
    static void teclear(VentanaColeccion& v, const QString& letras) {
        for (int i = 0; i < 7; ++i) v.Text1[i]->setText(letras.mid(i, 1));
        v.C_validar->pulsar();
    }

    static QString cajas(VentanaColeccion& v) {
        QString s;
        for (int i = 0; i < 7; ++i) s += v.Text1[i]->text();
        return s;
    }

    // A mouse button pressed and released on item image `indice`.
    static void pulsarItem(VentanaColeccion& v, int indice, Qt::MouseButton boton) {
        plataforma::CajaImagen* im = v.imagenItem(indice);
        QTest::mouseClick(im, boton, Qt::NoModifier, QPoint(5, 5));
    }

    static void mostrarActiva(plataforma::Ventana& v) {
        v.mostrar();
        v.ventanaQt()->activateWindow();
        QCoreApplication::processEvents();
        (void)QTest::qWaitForWindowActive(v.ventanaQt(), 1000);
    }

    QTemporaryDir carpeta;
    std::shared_ptr<plataforma::RelojManual> reloj;
};
