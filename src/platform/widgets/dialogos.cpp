/*
 * Gives the message box, input box and beep their Qt form behind one replaceable global, and wraps
 * each wait in a nested loop. botonesDeEstilo, botonQt and the icon bits turn a style number into
 * a QMessageBox. The clicked button is mapped back to an answer constant. The free MsgBox and
 * InputBox fill an empty title with the application's display name before they reach whichever
 * Dialogos is installed.
 */
#include "platform/widgets/dialogos.h"

#include "platform/widgets/ventana.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace plataforma {

// The low three bits pick the button set: vbYesNo + vbExclamation + vbDefaultButton2 = 308, and
// 308 & 7 = 4 gives {vbYes, vbNo}; 0, 6 and 7 all give OK alone.
std::vector<int> botonesDeEstilo(int estilo) {
    switch (estilo & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

namespace {

// The callers join lines with carriage return and line feed; Qt's labels want bare line feeds.
QString lineas(QString t) {
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QMessageBox::StandardButton botonQt(int respuesta) {
    switch (respuesta) {
    case vbOK: return QMessageBox::Ok;
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

// A title bar cuts a title wider than its window: a box is at least wide enough to show its title whole, in a
// bold face (as title bars draw it), beside the bar's icon and its buttons.
int anchoParaTitulo(const QWidget& caja, const QString& titulo) {
    QFont negrita = caja.font();
    negrita.setBold(true);
    const int barra = caja.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &caja);
    // Four title-bar heights leave room for the bar's icon and buttons: a 200-pixel bold title
    // under a 30-pixel bar asks for 320 pixels.
    return QFontMetrics(negrita).horizontalAdvance(titulo) + 4 * barra;
}

class DialogosQt : public Dialogos {
public:
    int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
        QMessageBox caja(QApplication::activeWindow());
        caja.setWindowTitle(titulo);
        caja.setText(lineas(texto));
        // Bits 0x70 hold the icon: 308 & 0x70 = 48, a warning.
        switch (estilo & 0x70) {
        case vbCritical: caja.setIcon(QMessageBox::Critical); break;
        case vbQuestion: caja.setIcon(QMessageBox::Question); break;
        case vbExclamation: caja.setIcon(QMessageBox::Warning); break;
        case vbInformation: caja.setIcon(QMessageBox::Information); break;
        default: break;
        }
        const std::vector<int> botones = botonesDeEstilo(estilo);
        for (int b : botones) caja.addButton(botonQt(b));
        // DefaultButton3 wins when both default bits are set; 308 carries 256, so index 1, No, is
        // the default.
        const size_t porDefecto = (estilo & vbDefaultButton3) ? 2 : (estilo & vbDefaultButton2) ? 1 : 0;
        // An index past the set, such as DefaultButton3 with two buttons, sets no default.
        if (porDefecto < botones.size()) caja.setDefaultButton(botonQt(botones[porDefecto]));
        // The close box answers Cancel when there is one, otherwise the only button.
        for (int b : botones)
            if (b == vbCancel || botones.size() == 1) caja.setEscapeButton(botonQt(b));
        caja.exec();
        // The clicked widget is compared with each shown button's widget to recover its answer
        // constant.
        auto* pulsado = caja.clickedButton();
        for (int b : botones)
            if (pulsado && caja.button(botonQt(b)) == pulsado) return b;
        // When no shown button matches, the answer is Cancel if the style has one, otherwise the
        // first button.
        for (int b : botones)
            if (b == vbCancel) return b;
        return botones.front();
    }

    QString InputBox(const QString& prompt, const QString& titulo, const QString& defecto) override {
        QInputDialog d(QApplication::activeWindow());
        d.setWindowTitle(titulo);
        d.setLabelText(lineas(prompt));
        d.setTextValue(defecto);
        d.setInputMode(QInputDialog::TextInput);
        // The dialog's layout sets its own width from its contents: the line widens it.
        if (auto* linea = d.findChild<QLineEdit*>()) {
            const QMargins m = d.layout() ? d.layout()->contentsMargins() : QMargins();
            // The layout's side margins come off, so the dialog as a whole reaches the title's
            // width.
            linea->setMinimumWidth(anchoParaTitulo(d, titulo) - m.left() - m.right());
        }
        // A cancel and an empty entry both return "".
        if (d.exec() != QDialog::Accepted) return {};
        return d.textValue();
    }

    void Beep() override { QApplication::beep(); }
};

// The Qt dialogs are made on first use; a test's set replaces them through this same reference.
std::shared_ptr<Dialogos>& actuales() {
    static std::shared_ptr<Dialogos> d = std::make_shared<DialogosQt>();
    return d;
}

}  // namespace

Dialogos& dialogos() { return *actuales(); }

void fijarDialogos(std::shared_ptr<Dialogos> d) { actuales() = d ? std::move(d) : std::make_shared<DialogosQt>(); }

int MsgBox(const QString& texto, int estilo, const QString& titulo) {
    // The BucleAnidado lives until the answer is back, for the whole modal wait.
    BucleAnidado anidado;
    return dialogos().MsgBox(texto, estilo, titulo.isEmpty() ? QApplication::applicationDisplayName() : titulo);
}

QString InputBox(const QString& prompt, const QString& titulo, const QString& defecto) {
    BucleAnidado anidado;
    return dialogos().InputBox(prompt, titulo.isEmpty() ? QApplication::applicationDisplayName() : titulo, defecto);
}

// Beep does not wait, so it gets no nested loop.
void Beep() { dialogos().Beep(); }

}  // namespace plataforma
