#pragma once
// The controls of the windows: Qt widgets with the event rules the windows rely on, on top.
//
// Each control is a Qt widget (use Qt's own methods for what Qt does the same way: text(), setText() of a text
// box, setEnabled(), setVisible(), move(), setFocus(), ...) plus handlers named after their events, set in
// the window's construir(): `Text1->Change = [this] { Text1_Change(); };`. Every handler runs through
// ejecutarManejador(). Where the windows rely on a behaviour that differs from Qt's there is a method for it:
// pulsar() on a button (pressing it from code), Value on option buttons, check boxes and scroll bars.
//
// Constructors take the parent (the window's cliente() or a frame) and the design rectangle in pixels.
#include "platform/color.h"
#include "platform/widgets/ventana.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

class QAction;
class QMenu;
#include <functional>

namespace plataforma {

// Mouse buttons and shift keys as the mouse handlers receive them: one bit each.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
constexpr int vbMiddleButton = 4;
constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;
// The button, the buttons held and the shift keys of a Qt mouse event, in those values.
int botonDeEvento(Qt::MouseButton boton);
int botonesDeEvento(Qt::MouseButtons botones);
int mayusculasDeEvento(Qt::KeyboardModifiers mods);

// Alignment of text boxes and labels.
constexpr int vbLeftJustify = 0;
constexpr int vbRightJustify = 1;
constexpr int vbCenter = 2;

// Check box values.
constexpr int vbUnchecked = 0;
constexpr int vbChecked = 1;
constexpr int vbGrayed = 2;

// (Button, Shift, X, Y): X and Y in pixels of the control.
using ManejadorRaton = std::function<void(int boton, int mayusculas, double x, double y)>;

// Mouse events of a control. Handlers left empty cost nothing. MouseMove is reported with no button held too.
class EventosRaton {
public:
    ManejadorRaton MouseDown;
    ManejadorRaton MouseUp;
    ManejadorRaton MouseMove;
    Manejador Click;  // buttons, options and check boxes use it for their own Click as well
    Manejador DblClick;

protected:
    // Watches w's mouse events; w is the control itself. informarClick: report Click on a release over the
    // control (labels, frames, client area); controls whose Click comes from Qt's own signal pass false.
    void vigilarRaton(QWidget* w, bool informarClick);

public:
    bool informaClick() const { return informarClick_; }

private:
    bool informarClick_ = false;
};

// Labels, shapes, lines and image boxes count as drawn on their container's own surface, so they stay
// beneath every windowed control (buttons, text boxes, picture boxes, frames) of the same container whatever the
// order of creation; among themselves the later one is on top. Called by the constructors of Etiqueta, Figura and
// Linea, the controls it counts as light among the siblings.
void apilarComoLigero(QWidget* w);

// Colours and fonts of any control.
void fijarColorFondo(QWidget* w, Color c);
void fijarColorTexto(QWidget* w, Color c);
// Points converted to pixels at 96 dpi (pixelesDePuntos). The font becomes the control's design font,
// the one ajustarFuenteAlTitulo starts from.
void fijarFuente(QWidget* w, const QString& familia, double puntos, bool negrita = false, bool cursiva = false);
// Fits a label's or a button's font to its caption. The designs were measured in a face narrower than the ones
// installed here, so a caption that filled its control there would be cut or wrapped out of sight: the control
// keeps its design font when the caption fits in it, and otherwise takes the largest smaller size in which it
// fits (not below two thirds of the design's). Labels drawn with our bitmap font keep theirs. aplicarDiseño and
// Etiqueta::fijarCaption call it; call it again after changing a caption some other way.
void ajustarFuenteAlTitulo(QWidget* control);

// The client area of a window: the parent of its controls. Its mouse events are the window's (Form_MouseDown...).
class AreaCliente : public QWidget, public EventosRaton {
    Q_OBJECT
public:
    explicit AreaCliente(QWidget* padre);
};

// Text box (single line). Setting the text from code runs Change at once when the text changes (Qt's setText does
// exactly that); typing runs it too.
class CuadroTexto : public QLineEdit, public EventosRaton {
    Q_OBJECT
public:
    CuadroTexto(QWidget* padre, int x, int y, int ancho, int alto, const QString& texto = {});
    Manejador Change;
    Manejador GotFocus;
    Manejador LostFocus;
    // KeyAscii: the typed character's code; set it to 0 to drop the key.
    std::function<void(int& KeyAscii)> KeyPress;

