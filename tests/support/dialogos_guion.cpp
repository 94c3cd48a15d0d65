/*
 * Answers the program's message boxes, input boxes and file and colour dialogs from a queue of
 * expectations that a test fills through GuionDialogos. The constructor installs two
 * implementations (one for boxes, one for the dialog chooser) that share one Estado through
 * shared_ptr. Each call records what was shown, then takes the front expectation through
 * Estado::siguiente. When the expectation does not match, Estado::detener throws DialogoDetenido.
 * A function-local flag outlives each script and marks the whole test as stopped. While that flag
 * is set, the destructor installs DialogosDetenidos so that later boxes also throw. The test-event
 * listener clears the flag and uninstalls the dialogs when the test ends.
 */
#include "support/dialogos_guion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace prueba {

using namespace plataforma;

namespace {

// One scripted step. Which fields matter depends on `tipo`: texto, titulo, estilo and respuesta
// for messages; defecto and respuestaTexto for input boxes; ruta and clase for files; color for
// colours.
struct Esperada {
    enum Tipo { Mensaje, Entrada, Archivo, Color } tipo = Mensaje;
    QString texto;
    int estilo = cualquierEstilo;
    QString titulo;
    QString defecto;
    int respuesta = vbOK;
    QString respuestaTexto;
    std::optional<QString> ruta;                 // file: nullopt = cancel
    std::optional<PeticionDialogo::Tipo> clase;  // file: open or save only
    std::optional<plataforma::Color> color;      // colour: nullopt = cancel
    // Runs after the checks and before the answer is returned, while the caller is still inside
    // the dialog call.
    std::function<void()> durante;
};

// Only the expected side can be the wildcard: a shown text equal to `cualquiera` still has to
// match exactly.
bool igual(const QString& esperado, const QString& visto) { return esperado == cualquiera || esperado == visto; }

QString campo(const QString& s) {
    return s == cualquiera ? QStringLiteral("(cualquiera)") : QLatin1Char('"') + s + QLatin1Char('"');
}

// Text of a shown box for failure messages. The second branch covers every CajaMostrada that is
// not an input box.
QString describir(const CajaMostrada& c) {
    if (c.tipo == CajaMostrada::Entrada)
        return QStringLiteral("InputBox \"%1\" título \"%2\" valor inicial \"%3\"").arg(c.texto, c.titulo, c.defecto);
    return QStringLiteral("MsgBox \"%1\" estilo %2 título \"%3\"").arg(c.texto).arg(c.estilo).arg(c.titulo);
}

QString describir(const Esperada& e) {
    switch (e.tipo) {
    case Esperada::Mensaje: return QStringLiteral("un MsgBox %1 título %2").arg(campo(e.texto), campo(e.titulo));
    case Esperada::Entrada: return QStringLiteral("un InputBox %1 título %2").arg(campo(e.texto), campo(e.titulo));
    case Esperada::Archivo: return QStringLiteral("un diálogo de archivo");
    // The colour case leaves the switch so the function returns after it.
    case Esperada::Color: break;
    }
    return QStringLiteral("un diálogo de color");
}

// A script stopped in the running test: every box stops until the test ends.
bool& pruebaDetenida() {
    // A single flag for the whole process, shared by every script. It is set by detener and
    // cleared only by FinDeLaDetencion at the end of a test.
    static bool d = false;
    return d;
}

// What answers the boxes of a test after its script stopped, also once the script is gone: each box ends its
// flow at once, with no new message. (Qt's own dialogs would wait for a click that no test gives.)
class DialogosDetenidos : public Dialogos, public SelectorDialogo {
public:
    int MsgBox(const QString&, int, const QString&) override { throw DialogoDetenido{}; }
    QString InputBox(const QString&, const QString&, const QString&) override { throw DialogoDetenido{}; }
    // Beeps still do nothing here, so a stopped test can beep without ending its flow.
    void Beep() override {}
    std::optional<QString> elegirArchivo(const PeticionDialogo&) override { throw DialogoDetenido{}; }
    std::optional<plataforma::Color> elegirColor(const PeticionDialogo&) override { throw DialogoDetenido{}; }
};

// Puts Qt's dialogs back at the end of a test whose script stopped.
class FinDeLaDetencion : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (!pruebaDetenida()) return;
        // The flag is cleared before the dialogs are uninstalled, so a script made in the next
        // test starts out running.
        pruebaDetenida() = false;
        fijarDialogos(nullptr);
        fijarSelectorDialogo(nullptr);
    }
};

}  // namespace

struct GuionDialogos::Estado {
    // Consumed from the front, one per shown box. Beeps never use one.
    std::deque<Esperada> esperadas;
    // Every box is recorded, including the one that stops the script, because it is pushed before
    // matching.
    std::vector<CajaMostrada> cajas;
    std::vector<PeticionDialogo> peticiones;
    int pitidos = 0;
    // A script made after a stop in the same test stops from the start: the test has one message, the first.
    bool detenido = pruebaDetenida();

