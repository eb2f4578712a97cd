// This file defines open() and open64() by those very names: the C library's header must
// neither rename open() (large-file builds) nor define it inline (fortified builds).
#undef _FILE_OFFSET_BITS
#undef _FORTIFY_SOURCE

#include "open_trace.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <mutex>
#include <string>
#include <thread>

namespace {

std::atomic<bool> watching{false};
std::mutex watchMutex;
std::string watchedPath;
std::thread::id watchingThread;
std::function<void()> hook;
int openCount = 0;

void noteOpen(const char *path)
{
    if (!watching.load())
        return;
    // The hook is copied under the lock but run after it is released, so it may call back into
    // OpenTrace without deadlocking on the non-recursive mutex.
    std::function<void()> firstOpenHook;
    {
        std::lock_guard<std::mutex> lock(watchMutex);
        if (!watching.load() || std::this_thread::get_id() != watchingThread || watchedPath != path)
            return;
        // Only the first counted open takes the hook: the second finds openCount at 1 and runs
        // nothing.
        if (openCount++ == 0)
            firstOpenHook = hook;
    }
    if (firstOpenHook)
        firstOpenHook();
}

int tracedOpen(const char *path, int flags, va_list modeArgument)
{
    noteOpen(path);
    // O_TMPFILE shares its bits with O_DIRECTORY, so the whole mask must match; a mode argument is
    // only read when one was passed.
    const bool takesMode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
    const int mode = takesMode ? va_arg(modeArgument, int) : 0;
    // The system call is made directly because calling ::open here would recurse into this
    // replacement.
    return int(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

} // namespace

extern "C" int open(const char *path, int flags, ...)
{
    va_list mode;
    va_start(mode, flags);
    const int fd = tracedOpen(path, flags, mode);
    va_end(mode);
    return fd;
}

// Large-file callers reach the same body, so their opens are counted too.
extern "C" int open64(const char *path, int flags, ...) __attribute__((alias("open")));

namespace OpenTrace {

void watch(const QByteArray &path, std::function<void()> beforeFirstOpen)
{
    std::lock_guard<std::mutex> lock(watchMutex);
    watchedPath = path.toStdString();
    watchingThread = std::this_thread::get_id();
    hook = std::move(beforeFirstOpen);
    openCount = 0;
    watching = true;
}

int opens()
{
    std::lock_guard<std::mutex> lock(watchMutex);
    return openCount;
}

void stop()
{
    std::lock_guard<std::mutex> lock(watchMutex);
    // The count is kept, so opens() still reports what happened before stop().
    watching = false;
    hook = nullptr;
}

} // namespace OpenTrace
