#ifndef STORE_LOCK_H
#define STORE_LOCK_H

#include <mutex>

// The one lock over the signal store and the tables the bus thread shares with the GUI
// and diagnostic-event threads (raw signals, display values and texts, port table,
// monitor results, event records, remote I/O arrays, telegram words).
//
// The bus thread holds it while it decodes a port cycle and derives the display values,
// never while it waits on the serial line. The GUI thread holds it for a whole tick and
// in every handler that reads or writes the store; the diagnostic-event thread while it
// copies the event records. It is recursive, so a handler that runs inside a tick (or a
// nested event loop) may take it again. Never wait for another thread while holding it:
// stopping the bus thread happens with the lock released.
//
// Switches and pulse requests that the GUI hands to the bus thread are atomics and need
// no lock.
std::recursive_mutex &storeMutex();

class StoreLock
{
public:
    StoreLock() : m_lock(storeMutex()) {}
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

private:
    std::lock_guard<std::recursive_mutex> m_lock;
};

#endif // STORE_LOCK_H
