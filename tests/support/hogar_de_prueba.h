#pragma once
// A home of their own for the test programs. What Qt and the desktop keep for a user (the file dialogs' history in
// ~/.config/QtProject.conf, written through QSettings; caches; the session bus address a display started under
// xvfb-run leaves in ~/.dbus) must never reach the settings of the person running the tests, nor carry over from one
// run to the next. The tests' main makes a private folder in the temporary folder in use (TMPDIR, or /tmp), before
// the QApplication and any test, and points HOME and the XDG folders of the user's settings, cache, data and state
// into it; the XDG runtime folder stays as the run set it.
//
//     prueba::HogarDePrueba hogar;           // the tests' main, before anything reads HOME
//     if (!hogar.hecho()) return EXIT_FAILURE;
//
// The programs a test starts inherit it (scripts/run and what it runs, xvfb-run, the program). A test program among
// them (a death test's child, started anew; a test run again alone) finds the folder in TARVELIN_HOGAR_DE_PRUEBA and
// uses it as its parent set it, making no other: only the process that made the folder removes it, when it ends, or
// when the watch over each test's time ends its program. A program killed outside the tests' reach leaves it in the
// temporary folder, which scripts/test makes for the run and removes.
//
// GoogleTest keeps what a death test's child prints in a file it makes in /tmp, whatever TMPDIR says: here that file
// goes into the private folder too, so a run writes nothing in /tmp and needs no write access to it.
#include <string>

namespace prueba {

inline constexpr const char* VariableHogarDePrueba = "TARVELIN_HOGAR_DE_PRUEBA";

class HogarDePrueba {
public:
    // Makes the folder and sets the environment, or takes the folder a parent test program made. When neither can
    // be done, says why on the error output: no test should then run.
    HogarDePrueba();
    // Removes the folder with everything in it, when this process made it.
    ~HogarDePrueba();
    HogarDePrueba(const HogarDePrueba&) = delete;
    HogarDePrueba& operator=(const HogarDePrueba&) = delete;

    bool hecho() const { return hecho_; }

private:
    bool hecho_ = false;
};

// Removes the folder this process made, if it is still there, with plain system calls only (no allocation, no
// lock): the watch calls it beside a hung test's thread, stuck at an unknown point, just before ending the program.
void quitarHogarDePrueba() noexcept;

}  // namespace prueba
