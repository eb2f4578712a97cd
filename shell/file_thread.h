#ifndef FILE_THREAD_H
#define FILE_THREAD_H

#include <QThread>

#include <atomic>

// Life counter of the file thread, 0 to 255.
extern std::atomic<int> DDU_File_Thread_Life;

// A worker for file jobs that the display does not start: its loop only counts its life,
// without pause, until asked to stop.
class file_thread : public QThread
{
    Q_OBJECT

public:
    using QThread::QThread;

protected:
    void run() override;
};

// Created before main with no parent, never started and never deleted.
extern file_thread *filethread;

#endif // FILE_THREAD_H
