#ifndef DEBUG_LINES_H
#define DEBUG_LINES_H

#include <QStringList>
#include <QtGlobal>

// The debug lines the program gives once a test has started recording them, in the
// test's own thread; every message still goes on to QtTest's handler.
inline QStringList debugLines;
inline QtMessageHandler previousMessageHandler = nullptr;

inline void recordDebugLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg)
        debugLines.append(message);
    previousMessageHandler(type, context, message);
}

inline void recordDebugLines()
{
    previousMessageHandler = qInstallMessageHandler(recordDebugLine);
}

#endif // DEBUG_LINES_H
