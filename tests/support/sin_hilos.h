#pragma once
// A process where no new thread can start, as when memory is short (every new thread needs its stack mapped): a
// step that hands work to a thread pool and waits for it would then wait for ever. For death tests only, since it
// lasts as long as the process: the child, started anew, forbids new threads and sets an alarm, so that a step that
// waits for a thread ends the child (SIGALRM) instead of hanging the test.
// Qt's painting splits large antialiased or styled fills among the threads of its pool too, wherever they are drawn:
// a test of the way a picture goes from a file to a window opens and paints its windows first, and forbids new
// threads only then.
//
//     if (auto motivo = prueba::motivoSinFiltroDeHilos()) GTEST_SKIP() << *motivo;
//     EXPECT_EXIT({ ...open and paint...; prueba::sinHilosNuevosNiEsperasLargas(); ...the step...; },
//                 ::testing::ExitedWithCode(0), "");
//
// Threads are forbidden by a seccomp filter, which a container may refuse to install: the test then skips, saying
// so. An idle thread left in the child would take the work a new one cannot start, and the test would pass whatever
// the step does: the child checks that none is left, and ends with its own code, naming it, when one is.
#include "support/vigilante.h"

#include <QThreadPool>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace prueba {

#if defined(__x86_64__)
inline constexpr unsigned ArquitecturaSeccomp = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
inline constexpr unsigned ArquitecturaSeccomp = AUDIT_ARCH_AARCH64;
#else
inline constexpr unsigned ArquitecturaSeccomp = 0;  // not known here: no thread is forbidden
#endif

// Whether this machine's system calls are known here, so that new threads can be forbidden.
inline constexpr bool SePuedenImpedirHilos = ArquitecturaSeccomp != 0;

// What ends a death test's child that cannot run the step under test as it must; the step's own outcome is 0 or 1,
// and a step that waits for a thread ends it with SIGALRM.
inline constexpr int SalidaSinFiltroDeHilos = 3;  // new threads could not be forbidden in the child
inline constexpr int SalidaConOtroHilo = 4;       // a thread other than the main one and the watch's is left

// A failed attempt to forbid new threads: the call refused and its error number.
struct FalloDelFiltro {
    const char* llamada;
    int error;
};

// From now on, in every thread of this process, creating a thread fails as it fails without memory (EAGAIN);
// a new process (fork) still starts. Nothing when the filter is in place. Only system calls: a fork's child of a
// process with other threads may call it.
inline std::optional<FalloDelFiltro> impedirHilosNuevos() {
    if constexpr (!SePuedenImpedirHilos) return FalloDelFiltro{"(this machine's system calls are not known)", ENOSYS};
#if defined(__NR_clone3)
    constexpr unsigned Clone3 = __NR_clone3;
#else
    constexpr unsigned Clone3 = 435;
#endif
    // clone3 says it does not exist (the C library then falls back to clone); clone with CLONE_THREAD fails as
    // without memory. Everything else goes on.
    sock_filter filtro[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ArquitecturaSeccomp, 0, 6),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, Clone3, 5, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),  // the flags' low half
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, CLONE_THREAD, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EAGAIN & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOSYS & SECCOMP_RET_DATA)),
    };
    const sock_fprog programa{static_cast<unsigned short>(sizeof filtro / sizeof filtro[0]), filtro};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return FalloDelFiltro{"prctl(PR_SET_NO_NEW_PRIVS)", errno};
    // With TSYNC a positive result is the id of a thread that could not take the filter.
    const long r = ::syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_TSYNC, &programa);
    if (r != 0) return FalloDelFiltro{"seccomp(SECCOMP_SET_MODE_FILTER)", r < 0 ? errno : ESRCH};
    return std::nullopt;
}

// An error number as its name ("EPERM"), the same in every locale.
inline std::string nombreDeError(int error) {
    const char* nombre = ::strerrorname_np(error);
    return nombre ? nombre : "error " + std::to_string(error);
}

// How a child's attempt to forbid new threads went, as it sends it through a pipe: error 0 when it worked.
struct InformeDelFiltro {
    int error;
    char llamada[64];
};

