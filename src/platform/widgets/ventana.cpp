/*
 * Keeps each window object apart from its Qt widget tree: cargar() creates a MarcoVentana with an
 * AreaCliente, runs construir() and Form_Load, and desmontar() detaches the tree, clears every
 * registered handle and buries it. Two counters, handlers on the stack and nested loops alive,
 * decide when the buried trees are deleted; ejecutarManejador, ~BucleAnidado and enterrar each
 * empty the graveyard once both are zero. Each load takes a fresh number from a global counter, so
 * code that waited can tell through sigueCargada whether its load is still current. MarcoVentana
 * turns Qt close and activation events into descargar() and Form_Activate until its window lets it
 * go.
 */
#include "platform/widgets/ventana.h"

#include "platform/widgets/controles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace plataforma {

// ---- Handlers ------------------------------------------------------------------------------------------------

namespace {

// Handlers inside ejecutarManejador and live BucleAnidado objects; buried trees are deleted only
// when both counts are zero.
int profundidad = 0;
int anidados = 0;
// Widget trees of unloaded windows, waiting until no handler runs (one of them may be running in them).
std::vector<QPointer<QObject>>& cementerio() {
    static std::vector<QPointer<QObject>> c;
    return c;
}
std::function<void(const QString&)>& informe() {
    static std::function<void(const QString&)> f;
    return f;
}

void informar(const QString& mensaje) {
    if (informe())
        informe()(mensaje);
    else
        qWarning("Error no atrapado en un manejador: %s", qUtf8Printable(mensaje));
}

void vaciarCementerio() {
    // The list is moved out before it is walked, and clear() puts the moved-from static into a
    // known empty state for the next burial.
    auto restos = std::move(cementerio());
    cementerio().clear();
    // A QPointer reads null once its object was destroyed, so such entries are skipped; the rest
    // are deleted later from the event loop.
    for (auto& p : restos)
        if (p) p->deleteLater();
    // The style keeps what it drew (button faces, scroll bars, frames) in the program-wide pixmap cache, under
    // keys made from each widget's palette. The discarded controls' palettes never come back, so their pictures
    // could only pile up there with every reopening of a window: they go with the controls, and the windows
    // still open draw theirs again when they next paint.
    if (!restos.empty()) QPixmapCache::clear();
}

void enterrar(QObject* o) {
    cementerio().emplace_back(o);
    // With nothing on the stack, such as a window unloaded from top-level code, the tree goes at
    // once; otherwise it waits for the last handler or loop to end.
    if (profundidad == 0 && anidados == 0) vaciarCementerio();
}

// Set by empezarCierre; while it is true cargar() builds nothing, so asegurarCargada returns
// false.
bool cierre = false;
// The window of ours that was active last: Form_Activate runs when another one (or none) was, so that Activate
// marks a move between the program's windows, not a return from a message box or another program.
Ventana* ultimaActiva = nullptr;
// A count rather than a flag, so that a construir() that loads another window keeps it nonzero
// until the outer one ends.
int construyendo = 0;
// Never reset, so no load number repeats and none is 0: the first load gets 1, the next 2.
uint64_t contadorCargas = 0;

std::vector<Ventana*>& registro() {
    static std::vector<Ventana*> r;
    return r;
}

}  // namespace

void ejecutarManejador(const std::function<void()>& f) {
    if (!f) return;
    auto copia = f;  // the handler may replace itself while it runs
    ++profundidad;
    try {
        copia();
    } catch (const ErrorPlataforma& e) {
        informar(QStringLiteral("error %1 %2").arg(e.numero()).arg(e.descripcion()));
    } catch (const std::exception& e) {
        informar(QString::fromUtf8(e.what()));
    } catch (...) {
        informar(QStringLiteral("excepción desconocida"));
    }
    --profundidad;
    // Leaving the outermost handler is where trees discarded during it can finally be deleted.
    if (profundidad == 0 && anidados == 0 && !cementerio().empty()) vaciarCementerio();
}

