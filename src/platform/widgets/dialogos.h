#pragma once
// Message box, input box and beep, behind one global accessor so that tests answer them from a script.
#include <QString>
#include <memory>
#include <vector>

namespace plataforma {

// Message box styles: buttons + icon (+ default button), added together; the numbers are part of the
// dialogs' interface.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;

// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

class Dialogos {
public:
    virtual ~Dialogos() = default;
    // Modal; every timer keeps ticking while it waits. Returns the answer constant of the button pressed
    // (closing the box counts as its cancel button, or OK when it has none).
    virtual int MsgBox(const QString& texto, int estilo, const QString& titulo) = 0;
    // The typed text; "" when cancelled.
    virtual QString InputBox(const QString& prompt, const QString& titulo, const QString& defecto) = 0;
    virtual void Beep() = 0;
};

// The dialogs in use: Qt's unless a test installed others.
Dialogos& dialogos();
// Installs d (tests); nullptr puts Qt's back.
void fijarDialogos(std::shared_ptr<Dialogos> d);

// Shortcuts to dialogos(). An empty title shows the program's name.
int MsgBox(const QString& texto, int estilo = vbOKOnly, const QString& titulo = {});
QString InputBox(const QString& prompt, const QString& titulo = {}, const QString& defecto = {});
void Beep();

// The buttons of a style, in the order shown, as answer constants (shared by both implementations).
std::vector<int> botonesDeEstilo(int estilo);

}  // namespace plataforma
