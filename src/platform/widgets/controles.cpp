/*
 * Implements the form controls on Qt widgets. Qt's mouse buttons, modifier keys, focus, key and
 * signal events are turned into the handlers each control exposes. Mouse events reach those
 * handlers through one shared event filter that vigilarRaton installs. Signal-based events go
 * through despachar, which drops them while the control's signals are blocked or enConstruccion()
 * holds, and every handler runs through ejecutarManejador. Light controls stack themselves under
 * windowed siblings, and ajustarFuenteAlTitulo shrinks a caption's font until it fits, remembering
 * the design font in a dynamic property.
 */
#include "platform/widgets/controles.h"

#include "platform/fuentes.h"
#include "platform/texto.h"

#include <QAction>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace plataforma {

// ---- Mouse ------------------------------------------------------------------------------------------------------

int botonDeEvento(Qt::MouseButton b) {
    // Maps a single button to its vb constant; any other button gives 0.
    switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

// Combines the held buttons into a bit set, so left and right held together give vbLeftButton |
// vbRightButton.
int botonesDeEvento(Qt::MouseButtons bs) {
    int r = 0;
    if (bs & Qt::LeftButton) r |= vbLeftButton;
    if (bs & Qt::RightButton) r |= vbRightButton;
    if (bs & Qt::MiddleButton) r |= vbMiddleButton;
    return r;
}

// Only Shift, Ctrl and Alt are reported; other modifiers are dropped.
int mayusculasDeEvento(Qt::KeyboardModifiers m) {
    int r = 0;
    if (m & Qt::ShiftModifier) r |= vbShiftMask;
    if (m & Qt::ControlModifier) r |= vbCtrlMask;
    if (m & Qt::AltModifier) r |= vbAltMask;
    return r;
}

namespace {

class FiltroRaton : public QObject {
public:
    // One filter serves every control and finds the handlers by casting the watched object to
    // EventosRaton. Every path returns false, so Qt still handles the event as usual.
    bool eventFilter(QObject* o, QEvent* e) override {
        const auto t = e->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease && t != QEvent::MouseMove &&
            t != QEvent::MouseButtonDblClick)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        auto* ev = dynamic_cast<EventosRaton*>(o);
        // Events are ignored while the control's signals are blocked, while it is disabled, or
        // while enConstruccion() holds.
        if (!w || !ev || w->signalsBlocked() || !w->isEnabled() || enConstruccion()) return false;
        auto* m = static_cast<QMouseEvent*>(e);
        // Coordinates are in the control's own pixels, from its top-left corner.
        const double x = m->position().x();
        const double y = m->position().y();
        const int mayus = mayusculasDeEvento(m->modifiers());
        switch (t) {
        case QEvent::MouseButtonPress:
            if (ev->MouseDown) {
                const int b = botonDeEvento(m->button());
                auto f = ev->MouseDown;
                // The handler is copied out first, so the call uses the handler as it was at the
                // event.
                ejecutarManejador([=] { f(b, mayus, x, y); });
            }
            break;
        case QEvent::MouseButtonRelease: {
            const int b = botonDeEvento(m->button());
            const bool dentro = w->rect().contains(m->position().toPoint());
            // Click fires only when the left button is released inside the control and
            // vigilarRaton asked for clicks. A press dragged out and released outside gives no
            // Click.
            const bool click = ev->informaClick() && b == vbLeftButton && dentro;
            // MouseUp may delete the control or unload its window. The guarded pointer and the
            // second signals test keep Click from running after that.
            QPointer<QWidget> vivo(w);
            if (ev->MouseUp) {
                auto f = ev->MouseUp;
                ejecutarManejador([=] { f(b, mayus, x, y); });
            }
            if (click && vivo && !w->signalsBlocked() && ev->Click) ejecutarManejador(ev->Click);
            break;
        }
        case QEvent::MouseMove:
            if (ev->MouseMove) {
                // On a move, button() reports no button, so the held buttons are read instead.
                const int b = botonesDeEvento(m->buttons());
                auto f = ev->MouseMove;
                ejecutarManejador([=] { f(b, mayus, x, y); });
            }
            break;
        case QEvent::MouseButtonDblClick:
            // DblClick takes no button or coordinates.
            if (ev->DblClick) ejecutarManejador(ev->DblClick);
            break;
        default: break;
        }
        return false;
    }
};

FiltroRaton* filtroRaton() {
    // Made once and never deleted, so it outlives every control that installed it.
    static FiltroRaton* f = new FiltroRaton;
    return f;
}

// A handler from a Qt signal of w: nothing once w's window was unloaded (its signals are blocked then anyway).
void despachar(QObject* w, const Manejador& f) {
    if (f && !w->signalsBlocked() && !enConstruccion()) ejecutarManejador(f);
}

}  // namespace