BucleAnidado::BucleAnidado() { ++anidados; }

// Mirrors the exit check of ejecutarManejador, so a tree buried during a busy wait or modal loop
// goes when the last such loop ends.
BucleAnidado::~BucleAnidado() {
    --anidados;
    if (profundidad == 0 && anidados == 0 && !cementerio().empty()) vaciarCementerio();
}

int manejadoresEnCurso() { return profundidad; }

bool enConstruccion() { return construyendo > 0; }

void fijarInformeErrores(std::function<void(const QString&)> f) { informe() = std::move(f); }

// ---- The Qt window ------------------------------------------------------------------------------------------

class MarcoVentana : public QMainWindow {
public:
    explicit MarcoVentana(Ventana* v) : ventana_(v) {
        // Closing must not delete the frame; closeEvent ignores the close and descargar decides
        // whether the tree goes.
        setAttribute(Qt::WA_DeleteOnClose, false);
        setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    }

    // The window object lets go of a tree it has discarded.
    void soltar() { ventana_ = nullptr; }

protected:
    void closeEvent(QCloseEvent* e) override {
        // The close is ignored in every case; if the unload goes through, desmontar hides and
        // buries the frame. A frame that was let go has a null ventana_ and forwards nothing.
        e->ignore();
        if (ventana_ && ventana_->marco_ == this) ventana_->cerradaPorUsuario();
    }
    bool event(QEvent* e) override {
        // A buried tree has its signals blocked, so it never runs Form_Activate.
        if (e->type() == QEvent::WindowActivate && ventana_ && ventana_->marco_ == this && !signalsBlocked())
            ventana_->activada();
        return QMainWindow::event(e);
    }

private:
    Ventana* ventana_;
};

// ---- Handles ----------------------------------------------------------------------------------------------------

ControlBase::ControlBase(Ventana* dueña) : dueña_(dueña) { dueña_->registrar(this); }
ControlBase::~ControlBase() { dueña_->desregistrar(this); }

void ControlBase::asegurar() const {
    if (!dueña_->asegurarCargada()) throw ErrorPlataforma(ErrorObjetoDescargado);
}

// ---- Windows ----------------------------------------------------------------------------------------------------

Ventana::Ventana(const QString& nombre) : nombre_(nombre) { registro().push_back(this); }

// Unregisters and clears ultimaActiva so that todas() and the activation check never see a
// destroyed object; a loaded window is dismantled and its tree buried.
Ventana::~Ventana() {
    auto& r = registro();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    if (ultimaActiva == this) ultimaActiva = nullptr;
    if (marco_) desmontar();
}

void Ventana::desmontar() {
    // The frame is let go and every handle cleared before anything else, so neither a handle nor a
    // Qt event can reach the old tree; carga_ = 0 makes every saved load number stale.
    MarcoVentana* m = marco_;
    m->soltar();
    if (ultimaActiva == this) ultimaActiva = nullptr;
    marco_ = nullptr;
    cliente_ = nullptr;
    carga_ = 0;
    for (ControlBase* c : controles_) c->olvidar();
    // Nothing of the old tree may run a handler again: its timers stop and its signals are blocked; the widgets
    // themselves go once no handler is on the stack.
    for (Temporizador* t : m->findChildren<Temporizador*>()) t->fijarEnabled(false);
    m->blockSignals(true);
    for (QObject* o : m->findChildren<QObject*>()) o->blockSignals(true);
    m->hide();
    // A mostrarModal running for this window has its loop quit and returns; it then sees
    // sigueCargada false and leaves the buried frame alone.
    terminarBuclesModales();
    enterrar(m);
}

void Ventana::registrar(ControlBase* c) { controles_.push_back(c); }
void Ventana::desregistrar(ControlBase* c) {
    controles_.erase(std::remove(controles_.begin(), controles_.end(), c), controles_.end());
}