    void fijarAlineacion(int alineacion);  // vbLeftJustify, vbRightJustify, vbCenter
    void fijarMaxLength(int n);            // 0: no limit
    void fijarBorde(bool conBorde);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// Command button. pulsar() presses it from code: it runs Click at once, enabled or not.
// A caption too long for one line wraps at its spaces onto the next, centred.
class BotonComando : public QPushButton, public EventosRaton {
    Q_OBJECT
    // As a label's: whether the caption wraps.
    Q_PROPERTY(bool wordWrap READ wordWrap CONSTANT)
public:
    BotonComando(QWidget* padre, int x, int y, int ancho, int alto, const QString& texto = {});
    void pulsar();
    // A picture button: the picture fills the face; its tooltip becomes its accessible name when it has no text.
    void fijarImagen(const QImage& imagen);
    void fijarAyuda(const QString& ayuda);  // ToolTipText
    bool wordWrap() const { return true; }
    // Where the caption is drawn, and the flags it is drawn with.
    QRect rectanguloTitulo() const;
    static constexpr int FormatoTitulo = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Option button. Options with the same parent (a frame or the client area) form one group. Value = true from
// code runs Click only when the selection changes; a click by the user on an unselected option runs Click.
class BotonOpcion : public QRadioButton, public EventosRaton {
    Q_OBJECT
public:
    BotonOpcion(QWidget* padre, int x, int y, int ancho, int alto, const QString& texto = {});
    bool Value() const { return isChecked(); }
    void fijarValue(bool v);
};

// Check box with three values (vbUnchecked, vbChecked, vbGrayed); Click runs whenever the value changes (from
// code or by a click). A click moves checked -> unchecked and anything else -> checked; grey is set only from code.
class CasillaVerificacion : public QCheckBox, public EventosRaton {
    Q_OBJECT
public:
    CasillaVerificacion(QWidget* padre, int x, int y, int ancho, int alto, const QString& texto = {});
    int Value() const;
    void fijarValue(int v);  // vbUnchecked, vbChecked, vbGrayed

protected:
    void nextCheckState() override;
};

// Label: wraps words within its width, text at the top; a border (BorderStyle 1), alignment, a transparent or
// opaque background.
class Etiqueta : public QLabel, public EventosRaton {
    Q_OBJECT
public:
    Etiqueta(QWidget* padre, int x, int y, int ancho, int alto, const QString& texto = {});
    QString Caption() const { return text(); }
    void fijarCaption(const QString& t);
    void fijarBorde(bool conBorde);
    void fijarAlineacion(int alineacion);
    void fijarTransparente(bool t);  // BackStyle 0
    void fijarColorFondo(Color c);
    void fijarColorTexto(Color c);
};

// List box.
class ListaSimple : public QListWidget, public EventosRaton {
    Q_OBJECT
public:
    ListaSimple(QWidget* padre, int x, int y, int ancho, int alto);
    void AddItem(const QString& texto);
    void AddItem(const QString& texto, int indice);
    void RemoveItem(int indice);
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    QString List(int indice) const;
    int ListIndex() const { return currentRow(); }  // -1: none
};

// Horizontal or vertical scroll bar with Value, Min, Max, SmallChange and LargeChange. Change runs when the value
// changes, from code, an arrow, the trough or at the end of a drag; Scroll runs while the thumb is dragged.
// Setting the value it already has runs nothing. Min may be above Max (the bar then runs the other way).
class BarraDesplazamiento : public QScrollBar, public EventosRaton {
    Q_OBJECT
public:
    BarraDesplazamiento(QWidget* padre, Qt::Orientation orientacion, int x, int y, int ancho, int alto);
    Manejador Change;
    Manejador Scroll;

