#ifndef OPEN_TRACE_H
#define OPEN_TRACE_H

#include <QByteArray>

#include <functional>

// Counts the opens of one path that the thread which asked makes through the C library's
// open(), in the test's code or the program's readers alike: the test program has an
// open() of its own, which counts and then opens as the C library's would. A hook can
// change what stands at the path just before its first open goes on, as something that
// raced the reader would.
namespace OpenTrace {

void watch(const QByteArray &path, std::function<void()> beforeFirstOpen = {});
// Opens of the watched path by the watching thread since watch().
int opens();
void stop();

} // namespace OpenTrace

#endif // OPEN_TRACE_H
