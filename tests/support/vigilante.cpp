#include "support/vigilante.h"

#include "support/hogar_de_prueba.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

namespace prueba {

namespace {

Vigilante* activo = nullptr;
std::atomic<pid_t> hiloVigilante{0};

// Everything the watch does once a test has hung runs beside the test's thread, stuck at an unknown point, maybe
// inside a print holding the lock of a standard stream: it writes with plain system calls and reads /proc the same way,
// taking no lock of the standard streams.
void escribir(std::string_view texto) {
    for (size_t hecho = 0; hecho < texto.size();) {
        const ssize_t n = ::write(STDERR_FILENO, texto.data() + hecho, texto.size() - hecho);
        if (n <= 0) return;
        hecho += static_cast<size_t>(n);
    }
}

struct Proceso {
    pid_t pid;
    pid_t padre;
    char estado;  // as /proc shows it: 'Z' a zombie, 'X' dead
};

bool leerProceso(pid_t pid, Proceso& p) {
    char ruta[32];
    std::snprintf(ruta, sizeof ruta, "/proc/%d/stat", static_cast<int>(pid));
    const int fd = ::open(ruta, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char datos[1024];
    const ssize_t n = ::read(fd, datos, sizeof datos - 1);
    ::close(fd);
    if (n <= 0) return false;
    const std::string_view linea(datos, static_cast<size_t>(n));
    // "pid (name) state ppid ...": the name may hold spaces and parentheses, so the fields are read after the
    // last ')'.
    const size_t cierre = linea.rfind(')');
    if (cierre == std::string_view::npos || cierre + 4 >= linea.size()) return false;
    const char* inicio = linea.data() + cierre + 4;
    int padre = 0;
    if (std::from_chars(inicio, linea.data() + linea.size(), padre).ec != std::errc()) return false;
    p = {pid, static_cast<pid_t>(padre), linea[cierre + 2]};
    return true;
}

// Every process whose chain of parents leads to this program, as one look at /proc found them.
std::vector<Proceso> descendientes() {
    std::vector<Proceso> todos;
    if (DIR* d = ::opendir("/proc")) {
        while (const dirent* e = ::readdir(d)) {
            int pid = 0;
            const std::string_view nombre(e->d_name);
            const auto [fin, error] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), pid);
            Proceso p;
            if (error == std::errc() && fin == nombre.data() + nombre.size() && leerProceso(pid, p)) todos.push_back(p);
        }
        ::closedir(d);
    }
    std::vector<Proceso> suyos;
    std::vector<pid_t> padres{::getpid()};
    for (size_t i = 0; i < padres.size(); ++i)
        for (const Proceso& p : todos)
            if (p.padre == padres[i]) {
                suyos.push_back(p);
                padres.push_back(p.pid);
            }
    return suyos;
}

// Ends every program this one started, and every program those started, before this one ends: std::_Exit runs
// none of the destructors that would end them, and a test that starts the program through scripts/run has a
// whole tree under it (the shell, cmake, ninja, the compilers, the program), which would go on running, building
// and holding the build folder and the program's lock after the failure was reported. The test program stays in
// the process group it was started in (so Ctrl-C at a terminal still reaches it); the tree is found through /proc
// instead. Each look kills everything it found alive, all at once after the look; a process started meanwhile, or
// one whose parent was killed, is still below this program (see the Vigilante's constructor), so the next look
// finds it. The looks go on until one finds nothing alive, for two seconds at the most.
void acabarProgramasEmpezados() {
    const auto tope = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (;;) {
        std::vector<pid_t> vivos;
        for (const Proceso& p : descendientes())
            if (p.estado != 'Z' && p.estado != 'X') vivos.push_back(p.pid);
        if (vivos.empty() || std::chrono::steady_clock::now() > tope) return;
        for (pid_t pid : vivos) ::kill(pid, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

std::optional<std::chrono::milliseconds> limiteDeTexto(std::string_view valor) {
    if (valor.empty()) return LimiteDePrueba;
    // Digits and at most one point: no sign, unit, exponent, space, "inf" or "nan".
    const auto digitos = std::count_if(valor.begin(), valor.end(), [](char c) { return c >= '0' && c <= '9'; });
    const auto puntos = std::count(valor.begin(), valor.end(), '.');
    if (digitos == 0 || puntos > 1 || static_cast<size_t>(digitos + puntos) != valor.size()) return std::nullopt;
    // Past a billion seconds (decades) the limit no longer differs from none, and more would overflow the clock.
    constexpr double Tope = 1e9;
    double segundos = Tope;
    const auto [fin, error] =
        std::from_chars(valor.data(), valor.data() + valor.size(), segundos, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range)
        segundos = Tope;
    else if (error != std::errc() || fin != valor.data() + valor.size())
        return std::nullopt;
    // Rounded up: a tiny limit stays a limit rather than turning the watch off.
    return std::chrono::milliseconds(static_cast<int64_t>(std::ceil(std::min(segundos, Tope) * 1000)));
}

std::optional<std::chrono::milliseconds> limiteDelEntorno() {
    const char* valor = std::getenv(VariableLimiteDePrueba);
    const std::string_view texto = valor ? valor : "";
    auto limite = limiteDeTexto(texto);
    if (!limite)
        escribir(std::string(VariableLimiteDePrueba) + "=\"" + std::string(texto) +
                 "\" is not a number of seconds (such as 90 or 0.5; 0 turns the watch over each test's time off, "
                 "and empty or unset leaves it at " +
                 std::to_string(LimiteDePrueba.count()) + " s): no test runs.\n");
    return limite;
}

Vigilante::Vigilante(std::chrono::milliseconds limite) : limite_(limite) {
    if (limite_.count() > 0) {
        // A process whose parent ends goes to the nearest ancestor that asked for such processes, and to the
        // system's first process otherwise: asking keeps a program started by a shell that has ended (or whose
        // parent the end of a hung test has just killed) below this one, where that end finds it. An adopted
        // program that ends on its own stays a zombie until this program ends, and keeps its process id: asking
        // whether that process exists (signal 0, as a lock file's check of its owner does) is answered yes, so a
        // test must not rely on an orphan's lock going stale. Reaping them here could take the exit status of a
        // child a QProcess waits for.
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
        hilo_ = std::thread([this] { vigilar(); });
        // Its number is known before any test runs.
        std::unique_lock<std::mutex> cerrojo(mutex_);
        aviso_.wait(cerrojo, [] { return hiloVigilante != 0; });
    }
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
    hiloVigilante = 0;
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
    ::pthread_setname_np(::pthread_self(), "vigilante");
    std::unique_lock<std::mutex> cerrojo(mutex_);
    hiloVigilante = ::gettid();
    aviso_.notify_all();
    while (!fin_) {
        aviso_.wait_for(cerrojo, std::chrono::milliseconds(50));
        if (fin_ || !enPrueba_ || std::chrono::steady_clock::now() - inicio_ <= limitePrueba_) continue;
        // What the test printed so far goes out first, unless the hung thread holds the output's lock (it may
        // hang inside a print): waiting for that lock would hang the watch too, so the output is left unwritten.
        if (::ftrylockfile(stdout) == 0) {
            ::fflush_unlocked(stdout);
            ::funlockfile(stdout);
        }
        // Not printf: once the test program's QApplication exists, the C library formats numbers in the user's
        // locale, and "0,25 s" in Spanish would not be the message the tests and their readers look for.
        char segundos[32];
        const auto escrito =
            std::to_chars(segundos, segundos + sizeof segundos, static_cast<double>(limitePrueba_.count()) / 1000);
        escribir("[  FAILED  ] ");
        escribir(nombre_);
        escribir(" is still running after ");
        escribir(std::string_view(segundos, static_cast<size_t>(escrito.ptr - segundos)));
        escribir(" s, far past any normal time: it hangs, and its test program ends here.\n");
        acabarProgramasEmpezados();
        // Nothing this program started runs any more: the tests' own home can go, unless a parent test program
        // made it. The hung test's thread may still write in it, so something may stay; the run's temporary
        // folder, which scripts/test removes, holds it.
        quitarHogarDePrueba();
        std::_Exit(EXIT_FAILURE);
    }
}

void ampliarLimiteDePrueba(std::chrono::milliseconds limite) {
    if (activo) activo->ampliar(limite);
}

pid_t hiloDelVigilante() { return hiloVigilante; }

}  // namespace prueba
