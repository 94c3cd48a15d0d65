// Picture files of Form1: loading a die or a stamp picture, saving the composite and the collection windows'
// checklist pictures as JPEG (a BMP when the JPEG cannot be written), and the preview of what was saved.
#include "app/form1.h"

#include "app/f_vista_p.h"
#include "app/module1.h"
#include "app/ventanas.h"
#include "collections/ventana_coleccion.h"
#include "logic/app/archivos_imagen.h"
#include "platform/archivos.h"
#include "platform/error.h"
#include "platform/imagenes.h"
#include "platform/widgets/dialogo_comun.h"
#include "platform/widgets/dialogos.h"
#include "platform/widgets/diseno.h"

#include <exception>

using namespace plataforma;

namespace {
constexpr int FlagsArchivo = cdl::cdlOFNPathMustExist | cdl::cdlOFNOverwritePrompt;  // 2050
}  // namespace

void Form1::construir_archivos() {
    crearConDiseño(Command1, cliente(),
                   px(424, 312, 81, 41, QStringLiteral("GUARDAR"), QStringLiteral("CREAR ARCHIVO")));
    Command1->Click = [this] { Command1_Click(); };
}

// ---- loading ---------------------------------------------------------------------------------------------------

QString Form1::Elige_imagen(const QString& extension, const QString& filtro) {
    // The title is left as the dialog's last use left it.
    CommonDialog1.CancelError = true;
    CommonDialog1.DefaultExt = extension;
    CommonDialog1.FileName.clear();
    CommonDialog1.Filter = filtro;
    CommonDialog1.FilterIndex = 1;
    CommonDialog1.Flags = FlagsArchivo;
    CommonDialog1.ShowOpen();
    return CommonDialog1.FileName;
}

void Form1::menu_carga_matasellos_Click() {
    Refrescar();
    try {
        const QString ruta = Elige_imagen(QStringLiteral("bmp"), QStringLiteral("CUÑOS BMP |*.bmp"));
        if (ruta.isEmpty()) return;
        // Read in full before anything changes: a file that is not a picture leaves the postmark as it was.
        const QImage cuño = leerImagen(ruta);
        Entrega_cuño(cuño);
        Picture3->Refresh();
        Carga_cuño();
        traerAlFrente();
        // A die of the user's own: arc personalisation is allowed again.
        Module1().Cuño_no_poseido = false;
    } catch (const std::exception&) {
    }
}

void Form1::menu_carga_sello_Click() {
    Refrescar();
    try {
        const QString ruta = Elige_imagen(QStringLiteral("jpg"), QStringLiteral("SELLOS JPG |*.jpg"));
        if (ruta.isEmpty()) return;
        const QImage sello = leerImagen(ruta);
        Entrega_sello(sello);
        Image_carga->Refresh();
        Calcula_relacion();
        Carga_cuño();
        traerAlFrente();
    } catch (const std::exception&) {
    }
}

// ---- saving ----------------------------------------------------------------------------------------------------

void Form1::Guarda_imagen(const QImage& fuente, const QString& nombrePropuesto) {
    CommonDialog1.CancelError = true;
    CommonDialog1.DialogTitle = QStringLiteral("GUARDAR IMAGEN");
    CommonDialog1.DefaultExt = QStringLiteral("jpg");
    CommonDialog1.FileName = nombrePropuesto;
    CommonDialog1.Filter = QStringLiteral("Archivos jpg |*.jpg");
    CommonDialog1.FilterIndex = 1;
    CommonDialog1.Flags = FlagsArchivo;
    CommonDialog1.ShowSave();
    const QString ruta = CommonDialog1.FileName;

    // Encoded in memory and written through a temporary file beside the target: no fixed temporary path, and
    // never a half-written picture under the user's name.
    QString escrita = ruta;
    if (DIWriteJpg(fuente, ruta, Calidad_jpg, 0) != 1) {
        MsgBox(QStringLiteral("Sucedio un error al grabar en jpg, se grabará en bmp"), vbOKOnly);
        escrita = archivos_imagen::Ruta_bmp(ruta);
        // The dialog asked about the name chosen, not about this one: an older file of this name is replaced
        // only when the user says so, as the dialog would have asked.
        if (existeArchivo(escrita) && !confirmarReemplazo(escrita, CommonDialog1.DialogTitle)) return;
        guardarBmp(fuente, escrita);
    }

    F_vista_P& vista = Ventanas::F_vista_P();
    // Centred on the screen, its size unchanged.
    vista.centrar();
    // The file that was actually written, read back from disk.
    vista.Image1->setPicture(leerImagen(escrita));
    vista.fijarColorFondo(Module1().Color_fondo);
    vista.Image1->Refresh();
    vista.mostrarModal();
}

void Form1::Command1_Click() {
    // A pending change is drawn first, with the code and the frames back on it, so that the saved picture is
    // the finished one.
    const bool pendiente = Redibujar;
    Refrescar();
    if (pendiente) Cola_diseño();
    Ventanas::F_vista_P().fijarTitulo(QStringLiteral("Cuida la combinación de colores en JPG"));
    try {
        const CajaTotal& caja = Dibujo.Calcula_caja_total();
        const QRect rect = archivos_imagen::Rectangulo_recorte(caja, Marco_exterior, Ancho_marco_exterior);
        archivos_imagen::Recorta(Dibujo.Picture1, rect, Dibujo.Picture4);
        Guarda_imagen(Dibujo.Picture4.Image(), QStringLiteral("sello de hoy"));
    } catch (const ErrorPlataforma& e) {
        if (e.numero() == errores::DiscoNoPreparado)
            MsgBox(QStringLiteral("NO TIENES PREPARADA LA UNIDAD DE DISCO"), vbInformation + vbOKOnly,
                   QStringLiteral("HAY UN PROBLEMA EN LA UNIDAD"));
    } catch (const std::exception&) {
    }
    if (asegurarCargada()) traerAlFrente();
}

void Form1::Imprimir_imagen_coleccion(const QString& nombre, colecciones::TipoColeccion tipo) {
    // The preview asks the user to send the picture. Every failure ends the save silently.
    Ventanas::F_vista_P().fijarTitulo(QStringLiteral("Manda la imagen y dile los que tienes"));
    try {
        const QImage fuente = Ventanas::coleccion(tipo).Picture1->lienzo().Image();
        Guarda_imagen(fuente, nombre);
    } catch (const std::exception&) {
    }
}
