#ifndef LOAD_THREAD_H
#define LOAD_THREAD_H

#include <QSemaphore>
#include <QString>
#include <QThread>

#include <atomic>

// Reads the signal-descriptor file outside the GUI thread and hands the browser its table
// through two signals, queued to the GUI thread in the order they are emitted:
//   DDU_MVB_Variable_Setup_Ready(count, 1)   before the first cell: the number of rows;
//   DDU_MVB_Variable_Ready(row, column, text) one cell, row by row, columns 1 to 7;
//   DDU_MVB_Variable_Setup_Ready(count, 2)   after the last cell;
//   DDU_MVB_Variable_Setup_Ready(0, 3)       alone, when the browser already had rows.
// Only whole records become rows. A file that cannot be read gives count 0. A load asked
// to stop (requestInterruption) ends without its last stage. It touches no widget. The
// cells go out in batches, each once the thread that owns the loader has taken the
// batch before: that thread handles all queued cells in one go, and a long file handed
// over at once would hold it for seconds.
class Load_Thread : public QThread
{
    Q_OBJECT

public:
    // Rows a batch holds: a few milliseconds of the browser's work on the board.
    static constexpr int kRowsPerBatch = 128;

    explicit Load_Thread(QObject *parent);
    // Asks a running load to stop and waits for it.
    ~Load_Thread() override;

    // GUI thread, before start(): waits for the end of an earlier run, then takes the file
    // to read and the browser's row total as it stands now.
    void prepare(const QString &path, int loadedRows);

signals:
    void DDU_MVB_Variable_Ready(int row, int column, QString text);
    void DDU_MVB_Variable_Setup_Ready(int count, int stage);

protected:
    void run() override;

private:
    // Owning thread: the batch before has been handled.
    Q_INVOKABLE void batchTaken();
    void load();
    // Loader thread: waits until the owning thread has handled everything emitted so far;
    // false when the load is asked to stop meanwhile.
    bool waitUntilTaken();
    // Waits for run() to end and takes its last writes.
    void join();

    QString m_path;
    QSemaphore m_taken;
    std::atomic<int> m_loadedRows{0};
    // Set as the last act of run(). QThread::wait() synchronises inside Qt, where a race
    // checker cannot see it; reading this flag after wait() makes the end of the run
    // visible to it as well.
    std::atomic<bool> m_done{false};
};

#endif // LOAD_THREAD_H
