#pragma once
// A window for the engine with no widget: it records what the engine shows and answers its boxes from
// queues, and its wait can run code "during" the wait (a timer tick, a click, the window closing). Below it, the
// engine's test bench, which puts an engine on such a window.
#include "platform/aleatorio.h"
#include "platform/reloj.h"
#include "simulator/engine/motor.h"
#include "simulator/engine/motor_interno.h"
#include "support/guion_sorteos.h"
#include "support/vista_nula.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace prueba_simulador {

using namespace simulador;

struct Caja {
    QString texto;
    int estilo = 0;
    QString titulo;
    QString defecto;  // input boxes
};

// Thrown by a fake window at an input box it has no answer for. The engine lets it through (it only catches its
// own closing), so the test ends there with the box's text and title in its failure.
struct Caja_no_esperada : std::runtime_error {
    Caja_no_esperada(const QString& texto, const QString& titulo)
        : std::runtime_error("unexpected input box \"" + texto.toStdString() + "\" titled \"" + titulo.toStdString() +
                             "\"") {}
};

class VistaFalsa : public prueba::VistaNula {
public:
    Motor_K5193* motor = nullptr;

    // Recorded.
    std::vector<uint8_t> pantallas;
    std::vector<Imagen> imagenes;
    std::map<Etiqueta, QString> textos;
    std::map<Etiqueta, std::pair<Color, Color>> colores;
    std::map<Boton, Imagen_boton> imagenes_boton;
    std::map<Boton, QString> tooltips;
    std::vector<int> esperas;
    std::vector<Caja> cajas;
    std::vector<std::array<float, 4>> avisos;
    QString mensajes;
    bool mensajero = false;
    bool simulacion = false, intermitencia = false;
    int intervalo = 200;
    QString pausa;
    int informes = 0;
    int vistas_mapa = 0;
    std::vector<QString> vistas;  // per-tick views, by name
    Color color_ventana = plataforma::RGB(212, 208, 200);
    int pitidos = 0;
    // The codes an award hands to the collection windows, in order: (die stamps, item). Three an award.
    std::vector<std::pair<colecciones::TipoColeccion, int>> entregas;

    // Answers and hooks.
    std::deque<QString> respuestas;        // input boxes; an empty queue stops the test (below)
    std::function<void()> durante_espera;  // run inside each wait (once per wait)
    std::function<void()> durante_caja;    // run inside each box
    bool espera_completa = true;

    // A screen is entered as the window enters it, through the engine's own calls: a defined screen goes to
    // Entra_pantalla, and the screens whose first drawing is their view (the map, the periscope, the track and
    // the depth history) then give way to the alarms as that view does. Only the per-tick views are recorded.
    void Pantalla_apoyo(uint8_t n) override {
        pantallas.push_back(n);
        if (!motor || !pantallas::Pantalla_definida(n)) return;
        motor->Entra_pantalla(n);
        switch (n) {
        case Pantalla_mapa:
        case Pantalla_periscopio:
        case Pantalla_recorrido:
        case Pantalla_profundidades: Da_paso_a_alarmas(n); break;
        default: break;
        }
    }
    void Muestra_imagen(Imagen i) override { imagenes.push_back(i); }
    // The views of the map, the periscope, the track and the depth history first ask the engine whether the boat
    // can show them, as the window's do; one that cannot has given way to the alarms screen.
    void Ver_mapa() override {
        ++vistas_mapa;
        vistas.push_back("Ver_mapa");
        Da_paso_a_alarmas(Pantalla_mapa);
    }
    void Ver_sonar() override { vistas.push_back("Ver_sonar"); }
    void Ver_periscopio() override {
        vistas.push_back("Ver_periscopio");
        Da_paso_a_alarmas(Pantalla_periscopio);
    }
    void Ver_baterias() override { vistas.push_back("Ver_baterias"); }
    void Ver_alarmas() override { vistas.push_back("Ver_alarmas"); }
    void Ver_aguas() override { vistas.push_back("Ver_aguas"); }
    void Ver_recorrido() override {
        vistas.push_back("Ver_recorrido");
        Da_paso_a_alarmas(Pantalla_recorrido);
    }
    void Ver_profundidades() override {
        vistas.push_back("Ver_profundidades");
        Da_paso_a_alarmas(Pantalla_profundidades);
    }
    void Ver_radio() override { vistas.push_back("Ver_radio"); }
    void Ver_hundidos() override { vistas.push_back("Ver_hundidos"); }
    void Ver_estadisticas() override { vistas.push_back("Ver_estadisticas"); }
    void Ver_Ptorpedos() override { vistas.push_back("Ver_Ptorpedos"); }
    void Ver_informe(int, int64_t) override { ++informes; }
    void Texto_mensajes(const QString& t) override { mensajes = t; }
    void Mensajero_visible(bool v) override { mensajero = v; }
    void Pinta_aviso(float x, float y, float w, float h) override { avisos.push_back({x, y, w, h}); }
    void Pon_texto(Etiqueta e, const QString& t) override { textos[e] = t; }
    void Pon_colores(Etiqueta e, Color t, Color f) override { colores[e] = {t, f}; }
    void Pon_imagen(Boton b, Imagen_boton i) override { imagenes_boton[b] = i; }
    void Pon_tooltip(Boton b, const QString& t) override { tooltips[b] = t; }
    void Simulacion_activa(bool a) override { simulacion = a; }
    void Intervalo_simulacion(int ms) override { intervalo = ms; }
    void Intermitencia_activa(bool a) override { intermitencia = a; }
    void Texto_pausa(const QString& t) override { pausa = t; }
    Color Color_ventana() const override { return color_ventana; }
    void Pon_color_ventana(Color c) override { color_ventana = c; }
    void Beep() override { ++pitidos; }
    void Entrega_codigo_premio(colecciones::TipoColeccion tipo, int item) override {
        entregas.emplace_back(tipo, item);
    }
    int Codigos_entregados(colecciones::TipoColeccion tipo) const {
        return static_cast<int>(
            std::count_if(entregas.begin(), entregas.end(), [&](const auto& e) { return e.first == tipo; }));
    }

