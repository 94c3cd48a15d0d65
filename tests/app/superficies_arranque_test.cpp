// Start-up loads every window hidden; their picture surfaces make their images only when first used, and a
// window shown afterwards looks exactly as it did when every surface was made (and cleared) at load.
#include "collections/f_gene_sellos.h"
#include "games/puzzle/f_puzzle.h"
#include "platform/lienzo.h"
#include "platform/widgets/cuadro_imagen.h"
#include "shell_fixture.h"
#include "simulator/window/f_k5193.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

using namespace plataforma;

namespace {

// Surfaces made while it lives make their images at once, as every surface did before they were made lazy.
struct CreacionInmediata {
    CreacionInmediata() { Lienzo::fijarCreacionInmediata(true); }
    ~CreacionInmediata() { Lienzo::fijarCreacionInmediata(false); }
};

struct VentanaMostrada {
    const char* nombre;
    std::function<Ventana&()> ventana;
};

const VentanaMostrada Mostradas[] = {
    {"F_puzzle", [] () -> Ventana& { return Ventanas::F_puzzle(); }},
    {"F_K5193", [] () -> Ventana& { return Ventanas::F_K5193(); }},
    {"F_gene_Sellos", [] () -> Ventana& { return Ventanas::F_gene_Sellos(); }},
};

}  // namespace

class SuperficiesArranque : public Programa {
protected:
    // The program started as main starts it, then `v` shown by the user; its picture on screen.
    QImage mostrarTrasArrancar(const VentanaMostrada& v) {
        arrancar();
        Ventana& w = v.ventana();
        w.mostrar();
        QCoreApplication::processEvents();
        return w.ventanaQt()->grab().toImage();
    }

    // A fresh program, as SetUp leaves it.
    void deNuevo() {
        TearDown();
        SetUp();
    }
};

TEST_F(SuperficiesArranque, LasSuperficiesDeLasVentanasOcultasNoTienenImagenHastaUsarse) {
    arrancar();
    F_puzzle& puzzle = Ventanas::F_puzzle();
    ASSERT_TRUE(puzzle.estaCargada());
    EXPECT_FALSE(puzzle.P_entrada->lienzo().imagenCreada()) << "the 1024 x 768 photograph surface";
    EXPECT_FALSE(puzzle.P_carga->lienzo().imagenCreada());
    EXPECT_FALSE(puzzle.Dsp->lienzo().imagenCreada());
    EXPECT_EQ(puzzle.P_entrada->lienzo().ancho(), 1024);
    EXPECT_EQ(puzzle.P_entrada->lienzo().alto(), 768);
    F_gene_Sellos& generadora = Ventanas::F_gene_Sellos();
    ASSERT_TRUE(generadora.estaCargada());
    EXPECT_FALSE(generadora.Imagen_coleccion->lienzo().imagenCreada());
    F_K5193& simulador = Ventanas::F_K5193();
    ASSERT_TRUE(simulador.estaCargada());
    EXPECT_FALSE(simulador.Lienzo_pantallas().imagenCreada());

    // The first read makes the image, with the design photograph in it.
    EXPECT_NE(puzzle.P_entrada->lienzo().Point(512, 384), -1);
    EXPECT_TRUE(puzzle.P_entrada->lienzo().imagenCreada());
    EXPECT_FALSE(puzzle.P_carga->lienzo().imagenCreada()) << "only the surface used";
}

TEST_F(SuperficiesArranque, UnaVentanaMostradaSeVeIgualQueConTodasLasImagenesHechasAlCargar) {
    for (const VentanaMostrada& v : Mostradas) {
        SCOPED_TRACE(v.nombre);
        deNuevo();
        const QImage diferida = mostrarTrasArrancar(v);
        deNuevo();
        QImage inmediata;
        {
            CreacionInmediata todas;
            inmediata = mostrarTrasArrancar(v);
        }
        ASSERT_FALSE(diferida.isNull());
        ASSERT_EQ(diferida.size(), inmediata.size());
        EXPECT_TRUE(diferida == inmediata) << "the window's picture differs once its surfaces are made on first use";
    }
}
