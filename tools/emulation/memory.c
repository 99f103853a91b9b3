// Gives Wine the mappings and the page faults that it would get from the kernel.
#include "libc.h"

enum { kUnknownTrap = -1, kPageFaultTrap = 14 };

// QEMU 7 takes MAP_FIXED_NOREPLACE for a hint and maps elsewhere. Wine keeps such mappings,
// and then spends most of a minute of every start on probing the address space that they fill.
void* mmap64(void* address, unsigned size, int protection, int flags, int file, long long offset) {
    if (offset % PAGE_SIZE != 0) {
        errno = EINVAL;
        return MAP_FAILED;
    }
    void* mapped = (void*)syscall(SYS_mmap2, address, size, protection, flags, file, (long)(offset / PAGE_SIZE));
    if (!(flags & MAP_FIXED_NOREPLACE) || mapped == address || mapped == MAP_FAILED) return mapped;
    munmap(mapped, size);
    errno = EEXIST;
    return MAP_FAILED;
}

static struct sigaction wineFaultAction;

// QEMU leaves the trap number out, and Wine needs it to grow stacks and to raise access violations.
static void OnFault(int signal, void* info, void* context) {
    struct ucontext* registers = context;
    if (registers->trap == kUnknownTrap) registers->trap = kPageFaultTrap;
    wineFaultAction.handler(signal, info, context);
}

int sigaction(int signal, const struct sigaction* action, struct sigaction* previous) {
    const int handlesFaults = signal == SIGSEGV && action && (unsigned)action->handler > SIG_IGN;
    if (!handlesFaults) return __sigaction(signal, action, previous);
    wineFaultAction = *action;
    struct sigaction wrapped = *action;
    wrapped.handler = OnFault;
    return __sigaction(signal, &wrapped, previous);
}