    bool Espera(int ms) override {
        esperas.push_back(ms);
        if (durante_espera) {
            auto f = durante_espera;
            f();
        }
        return espera_completa && !(motor && motor->Cerrando());
    }
    int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
        cajas.push_back({texto, estilo, titulo, {}});
        if (durante_caja) {
            auto f = durante_caja;
            f();
        }
        return 1;
    }
    // ---- Radar scope: the marks drawn since the scope was last cleared.
    struct Trazo_radar {
        char tipo;     // 'L' line, 'C' circle, 'P' dot
        float x, y;    // start of a line, centre of a circle, the dot
        float x2, y2;  // end of a line; x2 is a circle's radius
        Color color;
    };
    std::vector<Trazo_radar> radar;
    int limpiezas_radar = 0;
    void Limpia_radar() override {
        radar.clear();
        ++limpiezas_radar;
    }
    void Linea_radar(float x1, float y1, float x2, float y2, Color c) override {
        radar.push_back({'L', x1, y1, x2, y2, c});
    }
    void Circulo_radar(float x, float y, float r, Color c) override { radar.push_back({'C', x, y, r, 0.0f, c}); }
    void Punto_radar(float x, float y, Color c) override { radar.push_back({'P', x, y, 0.0f, 0.0f, c}); }

    QString InputBox(const QString& prompt, const QString& titulo, const QString& defecto) override {
        cajas.push_back({prompt, -1, titulo, defecto});
        if (durante_caja) {
            auto f = durante_caja;
            f();
        }
        // A box with no answer queued ends the test at once, naming the box: answering it anyway would feed a
        // question that asks again (the enemy count refused) for ever.
        if (respuestas.empty()) throw Caja_no_esperada(prompt, titulo);
        QString r = respuestas.front();
        respuestas.pop_front();
        return r;
    }

private:
    void Da_paso_a_alarmas(uint8_t n) {
        if (motor) motor->Da_paso_a_alarmas(n);
    }
};

// The bench's own generator, made before the script that drives it and gone after it.
struct Generador_banco {
    plataforma::Generador gen;
};

// The test bench: an engine on the fake window V, a generator, a manual clock and the program-wide values. The
// tests drive the engine's core (motor), with its state, inner steps and helpers. The draws follow the rule of
// prueba::GuionSorteos: the generator's own until the test scripts them, then the queue, then the fill value the
// test named; a test that runs out with none named fails there, naming the draw.
template <class V>
struct Banco_de : Generador_banco, prueba::GuionSorteos {
    V vista;
    plataforma::RelojManual reloj;
    bool modo_codigos = false;
    uint8_t tipo_codigos = 0;
    Motor_K5193 motor_ventana{vista, gen, reloj, Valores_programa{&modo_codigos, &tipo_codigos}};
    Nucleo_K5193& motor = Interno(motor_ventana);
    Modulo_K5193& m = motor.m;
    Ventana_K5193& v = motor.v;

    Banco_de() : prueba::GuionSorteos(gen) { vista.motor = &motor_ventana; }
    Banco_de(const Banco_de&) = delete;
    Banco_de& operator=(const Banco_de&) = delete;

    // Opens the window as the games menu does and plays the first tick with the given answer to the count box.
    void Abre_y_empieza(const QString& respuesta = QStringLiteral("5")) {
        motor.Inicializa_programa();
        motor.Enciende_temporizadores();
        vista.respuestas.push_back(respuesta);
        motor.Simulacion_Timer();
    }

    // The crew's messages waiting to be shown, in order.
    QStringList Mensajes() const {
        QStringList l;
        for (const QString& c : m.Cola_mensajes)
            if (!c.isEmpty()) l << c;
        return l;
    }
};
using Banco = Banco_de<VistaFalsa>;

}  // namespace prueba_simulador
