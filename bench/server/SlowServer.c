/* A file server simulated on the local disk: loaded with LD_PRELOAD, it makes every open of a
 * file below $VQ_SLOW_DIR, every status asked by its path (stat, lstat, fstatat, statx) and
 * every read of such a file wait $VQ_SLOW_US microseconds (1000 when unset), as a round trip to a
 * server would. The status of a file already open (fstat) comes with its open, as a network file
 * system keeps it. Everything else passes untouched.
 * A server that stops answering for some files: the opens and statuses of files whose names are
 * listed in $VQ_HANG_NAMES (names without folder, separated by ":") wait $VQ_HANG_US microseconds
 * (30 s when unset) instead, as a file locked elsewhere or a share that dropped off does. With
 * $VQ_HANG_OPENS set only their opens wait, as for a file locked elsewhere, whose status answers.
 * With $VQ_HANG_WHILE naming a path they wait only while that path exists (looked at every 2 ms,
 * $VQ_HANG_US at most), and answer like the others otherwise: a test lists the files first, then
 * makes them hang for as long as it needs. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

enum { kMaxFd = 65536 };
static unsigned char slowFd[kMaxFd];

static const char* SlowDir(void) {
    const char* dir = getenv("VQ_SLOW_DIR");
    return dir && *dir ? dir : NULL;
}

static void Pause(long us) {
    struct timespec pause = {us / 1000000, (us % 1000000) * 1000};
    while (nanosleep(&pause, &pause) != 0) {
    }
}

static void Wait(void) {
    const char* text = getenv("VQ_SLOW_US");
    Pause(text ? atol(text) : 1000);
}

static int IsSlow(const char* path) {
    const char* dir = SlowDir();
    return dir && path && strncmp(path, dir, strlen(dir)) == 0;
}

/* Whether the name of `path` (after its last "/") is one of $VQ_HANG_NAMES. */
static int Hangs(const char* path) {
    const char* names = getenv("VQ_HANG_NAMES");
    if (!names || !*names || !path) return 0;
    const char* slash = strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    const size_t length = strlen(name);
    for (const char* at = names; *at;) {
        const char* end = strchr(at, ':');
        const size_t size = end ? (size_t)(end - at) : strlen(at);
        if (size == length && strncmp(at, name, size) == 0) return 1;
        if (!end) break;
        at = end + 1;
    }
    return 0;
}

/* The server does not answer for a file of $VQ_HANG_NAMES; false when it answers after all. */
static int Hang(void) {
    const char* text = getenv("VQ_HANG_US");
    const long us = text ? atol(text) : 30000000L;
    const char* gate = getenv("VQ_HANG_WHILE");
    if (!gate || !*gate) {
        Pause(us);
        return 1;
    }
    enum { kGateUs = 2000 };
    if (access(gate, F_OK) != 0) return 0;
    for (long waited = 0; waited < us && access(gate, F_OK) == 0; waited += kGateUs) Pause(kGateUs);
    return 1;
}

/* One round trip to the server for `path` (an open, else a status), or none when it is a local
 * path. */
static void Answer(const char* path, int open) {
    if (!IsSlow(path)) return;
    const char* opensOnly = getenv("VQ_HANG_OPENS");
    if (Hangs(path) && (open || !opensOnly || !*opensOnly) && Hang()) return;
    Wait();
}

static int Opened(int fd, const char* path) {
    if (fd >= 0 && fd < kMaxFd) slowFd[fd] = (unsigned char)IsSlow(path);
    return fd;
}

typedef int (*OpenCall)(const char*, int, ...);
typedef int (*OpenAtCall)(int, const char*, int, ...);
typedef ssize_t (*ReadCall)(int, void*, size_t);
typedef ssize_t (*PreadCall)(int, void*, size_t, off_t);
typedef int (*StatCall)(const char*, struct stat*);
typedef int (*Stat64Call)(const char*, struct stat64*);
typedef int (*StatAtCall)(int, const char*, struct stat*, int);
typedef int (*StatAt64Call)(int, const char*, struct stat64*, int);
typedef int (*StatxCall)(int, const char*, int, unsigned int, struct statx*);

/* The C library's own call of that name. */
#define NEXT(name, type)     \
    static type next_##name; \
    if (!next_##name) next_##name = (type)dlsym(RTLD_NEXT, #name)

int open(const char* path, int flags, ...) {
    NEXT(open, OpenCall);
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    Answer(path, 1);
    return Opened(next_open(path, flags, mode), path);
}

int open64(const char* path, int flags, ...) {
    NEXT(open64, OpenCall);
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    Answer(path, 1);
    return Opened(next_open64(path, flags, mode), path);
}

int openat(int dirfd, const char* path, int flags, ...) {
    NEXT(openat, OpenAtCall);
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    Answer(path, 1);
    return Opened(next_openat(dirfd, path, flags, mode), path);
}

ssize_t read(int fd, void* buffer, size_t count) {
    NEXT(read, ReadCall);
    if (fd >= 0 && fd < kMaxFd && slowFd[fd]) Wait();
    return next_read(fd, buffer, count);
}

ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
    NEXT(pread, PreadCall);
    if (fd >= 0 && fd < kMaxFd && slowFd[fd]) Wait();
    return next_pread(fd, buffer, count, offset);
}

ssize_t pread64(int fd, void* buffer, size_t count, off_t offset) {
    NEXT(pread64, PreadCall);
    if (fd >= 0 && fd < kMaxFd && slowFd[fd]) Wait();
    return next_pread64(fd, buffer, count, offset);
}

/* A status asked by path: one round trip when the path is below the slow folder. */
#define SLOW_BY_PATH(name, type, params, args) \
    int name params {                          \
        NEXT(name, type);                      \
        Answer(path, 0);                       \
        return next_##name args;               \
    }

SLOW_BY_PATH(stat, StatCall, (const char* path, struct stat* status), (path, status))
SLOW_BY_PATH(lstat, StatCall, (const char* path, struct stat* status), (path, status))
SLOW_BY_PATH(stat64, Stat64Call, (const char* path, struct stat64* status), (path, status))
SLOW_BY_PATH(lstat64, Stat64Call, (const char* path, struct stat64* status), (path, status))
SLOW_BY_PATH(fstatat, StatAtCall, (int dirfd, const char* path, struct stat* status, int flags),
             (dirfd, path, status, flags))
SLOW_BY_PATH(fstatat64, StatAt64Call,
             (int dirfd, const char* path, struct stat64* status, int flags),
             (dirfd, path, status, flags))
SLOW_BY_PATH(statx, StatxCall,
             (int dirfd, const char* path, int flags, unsigned int mask, struct statx* status),
             (dirfd, path, flags, mask, status))