void EventosRaton::vigilarRaton(QWidget* w, bool informarClick) {
    informarClick_ = informarClick;
    // Tracking makes MouseMove fire even with no button held.
    w->setMouseTracking(true);
    w->installEventFilter(filtroRaton());
}

// ---- Stacking -------------------------------------------------------------------------------------------------

namespace {
// The controls whose constructors stack themselves as light. Asked of every sibling of every new light
// control, so it is a type test rather than a dynamic property (whose lookup walks the class's property names).
bool esLigero(const QObject* o) {
    return qobject_cast<const Etiqueta*>(o) || qobject_cast<const Figura*>(o) || qobject_cast<const Linea*>(o);
}
}  // namespace

// Puts a light control below every windowed sibling while leaving it above the light ones, so
// labels and shapes never cover text boxes or buttons that already exist.
void apilarComoLigero(QWidget* w) {
    QWidget* padre = w->parentWidget();
    if (!padre) return;
    // children() is in stacking order, bottom first: go under the lowest windowed sibling.
    for (QObject* o : padre->children()) {
        auto* hermano = qobject_cast<QWidget*>(o);
        if (!hermano || hermano == w || hermano->isWindow() || esLigero(hermano)) continue;
        // Going under the lowest windowed sibling is enough, because the other windowed siblings
        // are already above that one.
        w->stackUnder(hermano);
        return;
    }
}

// ---- Colours and fonts -----------------------------------------------------------------------------------------

void fijarColorFondo(QWidget* w, Color c) {
    // Window, Base and Button are set alike, so the colour shows whichever role the control paints
    // its background with. autoFill makes a plain widget paint it.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, aQColor(c));
    p.setColor(QPalette::Base, aQColor(c));
    p.setColor(QPalette::Button, aQColor(c));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void fijarColorTexto(QWidget* w, Color c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, aQColor(c));
    p.setColor(QPalette::Text, aQColor(c));
    p.setColor(QPalette::ButtonText, aQColor(c));
    w->setPalette(p);
}

namespace {
// Holds the design font, so fitting always starts from the size the design asked for rather than
// from an already shrunk one.
const char* const kFuenteDiseño = "tarvelin_fuente_diseno";
}

void fijarFuente(QWidget* w, const QString& familia, double puntos, bool negrita, bool cursiva) {
    QFont f(familia);
    // Converts points to pixels at 96 dpi, rounding half up by adding 36 (half of 72) before
    // truncating. For example, 8 points gives (768+36)/72 = 11, and 9 points gives 12. The result
    // is never below 1.
    f.setPixelSize(std::max(1, static_cast<int>((puntos * 96 + 36) / 72)));
    f.setBold(negrita);
    f.setItalic(cursiva);
    w->setProperty(kFuenteDiseño, QVariant::fromValue(f));
    w->setFont(f);
}

namespace {

// Whether the control's caption, drawn as the control draws it, fits its room in the font f.
bool tituloCabe(QWidget* w, const QFont& f) {
    // A BotonComando measures wrapped text inside its own caption rectangle. Other buttons compare
    // one line against the style's contents rectangle. Anything else is treated as a QLabel, and
    // ajustarFuenteAlTitulo only passes one.
    const QFontMetrics fm(f);
    if (auto* b = qobject_cast<BotonComando*>(w)) {
        const QRect r = b->rectanguloTitulo();
        const QRect t = fm.boundingRect(r, BotonComando::FormatoTitulo, b->text());
        return t.width() <= r.width() && t.height() <= r.height();
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QStyleOptionButton op;
        op.initFrom(b);
        op.text = b->text();
        const auto elemento =
            qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        // TextShowMnemonic measures the caption without its '&' marker.
        return fm.size(Qt::TextShowMnemonic, b->text()).width() <= b->style()->subElementRect(elemento, &op, b).width();
    }
    auto* l = qobject_cast<QLabel*>(w);
    const QRect r = l->contentsRect();
    // A label without wrapping only has to fit its width.
    if (!l->wordWrap()) return fm.size(0, l->text()).width() <= r.width();
    const QRect t = fm.boundingRect(r, static_cast<int>(l->alignment()) | Qt::TextWordWrap, l->text());
    return t.width() <= r.width() && t.height() <= r.height();
}

}  // namespace