    int Value() const { return value(); }
    void fijarValue(int v);
    int Min() const { return min_; }
    int Max() const { return max_; }
    void fijarMin(int v);
    void fijarMax(int v);
    void fijarSmallChange(int v) { setSingleStep(v); }
    void fijarLargeChange(int v) { setPageStep(v); }

private:
    void aplicarRango();
    int min_ = 0;
    int max_ = 32767;
    int alEmpezarArrastre_ = 0;
};

// Frame: a titled group. Controls placed in it use it as their parent (positions relative to the frame).
class Marco : public QGroupBox, public EventosRaton {
    Q_OBJECT
public:
    Marco(QWidget* padre, int x, int y, int ancho, int alto, const QString& titulo = {});
};

// Shape: rectangle, square, oval, circle, rounded rectangle or square; takes no mouse input.
class Figura : public QWidget {
    Q_OBJECT
public:
    enum Forma {
        Rectangulo = 0,
        Cuadrado = 1,
        Ovalo = 2,
        Circulo = 3,
        RectanguloRedondeado = 4,
        CuadradoRedondeado = 5
    };
    Figura(QWidget* padre, int x, int y, int ancho, int alto, Forma forma = Rectangulo);
    void fijarForma(Forma f);
    void fijarColorBorde(Color c);
    void fijarAnchoBorde(int ancho);
    void fijarColorRelleno(Color c);
    // A solid shape: filled with `relleno`, outlined in `borde`.
    void rellenar(Color relleno, Color borde);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Forma forma_;
    Color borde_ = Negro;
    int anchoBorde_ = 1;
    bool relleno_ = false;
    Color colorRelleno_ = Negro;
};

// Line from (X1, Y1) to (X2, Y2) in the parent's pixels, both ends drawn; takes no mouse input.
class Linea : public QWidget {
    Q_OBJECT
public:
    Linea(QWidget* padre, int x1, int y1, int x2, int y2);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void fijarExtremos(int x1, int y1, int x2, int y2);
    void fijarColorBorde(Color c);
    void fijarAnchoBorde(int ancho);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void recolocar();
    int x1_, y1_, x2_, y2_;
    Color color_ = Negro;
    int ancho_ = 1;
};

// Timer: ticks every Interval ms while Enabled and Interval > 0; setting either restarts the count. It belongs to
// its window (gone when the window unloads) and keeps ticking during modal windows, message boxes and busy waits.
class Temporizador : public QObject {
    Q_OBJECT
public:
    // parent: the window's cliente().
    Temporizador(QObject* padre, int intervalo = 0, bool activo = true);
    Manejador Timer;

    bool Enabled() const { return activo_; }
    void fijarEnabled(bool a);
    int Interval() const { return intervalo_; }
    void fijarInterval(int ms);
    // Runs one tick now (tests, and nothing else).
    void disparar();

private:
    void reprogramar();
    QTimer timer_;
    int intervalo_;
    bool activo_;
};

// Menu item: on the window's menu bar (created with the window) or under another item. A caption "-" makes a
// separator. Click runs when the item is chosen; an item with sub-items runs it when its menu opens.
class ElementoMenu : public QObject {
    Q_OBJECT
public:
    ElementoMenu(Ventana* ventana, const QString& caption);
    ElementoMenu(ElementoMenu* padre, const QString& caption);
    Manejador Click;

    QString Caption() const;
    void fijarCaption(const QString& c);
    bool Checked() const;
    void fijarChecked(bool c);
    bool Enabled() const;
    void fijarEnabled(bool e);
    bool Visible() const;
    void fijarVisible(bool v);
    // Runs the item as if chosen (tests, and the rare code that does so).
    void elegir();

    QAction* accion() const { return accion_; }
    QMenu* submenu();  // created with the first sub-item

private:
    QAction* accion_ = nullptr;
    QMenu* menu_ = nullptr;
};

}  // namespace plataforma
