#include "file_thread.h"

std::atomic<int> DDU_File_Thread_Life{0};

// Runs in the file thread.
void file_thread::run()
{
    while (!isInterruptionRequested()) {
        const int next = DDU_File_Thread_Life + 1;
        DDU_File_Thread_Life = next > 255 ? 0 : next;
    }
}
