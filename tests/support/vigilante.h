#pragma once
// The watch over each test's time. A test that runs far past any normal time (a wait that nothing ends, a loop
// that a broken rule never leaves) is named on the error output, and its program ends at once with a failure:
// the hang is reported as the test it is in, long before the test runner's timeout of the whole program would
// stop it without a name.
//
//     prueba::Vigilante vigilante;                               // the tests' main, around RUN_ALL_TESTS
//     prueba::ampliarLimiteDePrueba(std::chrono::minutes(4));   // a test that builds and starts the program
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace prueba {

// What one test may take: far above the slowest test on a slow, loaded machine. The environment variable
// TARVELIN_LIMITE_PRUEBA sets it in seconds (fractions allowed); 0 turns the watch off (for a test stopped in a
// debugger).
inline constexpr std::chrono::seconds LimiteDePrueba{60};

class Vigilante : public ::testing::EmptyTestEventListener {
public:
    // Appends itself to GoogleTest's listeners, and takes itself off at the end.
    Vigilante();
    ~Vigilante() override;
    Vigilante(const Vigilante&) = delete;
    Vigilante& operator=(const Vigilante&) = delete;

    void OnTestStart(const ::testing::TestInfo& prueba) override;
    void OnTestEnd(const ::testing::TestInfo& prueba) override;
    void ampliar(std::chrono::milliseconds limite);

private:
    void vigilar();

    using Instante = std::chrono::steady_clock::time_point;
    std::chrono::milliseconds limite_;
    std::mutex mutex_;
    std::condition_variable aviso_;
    std::string nombre_;  // the running test's full name
    Instante inicio_;
    std::chrono::milliseconds limitePrueba_{0};
    bool enPrueba_ = false;
    bool fin_ = false;
    std::thread hilo_;  // started once the rest is ready (none while the watch is off)
};

// The running test may take up to `limite` (never less than the usual limit).
void ampliarLimiteDePrueba(std::chrono::milliseconds limite);

}  // namespace prueba
