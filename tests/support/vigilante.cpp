#include "support/vigilante.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace prueba {

namespace {

Vigilante* activo = nullptr;

std::chrono::milliseconds limiteDelEntorno() {
    const char* valor = std::getenv("TARVELIN_LIMITE_PRUEBA");
    if (!valor || !*valor) return LimiteDePrueba;
    return std::chrono::milliseconds(std::llround(std::max(0.0, std::strtod(valor, nullptr)) * 1000));
}

// Straight to the error output, taking no lock of the standard streams: the test's own thread may hold one.
void escribir(const std::string& texto) {
    for (size_t hecho = 0; hecho < texto.size();) {
        const ssize_t n = ::write(STDERR_FILENO, texto.data() + hecho, texto.size() - hecho);
        if (n <= 0) return;
        hecho += static_cast<size_t>(n);
    }
}

}  // namespace

Vigilante::Vigilante() : limite_(limiteDelEntorno()) {
    if (limite_.count() > 0) hilo_ = std::thread([this] { vigilar(); });
    ::testing::UnitTest::GetInstance()->listeners().Append(this);
    activo = this;
}

Vigilante::~Vigilante() {
    activo = nullptr;
    ::testing::UnitTest::GetInstance()->listeners().Release(this);
    {
        std::lock_guard<std::mutex> cerrojo(mutex_);
        fin_ = true;
    }
    aviso_.notify_all();
    if (hilo_.joinable()) hilo_.join();
}

void Vigilante::OnTestStart(const ::testing::TestInfo& prueba) {
    std::lock_guard<std::mutex> cerrojo(mutex_);
    nombre_ = std::string(prueba.test_suite_name()) + "." + prueba.name();
    inicio_ = std::chrono::steady_clock::now();
    limitePrueba_ = limite_;
    enPrueba_ = true;
}

void Vigilante::OnTestEnd(const ::testing::TestInfo&) {
    std::lock_guard<std::mutex> cerrojo(mutex_);
    enPrueba_ = false;
}

void Vigilante::ampliar(std::chrono::milliseconds limite) {
    std::lock_guard<std::mutex> cerrojo(mutex_);
    limitePrueba_ = std::max(limitePrueba_, limite);
}

void Vigilante::vigilar() {
    std::unique_lock<std::mutex> cerrojo(mutex_);
    while (!fin_) {
        aviso_.wait_for(cerrojo, std::chrono::milliseconds(50));
        if (fin_ || !enPrueba_ || std::chrono::steady_clock::now() - inicio_ <= limitePrueba_) continue;
        // What the test printed so far goes out first.
        std::fflush(stdout);
        char segundos[32];
        std::snprintf(segundos, sizeof segundos, "%g", static_cast<double>(limitePrueba_.count()) / 1000);
        escribir("[  FAILED  ] " + nombre_ + " is still running after " + segundos +
                 " s, far past any normal time: it hangs, and its test program ends here.\n");
        std::_Exit(EXIT_FAILURE);
    }
}

void ampliarLimiteDePrueba(std::chrono::milliseconds limite) {
    if (activo) activo->ampliar(limite);
}

}  // namespace prueba
