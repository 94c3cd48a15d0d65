#pragma once
// The base of every window of the program.
//
// A window object lives for the whole process and keeps its own fields. Its controls are a separate widget tree:
// cargar() builds them from the window's design (construir(), written by each window) and runs Form_Load;
// descargar() runs Form_QueryUnload and Form_Unload and throws the controls away. Anything that touches a control
// or shows the window loads it first, so a window is used exactly as if it were always there.
//
// A window declares its controls as members holding a handle:
//
//     class F_Ejemplo : public plataforma::Ventana {
//     public:
//         F_Ejemplo() : Ventana(QStringLiteral("F_Ejemplo")) {}
//         plataforma::Control<plataforma::CuadroTexto> Text1{this};
//         plataforma::Controles<plataforma::BotonOpcion> Option1{this};   // a control array, from index 0
//         plataforma::Control<plataforma::ElementoMenu> Menu_archivo{this}, Menu_salir{this};
//     protected:
//         void construir() override {
//             fijarTitulo(QStringLiteral("EJEMPLO"));
//             fijarTamañoCliente(300, 200);                      // the client area, in pixels
//             // One design row a control (diseno.h): its rectangle, caption, tooltip and font.
//             crearConDiseño(Text1, cliente(), px(10, 10, 120, 21));
//             Text1->Change = [this] { Text1_Change(); };
//             for (int i = 0; i < 2; ++i) {
//                 crearConDiseño(Option1, i, cliente(), px(10, 40 + 20 * i, 100, 17, QStringLiteral("SI")));
//                 Option1[i]->Click = [this, i] { Option1_Click(i); };
//             }
//             crearMenu(Menu_archivo, this, QStringLiteral("&Archivo"));
//             crearMenu(Menu_salir, Menu_archivo.get(), QStringLiteral("Salir"), [this] { descargar(); });
//         }
//         void Form_Load() override { ... }
//     };
//
// A handle's operator-> loads the window when it is not loaded, and every handle is cleared when the window
// unloads, so a control pointer never dangles. Values set inside construir() are design values: they run no
// handler. Handlers run through ejecutarManejador(): an exception that escapes one ends the handler silently
// (reported to the hook of fijarInformeErrores). Controls of a window unloaded while a handler or a nested loop
// (busy wait, modal window, message box) is on the stack are deleted only once none is. A handler that waited in a
// nested loop checks that its window is still the same load before it goes on:
//
//     const uint64_t carga = cargaActual();
//     EsperaTicks(500, this);
//     if (!sigueCargada(carga)) return;   // unloaded meanwhile: touching a control now would load it afresh
#include "platform/color.h"
#include "platform/error.h"

#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QMainWindow;
class QMenuBar;
class QWidget;
class QEventLoop;

namespace plataforma {

class Ventana;
class AreaCliente;
class MarcoVentana;

// The run-time error of a control used after its window could not be loaded.
constexpr int ErrorObjetoDescargado = 364;
// The run-time error of a control array element that does not exist.
constexpr int ErrorElementoNoExiste = 340;

// ---- Handlers ------------------------------------------------------------------------------------------------

using Manejador = std::function<void()>;

// Runs a handler: counts the handlers on the stack (so that unloaded controls are deleted only when none runs)
// and stops any exception at this boundary. Every control event goes through it; call it for your own entries
// from Qt signals too.
void ejecutarManejador(const std::function<void()>& f);
// How many handlers are running now (nested waits and modal windows stack them).
int manejadoresEnCurso();
// Marks a nested event loop (busy wait, modal window, message box, file dialog) for its lifetime. Discarded
// controls are deleted only when no handler and no nested loop is running, so a widget whose own event code
// waits in one (a picture box's handler that runs a busy wait, say) is never deleted under it.
class BucleAnidado {
public:
    BucleAnidado();
    ~BucleAnidado();
    BucleAnidado(const BucleAnidado&) = delete;
    BucleAnidado& operator=(const BucleAnidado&) = delete;
};

// True while a window's construir() runs: controls set to their design values there run no handler.
bool enConstruccion();
// Where an exception that escaped a handler is reported (default: qWarning). Tests install a hook that fails.
void fijarInformeErrores(std::function<void(const QString& mensaje)> informe);

// ---- Control handles -----------------------------------------------------------------------------------------

class ControlBase {
public:
    ControlBase(const ControlBase&) = delete;
    ControlBase& operator=(const ControlBase&) = delete;
    Ventana* ventana() const { return dueña_; }

protected:
    explicit ControlBase(Ventana* dueña);
    virtual ~ControlBase();
    // Loads the owner when needed; throws ErrorPlataforma(ErrorObjetoDescargado) when the load is refused.
    void asegurar() const;

private:
    friend class Ventana;
    virtual void olvidar() = 0;
    Ventana* dueña_;
};

// One control of a window. T is any QObject-derived control (the wrappers of controles.h, the picture boxes).
template <class T>
class Control : public ControlBase {
public:
    explicit Control(Ventana* dueña) : ControlBase(dueña) {}

