/*
 * Provides the one recursive store mutex that every StoreLock takes.
 */
#include "store_lock.h"

std::recursive_mutex &storeMutex()
{
    // Built once, thread-safely, on the first call.
    static std::recursive_mutex mutex;
    return mutex;
}
