#pragma once
// A view of the simulator that shows nothing: every call of Vista_K5193 does nothing, a box is answered at once
// (OK, or an input box's default), a wait runs to its end, no mission code is read, and the window stands at
// (0, 0) in its design colour. The tests' recording fakes and the benchmarks' silent window start from it and
// override only what they look at; the interface itself has no defaults, so the real window must implement it all.
#include "simulator/engine/fachada.h"

namespace prueba {

class VistaNula : public simulador::Vista_K5193 {
public:
    // ---- Support area
    void Pantalla_apoyo(uint8_t) override {}
    void Muestra_imagen(simulador::Imagen) override {}
    void Muestra_puente() override {}
    void Muestra_periscopio_alzandose() override {}
    void Muestra_espera() override {}
    void Ver_mapa() override {}
    void Ver_sonar() override {}
    void Ver_periscopio() override {}
    void Ver_baterias() override {}
    void Ver_alarmas() override {}
    void Ver_aguas() override {}
    void Ver_recorrido() override {}
    void Ver_profundidades() override {}
    void Ver_radio() override {}
    void Dibuja_radio() override {}
    void Ver_hundidos() override {}
    void Ver_estadisticas() override {}
    void Ver_Ptorpedos() override {}
    void Ver_brujula() override {}
    void Ver_manometro() override {}
    void Ver_torpedos_proa(int) override {}
    void Ver_torpedos_popa(int) override {}
    void Ver_informe(int, int64_t) override {}
    void Ver_lanzador(uint8_t) override {}
    void Sumergir_cargas(uint8_t, uint8_t) override {}
    void Tirar_cargas(uint8_t) override {}

    // ---- Crew messages and logbook
    void Texto_mensajes(const QString&) override {}
    void Mensajero_visible(bool) override {}
    void Pinta_aviso(float, float, float, float) override {}
    void Libro_anadido(const QString&) override {}
    void Libro_quitada_primera() override {}
    void Libro_vaciado() override {}
    void Hundidos_anadido(const QString&) override {}
    void Hundidos_vaciado() override {}

    // ---- Main panel controls
    void Pon_texto(simulador::Etiqueta, const QString&) override {}
    void Pon_colores(simulador::Etiqueta, simulador::Color, simulador::Color) override {}
    void Pon_imagen(simulador::Boton, simulador::Imagen_boton) override {}
    void Pon_tooltip(simulador::Boton, const QString&) override {}
    void Habilita(simulador::Boton, bool) override {}
    void Visible(simulador::Boton, bool) override {}
    void Habilita_pantalla(int, bool) override {}
    void Tooltip_pantalla(int, const QString&) override {}
    void Pon_velocidad(int) override {}
    void Pon_esfera(int, bool) override {}
    void Pon_aguja(int, float) override {}
    void Aviso_ataque(bool) override {}
    void Pon_H_burbuja(int) override {}
    void Pon_H_timon(int) override {}
    void Color_bateria(int, simulador::Color) override {}
    void Tooltip_bateria(int, const QString&) override {}
    void Texto_prioridad(int, const QString&) override {}
    void Color_alarma(int, simulador::Color, simulador::Color) override {}

    // ---- Window, timers and menus
    void Simulacion_activa(bool) override {}
    void Intervalo_simulacion(int) override {}
    void Intermitencia_activa(bool) override {}
    void Texto_pausa(const QString&) override {}
    void Marca_velocidad(simulador::Velocidad_menu) override {}
    void Dimensiona_y_centra() override {}
    void Estado_ventana_vaciado() override {}
    void Coloca_lista_hundidos() override {}
    void Repinta_ventana() override {}
    simulador::Color Color_ventana() const override { return simulador::Color_ventana_diseño; }
    void Pon_color_ventana(simulador::Color) override {}
    int Izquierda() const override { return 0; }
    int Arriba() const override { return 0; }
    void Mueve_ventana(int, int) override {}
    void Oculta_ventana() override {}

    // ---- Waits and boxes
    bool Espera(int) override { return true; }
    int MsgBox(const QString&, int, const QString&) override { return simulador::Respuesta_aceptar; }
    QString InputBox(const QString&, const QString&, const QString& defecto) override { return defecto; }
    void Beep() override {}

    // ---- The enemy fleet's displays, the torpedo launch, the instruments, damage
    void Mueve_aviso(int) override {}
    void Ancho_barra(float) override {}
    void Barra_visible(bool) override {}
    void Hundidos_quitada_ultima() override {}
    void Rellena_pantallas(int, int, int, int, simulador::Color) override {}
    void Linea_pantallas(int, int, int, int, simulador::Color) override {}
    void Muestra_carga(bool) override {}
    void Mueve_carga(int, int) override {}
    void Oculta_carga() override {}
    void Agujas_amperimetro(float, float) override {}
    void Tooltip_alarma(int, const QString&) override {}

    // ---- Missions and code awards
    std::optional<simulador::Mision_leida> Lee_mision(const QString&) override { return std::nullopt; }
    void Entrega_codigo_premio(colecciones::TipoColeccion, int) override {}

    // ---- Radar and hydrophones
    void Limpia_radar() override {}
    void Linea_radar(float, float, float, float, simulador::Color) override {}
    void Circulo_radar(float, float, float, simulador::Color) override {}
    void Punto_radar(float, float, simulador::Color) override {}
};

}  // namespace prueba