void ajustarFuenteAlTitulo(QWidget* w) {
    // Shrinks the font one pixel at a time down to two thirds of the design size and takes the
    // first size that fits. If none fits, the design font is kept, not the smallest.
    QString titulo;
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        // Only command buttons with a text caption are fitted; a picture button or another push
        // button keeps its font.
        if (!qobject_cast<BotonComando*>(w) || !b->icon().isNull()) return;
        titulo = b->text();
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        titulo = b->text();
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        titulo = l->text();
    } else {
        return;
    }
    if (esFuentePequeña(w->font().family())) return;
    // The design's font: the one set last by fijarFuente, else the one the control had before it was fitted.
    const QVariant guardada = w->property(kFuenteDiseño);
    const QFont diseño = guardada.isValid() ? guardada.value<QFont>() : w->font();
    QFont elegida = diseño;
    // A font sized in points has pixelSize -1 and is never shrunk.
    if (!titulo.isEmpty() && diseño.pixelSize() > 0 && !tituloCabe(w, diseño)) {
        // This is two thirds rounded up: a 12-pixel design stops at (24+2)/3 = 8, and an 11-pixel
        // one at 24/3 = 8.
        const int minimo = (diseño.pixelSize() * 2 + 2) / 3;
        for (int px = diseño.pixelSize() - 1; px >= minimo; --px) {
            QFont f = diseño;
            f.setPixelSize(px);
            if (tituloCabe(w, f)) {
                elegida = f;
                break;
            }
        }
    }
    if (w->font() == elegida) return;
    // The design font is saved only the first time, so later calls measure from it and not from
    // the smaller font now set.
    if (!guardada.isValid()) w->setProperty(kFuenteDiseño, QVariant::fromValue(diseño));
    w->setFont(elegida);
}

// ---- Client area ----------------------------------------------------------------------------------------------------

AreaCliente::AreaCliente(QWidget* padre) : QWidget(padre) { vigilarRaton(this, true); }

// ---- Text box ---------------------------------------------------------------------------------------------------

CuadroTexto::CuadroTexto(QWidget* padre, int x, int y, int ancho, int alto, const QString& texto)
    : QLineEdit(texto, padre) {
    setGeometry(x, y, ancho, alto);
    // 32767 characters at most, the same as fijarMaxLength(0).
    setMaxLength(32767);
    vigilarRaton(this, true);
    // Change follows every textChanged, whether the text was typed or set from code.
    connect(this, &QLineEdit::textChanged, this, [this] { despachar(this, Change); });
}

// Any value other than right or centre aligns left.
void CuadroTexto::fijarAlineacion(int a) {
    setAlignment((a == vbRightJustify ? Qt::AlignRight
                  : a == vbCenter     ? Qt::AlignHCenter
                                      : Qt::AlignLeft) |
                 Qt::AlignVCenter);
}

void CuadroTexto::fijarMaxLength(int n) { setMaxLength(n <= 0 ? 32767 : n); }

void CuadroTexto::fijarBorde(bool conBorde) { setFrame(conBorde); }

void CuadroTexto::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    despachar(this, GotFocus);
}

void CuadroTexto::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    despachar(this, LostFocus);
}

