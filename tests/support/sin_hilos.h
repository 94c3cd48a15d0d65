#pragma once
// A process where no new thread can start, as when memory is short (every new thread needs its stack mapped): a
// step that hands work to a thread pool and waits for it would then wait for ever. For death tests only, since it
// lasts as long as the process: the child, started anew, forbids new threads and sets an alarm, so that a step that
// waits for a thread ends the child (SIGALRM) instead of hanging the test.
// Qt's painting splits large antialiased or styled fills among the threads of its pool too, wherever they are drawn:
// a test of the way a picture goes from a file to a window opens and paints its windows first, and forbids new
// threads only then.
#include <QThreadPool>
#include <cerrno>
#include <csignal>
#include <cstddef>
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

// From now on, in every thread of this process, creating a thread fails as it fails without memory (EAGAIN);
// a new process (fork) still starts. True when the filter is in place.
inline bool impedirHilosNuevos() {
    if constexpr (!SePuedenImpedirHilos) return false;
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
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
    return ::syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_TSYNC, &programa) == 0;
}

// For a death test's child: ends the threads the pool of Qt keeps waiting for work (an idle one would take a task
// where a new one cannot start), forbids new threads and ends the child with SIGALRM after `segundos`, so that a
// step that waits for a thread fails the test instead of hanging it. False (the caller ends the child with its own
// code) when threads cannot be forbidden here.
inline bool sinHilosNuevosNiEsperasLargas(unsigned segundos = 10) {
    QThreadPool::globalInstance()->waitForDone();
    if (!impedirHilosNuevos()) return false;
    ::signal(SIGALRM, SIG_DFL);
    ::alarm(segundos);
    return true;
}

}  // namespace prueba
