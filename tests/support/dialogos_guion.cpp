#include "support/dialogos_guion.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace prueba {

using namespace plataforma;

namespace {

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
    std::function<void()> durante;
};

bool igual(const QString& esperado, const QString& visto) { return esperado == cualquiera || esperado == visto; }

QString describir(const CajaMostrada& c) {
    return QStringLiteral("%1 \"%2\" estilo %3 título \"%4\"")
        .arg(c.tipo == CajaMostrada::Mensaje ? QStringLiteral("MsgBox") : QStringLiteral("InputBox"), c.texto)
        .arg(c.estilo)
        .arg(c.titulo);
}

}  // namespace

struct GuionDialogos::Estado {
    std::deque<Esperada> esperadas;
    std::vector<CajaMostrada> cajas;
    std::vector<PeticionDialogo> peticiones;
    int pitidos = 0;

    // The next expectation of one of the kinds, or nullptr after reporting the unexpected box.
    std::optional<Esperada> siguiente(std::initializer_list<Esperada::Tipo> tipos, const QString& que) {
        if (esperadas.empty()) {
            ADD_FAILURE() << "Diálogo no esperado: " << que.toStdString();
            return std::nullopt;
        }
        Esperada e = esperadas.front();
        bool vale = false;
        for (auto t : tipos) vale = vale || e.tipo == t;
        if (!vale) {
            ADD_FAILURE() << "Diálogo no esperado (el guion esperaba otro tipo): " << que.toStdString();
            return std::nullopt;
        }
        esperadas.pop_front();
        return e;
    }
};

namespace {

class DialogosDeGuion : public Dialogos {
public:
    explicit DialogosDeGuion(std::shared_ptr<GuionDialogos::Estado> e) : e_(std::move(e)) {}

    int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
        CajaMostrada c{CajaMostrada::Mensaje, texto, estilo, titulo, {}};
        e_->cajas.push_back(c);
        auto esp = e_->siguiente({Esperada::Mensaje}, describir(c));
        if (!esp) return botonesDeEstilo(estilo).front();
        EXPECT_TRUE(igual(esp->texto, texto)) << "texto: se esperaba \"" << esp->texto.toStdString()
                                              << "\", se mostró " << describir(c).toStdString();
        EXPECT_TRUE(igual(esp->titulo, titulo)) << "título: se esperaba \"" << esp->titulo.toStdString()
                                                << "\", se mostró " << describir(c).toStdString();
        if (esp->estilo != cualquierEstilo) {
            EXPECT_EQ(esp->estilo, estilo) << "estilo de " << describir(c).toStdString();
        }
        const auto botones = botonesDeEstilo(estilo);
        EXPECT_NE(std::find(botones.begin(), botones.end(), esp->respuesta), botones.end())
            << "el guion responde con un botón que la caja no tiene: " << describir(c).toStdString();
        if (esp->durante) esp->durante();
        return esp->respuesta;
    }

    QString InputBox(const QString& prompt, const QString& titulo, const QString& defecto) override {
        CajaMostrada c{CajaMostrada::Entrada, prompt, 0, titulo, defecto};
        e_->cajas.push_back(c);
        auto esp = e_->siguiente({Esperada::Entrada}, describir(c));
        if (!esp) return {};
        EXPECT_TRUE(igual(esp->texto, prompt)) << "texto: se esperaba \"" << esp->texto.toStdString()
                                               << "\", se mostró " << describir(c).toStdString();
        EXPECT_TRUE(igual(esp->titulo, titulo)) << "título: se esperaba \"" << esp->titulo.toStdString()
                                                << "\", se mostró " << describir(c).toStdString();
        EXPECT_TRUE(igual(esp->defecto, defecto)) << "valor inicial: se esperaba \"" << esp->defecto.toStdString()
                                                  << "\", se mostró \"" << defecto.toStdString() << "\"";
        if (esp->durante) esp->durante();
        return esp->respuestaTexto;
    }

    void Beep() override { ++e_->pitidos; }

private:
    std::shared_ptr<GuionDialogos::Estado> e_;
};

class SelectorDeGuion : public SelectorDialogo {
public:
    explicit SelectorDeGuion(std::shared_ptr<GuionDialogos::Estado> e) : e_(std::move(e)) {}

    std::optional<QString> elegirArchivo(const PeticionDialogo& p) override {
        e_->peticiones.push_back(p);
        const QString que = QStringLiteral("diálogo de archivo \"%1\" filtro \"%2\"").arg(p.titulo, p.filtro);
        auto esp = e_->siguiente({Esperada::Archivo}, que);
        if (!esp) return std::nullopt;
        if (esp->clase) {
            EXPECT_EQ(*esp->clase, p.tipo) << "se esperaba un diálogo de "
                                           << (*esp->clase == PeticionDialogo::Abrir ? "abrir" : "guardar");
        }
        if (esp->durante) esp->durante();
        return esp->ruta;
    }

    std::optional<plataforma::Color> elegirColor(const PeticionDialogo& p) override {
        e_->peticiones.push_back(p);
        auto esp = e_->siguiente({Esperada::Color}, QStringLiteral("diálogo de color"));
        if (!esp) return std::nullopt;
        if (esp->durante) esp->durante();
        return esp->color;
    }

private:
    std::shared_ptr<GuionDialogos::Estado> e_;
};

}  // namespace

GuionDialogos::GuionDialogos() : estado_(std::make_shared<Estado>()) {
    fijarDialogos(std::make_shared<DialogosDeGuion>(estado_));
    fijarSelectorDialogo(std::make_shared<SelectorDeGuion>(estado_));
}

GuionDialogos::~GuionDialogos() {
    comprobarTerminado();
    fijarDialogos(nullptr);
    fijarSelectorDialogo(nullptr);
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

void GuionDialogos::comprobarTerminado() {
    for (const Esperada& e : estado_->esperadas) {
        const char* tipo = e.tipo == Esperada::Mensaje   ? "MsgBox"
                           : e.tipo == Esperada::Entrada ? "InputBox"
                           : e.tipo == Esperada::Archivo ? "diálogo de archivo"
                                                         : "diálogo de color";
        ADD_FAILURE() << "El guion esperaba un " << tipo << " que no se mostró: \"" << e.texto.toStdString()
                      << "\" título \"" << e.titulo.toStdString() << "\"";
    }
    estado_->esperadas.clear();
}

}  // namespace prueba
