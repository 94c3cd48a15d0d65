/*
 * A test window that builds a fixed set of controls and menus when it loads, and counts each event
 * it receives in public fields. All controls are declared bound to the window but are only laid
 * out in construir, which runs on each load. Each handler there captures this and bumps a counter.
 * The button and timer handlers then call alPulsar or alTick, if set, so a test can add its own
 * behaviour, such as unloading the window mid-event. intervaloDiseño is read at build time, so a
 * test must set it before the first load for the timer to start.
 */
#pragma once
// A small window for the platform tests: a text box, a button, two option groups (client area and a frame), a
// check box, a scroll bar, a timer, menus, and counters of every event.
#include "platform/widgets/controles.h"
#include "platform/widgets/diseno.h"
#include "platform/widgets/ventana.h"

#include <QString>
#include <functional>
#include <vector>

namespace prueba {

class VentanaPrueba : public plataforma::Ventana {
public:
    // The name defaults to F_prueba; tests that need several windows at once pass distinct names.
    explicit VentanaPrueba(const QString& nombre = QStringLiteral("F_prueba")) : Ventana(nombre) {}

    // Fields: survive unloading.
    int cargas = 0;
    int descargas = 0;
    int consultasDescarga = 0;
    int activaciones = 0;
    int cambiosTexto = 0;
    int clicsBoton = 0;
    int ticks = 0;
    int cambiosBarra = 0;
    int desplazamientosBarra = 0;
    int clicsCasilla = 0;
    int clicsMenu = 0;
    std::vector<int> clicsOpcion;  // index of each option clicked, in order
    // Called after clicsBoton is incremented, so a test that unloads the window from here still
    // sees the click counted.
    std::function<void()> alPulsar;
    std::function<void()> alTick;
    // Read only inside construir: 0 creates the timer stopped with interval 0, and any positive
    // value both sets the interval and starts it. It is reread on each load, so changing it
    // affects only the next load.
    int intervaloDiseño = 0;

    plataforma::Control<plataforma::CuadroTexto> Text1{this};
    plataforma::Control<plataforma::BotonComando> Command1{this};
    plataforma::Controles<plataforma::BotonOpcion> Option1{this};
    plataforma::Control<plataforma::Marco> Frame1{this};
    plataforma::Controles<plataforma::BotonOpcion> Option2{this};
    plataforma::Control<plataforma::CasillaVerificacion> Check1{this};
    plataforma::Control<plataforma::BarraDesplazamiento> H_barra{this};
    plataforma::Control<plataforma::Etiqueta> L_etiqueta{this};
    plataforma::Control<plataforma::Temporizador> Timer1{this};
    plataforma::Control<plataforma::ElementoMenu> Menu_opciones{this};
    plataforma::Control<plataforma::ElementoMenu> Menu_marcar{this};
    plataforma::Control<plataforma::ElementoMenu> Menu_ver{this};
    plataforma::Control<plataforma::ElementoMenu> Menu_grande{this};

protected:
    void construir() override {
        using namespace plataforma;
        fijarTitulo(QStringLiteral("PRUEBA"));
        fijarTamañoCliente(320, 240);
        Text1.crear(cliente(), 8, 8, 120, 21, QStringLiteral("inicial"));
        // The initial text is passed to crear before this handler is attached, and the tests
        // expect cambiosTexto to stay 0 after loading.
        Text1->Change = [this] { ++cambiosTexto; };
        Command1.crear(cliente(), 8, 36, 80, 25, QStringLiteral("ACEPTAR"));
        Command1->Click = [this] {
            ++clicsBoton;
            if (alPulsar) alPulsar();
        };
        for (int i = 0; i < 2; ++i) {
            // Two options stacked 20 pixels apart, at rows 70 and 90, captioned SI then NO.
            Option1.crear(i, cliente(), 8, 70 + 20 * i, 100, 17, i == 0 ? QStringLiteral("SI") : QStringLiteral("NO"));
            Option1[i]->Click = [this, i] { clicsOpcion.push_back(i); };
        }
        // Checked after creation; the tests rely on this design selection leaving clicsOpcion
        // empty.
        Option1[0]->setChecked(true);  // selected at design
        Frame1.crear(cliente(), 150, 60, 150, 80, QStringLiteral("MARCO"));
        for (int i = 0; i < 2; ++i) {
            // Parented to Frame1.get(), so Frame1 must already be created on the line above.
            Option2.crear(i, Frame1.get(), 8, 20 + 20 * i, 100, 17, QStringLiteral("OPCION"));
            // The offset of 10 keeps this group's clicks (10 and 11) apart from Option1's (0 and
            // 1) in the shared clicsOpcion list.
            Option2[i]->Click = [this, i] { clicsOpcion.push_back(10 + i); };
        }
        Check1.crear(cliente(), 8, 120, 100, 17, QStringLiteral("CASILLA"));
        Check1->Click = [this] { ++clicsCasilla; };
        H_barra.crear(cliente(), Qt::Horizontal, 8, 150, 200, 17);
        // The range runs from -3 to 3, so it includes negative values.
        H_barra->fijarMin(-3);
        H_barra->fijarMax(3);
        H_barra->Change = [this] { ++cambiosBarra; };
        H_barra->Scroll = [this] { ++desplazamientosBarra; };
        L_etiqueta.crear(cliente(), 8, 180, 200, 20, QStringLiteral("ETIQUETA"));
        // With intervaloDiseño 5 the timer is built with a 5 ms interval and already running; with
        // 0 it is built disabled.
        Timer1.crear(cliente(), intervaloDiseño, intervaloDiseño > 0);
        Timer1->Timer = [this] {
            ++ticks;
            if (alTick) alTick();
        };
        plataforma::crearMenu(Menu_opciones, this, QStringLiteral("&Opciones"));
        // The parent is the Opciones menu, so that menu must be created first. The handler counts
        // the click and then flips the item's own check mark.
        plataforma::crearMenu(Menu_marcar, Menu_opciones.get(), QStringLiteral("Marcar"), [this] {
            ++clicsMenu;
            Menu_marcar->fijarChecked(!Menu_marcar->Checked());
        });
        plataforma::crearMenu(Menu_ver, Menu_opciones.get(), QStringLiteral("Ver"));
        // Grande is nested two levels deep, under Ver, and only counts its clicks.
        plataforma::crearMenu(Menu_grande, Menu_ver.get(), QStringLiteral("Grande"), [this] { ++clicsMenu; });
    }
    // The four form events only count; tests compare these counts to check how many loads,
    // activations and unloads took place.
    void Form_Load() override { ++cargas; }
    void Form_Activate() override { ++activaciones; }
    void Form_QueryUnload() override { ++consultasDescarga; }
    void Form_Unload() override { ++descargas; }
};

}  // namespace prueba
