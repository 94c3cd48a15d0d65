// The ends of the simulator that meet the rest of the program: the mission menu and a received mission started
// from its code, a won mission's report, and the three item codes a won earn-codes game hands to the collection
// window.
#include "simulator/engine/motor.h"

#include "platform/reloj.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace simulador {

void Nucleo_K5193::Premio_codigos(colecciones::TipoColeccion tipo) {
    const bool cuños = tipo == colecciones::TipoColeccion::Cuños;
    std::array<bool, 17>* poseidos = cuños ? programa.Cuños_poseidos : programa.Cromos_poseidos;
    // Die stamp 13 does not exist in a die collection: it is never counted, drawn or typed.
    auto se_puede = [cuños](int n) { return !(cuños && n == 13); };
    auto poseido = [poseidos](int n) { return poseidos && (*poseidos)[static_cast<size_t>(n)]; };
    auto saca = [this] { return Sorteo(16) + 1; };

    int libres = 0;
    for (int n = 1; n <= 16; ++n)
        if (se_puede(n) && !poseido(n)) ++libres;
    vista.Beep();

    const int nuevos = std::min(libres, 3);
    std::array<int, 4> premios{};
    for (int p = 1; p <= nuevos; ++p) {
        int n = saca();
        while (!se_puede(n) || poseido(n)) n = saca();
        // Owned at once, so that a later draw cannot give it again.
        if (poseidos) (*poseidos)[static_cast<size_t>(n)] = true;
        premios[static_cast<size_t>(p)] = n;
    }
    // Nothing more to win: the rest are plain draws, owned or repeated.
    for (int p = nuevos + 1; p <= 3; ++p) {
        int n = saca();
        while (!se_puede(n)) n = saca();
        premios[static_cast<size_t>(p)] = n;
    }

    MsgBox(QStringLiteral("MUY BIEN, ACABASTE EL JUEGO, PREPARATE PARA EL REGALO"), Caja_informacion,
           QStringLiteral("ENHORABUENA"));
    for (int p = 1; p <= 3; ++p) vista.Entrega_codigo_premio(tipo, premios[static_cast<size_t>(p)]);

    if (programa.Mision_submarino) *programa.Mision_submarino = false;
    // The finished game stays as it is, unseen; with the timers off no box of it can come from a hidden window.
    // The next opening prepares a new game.
    Apaga_temporizadores();
    vista.Oculta_ventana();
}

void Nucleo_K5193::Empieza_mision(int16_t enemigos, int16_t escenario, const QString& palabra) {
    v.Num_enemigos_mision = enemigos;
    v.Escenario_mision = escenario;
    v.Palabra_secreta = palabra;
    v.Modo_mision = true;
    Empieza_juego();
}

void Nucleo_K5193::Rechaza_mision() {
    v.Modo_mision = false;
    v.Palabra_secreta.clear();
}

void Nucleo_K5193::Menu_crear_Click() {
    if (programa.Modo_codigos) *programa.Modo_codigos = false;
    if (m.Mandos_bloqueados) return;
    // No step runs while the code box, the bad-code message or the game start it calls are open.
    Ejecuta_con_guardia([this] {
        v.Palabra_secreta.clear();
        // Closed while the box was open, the menu is given up silently (the box throws): no bad-code message
        // comes after the window has gone.
        const QString respuesta = InputBox(QStringLiteral("INTRODUCE EL CODIGO DE LA MISION"),
                                           QStringLiteral("INTRODUCIR DATOS DE LA MISION"), QString());
        const std::optional<Mision_leida> leida = vista.Lee_mision(respuesta);
        if (!leida) {
            // The game in play goes on, as a free game when it was a mission.
            Rechaza_mision();
            return;
        }
        Empieza_mision(leida->Enemigos, leida->Escenario, leida->Palabra_secreta);
    });
}

void Nucleo_K5193::Informe_mision() {
    const int cuadro = informe::Cuadro_de(Rnd());
    v.Hora_fin = reloj.hora();
    vista.Ver_informe(cuadro, reloj.ticks() - v.Ticks_inicio);
    if (programa.Mision_submarino) *programa.Mision_submarino = false;
    // The finished game stays as it is, unseen, with its timers off: the next opening prepares a new game.
    Apaga_temporizadores();
    vista.Oculta_ventana();
}

namespace informe {

int Cuadro_de(float rnd) {
    const int k = static_cast<int>(std::floor(rnd * 30.0f)) + 1;
    return std::clamp(k, 1, 30);
}

}  // namespace informe

}  // namespace simulador
