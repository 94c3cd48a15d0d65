// Start-up loads every window hidden; their picture surfaces make their images only when first used, and a
// window shown afterwards looks exactly as it did when every surface was made (and cleared) at load.
#include "collections/f_gene_sellos.h"
#include "games/logica/f_logica.h"
#include "games/puzzle/f_puzzle.h"
#include "platform/lienzo.h"
#include "platform/widgets/cuadro_imagen.h"
#include "shell_fixture.h"
#include "simulator/window/f_k5193.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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
    {"F_puzzle", []() -> Ventana& { return Ventanas::F_puzzle(); }},
    {"F_K5193", []() -> Ventana& { return Ventanas::F_K5193(); }},
    {"F_gene_Sellos", []() -> Ventana& { return Ventanas::F_gene_Sellos(); }},
    {"F_Logica", []() -> Ventana& { return Ventanas::F_Logica(); }},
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
    F_Logica& logica = Ventanas::F_Logica();
    ASSERT_TRUE(logica.estaCargada());
    EXPECT_TRUE(logica.I_patron->imagenPendiente()) << "the game prepared at load takes no sheet yet";
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(logica.P_selecciona[i]->lienzo().imagenCreada()) << "palette box " << i;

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

// The simulator's dials and radar scope are drawn only when first read or shown, and then come out as they
// did when they were drawn at load.
TEST_F(SuperficiesArranque, LasEsferasDelSimuladorSeDibujanAlUsarseComoAlCargar) {
    const std::vector<std::pair<const char*, std::function<CuadroImagen*(F_K5193&)>>> superficies = {
        {"P_manometro", [](F_K5193& k) { return k.P_manometro.get(); }},
        {"P_brujula", [](F_K5193& k) { return k.P_brujula.get(); }},
        {"P_oxigeno", [](F_K5193& k) { return k.P_oxigeno.get(); }},
        {"P_baterias", [](F_K5193& k) { return k.P_baterias.get(); }},
        {"P_fuel", [](F_K5193& k) { return k.P_fuel.get(); }},
        {"P_radar", [](F_K5193& k) { return k.P_radar.get(); }},
    };
    std::vector<QImage> alCargar;
    {
        CreacionInmediata todas;
        arrancar();
        for (const auto& [nombre, superficie] : superficies)
            alCargar.push_back(superficie(Ventanas::F_K5193())->lienzo().Image());
    }
    deNuevo();
    arrancar();
    F_K5193& k = Ventanas::F_K5193();
    for (size_t i = 0; i < superficies.size(); ++i) {
        SCOPED_TRACE(superficies[i].first);
        Lienzo& l = superficies[i].second(k)->lienzo();
        EXPECT_FALSE(l.imagenCreada()) << "drawn at start-up, when nobody sees it";
        EXPECT_TRUE(l.Image() == alCargar[i]);
    }
}
