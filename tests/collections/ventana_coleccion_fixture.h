#pragma once
// A fresh program for every collection-window test (prueba::ProgramaNuevo) on a white background, with fixture
// collection files written into the test's folder and helpers that drive the collection windows.
#include "app/form1.h"
#include "app/module1.h"
#include "app/ventanas.h"
#include "collections/f_coleccion.h"
#include "collections/f_cromos.h"
#include "logic/collections/archivo_coleccion.h"
#include "logic/collections/codigos.h"
#include "logic/collections/flujo_clave.h"
#include "platform/aleatorio.h"
#include "platform/widgets/ventana.h"
#include "support/colecciones_fixtures.h"
#include "support/dialogos_guion.h"
#include "support/programa_nuevo.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

class VentanaDeColeccion : public prueba::ProgramaNuevo {
protected:
    using Tipo = colecciones::TipoColeccion;
    static constexpr Tipo Cuños = Tipo::Cuños;
    static constexpr Tipo Cromos = Tipo::Cromos;

    void SetUp() override {
        ProgramaNuevo::SetUp();
        Module1().Color_fondo = plataforma::Blanco;
    }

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
};
