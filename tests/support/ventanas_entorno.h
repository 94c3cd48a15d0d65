#pragma once
// Helpers for tests that drive windows.
//
//     prueba::ErroresDeManejadorFallan errores;   // an exception escaping a handler fails the test
//     prueba::RelojDePrueba reloj(10);            // manual clock; every turn of a busy wait adds 10 ms
//     reloj.alLlegarA(500, [&] { ... });         // run something when the clock reaches 500 ms
//     prueba::alAbrirseModal([](QWidget* w) { ... });  // act on the next real modal box or window
//     prueba::vaciarEventos();                    // deletes the controls of unloaded windows now
#include "platform/reloj.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace prueba {

// Serves pending events and deletes the controls that unloaded windows left behind.
void vaciarEventos();

// While alive, an exception that escapes a window handler fails the current test (the stop of a scripted dialog
// at a box it did not expect has failed it already, and is not reported again).
class ErroresDeManejadorFallan {
public:
    ErroresDeManejadorFallan();
    ~ErroresDeManejadorFallan();
};

// While alive, the program's clock is a RelojManual, and every turn of a busy wait moves it on by `pasoMs`,
// so waits take no real time. Its end puts back the clock and the wait step it found, so one made inside a
// fixture that has a clock of its own leaves the fixture's in place; they end in the reverse order of their making.
// One object owns the installation: a copy would end it twice, so there is none.
class RelojDePrueba {
public:
    explicit RelojDePrueba(int64_t pasoMs = 10);
    ~RelojDePrueba();
    RelojDePrueba(const RelojDePrueba&) = delete;
    RelojDePrueba& operator=(const RelojDePrueba&) = delete;
    plataforma::RelojManual& reloj() { return *reloj_; }
    int64_t ticks() const { return reloj_->ticks(); }
    void avanzar(int64_t ms) { reloj_->avanzar(ms); }
    // Runs f once, at the first wait turn at or past `ticks`.
    void alLlegarA(int64_t ticks, std::function<void()> f);

private:
    std::shared_ptr<plataforma::Reloj> relojAnterior_;
    std::function<void()> pasoAnterior_;
    std::shared_ptr<plataforma::RelojManual> reloj_;
    std::multimap<int64_t, std::function<void()>> pendientes_;
};

// Runs f on the next modal widget (a Qt message box, dialog or a window shown modal) as soon as it is up.
void alAbrirseModal(std::function<void(QWidget*)> f);

}  // namespace prueba
