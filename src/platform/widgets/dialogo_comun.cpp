#include "platform/widgets/dialogo_comun.h"

#include "platform/archivos.h"
#include "platform/error.h"
#include "platform/widgets/dialogos.h"
#include "platform/widgets/ventana.h"

#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>

namespace plataforma {

namespace {

// The detail view's dates and sizes come from the machine's own locale; the program speaks Spanish whatever the
// machine's, so they are written again in the program's locale (Spanish, the default set at start-up).
class VistaEnEspañol : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int rol) const override {
        auto* modelo = qobject_cast<QFileSystemModel*>(sourceModel());
        if (rol != Qt::DisplayRole || !modelo || !indice.isValid()) return QIdentityProxyModel::data(indice, rol);
        const QModelIndex fuente = mapToSource(indice);
        switch (indice.column()) {
        case ColumnaTamaño:
            if (modelo->isDir(fuente)) break;
            return QLocale().formattedDataSize(modelo->size(fuente));
        case ColumnaFecha: {
            const QDateTime fecha = modelo->lastModified(fuente);
            if (!fecha.isValid()) break;
            return QLocale().toString(fecha, QLocale::ShortFormat);
        }
        default: break;
        }
        return QIdentityProxyModel::data(indice, rol);
    }

private:
    static constexpr int ColumnaTamaño = 1;  // QFileSystemModel's columns: name, size, type, date
    static constexpr int ColumnaFecha = 3;
};

class SelectorQt : public SelectorDialogo {
public:
    std::optional<QString> elegirArchivo(const PeticionDialogo& p) override {
        QFileDialog d(QApplication::activeWindow(), p.titulo);
        prepararDialogoArchivo(d, p);
        return elegirConCarpetaExistente(
            p.flags,
            [&]() -> std::optional<QString> {
                if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
                return d.selectedFiles().constFirst();
            },
            [&](const QString& aviso) { QMessageBox::warning(&d, d.windowTitle(), aviso); });
    }

    std::optional<Color> elegirColor(const PeticionDialogo& p) override {
        QColorDialog d(QApplication::activeWindow());
        d.setOption(QColorDialog::DontUseNativeDialog, true);
        // The colour dialog keeps Qt's own title: DialogTitle names only the file dialogs.
        d.setCurrentColor((p.flags & cdl::cdlCCRGBInit) ? aQColor(p.color) : QColor(Qt::black));
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return desdeQColor(d.selectedColor());
    }
};

std::shared_ptr<SelectorDialogo>& actual() {
    static std::shared_ptr<SelectorDialogo> s = std::make_shared<SelectorQt>();
    return s;
}

}  // namespace

void prepararDialogoArchivo(QFileDialog& d, const PeticionDialogo& p) {
    // Qt's own dialog, so it looks and behaves the same on every desktop and under a virtual display.
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    d.setProxyModel(new VistaEnEspañol(&d));
    d.setAcceptMode(p.tipo == PeticionDialogo::Guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name that does not exist is accepted in both: the callers' own steps deal with a missing file.
    d.setFileMode(QFileDialog::AnyFile);
    if (!(p.flags & cdl::cdlOFNOverwritePrompt)) d.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Patterns match letters in either case: "*.jpg" also lists "FOTO.JPG".
    d.setFilter(d.filter() & ~QDir::CaseSensitive);
    const QStringList filtros = DialogoComun::filtrosQt(p.filtro);
    if (!filtros.isEmpty()) {
        d.setNameFilters(filtros);
        const int i = std::clamp(p.indiceFiltro, 1, static_cast<int>(filtros.size())) - 1;
        d.selectNameFilter(filtros.at(i));
    }
    if (!p.extensionDefecto.isEmpty()) d.setDefaultSuffix(p.extensionDefecto);
    // Without a folder of its own the dialog would open in the folder the program was started from.
    const QFileInfo f(p.nombreArchivo);
    if (!p.nombreArchivo.isEmpty() && f.isAbsolute() && f.dir().exists())
        d.setDirectory(f.dir());
    else
        d.setDirectory(carpetaInicialDialogo());
    if (!p.nombreArchivo.isEmpty()) d.selectFile(f.fileName());
}

std::optional<QString> elegirConCarpetaExistente(int flags, const std::function<std::optional<QString>()>& elegir,
                                                 const std::function<void(const QString&)>& avisar) {
    for (;;) {
        std::optional<QString> elegido = elegir();
        if (!elegido) return std::nullopt;
        const QFileInfo info(*elegido);
        if (!(flags & cdl::cdlOFNPathMustExist) || info.dir().exists()) return elegido;
        // The folder must exist: say so and let the user choose again.
        avisar(avisoCarpetaNoExiste(info.path()));
    }
}

QString avisoCarpetaNoExiste(const QString& carpeta) {
    // Qt's own words for its dialog's warning, in the program's language.
    return QCoreApplication::translate("QFileDialog",
                                       "%1\nDirectory not found.\nPlease verify the correct directory name was given.")
        .arg(carpeta);
}

bool confirmarReemplazo(const QString& ruta, const QString& titulo) {
    // Qt's own words for its dialog's question, in the program's language.
    const QString texto = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                              .arg(QFileInfo(ruta).fileName());
    return MsgBox(texto, vbYesNo + vbExclamation + vbDefaultButton2, titulo) == vbYes;
}

QString carpetaInicialDialogo() {
    const QString imagenes = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!imagenes.isEmpty() && QFileInfo(imagenes).isDir()) return imagenes;
    return QDir::homePath();
}