void CuadroTexto::keyPressEvent(QKeyEvent* e) {
    // KeyPress gets the Windows-1252 code of the typed character, and what it leaves in codigo
    // decides the outcome. 0 swallows the key, the same code types the key as it is, and another
    // code types that code's character. Keys that give no character or several characters bypass
    // it.
    const QString t = e->text();
    if (!KeyPress || t.size() != 1 || signalsBlocked()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    int codigo = codigoCp1252(t.at(0));
    if (codigo < 0) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const int tecleado = codigo;
    auto f = KeyPress;
    QPointer<CuadroTexto> vivo(this);
    ejecutarManejador([&] { f(codigo); });
    // If the handler deleted the control or unloaded its window, the key is dropped.
    if (!vivo || signalsBlocked()) return;
    if (codigo == 0) {
        e->accept();
        return;
    }
    if (codigo == tecleado) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // A new event carries the replacement character: typing 'a' with the handler setting 65 types
    // 'A'.
    QKeyEvent otro(e->type(), e->key(), e->modifiers(), QString(caracterCp1252(codigo)), e->isAutoRepeat(),
                   static_cast<ushort>(e->count()));
    QLineEdit::keyPressEvent(&otro);
}

// ---- Command button ---------------------------------------------------------------------------------------------

BotonComando::BotonComando(QWidget* padre, int x, int y, int ancho, int alto, const QString& texto)
    : QPushButton(texto, padre) {
    setGeometry(x, y, ancho, alto);
    // Not auto-default, so taking focus in a dialog does not make it the Enter button.
    setAutoDefault(false);
    // Click comes from the clicked signal, not from the mouse filter, so a keyboard press fires it
    // too.
    vigilarRaton(this, false);
    connect(this, &QPushButton::clicked, this, [this] { despachar(this, Click); });
}

// Runs Click as a press would, without animating the button or emitting clicked.
void BotonComando::pulsar() { despachar(this, Click); }

void BotonComando::fijarImagen(const QImage& imagen) {
    const QPixmap p = QPixmap::fromImage(imagen);
    setIcon(QIcon(p));
    setIconSize(imagen.size());
}

QRect BotonComando::rectanguloTitulo() const {
    // The room the style leaves for the caption inside the bevel; tituloCabe and paintEvent both
    // measure against it.
    QStyleOptionButton op;
    initStyleOption(&op);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &op, this);
}

void BotonComando::paintEvent(QPaintEvent* e) {
    // A caption on one line, or a picture, is drawn by the style as usual.
    if (!icon().isNull() || text().isEmpty() || fontMetrics().horizontalAdvance(text()) <= rectanguloTitulo().width()) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton op;
    initStyleOption(&op);
    const QString titulo = op.text;
    op.text.clear();
    p.drawControl(QStyle::CE_PushButton, op);
    QRect r = rectanguloTitulo();
    // When pressed or checked, the caption moves by the style's shift, as the style's own caption
    // would.
    if (op.state & (QStyle::State_On | QStyle::State_Sunken))
        r.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &op, this),
                    style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &op, this));
    int formato = FormatoTitulo;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &op, this)) formato |= Qt::TextHideMnemonic;
    p.drawItemText(r, formato, op.palette, isEnabled(), titulo, QPalette::ButtonText);
}

void BotonComando::fijarAyuda(const QString& ayuda) {
    setToolTip(ayuda);
    // A button with no text gets its tooltip as its accessible name.
    if (text().isEmpty()) setAccessibleName(ayuda);
}

// ---- Option button ------------------------------------------------------------------------------------------------

namespace {
// The options of one container. Qt's own grouping takes every option below the parent, nested frames included,
// so an option in an inner frame would clear one of the outer frame; a group per container keeps them apart.
QButtonGroup* grupoOpciones(QWidget* padre) {
    static const QString nombre = QStringLiteral("tarvelin_opciones");
    // Looked up by name among the container's direct children, so all options of one container
    // join the group made for the first.
    auto* g = padre->findChild<QButtonGroup*>(nombre, Qt::FindDirectChildrenOnly);
    if (!g) {
        g = new QButtonGroup(padre);
        g->setObjectName(nombre);
        g->setExclusive(true);
    }
    return g;
}
}  // namespace

BotonOpcion::BotonOpcion(QWidget* padre, int x, int y, int ancho, int alto, const QString& texto)
    : QRadioButton(texto, padre) {
    // An option without a parent joins no group here.
    if (padre) grupoOpciones(padre)->addButton(this);
    setGeometry(x, y, ancho, alto);
    vigilarRaton(this, false);
    // Click runs only on becoming selected, so picking one option of a group gives one Click and
    // none for the option cleared.
    connect(this, &QRadioButton::toggled, this, [this](bool activo) {
        if (activo) despachar(this, Click);
    });
}

void BotonOpcion::fijarValue(bool v) {
    if (v == isChecked()) return;
    if (v) {
        setChecked(true);  // unchecks the group's other option and runs Click through toggled
    } else {
        // An option may be cleared from code, which leaves its group with none selected.
        QButtonGroup* g = group();
        // Qt refuses to clear the checked button of an exclusive group, so both exclusivity
        // switches are turned off and then restored as they were.
        const bool exclusiva = autoExclusive();
        const bool grupoExclusivo = g && g->exclusive();
        setAutoExclusive(false);
        if (g) g->setExclusive(false);
        setChecked(false);
        if (g) g->setExclusive(grupoExclusivo);
        setAutoExclusive(exclusiva);
    }
}

