// Preloaded into 32-bit Wine when it runs under qemu-i386 (see wine.sh).
// It includes no headers, so that building it needs no 32-bit development packages.

// What is needed of the i386 signal structures. The first is sigaction, the second the start of ucontext_t.
struct SignalAction {
    void (*handler)(int signal, void* info, void* context);
    unsigned rest[34];
};
struct SignalContext {
    unsigned before[17];
    int trap;
};

extern char** environ;
int* __errno_location(void);
int __sigaction(int signal, const struct SignalAction* action, struct SignalAction* previous);
int execve(const char* path, char* const argv[], char* const envp[]);
int execvp(const char* file, char* const argv[]);
int munmap(void* address, unsigned size);
long syscall(long number, ...);
int unsetenv(const char* name);

#define errno (*__errno_location())
#define MAP_FAILED ((void*)-1)
enum { ENOEXEC = 8, EEXIST = 17, SIGSEGV = 11, SIG_IGN = 1, TRAP_PAGE_FAULT = 14 };
enum { SYS_mmap2 = 192, PAGE_SHIFT = 12, MAP_FIXED_NOREPLACE = 0x100000 };

// The 64-bit programs that Wine starts cannot load this library. QEMU_SET_ENV names it again for the others.
__attribute__((constructor)) static void HideFromChildren(void) { unsetenv("LD_PRELOAD"); }

// QEMU 7 takes MAP_FIXED_NOREPLACE for a hint and maps elsewhere. Wine keeps such mappings,
// and then spends half a minute of every start on probing the address space that they fill.
void* mmap64(void* address, unsigned size, int protection, int flags, int file, long long offset) {
    void* mapped = (void*)syscall(SYS_mmap2, address, size, protection, flags, file, (long)(offset >> PAGE_SHIFT));
    if (!(flags & MAP_FIXED_NOREPLACE) || mapped == address || mapped == MAP_FAILED) return mapped;
    munmap(mapped, size);
    errno = EEXIST;
    return MAP_FAILED;
}

static struct SignalAction wineFaultAction;

// QEMU leaves the trap number out, and Wine needs it to grow stacks and to raise access violations.
static void OnFault(int signal, void* info, void* context) {
    struct SignalContext* registers = context;
    if (registers->trap == -1) registers->trap = TRAP_PAGE_FAULT;
    wineFaultAction.handler(signal, info, context);
}

int sigaction(int signal, const struct SignalAction* action, struct SignalAction* previous) {
    if (signal != SIGSEGV || !action || (unsigned)action->handler <= SIG_IGN)
        return __sigaction(signal, action, previous);
    wineFaultAction = *action;
    struct SignalAction wrapped = *action;
    wrapped.handler = OnFault;
    return __sigaction(signal, &wrapped, previous);
}

// Wine starts each Windows process by executing its own 32-bit loader, which has to be emulated too.
int execv(const char* path, char* const argv[]) {
    execve(path, argv, environ);
    if (errno != ENOEXEC) return -1;

    int count = 0;
    while (argv[count]) ++count;
    char* emulated[count + 2];
    emulated[0] = "qemu-i386";
    emulated[1] = (char*)path;
    for (int i = 1; i <= count; ++i) emulated[i + 1] = argv[i];
    return execvp(emulated[0], emulated);
}
