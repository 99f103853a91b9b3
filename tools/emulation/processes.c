// Keeps the processes that Wine starts under the emulator, and lets them finish.
#include "libc.h"

// 64-bit children cannot load this library. QEMU_SET_ENV names it again for the others.
__attribute__((constructor)) static void HideFromChildren(void) { unsetenv("LD_PRELOAD"); }

// The server kills a process that is still there half a second after its last thread ended.
// QEMU can take longer than that to exit, and the program's exit code would be lost.
int kill(int process, int signal) { return syscall(SYS_kill, process, signal == SIGKILL ? 0 : signal); }

int execv(const char* path, char* const argv[]) {
    // Debian's wineserver is a script, and what a shell executes is out of our reach.
    if (strcmp(path, "/usr/lib/wine/wineserver") == 0) path = "/usr/lib/wine/wineserver32";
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