    // Fails the test at the first unexpected box, naming it, and ends the flow that showed it; later boxes
    // end their flows silently.
    [[noreturn]] void detener(const QString& que) {
        // Only the first stop in a test reports a failure; every call still throws below.
        if (!detenido) {
            detenido = true;
            pruebaDetenida() = true;
            // Names the front expectation, which is the one the unexpected box took the place of.
            const QString esperado = esperadas.empty() ? QStringLiteral("ninguno más") : describir(esperadas.front());
            ADD_FAILURE() << "Diálogo no esperado: " << que.toStdString() << "; el guion esperaba "
                          << esperado.toStdString() << ". Se detiene aquí lo que lo mostró.";
        }
        throw DialogoDetenido{};
    }

    // The next expectation when it is of this kind and, for a message or input box, has the box's text and
    // title; any other box stops here.
    Esperada siguiente(Esperada::Tipo tipo, const QString& que, const CajaMostrada* caja = nullptr) {
        // Once stopped, every later box ends its flow here, whatever it is.
        if (detenido || esperadas.empty()) detener(que);
        const Esperada& e = esperadas.front();
        // File and colour dialogs pass no caja, so only the kind is compared for them.
        if (e.tipo != tipo || (caja && !(igual(e.texto, caja->texto) && igual(e.titulo, caja->titulo)))) detener(que);
        // The step is moved out before popping, so its `durante` function stays alive while it
        // runs.
        Esperada proxima = std::move(esperadas.front());
        esperadas.pop_front();
        return proxima;
    }
};

GuionDetenido::GuionDetenido()
    : std::runtime_error("los diálogos del guion se detuvieron en una caja no esperada (dicha arriba)") {}

bool guionDetenido() { return pruebaDetenida(); }

::testing::TestEventListener* oyenteDeGuiones() { return new FinDeLaDetencion; }

namespace {

// Message and input boxes, plus the beep counter, all working against the shared Estado.
class DialogosDeGuion : public Dialogos {
public:
    explicit DialogosDeGuion(std::shared_ptr<GuionDialogos::Estado> e) : e_(std::move(e)) {}

    int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
        CajaMostrada c{CajaMostrada::Mensaje, texto, estilo, titulo, {}};
        e_->cajas.push_back(c);
        const Esperada esp = e_->siguiente(Esperada::Mensaje, describir(c), &c);
        // A style mismatch is a non-fatal failure; the box is still answered as scripted.
        if (esp.estilo != cualquierEstilo) {
            EXPECT_EQ(esp.estilo, estilo) << "estilo de " << describir(c).toStdString();
        }
        const auto botones = botonesDeEstilo(estilo);
        // An answer that is not among `botonesDeEstilo(estilo)` fails the test but is still
        // returned.
        EXPECT_THAT(botones, ::testing::Contains(esp.respuesta))
            << "el guion responde con un botón que la caja no tiene: " << describir(c).toStdString();
        if (esp.durante) esp.durante();
        return esp.respuesta;
    }

    QString InputBox(const QString& prompt, const QString& titulo, const QString& defecto) override {
        CajaMostrada c{CajaMostrada::Entrada, prompt, 0, titulo, defecto};
        e_->cajas.push_back(c);
        const Esperada esp = e_->siguiente(Esperada::Entrada, describir(c), &c);
        // The initial value is always checked; because inputBox always sets defecto, pass
        // `cualquiera` to accept any.
        EXPECT_TRUE(igual(esp.defecto, defecto)) << "valor inicial: se esperaba \"" << esp.defecto.toStdString()
                                                 << "\", se mostró " << describir(c).toStdString();
        if (esp.durante) esp.durante();
        return esp.respuestaTexto;
    }

    void Beep() override { ++e_->pitidos; }

private:
    std::shared_ptr<GuionDialogos::Estado> e_;
};

// File and colour dialogs. Each request is recorded in `peticiones` before matching, so the
// unexpected one is recorded too.
class SelectorDeGuion : public SelectorDialogo {
public:
    explicit SelectorDeGuion(std::shared_ptr<GuionDialogos::Estado> e) : e_(std::move(e)) {}

    std::optional<QString> elegirArchivo(const PeticionDialogo& p) override {
        e_->peticiones.push_back(p);
        const QString que = QStringLiteral("diálogo de archivo \"%1\" filtro \"%2\"").arg(p.titulo, p.filtro);
        const Esperada esp = e_->siguiente(Esperada::Archivo, que);
        // A step from cancelarArchivo has no clase, so it accepts an open or a save dialog.
        if (esp.clase) {
            EXPECT_EQ(*esp.clase, p.tipo)
                << "se esperaba un diálogo de " << (*esp.clase == PeticionDialogo::Abrir ? "abrir" : "guardar");
        }
        if (esp.durante) esp.durante();
        // nullopt is what a cancelled dialog returns.
        return esp.ruta;
    }

    std::optional<plataforma::Color> elegirColor(const PeticionDialogo& p) override {
        e_->peticiones.push_back(p);
        const Esperada esp = e_->siguiente(Esperada::Color, QStringLiteral("diálogo de color"));
        if (esp.durante) esp.durante();
        return esp.color;
    }

private:
    std::shared_ptr<GuionDialogos::Estado> e_;
};

}  // namespace

