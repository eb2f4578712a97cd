#ifndef TEST_WAITS_H
#define TEST_WAITS_H

// How long a test waits for something a working program does within moments (a byte
// through a pseudo-terminal, a click landing, a pass of a worker thread). Under the
// sanitizers on two busy cores such a step has been seen to take many seconds; a wait
// that runs out after this long means a program that hangs, never a slow one.
constexpr int kHangMs = 60000;

#endif // TEST_WAITS_H
