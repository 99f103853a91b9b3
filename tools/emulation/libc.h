// The little of i386 glibc that the shim uses, declared here so that building it needs no 32-bit development packages.
#pragma once

enum { ENOEXEC = 8, EEXIST = 17, EINVAL = 22 };
enum { SYS_kill = 37, SYS_modify_ldt = 123, SYS_mmap2 = 192, SYS_set_thread_area = 243 };
enum { SIGKILL = 9, SIGSEGV = 11, SIG_IGN = 1, PAGE_SIZE = 4096, MAP_FIXED_NOREPLACE = 0x100000 };

#define errno (*__errno_location())
#define MAP_FAILED ((void*)-1)
#define RTLD_NEXT ((void*)-1)

// Only the handler is replaced; the other 34 words, 136 bytes, are there so that copying the
// struct carries mask and flags along.
struct sigaction {
    void (*handler)(int signal, void* info, void* context);
    unsigned rest[34];
};

// Seventeen words put the trap number at byte 68, where the i386 signal frame holds it.
struct ucontext {
    unsigned before[17];
    int trap;
};

// An entry of -1 asks set_thread_area for a free GDT slot, whose number the kernel writes back
// here.
struct user_desc {
    int entry;
    void* base;
    unsigned limit;
    unsigned flags;
};

// All zeros is an unlocked mutex, so a static one needs no initialiser.
struct pthread_mutex {
    int opaque[6];
};

extern char** environ;
int* __errno_location(void);
int __sigaction(int signal, const struct sigaction* action, struct sigaction* previous);
void abort(void);
void* dlvsym(void* library, const char* name, const char* version);
int execve(const char* path, char* const argv[], char* const envp[]);
int execvp(const char* file, char* const argv[]);
void free(void* block);
void* malloc(unsigned size);
int munmap(void* address, unsigned size);
int pthread_mutex_lock(struct pthread_mutex* mutex);
int pthread_mutex_unlock(struct pthread_mutex* mutex);
int strcmp(const char* left, const char* right);
long syscall(long number, ...);
int unsetenv(const char* name);
