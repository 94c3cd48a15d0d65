#pragma once
// The common dialog object: open, save and colour dialogs driven by sticky properties. A property that an
// operation does not set keeps the value of the previous use (the title included).
#include "platform/color.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;

namespace plataforma {

namespace cdl {
constexpr int cdlCCRGBInit = 0x1;           // colour dialog: start from Color
constexpr int cdlOFNOverwritePrompt = 0x2;  // save: ask before overwriting
constexpr int cdlOFNPathMustExist = 0x800;
}  // namespace cdl

// What the dialog is shown with; the chooser behind the dialog receives it.
struct PeticionDialogo {
    enum Tipo { Abrir, Guardar, ElegirColor };
    Tipo tipo = Abrir;
    QString titulo;
    QString filtro;        // "desc|pattern|desc|pattern"
    int indiceFiltro = 1;  // 1-based
    QString nombreArchivo;
    QString extensionDefecto;
    int flags = 0;
    Color color = 0;
};

// The chooser behind the common dialog: Qt's dialogs, or a scripted one in tests. nullopt = cancelled.
class SelectorDialogo {
public:
    virtual ~SelectorDialogo() = default;
    virtual std::optional<QString> elegirArchivo(const PeticionDialogo& p) = 0;
    virtual std::optional<Color> elegirColor(const PeticionDialogo& p) = 0;
};

SelectorDialogo& selectorDialogo();

// The folder a file dialog opens in when its file name names no folder of its own: the user's pictures folder,
// or the home folder when there is none.
QString carpetaInicialDialogo();
// The question the save dialog asks before it replaces an existing file (with the overwrite prompt flag), for a
// file that the program itself is about to replace: "<name> ya existe. ¿Quiere reemplazarlo?" with Sí and No
// (No the default) and the exclamation icon, under `titulo`, through the message boxes of dialogos.h. True: Sí.
bool confirmarReemplazo(const QString& ruta, const QString& titulo);
// Sets Qt's file dialog up for a request, as the chooser shows it: filters, default extension, start folder and
// selected name, the overwrite prompt, and its detail view in Spanish (the tests look at what the user sees).
void prepararDialogoArchivo(QFileDialog& d, const PeticionDialogo& p);
// The file chooser's loop for the "folder must exist" flag: asks `elegir` for a name (nullopt: cancelled) and,
// while the flag is set and the name's folder does not exist, warns through `avisar` and asks again.
std::optional<QString> elegirConCarpetaExistente(int flags, const std::function<std::optional<QString>()>& elegir,
                                                 const std::function<void(const QString&)>& avisar);
// The warning for a folder that does not exist, in the program's language.
QString avisoCarpetaNoExiste(const QString& carpeta);
// Installs s (tests); nullptr puts Qt's back.
void fijarSelectorDialogo(std::shared_ptr<SelectorDialogo> s);

class DialogoComun {
public:
    using TipoColor = plataforma::Color;

    bool CancelError = false;
    QString DialogTitle;
    QString DefaultExt;
    QString FileName;
    QString Filter;
    int FilterIndex = 0;
    int Flags = 0;
    TipoColor Color = 0;

    // Each is modal. A cancel with CancelError set throws ErrorPlataforma(32755); without it, nothing changes.
    void ShowOpen();
    void ShowSave();
    void ShowColor();

    // The patterns of the FilterIndex-th pair ("*.jpg;*.jpeg" -> {"*.jpg", "*.jpeg"}), 1-based.
    static QStringList patronesFiltro(const QString& filtro, int indice);
    // Whether a file name matches one of the patterns, letters in either case.
    static bool coincideConPatrones(const QString& nombreArchivo, const QStringList& patrones);
    // The Qt form of a filter: "desc (pat1 pat2)" entries.
    static QStringList filtrosQt(const QString& filtro);
    // The default extension added to a name that has none.
    static QString conExtension(const QString& ruta, const QString& extension);

private:
    // What the chooser is shown with: the current properties.
    PeticionDialogo peticion(PeticionDialogo::Tipo tipo) const;
    void mostrarArchivo(PeticionDialogo::Tipo tipo);
};

}  // namespace plataforma
