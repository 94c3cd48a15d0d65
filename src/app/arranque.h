#pragma once
// The program's start and end around its event loop, apart from main() so that a test can run it with a
// start-up that fails.
#include <functional>

class QApplication;

namespace arranque {

// The one message of a failed start-up (critical icon, OK button), titled "AVISO".
inline constexpr const char* Texto_fallo_arranque = "NO SE HA PODIDO INICIAR EL PROGRAMA";

// What the program sets on its application before any window: its name, look and icon, and an end that comes
// from the main window's unload rather than from the last window hidden.
void prepararPrograma(QApplication& app);

// The main window shown through the registry; its load loads every other window hidden.
void abrirVentanaPrincipal();

// Runs `abrir` (which loads and shows the main window), then the event loop until the program ends, and returns
// the exit code. Loading the main window runs its start-up, which may end the program at once (a second copy).
// A failure while the main window is built (an exception out of `abrir`) is shown in a message box and gives
// exit code 1, with every window unloaded, instead of terminating the process.
int ejecutarPrograma(QApplication& app, const std::function<void()>& abrir);

}  // namespace arranque