// ---- Check box ----------------------------------------------------------------------------------------------------

CasillaVerificacion::CasillaVerificacion(QWidget* padre, int x, int y, int ancho, int alto, const QString& texto)
    : QCheckBox(texto, padre) {
    setGeometry(x, y, ancho, alto);
    vigilarRaton(this, false);
    // stateChanged also fires on changes from code, so fijarValue runs Click whenever the state
    // changes.
    connect(this, &QCheckBox::stateChanged, this, [this] { despachar(this, Click); });
}

int CasillaVerificacion::Value() const {
    switch (checkState()) {
    case Qt::Checked: return vbChecked;
    case Qt::PartiallyChecked: return vbGrayed;
    default: return vbUnchecked;
    }
}

void CasillaVerificacion::fijarValue(int v) {
    // Grayed is only reachable with tristate on, and tristate stays on afterwards.
    if (v == vbGrayed) setTristate(true);
    setCheckState(v == vbChecked ? Qt::Checked : v == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

// A click toggles only between checked and unchecked, so a grayed box becomes checked and the user
// never reaches grayed.
void CasillaVerificacion::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

// ---- Label ------------------------------------------------------------------------------------------------------

Etiqueta::Etiqueta(QWidget* padre, int x, int y, int ancho, int alto, const QString& texto) : QLabel(texto, padre) {
    setGeometry(x, y, ancho, alto);
    // Plain text, so markup shows exactly as written.
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    vigilarRaton(this, true);
    apilarComoLigero(this);
}

void Etiqueta::fijarCaption(const QString& t) {
    setText(t);
    // Shrinks the font if the new caption no longer fits.
    ajustarFuenteAlTitulo(this);
}

void Etiqueta::fijarBorde(bool conBorde) {
    setFrameStyle(conBorde ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

void Etiqueta::fijarAlineacion(int a) {
    setAlignment((a == vbRightJustify ? Qt::AlignRight
                  : a == vbCenter     ? Qt::AlignHCenter
                                      : Qt::AlignLeft) |
                 Qt::AlignTop);
}

// Transparent means not filling the background; fijarColorFondo turns filling back on.
void Etiqueta::fijarTransparente(bool t) { setAutoFillBackground(!t); }

void Etiqueta::fijarColorFondo(Color c) { plataforma::fijarColorFondo(this, c); }

void Etiqueta::fijarColorTexto(Color c) { plataforma::fijarColorTexto(this, c); }

// ---- List box -----------------------------------------------------------------------------------------------------

ListaSimple::ListaSimple(QWidget* padre, int x, int y, int ancho, int alto) : QListWidget(padre) {
    setGeometry(x, y, ancho, alto);
    vigilarRaton(this, false);
    connect(this, &QListWidget::currentRowChanged, this, [this] { despachar(this, Click); });
}

void ListaSimple::AddItem(const QString& texto) { addItem(texto); }

void ListaSimple::AddItem(const QString& texto, int indice) { insertItem(indice, texto); }

void ListaSimple::RemoveItem(int indice) {
    // An index out of range raises error 5. takeItem hands the item over, so it is deleted here.
    if (indice < 0 || indice >= count()) throw ErrorPlataforma(errores::ProcedimientoInvalido);
    delete takeItem(indice);
}

QString ListaSimple::List(int indice) const {
    const QListWidgetItem* i = item(indice);
    // An index out of range gives an empty text rather than an error.
    return i ? i->text() : QString();
}

// ---- Scroll bar -------------------------------------------------------------------------------------------------

BarraDesplazamiento::BarraDesplazamiento(QWidget* padre, Qt::Orientation orientacion, int x, int y, int ancho, int alto)
    : QScrollBar(orientacion, padre) {
    setGeometry(x, y, ancho, alto);
    setSingleStep(1);
    setPageStep(1);
    aplicarRango();
    vigilarRaton(this, false);
    // During a drag each value is a Scroll; arrows, page clicks and code give a Change.
    connect(this, &QScrollBar::valueChanged, this, [this] { despachar(this, isSliderDown() ? Scroll : Change); });
    connect(this, &QScrollBar::sliderPressed, this, [this] { alEmpezarArrastre_ = value(); });
    connect(this, &QScrollBar::sliderReleased, this, [this] {
        // On release, one Change closes the drag, but only if the drag moved the value.
        if (value() != alEmpezarArrastre_) despachar(this, Change);
    });
}

void BarraDesplazamiento::fijarValue(int v) {
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    // The range is checked either way round, since Min may exceed Max.
    if (v < lo || v > hi) throw ErrorPlataforma(380, QStringLiteral("Invalid property value"));
    setValue(v);
}

void BarraDesplazamiento::fijarMin(int v) {
    min_ = v;
    aplicarRango();
}

void BarraDesplazamiento::fijarMax(int v) {
    max_ = v;
    aplicarRango();
}

void BarraDesplazamiento::aplicarRango() {
    // Qt's range always runs low to high. Min above Max is kept by inverting the look and the
    // keys, so Min stays at the top or left. For example, Min 10 and Max 0 give the range 0..10,
    // inverted.
    const bool invertida = min_ > max_;
    setInvertedAppearance(invertida);
    setInvertedControls(invertida);
    setRange(std::min(min_, max_), std::max(min_, max_));
}

// ---- Frame --------------------------------------------------------------------------------------------------------

Marco::Marco(QWidget* padre, int x, int y, int ancho, int alto, const QString& titulo) : QGroupBox(titulo, padre) {
    setGeometry(x, y, ancho, alto);
    vigilarRaton(this, true);
}

// ---- Shape ------------------------------------------------------------------------------------------------------

Figura::Figura(QWidget* padre, int x, int y, int ancho, int alto, Forma forma) : QWidget(padre), forma_(forma) {
    setGeometry(x, y, ancho, alto);
    // The mouse passes through to whatever is below, so a shape never takes a click.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    apilarComoLigero(this);
}

void Figura::fijarForma(Forma f) {
    forma_ = f;
    update();
}
void Figura::fijarColorBorde(Color c) {
    borde_ = c;
    update();
}
void Figura::fijarAnchoBorde(int a) {
    anchoBorde_ = std::max(1, a);
    update();
}
void Figura::fijarColorRelleno(Color c) {
    colorRelleno_ = c;
    update();
}
void Figura::rellenar(Color relleno, Color borde) {
    relleno_ = true;
    colorRelleno_ = relleno;
    borde_ = borde;
    update();
}

void Figura::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    // Square and circle use the shorter side, centred.
    if (forma_ == Cuadrado || forma_ == Circulo || forma_ == CuadradoRedondeado) {
        const int lado = std::min(r.width(), r.height());
        r = QRect(r.x() + (r.width() - lado) / 2, r.y() + (r.height() - lado) / 2, lado, lado);
    }
    // The outline is inset by half the pen width so a thick pen is not clipped. The extra -1 keeps
    // the right and bottom edges inside the widget.
    const int m = anchoBorde_ / 2;
    const QRect dentro = r.adjusted(m, m, -m - 1, -m - 1);
    p.setPen(QPen(aQColor(borde_), anchoBorde_));
    if (relleno_)
        p.setBrush(aQColor(colorRelleno_));
    else
        p.setBrush(Qt::NoBrush);
    switch (forma_) {
    case Ovalo:
    case Circulo: p.drawEllipse(dentro); break;
    case RectanguloRedondeado:
    case CuadradoRedondeado: {
        // The corner radius is a sixth of the shorter side, for example 7 for 60x42.
        const int radio = std::min(dentro.width(), dentro.height()) / 6;
        p.drawRoundedRect(dentro, radio, radio);
        break;
    }
    // Any other shape is drawn as a rectangle.
    default: p.drawRect(dentro); break;
    }
}

// ---- Line -----------------------------------------------------------------------------------------------------

Linea::Linea(QWidget* padre, int x1, int y1, int x2, int y2) : QWidget(padre), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {
    // The ends are in the parent's coordinates; the widget only wraps them, and paintEvent shifts
    // them back by pos().
    setAttribute(Qt::WA_TransparentForMouseEvents);
    apilarComoLigero(this);
    recolocar();
}

void Linea::fijarExtremos(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    recolocar();
}

void Linea::fijarColorBorde(Color c) {
    color_ = c;
    update();
}

void Linea::fijarAnchoBorde(int a) {
    ancho_ = std::max(1, a);
    recolocar();
}

void Linea::recolocar() {
    const int m = ancho_;
    // A margin of one pen width on each side. For example, ends (10,20) and (50,20) at width 2
    // give geometry 8,18 and size 45x5.
    setGeometry(std::min(x1_, x2_) - m, std::min(y1_, y2_) - m, std::abs(x2_ - x1_) + 2 * m + 1,
                std::abs(y2_ - y1_) + 2 * m + 1);
    update();
}

void Linea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Width 1 uses a cosmetic pen, which is always one pixel wide.
    p.setPen(QPen(aQColor(color_), ancho_ <= 1 ? 0 : ancho_));
    const QPoint o = pos();
    p.drawLine(QPoint(x1_, y1_) - o, QPoint(x2_, y2_) - o);
}

// ---- Timer ------------------------------------------------------------------------------------------------------

Temporizador::Temporizador(QObject* padre, int intervalo, bool activo)
    : QObject(padre), intervalo_(intervalo), activo_(activo) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Ticks are dropped while the timer's signals are blocked.
        if (!signalsBlocked()) ejecutarManejador(Timer);
    });
    reprogramar();
}

