#ifndef STICK_PROGRAM_H
#define STICK_PROGRAM_H

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

// A program for this machine that, run as the update's trial, waits `waitSeconds` and
// then prints `answer` (stick_program.cpp).
inline QByteArray stickProgram(const QByteArray &answer, quint32 waitSeconds = 0)
{
    QFile program(QStringLiteral(STICK_PROGRAM));
    if (!program.open(QIODevice::ReadOnly))
        qFatal("the stick program is not built");
    const quint32 trailer[2] = {quint32(answer.size()), waitSeconds};
    return program.readAll() + answer + QByteArray(reinterpret_cast<const char *>(trailer), sizeof trailer);
}

#endif // STICK_PROGRAM_H
