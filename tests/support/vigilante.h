#pragma once
// The watch over each test's time. A test that runs far past any normal time (a wait that nothing ends, a loop
// that a broken rule never leaves) is named on the error output, and its program ends at once with a failure,
// taking every program it started with it: the hang is reported as the test it is in, long before the test
// runner's timeout of the whole program would stop it without a name.
//
//     auto limite = prueba::limiteDelEntorno();                 // the tests' main, before anything else
//     if (!limite) return EXIT_FAILURE;
//     prueba::Vigilante vigilante(*limite);                     // around RUN_ALL_TESTS
//     prueba::ampliarLimiteDePrueba(std::chrono::minutes(4));   // a test that builds and starts the program
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <thread>

namespace prueba {

// What one test may take: far above the slowest test on a slow, loaded machine. The environment variable
// TARVELIN_LIMITE_PRUEBA sets it in seconds (fractions allowed); 0 turns the watch off (for a test stopped in a
// debugger).
inline constexpr std::chrono::seconds LimiteDePrueba{60};
inline constexpr const char* VariableLimiteDePrueba = "TARVELIN_LIMITE_PRUEBA";

// The limit a value of TARVELIN_LIMITE_PRUEBA sets: empty is the usual limit, 0 no limit, else that many seconds
// (digits with at most one decimal point, rounded up to whole milliseconds). Nothing when the value is anything
// else: a typo must not turn the watch off or set another unit.
std::optional<std::chrono::milliseconds> limiteDeTexto(std::string_view valor);

// The limit of this run, from the environment. When the variable holds no number of seconds, says so on the error
// output, naming the variable, and gives nothing: the program then ends before any test runs.
std::optional<std::chrono::milliseconds> limiteDelEntorno();

class Vigilante : public ::testing::EmptyTestEventListener {
public:
    // Appends itself to GoogleTest's listeners, and takes itself off at the end. A limit of 0 watches nothing.
    explicit Vigilante(std::chrono::milliseconds limite);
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

// The watch's thread as the system numbers it (its entry in /proc/self/task, named "vigilante"), or 0 while no
// watch runs in this process: a check of the threads a process runs tells it apart so.
pid_t hiloDelVigilante();

}  // namespace prueba