// Installing replaces whatever was installed before. Both objects hold the Estado, so it lives as
// long as either one stays installed.
GuionDialogos::GuionDialogos() : estado_(std::make_shared<Estado>()) {
    fijarDialogos(std::make_shared<DialogosDeGuion>(estado_));
    fijarSelectorDialogo(std::make_shared<SelectorDeGuion>(estado_));
}

// Leftover steps are reported first. Then, if any script of this test has stopped, one
// DialogosDetenidos object is installed as both kinds of dialog, so later boxes throw instead of
// waiting.
GuionDialogos::~GuionDialogos() {
    repasarPendientes();
    // The check reads the test-wide flag, not this script's own: a stop caused by another script
    // in the same test also keeps boxes stopping.
    if (pruebaDetenida()) {
        auto detenidos = std::make_shared<DialogosDetenidos>();
        fijarDialogos(detenidos);
        fijarSelectorDialogo(detenidos);
    } else {
        fijarDialogos(nullptr);
        fijarSelectorDialogo(nullptr);
    }
}

GuionDialogos& GuionDialogos::msgBox(const QString& texto, int estilo, const QString& titulo, int respuesta,
                                     std::function<void()> durante) {
    Esperada e;
    e.tipo = Esperada::Mensaje;
    e.texto = texto;
    e.estilo = estilo;
    e.titulo = titulo;
    e.respuesta = respuesta;
    e.durante = std::move(durante);
    estado_->esperadas.push_back(std::move(e));
    return *this;
}

GuionDialogos& GuionDialogos::inputBox(const QString& prompt, const QString& titulo, const QString& defecto,
                                       const QString& respuesta, std::function<void()> durante) {
    Esperada e;
    e.tipo = Esperada::Entrada;
    e.texto = prompt;
    e.titulo = titulo;
    e.defecto = defecto;
    e.respuestaTexto = respuesta;
    e.durante = std::move(durante);
    estado_->esperadas.push_back(std::move(e));
    return *this;
}

GuionDialogos& GuionDialogos::abrir(const QString& ruta) {
    Esperada e;
    e.tipo = Esperada::Archivo;
    e.ruta = ruta;
    e.clase = PeticionDialogo::Abrir;
    estado_->esperadas.push_back(std::move(e));
    return *this;
}

GuionDialogos& GuionDialogos::guardar(const QString& ruta) {
    Esperada e;
    e.tipo = Esperada::Archivo;
    e.ruta = ruta;
    e.clase = PeticionDialogo::Guardar;
    estado_->esperadas.push_back(std::move(e));
    return *this;
}

// No ruta and no clase: the next file dialog, open or save, is cancelled.
GuionDialogos& GuionDialogos::cancelarArchivo() {
    Esperada e;
    e.tipo = Esperada::Archivo;
    estado_->esperadas.push_back(std::move(e));
    return *this;
}

GuionDialogos& GuionDialogos::color(plataforma::Color c) {
    Esperada e;
    e.tipo = Esperada::Color;
    e.color = c;
    estado_->esperadas.push_back(std::move(e));
    return *this;
}

// No colour: the next colour dialog returns nullopt.
GuionDialogos& GuionDialogos::cancelarColor() {
    Esperada e;
    e.tipo = Esperada::Color;
    estado_->esperadas.push_back(std::move(e));
    return *this;
}

const std::vector<CajaMostrada>& GuionDialogos::cajas() const { return estado_->cajas; }
const std::vector<PeticionDialogo>& GuionDialogos::peticiones() const { return estado_->peticiones; }
int GuionDialogos::pitidos() const { return estado_->pitidos; }
int GuionDialogos::pendientes() const { return static_cast<int>(estado_->esperadas.size()); }
bool GuionDialogos::detenido() const { return estado_->detenido; }

// The leftovers are reported and cleared here, so the destructor's later pass finds nothing to
// report again.
void GuionDialogos::comprobarTerminado() {
    repasarPendientes();
    if (estado_->detenido) throw GuionDetenido();
}

// Clears the queue in both branches, which makes a second call harmless.
void GuionDialogos::repasarPendientes() {
    // After a stop the boxes left could not come: the stop's message already said which one came instead.
    if (estado_->detenido) {
        estado_->esperadas.clear();
        return;
    }
    for (const Esperada& e : estado_->esperadas) {
        const char* tipo = e.tipo == Esperada::Mensaje   ? "MsgBox"
                           : e.tipo == Esperada::Entrada ? "InputBox"
                           : e.tipo == Esperada::Archivo ? "diálogo de archivo"
                                                         : "diálogo de color";
        // The message shows texto and titulo even for file and colour steps, whose texto and
        // titulo are empty.
        ADD_FAILURE() << "El guion esperaba un " << tipo << " que no se mostró: \"" << e.texto.toStdString()
                      << "\" título \"" << e.titulo.toStdString() << "\"";
    }
    estado_->esperadas.clear();
}

}  // namespace prueba