void Ventana::cargar() {
    // cargando_ blocks a second load started while construir() still runs, even if the first was
    // dismantled inside it.
    if (marco_ || cargando_ || cierre) return;
    cargando_ = true;
    marco_ = new MarcoVentana(this);
    marco_->setObjectName(nombre_);
    marco_->setWindowTitle(nombre_);
    cliente_ = new AreaCliente(marco_);
    marco_->setCentralWidget(cliente_);
    // The frame takes its size from the client area set by fijarTamañoCliente, and the user cannot
    // resize it.
    marco_->layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Numbered before construir() so code inside it sees the new load; esta lets the later steps
    // notice an unload that happened meanwhile.
    carga_ = ++contadorCargas;
    const uint64_t esta = carga_;
    ++construyendo;
    try {
        construir();
    } catch (...) {
        --construyendo;
        cargando_ = false;
        // A half-built window is not loaded: its controls go, and the next use tries the load again.
        if (sigueCargada(esta)) desmontar();
        throw;
    }
    --construyendo;
    cargando_ = false;
    // Form_Load runs only when construir() finished and the window was not unloaded inside it.
    if (sigueCargada(esta)) ejecutarManejador([this] { Form_Load(); });
}

void Ventana::descargar() {
    // descargando_ keeps Form_QueryUnload or Form_Unload from unloading again when they call
    // descargar themselves.
    if (!marco_ || descargando_) return;
    descargando_ = true;
    const uint64_t esta = carga_;
    // ejecutarManejador stops the exceptions of each handler, so Form_Unload runs even when
    // Form_QueryUnload threw.
    ejecutarManejador([this] { Form_QueryUnload(); });
    ejecutarManejador([this] { Form_Unload(); });
    descargando_ = false;
    // A handler may have dismantled the window, or unloaded and reloaded it under a new number;
    // then the current state is left as it is.
    if (!sigueCargada(esta)) return;
    desmontar();
}

bool Ventana::estaCargada() const { return marco_ != nullptr; }

bool Ventana::asegurarCargada() {
    if (!marco_) cargar();
    return marco_ != nullptr;
}

uint64_t Ventana::cargaActual() const { return marco_ ? carga_ : 0; }

void Ventana::mostrar() {
    if (!asegurarCargada()) return;
    marco_->show();
    marco_->raise();
    marco_->activateWindow();
}

void Ventana::mostrarModal() {
    if (!asegurarCargada()) return;
    const uint64_t esta = carga_;
    if (marco_->isVisible()) marco_->hide();  // modality takes effect only when the window is shown
    marco_->setWindowModality(Qt::ApplicationModal);
    marco_->show();
    marco_->raise();
    marco_->activateWindow();
    // The loop is skipped when showing dropped the load or left the frame hidden, since then
    // ocultar or desmontar would not be there to quit it.
    if (sigueCargada(esta) && marco_->isVisible()) {
        BucleAnidado anidado;
        QEventLoop bucle;
        // Listed so that ocultar and desmontar can quit it; nested mostrarModal calls on one
        // window stack several loops.
        buclesModales_.push_back(&bucle);
        bucle.exec(QEventLoop::DialogExec);
        buclesModales_.erase(std::remove(buclesModales_.begin(), buclesModales_.end(), &bucle), buclesModales_.end());
    }
    // After an unload marco_ is null or belongs to a new load, so the frame is touched only when
    // the load is unchanged.
    if (sigueCargada(esta)) {
        if (marco_->isVisible()) marco_->hide();
        marco_->setWindowModality(Qt::NonModal);
    }
}

bool Ventana::esModal() const { return !buclesModales_.empty(); }

void Ventana::terminarBuclesModales() {
    for (QEventLoop* b : buclesModales_) b->quit();
}

void Ventana::ocultar() {
    if (!asegurarCargada()) return;
    marco_->hide();
    // With ultimaActiva cleared, the next activation of this window runs Form_Activate again.
    if (ultimaActiva == this) ultimaActiva = nullptr;
    terminarBuclesModales();
}

void Ventana::traerAlFrente() {
    if (!asegurarCargada()) return;
    marco_->raise();
    if (marco_->isVisible()) marco_->activateWindow();
}

