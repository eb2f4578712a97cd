/*
 * Runs the descriptor load on its own thread. prepare() sets the path and the row total, and run()
 * calls load() and then sets the done flag. load() emits the row count, then the cells in batches.
 * After each batch it waits until the owning thread's queued batchTaken() releases the semaphore.
 */
#include "load_thread.h"

#include "signal_descriptor.h"

#include <QDebug>

Load_Thread::Load_Thread(QObject *parent) : QThread(parent) {}

Load_Thread::~Load_Thread()
{
    // The owning thread blocks in join() and cannot run batchTaken() meanwhile, so without the
    // interruption a load waiting on a batch would never end.
    requestInterruption();
    join();
}

void Load_Thread::join()
{
    wait();
    m_done.load(std::memory_order_acquire);
}

void Load_Thread::prepare(const QString &path, int loadedRows)
{
    // Waiting first keeps m_path and m_loadedRows from being written while an earlier run still
    // reads them.
    join();
    m_done.store(false, std::memory_order_relaxed);
    m_path = path;
    m_loadedRows = loadedRows;
}

// Loader thread.
void Load_Thread::run()
{
    load();
    m_done.store(true, std::memory_order_release);
}

void Load_Thread::load()
{
    if (m_loadedRows != 0) {
        emit DDU_MVB_Variable_Setup_Ready(0, 3);
        return;
    }
    const SignalDescriptor descriptor = readSignalDescriptor(m_path);
    for (const QString &note : descriptor.notes)
        qDebug().noquote() << note;
    const int count = int(descriptor.rows.size());
    emit DDU_MVB_Variable_Setup_Ready(count, 1);
    for (int row = 0; row < count; ++row) {
        // With 300 rows: rows 0 to 127 go out, then a wait; rows 128 to 255, then a wait; rows 256
        // to 299, then stage 2.
        if (row > 0 && row % kRowsPerBatch == 0 && !waitUntilTaken())
            return;
        if (isInterruptionRequested())
            return;
        for (int field = 0; field < kDescriptorFields; ++field)
            emit DDU_MVB_Variable_Ready(row, field + 1, descriptor.rows[row].fields[size_t(field)]);
    }
    emit DDU_MVB_Variable_Setup_Ready(count, 2);
}

bool Load_Thread::waitUntilTaken()
{
    // Queued behind the cells emitted so far; called by name, so that nothing of this
    // thread's making but Qt's own event crosses to the owning thread.
    QMetaObject::invokeMethod(this, "batchTaken", Qt::QueuedConnection);
    constexpr int kStopCheckMs = 50;
    while (!m_taken.tryAcquire(1, kStopCheckMs)) {
        if (isInterruptionRequested())
            return false;
    }
    return true;
}

void Load_Thread::batchTaken()
{
    m_taken.release();
}
