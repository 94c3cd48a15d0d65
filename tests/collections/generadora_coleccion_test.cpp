// From the generator to the collection windows: a collection made from the user's pictures loads in its
// window with nothing owned, and every item's code makes that item owned.
#include "collections/f_gene_sellos.h"
#include "logic/collections/generadora.h"
#include "platform/imagenes.h"
#include "ventana_coleccion_fixture.h"

namespace {

using colecciones::ClaseGenerada;

class GeneradoraAColeccion : public VentanaDeColeccion {
protected:
    // Fills every slot of the kind with a plain picture of item n's colour and saves the collection at `destino`.
    void generar(ClaseGenerada clase, const QString& destino) {
        F_gene_Sellos& g = Ventanas::F_gene_Sellos();
        g.estadoNormal();
        g.mostrar();
        switch (clase) {
        case ClaseGenerada::Cuños: g.Menu_crea_c_cuños->elegir(); break;
        case ClaseGenerada::CromosHorizontales: g.Menu_crea_c_cromos_H->elegir(); break;
        default: g.Menu_crea_c_cromos_V->elegir(); break;
        }
        prueba::GuionDialogos guion;
        for (int i = 0; i < 16; ++i) {
            if (!colecciones::casillaUsada(clase, i)) continue;
            QImage img(37, 29, QImage::Format_RGB32);  // any size: cut or stretched into the tile
            img.fill(plataforma::aQRgb(fixtures::colorDeItem(i + 1)));
            const QString foto = ruta(QStringLiteral("foto%1.bmp").arg(i));
            plataforma::guardarBmp(img, foto);
            guion.abrir(foto);
            QTest::mouseClick(g.Imagen_Cromo_C[i], Qt::LeftButton);
        }
        ASSERT_TRUE(g.C_Crea_Cromos->isVisibleTo(g.ventanaQt()));
        guion.guardar(destino);
        QTest::mouseClick(g.C_Crea_Cromos, Qt::LeftButton);
        ASSERT_TRUE(QFileInfo::exists(destino));
    }

    // The collection window holds the new collection: nothing owned, every code valid; then the code of
    // `item` typed into its boxes makes it owned, in memory and in the file.
    void comprobarEnVentana(Tipo tipo, int item) {
        VentanaColeccion& v = ventana(tipo);
        const bool cuños = tipo == Cuños;
        EXPECT_TRUE(cuños ? Module1().Cuños_cargados : Module1().Cromos_cargados);
        const auto& poseidos = cuños ? Module1().Cuños_poseidos : Module1().Cromos_poseidos;
        const auto& codigos = cuños ? Module1().Codigos_cuños : Module1().Codigos_cromos;
        for (int n = 1; n <= 16; ++n) {
            EXPECT_FALSE(poseidos[size_t(n)]) << n;
            EXPECT_EQ(colecciones::itemValidado(codigos[size_t(n)], codigos), n) << n;
        }
        const QString archivo = colecciones::archivoDeColeccion(tipo);
        const QByteArray antes = fixtures::leer(archivo);
        teclear(v, codigos[size_t(item)]);
        for (int n = 1; n <= 16; ++n) {
            EXPECT_EQ(poseidos[size_t(n)], n == item) << n;
        }
        // The mark went into the file: loading it again shows the item owned.
        EXPECT_NE(fixtures::leer(archivo), antes);
        const colecciones::ColeccionLeida otra = colecciones::leerColeccion(archivo, tipo);
        EXPECT_TRUE(otra.poseidos[size_t(item)]);
        EXPECT_EQ(otra.codigos, codigos);
    }
};

TEST_F(GeneradoraAColeccion, ColeccionDeCuñosHechaConLaGeneradoraSeCargaYSeCompleta) {
    const QString archivo = ruta("Mis_cuños.cpw");
    generar(ClaseGenerada::Cuños, archivo);
    cargar(Cuños, archivo);
    // The window's collection picture is the generator's: each tile's picture at its top left.
    const QImage img = ventana(Cuños).I_coleccion->Picture();
    ASSERT_EQ(img.size(), QSize(480, 480));
    for (int n = 1; n <= 16; ++n) {
        if (n == 13) continue;
        const QPoint e = colecciones::esquinaTesela(ClaseGenerada::Cuños, n - 1);
        EXPECT_EQ(plataforma::desdeQRgb(img.pixel(e.x() + 5, e.y() + 5)), fixtures::colorDeItem(n)) << n;
        EXPECT_EQ(img.pixel(e.x() + 60, e.y() + 60) & 0xFFFFFF, 0xFFFFFFu) << n;  // past the small picture
    }
    comprobarEnVentana(Cuños, 7);
}

TEST_F(GeneradoraAColeccion, ColeccionDeCromosHechaConLaGeneradoraSeCargaYSeCompleta) {
    for (const bool horizontales : {true, false}) {
        const QString archivo = ruta(horizontales ? "h.ppw" : "v.ppw");
        generar(horizontales ? ClaseGenerada::CromosHorizontales : ClaseGenerada::CromosVerticales, archivo);
        cargar(Cromos, archivo);
        EXPECT_EQ(ventana(Cromos).horizontales(), horizontales);
        const QImage img = ventana(Cromos).I_coleccion->Picture();
        EXPECT_EQ(img.size(), horizontales ? QSize(640, 480) : QSize(480, 640));
        comprobarEnVentana(Cromos, 16);
    }
}

}  // namespace
