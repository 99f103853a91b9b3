// Under QEMU 7 all threads share one GDT, so a thread that reloads %fs or %gs, as Wine does all the time, gets the
// thread data of whichever thread started last. Here every thread gets LDT entries of its own instead.
#include "libc.h"

enum { kGlobalSelector = 3, kLocalSelector = 7, kWriteLdt = 0x11, kAnyEntry = -1, kFlatLimit = 0xfffff };
enum { kDataFlags = 0x51 };  // 32 bits, limit in pages, usable

typedef void* Routine(void*);
typedef int CreateThread(void* thread, const void* attributes, Routine* routine, void* argument);

struct Start {
    Routine* routine;
    void* argument;
};

static int glibcEntry;
static int nextLocalEntry = 1024;  // Wine takes the entries from the bottom.

static struct user_desc DescribeThreadData(int entry) {
    struct user_desc segment = {entry, 0, kFlatLimit, kDataFlags};
    __asm__ volatile("mov %%gs:0, %0" : "=r"(segment.base));
    return segment;
}

static int Gs(void) {
    unsigned short selector;
    __asm__ volatile("mov %%gs, %0" : "=r"(selector));
    return selector;
}

static void SetGs(int selector) { __asm__ volatile("mov %0, %%gs" : : "r"(selector) : "memory"); }

static void MoveGsToLdt(void) {
    struct user_desc segment = DescribeThreadData(__atomic_fetch_add(&nextLocalEntry, 1, __ATOMIC_RELAXED));
    if (syscall(SYS_modify_ldt, kWriteLdt, &segment, sizeof segment) != 0) abort();
    SetGs(segment.entry << 3 | kLocalSelector);
}

__attribute__((constructor)) static void PrepareMainThread(void) {
    glibcEntry = Gs() >> 3;
    MoveGsToLdt();

    // Wine moves %fs to the LDT by itself when it finds the GDT full.
    struct user_desc filler;
    do filler = DescribeThreadData(kAnyEntry);
    while (syscall(SYS_set_thread_area, &filler) == 0);
}

static void* RunThread(void* block) {
    MoveGsToLdt();
    const struct Start start = *(struct Start*)block;
    free(block);
    return start.routine(start.argument);
}

int pthread_create(void* thread, const void* attributes, Routine* routine, void* argument) {
    static struct pthread_mutex gdtMutex;
    CreateThread* create = dlvsym(RTLD_NEXT, "pthread_create", "GLIBC_2.34");
    struct Start* start = malloc(sizeof *start);
    if (!create || !start) abort();
    *start = (struct Start){routine, argument};

    // glibc gives the new thread the GDT entry that the caller's %gs names. Wine blocks signals meanwhile.
    pthread_mutex_lock(&gdtMutex);
    const int ownSelector = Gs();
    struct user_desc segment = DescribeThreadData(glibcEntry);
    syscall(SYS_set_thread_area, &segment);
    SetGs(glibcEntry << 3 | kGlobalSelector);
    const int error = create(thread, attributes, RunThread, start);
    SetGs(ownSelector);
    pthread_mutex_unlock(&gdtMutex);

    if (error) free(start);
    return error;
}
