#pragma once
// A window for the engine with no widget: it records what the engine shows and answers its boxes from
// queues, and its wait can run code "during" the wait (a timer tick, a click, the window closing).
#include "platform/aleatorio.h"
#include "platform/reloj.h"
#include "simulator/engine/motor.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace prueba_simulador {

using namespace simulador;

struct Caja {
    QString texto;
    int estilo = 0;
    QString titulo;
    QString defecto;   // input boxes
};

class VistaFalsa : public Vista_K5193 {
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
    std::vector<QString> vistas;   // per-tick views, by name
    Color color_ventana = plataforma::RGB(212, 208, 200);
    int pitidos = 0;

    // Answers and hooks.
    std::deque<QString> respuestas;                 // input boxes; an empty queue fails the test
    std::function<void()> durante_espera;          // run inside each wait (once per wait)
    std::function<void()> durante_caja;            // run inside each box
    bool espera_completa = true;

    void Pantalla_apoyo(uint8_t n) override {
        pantallas.push_back(n);
        const bool definida = n <= 13 || n == 50;
        if (definida && motor) motor->m.Pantalla_actual = n;
    }
    void Muestra_imagen(Imagen i) override { imagenes.push_back(i); }
    void Ver_mapa() override {
        ++vistas_mapa;
        vistas.push_back("Ver_mapa");
    }
    void Ver_sonar() override { vistas.push_back("Ver_sonar"); }
    void Ver_periscopio() override { vistas.push_back("Ver_periscopio"); }
    void Ver_baterias() override { vistas.push_back("Ver_baterias"); }
    void Ver_alarmas() override { vistas.push_back("Ver_alarmas"); }
    void Ver_aguas() override { vistas.push_back("Ver_aguas"); }
    void Ver_recorrido() override { vistas.push_back("Ver_recorrido"); }
    void Ver_profundidades() override { vistas.push_back("Ver_profundidades"); }
    void Ver_radio() override { vistas.push_back("Ver_radio"); }
    void Ver_hundidos() override { vistas.push_back("Ver_hundidos"); }
    void Ver_estadisticas() override { vistas.push_back("Ver_estadisticas"); }
    void Ver_Ptorpedos() override { vistas.push_back("Ver_Ptorpedos"); }
    void Ver_informe(int, const QDate&) override { ++informes; }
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
        char tipo;            // 'L' line, 'C' circle, 'P' dot
        float x, y;           // start of a line, centre of a circle, the dot
        float x2, y2;         // end of a line; x2 is a circle's radius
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
        if (respuestas.empty()) {
            ADD_FAILURE() << "unexpected input box";
            return QStringLiteral("5");
        }
        QString r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
};

// The engine with its two code awards counted (they type codes into a collection window).
class MotorPrueba : public Motor_K5193 {
public:
    using Motor_K5193::Motor_K5193;
    int premios_cromos = 0, premios_cuños = 0;
    void Dile_codigo_Cromos() override { ++premios_cromos; }
    void Dile_codigo_Cuños() override { ++premios_cuños; }
};

// An engine on a fake window, a generator in a known state and a manual clock.
struct Banco {
    VistaFalsa vista;
    plataforma::Generador gen;
    plataforma::RelojManual reloj;
    bool modo_codigos = false;
    uint8_t tipo_codigos = 0;
    MotorPrueba motor{vista, gen, reloj, Valores_programa{&modo_codigos, &tipo_codigos}};

    Banco() { vista.motor = &motor; }

    // Opens the window as the games menu does and plays the first tick with the given answer.
    void Abre_y_empieza(const QString& respuesta = QStringLiteral("5")) {
        motor.Inicializa_programa();
        motor.Enciende_temporizadores();
        vista.respuestas.push_back(respuesta);
        motor.Simulacion_Timer();
    }
};

// A game after its first tick (played with `respuesta` to the mission question) on the view V, and a generator
// that gives what the test queues in `azar` (0.5 once the queue is empty), counting every draw in `sorteos`.
template <class V>
struct Partida_iniciada {
    V vista;
    plataforma::Generador gen;
    plataforma::RelojManual reloj;
    bool modo_codigos = false;
    uint8_t tipo_codigos = 0;
    MotorPrueba motor{vista, gen, reloj, Valores_programa{&modo_codigos, &tipo_codigos}};
    std::deque<float> azar;
    int sorteos = 0;
    Modulo_K5193& m = motor.m;
    Ventana_K5193& v = motor.v;

    explicit Partida_iniciada(const QString& respuesta) {
        vista.motor = &motor;
        motor.Inicializa_programa();
        motor.Enciende_temporizadores();
        vista.respuestas.push_back(respuesta);
        motor.Simulacion_Timer();
        gen.fijarFuentePrueba([this] {
            ++sorteos;
            if (azar.empty()) return 0.5f;
            const float r = azar.front();
            azar.pop_front();
            return r;
        });
    }

    // The crew's messages waiting to be shown, in order.
    QStringList Mensajes() const {
        QStringList l;
        for (const QString& c : m.Cola_mensajes)
            if (!c.isEmpty()) l << c;
        return l;
    }
};

}  // namespace prueba_simulador
