/*
 * Shows the open, save and colour dialogs for a DialogoComun: its fields are copied into a
 * PeticionDialogo, handed to the process-wide selector inside a nested loop, and the chosen path
 * or colour is written back to FileName or Color. The selector is a Qt-based one unless
 * fijarSelectorDialogo installs another, which lets callers swap the dialogs out. A cancel leaves
 * the fields as they were, or throws error 32755 when CancelError is set. Filters are
 * "description|patterns" pairs joined by '|', with patterns separated by ';'.
 */
#include "platform/dialogo_comun.h"

#include "platform/error.h"
#include "platform/ventana.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

namespace plataforma {

namespace {

// The default selector, which builds modal Qt dialogs parented to whatever window is active.
class SelectorQt : public SelectorDialogo {
public:
    std::optional<QString> elegirArchivo(const PeticionDialogo& p) override {
        QFileDialog d(QApplication::activeWindow(), p.titulo);
        // Qt's own dialog, so it looks and behaves the same on every desktop and under a virtual display.
        d.setOption(QFileDialog::DontUseNativeDialog, true);
        // Only Guardar gives a save dialog; Abrir and any other kind open one.
        d.setAcceptMode(p.tipo == PeticionDialogo::Guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // A name that does not exist is accepted in both: the callers' own steps deal with a missing file.
        d.setFileMode(QFileDialog::AnyFile);
        // Qt asks before overwriting unless told not to, so the prompt stays only when the flag
        // asks for it.
        if (!(p.flags & cdl::cdlOFNOverwritePrompt)) d.setOption(QFileDialog::DontConfirmOverwrite, true);
        // Patterns match letters in either case, as on the original platform.
        d.setFilter(d.filter() & ~QDir::CaseSensitive);
        const QStringList filtros = DialogoComun::filtrosQt(p.filtro);
        if (!filtros.isEmpty()) {
            d.setNameFilters(filtros);
            // indiceFiltro is 1-based and forced into range: with 3 filters, 0 selects the first
            // and 5 clamps to 3, which is index 2.
            const int i = std::clamp(p.indiceFiltro, 1, static_cast<int>(filtros.size())) - 1;
            d.selectNameFilter(filtros.at(i));
        }
        if (!p.extensionDefecto.isEmpty()) d.setDefaultSuffix(p.extensionDefecto);
        if (!p.nombreArchivo.isEmpty()) {
            const QFileInfo f(p.nombreArchivo);
            // The folder is taken only from an absolute path whose folder exists, but the file
            // name is preselected either way.
            if (f.isAbsolute() && f.dir().exists()) d.setDirectory(f.dir());
            d.selectFile(f.fileName());
        }
        for (;;) {
            if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
            const QString elegido = d.selectedFiles().constFirst();
            const QFileInfo info(elegido);
            // The folder is checked only under cdlOFNPathMustExist; a missing one shows the
            // warning and the loop runs the dialog again.
            if (!(p.flags & cdl::cdlOFNPathMustExist) || info.dir().exists()) return elegido;
            // The folder must exist: say so with Qt's own (translated) words and let the user choose again.
            QMessageBox::warning(&d, d.windowTitle(),
                                 QCoreApplication::translate("QFileDialog",
                                                             "%1\nDirectory not found.\nPlease verify the "
                                                             "correct directory name was given.")
                                     .arg(info.path()));
        }
    }

    std::optional<Color> elegirColor(const PeticionDialogo& p) override {
        QColorDialog d(QApplication::activeWindow());
        d.setOption(QColorDialog::DontUseNativeDialog, true);
        // The colour dialog keeps the platform's own title, as the original's did.
        d.setCurrentColor((p.flags & cdl::cdlCCRGBInit) ? aQColor(p.color) : QColor(Qt::black));
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return desdeQColor(d.selectedColor());
    }
};

// Built on first use; handing out the stored pointer by reference is what lets
// fijarSelectorDialogo replace it in place.
std::shared_ptr<SelectorDialogo>& actual() {
    static std::shared_ptr<SelectorDialogo> s = std::make_shared<SelectorQt>();
    return s;
}

}  // namespace

// The reference can dangle once fijarSelectorDialogo replaces the selector, unless another owner
// still shares it.
SelectorDialogo& selectorDialogo() { return *actual(); }

void fijarSelectorDialogo(std::shared_ptr<SelectorDialogo> s) {
    // Passing null restores the Qt selector.
    actual() = s ? std::move(s) : std::make_shared<SelectorQt>();
}

// For "Pictures|*.bmp; *.jpg|All|*.*", indice 1 gives pos 1 and {"*.bmp", "*.jpg"}; indice 3 gives
// pos 5, which is past the 4 parts, so the result is empty.
QStringList DialogoComun::patronesFiltro(const QString& filtro, int indice) {
    const QStringList partes = filtro.split(QLatin1Char('|'));
    const int pos = 2 * (indice - 1) + 1;
    if (indice < 1 || pos >= partes.size()) return {};
    QStringList r;
    for (const QString& p : partes.at(pos).split(QLatin1Char(';'), Qt::SkipEmptyParts)) r << p.trimmed();
    return r;
}

// Only the name part of the path is matched, without regard to case; an empty list matches
// nothing.
bool DialogoComun::coincideConPatrones(const QString& nombreArchivo, const QStringList& patrones) {
    const QString nombre = QFileInfo(nombreArchivo).fileName();
    for (const QString& p : patrones) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(nombre).hasMatch()) return true;
    }
    return false;
}

// "Pictures|*.bmp; *.jpg|All|*.*" gives "Pictures (*.bmp *.jpg)" and "All (*.*)"; a trailing
// description with no patterns is dropped.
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
    if (ext.isEmpty() || ruta.isEmpty()) return ruta;
    // Only the file name is checked, so a dot in a folder name does not count: "a.b/carta" with
    // "bmp" becomes "a.b/carta.bmp".
    if (QFileInfo(ruta).fileName().contains(QLatin1Char('.'))) return ruta;
    return ruta + QLatin1Char('.') + ext;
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

// Runs the chooser as a nested loop; a cancel raises the original's error when CancelError asks for it.
template <class F>
static auto elegirConCancelacion(bool cancelError, F&& elegir) {
    // The chooser's own return type, an optional that is empty on cancel.
    decltype(elegir()) elegido;
    {
        BucleAnidado anidado;
        elegido = elegir();
    }
    // The nested-loop guard has already been destroyed here, so the exception is thrown outside
    // it.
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