// Why new threads cannot be forbidden here, or nothing when they can. A filter lasts as long as its process, so a
// child process tries and says how it went; a container that forbids filters makes the call fail (EPERM, EACCES).
inline std::optional<std::string> motivoSinFiltroDeHilos() {
    if constexpr (!SePuedenImpedirHilos) return std::string("new threads cannot be forbidden on this machine");
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0)
        return "no pipe to ask a child whether threads can be forbidden: " + nombreDeError(errno);
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        // This process may run other threads: the child makes only system calls.
        ::close(tubo[0]);
        InformeDelFiltro informe{};
        if (const auto fallo = impedirHilosNuevos()) {
            informe.error = fallo->error;
            for (size_t i = 0; fallo->llamada[i] && i + 1 < sizeof informe.llamada; ++i)
                informe.llamada[i] = fallo->llamada[i];
        }
        const bool escrito = ::write(tubo[1], &informe, sizeof informe) == static_cast<ssize_t>(sizeof informe);
        ::_exit(escrito ? 0 : 1);
    }
    ::close(tubo[1]);
    if (hijo < 0) {
        ::close(tubo[0]);
        return "no child to ask whether threads can be forbidden: " + nombreDeError(errno);
    }
    InformeDelFiltro informe{};
    size_t leido = 0;
    while (leido < sizeof informe) {
        const ssize_t n = ::read(tubo[0], reinterpret_cast<char*>(&informe) + leido, sizeof informe - leido);
        if (n > 0)
            leido += static_cast<size_t>(n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(tubo[0]);
    int estado = 0;
    while (::waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(estado))
        return "a child that tried to forbid new threads ended by signal " + std::to_string(WTERMSIG(estado));
    if (leido != sizeof informe) return std::string("a child that tried to forbid new threads did not say how it went");
    if (informe.error != 0) {
        informe.llamada[sizeof informe.llamada - 1] = '\0';
        return "new threads cannot be forbidden here: " + std::string(informe.llamada) + " fails with " +
               nombreDeError(informe.error) + " (a container may refuse seccomp filters)";
    }
    return std::nullopt;
}

// Nothing when this process runs no thread but its main one and the watch's; else another thread, named, or that
// its threads cannot be listed. A thread that has just ended may still be listed for a moment: one is named only
// when it stays for a second.
inline std::optional<std::string> otroHiloQueQueda() {
    const auto tope = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (;;) {
        std::optional<std::string> otro;
        if (DIR* d = ::opendir("/proc/self/task")) {
            while (const dirent* e = ::readdir(d)) {
                const long hilo = std::strtol(e->d_name, nullptr, 10);
                if (hilo <= 0 || hilo == ::getpid() || hilo == hiloDelVigilante()) continue;
                const std::string ruta = "/proc/self/task/" + std::string(e->d_name);
                char datos[512] = {};
                std::string_view estado, nombre;
                if (std::FILE* f = std::fopen((ruta + "/stat").c_str(), "r")) {
                    const size_t n = std::fread(datos, 1, sizeof datos - 1, f);
                    std::fclose(f);
                    // "tid (name) state ...": the name may hold spaces and parentheses.
                    const std::string_view linea(datos, n);
                    const size_t cierre = linea.rfind(')');
                    const size_t apertura = linea.find('(');
                    if (cierre == std::string_view::npos || apertura > cierre || cierre + 2 >= linea.size()) continue;
                    estado = linea.substr(cierre + 2, 1);
                    nombre = linea.substr(apertura + 1, cierre - apertura - 1);
                }
                if (estado.empty() || estado == "Z" || estado == "X") continue;  // gone, or going
                otro = "a thread other than the main one and the watch's is left, \"" + std::string(nombre) +
                       "\" (thread " + std::string(e->d_name) + ")";
                break;
            }
            ::closedir(d);
        } else {
            return std::string("its threads cannot be listed (/proc/self/task cannot be read)");
        }
        if (!otro || std::chrono::steady_clock::now() > tope) return otro;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// For a death test's child: ends the threads the pool of Qt keeps waiting for work (an idle one would take a task
// where a new one cannot start), forbids new threads and ends the child with SIGALRM after `segundos`, saying so,
// so that a step that waits for a thread fails the test instead of hanging it. Ends the child at once, saying why on
// the error output, when threads cannot be forbidden (SalidaSinFiltroDeHilos) or when another thread is left
// (SalidaConOtroHilo): Qt may keep another pool for some work, whose idle threads would hide a step that waits for a
// thread.
inline void sinHilosNuevosNiEsperasLargas(unsigned segundos = 10) {
    QThreadPool::globalInstance()->waitForDone();
    if (const auto fallo = impedirHilosNuevos()) {
        std::fprintf(stderr, "new threads could not be forbidden in the child: %s fails with %s\n", fallo->llamada,
                     nombreDeError(fallo->error).c_str());
        std::_Exit(SalidaSinFiltroDeHilos);
    }
    if (const auto otro = otroHiloQueQueda()) {
        std::fprintf(stderr,
                     "with new threads forbidden in the child, %s: a step could hand its work to an idle thread, and "
                     "the test would not see it wait for a new one\n",
                     otro->c_str());
        std::_Exit(SalidaConOtroHilo);
    }
    // The message goes out before the default action ends the child with SIGALRM.
    ::signal(SIGALRM, [](int) {
        static constexpr std::string_view Aviso =
            "no new thread can start, and the step still runs after the alarm: "
            "it waits for another thread\n";
        [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, Aviso.data(), Aviso.size());
        ::signal(SIGALRM, SIG_DFL);
        ::raise(SIGALRM);
    });
    ::alarm(segundos);
}

}  // namespace prueba