    // Creates the control (only inside construir()); the arguments go to T's constructor.
    template <class... A>
    T* crear(A&&... args) {
        p_ = new T(std::forward<A>(args)...);
        return p_;
    }
    // Loads the window when needed.
    T* get() const {
        if (!p_) asegurar();
        return p_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    // Without loading: nullptr while the window is not loaded.
    T* siCargada() const { return p_; }

private:
    void olvidar() override { p_ = nullptr; }
    T* p_ = nullptr;
};

// A control array: elements by index (from 0 unless the window says otherwise), gaps allowed.
template <class T>
class Controles : public ControlBase {
public:
    explicit Controles(Ventana* dueña) : ControlBase(dueña) {}

    template <class... A>
    T* crear(int indice, A&&... args) {
        T* p = new T(std::forward<A>(args)...);
        elementos_[indice] = p;
        return p;
    }
    // Loads the window when needed; an index with no element throws ErrorPlataforma(ErrorElementoNoExiste).
    T* operator[](int indice) const { return get(indice); }
    T* get(int indice) const {
        if (elementos_.empty()) asegurar();
        auto it = elementos_.find(indice);
        if (it == elementos_.end()) throw ErrorPlataforma(ErrorElementoNoExiste);
        return it->second;
    }
    bool existe(int indice) const {
        if (elementos_.empty()) asegurar();
        return elementos_.count(indice) != 0;
    }
    int LBound() const {
        if (elementos_.empty()) asegurar();
        return elementos_.empty() ? 0 : elementos_.begin()->first;
    }
    int UBound() const {
        if (elementos_.empty()) asegurar();
        return elementos_.empty() ? -1 : elementos_.rbegin()->first;
    }
    T* siCargada(int indice) const {
        auto it = elementos_.find(indice);
        return it == elementos_.end() ? nullptr : it->second;
    }

private:
    void olvidar() override { elementos_.clear(); }
    std::map<int, T*> elementos_;
};

// ---- Windows ----------------------------------------------------------------------------------------------------

enum class EstadoVentana { Normal = 0, Minimizada = 1, Maximizada = 2 };

class Ventana {
public:
    explicit Ventana(const QString& nombre);
    virtual ~Ventana();
    Ventana(const Ventana&) = delete;
    Ventana& operator=(const Ventana&) = delete;

    QString nombre() const { return nombre_; }

    // Life cycle.
    void cargar();     // builds the controls and runs Form_Load; nothing when loaded already
    void descargar();  // QueryUnload, Unload, then the controls go; nothing when not loaded
    bool estaCargada() const;
    bool asegurarCargada();  // loads when needed; false when the load was refused (shutting down)
    // A number that changes at every load (0 while not loaded). A handler that waited in a nested loop compares
    // it with the value it saw before to know whether its window was unloaded meanwhile.
    uint64_t cargaActual() const;
    bool sigueCargada(uint64_t carga) const { return carga != 0 && carga == cargaActual(); }

    // Showing.
    void mostrar();       // modeless: visible, the caller goes on at once
    void mostrarModal();  // returns when the window is hidden or unloaded
    void ocultar();       // loads it hidden when not loaded
    void traerAlFrente();
    void estadoNormal();
    EstadoVentana estado() const;
    void fijarEstado(EstadoVentana e);
    bool esVisible() const;
    bool esModal() const;  // being shown by mostrarModal now

    // Caption and geometry (pixels). These load the window.
    QString titulo();
    void fijarTitulo(const QString& t);
    void fijarTamañoCliente(int ancho, int alto);
    int anchoCliente();
    int altoCliente();
    // The outer frame (title bar and borders included), in screen pixels.
    int izquierda();
    int arriba();
    int ancho();
    int alto();
    void mover(int izquierda, int arriba);
    void centrar();  // centres the outer frame on the screen
    void fijarColorFondo(Color c);
    Color colorFondo();

    // The widgets (load the window). cliente() is the parent of the window's controls; its origin is the top-left
    // of the client area, under the menu bar.
    AreaCliente* cliente();
    QMainWindow* ventanaQt();
    QMenuBar* barraMenus();
    // Without loading: nullptr while not loaded.
    QMainWindow* ventanaQtSiCargada() const;

    // Shutdown: once begun, implicit loads are refused (the registry sets it when the main window closes).
    static void empezarCierre();
    static bool cierreEmpezado();
    static void reiniciarCierre();  // tests
    // Every window object alive, in creation order.
    static std::vector<Ventana*> todas();

protected:
    // Creates the controls from their design rows (crearConDiseño with cliente() or a frame as parent), sets the
    // caption, client size, colours and menus.
    virtual void construir() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload() {}
    virtual void Form_Unload() {}

private:
    friend class ControlBase;
    friend class MarcoVentana;
    void registrar(ControlBase* c);
    void desregistrar(ControlBase* c);
    void activada();
    void cerradaPorUsuario();
    void terminarBuclesModales();
    void desmontar();

    QString nombre_;
    MarcoVentana* marco_ = nullptr;
    AreaCliente* cliente_ = nullptr;
    uint64_t carga_ = 0;
    bool cargando_ = false;
    bool descargando_ = false;
    std::vector<ControlBase*> controles_;
    std::vector<QEventLoop*> buclesModales_;
};

}  // namespace plataforma