SelectorDialogo& selectorDialogo() { return *actual(); }

void fijarSelectorDialogo(std::shared_ptr<SelectorDialogo> s) {
    actual() = s ? std::move(s) : std::make_shared<SelectorQt>();
}

QStringList DialogoComun::patronesFiltro(const QString& filtro, int indice) {
    const QStringList partes = filtro.split(QLatin1Char('|'));
    const int pos = 2 * (indice - 1) + 1;
    if (indice < 1 || pos >= partes.size()) return {};
    QStringList r;
    for (const QString& p : partes.at(pos).split(QLatin1Char(';'), Qt::SkipEmptyParts)) r << p.trimmed();
    return r;
}

bool DialogoComun::coincideConPatrones(const QString& nombreArchivo, const QStringList& patrones) {
    const QString nombre = QFileInfo(nombreArchivo).fileName();
    for (const QString& p : patrones) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(nombre).hasMatch()) return true;
    }
    return false;
}

QStringList DialogoComun::filtrosQt(const QString& filtro) {
    QStringList r;
    const QStringList partes = filtro.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QStringList pats = partes.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (auto& p : pats) p = p.trimmed();
        r << QStringLiteral("%1 (%2)").arg(partes.at(i), pats.join(QLatin1Char(' ')));
    }
    return r;
}

QString DialogoComun::conExtension(const QString& ruta, const QString& extension) {
    QString ext = extension;
    while (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
    if (ext.isEmpty() || ruta.isEmpty() || tieneSufijo(ruta)) return ruta;
    return conSufijo(ruta, ext);
}

PeticionDialogo DialogoComun::peticion(PeticionDialogo::Tipo tipo) const {
    PeticionDialogo p;
    p.tipo = tipo;
    p.titulo = DialogTitle;
    p.filtro = Filter;
    p.indiceFiltro = FilterIndex;
    p.nombreArchivo = FileName;
    p.extensionDefecto = DefaultExt;
    p.flags = Flags;
    p.color = Color;
    return p;
}

// Runs the chooser as a nested loop; a cancel raises error 32755 when CancelError asks for it.
template <class F>
static auto elegirConCancelacion(bool cancelError, F&& elegir) {
    decltype(elegir()) elegido;
    {
        BucleAnidado anidado;
        elegido = elegir();
    }
    if (!elegido && cancelError)
        throw ErrorPlataforma(errores::DialogoCancelado, QStringLiteral("Cancel was selected."));
    return elegido;
}

void DialogoComun::mostrarArchivo(PeticionDialogo::Tipo tipo) {
    const PeticionDialogo p = peticion(tipo);
    const std::optional<QString> elegido =
        elegirConCancelacion(CancelError, [&] { return selectorDialogo().elegirArchivo(p); });
    if (!elegido) return;
    QString ruta = *elegido;
    // A typed name without extension gets the default one; an existing file of that bare name is opened as is.
    if (!(tipo == PeticionDialogo::Abrir && QFileInfo::exists(ruta))) ruta = conExtension(ruta, DefaultExt);
    FileName = ruta;
}

void DialogoComun::ShowOpen() { mostrarArchivo(PeticionDialogo::Abrir); }
void DialogoComun::ShowSave() { mostrarArchivo(PeticionDialogo::Guardar); }

void DialogoComun::ShowColor() {
    const PeticionDialogo p = peticion(PeticionDialogo::ElegirColor);
    const std::optional<TipoColor> elegido =
        elegirConCancelacion(CancelError, [&] { return selectorDialogo().elegirColor(p); });
    if (elegido) Color = *elegido;
}

}  // namespace plataforma