void Temporizador::fijarEnabled(bool a) {
    activo_ = a;
    reprogramar();
}

void Temporizador::fijarInterval(int ms) {
    // A negative interval counts as 0, which stops the timer.
    intervalo_ = std::max(0, ms);
    reprogramar();
}

// Runs Timer at once without touching the schedule.
void Temporizador::disparar() {
    if (!signalsBlocked()) ejecutarManejador(Timer);
}

void Temporizador::reprogramar() {
    // Stopping first restarts the count, so a new interval or re-enabling waits a full interval
    // from now.
    timer_.stop();
    if (activo_ && intervalo_ > 0) timer_.start(intervalo_);
}

// ---- Menus ------------------------------------------------------------------------------------------------------

ElementoMenu::ElementoMenu(Ventana* ventana, const QString& caption) : QObject(ventana->ventanaQt()) {
    accion_ = new QAction(caption, this);
    // A caption of "-" makes a separator.
    if (caption == QLatin1String("-")) accion_->setSeparator(true);
    ventana->barraMenus()->addAction(accion_);
    connect(accion_, &QAction::triggered, this, [this] {
        // An item with a submenu opens it instead of choosing; its Click comes from aboutToShow.
        if (!menu_) elegir();
    });
}

ElementoMenu::ElementoMenu(ElementoMenu* padre, const QString& caption) : QObject(padre) {
    accion_ = new QAction(caption, this);
    if (caption == QLatin1String("-")) accion_->setSeparator(true);
    padre->submenu()->addAction(accion_);
    connect(accion_, &QAction::triggered, this, [this] {
        // A click does not toggle the check mark: the handler sets it.
        if (accion_->isCheckable()) accion_->setChecked(!accion_->isChecked());
        if (!menu_) elegir();
    });
}