void Ventana::estadoNormal() { fijarEstado(EstadoVentana::Normal); }

EstadoVentana Ventana::estado() const {
    if (!marco_) return EstadoVentana::Normal;
    const auto s = marco_->windowState();
    if (s & Qt::WindowMinimized) return EstadoVentana::Minimizada;
    if (s & Qt::WindowMaximized) return EstadoVentana::Maximizada;
    return EstadoVentana::Normal;
}

void Ventana::fijarEstado(EstadoVentana e) {
    if (!asegurarCargada()) return;
    // Only the minimised and maximised bits change; other state bits such as full screen stay.
    Qt::WindowStates s = marco_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (e == EstadoVentana::Minimizada) s |= Qt::WindowMinimized;
    if (e == EstadoVentana::Maximizada) s |= Qt::WindowMaximized;
    marco_->setWindowState(s);
}

bool Ventana::esVisible() const { return marco_ && marco_->isVisible(); }

QString Ventana::titulo() { return asegurarCargada() ? marco_->windowTitle() : QString(); }

void Ventana::fijarTitulo(const QString& t) {
    if (asegurarCargada()) marco_->setWindowTitle(t);
}

void Ventana::fijarTamañoCliente(int ancho, int alto) {
    if (!asegurarCargada()) return;
    cliente_->setFixedSize(ancho, alto);
    marco_->adjustSize();
}

int Ventana::anchoCliente() { return asegurarCargada() ? cliente_->width() : 0; }
int Ventana::altoCliente() { return asegurarCargada() ? cliente_->height() : 0; }

int Ventana::izquierda() { return asegurarCargada() ? marco_->frameGeometry().x() : 0; }
int Ventana::arriba() { return asegurarCargada() ? marco_->frameGeometry().y() : 0; }
int Ventana::ancho() { return asegurarCargada() ? marco_->frameGeometry().width() : 0; }
int Ventana::alto() { return asegurarCargada() ? marco_->frameGeometry().height() : 0; }

void Ventana::mover(int izquierda, int arriba) {
    if (asegurarCargada()) marco_->move(izquierda, arriba);
}

void Ventana::centrar() {
    if (!asegurarCargada()) return;
    // Falls back to the primary screen and does nothing when there is no screen at all.
    QScreen* s = marco_->screen() ? marco_->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    marco_->adjustSize();
    const QRect p = s->geometry();
    const QRect f = marco_->frameGeometry();
    // Example: a 1920×1080 screen at 0,0 and a 320×240 frame give (1920−320)/2 = 800 and
    // (1080−240)/2 = 420.
    marco_->move(p.x() + (p.width() - f.width()) / 2, p.y() + (p.height() - f.height()) / 2);
}

void Ventana::fijarColorFondo(Color c) {
    if (asegurarCargada()) plataforma::fijarColorFondo(cliente_, c);
}

Color Ventana::colorFondo() {
    if (!asegurarCargada()) return Blanco;
    return desdeQColor(cliente_->palette().color(QPalette::Window));
}

AreaCliente* Ventana::cliente() { return asegurarCargada() ? cliente_ : nullptr; }
QMainWindow* Ventana::ventanaQt() { return asegurarCargada() ? marco_ : nullptr; }
QMenuBar* Ventana::barraMenus() { return asegurarCargada() ? marco_->menuBar() : nullptr; }
QMainWindow* Ventana::ventanaQtSiCargada() const { return marco_; }

void Ventana::activada() {
    // Activating the same window twice in a row, as when a message box closes, runs no handler.
    if (ultimaActiva == this) return;
    ultimaActiva = this;
    ejecutarManejador([this] { Form_Activate(); });
}

void Ventana::cerradaPorUsuario() { descargar(); }

void Ventana::empezarCierre() { cierre = true; }
bool Ventana::cierreEmpezado() { return cierre; }
void Ventana::reiniciarCierre() { cierre = false; }
std::vector<Ventana*> Ventana::todas() { return registro(); }

}  // namespace plataforma