QMenu* ElementoMenu::submenu() {
    if (!menu_) {
        QWidget* ventana = nullptr;
        // Items are QObjects, so the parent chain is walked up to the first widget, and the
        // submenu belongs to that widget's window.
        for (QObject* o = parent(); o && !ventana; o = o->parent())
            if (auto* w = qobject_cast<QWidget*>(o)) ventana = w->window();
        menu_ = new QMenu(accion_->text(), ventana);
        accion_->setMenu(menu_);
        // Click runs just before the submenu shows, so a handler can set checks and enabling
        // first.
        connect(menu_, &QMenu::aboutToShow, this, [this] { despachar(this, Click); });
    }
    return menu_;
}

QString ElementoMenu::Caption() const { return accion_->text(); }

void ElementoMenu::fijarCaption(const QString& c) {
    accion_->setText(c);
    if (menu_) menu_->setTitle(c);
}

bool ElementoMenu::Checked() const { return accion_->isChecked(); }

void ElementoMenu::fijarChecked(bool c) {
    // Setting the check also makes the item checkable; until then a click does not toggle it.
    accion_->setCheckable(true);
    accion_->setChecked(c);
}

bool ElementoMenu::Enabled() const { return accion_->isEnabled(); }
void ElementoMenu::fijarEnabled(bool e) { accion_->setEnabled(e); }
bool ElementoMenu::Visible() const { return accion_->isVisible(); }
void ElementoMenu::fijarVisible(bool v) { accion_->setVisible(v); }

void ElementoMenu::elegir() { despachar(this, Click); }

}  // namespace plataforma
